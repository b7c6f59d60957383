// Pre-label runs and the pre-label balance, each against a reference
// measured in the same run:
// - a run of 1,000 pre-labels as the product form makes it (row, key, label
//   job handed to the bounded queue): the hand-over time against 1,000 bare
//   inserts of the same rows, the time until the last label is at the printer
//   (the raw printer sink on loopback), and the most label threads alive.
//   Targets: handed over in under 2 s, the last label within 5 s, threads
//   bounded by the queue;
// - the balance of a line with 1,000,000 pre-labels against one with 10,000.
//   Target: under 1 s.
// Run from the build tree (the sink is found there); it builds a private
// PostgreSQL cluster of its own. "--run-only" measures the run and leaves the
// balance out (for profiling the run); "--durable" keeps the cluster's
// fsync and synchronous commit on, as a plant's server runs.
#include "platform/db/OneShot.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "prelabels/core/ConsultasPreEtiqueta.h"
#include "prelabels/core/EtiquetasPreEtiqueta.h"
#include "prelabels/core/FilaEtiquetas.h"
#include "prelabels/core/PreEtiqueta.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestCluster.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QThread>

#include <cstdio>

using namespace vorna::prelabels;

namespace {

constexpr int kEtiquetas = 1000;

int threadsDoProcesso()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& linha : status.readAll().split('\n'))
        if (linha.startsWith("Threads:"))
            return linha.mid(8).trimmed().toInt();
    return -1;
}

// The labels the sink has finished so far, counted by their end command.
// Each finished job file is read once: reading every file at each look
// would cost the machine more than the run being measured.
class EtiquetasNoSink {
public:
    explicit EtiquetasNoSink(const QString& pasta) : m_pasta(pasta) {}

    int conta()
    {
        for (const QString& nome : m_pasta.entryList({QStringLiteral("job-*.prn")}, QDir::Files)) {
            if (m_lidos.contains(nome))
                continue;
            QFile arquivo(m_pasta.filePath(nome));
            if (!arquivo.open(QIODevice::ReadOnly))
                continue;
            m_lidos.insert(nome);
            m_etiquetas += static_cast<int>(arquivo.readAll().count("^XZ"));
        }
        return m_etiquetas;
    }

private:
    QDir m_pasta;
    QSet<QString> m_lidos;
    int m_etiquetas = 0;
};

double saldoMs(qint64 idLinha)
{
    vorna::db::Query q;
    q.setSql(ConsultasPreEtiqueta::saldo());
    q.paramByName(QStringLiteral("id_linha_producao")).setAsLargeInt(idLinha);
    QElapsedTimer relogio;
    double melhor = 1e9;
    for (int i = 0; i < 5; ++i) {
        q.close();
        relogio.start();
        q.open();
        melhor = std::min(melhor, relogio.nsecsElapsed() / 1e6);
    }
    return melhor;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool soCorrida = QCoreApplication::arguments().contains(QStringLiteral("--run-only"));
    const bool duravel = QCoreApplication::arguments().contains(QStringLiteral("--durable"));
    vorna::test::PrivateCluster cluster(true, duravel);
    vorna::test::TestDatabase db(cluster.info());
    vorna::test::PrinterSinkProcess sink;
    db.exec("INSERT INTO vorna_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout, id_idioma,"
            " layout_etiqueta) VALUES (901, 'Pre', 'SELECT CAST(:NUMERO_CAIXA AS text) AS \"N\"', 1, 1, 1,"
            " '^XA^FD<<N>>^FS^XZ');"
            "INSERT INTO vorna_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa,"
            " utiliza_esteira_automatizada, pre_etiqueta_idalfanumerico, id_layout_pre_etq_produto)"
            " VALUES (901, 1, 'Bench', 1, 1, 1, 901), (902, 1, 'Bench 10k', 1, 1, 0, 901),"
            " (903, 1, 'Bench 1M', 1, 1, 0, 901)");
    vorna::db::Session principal(QStringLiteral("Data_Base"));
    principal.setParams(
        {QStringLiteral("SERVER NAME=") + db.serverName(), QStringLiteral("USER NAME=") + cluster.info().superuser});

    // Reference: the same rows inserted bare, one statement each.
    QElapsedTimer relogio;
    relogio.start();
    for (int i = 0; i < kEtiquetas; ++i)
        vorna::db::executa(QStringLiteral("Data_Base"),
                           QStringLiteral("INSERT INTO vorna_pcp.pre_etiqueta (id_pre_etiqueta, sequencial_produto,"
                                          " id_familia_rendimento, id_linha_producao, data_criacao)"
                                          " VALUES (nextval('vorna_pcp.sq_pre_etiqueta'), 1, 1, 902, localtimestamp)"));
    const double referenciaMs = relogio.nsecsElapsed() / 1e6;

    // The jobs on a connection of their own, as the register gives them.
    vorna::db::Session etiquetas(QStringLiteral("PreEtiquetas"));
    etiquetas.setParams(principal.params());
    FilaEtiquetas fila;
    fila.setBanco(etiquetas.databaseName());
    const LayoutPreEtiqueta layout = leLayout(901);
    const int threadsAntes = threadsDoProcesso();
    int maisThreads = threadsAntes;
    relogio.restart();
    for (int i = 0; i < kEtiquetas; ++i) {
        DadosPreEtiqueta dados;
        dados.sequencialProduto = 1;
        dados.idFamilia = 1;
        dados.idLinhaProducao = 901;
        dados.chaveAlfanumerica = true;
        const PreEtiqueta nova = gerarEtiqueta(dados);
        fila.enfileira(EtiquetasPreEtiqueta::produto(layout, sink.address(), 1, nova.id, 0));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        maisThreads = std::max(maisThreads, threadsDoProcesso());
    }
    const double entregaMs = relogio.nsecsElapsed() / 1e6;
    const QDeadlineTimer prazo(60000);
    EtiquetasNoSink noSink(sink.folder());
    while (noSink.conta() < kEtiquetas && !prazo.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        maisThreads = std::max(maisThreads, threadsDoProcesso());
        QThread::msleep(1);
    }
    const double ultimaMs = relogio.nsecsElapsed() / 1e6;
    const int impressas = noSink.conta();
    fila.aguardaTermino();

    std::printf("pre-label run of %d labels (reference: %d bare inserts, same run)\n", kEtiquetas, kEtiquetas);
    std::printf("  handed over   %8.1f ms  (%.2f x reference %.1f ms; target < 2000 ms)\n", entregaMs,
                entregaMs / referenciaMs, referenciaMs);
    std::printf("  last label    %8.1f ms  (%d of %d at the printer; target < 5000 ms)\n", ultimaMs, impressas,
                kEtiquetas);
    std::printf("  label threads %8d alive at most (process threads %d before, %d at most; bound %d)\n",
                fila.maiorVivas(), threadsAntes, maisThreads, FilaEtiquetas::kMaximoVivas);

    if (soCorrida)
        return 0;

    // The balance: 10,000 pre-labels on one line, then 1,000,000 on another.
    // A quarter of them read by the automated line, half of those boxed.
    const auto preenche = [&](qint64 linha, long total) {
        const std::string l = std::to_string(linha);
        db.exec(
            "INSERT INTO vorna_pcp.pre_etiqueta (id_pre_etiqueta, sequencial_produto, id_familia_rendimento,"
            " id_linha_producao, data_criacao) SELECT nextval('vorna_pcp.sq_pre_etiqueta'), 1 + g % 3,"
            " CASE WHEN g % 3 = 2 THEN 2 ELSE 1 END, " +
            l + ", localtimestamp - (g % 30) * interval '1 day' FROM generate_series(1, " + std::to_string(total) +
            ") g;"
            "INSERT INTO vorna_pcp.lote_entrada (id_lote_entrada, sequencial_produto, id_linha_producao)"
            " SELECT id_pre_etiqueta, sequencial_produto, id_linha_producao FROM vorna_pcp.pre_etiqueta"
            " WHERE id_linha_producao = " +
            l +
            " AND id_pre_etiqueta % 8 = 0;"
            "INSERT INTO vorna_pcp.producao_automatica (id_producao_automatica, id_pre_etiqueta, id_linha_producao,"
            " id_lote_entrada) SELECT nextval('vorna_pcp.sq_producao_automatica'), id_pre_etiqueta, id_linha_producao,"
            " CASE WHEN id_pre_etiqueta % 8 = 0 THEN id_pre_etiqueta END FROM vorna_pcp.pre_etiqueta"
            " WHERE id_linha_producao = " +
            l + " AND id_pre_etiqueta % 4 = 0");
        db.exec("VACUUM ANALYZE vorna_pcp.pre_etiqueta");
        db.exec("VACUUM ANALYZE vorna_pcp.producao_automatica");
    };
    preenche(902, 10000 - kEtiquetas);
    preenche(903, 1000000);
    const double pequeno = saldoMs(902);
    const double grande = saldoMs(903);
    std::printf("balance of a line (best of 5)\n");
    std::printf("  10,000 pre-labels    %8.1f ms (reference)\n", pequeno);
    std::printf("  1,000,000 pre-labels %8.1f ms (%.1f x reference; target < 1000 ms)\n", grande, grande / pequeno);
    return 0;
}
