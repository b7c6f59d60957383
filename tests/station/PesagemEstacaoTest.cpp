// The station's weighing with real devices: the scale simulator on a socat
// pty and on loopback TCP lights the lamp and enables confirm, and its death
// puts both out at once; weight on demand; the scale file; the standard
// weight and a negative tare at the station.
#include "station/TF_ImpressaoEtiquetas.h"
#include "station/TF_ImpressaoEtiquetasLogin.h"
#include "station/TF_ImpressaoEtiquetasTara.h"

#include "forms/TNumEdit.h"
#include "platform/io/PortMap.h"
#include "platform/sys/FormatSettings.h"
#include "platform/ui/DBLookupComboBox.h"
#include "tests/forms/RespostaModal.h"
#include "tests/station/EstacaoAberta.h"
#include "tests/support/Espera.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"
#include "tools/sim-common/PtyPair.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using vorna::station::TF_ImpressaoEtiquetas;
using vorna::station::TF_ImpressaoEtiquetasLogin;
using vorna::test::esperar;
using vorna::test::TestDatabase;

namespace {

// The scale simulator, running until the test ends or kills it.
class Balanca final {
public:
    // Starts the simulator from VORNA_BINARY_DIR and reads its output until a line starts with
    // "ready"; what follows the 6 characters "ready " is trimmed and kept as onde(). That is a pty
    // path, or with --tcp 0 the port, which the network test writes into ip_porta. The loop stops
    // after 10 s in all, or after 1 s with no output, leaving onde() empty for the test to assert
    // on.
    explicit Balanca(const QStringList& args)
    {
        m_proc.start(qEnvironmentVariable("VORNA_BINARY_DIR") + QStringLiteral("/tools/scale-sim/vorna-scale-sim"),
                     args);
        QElapsedTimer t;
        t.start();
        while (m_onde.isEmpty() && t.elapsed() < 10000 && m_proc.waitForReadyRead(1000)) {
            const QByteArray linha = m_proc.readLine();
            if (linha.startsWith("ready"))
                m_onde = QString::fromLatin1(linha.mid(6).trimmed());
        }
    }
    // A test that fails before calling mata() still leaves no simulator behind.
    ~Balanca() { mata(); }
    QString onde() const { return m_onde; }
    // Weights go out with three decimals: 12.345 is sent as "weight 12.345\n".
    void peso(double kg) { m_proc.write("weight " + QByteArray::number(kg, 'f', 3) + '\n'); }
    // kill() stops the process at once rather than asking it to quit, so the station sees its
    // device vanish mid-stream; the wait is capped at 3 s.
    void mata()
    {
        m_proc.kill();
        m_proc.waitForFinished(3000);
    }

private:
    QProcess m_proc;
    QString m_onde;
};

class PesagemEstacaoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qputenv("ClientName", "ESTACAO01"); }

    void SetUp() override
    {
        // PortMap is a process-wide singleton; it is cleared here and in TearDown so one test's
        // mappings never reach the next.
        auto& mapa = vorna::io::PortMap::instance();
        mapa.clear();
        // The reader gets a real pty pair, so COM3 opens. COM1 is the path where the scale
        // simulator will create its link, and COM2 points at a path nothing creates.
        leitor = std::make_unique<vorna::tools::PtyPair>(tmp.filePath(QStringLiteral("com3")));
        ASSERT_TRUE(leitor->start()) << qPrintable(leitor->erro());
        mapa.setMapping(QStringLiteral("COM1"), tmp.filePath(QStringLiteral("com1")));
        mapa.setMapping(QStringLiteral("COM2"), tmp.filePath(QStringLiteral("nenhuma")));
        mapa.setMapping(QStringLiteral("COM3"), leitor->link());
        session = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("OPERADOR"),
                                           QStringLiteral("operador"));
    }
    void TearDown() override { vorna::io::PortMap::instance().clear(); }

    // The old session is reset before the new one is made; the password is the lower-cased user
    // name, so "SUPERVISOR" signs in with "supervisor".
    void entra(const char* usuario)
    {
        session.reset();
        session = vorna::test::testSession(db, QStringLiteral("Data_Base"), QString::fromLatin1(usuario),
                                           QString::fromLatin1(usuario).toLower());
    }

    std::unique_ptr<TF_ImpressaoEtiquetas> abreEstacao() { return vorna::test::abreEstacao(login); }

    // F1 with a product entered.
    static void iniciaProducao(TF_ImpressaoEtiquetas& estacao)
    {
        // A description in Label5 stands in for a typed product; with it, the production button
        // must be enabled and its click must start the weighing.
        estacao.Label5->setText(QStringLiteral("1001 - Contrafilé Bovino Resfriado"));
        ASSERT_TRUE(estacao.B_Producao->isEnabled());
        estacao.B_Producao->click();
        ASSERT_TRUE(estacao.pesagemAtiva);
    }

    // confirmavel and apagada are not opposites: both are false when only one of the lamp and the
    // button is enabled, so each check proves that the two moved together.
    static bool confirmavel(const TF_ImpressaoEtiquetas& e)
    {
        return e.LedConfirma->isEnabled() && e.BitBtn3->isEnabled();
    }
    static bool apagada(const TF_ImpressaoEtiquetas& e)
    {
        return !e.LedConfirma->isEnabled() && !e.BitBtn3->isEnabled();
    }

    // Weighs a box through the simulator and checks the lamp; then kills it.
    static void pesaEMata(TF_ImpressaoEtiquetas& estacao, Balanca& balanca)
    {
        // The station must show "0.000" and stay unconfirmable at zero; only the 12.345 weight
        // lights it, with the net equal to the gross and Peso_Gravar holding that weight.
        balanca.peso(0);
        ASSERT_TRUE(esperar([&] { return estacao.lblPesoBruto->text() == u"0.000"; }))
            << qPrintable(estacao.lblPesoBruto->text());
        EXPECT_FALSE(confirmavel(estacao));
        balanca.peso(12.345);
        ASSERT_TRUE(esperar([&] { return confirmavel(estacao); })) << qPrintable(estacao.lblPesoBruto->text());
        EXPECT_EQ(estacao.lblPesoLiq->text().toStdString(), "12.345");
        EXPECT_DOUBLE_EQ(estacao.Peso_Gravar, 12.345);
        // The status check is run by hand instead of waiting for its timer.
        estacao.Timer1Timer();
        EXPECT_TRUE(estacao.StatusBalancaLigado());

        // After the kill, the lamp and the button must go out with no call from the test; then the
        // status check reports the scale off, and 200 ms of late bytes must not light them again.
        balanca.mata();
        ASSERT_TRUE(esperar([&] { return apagada(estacao); })) << "the lamp stays on after the scale died";
        estacao.Timer1Timer();
        EXPECT_FALSE(estacao.StatusBalancaLigado());
        QTest::qWait(200); // anything still buffered changes nothing
        EXPECT_TRUE(apagada(estacao));
    }

    // tmp is declared first, so it outlives the pty pair, the session and the windows that use
    // paths inside it.
    QTemporaryDir tmp;
    std::unique_ptr<vorna::tools::PtyPair> leitor;
    TestDatabase db;
    std::unique_ptr<vorna::db::Session> session;
    std::unique_ptr<TF_ImpressaoEtiquetasLogin> login;
};

TEST_F(PesagemEstacaoTest, SerialScaleOnAPtyLightsTheLampAndItsDeathPutsItOut)
{
    Balanca balanca({"--pty", tmp.filePath(QStringLiteral("com1")), "-p", "toledo", "-w", "0", "-i", "20"});
    ASSERT_FALSE(balanca.onde().isEmpty());
    auto estacao = abreEstacao();
    iniciaProducao(*estacao);
    pesaEMata(*estacao, balanca);
}

TEST_F(PesagemEstacaoTest, NetworkScaleOnLoopbackLightsTheLampAndItsDeathPutsItOut)
{
    // Port 0 lets the system choose a free port; onde() then holds the chosen number.
    Balanca balanca({"--tcp", "0", "-p", "toledo", "-w", "0", "-i", "20"});
    ASSERT_FALSE(balanca.onde().isEmpty());
    // A TOLEDO frame after its start character is 10 characters long.
    db.exec("update vorna_pcp.parametro_balanca_item set comunicacao = 'I', porta = null, ip = '127.0.0.1',"
            " ip_porta = " +
            balanca.onde().toStdString() + ", tamanho_buffer = 10 where id_parametro_balanca_item = 1");
    auto estacao = abreEstacao();
    iniciaProducao(*estacao);
    // A client object proves that the station took the network path rather than the serial one.
    ASSERT_NE(estacao->ssClientBalanca, nullptr);
    pesaEMata(*estacao, balanca);
}

TEST_F(PesagemEstacaoTest, WeightOnDemandWritesTheCommandCharacterAndReadsTheAnswer)
{
    // The same command value is given to the station's parameters and to the demand-mode
    // simulator, so the simulator answers only what the station writes.
    db.exec("update vorna_pcp.parametro_balanca_item set protocolo_captura_peso = 1, comando_leitura_balanca = 5"
            " where id_parametro_balanca_item = 1");
    Balanca balanca({"--pty", tmp.filePath(QStringLiteral("com1")), "-p", "toledo", "-m", "demand", "-w", "7.250",
                     "--command", "5"});
    ASSERT_FALSE(balanca.onde().isEmpty());
    auto estacao = abreEstacao();
    iniciaProducao(*estacao);
    // Nothing has been asked yet, so the gross label keeps its waiting text while confirm stays
    // enabled for the operator to ask.
    EXPECT_EQ(estacao->lblPesoBruto->text().toStdString(), "Aguardando pesagem...");
    EXPECT_TRUE(confirmavel(*estacao)) << "the operator confirms to ask for a weight";
    QTest::qWait(200);
    EXPECT_EQ(estacao->lblPesoBruto->text().toStdString(), "Aguardando pesagem...")
        << "the scale sends nothing unasked";
    // The request must report success and set Nova_Pesagem before the simulator's 7.250 arrives.
    ASSERT_TRUE(estacao->PedePesoBalanca());
    EXPECT_TRUE(estacao->Nova_Pesagem);
    ASSERT_TRUE(esperar([&] { return estacao->lblPesoLiq->text() == u"7.250"; }))
        << qPrintable(estacao->lblPesoLiq->text());
    // At standard weight the confirmation asks nothing. (Ticked without its
    // click: the click moves the focus out of the product edit, whose exit
    // sets "Peso Padrão" by the user's and the product's rights.)
    {
        const QSignalBlocker semClique(estacao->CheckBox5);
        estacao->CheckBox5->setChecked(true);
    }
    // With standard weight ticked, the same call asks the scale nothing and returns false.
    EXPECT_FALSE(estacao->PedePesoBalanca());
}

TEST_F(PesagemEstacaoTest, ScaleFileIsReadOnceAndDeleted)
{
    auto estacao = abreEstacao();
    const QString arquivo = tmp.filePath(QStringLiteral("peso.txt"));
    // The file path is set before production starts, which puts the station into file mode.
    login->arquivo_balanca = arquivo;
    iniciaProducao(*estacao);
    // Switching off and on again reapplies the scale setting with the file path set; Timer2 must
    // then be running.
    estacao->b_Liga->setChecked(false);
    estacao->b_Liga->setChecked(true);
    ASSERT_TRUE(estacao->Timer2->isActive());
    const auto escreve = [&](const char* linha) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(linha);
    };
    // The serial scale is not read in file mode.
    estacao->ComDataPacketBalancaPacket(QStringLiteral("\x02"
                                                       "0E 099999\r"));
    // A serial packet pushed in directly must not reach the display in file mode.
    EXPECT_NE(estacao->lblPesoBruto->text().toStdString(), "99.999");

    // Each write is read by one Timer2 tick and the file is deleted after it. The first file holds
    // zero followed by extra text, then the same line three times in a row; after them the gross
    // must show "12.500".
    for (const char* linha : {"xx 000000\r\nignored", "xx 001250\r\n", "xx 001250\r\n", "xx 001250\r\n"}) {
        escreve(linha);
        estacao->Timer2Timer();
        EXPECT_FALSE(QFile::exists(arquivo)) << linha;
    }
    EXPECT_EQ(estacao->lblPesoBruto->text().toStdString(), "12.500");
    EXPECT_TRUE(confirmavel(*estacao));
    escreve("xx 0A1250\r\n"); // half-written
    // A line that does not parse is still consumed and deleted, while the display keeps the last
    // good weight.
    estacao->Timer2Timer();
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_EQ(estacao->lblPesoBruto->text().toStdString(), "12.500");
}

// The product's details as the product entry opens them.
void abreDetalhes(TF_ImpressaoEtiquetas& e, const char* codigo, int item)
{
    // The product edit loses the focus first, while empty: its exit would
    // otherwise run the whole product entry over these made-up details.
    e.Edit2->clearFocus();
    // The query is closed before its SQL is replaced; the product row comes with the given item as
    // ID_ITEM_TABELA_PCP and 0 as LIMITE_PESO, so the station's methods see it as if a product had
    // been entered.
    e.Q_DetalhesProduto.close();
    e.Q_DetalhesProduto.setSql({QStringLiteral("SELECT P.*, CAST(:item AS bigint) ID_ITEM_TABELA_PCP, 0 LIMITE_PESO"),
                                QStringLiteral("  FROM VORNA_VEN.PRODUTO P WHERE P.CODIGO_PRODUTO = :codigo")});
    e.Q_DetalhesProduto.paramByName(QStringLiteral("item")).setValue(item);
    e.Q_DetalhesProduto.paramByName(QStringLiteral("codigo")).setValue(QString::fromLatin1(codigo));
    e.Q_DetalhesProduto.open();
}

TEST_F(PesagemEstacaoTest, StandardWeightOfAFixedWeightProduct)
{
    // Unlike OPERADOR, this user is expected to get standard weight.
    entra("SUPERVISOR");
    auto estacao = abreEstacao();
    iniciaProducao(*estacao);
    abreDetalhes(*estacao, "2001", 3); // fixed standard weight 10.000, packaging 0.450
    estacao->ConfiguraPesoPadrao();
    EXPECT_TRUE(estacao->CheckBox5->isChecked());
    EXPECT_FALSE(estacao->b_Liga->isChecked()) << "the scale is switched off";
    EXPECT_FALSE(estacao->CheckBox2->isChecked());
    EXPECT_FALSE(estacao->pesagemAtiva);
    // The standard-weight field holds the weight plus its packaging, 10.000 + 0.450 = 10.450,
    // while the net shows 10.000.
    EXPECT_EQ(estacao->ndtPesoPadrao->text().toStdString(), "10.450");
    EXPECT_EQ(estacao->lblPesoLiq->text().toStdString(), "10.000");
    // Entering the field puts the lamp and the button out; leaving it makes the box confirmable
    // with Peso_Gravar at 10.0.
    estacao->ndtPesoPadraoEnter();
    EXPECT_TRUE(apagada(*estacao));
    estacao->ndtPesoPadraoExit();
    EXPECT_TRUE(confirmavel(*estacao));
    EXPECT_NEAR(estacao->Peso_Gravar, 10.0, 1e-9);

    // Unticking switches the scale back on and restarts the weighing, with the gross reset and
    // nothing confirmable.
    estacao->CheckBox5->setChecked(false);
    EXPECT_TRUE(estacao->b_Liga->isChecked());
    EXPECT_TRUE(estacao->pesagemAtiva);
    EXPECT_TRUE(apagada(*estacao));
    EXPECT_EQ(estacao->lblPesoBruto->text().toStdString(), "0.000");
}

TEST_F(PesagemEstacaoTest, UserWithoutTheRightNeverGetsStandardWeight)
{
    auto estacao = abreEstacao(); // OPERADOR: no UTILIZA_PESO_PADRAO
    iniciaProducao(*estacao);
    abreDetalhes(*estacao, "2001", 3);
    estacao->ConfiguraPesoPadrao();
    // Without the right, the box stays unticked and disabled, and the scale stays switched on.
    EXPECT_FALSE(estacao->CheckBox5->isChecked());
    EXPECT_FALSE(estacao->CheckBox5->isEnabled());
    EXPECT_TRUE(estacao->b_Liga->isChecked());
}

TEST_F(PesagemEstacaoTest, TareOfTheBoxAndItsNegativeWarning)
{
    auto estacao = abreEstacao();
    iniciaProducao(*estacao);
    abreDetalhes(*estacao, "4001", 10); // carcass: company trolley 1.500, own hook 0.400
    EXPECT_TRUE(estacao->Atualiza_Tara());
    // Trolley and hook add up: 1.500 + 0.400 = 1.900.
    EXPECT_EQ(estacao->lblTara->text().toStdString(), "1.900");
    EXPECT_EQ(estacao->lblCarretilha->text().toStdString(), "1.500");
    EXPECT_EQ(estacao->lblGancheira->text().toStdString(), "0.400");

    // Recipient and rods: 3 rods of 0.150 in the 2.100 box, on 0.450 of packaging.
    abreDetalhes(*estacao, "2002", 11);
    estacao->ConfiguraRecipienteIndustrial(QStringLiteral("2002"));
    ASSERT_FALSE(estacao->pnlTaraRecipienteIndustrial->isHidden());
    estacao->edtVaras->setValue(3);
    // The rods weigh 3 × 0.150 = 0.450; with the 2.100 box and the 0.450 packaging the tare is
    // 3.000.
    estacao->CalculaTaraRecipiente();
    EXPECT_EQ(estacao->lblTaraVaras->text().toStdString(), "0.450");
    EXPECT_EQ(estacao->lblTaraRecipiente->text().toStdString(), "2.100");
    EXPECT_EQ(estacao->lblTara->text().toStdString(), "3.000");

    // With this value on item 1, the tare computed for product 1001 falls below zero, which raises
    // the warning checked below.
    db.exec("update vorna_pcp.item_tabela_pcp set tara_ordem_producao = 5 where id_item_tabela_pcp = 1");
    abreDetalhes(*estacao, "1001", 1);
    estacao->ConfiguraRecipienteIndustrial(QStringLiteral("1001"));
    EXPECT_TRUE(estacao->pnlTaraRecipienteIndustrial->isHidden());
    QString aviso;
    // Arms an Ok answer for the next message box and captures its text in aviso; it is armed again
    // before the second call, which raises its own warning.
    vorna::test::RespostaModal::responde(QMessageBox::Ok, &aviso);
    estacao->CalculaTaraRecipiente(); // no recipient any more: the tare again
    EXPECT_EQ(aviso.toStdString(), "O valor da tara não pode ser menor que zero! Verifique no cadastro do produto os "
                                   "pesos das embalagens e taras cadastradas!");
    aviso.clear();
    vorna::test::RespostaModal::responde(QMessageBox::Ok, &aviso);
    // A negative tare makes Atualiza_Tara return false and leaves the box unconfirmable.
    EXPECT_FALSE(estacao->Atualiza_Tara());
    EXPECT_FALSE(aviso.isEmpty());
    EXPECT_TRUE(apagada(*estacao));
}

// "<Alt+F6>Tara" serves products weighed in a recipient: it takes the
// operator to the recipient choice; for others it is off and Alt+F6 moves
// nothing. The tare dialog follows the outer packaging of the box each time
// the tare is computed.
TEST_F(PesagemEstacaoTest, AltF6TakesTheOperatorToTheRecipientAndTheTareDialogFollowsThePackaging)
{
    auto estacao = abreEstacao();
    iniciaProducao(*estacao);
    estacao->activateWindow();
    // Alt+F6 is sent as a real key event, so the window must be active for it to arrive.
    ASSERT_TRUE(QTest::qWaitForWindowActive(estacao.get()));
    ASSERT_TRUE(estacao->F_Tara);
    const auto altF6 = [&] {
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco ? foco : estacao.get(), Qt::Key_F6, Qt::AltModifier);
    };
    // The recipient product enables the tare button and Alt+F6 moves the focus to the recipient
    // combo; product 1001 leaves both unchanged.
    const struct {
        const char* produto;
        int item;
        bool recipiente;
    } casos[] = {{"2002", 11, true}, {"1001", 1, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.produto);
        abreDetalhes(*estacao, c.produto, c.item);
        estacao->ConfiguraRecipienteIndustrial(QString::fromLatin1(c.produto));
        ASSERT_TRUE(estacao->Atualiza_Tara());
        EXPECT_EQ(estacao->B_Tara->isEnabled(), c.recipiente);
        if (QWidget* foco = QApplication::focusWidget())
            foco->clearFocus(); // not the product edit: its exit would enter the product
        altF6();
        EXPECT_EQ(QApplication::focusWidget() == estacao->cmbRecipienteIndustrial, c.recipiente);
        // After each Atualiza_Tara, the tare dialog must hold the current outer packaging weight,
        // which must be above zero, and must not be shown.
        EXPECT_DOUBLE_EQ(estacao->F_Tara->NumEdit2->value(), estacao->peso_embalagem_externa);
        EXPECT_GT(estacao->F_Tara->NumEdit2->value(), 0);
        EXPECT_FALSE(estacao->F_Tara->isVisible());
    }
}

} // namespace
