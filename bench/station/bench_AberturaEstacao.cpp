// The weighing station opening on a line with 200 open orders, and the order
// search for a product (LocalizaOrdemProducao), with an order of 20,000
// boxes at this terminal and the box table at 30,000 and 1,000,000 boxes in
// the same run: medians, also as a multiple of a bare database round trip
// measured alongside. The station window is offscreen, on the demo plant as
// OPERADOR at ESTACAO01.
#include "devices/AvisoDispositivo.h"
#include "station/TF_ImpressaoEtiquetas.h"
#include "station/TF_ImpressaoEtiquetasLogin.h"

#include "platform/db/OneShot.h"
#include "platform/io/PortMap.h"
#include "platform/ui/DBLookupComboBox.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using vorna::station::TF_ImpressaoEtiquetas;
using vorna::station::TF_ImpressaoEtiquetasLogin;

namespace {

// The port warnings of a terminal whose ports lead nowhere: expected here, not shown.
class AvisosDePortaIgnorados final : public vorna::devices::AvisoDispositivo {
public:
    // Discards both arguments, so the start-up port warnings neither show nor block.
    void advertencia(const QString&, const QString&) override {}
};
// A single instance whose address every station window receives. Being global, it outlives all of
// them.
AvisosDePortaIgnorados g_avisosDePorta;

// The start-up line prints kOrdens + 1, counting order 1 along with these.
constexpr int kOrdens = 200;
constexpr long kCaixasDaOrdem = 20000;

// Runs passo the given number of times. nth_element then puts the element that a full sort would
// place at index vezes / 2 in that position. With the odd counts used here (11 and 101), that is
// the true median, index 5 or 50. vezes must be at least 1, or ms[0] reads an empty vector.
double mediana(int vezes, const std::function<void()>& passo)
{
    std::vector<double> ms;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer t;
        t.start();
        passo();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::nth_element(ms.begin(), ms.begin() + vezes / 2, ms.end());
    return ms[vezes / 2];
}

// Boxes of other orders and terminals up to the wanted table size.
void preenche(const vorna::test::TestDatabase& db, long total)
{
    // Counts the current rows and generates only from atual + 1 up to total. Each call therefore
    // grows the table instead of refilling it. If the table held 20,000 rows and total is 30,000,
    // it adds rows 20,001 to 30,000.
    const long atual = std::stol(db.scalar("select count(*) from vorna_pcp.lote_entrada"));
    if (atual < total)
        db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao,"
                " sequencial_produto, peso, quantidade, id_linha_producao, nome_terminal, data_etiqueta, producao)"
                " select nextval('vorna_pcp.sq_lote_entrada'), 'F' || g, current_date - (g % 700), 1 + g % 4,"
                " 10 + g % 20, 1 + g % 9, 1 + g % 5, 'ESTACAO' || (g % 30 + 2),"
                " localtimestamp - (g % 700) * interval '1 day', 1 from generate_series(" +
                std::to_string(atual + 1) + ", " + std::to_string(total) + ") g");
    // Runs even when no rows were added, so statistics are always fresh before the timings.
    db.exec("vacuum analyze vorna_pcp.lote_entrada");
}

// One bound statement's round trip on the station's session.
double idaEVolta()
{
    // A fresh value is bound on each call.
    int n = 0;
    return mediana(101, [&n] {
        vorna::db::valor(QStringLiteral("Data_Base"), QStringLiteral("select CAST(:n AS integer)"),
                         {{QStringLiteral("n"), ++n}});
    });
}

} // namespace

int main(int argc, char** argv)
{
    // Respects a platform the caller already chose and runs offscreen otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Set before QApplication is built. It matches the nome_terminal of order 1's boxes inserted
    // below.
    qputenv("ClientName", "ESTACAO01");
    QApplication app(argc, argv);
    try {
        vorna::test::PrivateCluster cluster(true);
        vorna::test::TestDatabase db(cluster.info());
        // Line 1 with 200 more open orders of the day, one item each; order 1
        // (product 1001) with 20,000 boxes at this terminal.
        db.exec("insert into vorna_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, data_programacao, situacao,"
                " prioridade, descricao, origem, lote_abate_etiqueta, producao_conjunta)"
                " select 1000 + g, 1, current_date, 'A', 1 + g % 5, 'OP ' || g, 'P', 0, 0"
                " from generate_series(1, " +
                std::to_string(kOrdens) + ") g");
        // One item per new order, each with product 2, the same product as every other open order.
        db.exec("insert into vorna_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto,"
                " situacao, quantidade_produzir, tolerancia, tipo_unidade_medida, prioridade_producao, id_layout_exp,"
                " dias_validade, id_parametro_lote, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso,"
                " limite_maximo_peso, tara_ordem_producao, imprime_validade)"
                " select 1000 + g, 1000 + g, 2, 'A', 500, 5, 'P', 1, 3, 90, 1, 1, 10, 5, 30, 0, 1"
                " from generate_series(1, " +
                std::to_string(kOrdens) + ") g");
        // An open interval (data_fim null) starting at 06:00 today for each new order.
        db.exec("insert into vorna_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim)"
                " select 1000 + g, 'A', current_date + time '06:00', null from generate_series(1, " +
                std::to_string(kOrdens) + ") g");
        // Order 1's 20,000 boxes, all at ESTACAO01, with data_etiqueta stepping back one second
        // per box.
        db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso,"
                " quantidade, id_tabela_pcp, id_item_tabela_pcp, id_linha_producao, nome_terminal,"
                " data_producao, data_etiqueta, producao)"
                " select nextval('vorna_pcp.sq_lote_entrada'), 'I' || g, 1, 18 + g % 5, 1, 1, 1, 1,"
                " 'ESTACAO01', current_date, localtimestamp - g * interval '1 second', 1"
                " from generate_series(1, " +
                std::to_string(kCaixasDaOrdem) + ") g");
        // Kept in a named variable so the operator's session lasts for the whole try block.
        const auto sessao = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("OPERADOR"),
                                                     QStringLiteral("operador"));
        // No port of this machine is touched.
        QTemporaryDir tmp;
        // COM1 to COM3 and LPT1 are mapped to files in tmp. tmp lives until the end of the try
        // block, after every window that opens these ports.
        auto& mapa = vorna::io::PortMap::instance();
        for (const char* porta : {"COM1", "COM2", "COM3", "LPT1"})
            mapa.setMapping(QString::fromLatin1(porta), tmp.filePath(QString::fromLatin1(porta)));
        // The start-up's warnings (no scale here) are closed unread.
        QTimer avisos;
        // Every 5 ms of event processing, any modal dialog is closed. This keeps start-up warnings
        // from stopping the loop inside the timed steps.
        QObject::connect(&avisos, &QTimer::timeout, [] {
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        avisos.start(5);

        auto login = std::make_unique<TF_ImpressaoEtiquetasLogin>();
        login->show();
        if (!login->Q_Linha.locate(QStringLiteral("ID_LINHA_PRODUCAO"), 1))
            throw std::runtime_error("line 1 is not the operator's");
        login->DBLookupComboBox2CloseUp();

        std::printf("station start-up on a line with %d open orders, order search, an order of %ld boxes at this "
                    "terminal (targets: start-up under 500 ms, order search under 10 ms)\n",
                    kOrdens + 1, kCaixasDaOrdem);
        // The first size is 30,000 and the second is 1,000,000. Because preenche only adds rows,
        // the second fill builds on the first.
        for (const long tamanho : {10000L + kCaixasDaOrdem, 1000000L}) {
            preenche(db, tamanho);
            // The round trip is measured again at each size, so each ratio uses a base taken on
            // the same table.
            const double base = idaEVolta();
            const double abertura = mediana(11, [&] {
                auto estacao = std::make_unique<TF_ImpressaoEtiquetas>(*login);
                estacao->avisoDispositivo = &g_avisosDePorta;
                // The global is pointed at the new window before show runs.
                vorna::station::F_ImpressaoEtiquetas = estacao.get();
                estacao->show();
                QCoreApplication::processEvents();
                estacao->close();
            });
            // A separate window stays open for the search. It is destroyed at the end of the loop
            // iteration.
            auto estacao = std::make_unique<TF_ImpressaoEtiquetas>(*login);
            estacao->avisoDispositivo = &g_avisosDePorta;
            vorna::station::F_ImpressaoEtiquetas = estacao.get();
            estacao->show();
            QCoreApplication::processEvents();
            estacao->Edit2->setText(QStringLiteral("1002")); // the product of every open order
            estacao->codigo_produto_new = QStringLiteral("1002");
            const double busca = mediana(101, [&] { estacao->LocalizaOrdemProducao(QStringLiteral("1002")); });
            const int candidatas = std::stoi(db.scalar(
                "select count(*) from vorna_pcp.item_tabela_pcp i join vorna_pcp.tabela_pcp t using (id_tabela_pcp) where i.sequencial_produto = 2 and t.situacao = 'A' and t.id_linha_producao = 1"));
            std::printf("%8ld boxes | round trip %.3f ms | start-up %7.2f ms (%5.0f x) | order search %6.2f ms "
                        "(%5.0f x, %d open orders of the product)\n",
                        tamanho, base, abertura, abertura / base, busca, busca / base, candidatas);
            // Flushed so each size's line appears before the next, longer fill begins.
            std::fflush(stdout);
        }
        // The login window is destroyed while the session and database are still alive. They are
        // destroyed after it, at the end of the try block.
        login.reset();
    } catch (const std::exception& e) {
        // Any failure in setup or measurement is printed to stderr and ends the run with exit code
        // 1.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
