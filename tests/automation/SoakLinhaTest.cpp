// A long, seeded mix of good items and every fault on the Torfresma, Aplipack,
// OPC and reader + scale lines; afterwards the database must account for
// every item once.
// VORNA_SOAK_N items per line (small in the suite), VORNA_SOAK_SEED repeats a run.

#include "automation/core/CanalAplipack.h"
#include "automation/core/CanalAsuan.h"
#include "automation/core/CanalLeitorBalanca.h"
#include "automation/core/CanalTorfresma.h"
#include "platform/io/PortMap.h"
#include "tests/automation/CanaisTeste.h"
#include "tests/automation/LinhaTeste.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <utility>

using namespace vorna::automation;
using namespace vorna::automation::teste;

namespace {

// Reads the number of steps per line from VORNA_SOAK_N and falls back to 12; a value Qt cannot
// read as an integer gives 0, so no steps run.
int quantidade()
{
    return qEnvironmentVariableIsSet("VORNA_SOAK_N") ? qEnvironmentVariableIntValue("VORNA_SOAK_N") : 12;
}

// A set VORNA_SOAK_SEED is reused as given, and otherwise a fresh seed is drawn. It is printed
// either way, so a failed run can be repeated by exporting the printed value.
quint32 semente()
{
    const quint32 s = qEnvironmentVariableIsSet("VORNA_SOAK_SEED") ? qEnvironmentVariable("VORNA_SOAK_SEED").toUInt()
                                                                   : QRandomGenerator::global()->generate();
    std::printf("VORNA_SOAK_SEED=%u\n", s);
    return s;
}

// The kinds of step a soak run draws from. Each line's test turns every kind into its own commands
// to the simulator, so the same name can mean a different fault on different lines.
enum class Passo { Boa, Repetida, PesoZero, CaixaInexistente, Lixo, Reenvio, Rajada, Partida, Queda };

// Each test object seeds its own generator through semente() when it is constructed, so every test
// prints the seed that drives its sequence of steps.
class SoakLinhaTest : public LinhaAutomaticaTeste {
protected:
    void SetUp() override
    {
        // m_n must be set before the pre-labels are inserted, because their count depends on it.
        m_n = quantidade();
        LinhaAutomaticaTeste::SetUp();
        // Enough pre-labels for every good item; error labels off, so that
        // every label at the printer is an accepted box.
        db.exec("insert into vorna_pcp.pre_etiqueta (id_pre_etiqueta, id_alfa, sequencial_produto, id_linha_producao,"
                " pecas, amostra) select l * 1000000 + n, case when l = 80 then lpad(cast(l * 100000 + n as text), 7,"
                " '0') end, 1, l, 5, 'N' from (values (80), (81), (82), (83)) v(l), generate_series(21, " +
                std::to_string(3 * m_n + 40) + ") n");
        db.exec("update vorna_pcp.linha_producao set imprime_etiqueta_erro = 0");
    }
    void TearDown() override
    {
        // PortMap is a process-wide singleton that the reader test fills with mappings to its
        // temporary folder. Clearing it after the base teardown keeps those mappings out of later
        // tests.
        LinhaAutomaticaTeste::TearDown();
        vorna::io::PortMap::instance().clear();
    }
    Passo sorteia()
    {
        // Boa appears three times among the eleven entries, so about three steps in eleven are
        // good items and each fault about one in eleven.
        static constexpr Passo passos[] = {
            Passo::Boa,  Passo::Boa,     Passo::Boa,    Passo::Repetida, Passo::PesoZero, Passo::CaixaInexistente,
            Passo::Lixo, Passo::Reenvio, Passo::Rajada, Passo::Partida,  Passo::Queda};
        return passos[m_aleatorio.bounded(int(std::size(passos)))];
    }

    // Every processed item has one outcome, no pre-label has two boxes, the
    // printer has one label per box, and the run is alive.
    void confereBanco(qint64 linha)
    {
        const std::string l = std::to_string(linha);
        // Each row of this line, with rows that have no line counted as this line's, must be
        // either an accepted box that has a lot entry, or an ERROR_ code that has none.
        EXPECT_EQ(db.scalar("select count(*) from vorna_pcp.producao_automatica where coalesce(id_linha_producao, " +
                            l + ") = " + l +
                            " and not ((mensagem_erro = 'Gerado Lote Entrada' and id_lote_entrada is not"
                            " null) or (mensagem_erro like 'ERROR\\_%' and id_lote_entrada is null))"),
                  "0");
        // No pre-label may have more than one accepted row, even after repeats, resends and
        // reconnects.
        EXPECT_EQ(db.scalar("select count(*) from (select id_pre_etiqueta from vorna_pcp.producao_automatica"
                            " where id_lote_entrada is not null group by id_pre_etiqueta having count(*) > 1) d"),
                  "0");
        // No pre-label may be joined to two different lot entries.
        EXPECT_EQ(db.scalar("select count(*) from (select id_pre_etiqueta from vorna_pcp.lote_entrada l join"
                            " vorna_pcp.producao_automatica pa on pa.id_lote_entrada = l.id_lote_entrada group by"
                            " id_pre_etiqueta having count(distinct l.id_lote_entrada) > 1) d"),
                  "0");
        // With error labels off, the printer's jobs before the sentinel must match the lot entries
        // one for one.
        const int caixas = std::stoi(db.scalar("select count(*) from vorna_pcp.lote_entrada"));
        EXPECT_EQ(int(m_sink.jobsBeforeSentinel().size()), caixas);
        // The reading thread must have survived every fault.
        EXPECT_FALSE(m_thread->isFinished());
    }

    QRandomGenerator m_aleatorio{semente()};
    int m_n = 0;
};

QString registroTorfresma(int caixa, const char* gramas = "12345")
{
    // The pre-label is padded to ten digits, so box 21 becomes 0081000021, and it is followed by
    // the weight in grams and a 'g'.
    return QStringLiteral("000001001%1A1005%").arg(81000000 + caixa, 10, 10, QLatin1Char('0')) +
           QString::fromLatin1(gramas) + u'g';
}

QString mensagemAplipack(int caixa, const char* quilos = "12.34")
{
    return QStringLiteral("AB%1X001001005X").arg(8000000 + caixa, 7, 10, QLatin1Char('0')) + QLatin1String(quilos);
}

// The reader's code of box n of line 82.
QString codigoLeitor(int caixa)
{
    // The code carries no weight, because on this line the weight comes from the scale.
    return QStringLiteral("000001001%1R1005%").arg(82000000 + caixa, 10, 10, QLatin1Char('0'));
}

QString registroOpc(int caixa, const char* gramas = "12345")
{
    return QStringLiteral("000001001%1A1005%").arg(83000000 + caixa, 10, 10, QLatin1Char('0')) +
           QString::fromLatin1(gramas) + u'g';
}

} // namespace

TEST_F(SoakLinhaTest, TorfresmaAccountsForEveryItem)
{
    // The channel listens on port 0, so the system picks the port, and the peer is told to connect
    // to whatever canal.porta() reports.
    auto& canal = canalDe(std::make_unique<CanalTorfresma>(0, QHostAddress::LocalHost));
    Simulador peer(programa("conveyor-peers", "vorna-torfresma-peer"),
                   {QStringLiteral("--port"), QString::number(canal.porta())});
    ASSERT_TRUE(peer.pronto());
    ASSERT_TRUE(esperar([&] { return canal.conexoes() == 1; }));
    iniciaThread(configuracao(81, "Torfresma"), canal);

    // Box numbering starts at 21, the first pre-label SetUp inserts.
    int proxima = 21;
    int esperadas = 0;
    int aceitas = 0;
    const auto respostas = [&] { return int(peer.linhasCom(QStringLiteral("answer ")).size()); };
    // The peer logs an "answer " line for each reply. The expected count is raised first and then
    // awaited, so a missing reply fails the step after 30 s.
    const auto envia = [&](const QString& comando, int novas) {
        peer.comando(comando);
        esperadas += novas;
        ASSERT_TRUE(esperar([&] { return respostas() >= esperadas; }, 30000))
            << comando.toStdString() << " answers " << respostas() << " of " << esperadas;
    };
    for (int i = 0; i < m_n; ++i) {
        switch (sorteia()) {
        case Passo::Boa:
            envia(QStringLiteral("send ") + registroTorfresma(proxima++), 1);
            break;
        case Passo::Repetida:
            // The box just sent is sent again with another weight. If no box has been sent yet,
            // this names box 20, which has no pre-label.
            envia(QStringLiteral("send ") + registroTorfresma(proxima - 1, "999"), 1);
            break;
        case Passo::PesoZero:
            envia(QStringLiteral("send ") + registroTorfresma(proxima++, "0"), 1);
            break;
        case Passo::CaixaInexistente:
            // 81999999 lies outside the inserted pre-labels.
            envia(QStringLiteral("send ") + registroTorfresma(999999), 1);
            break;
        case Passo::Lixo: // garbage without end, then a good record
            peer.comando(QStringLiteral("garbled"));
            // Two answers are expected here, one for the garbage and one for the good record.
            envia(QStringLiteral("send ") + registroTorfresma(proxima++), 2);
            break;
        case Passo::Reenvio:
            // A resend needs something already answered. It adds one answer but no row, because
            // the row count below equals the items processed.
            if (esperadas > 0)
                envia(QStringLiteral("resend"), 1);
            break;
        case Passo::Rajada:
            envia(QStringLiteral("burst ") + registroTorfresma(proxima) + u'|' + registroTorfresma(proxima + 1), 2);
            proxima += 2;
            break;
        case Passo::Partida:
            envia(QStringLiteral("split ") + registroTorfresma(proxima++), 1);
            break;
        case Passo::Queda:
            peer.comando(QStringLiteral("drop"));
            // Reconnecting is judged from the peer having logged "connected" and the channel
            // holding exactly one connection again.
            ASSERT_TRUE(
                esperar([&] { return peer.linhasCom(QStringLiteral("connected")).size() > 0 && canal.conexoes() == 1; },
                        10000));
            break;
        }
    }
    aceitas = std::stoi(db.scalar("select count(*) from vorna_pcp.lote_entrada"));
    EXPECT_EQ(respostas(), esperadas);
    // One row per processed message (resends are none).
    EXPECT_EQ(std::stoi(db.scalar("select count(*) from vorna_pcp.producao_automatica")), m_thread->itensProcessados());
    EXPECT_GT(aceitas, 0);
    confereBanco(81);
}

TEST_F(SoakLinhaTest, AplipackAccountsForEveryItem)
{
    // Here the roles are reversed: the peer listens on a port of its choosing, reports it through
    // onde(), and the channel connects to it as a client.
    Simulador peer(programa("conveyor-peers", "vorna-aplipack-peer"), {QStringLiteral("--port"), QStringLiteral("0")});
    ASSERT_TRUE(peer.pronto());
    auto& canal = canalDe(std::make_unique<CanalAplipack>(QStringLiteral("127.0.0.1"), quint16(peer.onde().toUInt())));
    ASSERT_TRUE(esperar([&] { return canal.conectado(); }));
    iniciaThread(configuracao(80, "Aplipack"), canal);

    int proxima = 21;
    int itens = 0;
    // A message equal to the last one processed is a resend: no item.
    QString ultima;
    // std::exchange stores each message as the new last one and returns the previous last one, so
    // only a message that differs from the one before it counts as an item.
    const auto novos = [&](const QStringList& mensagens) {
        int n = 0;
        for (const QString& m : mensagens)
            if (m != std::exchange(ultima, m))
                ++n;
        return n;
    };
    const auto envia = [&](const QString& comando, const QStringList& mensagens) {
        peer.comando(comando);
        itens += novos(mensagens);
        // The wait is on the thread's processed count, because the Aplipack peer gives no answer
        // lines to count.
        ASSERT_TRUE(esperar([&] { return m_thread->itensProcessados() >= itens; }, 30000))
            << comando.toStdString() << " items " << m_thread->itensProcessados() << " of " << itens;
    };
    const auto envia1 = [&](const QString& mensagem) { envia(QStringLiteral("send ") + mensagem, {mensagem}); };
    for (int i = 0; i < m_n; ++i) {
        switch (sorteia()) {
        case Passo::Boa:
            envia1(mensagemAplipack(proxima++));
            break;
        case Passo::Repetida:
            // A comma decimal is used as the weight for the repeated box.
            envia1(mensagemAplipack(proxima - 1, "9,99"));
            break;
        case Passo::PesoZero:
            envia1(mensagemAplipack(proxima++, "0.000"));
            break;
        case Passo::CaixaInexistente:
            envia1(mensagemAplipack(99999));
            break;
        case Passo::Lixo:
            // The garbage counts as one item, unless the step before was also garbage, in which
            // case the resend rule counts it as none.
            envia(QStringLiteral("garbled"), {QStringLiteral("#!?garbage")});
            break;
        case Passo::Reenvio: {
            const QString m = mensagemAplipack(proxima++);
            peer.comando(QStringLiteral("send ") + m);
            peer.comando(QStringLiteral("resend"));
            const QString seguinte = mensagemAplipack(proxima++);
            // With a last message p, the sequence {m, m, seguinte} counts as m≠p → 1, m==m → 0,
            // seguinte≠m → 1, so 2 items. This step uses two box numbers.
            envia(QStringLiteral("send ") + seguinte, {m, m, seguinte});
            break;
        }
        case Passo::Rajada:
            envia(QStringLiteral("burst ") + mensagemAplipack(proxima) + u'|' + mensagemAplipack(proxima + 1),
                  {mensagemAplipack(proxima), mensagemAplipack(proxima + 1)});
            proxima += 2;
            break;
        case Passo::Partida: {
            const QString m = mensagemAplipack(proxima++);
            envia(QStringLiteral("split ") + m, {m});
            break;
        }
        case Passo::Queda: {
            // The count of connections made is read before the drop, so that only a new connection
            // ends the wait.
            const int antes = canal.conexoesFeitas();
            peer.comando(QStringLiteral("drop"));
            ASSERT_TRUE(esperar([&] { return canal.conexoesFeitas() > antes && canal.conectado(); }, 10000));
            break;
        }
        }
    }
    EXPECT_EQ(m_thread->itensProcessados(), itens);
    EXPECT_EQ(std::stoi(db.scalar("select count(*) from vorna_pcp.producao_automatica")), itens);
    confereBanco(80);
}

TEST_F(SoakLinhaTest, OpcAccountsForEveryItem)
{
    // The PLC simulator picks its own port, which reaches the channel through VORNA_PLC_ADDRESS.
    Simulador plc(programa("plc-sim", "vorna-plc-sim"), {QStringLiteral("--port"), QStringLiteral("0")});
    ASSERT_TRUE(plc.pronto());
    qputenv("VORNA_PLC_ADDRESS", QByteArrayLiteral("127.0.0.1:") + plc.onde().toLatin1());
    auto canalNovo = std::make_unique<CanalAsuan>(
        ParametrosPlc{QStringLiteral("WTClient.DLL"), QStringLiteral("Simulador.PLC.1"), QStringLiteral("Linha.Ident"),
                      QStringLiteral("Linha.Dados"), QStringLiteral("Linha.Livre")},
        qEnvironmentVariable("VORNA_BINARY_DIR") + QStringLiteral("/host"));
    canalNovo->setPausaAposFalha(std::chrono::milliseconds(50));
    auto& canal = canalDe(std::move(canalNovo));
    iniciaThread(configuracao(83, "Asuan"), canal);

    int proxima = 21;
    int itens = 0;
    // An item equal to the last one taken is a resend: no item.
    QString ultimo;
    // Only the "item" and "badcodes" commands take part in the resend rule. Each one equal to the
    // previous such command takes one off the count the caller passed in.
    const auto envia = [&](const QStringList& comandos, int novos) {
        for (const QString& c : comandos) {
            plc.comando(c);
            if (c.startsWith(QLatin1String("item ")) || c.startsWith(QLatin1String("badcodes ")))
                novos -= int(std::exchange(ultimo, c) == c);
        }
        itens += novos;
        ASSERT_TRUE(esperar([&] { return m_thread->itensProcessados() >= itens; }, 30000))
            << comandos.join(u';').toStdString() << " items " << m_thread->itensProcessados() << " of " << itens;
    };
    const auto item = [](const QString& registro) { return QStringLiteral("item ") + registro; };
    // An ASSERT inside envia only leaves the lambda, so the loop itself stops once a fatal failure
    // is recorded.
    for (int i = 0; i < m_n && !HasFatalFailure(); ++i) {
        switch (sorteia()) {
        case Passo::Boa:
            envia({item(registroOpc(proxima++))}, 1);
            break;
        case Passo::Repetida:
            envia({item(registroOpc(proxima - 1, "999"))}, 1);
            break;
        case Passo::PesoZero:
            envia({item(registroOpc(proxima++, "0"))}, 1);
            break;
        case Passo::CaixaInexistente:
            envia({item(registroOpc(999999))}, 1);
            break;
        case Passo::Lixo: // a code that is no character
            envia({QStringLiteral("badcodes ") + registroOpc(proxima++)}, 1);
            break;
        case Passo::Reenvio: { // the same item offered again: read, not recorded again
            const int reenvios = canal.reenvios();
            const QString r = registroOpc(proxima++);
            // The two equal commands pass in 2, and the second matches the first, so 1 item is
            // counted. The channel's resend counter must also grow.
            envia({item(r), item(r)}, 2);
            ASSERT_TRUE(esperar([&] { return canal.reenvios() > reenvios; }));
            break;
        }
        case Passo::Rajada:
            envia({item(registroOpc(proxima)), item(registroOpc(proxima + 1))}, 2);
            proxima += 2;
            break;
        case Passo::Partida: // the identifier tag gone for a while: one error row
            // This step and the following one each count as one: the missing tag gives an error
            // row, and the restored tag with a new box gives the item.
            envia({QStringLiteral("missing Linha.Ident")}, 1);
            envia({QStringLiteral("restore Linha.Ident"), item(registroOpc(proxima++))}, 1);
            break;
        case Passo::Queda: // the server gone and back: one error row
            // As with the missing tag, "gone" counts for the error row and "back" with a box
            // counts for the item.
            envia({QStringLiteral("gone")}, 1);
            envia({QStringLiteral("back"), item(registroOpc(proxima++))}, 1);
            break;
        }
    }
    EXPECT_EQ(m_thread->itensProcessados(), itens);
    EXPECT_EQ(std::stoi(db.scalar("select count(*) from vorna_pcp.producao_automatica")), itens);
    confereBanco(83);
}

TEST_F(SoakLinhaTest, ReaderAndScaleAccountForEveryItem)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // TMPDIR is set before the channel is built, so that PORT.INI is written under this test's
    // temporary folder.
    qputenv("TMPDIR", tmp.path().toLocal8Bit()); // PORT.INI stays in this test's folder
    auto& portas = vorna::io::PortMap::instance();
    portas.clear();
    // The serial names COM6 and COM3 are mapped to the pseudo-terminals the two simulators open in
    // the same folder.
    portas.setMapping(QStringLiteral("COM6"), tmp.filePath(QStringLiteral("reader")));
    portas.setMapping(QStringLiteral("COM3"), tmp.filePath(QStringLiteral("scale")));
    Simulador leitor(programa("reader-sim", "vorna-reader-sim"),
                     {QStringLiteral("--pty"), tmp.filePath(QStringLiteral("reader")), QStringLiteral("--suffix"),
                      QStringLiteral("\\r")});
    Simulador balanca(programa("scale-sim", "vorna-scale-sim"),
                      {QStringLiteral("--pty"), tmp.filePath(QStringLiteral("scale")), QStringLiteral("-p"),
                       QStringLiteral("generic"), QStringLiteral("-w"), QStringLiteral("9.875"), QStringLiteral("-i"),
                       QStringLiteral("40")});
    ASSERT_TRUE(leitor.pronto() && balanca.pronto());
    // A short window keeps the run short; long enough for a few scale frames
    // and for a second code to land inside it.
    db.exec("update vorna_pcp.linha_producao set timeout_pesagem = 300 where id_linha_producao = 82");
    auto& canal = canalDe(std::make_unique<CanalLeitorBalanca>(leitorEBalancaGenerica()));
    iniciaThread(configuracao(82, "Serial"), canal);

    int proxima = 21;
    int itens = 0;
    // Codes go to the reader, and each call waits until the thread has processed the number of
    // items passed in.
    const auto envia = [&](const QString& codigos, int novos) {
        leitor.comando(codigos);
        itens += novos;
        ASSERT_TRUE(esperar([&] { return m_thread->itensProcessados() >= itens; }, 30000))
            << codigos.toStdString() << " items " << m_thread->itensProcessados() << " of " << itens;
    };
    // The scale in a mode (or weight) for one box, then steady again.
    const auto comBalanca = [&](const QString& comando, const QString& codigo) {
        balanca.comando(comando);
        envia(codigo, 1);
        // The scale is put back to steady at 9.875 kg, the weight it started with, so the next box
        // weighs as normal.
        balanca.comando(QStringLiteral("mode steady"));
        balanca.comando(QStringLiteral("weight 9.875"));
    };
    for (int i = 0; i < m_n && !HasFatalFailure(); ++i) {
        switch (sorteia()) {
        case Passo::Boa:
            envia(codigoLeitor(proxima++), 1);
            break;
        case Passo::Repetida:
            // The same code again names a pre-label that has already produced a box.
            envia(codigoLeitor(proxima - 1), 1);
            break;
        case Passo::PesoZero:
            comBalanca(QStringLiteral("weight 0"), codigoLeitor(proxima++));
            break;
        case Passo::CaixaInexistente: // no window opens
            envia(codigoLeitor(999999), 1);
            break;
        case Passo::Lixo: // a code of the wrong length, then damaged scale frames
            // The truncated code counts as one item, and the next code weighed against garbled
            // frames counts as another, so this step adds two.
            envia(codigoLeitor(proxima).left(24), 1);
            comBalanca(QStringLiteral("mode garbled"), codigoLeitor(proxima++));
            break;
        case Passo::Reenvio: { // the same code again while its box weighs: not an item
            const QString c = codigoLeitor(proxima++);
            // The first code is not counted itself. The repeat is sent only once its weighing
            // window is open, and the pair counts as one item.
            leitor.comando(c);
            ASSERT_TRUE(esperar([&] { return canal.pesagemAtiva(); }));
            envia(c, 1);
            break;
        }
        case Passo::Rajada: // two codes in one write: the second is not the box on the scale
            // Two codes in one write count as one item, and the second pre-label is skipped.
            envia(codigoLeitor(proxima) + u'\n' + codigoLeitor(proxima + 1), 1);
            proxima += 2;
            break;
        case Passo::Partida: // a weight that never settles: the last reading is taken
            comBalanca(QStringLiteral("mode oscillating"), codigoLeitor(proxima++));
            break;
        case Passo::Queda: // a silent scale: no weight in the window
            comBalanca(QStringLiteral("mode demand"), codigoLeitor(proxima++));
            break;
        }
    }
    // A last good box: a code dropped inside a window must not turn up as an item.
    envia(codigoLeitor(proxima++), 1);
    EXPECT_EQ(m_thread->itensProcessados(), itens);
    EXPECT_EQ(std::stoi(db.scalar("select count(*) from vorna_pcp.producao_automatica")), itens);
    // At least one box must have been accepted, so the accounting checks do not pass on an empty
    // run.
    EXPECT_GT(std::stoi(db.scalar("select count(*) from vorna_pcp.lote_entrada")), 0);
    confereBanco(82);
}
