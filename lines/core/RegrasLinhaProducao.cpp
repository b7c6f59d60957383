/*
 * Supplies the default column values for a new production line and runs the ordered checks that
 * decide whether a line record may be saved. padroesNovaLinha holds the defaults as column/value
 * pairs, and aplicaPadroes writes them into a Registro. verificaGravacao walks the record step by
 * step and asks the injected ConsultasVerificacaoLinha for the database facts it needs. It writes
 * some coercions into the record as it goes and returns the first FalhaVerificacao it meets, or
 * nullopt when every check passes. Because coercions are written before later checks run, a
 * refused record may already hold some of them.
 */
#include "lines/core/RegrasLinhaProducao.h"

namespace vorna::lines {

namespace {

// Lets each of the many column names and text values below be written as one short call.
QString s(const char* texto)
{
    return QString::fromUtf8(texto);
}

} // namespace

// These defaults are chosen so that a fresh line passes the flag checks of verificaGravacao.
// INFORMAR_QTDE_PECAS 1 with LOTE_ABATE_ETIQUETA 0 passes step 7, UTILIZA_RETORNO_MATERIA_PRIMA 0
// passes step 8 and LOCALIZA_OP_SAID_PROD_CODBARRA 0 passes step 9. GERA_MATERIA_PRIMA_PRODUTO 0
// makes step 10 clear the procedence and lot columns, and PRODUCAO_CONJUNTA 0 makes step 11 clear
// the start date. No default supplies CODIGO_FABRICA, so that value must come from the form.
QList<QPair<QString, QVariant>> RegrasLinhaProducao::padroesNovaLinha()
{
    return {{s("TIPO_PROCESSO"), s("D")},
            {s("ATIVA"), 1},
            {s("UTILIZA_PLANO_ARMAZENAGEM"), 0},
            {s("REABERTURA_PRODUCAO"), 2},
            {s("DIAS_PRODUCAO"), 1},
            {s("DIAS_FUTURO_DATA_ETIQUETA"), 0},
            {s("VALIDA_DATA_ENCERRAMENTO_OP"), s("M")},
            {s("IDENTIFICA_PRODUTO_PRODUZIR"), s("P")},
            {s("OPERACAO_PRODUCAO"), 1},
            {s("OPERACAO_REPROCESSO"), 1},
            {s("OPERACAO_RECLASSIFICACAO"), 0},
            {s("INFORMAR_QTDE_PECAS"), 1},
            {s("DESATIVAR_CONTROLE_PC_PRODUZ"), 0},
            {s("DATA_PRODUCAO_IGUAL_PROGRAM"), 0},
            {s("POSSUI_ETAPAS_PRODUCAO"), 0},
            {s("UTILIZA_TURNO_PRODUCAO"), 0},
            {s("PERMITE_SELECIONAR_OP"), 0},
            {s("LOCALIZA_OP_SAID_PROD_CODBARRA"), 0},
            {s("PERMITE_ALT_DT_IMPRES_SD_PRD"), 1},
            {s("ATIVAR_CONTROLE_QTD_ETQ_INT"), 0},
            {s("LOTE_ABATE_CONDENACOES"), 0},
            {s("ATIVA_RECEBIMENTO_PRODUCAO"), 0},
            {s("UTILIZA_MIX_CORTE"), 0},
            {s("EDITAR_MODIFICAR_TARA"), 0},
            {s("FORMA_ENTRADA_PADRAO"), s("B")},
            {s("PESAGEM"), 1},
            {s("UTILIZA_RETORNO_MATERIA_PRIMA"), 0},
            {s("CONTROLAR_INSUMO"), 0},
            {s("GERA_REQUISICAO_AUTOMATICA"), 0},
            {s("UTILIZA_UN_MEDIDA_INSUMO_CONS"), 0},
            {s("GERA_MATERIA_PRIMA_PRODUTO"), 0},
            {s("EXIBIR_QNTD_PROG_ENT_PROD"), 1},
            {s("PERMITIR_SUBST_MP_ENT_PROD"), 0},
            {s("BLOQUEIA_MATERIA_PRIMA_VENCIDA"), 0},
            {s("ATIVAR_VALIDACAO_PROCEDENCIA"), 0},
            {s("OBRIGA_ORDEM_RECEBIMENTO_OP"), 0},
            {s("PRODUCAO_CONJUNTA"), 0},
            {s("DIAS_LIMITE_DATA_ABATE"), 5},
            {s("LOTE_ABATE_ETIQUETA"), 0},
            {s("LOTE_ABATE_ETIQUETA_OP"), 0},
            {s("LOTE_ABATE_ETIQUETA_OP_DEFAULT"), s("0")},
            {s("LOTE_ABATE_ETIQUETA_OP_DESTINO"), 0},
            {s("PERMITE_FECHAR_OP_ELABORACAO"), 0},
            {s("UTILIZA_INTEG_API_MORLAVIK"), 0},
            {s("MODO_OPERACAO_INTEGRACAO"), 0},
            {s("UTILIZA_ESTEIRA_AUTOMATIZADA"), 0},
            {s("IMPRIME_ETIQUETA_ERRO"), 1},
            {s("PRE_ETIQUETA_SAIDA_PRODUCAO"), 0},
            {s("UTILIZA_PRE_ETQ_QUANTIDADE"), 0},
            {s("PRE_ETIQUETA_QTD_PRODUTOS"), 0},
            {s("PRE_ETIQUETA_IDALFANUMERICO"), 0}};
}

// Iterates the list returned by padroesNovaLinha, so a column added there reaches new records
// without any change to this loop.
void RegrasLinhaProducao::aplicaPadroes(Registro& linha)
{
    for (const auto& [coluna, valor] : padroesNovaLinha())
        linha.insert(coluna, valor);
}

std::optional<FalhaVerificacao> RegrasLinhaProducao::verificaGravacao(Registro& linha,
                                                                      ConsultasVerificacaoLinha& consultas)
{
    // Builds each refusal. tr translates the text that QT_TR_NOOP only marked, and campo and aba
    // default to empty, so most refusals leave the focus where it is. Both go through fromLatin1,
    // so they must be plain Latin-1 column and tab names.
    auto falha = [](int passo, const char* mensagem, TipoMensagem tipo = TipoMensagem::Erro, const char* campo = "",
                    const char* aba = "") {
        return FalhaVerificacao{passo, tr(mensagem), tipo, QString::fromLatin1(campo), QString::fromLatin1(aba)};
    };

    // A line belongs to a company the user works for.
    if (vazio(linha, s("CODIGO_EMPRESA")) || !consultas.empresaPermitida(linha.value(s("CODIGO_EMPRESA"))))
        return falha(0, QT_TR_NOOP("Empresa não informada ou sem permissão para o usuário!"), TipoMensagem::Erro,
                     "CODIGO_EMPRESA");

    // With mix cutting on, the process type is forced to "D" whatever the form held, and this
    // happens before any later check can refuse, so a refused record still carries "D".
    if (flag(linha, s("UTILIZA_MIX_CORTE")) == 1)
        linha.insert(s("TIPO_PROCESSO"), s("D"));

    // The address is checked only when one is given, and it is checked against the production
    // warehouse column as it currently stands.
    if (!vazio(linha, s("ID_ENDERECO_ALMOXARIFADO")) &&
        !consultas.enderecoDoAlmoxarifado(linha.value(s("ID_ENDERECO_ALMOXARIFADO")),
                                          linha.value(s("CODIGO_ALMOXARIFADO_PRODUCAO"))))
        return falha(2, QT_TR_NOOP("Endereço Almoxarifado não cadastrado ou não pertence ao Almoxarifado informado"));
    if (vazio(linha, s("CODIGO_FABRICA")))
        return falha(3, QT_TR_NOOP("É Necessário informar o Código Fábrica!"));
    if (vazio(linha, s("DIAS_PRODUCAO")))
        return falha(4, QT_TR_NOOP("É Necessário informar os Dias de duração da Produção!"));
    if (vazio(linha, s("DIAS_FUTURO_DATA_ETIQUETA")))
        return falha(5, QT_TR_NOOP("É Necessário informar o Limite Dias Futuro para Data Etiqueta!"));
    if (vazio(linha, s("REABERTURA_PRODUCAO")))
        return falha(6, QT_TR_NOOP("É Necessário informar o Limite Dias Reabertura Produção!"));
    // Lot-slaughter label control needs the piece count. INFORMAR_QTDE_PECAS 0 with
    // LOTE_ABATE_ETIQUETA 1 is refused, while 0/0, 1/0 and 1/1 pass.
    if (flag(linha, s("INFORMAR_QTDE_PECAS")) == 0 && flag(linha, s("LOTE_ABATE_ETIQUETA")) == 1)
        return falha(7, QT_TR_NOOP("Atenção! Não é possível desmarcar opção para informar a quantidade de peças na "
                                   "pesagem da produção quando Controle de Lote Abate na OP estiver ativado!"));
    // Only this refusal uses MensagemErro and moves the focus, to TP_MOV_ENTRADA_RETORNO_DES on
    // the MateriaPrima tab. The movement type is read through flag, so any value that flag reads
    // as 0 counts as not informed.
    if (flag(linha, s("UTILIZA_RETORNO_MATERIA_PRIMA")) == 1 && flag(linha, s("TP_MOV_ENTRADA_RETORNO_DES")) == 0)
        return falha(8,
                     QT_TR_NOOP("É necessário Informar o Tipo de Movimentação de Entrada do Estoque, (Retorno de "
                                "Materiais)! "),
                     TipoMensagem::MensagemErro, "TP_MOV_ENTRADA_RETORNO_DES", "MateriaPrima");
    // The barcode lookup of the order at production output requires the entry label layout.
    if (vazio(linha, s("ID_LAYOUT_ETQ_ENTRADA_DESOSSA")) && flag(linha, s("LOCALIZA_OP_SAID_PROD_CODBARRA")) == 1)
        return falha(9, QT_TR_NOOP("Atenção! Caso Marcado o campo \"Permite Localizar O.P na Saída da Produção com "
                                   "Código de Barras\", é Obrigatório informar o Layout de Etiqueta!"));

    // With raw-material generation off, the procedence and lot parameter are cleared so values
    // left from an earlier setting are not saved with the line.
    if (flag(linha, s("GERA_MATERIA_PRIMA_PRODUTO")) != 1) {
        linha.insert(s("ID_PROCEDENCIA"), QVariant());
        linha.insert(s("ID_PARAMETRO_LOTE"), QVariant());
    } else {
        // All four refusals of this branch share step 10 and are warnings, so passo alone does not
        // tell which one stopped the save.
        if (vazio(linha, s("NUMERO_LOTE")))
            return falha(10,
                         QT_TR_NOOP("O parâmetro Gerar Matéria-Prima, conforme Ficha Técnica dos Produtos a Produzir "
                                    "está marcado, portanto é obrigatório informar o Número do Lote. Por favor "
                                    "verifique."),
                         TipoMensagem::Aviso);
        // The lot number typed is resolved, per company, into its parameter id; a null answer
        // means the company has no lot with that number.
        const QVariant lote =
            consultas.idParametroLote(linha.value(s("NUMERO_LOTE")), linha.value(s("CODIGO_EMPRESA")));
        if (vazio(lote))
            return falha(10, QT_TR_NOOP("ATENÇÃO! Lote não localizado. Por favor verfique."), TipoMensagem::Aviso);
        // The id is written before the procedence checks, so a later procedence refusal returns
        // with ID_PARAMETRO_LOTE already filled.
        linha.insert(s("ID_PARAMETRO_LOTE"), lote);
        if (vazio(linha, s("ID_PROCEDENCIA")))
            return falha(10,
                         QT_TR_NOOP("O parâmetro Gerar Matéria-Prima, conforme Ficha Técnica dos Produtos a Produzir "
                                    "está marcado, portanto é obrigatório informar a Procedência. Por favor "
                                    "verifique."),
                         TipoMensagem::Aviso);
        if (!consultas.procedenciaExiste(linha.value(s("ID_PROCEDENCIA"))))
            return falha(10, QT_TR_NOOP("ATENÇÃO! Procedencia não localizada. Por favor verfique."),
                         TipoMensagem::Aviso);
    }

    // Joint production requires a start date. When it is off, a line that already has an id and a
    // joint-production order is refused; a line not yet saved skips the query. Otherwise the start
    // date is cleared.
    if (flag(linha, s("PRODUCAO_CONJUNTA")) == 1) {
        if (vazio(linha, s("INICIO_PRODUCAO_CONJUNTA")))
            return falha(11, QT_TR_NOOP("ATENÇÃO! Informe a Data Início da Produção Conjunta."), TipoMensagem::Aviso);
    } else {
        if (!vazio(linha, s("ID_LINHA_PRODUCAO")) &&
            consultas.possuiOrdemProducaoConjunta(linha.value(s("ID_LINHA_PRODUCAO"))))
            return falha(11, QT_TR_NOOP("ATENÇÃO! Esta Linha de Produção já possui O.P com produção conjunta."),
                         TipoMensagem::Aviso);
        linha.insert(s("INICIO_PRODUCAO_CONJUNTA"), QVariant());
    }

    // An exact match of the conveyor supplier text against this one name turns on the alphanumeric
    // pre-label id; any other text leaves that column as it was.
    if (texto(linha, s("FORNECEDOR_ESTEIRA_AUTOMAT")) == QLatin1String("Aplipack"))
        linha.insert(s("PRE_ETIQUETA_IDALFANUMERICO"), 1);
    // The caller receives the record with every coercion above applied.
    return std::nullopt;
}

} // namespace vorna::lines
