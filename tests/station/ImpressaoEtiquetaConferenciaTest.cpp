// The internal label check dialog offscreen on the demo plant (labels of
// order item 2, product 1002): typed by hand, a keyboard-type reader's keys
// and its one-second rule, the serial reader on a socat pty fed by the reader
// simulator, cancelling; and at the station, a box whose labels the label
// job links to it.
#include "station/TF_ImpressaoEtiquetaConferencia.h"
#include "station/TF_ImpressaoEtiquetas.h"
#include "station/TF_ImpressaoEtiquetasLogin.h"

#include "devices/ComDataPacket.h"
#include "devices/PortaSerial.h"
#include "forms/TF_MensagemPadrao.h"
#include "labels/TarefaEtiqueta.h"
#include "labels/ui/TelaEtiquetaWidgets.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/io/PortMap.h"
#include "tests/forms/RespostaModal.h"
#include "tests/station/EstacaoAberta.h"
#include "tests/support/Espera.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using vorna::station::TF_ImpressaoEtiquetaConferencia;
using vorna::test::RespostaModal;
using vorna::test::TestDatabase;

namespace {

const QString kLivre2 = QStringLiteral("0000000002000010020002");
const QString kLivre4 = QStringLiteral("0000000002000010020004");

// The bar-code reader simulator on a socat pty; a line on its input is a code.
class LeitorSimulado final {
public:
    // The simulator is started with `link` as its pty and given 5 s to start. Its output is then
    // polled in 100 ms slices, up to 100 times (about 10 s), stopping at the first line that
    // starts with "ready". If that line never comes, pronto() stays false and the test stops on
    // its assertion.
    explicit LeitorSimulado(const QString& link)
    {
        m_proc.start(qEnvironmentVariable("VORNA_BINARY_DIR") + QStringLiteral("/tools/reader-sim/vorna-reader-sim"),
                     {QStringLiteral("--pty"), link});
        m_proc.waitForStarted(5000);
        // The loop also checks that the process is running, so a simulator that has died ends the
        // wait at once.
        for (int i = 0; i < 100 && !m_pronto && m_proc.state() == QProcess::Running; ++i) {
            m_proc.waitForReadyRead(100);
            m_pronto = m_proc.readLine().startsWith("ready");
        }
    }
    // The simulator is asked to quit on its input and killed if it has not finished after 3 s, so
    // a stuck one does not keep the pty.
    ~LeitorSimulado()
    {
        m_proc.write("quit\n");
        if (!m_proc.waitForFinished(3000))
            m_proc.kill();
    }
    bool pronto() const { return m_pronto; }
    // One line on the simulator's input is one code sent on its pty; the packet can carry NUL
    // bytes as they are.
    void le(const QByteArray& codigo) { m_proc.write(codigo + '\n'); }

private:
    QProcess m_proc;
    bool m_pronto = false;
};

class ImpressaoEtiquetaConferenciaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qputenv("ClientName", "ESTACAO01"); }

    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // Each case points TMPDIR at its own temporary folder, so the PORT.INI the dialog writes
        // stays inside that case.
        qputenv("TMPDIR", tmp.path().toLocal8Bit()); // PORT.INI goes to this test's folder
        // PortMap is one instance per process; it is cleared here and in TearDown so the COM3
        // mapping the serial case makes does not reach the case that expects COM3 to be mapped
        // nowhere.
        vorna::io::PortMap::instance().clear();
        session = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("OPERADOR"),
                                           QStringLiteral("operador"));
        // Label 3 is linked to box 7001, numbered 00012345. Reading label 3 therefore gets the
        // "already read in the box ( 00012345)" message in the typed-code table.
        db.exec("INSERT INTO vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa) VALUES (7001, '00012345')");
        db.exec("UPDATE vorna_pcp.etiqueta_interna SET id_lote_entrada = 7001 WHERE id_etiqueta_interna = 3");
        // The `1 = 0` filter gives no rows but fixes the three columns and their types. With
        // cached updates, labels the dialog appends stay in the query and are not written, so
        // recordCount() and lidas() count exactly the labels this dialog accepted.
        qEtq.setSql(QStringLiteral("SELECT CAST(NULL AS varchar(22)) CODBAR_ETIQUETA, CAST(NULL AS bigint) ID,"
                                   " CAST(NULL AS bigint) CODIGO_PRODUTO WHERE 1 = 0"));
        qEtq.setCachedUpdates(true);
        qEtq.open();
    }

    void TearDown() override { vorna::io::PortMap::instance().clear(); }

    // How the station reads codes: 'M' by hand (no serial port), 'T' a
    // keyboard-type reader, 'S' the serial reader.
    void leitor(char tipo)
    {
        // Worked example: 'M' sets terminal_sem_porta_serial = 1 and tipo_leitor = 'T'; 'T' sets 0
        // and 'T'; 'S' sets 0 and 'S'.
        db.exec(std::string("UPDATE vorna_pcp.parametro_balanca SET terminal_sem_porta_serial = ") +
                (tipo == 'M' ? "1" : "0") + ", tipo_leitor = '" + (tipo == 'S' ? "S" : "T") +
                "' WHERE estacao = 'ESTACAO01'");
    }

    // The dialog gets item 2 of the order. limpaCodigoPendente is counted each time it is called,
    // and the tests expect one call per code handled. zeraPecas is counted for the cancel case.
    // The function waits until the window is exposed and active so that key clicks reach it.
    std::unique_ptr<TF_ImpressaoEtiquetaConferencia> abre()
    {
        auto d = std::make_unique<TF_ImpressaoEtiquetaConferencia>(qEtq, 1);
        d->vIdItemTabelaPCP = 2;
        d->limpaCodigoPendente = [this] { ++pendentesLimpos; };
        d->zeraPecas = [this] { ++pecasZeradas; };
        d->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d.get()));
        return d;
    }

    // The operator's message a code gets (empty: none), after `faz` ran.
    QString mensagemDe(const std::function<void()>& faz)
    {
        QString texto;
        // The responder is installed before `faz` runs, so a message window opened modally during
        // `faz` is read and closed instead of blocking the test. Deleting through the QPointer
        // after `faz` is harmless even if the timer is already gone, because deleting null does
        // nothing.
        QPointer<QTimer> r = RespostaModal::quandoAbrir(
            [&](QWidget* w) {
                texto = static_cast<vorna::forms::TF_MensagemPadrao*>(w)->lblMsg->text();
                w->close();
            },
            [](QWidget* w) { return qobject_cast<vorna::forms::TF_MensagemPadrao*>(w) != nullptr; });
        faz();
        delete r.data();
        return texto;
    }

    // The rows are walked from the first to eof, so the list keeps the order in which labels were
    // appended. The query's cursor is left at eof.
    QStringList lidas()
    {
        QStringList l;
        for (qEtq.first(); !qEtq.eof(); qEtq.next())
            l << qEtq.fieldByName(QStringLiteral("CODBAR_ETIQUETA")).asString();
        return l;
    }

    QTemporaryDir tmp;
    TestDatabase db;
    std::unique_ptr<vorna::db::Session> session;
    vorna::db::Query qEtq;
    int pendentesLimpos = 0;
    int pecasZeradas = 0;
};

TEST_F(ImpressaoEtiquetaConferenciaTest, TypedCodesAreCheckedAndOnlyAcceptedOnesAppended)
{
    leitor('M');
    auto d = abre();
    EXPECT_FALSE(d->edtCodBarManual->isReadOnly());
    EXPECT_EQ(d->lblLidas->text(), "000");
    // Order matters in this table. The second kLivre2 gets "Etiqueta já Lida!" only because the
    // first one was appended. Each other code shows one refusal: 21 digits, a letter, another
    // product, another order, and a label already in a box.
    const struct {
        QString codigo;
        const char* mensagem;
    } casos[] = {
        {kLivre2, ""},
        {kLivre2, "Etiqueta já Lida!"},
        {QStringLiteral("000000000200001002000"), "Código de Barras Inválido, deverá possuir 22 posições!"},
        {QStringLiteral("00000000020000100200A2"), "Código de Barras Inválido, deverá possuir somente números!"},
        {QStringLiteral("0000000002000010010007"),
         "Etiqueta pertence ao produto (1001), diferente do produto da produção!"},
        {QStringLiteral("0000000001000010020001"), "Etiqueta Lida não pertence a ordem de Produção Selecionada !"},
        {QStringLiteral("0000000002000010020003"), "Etiqueta interna já foi lida já na montagem da caixa ( 00012345)!"},
        {kLivre4, ""},
    };
    for (const auto& c : casos) {
        const QString m = mensagemDe([&] {
            QTest::keyClicks(d->edtCodBarManual, c.codigo);
            EXPECT_FALSE(d->tmrLimpaCodigo->isActive()) << "typed by hand: no time limit";
            QTest::keyClick(d->edtCodBarManual, Qt::Key_Return);
        });
        EXPECT_EQ(m.toStdString(), c.mensagem) << qPrintable(c.codigo);
        // After every code, accepted or refused, the field is emptied and keeps the focus, so the
        // next code can be read at once.
        EXPECT_TRUE(d->edtCodBarManual->text().isEmpty());
        EXPECT_EQ(d->focusWidget(), d->edtCodBarManual);
    }
    EXPECT_EQ(lidas(), (QStringList{kLivre2, kLivre4}));
    EXPECT_EQ(d->lblLidas->text(), "002");
    // limpaCodigoPendente runs once per code, refused codes included: 8 cases give 8 calls.
    EXPECT_EQ(pendentesLimpos, int(std::size(casos)));
    // F5 confirms the read labels and closes the dialog.
    QTest::keyClick(d->edtCodBarManual, Qt::Key_F5);
    EXPECT_TRUE(d->vConfirmado);
    EXPECT_FALSE(d->isVisible());
}

TEST_F(ImpressaoEtiquetaConferenciaTest, KeyboardReaderTakesQrCodesAndClearsACodeSlowerThanASecond)
{
    leitor('T');
    auto d = abre();
    EXPECT_FALSE(d->edtCodBarManual->isReadOnly());
    // A QR code as the reader types it: only the digits between "=" and "&".
    QTest::keyClicks(d->edtCodBarManual, QStringLiteral("https://x.example/e?c=") + kLivre2 + QStringLiteral("&v=1"));
    EXPECT_EQ(d->edtCodBarManual->text(), kLivre2);
    // For a keyboard-type reader the one-second timer starts with the code's first key.
    EXPECT_TRUE(d->tmrLimpaCodigo->isActive());
    EXPECT_TRUE(mensagemDe([&] { QTest::keyClick(d->edtCodBarManual, Qt::Key_Return); }).isEmpty());
    EXPECT_FALSE(d->tmrLimpaCodigo->isActive()); // the next code gets its own second
    EXPECT_EQ(lidas(), QStringList{kLivre2});

    // A code still incomplete a second after its first key is cleared.
    QTest::keyClicks(d->edtCodBarManual, QStringLiteral("00000000020"));
    QTRY_VERIFY_WITH_TIMEOUT(d->edtCodBarManual->text().isEmpty(), 5000);
    EXPECT_FALSE(d->tmrLimpaCodigo->isActive());
    EXPECT_EQ(lidas(), QStringList{kLivre2});
}

TEST_F(ImpressaoEtiquetaConferenciaTest, SerialReaderPacketsOnAPtyAndThePortFreedOnClosing)
{
    leitor('S');
    LeitorSimulado sim(tmp.filePath(QStringLiteral("com3")));
    ASSERT_TRUE(sim.pronto());
    // COM3 is mapped to the simulator's pty before abre(), because the dialog's port must already
    // be open once abre() returns.
    vorna::io::PortMap::instance().setMapping(QStringLiteral("COM3"), tmp.filePath(QStringLiteral("com3")));
    auto d = abre();
    ASSERT_TRUE(d->ComPortLeitor->aberta());
    EXPECT_TRUE(d->edtCodBarManual->isReadOnly());
    // `lidas` is the running number of rows in qEtq after each packet. The third packet is 22
    // digits, a NUL and "999", and it is refused on length. The fourth has two NULs between 20
    // digits and "01"; the case expects it to be accepted as the third label.
    const struct {
        QByteArray pacote;
        const char* mensagem;
        int lidas;
    } casos[] = {
        {kLivre2.toLatin1(), "", 1},
        {"https://x.example/e?c=" + kLivre4.toLatin1() + "&v=1", "", 2},
        {QByteArray("0000000002000010020001", 22) + QByteArray(1, '\0') + "999", // NUL-laden and over-long
         "Código de Barras Inválido, deverá possuir 22 posições!", 2},
        {QByteArray("00000000020000100200", 20) + QByteArray(2, '\0') + "01", "", 3}, // NULs inside
    };
    for (const auto& c : casos) {
        QString texto;
        QPointer<QTimer> r = RespostaModal::quandoAbrir(
            [&](QWidget* w) {
                texto = static_cast<vorna::forms::TF_MensagemPadrao*>(w)->lblMsg->text();
                w->close();
            },
            [](QWidget* w) { return qobject_cast<vorna::forms::TF_MensagemPadrao*>(w) != nullptr; });
        const int antes = pendentesLimpos;
        sim.le(c.pacote);
        // Serial packets arrive asynchronously, so the case waits for pendentesLimpos to rise,
        // which shows the packet was handled, before it removes the responder and checks the
        // result.
        EXPECT_TRUE(vorna::test::esperar([&] { return pendentesLimpos > antes; })) << c.pacote.constData();
        delete r.data();
        EXPECT_EQ(texto.toStdString(), c.mensagem) << c.pacote.constData();
        EXPECT_EQ(qEtq.recordCount(), c.lidas) << c.pacote.constData();
    }
    // Closing lets the port go: the station's reader hears the next code.
    QTest::keyClick(d.get(), Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(d->ComPortLeitor->aberta());
    // A separate PortaSerial opening COM3 after Escape shows that the dialog released the port
    // when it closed.
    vorna::devices::PortaSerial estacao;
    estacao.setPorta(QStringLiteral("COM3"));
    ASSERT_TRUE(estacao.abrir());
    vorna::devices::ComDataPacket pacote;
    // The simulator ends a code with CR, so "\r" closes one packet; the expected text keeps that
    // CR.
    pacote.setStopString(QStringLiteral("\r"));
    pacote.setComPort(&estacao);
    QSignalSpy pacotes(&pacote, &vorna::devices::ComDataPacket::packet);
    sim.le("7891000100103");
    ASSERT_TRUE(vorna::test::esperar([&] { return pacotes.count() == 1; }));
    EXPECT_EQ(pacotes.at(0).at(0).toString(), "7891000100103\r");
}

TEST_F(ImpressaoEtiquetaConferenciaTest, AReaderPortThatCannotOpenIsToldToTheOperator)
{
    leitor('S'); // COM3, mapped nowhere
    const std::string aviso = "Porta de Comunicação parametrizada \"COM3\" não existe ou está indisponível.";
    // As the dialog comes: a warning box over it.
    QString texto;
    QWidget* sobre = nullptr;
    // The warning is matched by its object name, not by its class. Its parent is recorded to check
    // that the box sits over the dialog itself.
    QPointer<QTimer> r = RespostaModal::quandoAbrir(
        [&](QWidget* w) {
            texto = static_cast<QMessageBox*>(w)->text();
            sobre = w->parentWidget();
            w->close();
        },
        [](QWidget* w) { return w->objectName() == vorna::station::AvisoDispositivoEstacao::kNomeCaixa; });
    {
        auto d = abre();
        EXPECT_FALSE(d->ComPortLeitor->aberta());
        EXPECT_EQ(sobre, d.get());
    }
    delete r.data();
    EXPECT_EQ(texto.toStdString(), aviso);

    // Pointed elsewhere, as the station points it at its own: no box.
    vorna::test::AvisosDispositivoGravados avisos;
    ModalWatcher nenhuma;
    TF_ImpressaoEtiquetaConferencia d(qEtq, 1);
    d.avisoDispositivo = &avisos;
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(avisos.textos.join(u'|').toStdString(), aviso);
    EXPECT_EQ(nenhuma.seen(), 0);
}

TEST_F(ImpressaoEtiquetaConferenciaTest, CancellingReadLabelsAsksFirst)
{
    leitor('M');
    auto d = abre();
    // One label is read first, so the cancel has something to throw away and asks before doing so.
    mensagemDe([&] {
        QTest::keyClicks(d->edtCodBarManual, kLivre2);
        QTest::keyClick(d->edtCodBarManual, Qt::Key_Return);
    });
    QString pergunta;
    // Answering No keeps the dialog open with its labels. Answering Yes closes it unconfirmed and
    // zeroes the pieces exactly once.
    QPointer<QTimer> nao = RespostaModal::responde(QMessageBox::No, &pergunta);
    d->SpeedButton1->click();
    delete nao.data();
    EXPECT_EQ(pergunta.toStdString(), "Essa operação cancela todas as etiqueta lidas, deseja continuar?");
    EXPECT_TRUE(d->isVisible());
    QPointer<QTimer> sim = RespostaModal::responde(QMessageBox::Yes);
    d->SpeedButton1->click();
    delete sim.data();
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(d->vConfirmado);
    EXPECT_EQ(pecasZeradas, 1);
}

} // namespace

namespace {

// The station weighing product 1002 in order 1, whose operation 'P' makes it
// require internal labels; the sink is the printer.
class EtiquetasInternasEstacaoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        qputenv("ClientName", "ESTACAO01");
        // The label module is registered once for the suite, before any station is built.
        vorna::labels::registraEtiquetasModulo();
    }

    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        sink = std::make_unique<vorna::test::PrinterSinkProcess>();
        // Operation 'P' on order 1 is what makes product 1002 require internal labels in these
        // cases.
        db.exec("UPDATE vorna_pcp.tabela_pcp SET operacao = 'P' WHERE id_tabela_pcp = 1");
        session = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("OPERADOR"),
                                           QStringLiteral("operador"));
        // Every other window (the unmapped scale's and reader's warnings) is closed.
        respostas.setInterval(20);
        // The timer polls the active modal window every 20 ms. emCurso keeps the check dialog from
        // being handled twice while it stays up. Every other window is closed, and the text of
        // each TF_MensagemPadrao is kept in `mensagens` first.
        QObject::connect(&respostas, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || !w->isVisible() || w == emCurso)
                return;
            if (auto* c = qobject_cast<TF_ImpressaoEtiquetaConferencia*>(w)) {
                emCurso = c;
                ++dialogos;
                // Answered after this poll returns: the poll answers the windows it opens.
                QTimer::singleShot(0, c, [this, c] {
                    if (naConferencia)
                        naConferencia(*c);
                });
                return;
            }
            if (auto* m = qobject_cast<vorna::forms::TF_MensagemPadrao*>(w))
                mensagens << m->lblMsg->text();
            w->close();
        });
        respostas.start();
        login = std::make_unique<vorna::station::TF_ImpressaoEtiquetasLogin>();
        login->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(login.get()));
        ASSERT_TRUE(login->Q_Linha.locate(QStringLiteral("ID_LINHA_PRODUCAO"), 1));
        login->DBLookupComboBox2CloseUp();
        login->ComboBox1->setCurrentText(sink->address());
        estacao = std::make_unique<vorna::station::TF_ImpressaoEtiquetas>(*login);
        vorna::station::F_ImpressaoEtiquetas = estacao.get();
        estacao->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(estacao.get()));
        // Production is started as the button would start it, so the product edit accepts a code.
        estacao->B_ProducaoClick();
    }

    // The responder stops first. Any label job still pending is then awaited. The station is
    // destroyed before the login, because it was built from `*login`.
    void TearDown() override
    {
        respostas.stop();
        if (estacao)
            estacao->AguardaEtiqueta();
        estacao.reset();
        login.reset();
    }

    void digita(const QString& texto, QWidget* campo)
    {
        QTest::keyClicks(campo, texto);
        QTest::keyClick(campo, Qt::Key_Return);
    }

    QTemporaryDir tmp;
    TestDatabase db;
    std::unique_ptr<vorna::test::PrinterSinkProcess> sink;
    std::unique_ptr<vorna::db::Session> session;
    std::unique_ptr<vorna::station::TF_ImpressaoEtiquetasLogin> login;
    std::unique_ptr<vorna::station::TF_ImpressaoEtiquetas> estacao;
    QTimer respostas;
    QPointer<QWidget> emCurso;
    std::function<void(TF_ImpressaoEtiquetaConferencia&)> naConferencia;
    int dialogos = 0;
    QStringList mensagens;
};

TEST_F(EtiquetasInternasEstacaoTest, ConfirmedLabelsSetThePiecesAndGoIntoThePrintedBox)
{
    naConferencia = [this](TF_ImpressaoEtiquetaConferencia& c) {
        EXPECT_EQ(c.vIdItemTabelaPCP, 2);
        // The dialog's keys are tried on their own; here the codes arrive as a reader's.
        for (const QString& codigo : {kLivre2, kLivre4}) {
            // The text is set and the exit handler called directly, as when a reader fills the
            // field; this skips the typed-key path.
            c.edtCodBarManual->setText(codigo);
            c.edtCodBarManualExit();
        }
        EXPECT_EQ(c.lblLidas->text(), "002");
        c.SpeedButton2->click();
    };
    estacao->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(estacao.get()));
    estacao->Edit2->setFocus();
    digita(QStringLiteral("1002"), estacao->Edit2);
    // Exactly one check dialog must have opened; if not, the messages collected explain why.
    ASSERT_EQ(dialogos, 1) << qPrintable(mensagens.join(u'|'));
    EXPECT_TRUE(estacao->vProdutoExigeLeituraEtiqueta);
    // The piece count is taken from the two labels read and is locked against editing.
    EXPECT_EQ(estacao->AdrockSpinEdit1->value(), 2);
    EXPECT_FALSE(estacao->AdrockSpinEdit1->isEnabled());
    EXPECT_EQ(estacao->qEtq.recordCount(), 2);

    mensagens.clear();
    // Tare, net weight and the enabled button replace a real weighing, so F5 can print.
    estacao->lblTara->setText(QStringLiteral("0.800"));
    estacao->lblPesoLiq->setText(QStringLiteral("20.500"));
    estacao->BitBtn3->setEnabled(true);
    QWidget* alvo = estacao->focusWidget();
    QTest::keyClick(alvo ? alvo : estacao.get(), Qt::Key_F5);
    ASSERT_TRUE(estacao->v_gera_etiqueta) << qPrintable(mensagens.join(u'|'));
    // The label job runs on its own and may take up to 60 s. processEvents then lets its
    // completion handling run before the database is queried.
    ASSERT_TRUE(vorna::test::esperar([&] { return estacao->v_gera_etiqueta->FprocessoTerminado(); }, 60000));
    QCoreApplication::processEvents();
    EXPECT_EQ(db.scalar("SELECT count(*) FROM vorna_pcp.lote_entrada WHERE id_item_tabela_pcp = 2"), "1");
    // Labels 2 and 4, the two just read, are now linked to the one new box of item 2.
    EXPECT_EQ(db.scalar("SELECT string_agg(CAST(ei.id_etiqueta_interna AS text), ',' ORDER BY ei.id_etiqueta_interna)"
                        "  FROM vorna_pcp.etiqueta_interna ei JOIN vorna_pcp.lote_entrada le"
                        "    ON le.id_lote_entrada = ei.id_lote_entrada WHERE le.id_item_tabela_pcp = 2"),
              "2,4");
    EXPECT_EQ(estacao->qEtq.recordCount(), 0); // the next box reads its own
}

TEST_F(EtiquetasInternasEstacaoTest, ProductRequiringLabelsIsRefusedWithoutAny)
{
    // Cancelling the check leaves no labels read, so printing is refused with the F3 message and
    // no box is stored.
    naConferencia = [](TF_ImpressaoEtiquetaConferencia& c) { c.SpeedButton1->click(); };
    estacao->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(estacao.get()));
    estacao->Edit2->setFocus();
    digita(QStringLiteral("1002"), estacao->Edit2);
    ASSERT_EQ(dialogos, 1);
    mensagens.clear();
    estacao->lblTara->setText(QStringLiteral("0.800"));
    estacao->lblPesoLiq->setText(QStringLiteral("20.500"));
    estacao->BitBtn3->setEnabled(true);
    // Printing is triggered by calling the button's handler directly; with no labels read, it is
    // refused.
    estacao->BitBtn31Click();
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("É necessário informar as etiquetas Internas <F3>")});
    EXPECT_EQ(db.scalar("SELECT count(*) FROM vorna_pcp.lote_entrada"), "0");
}

TEST_F(EtiquetasInternasEstacaoTest, TheProductEntryRunAgainWhileTheCheckIsUpOpensNoSecondOne)
{
    // A product from the serial reader leaves its edit focused; the dialog
    // taking the focus runs the product entry again while it is up.
    int reentradas = 0;
    bool exige = false;
    naConferencia = [&](TF_ImpressaoEtiquetaConferencia& c) {
        // The first answer calls VerificaEtiquetaInterna again while its dialog is up. That call
        // reports that labels are required but opens no second dialog.
        if (reentradas++ == 0)
            exige = estacao->VerificaEtiquetaInterna(true);
        c.SpeedButton1->click();
    };
    estacao->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(estacao.get()));
    estacao->Edit2->setFocus();
    digita(QStringLiteral("1002"), estacao->Edit2);
    EXPECT_TRUE(exige);
    EXPECT_EQ(dialogos, 1) << qPrintable(mensagens.join(u'|'));
    // Once it is closed, the check opens again as before.
    estacao->VerificaEtiquetaInterna(true);
    EXPECT_EQ(dialogos, 2);
}

} // namespace
