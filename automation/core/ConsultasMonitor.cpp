/*
 * Builds the monitor's queries as lists of SQL lines. They cover the automated lines the user may
 * see (with a 'TODAS' row for all of them), a single line, its manual-exit processes, a day's
 * items, and a fixed table of error codes. AtualizaItensComNovos refreshes the item list by
 * reading only its newest rows and anything newer. corDaMensagem picks a message's color from its
 * error code. The line queries share one column list, which the 'TODAS' row must match.
 */
#include "automation/core/ConsultasMonitor.h"

#include "automation/core/ErrosAutomacao.h"
#include "platform/db/Query.h"

namespace vorna::automation {

namespace {

// Shared by sqlEmpresa and sqlLinhaProducao. UNION ALL pairs columns by position, so any change
// here needs the same change, in the same place, to sqlEmpresa's 'TODAS' row.
const QString kColunasLinha =
    QStringLiteral("LP.ID_LINHA_PRODUCAO, LP.CODIGO_EMPRESA, LP.DESCRICAO, LP.CODIGO_ALMOXARIFADO_PRODUCAO,"
                   " LP.FORNECEDOR_ESTEIRA_AUTOMAT, LP.UTILIZA_ESTEIRA_AUTOMATIZADA, LP.ID_LAYOUT_PRE_ETQ_PRODUTO,"
                   " LP.ID_LAYOUT_PRE_ETQ_QUANTIDADE LAYOUT_PRE_ETQ_QUANTIDADE, LP.TIPO_PROCESSO, LP.CODIGO_FABRICA,"
                   " LP.DESATIVAR_CONTROLE_PC_PRODUZ, LP.PERMITE_SELECIONAR_OP, LP.LOTE_ABATE_ETIQUETA_OP_DESTINO,"
                   " LP.INFORMAR_QTDE_PECAS, LP.POSSUI_ETAPAS_PRODUCAO, LP.LOCALIZA_OP_SAID_PROD_CODBARRA,"
                   " LP.IDENTIFICA_PRODUTO_PRODUZIR, LP.PERMITE_ALT_DT_IMPRES_SD_PRD, LP.ID_LAYOUT_ETQ_ENTRADA_DESOSSA,"
                   " LP.ID_LAYOUT_PRE_ETQ_ERRO, LP.IMPRIME_ETIQUETA_ERRO, LP.TIMEOUT_PESAGEM, LP.HOST_AUTOMATIZACAO,"
                   " LP.PORT_AUTOMATIZACAO");

// A line is listed only when it belongs to a permitted company, is active, uses the automated belt
// and is linked to the current user. The stored user name is trimmed and upper-cased before the
// comparison.
QStringList linhasDoUsuario()
{
    return {QStringLiteral("  FROM VORNA_PCP.LINHA_PRODUCAO LP"),
            QStringLiteral(" WHERE LP.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM VORNA.EMPRESAS_PERMITIDAS)"),
            QStringLiteral("   AND LP.ATIVA = 1 AND LP.UTILIZA_ESTEIRA_AUTOMATIZADA = 1"),
            QStringLiteral("   AND EXISTS (SELECT 1 FROM VORNA_PCP.USUARIO_LINHA_PRODUCAO ULP"),
            QStringLiteral("                WHERE ULP.ID_LINHA_PRODUCAO = LP.ID_LINHA_PRODUCAO"),
            QStringLiteral("                  AND upper(trim(ULP.USUARIO)) = VORNA.USUARIO())")};
}

QString literal(const QString& texto)
{
    // Doubles each single quote and wraps the text in quotes, so a'b becomes 'a''b'.
    return u'\'' + QString(texto).replace(u'\'', QStringLiteral("''")) + u'\'';
}

} // namespace

QStringList sqlEmpresa()
{
    // The 'TODAS' row has id 0, which sqlItens reads as every line. It has company 1, a 7000 ms
    // TIMEOUT_PESAGEM and IMPRIME_ETIQUETA_ERRO 1. Its other columns are typed nulls so the
    // union's column types agree.
    QStringList sql{
        QStringLiteral("SELECT * FROM ("),
        QStringLiteral("SELECT CAST(0 AS bigint) ID_LINHA_PRODUCAO, 1 CODIGO_EMPRESA, 'TODAS' DESCRICAO,"),
        QStringLiteral("       CAST(NULL AS integer) CODIGO_ALMOXARIFADO_PRODUCAO,"),
        QStringLiteral("       CAST(NULL AS text) FORNECEDOR_ESTEIRA_AUTOMAT, 1 UTILIZA_ESTEIRA_AUTOMATIZADA,"),
        QStringLiteral(
            "       CAST(NULL AS bigint) ID_LAYOUT_PRE_ETQ_PRODUTO, CAST(NULL AS bigint) LAYOUT_PRE_ETQ_QUANTIDADE,"),
        QStringLiteral("       CAST(NULL AS varchar) TIPO_PROCESSO, CAST(NULL AS text) CODIGO_FABRICA,"),
        QStringLiteral("       CAST(NULL AS smallint) DESATIVAR_CONTROLE_PC_PRODUZ,"),
        QStringLiteral("       CAST(NULL AS smallint) PERMITE_SELECIONAR_OP,"),
        QStringLiteral("       CAST(NULL AS smallint) LOTE_ABATE_ETIQUETA_OP_DESTINO,"),
        QStringLiteral(
            "       CAST(NULL AS smallint) INFORMAR_QTDE_PECAS, CAST(NULL AS smallint) POSSUI_ETAPAS_PRODUCAO,"),
        QStringLiteral("       CAST(NULL AS smallint) LOCALIZA_OP_SAID_PROD_CODBARRA,"),
        QStringLiteral("       CAST(NULL AS varchar) IDENTIFICA_PRODUTO_PRODUZIR,"),
        QStringLiteral("       CAST(NULL AS smallint) PERMITE_ALT_DT_IMPRES_SD_PRD,"),
        QStringLiteral(
            "       CAST(NULL AS bigint) ID_LAYOUT_ETQ_ENTRADA_DESOSSA, CAST(NULL AS bigint) ID_LAYOUT_PRE_ETQ_ERRO,"),
        QStringLiteral("       1 IMPRIME_ETIQUETA_ERRO, 7000 TIMEOUT_PESAGEM, CAST(NULL AS text) HOST_AUTOMATIZACAO,"),
        QStringLiteral("       CAST(NULL AS integer) PORT_AUTOMATIZACAO"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT ") + kColunasLinha};
    // The union is wrapped so the ORDER BY sorts both parts together, and 'TODAS' takes its place
    // by description.
    sql << linhasDoUsuario() << QStringLiteral(") L") << QStringLiteral(" ORDER BY L.DESCRICAO");
    return sql;
}

QStringList sqlLinhaProducao()
{
    QStringList sql{QStringLiteral("SELECT ") + kColunasLinha};
    // A line the user may not see returns no row, the same as an unknown id.
    sql << linhasDoUsuario() << QStringLiteral("   AND LP.ID_LINHA_PRODUCAO = :id_linha_producao");
    return sql;
}

QStringList sqlProcesso()
{
    // Only processes with manual exit weighing are returned. POSSUI_PROCESSO_IRMAO counts the
    // line's processes with the same AGRUPAR, this one included, so 1 means it stands alone. A
    // null AGRUPAR matches nothing and gives 0.
    return {
        QStringLiteral("SELECT LPP.ID_LINHA_PRODUCAO_PROCESSO, LPP.ID_LINHA_PRODUCAO, LPP.ID_PROCESSO,"),
        QStringLiteral("       P.DESCRICAO DESCRICAO_PROCESSO, LPP.SEQUENCIA, LPP.PESAGEM_ENTRADA,"),
        QStringLiteral(
            "       CASE WHEN LPP.PESAGEM_ENTRADA = 'A' THEN 'Automática' ELSE 'Manual' END DESC_PESAGEM_ENTRADA,"),
        QStringLiteral("       LPP.PESAGEM_SAIDA,"),
        QStringLiteral(
            "       CASE WHEN LPP.PESAGEM_SAIDA = 'A' THEN 'Automática' ELSE 'Manual' END DESC_PESAGEM_SAIDA,"),
        QStringLiteral("       LPP.AGRUPAR, LPP.IMPRIMIR_ETIQUETA, LPP.CODIGO_ALMOXARIFADO,"),
        QStringLiteral("       (SELECT count(*) FROM VORNA_PCP.LINHA_PRODUCAO_PROCESSO I"),
        QStringLiteral("         WHERE I.ID_LINHA_PRODUCAO = LPP.ID_LINHA_PRODUCAO"),
        QStringLiteral("           AND I.AGRUPAR = LPP.AGRUPAR) POSSUI_PROCESSO_IRMAO"),
        QStringLiteral("  FROM VORNA_PCP.LINHA_PRODUCAO_PROCESSO LPP"),
        QStringLiteral("  JOIN VORNA_PCP.PROCESSO P ON P.ID_PROCESSO = LPP.ID_PROCESSO"),
        QStringLiteral(" WHERE LPP.ID_LINHA_PRODUCAO = :id_linha_producao"),
        QStringLiteral("   AND LPP.PESAGEM_SAIDA = 'M'"),
        QStringLiteral(" ORDER BY LPP.SEQUENCIA"),
    };
}

QStringList sqlItens()
{
    // Returns items created in [inicio, fim), on one line or every line when the id is 0, newer
    // than desde, newest first; AtualizaItensComNovos relies on that order. Items without a
    // pre-label are always listed; those with one only when ORIGEM_AUTOMATICA is 1. PESO is the
    // lot's net weight plus the tare. The tare is the product's production tare, or the lot's
    // total tare when that is null or zero.
    return {
        // The list's columns first, in the grid's order.
        QStringLiteral("SELECT PA.DATA_CRIACAO,"),
        QStringLiteral("       CASE WHEN PE.ID_PRE_ETIQUETA IS NOT NULL THEN CAST(PA.ID_PRE_ETIQUETA AS text) END"),
        QStringLiteral("         ID_PRE_ETIQUETA,"),
        QStringLiteral("       PR.CODIGO_PRODUTO, PR.DESCRICAO DESCPRODUTO, L.PESO + T.TARA PESO, T.TARA,"),
        QStringLiteral("       coalesce(L.PESO, PE.PESO_LIQUIDO) PESO_LIQUIDO, L.QUANTIDADE QTD_PECAS,"),
        QStringLiteral(
            "       CASE WHEN PE.ID_PRE_ETIQUETA IS NOT NULL THEN coalesce(L.ID_TABELA_PCP, PA.ID_TABELA_PCP)"),
        QStringLiteral("       END OP,"),
        QStringLiteral("       L.NUMERO_CAIXA, PA.MENSAGEM_ERRO MENSAGEM,"),
        QStringLiteral("       PA.ID_PRODUCAO_AUTOMATICA, PA.ID_LINHA_PRODUCAO, L.DATA_ETIQUETA"),
        QStringLiteral("  FROM VORNA_PCP.PRODUCAO_AUTOMATICA PA"),
        QStringLiteral("  LEFT JOIN VORNA_PCP.PRE_ETIQUETA PE ON PE.ID_PRE_ETIQUETA = PA.ID_PRE_ETIQUETA"),
        QStringLiteral("  LEFT JOIN VORNA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = PE.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  LEFT JOIN VORNA_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = PA.ID_LOTE_ENTRADA"),
        QStringLiteral("  CROSS JOIN LATERAL (SELECT CASE WHEN coalesce(PR.TARA_PRODUCAO, 0) = 0 THEN L.TARA_TOTAL"),
        QStringLiteral("                                 ELSE PR.TARA_PRODUCAO END TARA) T"),
        QStringLiteral(" WHERE PA.DATA_CRIACAO >= CAST(:inicio AS timestamp)"),
        QStringLiteral("   AND PA.DATA_CRIACAO < CAST(:fim AS timestamp)"),
        QStringLiteral("   AND (PE.ID_PRE_ETIQUETA IS NULL OR PA.ORIGEM_AUTOMATICA = 1)"),
        QStringLiteral("   AND (:id_linha_producao = 0 OR PA.ID_LINHA_PRODUCAO = :id_linha_producao)"),
        QStringLiteral("   AND PA.ID_PRODUCAO_AUTOMATICA > :desde"),
        QStringLiteral(" ORDER BY PA.ID_PRODUCAO_AUTOMATICA DESC"),
    };
}

DiaItens limitesDoDia(const QDate& dia)
{
    // A half-open range: the next day's start ends the day, matching sqlItens' >= and < bounds.
    return {dia.startOfDay(), dia.addDays(1).startOfDay()};
}

void AtualizaItensComNovos(db::Query& itens, db::Query& novos)
{
    // The first refresh opens the full query instead of merging.
    if (!itens.isActive()) {
        itens.open();
        return;
    }
    // With fewer rows than kItensRelidos, desde is 0 and every row is read again. Otherwise desde
    // is the key at row relidos; since rows run newest first, the rows before it come back, along
    // with anything created since.
    const int relidos = qMin(itens.recordCount(), kItensRelidos);
    const QString chave = QStringLiteral("ID_PRODUCAO_AUTOMATICA");
    // All the rows of a short list; else those after the oldest of the rows read again.
    const QVariant desde =
        relidos < kItensRelidos ? QVariant(0) : itens.rowValue(relidos, itens.fieldByName(chave).index());
    novos.close();
    // Copies the list's day and line parameters, so the merged rows belong to the same list.
    for (const QString& nome : {QStringLiteral("inicio"), QStringLiteral("fim"), QStringLiteral("id_linha_producao")})
        novos.paramByName(nome).setValue(itens.paramByName(nome).value());
    // A null key falls back to 0, which reads every row again.
    novos.paramByName(QStringLiteral("desde")).setValue(desde.isValid() ? desde : QVariant(0));
    novos.open();
    // New rows are merged by key, keeping newest first.
    itens.mergeRows(novos, chave, Qt::DescendingOrder);
}

QStringList sqlListError()
{
    const QString leitor = QStringLiteral("CB1_Balanza = CCCCCCCCCSSSSSSSSSSTPP Peso = 12345g");
    const QString registro = QStringLiteral("CCCCCCCCCSSSSSSSSSSTPP%12345g");
    QStringList linhas;
    const QStringList erros = erro::todos();
    for (int i = 0; i < erros.size(); ++i) {
        const QString& texto = erros.at(i);
        // Only the first ten errors carry the sample reader and record texts; the rest get empty
        // labels.
        const bool exemplos = i < 10;
        linhas << QStringLiteral("  (%1, %2, %3, %4, %5)%6")
                      .arg(i + 1)
                      .arg(literal(erro::codigo(texto)), literal(texto.mid(12)), literal(exemplos ? leitor : QString()),
                           literal(exemplos ? registro : QString()),
                           i + 1 < erros.size() ? QStringLiteral(",") : QString());
    }
    QStringList sql{QStringLiteral("SELECT E.CODIGO, E.DESCRICAO, E.LABEL1, E.LABEL2 FROM (VALUES")};
    sql << linhas << QStringLiteral(") E (ORDEM, CODIGO, DESCRICAO, LABEL1, LABEL2)")
        << QStringLiteral(" ORDER BY E.ORDEM");
    return sql;
}

CorMensagem corDaMensagem(const QString& mensagem)
{
    if (!mensagem.contains(QLatin1String("ERROR")))
        return CorMensagem::Nenhuma;
    // Characters 7 to 10 of the trimmed text: the code's number. A message
    // that says ERROR without one is a general error all the same.
    bool numero = false;
    // For example, "ERROR_0005 …" gives code 5 and CaixaUtilizada. "ERROR_0003" gives ErroGeral,
    // and "ERROR_0000" gives Nenhuma.
    const int codigo = mensagem.trimmed().mid(6, 4).toInt(&numero);
    if (!numero)
        return CorMensagem::ErroGeral;
    if (codigo == 5)
        return CorMensagem::CaixaUtilizada;
    return codigo >= 1 ? CorMensagem::ErroGeral : CorMensagem::Nenhuma;
}

} // namespace vorna::automation
