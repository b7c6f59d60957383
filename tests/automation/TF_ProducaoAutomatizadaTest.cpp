// The automated production monitor on real widgets (offscreen), the demo
// plant, the Torfresma peer on a loopback port and the raw printer sink.
#include "automation/TF_ProducaoAutomatizada.h"
#include "automation/core/CanalAsuan.h"
#include "automation/core/CanalTorfresma.h"
#include "automation/core/ConsultasMonitor.h"
#include "automation/core/ErrosAutomacao.h"
#include "forms/DBGrid.h"
#include "forms/TF_Listagem5.h"
#include "forms/TF_Preview.h"
#include "platform/db/OneShot.h"
#include "platform/db/Session.h"
#include "platform/ui/DBLookupComboBox.h"
#include "tests/automation/CanaisTeste.h"
#include "tests/support/Espera.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace vorna::automation;
using namespace vorna::automation::teste;
using vorna::test::esperar;

namespace {

// Builds one Torfresma record with product 000001001, the pre-label 81000000 + n padded to ten
// digits, the fixed "A1005%" part and the weight in grams. The %1 is filled by arg() and the
// trailing % stays as text. For example, registro(3) gives "000001001" + "0081000003" +
// "A1005%12345g".
QString registro(int n, const char* gramas = "12345")
{
    return QStringLiteral("000001001%1A1005%").arg(81000000 + n, 10, 10, QLatin1Char('0')) +
           QString::fromLatin1(gramas) + u'g';
}

// Listens on loopback port 0 so the system picks an unused port, then returns its number. The
// server closes when s leaves scope, which leaves the port unbound for the channel the monitor
// opens later.
quint16 portaLivre()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    return s.serverPort();
}

// Each test gets an open AUTOMACAO session, a free loopback port, a printer sink and a shown
// monitor. Every run the monitor starts builds its own CanalTorfresma on that one port, so a
// restarted run listens where the peer reconnects. Tests that need the equipment start the peer
// after pressing Iniciar, through conectaPeer.
class MonitorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_sessao = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("AUTOMACAO"),
                                            QStringLiteral("automacao"));
        // The session is opened before the monitor is built, so the form's queries have a
        // connection to run on.
        m_sessao->open();
        m_porta = portaLivre();
        m_monitor = std::make_unique<TF_ProducaoAutomatizada>();
        // A short pause after a failed run, so the restarts tested below happen within the tests'
        // waits.
        m_monitor->setPausaAposFalha(200);
        m_monitor->setFabricaCanal([this](const TF_ProducaoAutomatizada::LinhaEscolhida&) {
            return std::make_unique<CanalTorfresma>(m_porta, QHostAddress::LocalHost);
        });
        // Applied to each run's configuration: labels go to the sink's address, error labels skip
        // the queue, and a label may take up to 30 seconds.
        m_monitor->setAjusteConfiguracao([this](ConfiguracaoLeitura& c) {
            c.portaImpressora = m_sink.address();
            c.etiquetaErroNaFila = false;
            c.esperaEtiqueta = std::chrono::seconds(30);
        });
        m_monitor->show();
        // The company query being open shows the form has finished loading. ASSERT in SetUp only
        // leaves SetUp, so the test body still runs on a failure.
        ASSERT_TRUE(esperar([&] { return m_monitor->Q_Empresa.isActive(); }));
    }
    void TearDown() override
    {
        // A running monitor is stopped first. The peer goes before the monitor, so no record
        // arrives while the form is being destroyed.
        if (m_monitor && m_monitor->emExecucao())
            m_monitor->Parar();
        m_peer.reset();
        m_monitor.reset();
    }

    void conectaPeer()
    {
        // The peer process is pointed at m_porta, where the run's channel listens.
        m_peer = std::make_unique<Simulador>(programa("conveyor-peers", "vorna-torfresma-peer"),
                                             QStringList{QStringLiteral("--port"), QString::number(m_porta)});
        ASSERT_TRUE(m_peer->pronto());
    }
    // The peer logs each answer it receives as a line starting with "answer ".
    QStringList respostas() { return m_peer->linhasCom(QStringLiteral("answer ")); }
    // Sends a record until it is answered (the line may be restarting); its answer.
    QString envia(const QString& texto)
    {
        // Up to 10 attempts, each waiting 3000 for a new answer line. A record sent while the run
        // restarts may get no reply and is sent again. The answer returned is the first new line,
        // at index antes.
        for (int tentativa = 0; tentativa < 10; ++tentativa) {
            const auto antes = respostas().size();
            m_peer->comando(QStringLiteral("send ") + texto);
            if (esperar([&] { return respostas().size() > antes; }, 3000))
                return respostas().value(antes);
        }
        ADD_FAILURE() << "no answer to " << texto.toStdString();
        return {};
    }

    QString status() const { return m_monitor->edtprogresso->text(); }
    QColor corPainel() const { return m_monitor->pnInicio->palette().color(QPalette::Window); }
    // F10 is sent to the grid, where the operator's focus usually is.
    void f10() const { QTest::keyClick(m_monitor->cxGrid1, Qt::Key_F10); }
    std::string sql(const std::string& texto) const { return db.scalar(texto); }

    vorna::test::TestDatabase db;
    std::unique_ptr<vorna::db::Session> m_sessao;
    vorna::test::PrinterSinkProcess m_sink;
    quint16 m_porta = 0;
    std::unique_ptr<TF_ProducaoAutomatizada> m_monitor;
    std::unique_ptr<Simulador> m_peer;
};

TEST_F(MonitorTest, StartButtonFollowsLineDateAndRun)
{
    auto& m = *m_monitor;
    struct Estado {
        const char* passo;
        std::function<void()> faz;
        bool habilitado;
        QColor cor;
        const char* botao;
        bool escolhas; // line and date may be changed
    };
    // Each row is an action followed by the expected state. Grey with a disabled panel means no
    // line, green means ready, and red with "Parar" means running. Line and date can be changed
    // only while nothing runs. F10 on a run stops it like Parar does. F10 with no line chosen
    // changes nothing.
    const Estado estados[] = {
        {"no line", [] {}, false, QColor(160, 160, 164), "Iniciar", true},
        {"F10 without line", [&] { f10(); }, false, QColor(160, 160, 164), "Iniciar", true},
        {"line and date", [&] { m.escolheLinha(81); }, true, QColor(0, 128, 0), "Iniciar", true},
        {"running", [&] { m.btnInicio->click(); }, true, QColor(204, 0, 0), "Parar", false},
        {"F10", [&] { f10(); }, true, QColor(0, 128, 0), "Iniciar", true},
        {"running again", [&] { m.btnInicio->click(); }, true, QColor(204, 0, 0), "Parar", false},
        {"Parar", [&] { m.btnInicio->click(); }, true, QColor(0, 128, 0), "Iniciar", true},
    };
    EXPECT_EQ(status(), QStringLiteral("Aguardando iniciar o processo..."));
    for (const auto& e : estados) {
        e.faz();
        EXPECT_EQ(m.pnInicio->isEnabled(), e.habilitado) << e.passo;
        EXPECT_EQ(corPainel(), e.cor) << e.passo;
        EXPECT_EQ(m.btnInicio->text(), QLatin1String(e.botao)) << e.passo;
        EXPECT_EQ(m.DBLookupComboBox1->isEnabled(), e.escolhas) << e.passo;
        EXPECT_EQ(m.cxDateEdit1->isEnabled(), e.escolhas) << e.passo;
        // While running, the form refuses to close and stays visible. After a stop, the thread is
        // gone and the status reads "Parado".
        if (m.emExecucao()) {
            EXPECT_TRUE(esperar([&] { return status() == QStringLiteral("Aguardando a pesagem..."); })) << e.passo;
            EXPECT_FALSE(m.close()) << e.passo;
            EXPECT_TRUE(m.isVisible()) << e.passo;
        } else if (m.execucoes() > 0) {
            EXPECT_TRUE(esperar([&] { return !m.thread(); })) << e.passo;
            EXPECT_EQ(status(), QStringLiteral("Parado")) << e.passo;
        }
    }
    // Both "running" rows started a run, so two runs in all.
    EXPECT_EQ(m.execucoes(), 2);
    EXPECT_TRUE(m.close());
}

TEST_F(MonitorTest, CaptionSaysTheLinesKindAndTodasListsEveryLine)
{
    auto& m = *m_monitor;
    m.escolheLinha(83);
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Produção Automática - Asuan"));
    m.escolheLinha(81);
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Produção Automática - Conexão Balança/Leitor Serial"));

    db.exec("insert into vorna_pcp.producao_automatica (id_producao_automatica, id_linha_producao,"
            " data_criacao, mensagem_erro) values (1, 80, localtimestamp, 'a'), (2, 81, localtimestamp, 'b'),"
            " (3, 82, localtimestamp - interval '1 day', 'c')");
    m.btnatualizarClick();
    EXPECT_EQ(m.MainTable.recordCount(), 1);
    m.escolheLinha(0);
    EXPECT_EQ(m.DBLookupComboBox1->currentText(), QStringLiteral("TODAS"));
    EXPECT_EQ(m.MainTable.recordCount(), 2);
    m.cxDateEdit1->setDate(m.cxDateEdit1->date().addDays(-1));
    EXPECT_EQ(m.MainTable.recordCount(), 1);
    // "TODAS" can be started like any line.
    m.btnInicio->click();
    EXPECT_TRUE(m.emExecucao());
}

TEST_F(MonitorTest, ItemsAreListedNewestFirstAndRestartsLoseAndDoubleNothing)
{
    auto& m = *m_monitor;
    // A short restart interval makes runs restart while the 12 items arrive 150 apart, so
    // execucoes passes 2.
    m.setIntervaloReinicio(700);
    m.escolheLinha(81);
    m.btnInicio->click();
    conectaPeer();
    const int itens = 12;
    for (int n = 1; n <= itens; ++n) {
        const QString resposta = envia(registro(n));
        // An item answered by a run that then stopped may come back once: its box is used.
        EXPECT_TRUE(resposta == hexAnsi(CanalTorfresma::respostaAceito()) ||
                    resposta == hexAnsi(QStringLiteral("400: ") + erro::E0005))
            << n;
        QTest::qWait(150);
    }
    EXPECT_GT(m.execucoes(), 2);
    EXPECT_EQ(sql("select count(*) from vorna_pcp.lote_entrada where id_linha_producao = 81"), std::to_string(itens));
    EXPECT_EQ(sql("select count(distinct id_pre_etiqueta) from vorna_pcp.producao_automatica"
                  " where id_lote_entrada is not null"),
              std::to_string(itens));
    // A zero weight is refused with E0002, and the list's newest row carries that message.
    EXPECT_EQ(envia(registro(itens + 1, "0")), hexAnsi(QStringLiteral("400: ") + erro::E0002));
    // The list: newest first, with the box's weights and the message.
    ASSERT_TRUE(esperar([&] {
        m.btnatualizarClick();
        return m.MainTable.recordCount() >= itens + 1;
    }));
    EXPECT_TRUE(m.MainTable.fieldByName(QStringLiteral("MENSAGEM")).asString().startsWith(u"ERROR_0002"));
    m.Parar();
    // A stop may wait for the run to finish its current item, hence the long wait.
    EXPECT_TRUE(esperar([&] { return !m.thread(); }, 30000));
}

// The refresh after each item brings the day's list up to date without
// reading it again: the items' rows come on top, the row the operator looks
// at stays his current row.
TEST_F(MonitorTest, ItemsOfARunComeOnTopOfTheListAndTheOperatorsRowStays)
{
    auto& m = *m_monitor;
    db.exec("insert into vorna_pcp.producao_automatica (id_producao_automatica, id_linha_producao,"
            " data_criacao, mensagem_erro) select g, 81, localtimestamp, 'ERROR_0002: Peso zerado'"
            " from generate_series(1, 80) g");
    m.escolheLinha(81);
    ASSERT_EQ(m.MainTable.recordCount(), 80);
    // Row 9 is id 80 − 9 = 71.
    m.cxGrid1->setCurrentIndex(m.cxGrid1->model()->index(9, 0));
    ASSERT_EQ(m.MainTable.fieldByName(QStringLiteral("ID_PRODUCAO_AUTOMATICA")).asLargeInt(), 71);
    int leituras = 0;
    // Counts every reopen of the table. It must stay 0: the new rows are merged into the list, not
    // re-read.
    m.MainTable.beforeOpen = [&leituras](vorna::db::Dataset&) { ++leituras; };
    // Moves the sequence past 1000, so the run's rows get ids above the existing 80 and sort on
    // top.
    db.exec("select setval('vorna_pcp.sq_producao_automatica', 1000)");

    m.btnInicio->click();
    conectaPeer();
    EXPECT_EQ(envia(registro(1)), hexAnsi(CanalTorfresma::respostaAceito()));
    EXPECT_EQ(envia(registro(2, "0")), hexAnsi(QStringLiteral("400: ") + erro::E0002));
    // 80 rows plus one per item makes 82.
    ASSERT_TRUE(esperar([&] { return m.MainTable.recordCount() == 82; })) << m.MainTable.recordCount();
    EXPECT_EQ(leituras, 0);
    EXPECT_EQ(m.MainTable.fieldByName(QStringLiteral("ID_PRODUCAO_AUTOMATICA")).asLargeInt(), 71);
    // Two rows were inserted above, so the operator's row moved from 9 to 11 and is still id 71.
    EXPECT_EQ(m.cxGrid1->currentIndex().row(), 11);
    const int mensagem = m.MainTable.fieldByName(QStringLiteral("MENSAGEM")).index();
    EXPECT_TRUE(m.MainTable.rowValue(0, mensagem).toString().startsWith(u"ERROR_0002")); // the newest
    EXPECT_EQ(m.MainTable.rowValue(1, mensagem).toString(), QStringLiteral("Gerado Lote Entrada"));
    const int peso = m.MainTable.fieldByName(QStringLiteral("PESO_LIQUIDO")).index();
    // Row 1 is item 1's box, read at 12345 g, and shows its net weight in the list.
    EXPECT_GT(m.MainTable.rowValue(1, peso).toDouble(), 12.0);
    m.Parar();
    EXPECT_TRUE(esperar([&] { return !m.thread(); }, 30000));
}

TEST_F(MonitorTest, AFailedRunReturnsToReadyAndAnotherRestartsWhenChecked)
{
    auto& m = *m_monitor;
    // The controller's library is not there: the run cannot be made.
    m.setFabricaCanal([](const TF_ProducaoAutomatizada::LinhaEscolhida&) { return nullptr; });
    m.escolheLinha(83);
    // Restart on failure is checked here. The second part of this test relies on it.
    m.cbReiniciaThread->setChecked(true);
    m.btnInicio->click();
    EXPECT_FALSE(m.emExecucao());
    EXPECT_TRUE(m.vErroThread);
    EXPECT_TRUE(status().startsWith(QStringLiteral("Parado: ERROR_9994"))) << status().toStdString();

    // A run ended by its database: said, recorded, and restarted after the pause.
    m.setFabricaCanal([this](const TF_ProducaoAutomatizada::LinhaEscolhida&) {
        return std::make_unique<CanalTorfresma>(m_porta, QHostAddress::LocalHost);
    });
    m.escolheLinha(81);
    m.btnInicio->click();
    // The new run's thread must be running before the peer connects.
    ASSERT_TRUE(esperar([&] { return m.thread() && m.thread()->isRunning(); }));
    conectaPeer();
    // The run's own session is made with its first item.
    EXPECT_EQ(envia(registro(1)), hexAnsi(CanalTorfresma::respostaAceito()));
    // Every session of the line's user but the monitor's own: the run's.
    const QString monitor =
        vorna::db::valor(QStringLiteral("Data_Base"), QStringLiteral("SELECT pg_backend_pid()")).toString();
    // Ends every other AUTOMACAO backend in this database, which is the run's own session. The
    // next item then fails on its database.
    db.exec("select pg_terminate_backend(pid) from pg_stat_activity where datname = current_database()"
            " and usename = 'AUTOMACAO' and pid <> " +
            monitor.toStdString());
    m_peer->comando(QStringLiteral("send ") + registro(2));
    // The failure is recorded as ERROR_9999. The run starts again after the short pause set in
    // SetUp.
    ASSERT_TRUE(esperar([&] { return m.execucoes() >= 2; }, 20000)) << status().toStdString();
    EXPECT_TRUE(m.emExecucao());
    EXPECT_GE(std::stoi(sql("select count(*) from vorna_pcp.producao_automatica where mensagem_erro like"
                            " 'ERROR_9999%'")),
              1);
}

TEST_F(MonitorTest, F10OnAnAsuanRunTellsTheControllerTheLineIsNoLongerFree)
{
    auto& m = *m_monitor;
    // The PLC simulator picks its own port and reports it through onde(). The run's channel finds
    // it in VORNA_PLC_ADDRESS.
    Simulador plc(programa("plc-sim", "vorna-plc-sim"), {QStringLiteral("--port"), QStringLiteral("0")});
    ASSERT_TRUE(plc.pronto());
    qputenv("VORNA_PLC_ADDRESS", QByteArrayLiteral("127.0.0.1:") + plc.onde().toLatin1());
    m.setFabricaCanal([](const TF_ProducaoAutomatizada::LinhaEscolhida&) {
        // Tag names used by the simulator, with a library name and a host program under
        // VORNA_BINARY_DIR that the channel runs.
        const ParametrosPlc tags{QStringLiteral("WTClient.DLL"), QStringLiteral("Simulador.PLC.1"),
                                 QStringLiteral("Linha.Ident"), QStringLiteral("Linha.Dados"),
                                 QStringLiteral("Linha.Livre")};
        return std::make_unique<CanalAsuan>(tags, qEnvironmentVariable("VORNA_BINARY_DIR") + QStringLiteral("/host"));
    });
    m.escolheLinha(83);
    m.btnInicio->click();
    const auto chamadas = [&] { return plc.linhasCom(QStringLiteral("call ")); };
    // The run says the line is free, then polls the identifier.
    ASSERT_TRUE(esperar([&] { return chamadas().contains(QStringLiteral("WRITE 1 1 1")); })) << status().toStdString();
    // F10 from wherever the focus is, as the operator presses it.
    QTest::keyClick(m.focusWidget() ? m.focusWidget() : &m, Qt::Key_F10);
    ASSERT_TRUE(esperar([&] { return chamadas().contains(QStringLiteral("BYE")); }))
        << chamadas().mid(chamadas().size() - 8).join(u',').toStdString() << " | " << status().toStdString()
        << " running " << m.emExecucao();
    const QStringList feitas = chamadas();
    // The last write clearing the flag must come before BYE. The controller is told the line is no
    // longer free before the channel disconnects.
    const qsizetype zero = feitas.lastIndexOf(QStringLiteral("WRITE 1 1 0"));
    ASSERT_GE(zero, 0);
    EXPECT_LT(zero, feitas.indexOf(QStringLiteral("BYE")));
    EXPECT_TRUE(esperar([&] { return !m.thread(); }));
    EXPECT_FALSE(m.emExecucao());
}

TEST_F(MonitorTest, ErrorTableListsEveryCodeWithSamplesAndExportsToPdf)
{
    auto& m = *m_monitor;
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("erros.pdf"));
    int paginas = 0;
    // Catches the modal preview that btnTabelaErrosClick opens, reads its page count and exports
    // it to PDF while it is up.
    ModalWatcher watcher([&](QWidget* w) {
        auto* preview = qobject_cast<vorna::forms::TF_Preview*>(w);
        ASSERT_NE(preview, nullptr);
        paginas = preview->totalPaginas();
        EXPECT_TRUE(preview->exportaPdf(pdf));
    });
    m.btnTabelaErrosClick();
    EXPECT_EQ(watcher.seen(), 1);
    EXPECT_GE(paginas, 1);
    // A PDF over 1000 bytes has real content, not an empty file.
    EXPECT_GT(QFile(pdf).size(), 1000);

    auto& erros = m.Q_ListError;
    // Thirty codes are listed. Only the first ten carry sample text in LABEL2.
    ASSERT_EQ(erros.recordCount(), 30);
    QStringList codigos;
    for (erros.first(); !erros.eof(); erros.next()) {
        codigos << erros.fieldByName(QStringLiteral("CODIGO")).asString();
        const bool exemplos = codigos.size() <= 10;
        EXPECT_EQ(erros.fieldByName(QStringLiteral("LABEL2")).asString().isEmpty(), !exemplos) << codigos.size();
    }
    EXPECT_EQ(codigos.first(), QStringLiteral("ERROR_0001"));
    // Index 21 is ERROR_0022: the codes up to 0022 follow in order from 0001.
    EXPECT_EQ(codigos.at(21), QStringLiteral("ERROR_0022"));
    EXPECT_EQ(codigos.last(), QStringLiteral("ERROR_9999"));
    erros.first();
    EXPECT_EQ(erros.fieldByName(QStringLiteral("DESCRICAO")).asString(),
              QStringLiteral("Não leitura de pré-etiqueta na balança"));

    // The company's logo goes in the header.
    vorna::db::valor(QStringLiteral("Data_Base"), QStringLiteral("SELECT vorna.pkg_vorna_set_empresa(2)"));
    QImage logo(8, 4, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    db.exec("update vorna_fis.empresa set logotipo = decode('" + png.toHex().toStdString() +
            "', 'hex') where codigo_empresa = 2");
    const auto relatorio = m.criaTabelaErros();
    EXPECT_TRUE(relatorio->exportaPdf(pasta.filePath(QStringLiteral("logo.pdf"))));
    ASSERT_TRUE(relatorio->logotipo().has_value());
    EXPECT_EQ(relatorio->logotipo()->size(), QSize(8, 4));
}

TEST(CorDaMensagem, PaintsUsedBoxesAndGeneralErrorsNeverRaising)
{
    // E0005 is the only used-box colour. Any other text starting with "ERROR", even after spaces
    // or with a bad code, is a general error. "ERROR_0000", plain text and an empty message get no
    // colour.
    const std::pair<QString, CorMensagem> casos[] = {
        {erro::E0005, CorMensagem::CaixaUtilizada},
        {erro::E9992, CorMensagem::ErroGeral},
        {erro::E0001, CorMensagem::ErroGeral},
        {QStringLiteral("  ") + erro::E0006, CorMensagem::ErroGeral},
        {QStringLiteral("Gerado Lote Entrada"), CorMensagem::Nenhuma},
        {QStringLiteral("ERROR"), CorMensagem::ErroGeral},
        {QStringLiteral("ERROR_abcd: x"), CorMensagem::ErroGeral},
        {QStringLiteral("ERROR_0000"), CorMensagem::Nenhuma},
        {QString(), CorMensagem::Nenhuma},
    };
    for (const auto& [mensagem, cor] : casos)
        EXPECT_EQ(corDaMensagem(mensagem), cor) << mensagem.toStdString();
}

} // namespace
