/*
 * Supplies the SQL and checks behind the label detail screen. It looks up a box or a pre-label,
 * the newest open box of a product, and the barcode layout items used to cut a box number out of a
 * scanned code. It also validates the reason typed for a reversal or a second copy, and refuses
 * orders that are no longer open. Both branches of the box lookup share colunasEtiqueta and
 * juncoesEtiqueta, so their columns line up for the UNION ALL.
 */
#include "station/core/DetalheEtiqueta.h"

#include "platform/db/Field.h"
#include "platform/db/OneShot.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vorna::station {

namespace {

// Translations use the "vorna::station" context, not the class context that Q_OBJECT's tr would
// use.
QString tr(const char* texto)
{
    return QCoreApplication::translate("vorna::station", texto);
}

// The columns both branches of the label lookup give; `l` may be missing in
// the pre-label branch (production failed).
QStringList colunasEtiqueta()
{
    // The list ends on a comma, so every caller must append at least one more column after it.
    return {
        QStringLiteral("       l.numero_caixa, l.numero_caixa numero_etiqueta, l.numero_caixa codigo_barra,"),
        QStringLiteral("       l.data_producao, l.peso, pl.numero_lote, l.data_validade, l.quantidade, l.tara_total,"),
        QStringLiteral("       to_char(CAST(p.codigo_produto AS bigint), '00000') codigo_produto,"),
        QStringLiteral("       p.codigo_produto cod_produto, p.descricao, length(l.numero_caixa) quantidade_digitos,"),
        QStringLiteral("       p.id_embalagem, p.quantidade_embalagem, l.tara_embalagem peso_embalagem, l.tara_caixa,"),
        QStringLiteral("       l.reprocessamento, l.peso + coalesce(l.tara_total, 0) peso_bruto, l.peso peso_liquido,"),
        QStringLiteral("       CASE WHEN l.segunda_via = 1 THEN '2ª VIA' ELSE '' END segunda_via,"),
        QStringLiteral("       l.sequencial_produto, coalesce(l.codigo_almoxarifado, m.codigo_almoxarifado)"),
        QStringLiteral("       codigo_almoxarifado, l.id_lote_entrada, l.tipo_movimento, l.especie_movimento,"),
        QStringLiteral("       it.id_idioma, l.usuario_criacao, l.cancelado, l.id_linha_producao, l.id_lote_anterior,"),
        QStringLiteral("       l.id_tabela_pcp, coalesce((SELECT max(pd.gerada_processo_automatico)"),
        QStringLiteral("                                    FROM vorna_pec.pesagem_desossa pd"),
        QStringLiteral("                                   WHERE pd.id_lote_entrada = l.id_lote_entrada), 0)"),
        QStringLiteral("       pesagem_gerada_processo_autom,"),
    };
}

// The joins are LEFT joins, so a box still comes back when its product, lot parameter or order
// item is missing, with those columns null.
QStringList juncoesEtiqueta()
{
    return {
        QStringLiteral("  LEFT JOIN vorna_ven.produto p ON p.sequencial_produto = l.sequencial_produto"),
        QStringLiteral("  LEFT JOIN vorna_mat.material m ON m.codigo_material = p.codigo_material"),
        QStringLiteral("  LEFT JOIN vorna_pcp.parametro_lote pl ON pl.id_parametro_lote = l.id_parametro_lote"),
        QStringLiteral("  LEFT JOIN vorna_pcp.item_tabela_pcp it ON it.id_item_tabela_pcp = l.id_item_tabela_pcp"),
    };
}

} // namespace

// :PRE_ETIQUETA picks the branch: 0 looks up a box by its number, and 1 looks up an automatic
// production by pre-label id. Each branch has a WHERE that only one value can satisfy. Both
// branches skip boxes that are shipped or tied to a customer order. "ordem" is the box id in the
// first branch and the automatic production id in the second, so the newest row comes first.
QStringList sqlEtiquetaDetalhe()
{
    QStringList sql{QStringLiteral("SELECT /*PRG# 4903*/")};
    sql << colunasEtiqueta();
    // The typed NULLs give the first branch the same column types as the second branch's
    // mensagem_erro and id_pre_etiqueta.
    sql << QStringLiteral("       CAST(NULL AS text) mensagem_erro, CAST(NULL AS bigint) id_pre_etiqueta,")
        << QStringLiteral("       l.data_etiqueta,")
        << QStringLiteral(
               "       floor(extract(epoch FROM localtimestamp - l.data_etiqueta)) limite_segundos_etiqueta,")
        << QStringLiteral("       l.id_lote_entrada ordem") << QStringLiteral("  FROM vorna_pcp.lote_entrada l");
    sql << juncoesEtiqueta();
    sql << QStringLiteral(" WHERE CAST(:PRE_ETIQUETA AS integer) = 0")
        << QStringLiteral("   AND l.numero_caixa = :numero_caixa") << QStringLiteral("   AND l.expedido = 0")
        << QStringLiteral("   AND l.id_item_pedido_lote IS NULL") << QStringLiteral("UNION ALL")
        << QStringLiteral("SELECT");
    sql << colunasEtiqueta();
    sql << QStringLiteral("       a.mensagem_erro, a.id_pre_etiqueta, l.data_etiqueta,")
        << QStringLiteral(
               "       floor(extract(epoch FROM localtimestamp - l.data_etiqueta)) limite_segundos_etiqueta,")
        << QStringLiteral("       a.id_producao_automatica ordem")
        << QStringLiteral("  FROM vorna_pcp.producao_automatica a")
        << QStringLiteral("  LEFT JOIN vorna_pcp.lote_entrada l ON l.id_lote_entrada = a.id_lote_entrada");
    sql << juncoesEtiqueta();
    sql << QStringLiteral(" WHERE CAST(:PRE_ETIQUETA AS integer) = 1")
        << QStringLiteral("   AND a.id_pre_etiqueta = CASE WHEN :numero_caixa ~ '^[0-9]{1,18}$'")
        << QStringLiteral("                                THEN CAST(:numero_caixa AS bigint) END")
        << QStringLiteral("   AND (l.id_lote_entrada IS NULL OR (l.expedido = 0 AND l.id_item_pedido_lote IS NULL))")
        << QStringLiteral(" ORDER BY ordem DESC");
    return sql;
}

// Finds the newest unshipped, unordered produced box of a product code, along with its layout's
// language.
QStringList sqlProdutoDetalhe()
{
    QStringList sql{QStringLiteral("SELECT /*PRG# 4903*/")};
    QStringList colunas = colunasEtiqueta();
    // The product code is zero-padded to four digits here instead of five.
    colunas.replaceInStrings(QStringLiteral("'00000'"), QStringLiteral("'0000'"));
    sql << colunas;
    sql << QStringLiteral("       le.id_idioma, l.data_etiqueta") << QStringLiteral("  FROM vorna_pcp.lote_entrada l");
    sql << juncoesEtiqueta();
    // These joins are inner joins, so a product whose material has no layout, or whose layout's
    // company has no numbering parameter, returns no row.
    sql << QStringLiteral("  JOIN vorna_ven.layout_exp le ON le.id_layout_exp = m.id_layout_exp")
        << QStringLiteral("  JOIN vorna_pcp.parametro_numero_etiqueta pn ON pn.codigo_empresa = le.codigo_empresa")
        << QStringLiteral(" WHERE p.codigo_produto = :codigo_produto") << QStringLiteral("   AND l.producao = 1")
        << QStringLiteral("   AND l.numero_caixa = (SELECT max(l2.numero_caixa) FROM vorna_pcp.lote_entrada l2")
        << QStringLiteral("                          WHERE l2.sequencial_produto = p.sequencial_produto")
        << QStringLiteral("                            AND l2.producao = 1 AND l2.expedido = 0")
        // A box in a customer order is as unavailable here as a shipped one.
        << QStringLiteral("                            AND l2.id_item_pedido_lote IS NULL)")
        << QStringLiteral(" ORDER BY l.id_lote_entrada DESC");
    // The newest box's row only: it is the box found.
    sql << QStringLiteral(" LIMIT 1");
    // No duplicate id_idioma: the lookup's language is the layout's.
    sql.replaceInStrings(QStringLiteral("       it.id_idioma, l.usuario_criacao"),
                         QStringLiteral("       l.usuario_criacao"));
    return sql;
}

// An empty or null :coluna_relacionada matches every column of the barcode parameter, in position
// order.
QStringList sqlLocalizaParametros()
{
    return {QStringLiteral("SELECT /*PRG# 4903*/ i.*"),
            QStringLiteral("  FROM vorna_pcp.parametro_codigo_barras p"),
            QStringLiteral("  JOIN vorna_pcp.item_parametro_codigo_barras i"),
            QStringLiteral("    ON i.id_parametro_codigo_barras = p.id_parametro_codigo_barras"),
            QStringLiteral(" WHERE p.campo_chave = :campo_chave"),
            QStringLiteral("   AND i.coluna_relacionada = CASE WHEN coalesce(:coluna_relacionada, '') = ''"),
            QStringLiteral("                                   THEN i.coluna_relacionada ELSE :coluna_relacionada END"),
            QStringLiteral(" ORDER BY i.posicao")};
}

// campo_chave is matched against the code's length (tamanho). Columns are trimmed and uppercased
// so NumeroCaixaDoCodigo can compare them with fixed names.
QList<ItemCodigoBarras> ItensCodigoBarras(int tamanho, const QString& dataBase)
{
    vorna::db::Query q(dataBase);
    q.setSql(sqlLocalizaParametros());
    q.paramByName(QStringLiteral("campo_chave")).setValue(tamanho);
    // An empty string lists every item of the parameter.
    q.paramByName(QStringLiteral("coluna_relacionada")).setValue(QString());
    q.open();
    QList<ItemCodigoBarras> itens;
    for (q.first(); !q.eof(); q.next())
        itens.append({q.fieldByName(QStringLiteral("coluna_relacionada")).asString().trimmed().toUpper(),
                      q.fieldByName(QStringLiteral("posicao")).asInteger(),
                      q.fieldByName(QStringLiteral("qtd_digitos")).asInteger()});
    return itens;
}

// The box number is cut from the code at a 1-based position. When the company prints its factory
// code, that code's digits extend the cut. For example, NUMERO_CAIXA at position 5 with 10 digits
// plus CODIGO_FABRICA with 3 digits takes 13 characters from index 4. A code that ends early gives
// Curto with the partial text.
NumeroDoCodigo NumeroCaixaDoCodigo(const QString& dados, const QList<ItemCodigoBarras>& itens, bool imprimeEmpresa)
{
    using Situacao = NumeroDoCodigo::Situacao;
    // The first item with the name wins when a column repeats.
    const auto item = [&itens](const char* nome) -> const ItemCodigoBarras* {
        for (const auto& i : itens)
            if (i.coluna == QLatin1String(nome))
                return &i;
        return nullptr;
    };
    const ItemCodigoBarras* numero = item("NUMERO_CAIXA");
    // Without a usable NUMERO_CAIXA item, nothing can be cut, whatever the code holds.
    if (!numero || numero->posicao < 1 || numero->digitos < 1)
        return {Situacao::Invalido, {}};
    int digitos = numero->digitos;
    if (imprimeEmpresa) {
        const ItemCodigoBarras* fabrica = item("CODIGO_FABRICA");
        if (!fabrica)
            return {Situacao::Invalido, {}};
        digitos += fabrica->digitos;
    }
    const QString texto = dados.mid(numero->posicao - 1, digitos);
    if (texto.size() < digitos)
        return {Situacao::Curto, texto};
    return {Situacao::Numero, texto};
}

// A company without a numbering row reads as not printing the factory code.
bool EmpresaImprimeCodigoFabrica(const QVariant& codigoEmpresa, const QString& dataBase)
{
    const QVariant v = vorna::db::valor(dataBase,
                                        QStringLiteral("SELECT /*PRG# 4903*/ imprime_empresa FROM "
                                                       "vorna_pcp.parametro_numero_etiqueta "
                                                       " WHERE codigo_empresa = :codigo_empresa "),
                                        {{QStringLiteral("codigo_empresa"), codigoEmpresa}});
    return !v.isNull() && v.toInt() == 1;
}

// Production reversals check the MOTIVO_ESTORNO_PRODUCAO table. Every other origin checks
// MOTIVO_SEGUNDA_VIA. nullopt means the confirmation is accepted.
std::optional<RecusaDetalhe> VerificaConfirmacaoDetalhe(const ConfirmacaoDetalhe& c, const QString& dataBase)
{
    const QString motivo = c.motivo.trimmed();
    // A reason is an id: anything else names no reason (and never reaches a numeric comparison).
    static const QRegularExpression numero(QStringLiteral("^[0-9]{1,18}$"));
    // A reason that is not all digits counts as missing without querying the database.
    const auto existe = [&](const char* tabela, const char* chave) {
        return numero.match(motivo).hasMatch() &&
               vorna::db::existe(dataBase,
                                 QStringLiteral("SELECT 1 FROM VORNA_PCP.") + QLatin1String(tabela) +
                                     QStringLiteral(" WHERE ") + QLatin1String(chave) + QStringLiteral(" = :id"),
                                 {{QStringLiteral("id"), motivo.toLongLong()}});
    };
    const QString naoEncontrado = tr("O Motivo de Estorno informado(") + motivo + tr(") não foi encontrado!");
    if (c.origemChamada == QLatin1String("ESTORNO_PRODUCAO")) {
        // A cancelled box is refused only when it was found and its weighing was not generated by
        // the automatic process. Such cancelled boxes can still be reversed.
        if (c.caixaEncontrada && c.cancelado == 1 && c.pesagemGeradaProcessoAutom == 0)
            return RecusaDetalhe{tr("Etiqueta está Cancelada!"), false};
        if (motivo.isEmpty())
            return RecusaDetalhe{tr("É necessário informar o motivo do Estorno!"), true};
        if (!existe("MOTIVO_ESTORNO_PRODUCAO", "ID_MOTIVO_ESTORNO"))
            return RecusaDetalhe{naoEncontrado, true};
        return std::nullopt;
    }
    if (motivo.isEmpty())
        return RecusaDetalhe{tr("É necessário informar o motivo!"), true};
    if (!existe("MOTIVO_SEGUNDA_VIA", "ID_MOTIVO_SEGUNDA_VIA"))
        return RecusaDetalhe{naoEncontrado, true};
    return std::nullopt;
}

std::optional<QString> RecusaOrdemEncerrada(const QVariant& idTabelaPcp, const QString& dataBase)
{
    const QVariant situacao = vorna::db::valor(dataBase,
                                               QStringLiteral(" SELECT /*PRG# 4902*/         SITUACAO "
                                                              "   FROM VORNA_PCP.TABELA_PCP O "
                                                              "  WHERE O.id_tabela_pcp =  :id_tabela_pcp"),
                                               {{QStringLiteral("id_tabela_pcp"), idTabelaPcp}});
    // Only situation "A" passes. A missing order reads as an empty situation and is refused like a
    // closed one.
    if (situacao.toString() == QLatin1String("A"))
        return std::nullopt;
    return tr("A Ordem de Produção ") + idTabelaPcp.toString() + tr(" já foi encerrada.");
}

} // namespace vorna::station
