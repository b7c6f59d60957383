// The station's lot steps of one box: the lot that applies now (the order
// item's lot the user may use), loading it by number, the prefill's newest
// box of the product in the order, and one row checked against the order's
// raw material; with the box table at 10,000 and 1,000,000 boxes in the same
// run, half of them of the lot order with two slaughter lots each. Each
// median is also given as a multiple of a bare round trip measured alongside.
#include "bench/support/Mediana.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "station/core/LoteProducaoEstacao.h"
#include "station/core/LotesAbateEstacao.h"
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

constexpr int kVezes = 101;

double mediana(const std::function<void(int)>& passo)
{
    return vorna::bench::mediana(kVezes, passo);
}

// Boxes up to the wanted table size: every other one of order 189's product
// (with slaughter lots 1 and 2), the others of the demo's orders and products.
void preenche(vorna::test::TestDatabase& db, long total)
{
    const long atual = std::stol(db.scalar("select count(*) from vorna_pcp.lote_entrada"));
    if (atual < total) {
        const std::string de = std::to_string(atual + 1), ate = std::to_string(total);
        db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, producao,"
                " expedido, id_tabela_pcp, id_item_tabela_pcp, id_linha_producao, nome_terminal, data_etiqueta)"
                " select 5000000 + g, lpad(g::text, 8, '0') || '001',"
                " CASE WHEN g % 2 = 0 THEN 89 ELSE 1 + g % 4 END, 10 + g % 20, 1, 0,"
                " CASE WHEN g % 2 = 0 THEN 189 ELSE 1 + g % 3 END, CASE WHEN g % 2 = 0 THEN 1891 END, 1,"
                " 'ESTACAO' || (g % 30 + 2), localtimestamp - (g % 700) * interval '1 day'"
                " from generate_series(" +
                de + ", " + ate + ") g");
        db.exec("insert into vorna_pcp.lote_entrada_lote_abate (id_lote_entrada_lote_abate, id_lote_entrada,"
                " id_lote_abate, quantidade_peca)"
                " select 5000000 + 2 * g + l, 5000000 + g, 1 + l, 1 + g % 9"
                " from generate_series(" +
                de + ", " + ate + ") g, generate_series(0, 1) l where g % 2 = 0");
    }
    db.exec("vacuum analyze vorna_pcp.lote_entrada");
    db.exec("vacuum analyze vorna_pcp.lote_entrada_lote_abate");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    vorna::test::PrivateCluster cluster(true);
    vorna::test::TestDatabase db(cluster.info());
    const auto sessao = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("SUPERVISOR"),
                                                 QStringLiteral("supervisor"));
    vorna::station::LoteProducaoEstacao lote(*sessao);
    vorna::station::LotesAbateEstacao lotesAbate(*sessao);

    vorna::db::Query idaEVolta;
    idaEVolta.setSql(QStringLiteral("select 1"));
    vorna::station::PedidoBuscaLote pedido;
    pedido.daOrdem = true;
    pedido.codigoEmpresa = 1;
    pedido.origem = QStringLiteral("P");
    pedido.idTabelaPcp = 189;
    pedido.idItemTabelaPcp = 1891;
    pedido.usuario = QStringLiteral("SUPERVISOR");

    std::printf("lot steps of one box: the lot that applies now, loading it, the newest box's slaughter lots, one row "
                "checked against the order (medians of %d)\n",
                kVezes);
    for (const long tamanho : {10000L, 1000000L}) {
        preenche(db, tamanho);
        const double idaVolta = mediana([&](int) {
            idaEVolta.close();
            idaEVolta.open();
        });
        const double busca = mediana([&](int) {
            if (!lote.BuscaLote(pedido))
                std::printf("no lot found\n");
        });
        const double carga = mediana([&](int) {
            if (!lote.CarregaParametroLote(1, QStringLiteral("1")))
                std::printf("lot 1 not loaded\n");
        });
        auto& ultimo = lotesAbate.Q_UltimoLoteInformado;
        const double ultimoLote = mediana([&](int) {
            ultimo.close();
            ultimo.paramByName(QStringLiteral("codigo_produto")).setValue(QStringLiteral("8901"));
            ultimo.paramByName(QStringLiteral("id_tabela_pcp")).setValue(189);
            ultimo.open();
            if (ultimo.recordCount() != 2)
                std::printf("the newest box has %d lots\n", ultimo.recordCount());
        });
        auto& daOrdem = lotesAbate.Q_LoteAbateOrdemProducao;
        const double ordem = mediana([&](int i) {
            daOrdem.close();
            daOrdem.paramByName(QStringLiteral("id_tabela_pcp")).setValue(189);
            daOrdem.paramByName(QStringLiteral("sequencia")).setValue(1 + i % 2);
            daOrdem.open();
        });
        const double juntos = busca + carga + ultimoLote + ordem;
        std::printf("%8ld boxes | round trip %6.3f ms | BuscaLote %6.3f ms (%4.1f x) | CarregaParametroLote %6.3f ms"
                    " (%4.1f x) | Q_UltimoLoteInformado %6.3f ms (%4.1f x) | Q_LoteAbateOrdemProducao %6.3f ms"
                    " (%4.1f x) | together %6.3f ms (%4.1f x)\n",
                    tamanho, idaVolta, busca, busca / idaVolta, carga, carga / idaVolta, ultimoLote,
                    ultimoLote / idaVolta, ordem, ordem / idaVolta, juntos, juntos / idaVolta);
    }
    return 0;
}
