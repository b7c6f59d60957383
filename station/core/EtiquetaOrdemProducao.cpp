/*
 * Reads a production-order label into an order id and a product code, and supplies the lookups
 * behind it. The parsed `op` flag picks which query sqlBuscaOP returns. Its rows carry
 * CODIGO_MATERIAL, and ProdutoDaFichaTecnica uses one query on the main database to find the
 * product whose technical sheet takes a given material as raw material. Nothing here keeps state.
 */
#include "station/core/EtiquetaOrdemProducao.h"

#include "platform/db/OneShot.h"

namespace vorna::station {

namespace {

// Digits only (a scanner pads with zeros); signs, blanks and letters make the
// label unreadable rather than some other order.
std::optional<qint64> numeroOrdem(const QString& parte)
{
    if (parte.isEmpty())
        return std::nullopt;
    // "0012" gives 12, while "-12", " 12" or "1a" give no order.
    for (const QChar c : parte)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    bool ok = false;
    // Only digits get here, so ok fails only on qint64 overflow, such as a non-OP text of 20
    // nines, which also reads as no order.
    const qint64 id = parte.toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

} // namespace

std::optional<EtiquetaOrdemProducao> LeEtiquetaOrdemProducao(const QString& texto)
{
    if (texto.isEmpty())
        return std::nullopt;
    EtiquetaOrdemProducao e;
    // The prefix test is case-sensitive, so a text starting "op" is parsed whole as a non-OP
    // label.
    e.op = texto.startsWith(QLatin1String("OP"));
    // Example: "OP000012345AB7" takes the nine characters after "OP", "000012345", as order 12345;
    // a bare "OP" gives an empty part and so no order.
    e.idOrdem = numeroOrdem(e.op ? texto.mid(2, 9) : texto);
    // Both kinds cut the product code at index 11, giving "AB7" in the example above; a text of 11
    // characters or fewer gives an empty code.
    e.codigoProduto = texto.mid(11);
    return e;
}

QStringList sqlBuscaOP(bool etiquetaOP)
{
    // The constant 0 keeps the column shape of the OP branch. A null SITUACAO counts as active,
    // and :id_processo 0 makes the CASE compare an item's process with itself, so every process
    // matches.
    if (!etiquetaOP)
        return {QStringLiteral("SELECT PR.CODIGO_PRODUTO, PR.CODIGO_MATERIAL, 0 POSSUI_PROCESSO_AGRUPADO"),
                QStringLiteral("  FROM VORNA_PCP.ITEM_TABELA_PCP I"),
                QStringLiteral("  JOIN VORNA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
                QStringLiteral(" WHERE I.ID_TABELA_PCP = :id_tabela_pcp"),
                QStringLiteral("   AND coalesce(I.SITUACAO, 'A') <> 'C'"),
                QStringLiteral("   AND coalesce(I.ID_PROCESSO, 0) = CASE WHEN :id_processo = 0"),
                QStringLiteral("                                         THEN coalesce(I.ID_PROCESSO, 0)"),
                QStringLiteral("                                         ELSE :id_processo END"),
                QStringLiteral(" ORDER BY I.PRIORIDADE_PRODUCAO, I.ID_ITEM_TABELA_PCP")};
    // One :id_tabela_pcp binds both the order and the label's item. Without a
    // LINHA_PRODUCAO_PROCESSO row, LPP is null, the subquery's equalities never hold and the count
    // is 0. ORDER BY with LIMIT 1 keeps the row with the lowest ID_PESAGEM_DESOSSA.
    return {
        QStringLiteral("SELECT PW.CODIGO_PRODUTO, PW.CODIGO_MATERIAL,"),
        QStringLiteral("       (SELECT count(*) FROM VORNA_PCP.LINHA_PRODUCAO_PROCESSO G"),
        QStringLiteral("         WHERE G.ID_LINHA_PRODUCAO = LPP.ID_LINHA_PRODUCAO"),
        QStringLiteral("           AND G.AGRUPAR = LPP.AGRUPAR) POSSUI_PROCESSO_AGRUPADO"),
        QStringLiteral("  FROM VORNA_PCP.ORDEM_PRODUCAO OP"),
        QStringLiteral("  JOIN VORNA_PCP.SAIDA_PRODUCAO_PROCESSOS S ON S.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO"),
        QStringLiteral("  JOIN VORNA_PCP.ITEM_TABELA_PCP IC ON IC.ID_ITEM_TABELA_PCP = S.ID_ITEM_TABELA_PCP"),
        QStringLiteral("  JOIN VORNA_VEN.PRODUTO PC ON PC.SEQUENCIAL_PRODUTO = IC.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  JOIN VORNA_PEC.PESAGEM_DESOSSA PD ON PD.ID_PESAGEM_DESOSSA = S.ID_PESAGEM_DESOSSA"),
        QStringLiteral("  JOIN VORNA_PCP.ITEM_TABELA_PCP IW ON IW.ID_ITEM_TABELA_PCP = PD.ID_ITEM_TABELA_PCP"),
        QStringLiteral("  JOIN VORNA_VEN.PRODUTO PW ON PW.SEQUENCIAL_PRODUTO = IW.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  LEFT JOIN VORNA_PCP.LINHA_PRODUCAO_PROCESSO LPP"),
        QStringLiteral("         ON LPP.ID_LINHA_PRODUCAO = PD.ID_LINHA_PRODUCAO AND LPP.ID_PROCESSO = IW.ID_PROCESSO"),
        QStringLiteral(" WHERE OP.ID_TABELA_PCP = :id_tabela_pcp"),
        QStringLiteral("   AND IC.ID_TABELA_PCP = :id_tabela_pcp"),
        QStringLiteral("   AND PC.CODIGO_PRODUTO = :codigo_produto"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM VORNA_PCP.FICHA_TECNICA_ITEM F"),
        QStringLiteral("                WHERE F.ESPECIE = 'M' AND F.CODIGO_MATERIAL = PW.CODIGO_MATERIAL)"),
        QStringLiteral(" ORDER BY PD.ID_PESAGEM_DESOSSA"),
        QStringLiteral(" LIMIT 1")};
}

QString ProdutoDaFichaTecnica(const QVariant& codigoMaterial)
{
    // A null material skips the query and gives an empty code.
    if (codigoMaterial.isNull())
        return {};
    return vorna::db::valor(QString::fromLatin1(vorna::db::kMainDatabase),
                            QStringLiteral("SELECT PR.CODIGO_PRODUTO"
                                           "  FROM VORNA_PCP.FICHA_TECNICA_ITEM F"
                                           "  JOIN VORNA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = F.SEQUENCIAL_PRODUTO"
                                           " WHERE F.ESPECIE = 'M' AND F.CODIGO_MATERIAL = :codigo_material"
                                           " ORDER BY PR.CODIGO_PRODUTO"
                                           " LIMIT 1"),
                            {{QStringLiteral("codigo_material"), codigoMaterial}})
        .toString();
}

} // namespace vorna::station
