// Load of N weighing stations on one durable database server (default 20):
// each station is a process of its own, as at a plant, with its session on
// the plant database and a label job thread for every box, confirming boxes
// back to back on an order of its own (every check a station switches on,
// a template layout, its own network printer: a raw printer sink on
// loopback). It prints boxes per second in total and the median, 95th and
// 99th percentile of confirm-to-last-byte (from the job's start at the
// station to the last byte of its label at the station's printer), then
// checks by SQL and at the sinks that every box was recorded once and its
// label printed once (each station's first box, which opens its connection,
// stays out of the percentiles). A single station alone, measured first in the same
// run, is the reference the figures are set against.
//
//   bench_estacoes [--estacoes N] [--caixas M]     boxes per station (default 40)
//
// Run from the build tree (the sink is found there); it builds a private
// PostgreSQL cluster of its own.
#include "labels/TEtiqueta.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "labels/TarefaEtiqueta.h"
#include "labels/TelaEtiqueta.h"
#include "platform/db/Session.h"
#include "tests/labels/CaixaDemo.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestCluster.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include <sys/stat.h>

using namespace vorna::labels;

namespace {

constexpr int kOrdemBase = 1000;

qint64 agoraNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

QString argumento(const QStringList& args, const QString& nome, const QString& padrao)
{
    const qsizetype i = args.indexOf(nome);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : padrao;
}

// A station's screen: counts the operator messages, keeps the last one.
class TelaDaEstacao final : public TelaEtiqueta {
public:
    void IniciaStatus(QObject*, const QString&) override {}
    void AtualizaStatus(QObject*, const QString&) override {}
    void AjustaBarraProgressao(QObject*, int) override {}
    void AvancaBarraProgressao(QObject*) override {}
    void MostraMensagem(const QString& mensagem, int, bool) override
    {
        ++mensagens;
        ultima = mensagem;
    }
    void MostraConfirmacaoPesagem(QObject*) override {}
    void OcultaConfirmacaoPesagem(QObject*) override {}
    int mensagens = 0;
    QString ultima;
};

// ---- one station (a child process) -----------------------------------------

// Confirms its boxes one after another and prints, for each, the moment its
// job started and its box number.
int estacao(const QStringList& args)
{
    const int numero = argumento(args, QStringLiteral("--estacao"), QStringLiteral("1")).toInt();
    const int caixas = argumento(args, QStringLiteral("--caixas"), QStringLiteral("40")).toInt();
    const QString prefixo = argumento(args, QStringLiteral("--prefixo"), QStringLiteral("E"));
    vorna::db::Session principal(QStringLiteral("Data_Base"));
    principal.setParams({QStringLiteral("SERVER NAME=") + argumento(args, QStringLiteral("--servidor"), {}),
                         QStringLiteral("USER NAME=") + argumento(args, QStringLiteral("--usuario"), {})});
    principal.open();
    auto tela = std::make_shared<TelaDaEstacao>();
    const int ordem = kOrdemBase + numero;
    for (int i = 1; i <= caixas; ++i) {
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
        e.idTabelaPcp = ordem;
        e.idItemTabelaPcp = ordem;
        e.numeroCaixa =
            QStringLiteral("%1%2-%3").arg(prefixo).arg(numero, 2, 10, QLatin1Char('0')).arg(i, 5, 10, QLatin1Char('0'));
        e.nomeTerminal = QStringLiteral("ESTACAO%1").arg(numero);
        e.idLayoutImpressao = 501;
        e.portaImpressora = argumento(args, QStringLiteral("--porta"), {});
        const qint64 confirmacao = agoraNs();
        const auto tarefa = TGeraEtiquetaTesteira::CriarEtq(e, false, tela);
        QEventLoop laco;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            if (tarefa->FprocessoTerminado())
                laco.quit();
        });
        vigia.start(1);
        laco.exec();
        std::printf("caixa %lld %s\n", static_cast<long long>(confirmacao), qUtf8Printable(e.numeroCaixa));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::printf("mensagens %d %s\n", tela->mensagens, qUtf8Printable(tela->ultima.left(100).replace('\r', ' ')));
    std::fflush(stdout);
    return 0;
}

// ---- the run ----------------------------------------------------------------

double percentil(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

// Orders kOrdemBase + 1 .. + n, copies of the demo's order 1 with its item,
// its start and its deboned heads, planned large enough never to close.
void preparaPlanta(vorna::test::TestDatabase& db, int estacoes)
{
    const std::string n = std::to_string(estacoes);
    const std::string base = std::to_string(kOrdemBase);
    db.exec("insert into vorna_pcp.tabela_pcp select (jsonb_populate_record(null::vorna_pcp.tabela_pcp, to_jsonb(t)"
            " || jsonb_build_object('id_tabela_pcp', " +
            base + " + g))).* from vorna_pcp.tabela_pcp t, generate_series(1, " + n + ") g where t.id_tabela_pcp = 1");
    db.exec("insert into vorna_pcp.item_tabela_pcp select (jsonb_populate_record(null::vorna_pcp.item_tabela_pcp,"
            " to_jsonb(i) || jsonb_build_object('id_item_tabela_pcp', " +
            base + " + g, 'id_tabela_pcp', " + base +
            " + g, 'quantidade_produzir', 1e9, 'fator_rastreabilidade_desossa', 1000000))).*"
            " from vorna_pcp.item_tabela_pcp i, generate_series(1, " +
            n + ") g where i.id_item_tabela_pcp = 1");
    db.exec("insert into vorna_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio)"
            " select " +
            base + " + g, 'A', current_date from generate_series(1, " + n + ") g");
    db.exec("insert into vorna_pec.pesagem_desossa (id_pesagem_desossa, id_tabela_pcp, id_linha_producao,"
            " sequencial_produto) select 100000 + g, " +
            base + " + 1 + g % " + n + ", 1, 1 from generate_series(0, 10 * " + n + " - 1) g");
    // The traced reception every box reads, and the template layout of the box label.
    db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,"
            " id_item_recepcao_produto, id_rastreio_origem) values (nextval('vorna_pcp.sq_lote_entrada'), 'R1', 2,"
            " 1e9, 1, 1, 1)");
    db.exec("insert into vorna_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout, layout_etiqueta)"
            " values (501, 'Caixa', 'SELECT numero_caixa AS \"N\", peso AS \"P\" FROM vorna_pcp.lote_entrada"
            " WHERE numero_caixa = :NUMERO_CAIXA', 1, 1, '^XA^FO20,20^FD<<N>>^FS^FO20,60^FD<<P>> kg^FS^XZ')");
    db.exec("vacuum analyze");
}

struct Resultado {
    double caixasPorSegundo = 0;
    double p50 = 0, p95 = 0, p99 = 0;
    int confirmadas = 0;
    int gravadas = 0;
    int repetidas = 0;
    int etiquetas = 0;
    int semEtiqueta = 0;
    int mensagens = 0;
};

Resultado roda(vorna::test::TestDatabase& db, int estacoes, int caixas, const QString& prefixo)
{
    std::vector<std::unique_ptr<vorna::test::PrinterSinkProcess>> sinks;
    std::vector<std::unique_ptr<QProcess>> processos;
    for (int k = 1; k <= estacoes; ++k)
        sinks.push_back(std::make_unique<vorna::test::PrinterSinkProcess>());
    const qint64 inicio = agoraNs();
    for (int k = 1; k <= estacoes; ++k) {
        auto p = std::make_unique<QProcess>();
        auto ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("ClientName"), QStringLiteral("ESTACAO%1").arg(k));
        p->setProcessEnvironment(ambiente);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--estacao"), QString::number(k), QStringLiteral("--caixas"), QString::number(caixas),
                  QStringLiteral("--servidor"), db.serverName(), QStringLiteral("--usuario"), db.cluster().superuser,
                  QStringLiteral("--porta"), sinks[size_t(k - 1)]->address(), QStringLiteral("--prefixo"), prefixo});
        processos.push_back(std::move(p));
    }
    Resultado r;
    QHash<QString, qint64> confirmacoes;
    for (auto& p : processos) {
        p->waitForFinished(-1);
        const auto linhas = QString::fromUtf8(p->readAllStandardOutput()).split(QLatin1Char('\n'));
        for (const QString& linha : linhas) {
            const auto partes = linha.split(QLatin1Char(' '));
            if (partes.size() == 3 && partes[0] == QLatin1String("caixa"))
                confirmacoes.insert(partes[2], partes[1].toLongLong());
            else if (partes.size() >= 2 && partes[0] == QLatin1String("mensagens"))
                r.mensagens += partes[1].toInt();
        }
        const QByteArray erros = p->readAllStandardError();
        if (!erros.trimmed().isEmpty() && r.mensagens > 0)
            std::fprintf(stderr, "%s", erros.left(400).constData());
    }
    r.confirmadas = int(confirmacoes.size());

    // Each label at its station's printer: its last byte is when the sink last wrote its job.
    std::vector<double> tempos;
    qint64 ultimo = inicio;
    QHash<QString, int> impressas;
    for (const auto& sink : sinks) {
        sink->jobsBeforeSentinel();
        for (const QFileInfo& arquivo :
             QDir(sink->folder()).entryInfoList({QStringLiteral("job-*.prn")}, QDir::Files)) {
            QFile f(arquivo.absoluteFilePath());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            // The box number is the label's first field.
            const QString texto = QString::fromUtf8(f.readAll());
            const qsizetype i = texto.indexOf(QLatin1String("^FD"));
            const qsizetype j = texto.indexOf(QLatin1String("^FS"), i);
            if (i < 0 || j < 0)
                continue;
            const QString caixa = texto.mid(i + 3, j - i - 3);
            ++impressas[caixa];
            ++r.etiquetas;
            const auto confirmada = confirmacoes.constFind(caixa);
            struct stat estado {};
            if (confirmada == confirmacoes.constEnd() ||
                ::stat(QFile::encodeName(arquivo.absoluteFilePath()).constData(), &estado) != 0)
                continue;
            const qint64 ultimoByte = qint64(estado.st_mtim.tv_sec) * 1000000000LL + estado.st_mtim.tv_nsec;
            // A station's first box also opens its connection: a station
            // runs for a shift, so that start is left out of the percentiles.
            if (!caixa.endsWith(QLatin1String("-00001")))
                tempos.push_back(double(ultimoByte - confirmada.value()) / 1e6);
            ultimo = std::max(ultimo, ultimoByte);
        }
    }
    for (auto it = confirmacoes.constBegin(); it != confirmacoes.constEnd(); ++it)
        if (impressas.value(it.key()) != 1)
            ++r.semEtiqueta;
    r.p50 = percentil(tempos, 0.50);
    r.p95 = percentil(tempos, 0.95);
    r.p99 = percentil(tempos, 0.99);
    r.caixasPorSegundo = double(r.confirmadas) / (double(ultimo - inicio) / 1e9);
    r.gravadas = std::stoi(
        db.scalar("select count(*) from vorna_pcp.lote_entrada where id_tabela_pcp > " + std::to_string(kOrdemBase)));
    r.repetidas = std::stoi(db.scalar("select count(*) from (select numero_caixa from vorna_pcp.lote_entrada"
                                      " where id_tabela_pcp > " +
                                      std::to_string(kOrdemBase) + " group by numero_caixa having count(*) > 1) d"));
    return r;
}

void mostra(const char* titulo, const Resultado& r)
{
    std::printf("%-22s %7.1f boxes/s | confirm-to-last-byte p50 %6.1f ms, p95 %6.1f ms, p99 %6.1f ms\n"
                "%-22s confirmed %d, recorded %d (numbers twice: %d), labels at the sinks %d, boxes without"
                " exactly one label %d, operator messages %d\n",
                titulo, r.caixasPorSegundo, r.p50, r.p95, r.p99, "", r.confirmadas, r.gravadas, r.repetidas,
                r.etiquetas, r.semEtiqueta, r.mensagens);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.contains(QStringLiteral("--estacao")))
        return estacao(args);

    const int estacoes = argumento(args, QStringLiteral("--estacoes"), QStringLiteral("20")).toInt();
    const int caixas = argumento(args, QStringLiteral("--caixas"), QStringLiteral("40")).toInt();
    vorna::test::PrivateCluster cluster(true, true);
    vorna::test::TestDatabase db(cluster.info());
    preparaPlanta(db, estacoes);
    QFile carga(QStringLiteral("/proc/loadavg"));
    carga.open(QIODevice::ReadOnly);
    std::printf("%d stations x %d boxes on a durable cluster (2 cores shared; load average %s)\n", estacoes, caixas,
                carga.readAll().left(14).constData());

    // One station alone first: the reference of the same run.
    db.exec("truncate vorna_pcp.lote_entrada_nao_impresso");
    const Resultado sozinha = roda(db, 1, caixas, QStringLiteral("R"));
    mostra("1 station (reference)", sozinha);
    db.exec("delete from vorna_pcp.lote_entrada_lote_abate");
    db.exec("update vorna_pcp.lote_entrada set id_tabela_pcp = null, id_item_tabela_pcp = null,"
            " id_rastreio_origem = null where id_tabela_pcp > " +
            std::to_string(kOrdemBase));
    const Resultado todas = roda(db, estacoes, caixas, QStringLiteral("E"));
    mostra(qPrintable(QStringLiteral("%1 stations").arg(estacoes)), todas);
    std::printf("%-22s p99 %5.1f ms (target <= 50 ms), %4.2fx the single station's p99; %4.1fx its boxes/s;"
                " lost %d, doubled %d\n",
                "", todas.p99, sozinha.p99 > 0 ? todas.p99 / sozinha.p99 : 0.0,
                sozinha.caixasPorSegundo > 0 ? todas.caixasPorSegundo / sozinha.caixasPorSegundo : 0.0,
                todas.confirmadas - todas.gravadas + todas.semEtiqueta, todas.repetidas);
    return 0;
}
