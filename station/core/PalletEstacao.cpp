/*
 * Runs the station's pallet steps on one database session. AbrePallet, ConcluiPallet and
 * ReabrePallet each call one server routine through vorna::db::valor on the session's database
 * name. BuscaPalletAnterior runs the sqlBuscaPalletAnterior statement through a Query, and the
 * other sql* builders only return statement lines for callers to run. The free functions at the
 * end hold the panel rules: quantity format by unit, when a pallet is full, which warehouse a new
 * pallet gets and whether a label layout exists.
 */
#include "station/core/PalletEstacao.h"

#include "platform/db/Field.h"
#include "platform/db/OneShot.h"
#include "platform/db/Param.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/sys/NumberConversion.h"

namespace vorna::station {

namespace {

bool emCaixas(const QString& unidade)
{
    // Exact, case-sensitive match, so "cx" or " Cx" fall to the weight format.
    return unidade == QLatin1String("Cx") || unidade == QLatin1String("C");
}

bool preenchido(const QVariant& v)
{
    // A value counts as set only when valid, non-null and not blank once trimmed: "  " is unset,
    // while QVariant(0) is set because its text is "0".
    return v.isValid() && !v.isNull() && !v.toString().trimmed().isEmpty();
}

} // namespace

PalletEstacao::PalletEstacao(vorna::db::Session& sessao) : m_sessao(sessao)
{}

QStringList PalletEstacao::sqlBuscaPallet()
{
    // saldo is programmed minus produced with nulls as 0: programmed 100 and produced 40 give 60,
    // and producing past the programmed amount gives a negative saldo.
    return {
        QStringLiteral("SELECT x.*,"),
        QStringLiteral("       coalesce(x.quantidade_programada, 0) - coalesce(x.quantidade_produzida, 0) saldo"),
        QStringLiteral("  FROM (SELECT p.id_pallet, p.situacao, i.quantidade_produzida_pallet quantidade_programada,"),
        QStringLiteral("               i.unidade_produzida_pallet,"),
        QStringLiteral("               vorna_pcp.pallet_quantidade_produzida(p.id_pallet, i.id_item_tabela_pcp,"),
        QStringLiteral("                   i.unidade_produzida_pallet) quantidade_produzida"),
        QStringLiteral("          FROM vorna_pcp.pallet p"),
        QStringLiteral("          JOIN vorna_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = p.id_item_tabela_pcp"),
        QStringLiteral("         WHERE p.id_item_tabela_pcp = :id_item_tabela_pcp"),
        QStringLiteral("           AND p.situacao = 'I' AND p.origem = 'P'"),
        // Per terminal when the item says so: the pallet its boxes go onto.
        QStringLiteral("           AND p.chave_terminal = vorna_pcp.pallet_chave_terminal(i.pallet_distinto,"),
        QStringLiteral("                                                                 :nome_terminal)) x"),
    };
}

QStringList PalletEstacao::sqlBuscaPalletAnterior()
{
    // The CASE sends 'C' for 'C' or 'Cx' and 'K' for any other unit, null included, since null IN
    // (...) is not true. With no earlier non-discarded pallet, max() is null, no id matches and no
    // row comes back.
    return {
        QStringLiteral("SELECT p.id_pallet,"),
        QStringLiteral("       vorna_pcp.pallet_quantidade_produzida(p.id_pallet, p.id_item_tabela_pcp,"),
        QStringLiteral("           CASE WHEN :unidade_produzida IN ('C', 'Cx') THEN 'C' ELSE 'K' END)"),
        QStringLiteral("           quantidade_produzida"),
        QStringLiteral("  FROM vorna_pcp.pallet p"),
        QStringLiteral(" WHERE p.id_pallet = (SELECT max(a.id_pallet) FROM vorna_pcp.pallet a"),
        QStringLiteral("                       WHERE a.id_item_tabela_pcp = :id_item_tabela_pcp"),
        QStringLiteral("                         AND a.id_pallet < :id_pallet"),
        QStringLiteral("                         AND a.situacao <> 'E' AND a.origem = 'P'"),
        QStringLiteral("                         AND a.chave_terminal = vorna_pcp.pallet_chave_terminal("),
        QStringLiteral("                                 :pallet_distinto, :nome_terminal))"),
    };
}

QStringList PalletEstacao::sqlLayoutPallet()
{
    // The LEFT JOIN keeps the company's row when the layout is missing from layout_exp, leaving
    // ativo_homogeneo null, which LayoutPalletDisponivel takes as active.
    return {
        QStringLiteral("SELECT p.layout_pallet_homogeneo, l.ativo ativo_homogeneo"),
        QStringLiteral("  FROM vorna_pcp.parametros p"),
        QStringLiteral("  LEFT JOIN vorna_ven.layout_exp l ON l.id_layout_exp = p.layout_pallet_homogeneo"),
        QStringLiteral(" WHERE p.codigo_empresa = :codigo_empresa"),
    };
}

qint64 PalletEstacao::AbrePallet(const QVariant& idItemTabelaPcp, const QString& nomeTerminal,
                                 const QString& codigoProduto, const QVariant& codigoAlmoxarifado,
                                 const QVariant& desmontarAutomatico)
{
    // cria is true only when codigoProduto has non-blank text, so a blank product asks the routine
    // just to find the open pallet. A null result becomes 0 through toLongLong.
    return vorna::db::valor(m_sessao.databaseName(),
                            QStringLiteral("SELECT vorna_pcp.pkg_pallet_abre_pallet(:id_item_tabela_pcp,"
                                           " :nome_terminal, :codigo_produto, :codigo_almoxarifado,"
                                           " :desmontar_automatico, :cria)"),
                            {{QStringLiteral("id_item_tabela_pcp"), vorna::db::keyValue(idItemTabelaPcp)},
                             {QStringLiteral("nome_terminal"), nomeTerminal},
                             {QStringLiteral("codigo_produto"), codigoProduto},
                             {QStringLiteral("codigo_almoxarifado"), vorna::db::keyValue(codigoAlmoxarifado)},
                             {QStringLiteral("desmontar_automatico"), desmontarAutomatico},
                             {QStringLiteral("cria"), !codigoProduto.trimmed().isEmpty()}})
        .toLongLong();
}

bool PalletEstacao::ConcluiPallet(qint64 idPallet, bool automatico)
{
    // automatico is sent as 1 or 0. Only a routine result of 1 gives true; any other value, null
    // included, gives false.
    return vorna::db::valor(
               m_sessao.databaseName(),
               QStringLiteral("SELECT vorna_pcp.pkg_pallet_conclui_pallet(:id_pallet, :automatico)"),
               {{QStringLiteral("id_pallet"), idPallet}, {QStringLiteral("automatico"), automatico ? 1 : 0}})
               .toInt() == 1;
}

void PalletEstacao::ReabrePallet(qint64 idPallet, qint64 idPalletAnterior)
{
    // The routine's result is discarded, so the caller learns of a failure only through what valor
    // throws.
    vorna::db::valor(
        m_sessao.databaseName(),
        QStringLiteral("SELECT vorna_pcp.pkg_pallet_reabre_pallet(:id_pallet, :id_pallet_anterior)"),
        {{QStringLiteral("id_pallet"), idPallet}, {QStringLiteral("id_pallet_anterior"), idPalletAnterior}});
}

std::optional<PalletEstacao::PalletAnterior> PalletEstacao::BuscaPalletAnterior(const QString& unidade, qint64 idPallet,
                                                                                const QVariant& idItemTabelaPcp,
                                                                                const QVariant& palletDistinto,
                                                                                const QString& nomeTerminal)
{
    vorna::db::Query q(m_sessao.databaseName());
    q.setSql(sqlBuscaPalletAnterior());
    q.paramByName(QStringLiteral("unidade_produzida")).setValue(unidade);
    q.paramByName(QStringLiteral("id_pallet")).setValue(idPallet);
    q.paramByName(QStringLiteral("id_item_tabela_pcp")).setValue(vorna::db::keyValue(idItemTabelaPcp));
    // A null palletDistinto is sent as 0, as is any value whose toInt fails.
    q.paramByName(QStringLiteral("pallet_distinto")).setValue(palletDistinto.isNull() ? 0 : palletDistinto.toInt());
    q.paramByName(QStringLiteral("nome_terminal")).setValue(nomeTerminal);
    q.open();
    // Only the first row is read. No row means no earlier pallet qualifies for this item and
    // terminal key.
    if (q.isEmpty())
        return std::nullopt;
    return PalletAnterior{q.fieldByName(QStringLiteral("ID_PALLET")).asLargeInt(),
                          q.fieldByName(QStringLiteral("QUANTIDADE_PRODUZIDA")).asFloat()};
}

QString FormataQuantidadePallet(double quantidade, const QString& unidade)
{
    // Boxes show whole numbers; any other unit shows three decimals with grouping, e.g. 1234.5
    // with "Kg" as "1,234.500" under those separators.
    return vorna::sys::formatFloat(emCaixas(unidade) ? QStringLiteral("0") : QStringLiteral(",0.000"), quantidade);
}

bool PalletCompleto(double quantidadeProduzida, double saldo)
{
    // Both must hold: produced 0 with saldo 0 (programmed 0) is not complete, while produced 50 of
    // programmed 50 leaves saldo 0 and is complete.
    return quantidadeProduzida > 0 && saldo <= 0;
}

QVariant AlmoxarifadoNovoPallet(bool processoVisivel, const QVariant& almoxarifadoProcesso,
                                const QVariant& almoxarifadoLinha, const QVariant& almoxarifadoItem)
{
    if (processoVisivel && preenchido(almoxarifadoProcesso) && almoxarifadoProcesso.toDouble() > 0)
        return almoxarifadoProcesso;
    if (preenchido(almoxarifadoLinha))
        return almoxarifadoLinha;
    return almoxarifadoItem;
}

bool LayoutPalletDisponivel(const QVariant& layoutItem, const QVariant& layoutHomogeneo, const QVariant& ativoHomogeneo)
{
    if (preenchido(layoutItem))
        return true;
    // The item's layout wins whenever set. Otherwise the homogeneous layout must be set and its
    // flag null or nonzero, so an ativo of 0 disables it.
    return preenchido(layoutHomogeneo) && (ativoHomogeneo.isNull() || ativoHomogeneo.toInt() != 0);
}

} // namespace vorna::station
