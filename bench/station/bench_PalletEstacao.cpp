// The station's pallet steps of one box on an order item's shared pallet:
// the open pallet found (habilitarPallet), Q_BuscaPallet reopened, the
// previous pallet looked up, and the box recorded onto the pallet (the
// server's check that the pallet takes it) against the same box recorded
// without a pallet; with 50,000 pallets and the box table at 10,000 and
// 1,000,000 boxes in the same run. Each median is also given as a multiple
// of a bare round trip measured alongside.
#include "bench/support/Mediana.h"
#include "platform/db/OneShot.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "station/core/PalletEstacao.h"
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
constexpr long kPallets = 50000;

double mediana(const std::function<void(int)>& passo)
{
    return vorna::bench::mediana(kVezes, passo);
}

// Boxes spread over the closed pallets of items 1 to 3 up to the wanted
// table size (the check is off while the history is written: those pallets
// are closed).
void preenche(vorna::test::TestDatabase& db, long total)
{
    const long atual = std::stol(db.scalar("select count(*) from vorna_pcp.lote_entrada"));
    if (atual < total) {
        db.exec("alter table vorna_pcp.lote_entrada disable trigger tg_lote_entrada_verifica_pallet");
        db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, producao,"
                " expedido, id_tabela_pcp, id_item_tabela_pcp, id_linha_producao, nome_terminal, id_pallet)"
                " select 5000000 + g, lpad(g::text, 8, '0') || '001', 1 + (1 + g % " +
                std::to_string(kPallets) + ") % 3, 20, 1, 0, 1, 1 + (1 + g % " + std::to_string(kPallets) +
                ") % 3, 1, 'ESTACAO' || (g % 30 + 2), 1 + g % " + std::to_string(kPallets) + " from generate_series(" +
                std::to_string(atual + 1) + ", " + std::to_string(total) + ") g");
        db.exec("alter table vorna_pcp.lote_entrada enable trigger tg_lote_entrada_verifica_pallet");
    }
    db.exec("vacuum analyze vorna_pcp.lote_entrada");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    vorna::test::PrivateCluster cluster(true);
    vorna::test::TestDatabase db(cluster.info());
    const auto sessao = vorna::test::testSession(db);
    const QString base = QStringLiteral("Data_Base");

    // Striploin's item fills shared pallets of 40 boxes; 50,000 closed
    // pallets of items 1 to 3 before it.
    db.exec("update vorna_pcp.item_tabela_pcp set imprime_etiqueta_pallet = 1, unidade_produzida_pallet = 'C',"
            " quantidade_produzida_pallet = 40, pallet_distinto = 0 where id_item_tabela_pcp in (1, 2, 3)");
    db.exec("insert into vorna_pcp.pallet (id_pallet, situacao, origem, id_item_tabela_pcp, nome_terminal,"
            " sequencial_produto, data_abertura, tipo)"
            " select g, 'C', 'P', 1 + g % 3, 'ESTACAO' || (g % 30 + 2), 1 + g % 3, localtimestamp, 'N'"
            " from generate_series(1, " +
            std::to_string(kPallets) + ") g");
    db.exec("select setval('vorna_pcp.sq_pallet', " + std::to_string(kPallets) + ")");
    db.exec("vacuum analyze vorna_pcp.pallet");

    vorna::station::PalletEstacao pallets(*sessao);
    vorna::db::Query idaEVolta;
    idaEVolta.setSql(QStringLiteral("select 1"));
    vorna::db::Query buscaPallet;
    buscaPallet.setSql(vorna::station::PalletEstacao::sqlBuscaPallet());
    buscaPallet.paramByName(QStringLiteral("id_item_tabela_pcp")).setValue(1);
    buscaPallet.paramByName(QStringLiteral("nome_terminal")).setValue(QStringLiteral("ESTACAO01"));

    long proximaCaixa = 9000000;
    qint64 aberto = 0;
    int naPallet = 0;
    // One box of the open pallet (a new pallet once the open one filled up),
    // with or without its pallet.
    const auto grava = [&](bool comPallet) {
        if (comPallet && ++naPallet > 40) { // one box in 40: the median leaves it out
            pallets.ConcluiPallet(aberto, true);
            aberto = pallets.AbrePallet(1, QStringLiteral("ESTACAO01"), QStringLiteral("1001"), 1, 0);
            naPallet = 1;
        }
        const long id = proximaCaixa++;
        vorna::db::executa(base,
                           QStringLiteral("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa,"
                                          " sequencial_produto, peso, producao, id_tabela_pcp, id_item_tabela_pcp,"
                                          " nome_terminal, id_pallet) values (:id, :numero, 1, 20, 1, 1, 1,"
                                          " 'ESTACAO01', :id_pallet)"),
                           {{QStringLiteral("id"), qint64(id)},
                            {QStringLiteral("numero"), QString::number(id)},
                            {QStringLiteral("id_pallet"), comPallet ? QVariant(aberto) : QVariant()}});
    };
    std::printf("pallet steps of one box, %ld pallets (medians of %d)\n", kPallets, kVezes);
    for (const long tamanho : {10000L, 1000000L}) {
        preenche(db, tamanho);
        aberto = pallets.AbrePallet(1, QStringLiteral("ESTACAO01"), QStringLiteral("1001"), 1, 0);
        naPallet = std::stoi(
            db.scalar("select count(*) from vorna_pcp.lote_entrada where id_pallet = " + std::to_string(aberto)));
        const double idaVolta = mediana([&](int) {
            idaEVolta.close();
            idaEVolta.open();
        });
        const double abre = mediana(
            [&](int) { aberto = pallets.AbrePallet(1, QStringLiteral("ESTACAO01"), QStringLiteral("1001"), 1, 0); });
        const double busca = mediana([&](int) {
            buscaPallet.close();
            buscaPallet.open();
        });
        const double anterior =
            mediana([&](int) { pallets.BuscaPalletAnterior(QStringLiteral("Cx"), aberto, 1, 0, "ESTACAO01"); });
        const double semPallet = mediana([&](int) { grava(false); });
        const double comPallet = mediana([&](int) { grava(true); });
        const double verificacao = std::max(0.0, comPallet - semPallet);
        const double juntos = abre + busca + anterior + verificacao;
        std::printf("%8ld boxes | round trip %6.3f ms | open pallet %6.2f ms (%4.1f x) | Q_BuscaPallet %6.2f ms"
                    " (%4.1f x) | previous %6.2f ms (%4.1f x) | box without pallet %6.2f ms, on its pallet"
                    " %6.2f ms: check %6.2f ms (%4.1f x) | together %6.2f ms (%4.1f x)\n",
                    tamanho, idaVolta, abre, abre / idaVolta, busca, busca / idaVolta, anterior, anterior / idaVolta,
                    semPallet, comPallet, verificacao, verificacao / idaVolta, juntos, juntos / idaVolta);
    }
    return 0;
}
