// Time per label of a box that is validated, recorded and printed, with
// 10,000 and then 1,000,000 boxes already in the plant's box table, on a
// durable cluster (fsync, synchronous_commit, full_page_writes on, as a plant
// runs it) and then on a throwaway one: the checks (every one a station can
// switch on, traceable pieces included) and the recording alone, the
// cancellation of a box whose label failed, and whole label jobs printing to
// a network label printer (the raw printer sink on loopback).
//
// Per box of the whole jobs it counts, from the server's own counters in the
// same run, the transactions committed (pg_stat_database.xact_commit: every
// statement run outside a transaction counts as one) and the log flushes
// (pg_stat_wal.wal_sync), and from the data layer the round trips, also from
// the first check to the recorded box. Each figure is set against
// references measured in the same run with bare libpq: one single-row
// INSERT committed by itself (durable on the durable cluster: a commit that
// waits for its flush; throwaway: one round trip), plus the printer write
// of one label. Run from the build tree (the sink is found there); it builds
// its private PostgreSQL clusters.
#include "labels/AvisoImpressao.h"
#include "labels/GravacaoProducao.h"
#include "labels/SaidaImpressora.h"
#include "labels/TEtiqueta.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "labels/TarefaEtiqueta.h"
#include "labels/TelaEtiqueta.h"
#include "labels/ValidacaoEtiqueta.h"
#include "platform/db/OneShot.h"
#include "platform/db/Session.h"
#include "platform/sys/DayNumber.h"
#include "shell/core/U_VORNA.h"
#include "tests/labels/CaixaDemo.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestCluster.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

using namespace vorna::labels;

namespace {

constexpr int kEtiquetas = 300;
constexpr int kCancelamentos = 50;

class AvisoContado final : public AvisoImpressao {
public:
    void mostraMensagem(const QString& mensagem, int, bool) override
    {
        ++falhas;
        ultima = mensagem;
    }
    int falhas = 0;
    QString ultima;
};

// Notes the moment each label of a job is done.
class TelaCronometrada final : public TelaEtiqueta {
public:
    void IniciaStatus(QObject*, const QString&) override { relogio.start(); }
    void AtualizaStatus(QObject*, const QString&) override { marcas.push_back(relogio.nsecsElapsed()); }
    void AjustaBarraProgressao(QObject*, int) override {}
    void AvancaBarraProgressao(QObject*) override {}
    void MostraMensagem(const QString& mensagem, int, bool) override
    {
        ++falhas;
        ultima = mensagem;
    }
    void MostraConfirmacaoPesagem(QObject*) override {}
    void OcultaConfirmacaoPesagem(QObject*) override {}

    QElapsedTimer relogio;
    std::vector<qint64> marcas;
    int falhas = 0;
    QString ultima;
};

double mediana(std::vector<double> valores)
{
    if (valores.empty())
        return 0;
    std::sort(valores.begin(), valores.end());
    return valores[valores.size() / 2];
}

// The machine's load as the kernel gives it: the figures depend on it.
QString cargaDaMaquina()
{
    QFile arquivo(QStringLiteral("/proc/loadavg"));
    if (!arquivo.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(arquivo.readAll()).section(QLatin1Char(' '), 0, 2);
}

// The demo box with every check a station can switch on.
TEtiqueta caixa(const QString& db)
{
    TEtiqueta e = vorna::labels::test::caixaDemo();
    e.validaQtdMinima = e.validaQtdMaxima = e.validaPesoMinimoMaximo = e.validaTara = e.validaPeso = true;
    e.qtdPcMinima = 1;
    e.qtdPcMaxima = 10;
    e.pesoMinimo = 5;
    e.pesoMaximo = 30;
    e.validaIdiomaProduto = e.validarDataValidade = e.utilizaRendimento = e.validaPcPrdRastreabilidade = true;
    e.producao = 1;
    e.OrdemProducaoGenerica = true;
    e.idRastreioOrigem = 1;
    e.numeroCaixa.clear();
    e.nomeTerminal = QStringLiteral("BENCH");
    e.dataBaseName = db;
    return e;
}

// Boxes of earlier days and other orders up to the wanted table size.
void preenche(vorna::test::TestDatabase& db, long total)
{
    const long atual = std::stol(db.scalar("select count(*) from vorna_pcp.lote_entrada"));
    if (atual >= total)
        return;
    db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto,"
            " peso, quantidade, id_linha_producao, nome_terminal, data_validade)"
            " select nextval('vorna_pcp.sq_lote_entrada'), 'F' || g, current_date - (g % 700), 1 + g % 4,"
            " 10 + g % 20, 1 + g % 9, 1 + g % 5, 'ESTACAO' || (g % 30), current_date + 90 - (g % 700)"
            " from generate_series(" +
            std::to_string(atual + 1) + ", " + std::to_string(total) + ") g");
    // Vacuumed as a plant's tables are in steady use; otherwise the server's
    // own vacuum of the new rows runs during the measurement.
    db.exec("vacuum analyze vorna_pcp.lote_entrada");
}

// The server's counters of the bench database: transactions committed and
// log flushes. The sessions' pending statistics are flushed first (a backend
// reports them when it next goes idle); the WAL writer, which also flushes
// the log, reports at most once a second, so the reading waits longer.
struct Contadores {
    double commits = 0;
    double flushes = 0;
};

Contadores contadores(vorna::test::TestDatabase& db, const QStringList& sessoes)
{
    for (const QString& nome : sessoes)
        vorna::db::valor(nome, QStringLiteral("SELECT pg_stat_force_next_flush()"));
    QThread::msleep(1500);
    const std::string linha =
        db.scalar("select (select xact_commit from pg_stat_database where datname = current_database()) || ' ' ||"
                  " (select wal_sync from pg_stat_wal)");
    Contadores c;
    std::sscanf(linha.c_str(), "%lf %lf", &c.commits, &c.flushes);
    return c;
}

std::uint64_t idasEVoltas(const QStringList& sessoes)
{
    std::uint64_t total = 0;
    for (const QString& nome : sessoes)
        total += vorna::db::Session::byName(nome).roundTrips();
    return total;
}

// One single-row INSERT committed by itself, in bare libpq: the reference
// every box is set against (a durable commit, or one round trip).
double insercaoSimples(vorna::test::TestDatabase& db)
{
    PGconn* conn = db.connect();
    PQclear(PQexec(conn, "create table if not exists bench_referencia (id int8 primary key, nome text)"));
    static long long id = 0;
    std::vector<double> tempos;
    for (int i = 0; i < kEtiquetas; ++i) {
        const std::string texto = std::to_string(++id);
        const char* valores[] = {texto.c_str(), "Caixa de alcatra"};
        QElapsedTimer t;
        t.start();
        PGresult* res = PQexecParams(conn, "insert into bench_referencia (id, nome) values ($1, $2)", 2, nullptr,
                                     valores, nullptr, nullptr, 0);
        tempos.push_back(t.nsecsElapsed() / 1e6);
        PQclear(res);
    }
    PQfinish(conn);
    return mediana(tempos);
}

// The bytes of one label to the network printer.
double escritaImpressora(const QString& porta)
{
    AvisoContado aviso;
    SaidaImpressora saida(aviso);
    std::vector<double> tempos;
    for (int i = 0; i < kEtiquetas / 3; ++i) {
        QElapsedTimer t;
        t.start();
        saida.EnviaTextoPorta(QStringLiteral("00000000001\r\n18.25\r\n"), porta);
        tempos.push_back(t.nsecsElapsed() / 1e6);
    }
    return mediana(tempos);
}

struct Medida {
    double caixa = 0;
};

Medida mede(vorna::test::TestDatabase& db, const QString& nomeThread, const QString& porta, long tamanho, bool duravel)
{
    preenche(db, tamanho);
    // Every size starts with an empty order: the boxes of an earlier size
    // become boxes of other orders. (The order checks add up the boxes of
    // their order, so they grow with the order, not with the table.)
    db.exec("update vorna_pcp.lote_entrada set id_tabela_pcp = null, id_item_tabela_pcp = null,"
            " id_rastreio_origem = null where id_tabela_pcp = 1");
    // A plan big enough that the generic order item never closes during the run.
    db.exec("update vorna_pcp.item_tabela_pcp set quantidade_produzir = 1e9, situacao = 'A'");
    db.exec("checkpoint");
    const QStringList sessoes{QStringLiteral("Data_Base"), nomeThread};

    // One bare round trip to the server, the unit the steps below are made of.
    std::vector<double> idaEVolta;
    for (int i = 0; i < kEtiquetas; ++i) {
        QElapsedTimer t;
        t.start();
        vorna::db::valor(nomeThread, QStringLiteral("SELECT 1"));
        idaEVolta.push_back(t.nsecsElapsed() / 1e6);
    }
    const double referencia = insercaoSimples(db);
    const double impressora = escritaImpressora(porta);

    // The checks and the recording, called directly as the job calls them.
    std::vector<double> numeracao, validacao, gravacao, notaDeUso;
    AvisoContado aviso;
    TEtiqueta e = caixa(nomeThread);
    std::uint64_t idasCaixa = 0;
    for (int i = 0; i < kEtiquetas; ++i) {
        GravacaoProducao g(e, nomeThread, aviso);
        QElapsedTimer t;
        t.start();
        e.numeroCaixa = g.GeraNumeroCaixa();
        numeracao.push_back(t.nsecsElapsed() / 1e6);
        const std::uint64_t antes = idasEVoltas(sessoes);
        t.restart();
        const bool valida = ValidacaoEtiqueta(e, nomeThread, aviso).ValidaEtiqueta();
        validacao.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        bool gravou = false;
        if (valida) {
            g.IniciaCaixa();
            gravou = g.GravaLoteEntrada();
            g.ConfirmaCaixa();
        }
        gravacao.push_back(t.nsecsElapsed() / 1e6);
        idasCaixa += idasEVoltas(sessoes) - antes;
        // The note of the layout's use each label leaves after printing.
        t.restart();
        vorna::shell::SetarDataUtilizacaoLayout(nomeThread, 401);
        notaDeUso.push_back(t.nsecsElapsed() / 1e6);
        if (!gravou) {
            std::fprintf(stderr, "label refused: %s\n", qUtf8Printable(aviso.ultima));
            return {};
        }
    }

    // A box whose label failed, taken back ("04-"): the deletion by its id
    // and the reason kept.
    std::vector<double> cancelamento;
    for (int i = 0; i < kCancelamentos; ++i) {
        GravacaoProducao g(e, nomeThread, aviso);
        e.numeroCaixa = g.GeraNumeroCaixa();
        g.GravaLoteEntrada();
        QElapsedTimer t;
        t.start();
        g.CancelaLoteGerado(MotivoCancelamento::FalhaImpressao);
        cancelamento.push_back(t.nsecsElapsed() / 1e6);
    }

    // Whole jobs: validated, recorded and printed, one label after another.
    // The counters' own statements are measured alone and taken off.
    const Contadores vazio0 = contadores(db, sessoes);
    const Contadores vazio1 = contadores(db, sessoes);
    const std::uint64_t idasAntes = idasEVoltas(sessoes);
    const Contadores antes = contadores(db, sessoes);
    auto tela = std::make_shared<TelaCronometrada>();
    QObject status;
    TEtiqueta job = caixa(nomeThread);
    job.qtdEtiquetas = kEtiquetas;
    job.idLayoutImpressao = 401;
    job.portaImpressora = porta;
    job.BarraStatus = &status;
    const auto tarefa = TGeraEtiquetaTesteira::CriarEtq(job, false, tela);
    // The screen steps of the job are calls into this thread: an event loop
    // answers them as a station's screen does.
    QEventLoop laco;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (tarefa->FprocessoTerminado())
            laco.quit();
    });
    vigia.start(5);
    laco.exec();
    QCoreApplication::processEvents();
    const std::uint64_t idasJob = idasEVoltas(sessoes) - idasAntes;
    const Contadores depois = contadores(db, sessoes);
    const double caixas = kEtiquetas;
    const double commits = (depois.commits - antes.commits - (vazio1.commits - vazio0.commits)) / caixas;
    const double flushes = (depois.flushes - antes.flushes - (vazio1.flushes - vazio0.flushes)) / caixas;
    std::vector<double> completa;
    for (size_t i = 1; i < tela->marcas.size(); ++i)
        completa.push_back((tela->marcas[i] - tela->marcas[i - 1]) / 1e6);
    const double caixa = mediana(completa);

    std::printf("%9ld boxes | round trip %5.2f ms | single-row insert+commit %5.2f ms | printer write %5.2f ms\n"
                "          box number %5.2f ms | checks %6.2f ms | recording %6.2f ms | layout use note %5.2f ms |"
                " cancellation %6.2f ms | %4.1f round trips from the first check to the recorded box\n"
                "          validated+recorded+printed %6.2f ms (median of %zu; %d messages%s%s)\n"
                "          per box: %4.2f commits (read-only statements included), %4.2f log flushes, %4.1f round"
                " trips\n",
                tamanho, mediana(idaEVolta), referencia, impressora, mediana(numeracao), mediana(validacao),
                mediana(gravacao), mediana(notaDeUso), mediana(cancelamento), double(idasCaixa) / kEtiquetas, caixa,
                completa.size(), tela->falhas, tela->falhas ? ": " : "",
                tela->falhas ? qUtf8Printable(tela->ultima.left(120)) : "", commits, flushes, double(idasJob) / caixas);
    if (duravel)
        std::printf("          box / (durable single-row commit + printer write) = %5.2f (target <= 1.5)\n",
                    caixa / (referencia + impressora));
    else
        std::printf("          box / single-row insert round trip = %5.2f (target <= 5)\n", caixa / referencia);
    std::fflush(stdout);
    return {caixa};
}

// The label layout, the heads and the traced reception every box needs.
void preparaPlanta(vorna::test::TestDatabase& db)
{
    // The layout of the box label: one line with the box number, read back from the recorded box.
    db.exec("insert into vorna_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout) values (401,"
            " 'Caixa', 'SELECT numero_caixa AS \"N\", peso AS \"P\" FROM vorna_pcp.lote_entrada"
            " WHERE numero_caixa = :NUMERO_CAIXA', 1, 0)");
    db.exec("insert into vorna_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo)"
            " values (401, 401, 1, 0)");
    db.exec("insert into vorna_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo,"
            " conteudo) values (40101, 401, 1, 'V', 'N'), (40102, 401, 2, 'V', 'P')");
    // Deboned heads enough for every box's pieces (traceability on).
    db.exec(
        "update vorna_pcp.item_tabela_pcp set fator_rastreabilidade_desossa = 1000000 where id_item_tabela_pcp = 1");
    db.exec("insert into vorna_pec.pesagem_desossa (id_pesagem_desossa, id_tabela_pcp, id_linha_producao,"
            " sequencial_produto) select g, 1, 1, 1 from generate_series(1, 10) g");
    // The traced reception the checks read.
    db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,"
            " id_item_recepcao_produto, id_rastreio_origem) values (nextval('vorna_pcp.sq_lote_entrada'), 'R1', 2,"
            " 1e9, 1, 1, 1)");
}

void medeCluster(bool duravel, const vorna::test::PrinterSinkProcess& sink)
{
    vorna::test::PrivateCluster cluster(true, duravel);
    vorna::test::TestDatabase db(cluster.info());
    preparaPlanta(db);
    const QStringList parametros{QStringLiteral("SERVER NAME=") + db.serverName(),
                                 QStringLiteral("USER NAME=") + cluster.info().superuser};
    vorna::db::Session principal(QStringLiteral("Data_Base"));
    principal.setParams(parametros);
    vorna::db::Session thread(QStringLiteral("etiqueta_bench"));
    thread.setParams(parametros);

    std::printf("%s cluster (fsync, synchronous_commit, full_page_writes %s)\n", duravel ? "durable" : "throwaway",
                duravel ? "on" : "off");
    std::vector<double> caixas;
    for (long tamanho : {10000L, 1000000L})
        caixas.push_back(mede(db, QStringLiteral("etiqueta_bench"), sink.address(), tamanho, duravel).caixa);
    if (caixas.size() == 2 && caixas[0] > 0)
        std::printf("          growth 1,000,000 / 10,000 boxes = %5.2f (target <= 1.2)\n", caixas[1] / caixas[0]);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    vorna::test::PrinterSinkProcess sink;
    std::printf("label time with the box table at two sizes (same run; nproc = %d, load average %s)\n",
                QThread::idealThreadCount(), qUtf8Printable(cargaDaMaquina()));
    medeCluster(true, sink);
    medeCluster(false, sink);
    return 0;
}
