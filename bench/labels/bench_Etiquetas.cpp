// Template labels end to end: the layout's data query on a PostgreSQL cluster
// of this machine, the template filled, the label written to a network label
// printer (the raw printer sink on loopback), the layout's use recorded.
//   BM_ImprimeEtiquetaZPL: labels per second from one thread.
//   BM_CriarEtqAteUltimoByte: a one-label job, from CriarEtq until the sink
//   has the label's last byte (median reported; target under 20 ms).
// Run from the build tree (the sink is found there).
#include "labels/AvisoImpressao.h"
#include "labels/ImpressaoZPL.h"
#include "labels/SaidaImpressora.h"
#include "labels/TEtiqueta.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "labels/TParametrosEtiquetaList.h"
#include "labels/TarefaEtiqueta.h"
#include "platform/db/Session.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestCluster.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace vorna::labels;

namespace {

class AvisoContado final : public AvisoImpressao {
public:
    void mostraMensagem(const QString&, int, bool) override { ++falhas; }
    int falhas = 0;
};

// The plant database with the demo plant, the session "Data_Base" on it and
// the printer sink, made once for the whole run.
struct Ambiente {
    Ambiente() : cluster(true), banco(cluster.info()), sessao(QStringLiteral("Data_Base"))
    {
        sessao.setParams({QStringLiteral("SERVER NAME=") + banco.serverName(),
                          QStringLiteral("USER NAME=") + cluster.info().superuser});
        sessao.open();
    }

    // The next job's file at the sink, once the sink has its last byte.
    QString proximoTrabalho() const
    {
        return QDir(sink.folder()).filePath(QStringLiteral("job-%1.prn").arg(trabalhos + 1, 4, 10, QLatin1Char('0')));
    }

    vorna::test::PrivateCluster cluster;
    vorna::test::TestDatabase banco;
    vorna::db::Session sessao;
    vorna::test::PrinterSinkProcess sink;
    int trabalhos = 0; // finished at the sink; its jobs count from 1
};

Ambiente& ambiente()
{
    static Ambiente a;
    return a;
}

// The demo plant's product label: a product query with two parameters.
constexpr double kLayoutProduto = 2;

void BM_ImprimeEtiquetaZPL(benchmark::State& state)
{
    auto& a = ambiente();
    AvisoContado aviso;
    SaidaImpressora saida(aviso);
    ImpressaoZPL zpl(saida);
    TParametrosEtiquetaList parametros;
    parametros.Add(QStringLiteral("PESO"), 18.35, TParametrosEtiqueta::Numero);
    parametros.Add(QStringLiteral("SEQUENCIAL_PRODUTO"), 1.0, TParametrosEtiqueta::Numero);
    const QString porta = a.sink.address();
    try {
        for (auto _ : state)
            zpl.ImprimeEtiquetaZPL(parametros, porta, {}, QStringLiteral("1"), kLayoutProduto);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    a.trabalhos += int(state.iterations());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ImprimeEtiquetaZPL)->UseRealTime();

void BM_CriarEtqAteUltimoByte(benchmark::State& state)
{
    auto& a = ambiente();
    TEtiqueta etiqueta;
    etiqueta.idLayoutImpressao = kLayoutProduto;
    etiqueta.sequencialProduto = 1;
    etiqueta.pesoLiquido = 18.35;
    etiqueta.numeroCaixa = QStringLiteral("ISENTO");
    etiqueta.portaImpressora = a.sink.address();
    // Label jobs read the station's resolution: no row gives 203 dpi.
    std::vector<double> tempos;
    for (auto _ : state) {
        const QString arquivo = a.proximoTrabalho();
        QElapsedTimer relogio;
        relogio.start();
        const auto tarefa = TGeraEtiquetaTesteira::CriarEtq(etiqueta, false, {});
        while (!QFile::exists(arquivo)) {
            if (tarefa->FprocessoTerminado() && !QFile::exists(arquivo) && relogio.elapsed() > 5000) {
                state.SkipWithError("the label never reached the printer");
                return;
            }
            QThread::usleep(100);
        }
        const double segundos = double(relogio.nsecsElapsed()) / 1e9;
        state.SetIterationTime(segundos);
        tempos.push_back(segundos * 1000);
        ++a.trabalhos;
        while (!tarefa->FprocessoTerminado())
            QThread::usleep(100);
        QCoreApplication::processEvents(); // the finished job's thread object goes
    }
    if (!tempos.empty()) {
        std::sort(tempos.begin(), tempos.end());
        state.counters["mediana_ms"] = tempos[tempos.size() / 2];
        state.counters["max_ms"] = tempos.back();
    }
}
BENCHMARK(BM_CriarEtqAteUltimoByte)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
