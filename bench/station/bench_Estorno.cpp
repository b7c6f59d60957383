// Naming a box for a reversal or a second copy (by number, by pre-label, a
// product's newest box), the station's last label, a whole reversal, and one
// refresh of the production balance window for an item of 100,000 boxes, with
// the box table at 10,000 and 1,000,000 boxes in the same run. Each median is
// also given as a multiple of a bare round trip measured alongside.
#include "bench/support/Mediana.h"
#include "platform/db/Query.h"
#include "station/core/DetalheEtiqueta.h"
#include "station/core/DialogosEstacao.h"
#include "station/core/EstornoEtiqueta.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// Each measurement runs its step this many times; the reversal step thus consumes 101 item boxes
// per table size.
constexpr int kVezes = 101;
// The item's boxes take ids 1 to 100,000 with numbers 'I1' to 'I100000', which the reversal step
// names directly.
constexpr long kCaixasDoItem = 100000;

double mediana(const std::function<void(int)>& passo)
{
    return vorna::bench::mediana(kVezes, passo);
}

// Boxes of every product, terminal and order up to the wanted table size; one
// in ten from a pre-label, one in fifty shipped.
void preenche(vorna::test::TestDatabase& db, long total)
{
    // Only the rows missing up to the wanted size are added, so the second size adds the
    // difference on top of the first.
    const long atual = std::stol(db.scalar("select count(*) from vorna_pcp.lote_entrada"));
    if (atual < total) {
        const std::string de = std::to_string(atual + 1), ate = std::to_string(total);
        // Ids start at 5,000,000 to stay clear of the item's ids, and the number is g padded to
        // eight digits plus '001' (g = 100001 gives '00100001001'), the form the by-number lookup
        // rebuilds; these boxes have no item.
        db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, producao,"
                " expedido, id_tabela_pcp, id_item_tabela_pcp, id_linha_producao, nome_terminal, data_etiqueta)"
                " select 5000000 + g, lpad(g::text, 8, '0') || '001', 1 + g % 4, 10 + g % 20, 1,"
                " CASE WHEN g % 50 = 0 THEN 1 ELSE 0 END, 1 + g % 3, NULL, 1 + g % 2, 'ESTACAO' || (g % 30 + 2),"
                " localtimestamp - (g % 700) * interval '1 day' from generate_series(" +
                de + ", " + ate + ") g");
        // Every tenth box gets an automatic-production row whose pre-label is 7,000,000 + g, the
        // value the by-pre-label lookup sends.
        db.exec("insert into vorna_pcp.producao_automatica (id_producao_automatica, id_lote_entrada, id_pre_etiqueta)"
                " select 5000000 + g, 5000000 + g, 7000000 + g from generate_series(" +
                de + ", " + ate + ") g where g % 10 = 0");
    }
    // Statistics are refreshed even when nothing was inserted, so each size is planned on its
    // current row counts.
    db.exec("vacuum analyze vorna_pcp.lote_entrada");
    db.exec("vacuum analyze vorna_pcp.producao_automatica");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    vorna::test::PrivateCluster cluster(true);
    vorna::test::TestDatabase db(cluster.info());
    // The session is held for the whole run; the queries and Estorna below use the connection
    // named by base.
    const auto sessao = vorna::test::testSession(db);
    const QString base = QStringLiteral("Data_Base");

    // Item 1 of order 1 (striploin by weight): its boxes, the station's own.
    db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, producao,"
            " expedido, id_tabela_pcp, id_item_tabela_pcp, id_linha_producao, nome_terminal, data_etiqueta)"
            " select g, 'I' || g, 1, 20, 1, 0, 1, 1, 1, 'ESTACAO01', localtimestamp - g * interval '1 second'"
            " from generate_series(1, " +
            std::to_string(kCaixasDoItem) + ") g");

    // Each query is prepared once with fixed parameters, so a step only reopens it or changes its
    // box parameters.
    vorna::db::Query idaEVolta;
    idaEVolta.setSql(QStringLiteral("select 1"));
    vorna::db::Query etiqueta;
    etiqueta.setSql(vorna::station::sqlEtiquetaDetalhe());
    vorna::db::Query produto;
    produto.setSql(vorna::station::sqlProdutoDetalhe());
    produto.paramByName(QStringLiteral("codigo_produto")).setValue(QStringLiteral("1002"));
    vorna::db::Query ultima;
    ultima.setSql(vorna::station::sqlUltimaEtiqueta());
    ultima.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(1);
    ultima.paramByName(QStringLiteral("ID_TABELA_PCP")).setValue(1);
    ultima.paramByName(QStringLiteral("ORIGEM")).setValue(QStringLiteral("P"));
    ultima.paramByName(QStringLiteral("NOME_TERMINAL")).setValue(QStringLiteral("ESTACAO01"));
    vorna::db::Query saldo;
    saldo.setSql(vorna::station::sqlSaldoProducaoProduto());
    saldo.paramByName(QStringLiteral("id_tabela_pcp")).setValue(1);
    saldo.paramByName(QStringLiteral("sequencial_produto")).setValue(1);

    // Each step closes and reopens the same query, re-running one statement with unchanged
    // parameters; the query is captured by reference and must outlive the step.
    const auto reabre = [](vorna::db::Query& q) {
        return [&q](int) {
            q.close();
            q.open();
        };
    };
    std::printf("reversal and second copy: naming a box, last label, reversal; balance of an item of %ld boxes "
                "(medians of %d)\n",
                kCaixasDoItem, kVezes);
    // Kept across both sizes so every reversal takes an item box not yet reversed: 1 to 101 at the
    // first size, 102 to 202 at the second.
    long proximaCaixa = 1;
    for (const long tamanho : {10000L + kCaixasDoItem, 1000000L}) {
        preenche(db, tamanho);
        // Boxes added by preenche when the table held only the item's 100,000; at the first size
        // this is 10,000.
        const long numeradas = tamanho - kCaixasDoItem;
        const double idaVolta = mediana(reabre(idaEVolta));
        const double porNumero = mediana([&](int i) {
            etiqueta.close();
            etiqueta.paramByName(QStringLiteral("PRE_ETIQUETA")).setValue(0);
            etiqueta.paramByName(QStringLiteral("numero_caixa"))
                .setValue(QString::asprintf("%08ld001", kCaixasDoItem + 1 + (i * 7919L) % numeradas));
            etiqueta.open();
        });
        const double porPreEtiqueta = mediana([&](int i) {
            etiqueta.close();
            etiqueta.paramByName(QStringLiteral("PRE_ETIQUETA")).setValue(1);
            etiqueta.paramByName(QStringLiteral("numero_caixa"))
                .setValue(QString::number(7000000 + kCaixasDoItem + 10 * (1 + (i * 7919L) % (numeradas / 10))));
            etiqueta.open();
        });
        const double porProduto = mediana(reabre(produto));
        const double ultimaEtiqueta = mediana(reabre(ultima));
        const double estorno = mediana([&](int) {
            const qint64 id = proximaCaixa++;
            const auto r =
                vorna::station::Estorna({id, QStringLiteral("I") + QString::number(id), QVariant(1LL), true}, base);
            // A failed reversal is reported but still timed, so the run goes on.
            if (r.situacao != vorna::station::ResultadoEstorno::Situacao::Estornado)
                std::printf("reversal of %lld failed: %s\n", id, qPrintable(r.texto));
        });
        const double balanco = mediana(reabre(saldo));
        // Every median is also divided by the round trip's median of the same size.
        std::printf("%8ld boxes | round trip %6.3f ms | by number %6.2f ms (%4.0f x) | by pre-label %6.2f ms (%4.0f x)"
                    " | by product %6.2f ms (%4.0f x) | last label %6.2f ms (%4.0f x) | reversal %6.2f ms (%4.0f x)"
                    " | balance %7.2f ms (%5.0f x)\n",
                    tamanho, idaVolta, porNumero, porNumero / idaVolta, porPreEtiqueta, porPreEtiqueta / idaVolta,
                    porProduto, porProduto / idaVolta, ultimaEtiqueta, ultimaEtiqueta / idaVolta, estorno,
                    estorno / idaVolta, balanco, balanco / idaVolta);
    }
    return 0;
}
