// One code's checks at the station and the opening of a stop, each at two
// table sizes in the same run: an internal label read for a box over 10,000
// and 1,000,000 internal labels; a pre-label reading (lookup and the used
// check) over as many pre-labels and automatic-production rows; a stop
// opened (and closed again) over 10,000 and 1,000,000 boxes. Each median is
// also given as a multiple of a bare round trip measured alongside.
#include "platform/db/Query.h"
#include "station/core/ConferenciaEtiquetaInterna.h"
#include "station/core/LeituraPreEtiqueta.h"
#include "station/core/ParadasEstacao.h"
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

// The first number of generate_series for the next rows of a filled table
// (its rows of this fill carry ids above 100,000).
std::string seguinte(vorna::test::TestDatabase& db, const char* tabela, const char* id)
{
    return std::to_string(std::stol(db.scalar(std::string("select coalesce(max(") + id + ") - 100000, 0) + 1 from " +
                                              tabela + " where " + id + " > 100000")));
}

// Rows of other items, products, terminals and days up to `total` in each table.
void preenche(vorna::test::TestDatabase& db, long total)
{
    const std::string ate = std::to_string(total);
    db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, id_linha_producao,"
            " id_tabela_pcp, nome_terminal) select 100000 + g, 'B' || g, current_date - (g % 700), 1 + g % 5,"
            " 1 + g % 3, 'ESTACAO' || (g % 30 + 2) from generate_series(" +
            seguinte(db, "vorna_pcp.lote_entrada", "id_lote_entrada") + ", " + ate + ") g");
    db.exec("insert into vorna_pcp.etiqueta_interna (id_etiqueta_interna, id_lote_entrada, codigo_barra)"
            " select 100000 + g, case when g % 2 = 0 then 100000 + g end,"
            " lpad(CAST(3 + g % 50 AS text), 10, '0') || lpad(CAST(g % 9000 AS text), 8, '0')"
            " || lpad(CAST(g % 10000 AS text), 4, '0') from generate_series(" +
            seguinte(db, "vorna_pcp.etiqueta_interna", "id_etiqueta_interna") + ", " + ate + ") g");
    db.exec("insert into vorna_pcp.pre_etiqueta (id_pre_etiqueta, sequencial_produto, id_linha_producao, pecas)"
            " select 100000 + g, 1 + g % 4, 60, 1 + g % 9 from generate_series(" +
            seguinte(db, "vorna_pcp.pre_etiqueta", "id_pre_etiqueta") + ", " + ate + ") g");
    db.exec("insert into vorna_pcp.producao_automatica (id_producao_automatica, id_pre_etiqueta, id_lote_entrada)"
            " select 100000 + g, 100000 + g, case when g % 3 > 0 then 100000 + g end from generate_series(" +
            seguinte(db, "vorna_pcp.producao_automatica", "id_producao_automatica") + ", " + ate + ") g");
    db.exec("vacuum analyze");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    vorna::test::PrivateCluster cluster(true);
    vorna::test::TestDatabase db(cluster.info());
    const auto sessao = vorna::test::testSession(db);
    // This terminal produced order 1 on line 1 today.
    db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, id_linha_producao,"
            " id_tabela_pcp, nome_terminal) values (1, 'A1', current_date, 1, 1, 'ESTACAO01')");

    vorna::db::Query idaEVolta;
    idaEVolta.setSql(QStringLiteral("select 1"));
    const auto ida = [&idaEVolta] {
        idaEVolta.close();
        idaEVolta.open();
    };
    const auto interna = [] {
        // A free label of demo item 2: every check runs, the lookup last.
        vorna::station::ConfereEtiquetaInterna(QStringLiteral("0000000002000010020002"), {}, 0, 2);
    };
    const auto preEtiqueta = [] {
        const auto lida = vorna::station::LeituraPreEtiqueta::le(QStringLiteral("0000010010000000505"), false);
        vorna::station::LeituraPreEtiqueta::usada(lida.preEtiqueta.id);
    };
    const vorna::station::ParadasEstacao paradas(QStringLiteral("ESTACAO01"), vorna::station::TPrograma::SaidaProducao);
    const QDateTime inicio = QDateTime::currentDateTime();
    const auto parada = [&] {
        if (!paradas.aberta()) {
            const auto ordem = paradas.ordemAtiva(1, 0);
            const auto p = paradas.insere(*ordem, inicio, QStringLiteral("OPERADOR"));
            paradas.encerra(p.id, inicio, 11, QStringLiteral("OPERADOR"));
        }
    };
    std::printf("station code checks and stop opening (medians of %d)\n", kVezes);
    for (const long tamanho : {10000L, 1000000L}) {
        preenche(db, tamanho);
        const double base = mediana(ida);
        const double a = mediana(interna);
        const double b = mediana(preEtiqueta);
        const double c = mediana(parada);
        std::printf("%8ld rows | round trip %6.3f ms | internal label %6.2f ms (%4.0f x) | pre-label %6.2f ms "
                    "(%4.0f x) | stop opened and closed %6.2f ms (%4.0f x)\n",
                    tamanho, base, a, a / base, b, b / base, c, c / base);
    }
    return 0;
}
