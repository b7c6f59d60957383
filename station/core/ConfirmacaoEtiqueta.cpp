/*
 * The checks the confirm button runs before a box is recorded, plus the decisions taken around it.
 * Each check returns a Verificacao: no value lets the box pass; a Recusa carries the message, its
 * font size and whether to sound an error. Some checks are pure comparisons; others read company
 * or product data on "Data_Base" first. VerificaQuantidadeProduzida, VerificaPrateleira,
 * ImprimirEtiqueta and ConfirmarProdutoSaidaProducao settle the item's end, the shelf, printing
 * and product confirmation.
 */
#include "station/core/ConfirmacaoEtiqueta.h"

#include "platform/db/OneShot.h"
#include "platform/sys/NumberConversion.h"
#include "shell/core/U_VORNA.h"
#include "station/core/ChaveNumerica.h"

#include <QCoreApplication>

namespace vorna::station {

namespace {

QString tr(const char* texto)
{
    // The context lupdate gives a tr() inside the namespace.
    return QCoreApplication::translate("vorna::station", texto);
}

const QString kDataBase = QString::fromLatin1(vorna::shell::kDataBase);

} // namespace

Verificacao ConfirmacaoEtiqueta::etiquetasInternas(bool produtoExige, int etiquetasLidas)
{
    if (!produtoExige)
        return std::nullopt;
    // The check applies only when the product requires internal labels; with any label read it
    // passes.
    if (etiquetasLidas == 0)
        return Recusa{tr("É necessário informar as etiquetas Internas <F3> "), 18, true};
    return std::nullopt;
}

Verificacao ConfirmacaoEtiqueta::lotes(bool lotesNaEtiqueta, int linhasLote)
{
    if (lotesNaEtiqueta && linhasLote == 0)
        return Recusa{tr("É necessário confirmar os Lotes <F3> "), 18, true};
    return std::nullopt;
}

Verificacao ConfirmacaoEtiqueta::itemConcluido(const QString& itemNovo, const QString& itemAnterior)
{
    // Only when either item is blank is the previous item's situation read. With both present the
    // check passes without a query.
    if (!itemNovo.trimmed().isEmpty() && !itemAnterior.trimmed().isEmpty())
        return std::nullopt;
    // A blank previous item gives a NULL id through ChaveNumerica, the query finds no row, and the
    // check passes.
    const QVariant situacao =
        vorna::db::valor(kDataBase,
                         QStringLiteral("SELECT I.SITUACAO FROM VORNA_PCP.ITEM_TABELA_PCP I"
                                        "  JOIN VORNA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                                        " WHERE I.ID_ITEM_TABELA_PCP = :id_item_tabela_pcp"),
                         {{QStringLiteral("id_item_tabela_pcp"), ChaveNumerica(itemAnterior)}});
    if (situacao.toString() == QLatin1String("C"))
        return Recusa{tr("Item já concluído!"), 18, true};
    return std::nullopt;
}

Verificacao ConfirmacaoEtiqueta::ordem(qint64 idTabelaPcp)
{
    // Ids of zero or less are refused as an order that is missing or not started.
    if (idTabelaPcp > 0)
        return std::nullopt;
    return Recusa{tr("Ordem de Produção inválida!") + QLatin1Char('\n') +
                      tr("Verifique se a OP existe e foi iniciada pelo controle de Produção"),
                  18, true};
}

Verificacao ConfirmacaoEtiqueta::dataImpressao(int codigoEmpresa, const QDate& dataImpressa, const QDate& hoje)
{
    return janelaDataImpressao(diasLimiteProducao(codigoEmpresa), dataImpressa, hoje);
}

int ConfirmacaoEtiqueta::diasLimiteProducao(int codigoEmpresa)
{
    // coalesce turns an unset limit into 0, which janelaDataImpressao refuses.
    return vorna::db::valor(kDataBase,
                            QStringLiteral("SELECT coalesce(DIAS_LIMITE_PRODUCAO, 0) FROM VORNA_PCP.PARAMETROS"
                                           " WHERE CODIGO_EMPRESA = :codigo_empresa"),
                            {{QStringLiteral("codigo_empresa"), codigoEmpresa}})
        .toInt();
}

Verificacao ConfirmacaoEtiqueta::janelaDataImpressao(int diasLimite, const QDate& dataImpressa, const QDate& hoje)
{
    // A limit of 0 or less refuses every date, with a message pointing to the parameter to set.
    if (diasLimite <= 0)
        return Recusa{tr("É necessário parametrizar \"Dias Limite de Produção\" no cadastro de parâmetro de produção, "
                         "aba Pesagem Desossa"),
                      18, true};
    // The window is inclusive on both sides: a limit of 3 with today 10/05 accepts 07/05 to 13/05.
    const QDate primeira = hoje.addDays(-diasLimite);
    const QDate ultima = hoje.addDays(diasLimite);
    if (dataImpressa >= primeira && dataImpressa <= ultima)
        return std::nullopt;
    const QString formato = QStringLiteral("dd/MM/yyyy");
    return Recusa{tr("Data de Impressão não permitida! ") + QStringLiteral("\r\n") +
                      tr("São válidas apenas datas entre ") + primeira.toString(formato) + tr(" e ") +
                      ultima.toString(formato) + tr(" conforme limite de ") + QString::number(diasLimite) +
                      tr(" dias configurado nos parametros de produção, aba Pesagem Desossa!"),
                  18, true};
}

Verificacao ConfirmacaoEtiqueta::pesoLiquido(double pesoLiquido)
{
    // Zero passes; only a negative net weight is refused.
    if (pesoLiquido >= 0)
        return std::nullopt;
    return Recusa{tr("Peso Líquido inválido!") + QLatin1Char('\n') + tr("Verifique o peso para não ser negativo"), 18,
                  true};
}

Verificacao ConfirmacaoEtiqueta::preEtiqueta(bool utilizaPrePesagem, double idPreEtiqueta)
{
    // The check applies only with pre-weighing; any positive pre-label id passes.
    if (!utilizaPrePesagem || idPreEtiqueta > 0)
        return std::nullopt;
    return Recusa{tr("É Necessário ler a Pré-Etiqueta!"), 18, true};
}

Verificacao ConfirmacaoEtiqueta::pesoPadraoVariavel(double pesoLiquido, double pesoPadrao, double variacaoMinima,
                                                    double variacaoMaxima)
{
    // Example: standard 10 kg, minimum variation 0.2 and maximum variation 0.3 accept 9.8 kg to
    // 10.3 kg inclusive.
    const double menor = pesoPadrao - variacaoMinima;
    const double maior = pesoPadrao + variacaoMaxima;
    if (pesoLiquido >= menor && pesoLiquido <= maior)
        return std::nullopt;
    const QString mascara = QStringLiteral("###,###,###,##0.000");
    return Recusa{tr("Peso Líquido Inválido") + QLatin1Char('\n') + tr("Deve estar entre ") +
                      vorna::sys::formatFloat(mascara, menor) + tr(" Kg e ") + vorna::sys::formatFloat(mascara, maior) +
                      tr(" Kg !"),
                  20, true};
}

bool VerificaQuantidadeProduzida(const QVariant& idItemTabelaPcp, const QVariant& sequencialProduto,
                                 const QVariant& idTabelaPcp)
{
    bool concluido = false;
    const QVariant item = ChaveNumerica(idItemTabelaPcp);
    // Without an item id the update is skipped and the function returns false, but the order is
    // still sent to be closed.
    if (!item.isNull()) {
        // The produced sum reads the item's boxes through ix_lote_entrada_item_producao.
        concluido =
            vorna::db::executa(
                kDataBase,
                QStringLiteral("UPDATE VORNA_PCP.ITEM_TABELA_PCP I SET SITUACAO = 'C'"
                               " WHERE I.ID_ITEM_TABELA_PCP = :id_item_tabela_pcp"
                               "   AND I.SEQUENCIAL_PRODUTO = :sequencial_produto"
                               "   AND coalesce(I.SITUACAO, 'A') <> 'C'"
                               "   AND coalesce(I.QUANTIDADE_PRODUZIR, 0) <="
                               "       (SELECT CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN count(*)"
                               "                    ELSE coalesce(sum(L.PESO), 0) END"
                               "          FROM VORNA_PCP.LOTE_ENTRADA L"
                               "         WHERE L.ID_ITEM_TABELA_PCP = I.ID_ITEM_TABELA_PCP AND L.PRODUCAO = 1)"),
                {{QStringLiteral("id_item_tabela_pcp"), item},
                 {QStringLiteral("sequencial_produto"), ChaveNumerica(sequencialProduto)}}) > 0;
    }
    const QVariant ordem = ChaveNumerica(idTabelaPcp);
    // Only a positive order id is sent to the server routine; its result is discarded.
    if (!ordem.isNull() && ordem.toLongLong() > 0)
        vorna::db::valor(kDataBase,
                         QStringLiteral("SELECT /*PRG# 4902*/ vorna_pcp.pkg_tabela_pcp_encerra_ordem_producao("
                                        "CAST(:id_tabela_pcp AS numeric))"),
                         {{QStringLiteral("id_tabela_pcp"), ordem}});
    return concluido;
}

Prateleira VerificaPrateleira(const QString& origem, int codigoEmpresa, const QVariant& sequencialProduto)
{
    // Origins "D" and "E" read the production storage flag, "M" the offal flag. Any other origin
    // has no shelf control.
    const char* coluna = origem == QLatin1String("D") || origem == QLatin1String("E") ? "UTILIZA_ESTOCAGEM_PRODUCAO"
                         : origem == QLatin1String("M")                               ? "UTILIZA_ESTOCAGEM_MIUDOS"
                                                                                      : nullptr;
    if (!coluna)
        return {};
    const bool estoca = vorna::db::valor(kDataBase,
                                         QStringLiteral("SELECT coalesce(%1, 0) FROM VORNA_PCP.PARAMETROS"
                                                        " WHERE CODIGO_EMPRESA = :codigo_empresa")
                                             .arg(QLatin1String(coluna)),
                                         {{QStringLiteral("codigo_empresa"), codigoEmpresa}})
                            .toInt() == 1;
    if (!estoca)
        return {};
    // max over the product's slots: 1 when any slot has no box, 0 when all are taken, NULL when
    // the product has no shelf rows (no control).
    const QVariant livre =
        vorna::db::valor(kDataBase,
                         QStringLiteral("SELECT max(CASE WHEN I.ID_LOTE_ENTRADA IS NULL THEN 1 ELSE 0 END)"
                                        "  FROM VORNA_PCP.PRATELEIRA P"
                                        "  JOIN VORNA_PCP.ITEM_PRATELEIRA I ON I.ID_PRATELEIRA = P.ID_PRATELEIRA"
                                        " WHERE P.SEQUENCIAL_PRODUTO = :sequencial_produto"),
                         {{QStringLiteral("sequencial_produto"), ChaveNumerica(sequencialProduto)}});
    if (livre.isNull())
        return {};
    return {true, livre.toInt() == 1 ? QStringLiteral("P") : QStringLiteral("A")};
}

bool ImprimirEtiqueta(const QString& codigoProduto, bool possuiPainelProcesso, const QVariant& imprimirEtiquetaProcesso)
{
    const bool produtoImprime =
        vorna::db::valor(kDataBase,
                         QStringLiteral("SELECT IMPRIMIR_ETIQUETA_PRODUCAO FROM VORNA_VEN.PRODUTO"
                                        " WHERE CODIGO_PRODUTO = :codigo_produto ORDER BY SEQUENCIAL_PRODUTO LIMIT 1"),
                         {{QStringLiteral("codigo_produto"), codigoProduto}})
            .toInt() == 1;
    if (!produtoImprime)
        return false;
    // The process decides only on lines with a process panel. A null process flag, meaning no
    // process row, still prints.
    return !possuiPainelProcesso || imprimirEtiquetaProcesso.isNull() || imprimirEtiquetaProcesso.toInt() == 1;
}

bool ConfirmarProdutoSaidaProducao(int codigoEmpresa)
{
    return vorna::db::valor(kDataBase,
                            QStringLiteral("SELECT CONFIRMAR_PRODUTO_SAIDA_PROD FROM VORNA_PCP.PARAMETROS"
                                           " WHERE CODIGO_EMPRESA = :codigo_empresa"),
                            {{QStringLiteral("codigo_empresa"), codigoEmpresa}})
               .toInt() == 1;
}

} // namespace vorna::station
