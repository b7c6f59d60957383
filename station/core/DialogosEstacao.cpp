/*
 * Builds the statements that the station's lot dialog and production balance window run, and looks
 * up a typed lot through one of them. BuscaLoteProducao first cleans the typed text and turns away
 * anything that is not a plain number before it touches the database. It then binds the company,
 * lot number, origin, operation and trimmed database user into sqlParametroLote's statement and
 * copies the row it finds into a LoteProducao. sqlPesquisaLote and sqlSaldoProducaoProduto only
 * return statement text, and their callers bind the named parameters and run it.
 */
#include "station/core/DialogosEstacao.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "shell/core/U_VORNA.h"

#include <QRegularExpression>

namespace vorna::station {

// The join with parametro_lote_usuario keeps only lots granted to :usuario, so a lot that exists
// for the company but has no row for that user finds nothing.
QStringList sqlParametroLote()
{
    return {QStringLiteral("SELECT t.id_parametro_lote, t.descricao, t.valida_qtde_peca, t.numero_lote, t.valida_peso"),
            QStringLiteral("  FROM vorna_pcp.parametro_lote t"),
            QStringLiteral("  JOIN vorna_pcp.parametro_lote_usuario u ON u.id_parametro_lote = t.id_parametro_lote"),
            QStringLiteral(" WHERE t.codigo_empresa = :codigo_empresa"),
            QStringLiteral("   AND t.numero_lote = :numero_lote"),
            QStringLiteral("   AND t.origem = :origem"),
            QStringLiteral("   AND t.operacao = :operacao"),
            QStringLiteral("   AND u.usuario = :usuario")};
}

std::optional<LoteProducao> BuscaLoteProducao(const QString& lote, const QVariant& codigoEmpresa, const QString& origem,
                                              const QString& operacao)
{
    // Blank or space-only input becomes "0", so an empty edit still looks up lot 0 instead of
    // failing the digit check; "  42 " becomes "42".
    const QString numero = lote.trimmed().isEmpty() ? QStringLiteral("0") : lote.trimmed();
    // Lot numbers are numbers: other text names no lot.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,18}$"));
    // At most 18 digits keeps toLongLong below the 19-digit qint64 limit, so the conversion below
    // cannot overflow. Signs, inner spaces or a 19th digit return none without running a query.
    if (!digitos.match(numero).hasMatch())
        return std::nullopt;
    vorna::db::Query q(QString::fromLatin1(vorna::shell::kDataBase));
    q.setSql(sqlParametroLote());
    q.paramByName(QStringLiteral("codigo_empresa")).setValue(codigoEmpresa);
    // Bound as an integer, so "007" and "7" select the same lot.
    q.paramByName(QStringLiteral("numero_lote")).setValue(numero.toLongLong());
    q.paramByName(QStringLiteral("origem")).setValue(origem);
    q.paramByName(QStringLiteral("operacao")).setValue(operacao);
    q.paramByName(QStringLiteral("usuario")).setValue(vorna::shell::UsuarioBanco().trimmed());
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    LoteProducao l;
    l.idParametroLote = q.fieldByName(QStringLiteral("id_parametro_lote")).value();
    // Rebuilt from the stored number rather than the typed text, so leading zeros the user typed
    // ("007") are kept as "7".
    l.numeroLote = QString::number(q.fieldByName(QStringLiteral("numero_lote")).value().toLongLong());
    l.descricao = q.fieldByName(QStringLiteral("descricao")).asString();
    // Kept as the stored integer; callers decide what its values mean.
    l.validaQtdePeca = q.fieldByName(QStringLiteral("valida_qtde_peca")).asInteger();
    // Only a stored 1 turns weight checking on; 0 or any other value leaves it off.
    l.validaPeso = q.fieldByName(QStringLiteral("valida_peso")).asInteger() == 1;
    return l;
}

// Unlike sqlParametroLote it takes no lot number, so it lists every lot granted to the user for
// that company, origin and operation.
QString sqlPesquisaLote()
{
    return QStringLiteral("select t.Numero_Lote \"Número do Lote\", T.DESCRICAO \"Descrição\""
                          "  from vorna_pcp.parametro_lote t, vorna_pcp.parametro_lote_usuario u"
                          " WHERE T.CODIGO_EMPRESA = :codigo_empresa AND t.Origem = :origem"
                          "   AND t.operacao = :operacao AND t.id_parametro_lote = u.id_parametro_lote"
                          "   AND u.usuario = :usuario");
}

// The lateral subquery runs once per item and totals only lote_entrada rows with producao = 1 for
// the same order, item and product. A unit other than 'U' or 'P' gives null, and coalesce turns
// that into 0. Grouping by order, contract and client adds up the items that share them. For
// example, items of 100 and 50 with 30 and 20 produced give 150 to produce, 50 produced and 100
// missing. A null quantidade_produzir counts as 0.
QStringList sqlSaldoProducaoProduto()
{
    return {
        QStringLiteral("SELECT t.id_tabela_pcp ordem_producao,"),
        QStringLiteral("       CASE WHEN c.id_contrato IS NULL THEN NULL"),
        QStringLiteral("            ELSE c.id_contrato || ' - ' || c.descricao END contrato,"),
        QStringLiteral("       CASE WHEN cl.codigo_cliente IS NULL THEN NULL"),
        QStringLiteral("            ELSE cl.codigo_cliente || ' - ' || cl.razao_social END cliente,"),
        QStringLiteral("       sum(coalesce(i.quantidade_produzir, 0)) quantidade_produzir,"),
        QStringLiteral("       sum(p.produzida) quantidade_produzida,"),
        QStringLiteral("       sum(coalesce(i.quantidade_produzir, 0)) - sum(p.produzida) falta_produzir"),
        QStringLiteral("  FROM vorna_pcp.item_tabela_pcp i"),
        QStringLiteral("  JOIN vorna_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp"),
        QStringLiteral("  LEFT JOIN vorna_pcp.contrato c ON c.id_contrato = i.id_contrato"),
        QStringLiteral("  LEFT JOIN vorna_fin.cliente cl ON cl.codigo_cliente = i.codigo_cliente"),
        // Boxes of a unit item count, those of a weight item weigh.
        QStringLiteral("  CROSS JOIN LATERAL (SELECT coalesce(CASE i.tipo_unidade_medida"),
        QStringLiteral("                                        WHEN 'U' THEN count(*)"),
        QStringLiteral("                                        WHEN 'P' THEN sum(l.peso) END, 0) produzida"),
        QStringLiteral("                        FROM vorna_pcp.lote_entrada l"),
        QStringLiteral("                       WHERE l.id_item_tabela_pcp = i.id_item_tabela_pcp"),
        QStringLiteral("                         AND l.id_tabela_pcp = i.id_tabela_pcp"),
        QStringLiteral("                         AND l.sequencial_produto = i.sequencial_produto"),
        QStringLiteral("                         AND l.producao = 1) p"),
        QStringLiteral(" WHERE i.id_tabela_pcp = :id_tabela_pcp"),
        QStringLiteral("   AND i.sequencial_produto = :sequencial_produto"),
        QStringLiteral(" GROUP BY t.id_tabela_pcp, c.id_contrato, c.descricao, cl.codigo_cliente, cl.razao_social")};
}

} // namespace vorna::station
