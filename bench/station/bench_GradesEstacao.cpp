// The station's two grids read again after each box: the terminal's last
// labels of the order and the progress of the process's products, with an
// order of 20,000 boxes at this terminal and the box table at 10,000 and
// 1,000,000 boxes in the same run. Each time is also given as a multiple of a
// bare round trip measured alongside.
#include "platform/db/Query.h"
#include "shell/core/U_VORNA.h"
#include "station/core/ConsultasEstacao.h"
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

using vorna::station::OrdemProdutosProcesso;

constexpr int kVezes = 101;
constexpr long kCaixasDaOrdem = 20000;

double mediana(const std::function<void()>& passo)
{
    std::vector<double> ms;
    for (int i = 0; i < kVezes; ++i) {
        QElapsedTimer t;
        t.start();
        passo();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::nth_element(ms.begin(), ms.begin() + kVezes / 2, ms.end());
    return ms[kVezes / 2];
}

// Boxes of other orders and terminals up to the wanted table size.
void preenche(vorna::test::TestDatabase& db, long total)
{
    const long atual = std::stol(db.scalar("select count(*) from vorna_pcp.lote_entrada"));
    if (atual < total)
        db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao,"
                " sequencial_produto, peso, quantidade, id_linha_producao, nome_terminal, data_etiqueta)"
                " select nextval('vorna_pcp.sq_lote_entrada'), 'F' || g, current_date - (g % 700), 1 + g % 4,"
                " 10 + g % 20, 1 + g % 9, 1 + g % 5, 'ESTACAO' || (g % 30 + 2),"
                " localtimestamp - (g % 700) * interval '1 day' from generate_series(" +
                std::to_string(atual + 1) + ", " + std::to_string(total) + ") g");
    db.exec("vacuum analyze vorna_pcp.lote_entrada");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    vorna::test::PrivateCluster cluster(true);
    vorna::test::TestDatabase db(cluster.info());
    const auto sessao = vorna::test::testSession(db);

    // Order 4 of the demo plant, process 2: its boxes at this terminal, one a minute.
    db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso,"
            " id_tabela_pcp, id_item_tabela_pcp, id_processo, nome_terminal, data_etiqueta)"
            " select nextval('vorna_pcp.sq_lote_entrada'), 'O' || g, 1, 10 + g % 20, 4, 5, 2, 'ESTACAO01',"
            " localtimestamp - g * interval '1 minute' from generate_series(1, " +
            std::to_string(kCaixasDaOrdem) + ") g");

    vorna::db::Query idaEVolta;
    idaEVolta.setSql(QStringLiteral("select 1"));
    vorna::db::Query resumo;
    resumo.setSql(vorna::station::sqlResumo());
    resumo.paramByName(QStringLiteral("id_tabela_pcp")).setValue(4);
    resumo.paramByName(QStringLiteral("nome_terminal")).setValue(QStringLiteral("ESTACAO01"));
    resumo.paramByName(QStringLiteral("filtra_processo")).setValue(1);
    resumo.paramByName(QStringLiteral("id_processo")).setValue(2);
    vorna::db::Query saldo;
    saldo.setSql(vorna::station::sqlSaldoProducao());
    vorna::shell::AtivaBlocoSQL(saldo, vorna::station::blocosOrdemProdutosProcesso(), false);
    vorna::shell::AtivaBlocoSQL(saldo, {vorna::station::blocoOrdemProdutosProcesso(OrdemProdutosProcesso::DESCRICAO)},
                                true);
    saldo.paramByName(QStringLiteral("id_tabela_pcp")).setValue(4);
    saldo.paramByName(QStringLiteral("id_processo")).setValue(2);
    saldo.paramByName(QStringLiteral("filtro")).setValue(1);
    saldo.paramByName(QStringLiteral("nome_computador")).setValue(QStringLiteral("ESTACAO01"));

    const auto reabre = [](vorna::db::Query& q) {
        return [&q] {
            q.close();
            q.open();
        };
    };
    std::printf("station grids with an order of %ld boxes at this terminal (medians of %d)\n", kCaixasDaOrdem, kVezes);
    for (const long tamanho : {10000L + kCaixasDaOrdem, 1000000L}) {
        preenche(db, tamanho);
        const double base = mediana(reabre(idaEVolta));
        const double ultimas = mediana(reabre(resumo));
        const double progresso = mediana(reabre(saldo));
        std::printf("%8ld boxes | round trip %6.3f ms | last labels %7.2f ms (%5.0f x, %d rows) | product progress "
                    "%7.2f ms (%5.0f x)\n",
                    tamanho, base, ultimas, ultimas / base, resumo.recordCount(), progresso, progresso / base);
    }
    return 0;
}
