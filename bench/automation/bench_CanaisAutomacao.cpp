// Items through the automated line's whole reading thread, per kind of
// channel, with 10,000 and then 1,000,000 rows in the produced-box and
// item tables, in the same run: Torfresma (a client sending each record as
// soon as the previous answer came), Aplipack (every message in one burst),
// OPC (the PLC simulator holding the items, through the OPC library) and
// reader + scale (each code read as soon as the previous item was taken, a
// short weighing window on a scale streaming frames; the window bounds the
// rate, so its length is printed with the figure).
// Every item is accepted: its box and row committed, its label printed to a
// network label printer (the raw printer sink on loopback).
//
// Target: at least 25 items/s per channel (ten times a conveyor's 150 packs a
// minute), median message-to-answer under 40 ms (Torfresma), no growth with
// the tables' size, and an idle line near zero CPU. Each figure is also given
// as a ratio to the reference measured in the same run: one item's row
// inserted alone through the data layer.
//
// Run from the build tree; it builds a private PostgreSQL cluster of its own.
#include "automation/core/AberturaCanal.h"
#include "automation/core/CanalAplipack.h"
#include "automation/core/CanalLeitorBalanca.h"
#include "automation/core/CanalTorfresma.h"
#include "automation/core/PassosStatus.h"
#include "automation/core/TThreadLeitura.h"
#include "devices/AvisoDispositivo.h"
#include "platform/db/OneShot.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/io/PortMap.h"
#include "tests/automation/CanaisTeste.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace vorna::automation;

namespace {

constexpr int kItens = 200;
constexpr double kAlvoItensPorSegundo = 25;
constexpr int kJanelaPesagemMs = 20; // the reader + scale line's window

QString pastaBinarios()
{
    const QString d = qEnvironmentVariable("VORNA_BINARY_DIR");
    return d.isEmpty() ? QStringLiteral(VORNA_BINARY_DIR_DEFAULT) : d;
}

// Serves this thread's events until the condition holds or ms pass.
bool ate(const std::function<bool()>& condicao, int ms = 120000)
{
    QElapsedTimer t;
    t.start();
    while (!condicao() && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
    return condicao();
}

double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double cpuProcessoMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

class StatusSilencioso final : public PassosStatus {
public:
    void Aguardando() override {}
    void Sincronizar() override {}
    void RetornoServer() override {}
    void ExecutaBotaoAtualizar() override {}
    void Fim(const QString& motivo) override
    {
        if (!motivo.isEmpty())
            std::fprintf(stderr, "run ended: %s\n", qUtf8Printable(motivo));
    }
};

// Boxes for the measured items: pre-labels n of line l (ids l·10⁶ + n, keys
// l·10⁵ + n on the Aplipack line).
void preEtiquetas(vorna::test::TestDatabase& db, int ate)
{
    db.exec("insert into vorna_pcp.pre_etiqueta (id_pre_etiqueta, id_alfa, sequencial_produto, id_linha_producao,"
            " pecas, amostra, data_criacao, usuario_criacao)"
            " select l * 1000000 + n, case when l = 80 then lpad(cast(l * 100000 + n as text), 7, '0') end,"
            " 1, l, 5, 'N', current_date, 'AUTOMACAO'"
            " from (values (80), (81), (82), (83)) v(l), generate_series(21, " +
            std::to_string(ate) + ") n");
}

// Earlier production up to the wanted size in both tables.
void preenche(vorna::test::TestDatabase& db, long total)
{
    const long atual = std::stol(db.scalar("select count(*) from vorna_pcp.lote_entrada"));
    if (atual < total)
        db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao,"
                " sequencial_produto, peso, quantidade, id_linha_producao, nome_terminal)"
                " select nextval('vorna_pcp.sq_lote_entrada'), 'F' || g, current_date - (g % 700), 1 + g % 4,"
                " 10 + g % 20, 1 + g % 9, 1 + g % 5, 'ESTACAO' || (g % 30) from generate_series(" +
                std::to_string(atual + 1) + ", " + std::to_string(total) + ") g");
    const long itens = std::stol(db.scalar("select count(*) from vorna_pcp.producao_automatica"));
    if (itens < total)
        db.exec("insert into vorna_pcp.producao_automatica (id_producao_automatica, id_linha_producao,"
                " id_pre_etiqueta, data_criacao, usuario_criacao, string_plc, mensagem_erro)"
                " select nextval('vorna_pcp.sq_producao_automatica'), 80 + g % 4, 90000000 + g,"
                " current_date - (g % 700), 'AUTOMACAO', 'x', 'ERROR_0004: antiga' from generate_series(" +
                std::to_string(itens + 1) + ", " + std::to_string(total) + ") g");
    db.exec("vacuum analyze vorna_pcp.lote_entrada");
    db.exec("vacuum analyze vorna_pcp.producao_automatica");
}

QByteArray registro(int linha, int n, const char* gramas)
{
    return QStringLiteral("000001001%1R1005%%2g")
        .arg(qint64(linha) * 1000000 + n, 10, 10, QLatin1Char('0'))
        .arg(QLatin1String(gramas))
        .toLatin1();
}

struct Medida {
    double itensPorSegundo = 0;
    double medianaRespostaMs = 0; // Torfresma only
    double cpuOciosoPct = 0;
};

// The thread on an open channel: start, feed, wait for kItens, measure idle CPU.
class Execucao final {
public:
    Execucao(ConfiguracaoLeitura config, CanalEquipamento& canal) : m_canal(canal)
    {
        m_thread = std::make_unique<TThreadLeitura>(std::move(config), canal, m_status);
        m_thread->start();
    }
    ~Execucao()
    {
        m_thread->pedeParada();
        ate([&] { return m_thread->isFinished(); }, 30000);
        m_canal.fechar();
    }
    int itens() const { return m_thread->itensProcessados(); }
    // CPU of the whole process for a second of an idle line, with this
    // thread asleep in its event loop as a monitor's would be.
    double cpuOcioso()
    {
        ate([] { return false; }, 200); // the last item's label job ends
        QEventLoop laco;
        QTimer::singleShot(1000, &laco, &QEventLoop::quit);
        QElapsedTimer t;
        t.start();
        const double antes = cpuProcessoMs();
        laco.exec();
        return 100.0 * (cpuProcessoMs() - antes) / double(t.elapsed());
    }

private:
    CanalEquipamento& m_canal;
    StatusSilencioso m_status;
    std::unique_ptr<TThreadLeitura> m_thread;
};

ConfiguracaoLeitura config(qint64 linha, const char* esteira, const QString& impressora)
{
    ConfiguracaoLeitura c;
    c.idLinhaProducao = linha;
    c.vEsteira = QLatin1String(esteira);
    c.nomeEstacao = QStringLiteral("ESTACAO01");
    c.portaImpressora = impressora;
    return c;
}

class AvisoImpresso final : public vorna::devices::AvisoDispositivo {
public:
    void advertencia(const QString& titulo, const QString& texto) override
    {
        std::fprintf(stderr, "%s %s\n", qUtf8Printable(titulo), qUtf8Printable(texto));
    }
};

Medida torfresma(const QString& impressora, int primeiro)
{
    QTcpServer livre;
    livre.listen(QHostAddress::LocalHost, 0);
    const quint16 porta = livre.serverPort();
    livre.close();
    CanalTorfresma canal(porta, QHostAddress(QHostAddress::LocalHost));
    AvisoImpresso aviso;
    canal.abrir(aviso);
    Execucao run(config(81, "Torfresma", impressora), canal);
    QTcpSocket cliente;
    cliente.connectToHost(QHostAddress::LocalHost, porta);
    cliente.waitForConnected(5000);
    std::vector<double> respostas;
    QElapsedTimer total;
    total.start();
    for (int i = 0; i < kItens; ++i) {
        QElapsedTimer t;
        t.start();
        cliente.write(registro(81, primeiro + i, "12345") + "\r\n");
        QByteArray resposta;
        ate([&] {
            resposta += cliente.readAll();
            return resposta.startsWith("200: ") ? resposta.size() >= 17 : resposta.size() >= 4;
        });
        respostas.push_back(double(t.nsecsElapsed()) / 1e6);
        if (!resposta.startsWith("200"))
            std::fprintf(stderr, "Torfresma item %d: %s\n", i, resposta.constData());
    }
    Medida m;
    m.itensPorSegundo = kItens * 1000.0 / double(total.elapsed());
    m.medianaRespostaMs = mediana(respostas);
    m.cpuOciosoPct = run.cpuOcioso();
    return m;
}

Medida aplipack(const QString& impressora, int primeiro)
{
    QTcpServer peer;
    peer.listen(QHostAddress::LocalHost, 0);
    CanalAplipack canal(QStringLiteral("127.0.0.1"), peer.serverPort());
    AvisoImpresso aviso;
    canal.abrir(aviso);
    QTcpSocket* conexao = nullptr;
    ate(
        [&] {
            if (!conexao)
                conexao = peer.nextPendingConnection();
            return conexao != nullptr;
        },
        5000);
    if (!conexao)
        return {};
    Execucao run(config(80, "Aplipack", impressora), canal);
    QByteArray rajada;
    for (int i = 0; i < kItens; ++i)
        rajada += QStringLiteral("AB%1X001001005X12.50\r\n").arg(8000000 + primeiro + i).toLatin1();
    QElapsedTimer total;
    total.start();
    conexao->write(rajada);
    ate([&] { return run.itens() >= kItens; });
    Medida m;
    m.itensPorSegundo = run.itens() * 1000.0 / double(total.elapsed());
    m.cpuOciosoPct = run.cpuOcioso();
    return m;
}

Medida opc(const QString& impressora, int primeiro)
{
    QProcess plc;
    plc.start(pastaBinarios() + QStringLiteral("/tools/plc-sim/vorna-plc-sim"),
              {QStringLiteral("--port"), QStringLiteral("0")});
    plc.waitForReadyRead(5000);
    const QByteArray pronto = plc.readLine().trimmed();
    qputenv("VORNA_PLC_ADDRESS", "127.0.0.1:" + pronto.mid(6));
    ParametrosPlc p{QStringLiteral("WTClient.DLL"), QStringLiteral("Simulador.PLC.1"), QStringLiteral("Linha.Ident"),
                    QStringLiteral("Linha.Dados"), QStringLiteral("Linha.Livre")};
    CanalAsuan canal(p, pastaBinarios() + QStringLiteral("/host"));
    AvisoImpresso aviso;
    canal.abrir(aviso);
    Medida m;
    {
        Execucao run(config(83, "Asuan", impressora), canal);
        QByteArray itens;
        for (int i = 0; i < kItens; ++i)
            itens += "item " + registro(83, primeiro + i, "12345") + '\n';
        QElapsedTimer total;
        total.start();
        plc.write(itens);
        // The simulator logs every call: keep its output drained.
        ate([&] {
            plc.readAll();
            return run.itens() >= kItens;
        });
        m.itensPorSegundo = run.itens() * 1000.0 / double(total.elapsed());
        m.cpuOciosoPct = run.cpuOcioso();
    }
    plc.write("quit\n");
    plc.waitForFinished(3000);
    return m;
}

Medida leitorBalanca(const QString& impressora, int primeiro)
{
    QTemporaryDir pasta;
    qputenv("TMPDIR", pasta.path().toLocal8Bit()); // the channel's PORT.INI
    const QString leitorPty = pasta.filePath(QStringLiteral("reader"));
    const QString balancaPty = pasta.filePath(QStringLiteral("scale"));
    teste::Simulador leitor(pastaBinarios() + QStringLiteral("/tools/reader-sim/vorna-reader-sim"),
                            {QStringLiteral("--pty"), leitorPty, QStringLiteral("--suffix"), QStringLiteral("\\r")});
    teste::Simulador balanca(pastaBinarios() + QStringLiteral("/tools/scale-sim/vorna-scale-sim"),
                             {QStringLiteral("--pty"), balancaPty, QStringLiteral("-p"), QStringLiteral("generic"),
                              QStringLiteral("-w"), QStringLiteral("9.875"), QStringLiteral("-i"),
                              QStringLiteral("5")});
    if (!leitor.pronto() || !balanca.pronto()) {
        std::fprintf(stderr, "reader or scale simulator did not start\n");
        return {};
    }
    auto& portas = vorna::io::PortMap::instance();
    portas.setMapping(QStringLiteral("COM6"), leitorPty);
    portas.setMapping(QStringLiteral("COM3"), balancaPty);
    CanalLeitorBalanca canal(teste::leitorEBalancaGenerica());
    AvisoImpresso aviso;
    canal.abrir(aviso);
    Medida m;
    {
        Execucao run(config(82, "Serial", impressora), canal);
        QElapsedTimer total;
        total.start();
        // Each code once the previous box was taken: a code read while a box
        // weighs is not that box's and is dropped.
        for (int i = 0; i < kItens; ++i) {
            leitor.comando(
                QStringLiteral("000001001%1R1005%").arg(qint64(82) * 1000000 + primeiro + i, 10, 10, QLatin1Char('0')));
            ate([&] { return run.itens() > i; }, 30000);
        }
        m.itensPorSegundo = run.itens() * 1000.0 / double(total.elapsed());
        m.cpuOciosoPct = run.cpuOcioso();
    }
    portas.clear();
    return m;
}

// The reference: one item's row inserted alone, autocommit, on the thread's kind of session.
double referenciaLinhaMs(const QString& banco)
{
    std::vector<double> tempos;
    for (int i = 0; i < kItens; ++i) {
        QElapsedTimer t;
        t.start();
        vorna::db::executa(banco,
                           QStringLiteral("INSERT INTO vorna_pcp.producao_automatica (id_producao_automatica,"
                                          " data_criacao, usuario_criacao, string_plc, mensagem_erro)"
                                          " VALUES (nextval('vorna_pcp.sq_producao_automatica'), now(),"
                                          " vorna.usuario(), :s, 'referencia')"),
                           {{QStringLiteral("s"), QStringLiteral("x")}});
        tempos.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return mediana(tempos);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    vorna::test::PrivateCluster cluster(true);
    vorna::test::TestDatabase db(cluster.info());
    vorna::test::PrinterSinkProcess sink;
    db.exec("update vorna_pcp.item_tabela_pcp set quantidade_produzir = 1e9, situacao = 'A'"
            " where id_tabela_pcp in (80, 81, 82, 83)");
    preEtiquetas(db, 20 + 4 * kItens);
    db.exec("update vorna_pcp.linha_producao set timeout_pesagem = " + std::to_string(kJanelaPesagemMs) +
            " where id_linha_producao = 82");
    auto principal = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("AUTOMACAO"),
                                              QStringLiteral("automacao"));
    principal->open();

    std::printf("automated line: items through the reading thread, %d per channel and size (same run)\n", kItens);
    int proximo = 21;
    std::map<std::string, double> primeiraMedida; // items/s with the smallest tables
    for (long tamanho : {10000L, 1000000L}) {
        preenche(db, tamanho);
        const double referencia = referenciaLinhaMs(QStringLiteral("Data_Base"));
        const auto linha = [&](const char* nome, const Medida& m) {
            const double msPorItem = 1000.0 / m.itensPorSegundo;
            if (!primeiraMedida.count(nome))
                primeiraMedida[nome] = m.itensPorSegundo;
            std::printf(
                "%9ld rows | %-9s | %6.1f items/s (%5.2f x target) | %6.2f ms/item = %5.1f x reference row"
                " | %4.2f x the 10,000-row rate | answer median %s | idle CPU %4.1f%%\n",
                tamanho, nome, m.itensPorSegundo, m.itensPorSegundo / kAlvoItensPorSegundo, msPorItem,
                msPorItem / referencia, m.itensPorSegundo / primeiraMedida[nome],
                m.medianaRespostaMs > 0 ? qPrintable(QStringLiteral("%1 ms").arg(m.medianaRespostaMs, 0, 'f', 2)) : "-",
                m.cpuOciosoPct);
            std::fflush(stdout);
        };
        linha("Torfresma", torfresma(sink.address(), proximo));
        linha("Aplipack", aplipack(sink.address(), proximo));
        linha("OPC", opc(sink.address(), proximo));
        linha("Reader", leitorBalanca(sink.address(), proximo));
        std::printf("%9ld rows | reference: one row inserted alone %.2f ms; reader + scale window %d ms\n", tamanho,
                    referencia, kJanelaPesagemMs);
        proximo += kItens;
    }
    const int etiquetas = sink.jobs().size();
    std::printf("labels at the printer: %d of %d items\n", etiquetas, 2 * 4 * kItens);
    return 0;
}
