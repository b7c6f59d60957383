// The station login and its two authorisation dialogs, offscreen, signed in
// as plant roles on the test cluster: what the login shows, its refusals,
// production by location, the station it opens and frees, and passwords that
// never appear in a message or the log.
#include "station/TF_ImpressaoEtiquetasLogin.h"
#include "station/TF_LoginLiberacaoPesagemDesossa.h"
#include "station/TF_VerificaSenha.h"

#include "forms/TF_MensagemPadrao.h"
#include "platform/db/Session.h"
#include "platform/ui/ApplicationExceptions.h"
#include "platform/ui/DBLookupComboBox.h"
#include "tests/forms/RespostaModal.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <stdexcept>

using vorna::station::TF_ImpressaoEtiquetasLogin;
using vorna::test::RespostaModal;
using vorna::test::TestDatabase;

namespace {

// Collects every Qt message of a test, so TearDown can scan the lines for passwords.
QStringList g_log;

void guardaLog(QtMsgType, const QMessageLogContext&, const QString& msg)
{
    g_log << msg;
}

// What a station shows while the login waits under it.
class EstacaoTeste : public QDialog {
public:
    // The object name lets watchers pick this dialog out. With falha set, exec throws before
    // anything is shown, standing in for a station that fails while opening.
    explicit EstacaoTeste(QWidget* parent, bool falha = false) : QDialog(parent), m_falha(falha)
    {
        setObjectName(QStringLiteral("EstacaoTeste"));
    }
    int exec() override
    {
        if (m_falha)
            throw std::runtime_error("a estação falhou ao abrir");
        return QDialog::exec();
    }

private:
    bool m_falha;
};

class ImpressaoEtiquetasLoginTest : public ::testing::Test {
protected:
    // The DO block creates SEMDIREITO only if it is absent, so running the suite again on the same
    // cluster does not fail on an existing role.
    static void SetUpTestSuite()
    {
        qputenv("ClientName", "ESTACAO01");
        TestDatabase(vorna::test::runCluster())
            .exec("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'SEMDIREITO') THEN"
                  " CREATE ROLE \"SEMDIREITO\" LOGIN PASSWORD 'semdireito' IN ROLE vorna_user; END IF; END $$");
    }

    // Everything ApplicationExceptions reports during a test is collected in erros for the
    // assertions.
    void SetUp() override
    {
        g_log.clear();
        m_handlerAnterior = qInstallMessageHandler(guardaLog);
        vorna::ui::ApplicationExceptions::install(
            [this](const std::exception& e) { erros << QString::fromUtf8(e.what()); });
    }
    // The exception handler and the message handler are restored first, then the log is scanned.
    // QString::contains is case-sensitive here, so the upper-case user names in the log do not
    // match these lower-case passwords.
    void TearDown() override
    {
        vorna::ui::ApplicationExceptions::install({});
        qInstallMessageHandler(m_handlerAnterior);
        for (const QString& linha : std::as_const(g_log))
            for (const char* senha : {"operador", "supervisor", "errada"})
                EXPECT_FALSE(linha.contains(QLatin1String(senha))) << qPrintable(linha);
    }

    // Signs in under the connection name Data_Base. The default is OPERADOR with the password
    // operador.
    void entra(const QString& usuario = QStringLiteral("OPERADOR"), const QString& senha = QStringLiteral("operador"))
    {
        session = vorna::test::testSession(db, QStringLiteral("Data_Base"), usuario, senha);
    }

    // The fabrica argument decides what the login builds as its station. Tests that only inspect
    // the form pass none.
    std::unique_ptr<TF_ImpressaoEtiquetasLogin> login(TF_ImpressaoEtiquetasLogin::FabricaEstacao fabrica = {})
    {
        auto form = std::make_unique<TF_ImpressaoEtiquetasLogin>(nullptr, std::move(fabrica));
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }

    // Types the password and presses Enter, answering the message box that follows (if any).
    static QString confirma(TF_ImpressaoEtiquetasLogin& form, const QString& senha)
    {
        // The responder must exist before Enter, because Enter blocks in the box. It is deleted
        // afterwards so it cannot answer a later box, and texto stays empty when no box appears.
        QString texto;
        QPointer<QTimer> resposta = RespostaModal::responde(QMessageBox::Ok, &texto);
        form.Edit2->setFocus();
        form.Edit2->clear();
        QTest::keyClicks(form.Edit2, senha);
        QTest::keyClick(form.Edit2, Qt::Key_Return);
        delete resposta.data();
        return texto;
    }

    // Reads the printer port stored on the given scale-parameter row, 1 by default.
    std::string porta(int id = 1)
    {
        return db.scalar("select porta_impressora_1 from vorna_pcp.parametro_balanca where id_parametro_balanca = " +
                         std::to_string(id));
    }

    TestDatabase db;
    std::unique_ptr<vorna::db::Session> session;
    QStringList erros;
    QtMessageHandler m_handlerAnterior = nullptr;
};

TEST_F(ImpressaoEtiquetasLoginTest, ShowsTheUsersLinesTheStoredPortAndTheControlsByName)
{
    db.exec("update vorna_pcp.parametro_balanca set porta_impressora_1 = '192.168.0.9:9100'"
            " where id_parametro_balanca = 1");
    db.exec("update vorna.config_vorna set arquivo_balanca = '/tmp/balanca.txt'");
    entra();
    auto form = login();
    EXPECT_EQ(form->Edit1->text(), "OPERADOR");
    EXPECT_TRUE(form->Edit1->isReadOnly());
    EXPECT_TRUE(form->Edit2->hasFocus());
    EXPECT_EQ(form->Edit2->echoMode(), QLineEdit::Password);
    // The company's default line (lowest id) is current and shown.
    EXPECT_EQ(form->DBLookupComboBox2->currentText(), "Desossa Bovinos");
    // Four lines are permitted to OPERADOR, and the default line gives origin "D".
    EXPECT_EQ(form->DBLookupComboBox2->count(), 4);
    EXPECT_EQ(form->v_origem, "D");
    EXPECT_FALSE(form->cmbProcessos->isVisible());
    // A stored port outside the fixed list is shown as typed text.
    EXPECT_EQ(form->ComboBox1->currentText(), "192.168.0.9:9100");
    EXPECT_EQ(form->ComboBox1->itemText(0), "TSPRN");
    EXPECT_EQ(form->arquivo_balanca, "/tmp/balanca.txt");
    // Without production by location, the location id is -1 and UsandoLocalProducao is false.
    EXPECT_EQ(form->ID_Local_Producao, -1);
    EXPECT_FALSE(form->UsandoLocalProducao);
    for (const char* nome : {"Edit1", "Edit2", "DBLookupComboBox2", "cmbProcessos", "ComboBox1", "Ok1", "Cancel1"})
        EXPECT_NE(form->findChild<QObject*>(QString::fromLatin1(nome)), nullptr) << nome;
    EXPECT_EQ(form->GroupBox1->title(), "Porta Impressora");
    EXPECT_EQ(form->lblProcesso->text(), "Processo");
    EXPECT_EQ(form->SpeedButton2->toolTip(), "Loga o usuário");
    EXPECT_EQ(form->SpeedButton1->toolTip(), "Fecha a tela");
    EXPECT_EQ(form->Ok1->shortcut(), QKeySequence(Qt::Key_Return));
    EXPECT_EQ(form->Cancel1->shortcut(), QKeySequence(Qt::Key_Escape));
}

TEST_F(ImpressaoEtiquetasLoginTest, ProcessesOnlyOnLinesWithStepsLowestManualSequenceFirst)
{
    entra();
    auto form = login();
    const int etapas = form->DBLookupComboBox2->findText(QStringLiteral("Desossa por Etapas"));
    ASSERT_GE(etapas, 0);
    form->DBLookupComboBox2->setCurrentIndex(etapas);
    // setCurrentIndex does not emit activated, which Qt sends only on user interaction. It is
    // emitted by hand so the form reacts as it does to a pick.
    emit form->DBLookupComboBox2->activated(etapas);
    EXPECT_EQ(form->Q_Linha.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asInteger(), 6);
    EXPECT_TRUE(form->cmbProcessos->isVisible());
    EXPECT_EQ(form->cmbProcessos->currentText(), "Porcionamento");
    EXPECT_EQ(form->Q_Processo.fieldByName(QStringLiteral("ID_PROCESSO")).asInteger(), 2);
    EXPECT_EQ(form->cmbProcessos->count(), 2);

    // Moving the line's dataset (as the station's own line combo does) follows too.
    form->Q_Linha.locate(QStringLiteral("ID_LINHA_PRODUCAO"), 2);
    EXPECT_EQ(form->DBLookupComboBox2->currentText(), "Miúdos");
    EXPECT_FALSE(form->cmbProcessos->isVisible());
    EXPECT_FALSE(form->Q_Processo.isActive());
}

TEST_F(ImpressaoEtiquetasLoginTest, DefaultLineOutsideTheListLeavesTheFirstListedLine)
{
    db.exec("update vorna_pcp.linha_producao set ativa = 0 where id_linha_producao = 1");
    entra();
    auto form = login();
    EXPECT_EQ(form->DBLookupComboBox2->currentText(), "Desossa por Etapas");
    EXPECT_EQ(form->Q_Linha.fieldByName(QStringLiteral("DESCRICAO")).asString(), "Desossa por Etapas");
    EXPECT_TRUE(form->cmbProcessos->isVisible());
}

TEST_F(ImpressaoEtiquetasLoginTest, WrongPasswordIsRefusedAndStillStoresThePort)
{
    entra();
    auto form = login();
    // The port is stored even though the password is refused: COM2 is in the table after the
    // failed attempt.
    form->ComboBox1->setCurrentText(QStringLiteral("COM2"));
    EXPECT_EQ(confirma(*form, QStringLiteral("errada")), "Senha e usuário não combinam !");
    EXPECT_EQ(porta(), "COM2");
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->conectou);
    EXPECT_TRUE(form->current_user.isEmpty());
    // The refusal leaves the form open, unconnected and with no current user.
    EXPECT_FALSE(form->Database_Login().isConnected());
    // An empty password is no password, whatever the server would trust.
    EXPECT_EQ(confirma(*form, QString()), "Senha e usuário não combinam !");
    EXPECT_TRUE(erros.isEmpty()) << qPrintable(erros.join(u'\n'));
}

TEST_F(ImpressaoEtiquetasLoginTest, NoPermittedLineWarnsAtOk)
{
    // SEMDIREITO has an employee row with imprimir_etiqueta_desossa 0, so its line assignment
    // yields an empty combo. The password itself is accepted.
    db.exec("insert into vorna_rh.funcionario (username, imprimir_etiqueta_desossa) values ('SEMDIREITO', 0)");
    db.exec("insert into vorna.empresa_usuario (usuario, codigo_empresa) values ('SEMDIREITO', 1)");
    db.exec("insert into vorna_pcp.usuario_linha_producao (id_usuario_linha_producao, id_linha_producao, usuario)"
            " values (50, 1, 'SEMDIREITO')");
    entra(QStringLiteral("SEMDIREITO"), QStringLiteral("semdireito"));
    auto form = login();
    EXPECT_EQ(form->DBLookupComboBox2->count(), 0);
    EXPECT_EQ(confirma(*form, QStringLiteral("semdireito")), "O Usuário sem permissão para esta operação ! ");
    EXPECT_TRUE(form->conectou);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(ImpressaoEtiquetasLoginTest, NoOpenOrderGivesTheExactMessageAndTheFormStays)
{
    // Both orders of line 1 (the deboning order and the pallet order) ended.
    db.exec("update vorna_pcp.historico_horas_tabela_pcp set data_fim = localtimestamp"
            " where id_tabela_pcp in (1, 960)");
    entra();
    int estacoes = 0;
    // The factory counts the stations built. None may be built when there is no open order.
    auto form = login([&](TF_ImpressaoEtiquetasLogin& l) {
        ++estacoes;
        return new EstacaoTeste(&l);
    });
    QString texto;
    RespostaModal::quandoAbrir([&](QWidget* w) {
        auto* m = qobject_cast<vorna::forms::TF_MensagemPadrao*>(w);
        ASSERT_NE(m, nullptr);
        texto = m->lblMsg->text();
        // The message appears in TF_MensagemPadrao at 27 points and is dismissed with reject.
        EXPECT_EQ(m->lblMsg->font().pointSize(), 27);
        m->reject();
    });
    QTest::keyClicks(form->Edit2, QStringLiteral("operador"));
    QTest::keyClick(form->Edit2, Qt::Key_Return);
    EXPECT_EQ(texto, "Não é possível iniciar a pesagem! \nNão existe Ordem de Produção ativa  para a linha 1 - "
                     "Desossa Bovinos !");
    EXPECT_EQ(estacoes, 0);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(ImpressaoEtiquetasLoginTest, AcceptedLoginOpensTheStationAndClosesWithIt)
{
    entra();
    const std::string idOperador = db.scalar("select user_id from vorna.all_users where username = 'OPERADOR'");
    QPointer<QDialog> aberta;
    bool referenciaDuranteEstacao = false;
    // The station comes from the factory. The watcher picks it by object name and checks the
    // login's state while the station is showing.
    auto form = login([&](TF_ImpressaoEtiquetasLogin& l) {
        aberta = new EstacaoTeste(&l);
        return aberta.data();
    });
    RespostaModal::quandoAbrir(
        [&](QWidget* w) {
            referenciaDuranteEstacao = vorna::station::F_ImpressaoEtiquetas == w;
            EXPECT_TRUE(form->conectou);
            EXPECT_EQ(form->current_user, "OPERADOR");
            // codigo_user must equal the user_id that all_users holds for OPERADOR.
            EXPECT_EQ(std::to_string(form->codigo_user), idOperador);
            EXPECT_EQ(form->Q_DireitosUsuarioEstorno.fieldByName(QStringLiteral("TIPO_PERMISSAO_ESTORNO")).asString(),
                      "U");
            EXPECT_TRUE(form->Database_Login().isConnected());
            // Rejecting the station ends it. The login then frees it, clears the global, closes
            // itself with mrOk and keeps LPT2 as the port.
            static_cast<QDialog*>(w)->reject();
        },
        [](QWidget* w) { return w->objectName() == QLatin1String("EstacaoTeste"); });
    form->ComboBox1->setCurrentText(QStringLiteral("LPT2"));
    QTest::keyClicks(form->Edit2, QStringLiteral("operador"));
    QTest::keyClick(form->Edit2, Qt::Key_Return);
    EXPECT_TRUE(referenciaDuranteEstacao);
    EXPECT_TRUE(aberta.isNull()) << "the station is freed";
    EXPECT_TRUE(vorna::station::F_ImpressaoEtiquetas.isNull());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), vorna::forms::mrOk);
    EXPECT_EQ(porta(), "LPT2");
}

TEST_F(ImpressaoEtiquetasLoginTest, ProductionByLocationWithAndWithoutTheUsersLocation)
{
    db.exec("update vorna_pcp.parametros set producao_por_local = 1 where codigo_empresa = 1");
    db.exec("insert into vorna_pcp.local_producao (id_local_producao, id_parametros, descricao)"
            " values (7, 1, 'Sala de Cortes')");
    entra();
    // The false pass runs first. The user's location row is inserted only before the true pass and
    // stays for it.
    for (const bool comLocal : {false, true}) {
        if (comLocal)
            db.exec("insert into vorna_pcp.local_producao_usuario (id_parametros, id_local_producao, usuario)"
                    " values (1, 7, 'OPERADOR')");
        QPointer<QDialog> aberta;
        int mostradas = 0;
        auto form = login([&](TF_ImpressaoEtiquetasLogin& l) { return (aberta = new EstacaoTeste(&l)).data(); });
        EXPECT_TRUE(form->UsandoLocalProducao);
        QString texto;
        QPointer<QTimer> caixa = RespostaModal::responde(QMessageBox::Ok, &texto);
        QPointer<QTimer> estacao = RespostaModal::quandoAbrir(
            [&](QWidget* w) {
                ++mostradas;
                EXPECT_EQ(form->ID_Local_Producao, 7);
                static_cast<QDialog*>(w)->reject();
            },
            [](QWidget* w) { return w->objectName() == QLatin1String("EstacaoTeste"); });
        QTest::keyClicks(form->Edit2, QStringLiteral("operador"));
        QTest::keyClick(form->Edit2, Qt::Key_Return);
        delete caixa.data();
        delete estacao.data();
        // Without a location, a message is shown, no station appears and the login closes with
        // mrCancel. With location 7, one station is shown holding id 7, and the login closes with
        // mrOk.
        EXPECT_EQ(mostradas, comLocal ? 1 : 0);
        EXPECT_EQ(texto, comLocal ? QString()
                                  : QStringLiteral("Nenhhum \"Local de Produção\" cadastrado para o usuário OPERADOR.\n"
                                                   " Informe o Local de Produção nos Parâmetros para continuar !"));
        EXPECT_TRUE(aberta.isNull()) << comLocal;
        EXPECT_TRUE(vorna::station::F_ImpressaoEtiquetas.isNull());
        EXPECT_FALSE(form->isVisible()) << "the login closes either way";
        EXPECT_EQ(form->result(), comLocal ? vorna::forms::mrOk : vorna::forms::mrCancel);
    }
}

// The station's exec throws. The exception reaches erros exactly once, and the station is freed,
// the global cleared and the login closed.
TEST_F(ImpressaoEtiquetasLoginTest, FailureAfterTheStationExistsFreesItAndClosesTheLogin)
{
    entra();
    QPointer<QDialog> aberta;
    auto form = login([&](TF_ImpressaoEtiquetasLogin& l) { return (aberta = new EstacaoTeste(&l, true)).data(); });
    QTest::keyClicks(form->Edit2, QStringLiteral("operador"));
    QTest::keyClick(form->Edit2, Qt::Key_Return);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_EQ(erros.first(), "a estação falhou ao abrir");
    EXPECT_TRUE(aberta.isNull());
    EXPECT_TRUE(vorna::station::F_ImpressaoEtiquetas.isNull());
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ImpressaoEtiquetasLoginTest, EscapeCancelsAnywhere)
{
    entra();
    auto form = login();
    // Escape cancels even with focus in the port combo, giving mrCancel.
    form->ComboBox1->setFocus();
    QTest::keyClick(form->ComboBox1, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), vorna::forms::mrCancel);
}

TEST_F(ImpressaoEtiquetasLoginTest, PasswordCheckDialogTriesTheCredentialsEvenOnEscape)
{
    entra();
    auto station = login(); // its own connection stays beside the dialog's
    vorna::station::TF_VerificaSenha dialogo;
    dialogo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
    // The dialog is prefilled with the session's user, OPERADOR, and focus starts in the password
    // field.
    EXPECT_EQ(dialogo.Usuario->text(), "OPERADOR");
    EXPECT_TRUE(dialogo.Senha->hasFocus());
    EXPECT_EQ(dialogo.windowTitle(), "Login");
    EXPECT_EQ(dialogo.Label1->text(), "Digite o nome do usuário e a senha");

    // A typed user name becomes upper case; Enter in it moves to the password.
    dialogo.Usuario->clear();
    QTest::keyClicks(dialogo.Usuario, QStringLiteral("supervisor"));
    EXPECT_EQ(dialogo.Usuario->text(), "SUPERVISOR");
    QTest::keyClick(dialogo.Usuario, Qt::Key_Return);
    EXPECT_TRUE(dialogo.Senha->hasFocus());

    QString texto;
    QPointer<QTimer> caixa = RespostaModal::responde(QMessageBox::Ok, &texto);
    QTest::keyClicks(dialogo.Senha, QStringLiteral("errada"));
    // Escape still checks the typed credentials. A wrong password gives the mismatch message and
    // leaves the dialog open, unproven, with focus in Senha.
    QTest::keyClick(dialogo.Senha, Qt::Key_Escape);
    delete caixa.data();
    EXPECT_EQ(texto, "Senha e usuário não combinam !");
    EXPECT_FALSE(dialogo.Conectou);
    EXPECT_TRUE(dialogo.isVisible());

    EXPECT_EQ(dialogo.focusWidget(), dialogo.Senha);
    dialogo.activateWindow(); // back from the message box
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
    dialogo.Senha->clear();
    QTest::keyClicks(dialogo.Senha, QStringLiteral("SUPERVISOR")); // forced to lower case
    EXPECT_EQ(dialogo.Senha->text(), "supervisor");
    // Escape with the right password proves SUPERVISOR, hides the dialog and opens a
    // Database_Senha session.
    QTest::keyClick(dialogo.Senha, Qt::Key_Escape);
    EXPECT_TRUE(dialogo.Conectou);
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_EQ(dialogo.Usuario->text(), "SUPERVISOR");
    EXPECT_NE(vorna::db::Session::find(QStringLiteral("Database_Senha")), nullptr);

    // The cancel button leaves it unproven.
    dialogo.show();
    // SpeedButton1 clears Conectou, even after the earlier success.
    dialogo.SpeedButton1->click();
    EXPECT_FALSE(dialogo.Conectou);
}

TEST_F(ImpressaoEtiquetasLoginTest, ReleaseLoginFailsSilentlyAndGivesTheUsersId)
{
    entra();
    const std::string idSupervisor = db.scalar("select user_id from vorna.all_users where username = 'SUPERVISOR'");
    vorna::station::TF_LoginLiberacaoPesagemDesossa dialogo;
    dialogo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
    // The user field starts with the session's user and is editable.
    EXPECT_EQ(dialogo.windowTitle(), "Login para Liberação");
    EXPECT_EQ(dialogo.Edit1->text(), "OPERADOR");
    EXPECT_FALSE(dialogo.Edit1->isReadOnly());

    // A wrong password: no message, closed, not released.
    int caixas = 0;
    // Counts any modal that appears. A wrong password here must show none, only closing the dialog
    // unreleased.
    QPointer<QTimer> vigia = RespostaModal::quandoAbrir([&](QWidget* w) {
        ++caixas;
        w->close();
    });
    dialogo.Edit1->setText(QStringLiteral("SUPERVISOR"));
    QTest::keyClicks(dialogo.Edit2, QStringLiteral("errada"));
    QTest::keyClick(dialogo.Edit2, Qt::Key_Return);
    delete vigia.data();
    EXPECT_EQ(caixas, 0);
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_FALSE(dialogo.Conected);

    dialogo.show();
    dialogo.Edit1->setText(QStringLiteral("SUPERVISOR"));
    dialogo.Edit2->clear();
    QTest::keyClicks(dialogo.Edit2, QStringLiteral("supervisor"));
    // The right password releases the dialog: it sets Username, sets UserCode to the user_id in
    // all_users, and opens a Database_Login_Liberacao session.
    QTest::keyClick(dialogo.Edit2, Qt::Key_Return);
    EXPECT_TRUE(dialogo.Conected);
    EXPECT_EQ(dialogo.Username, "SUPERVISOR");
    EXPECT_EQ(std::to_string(dialogo.UserCode), idSupervisor);
    EXPECT_NE(vorna::db::Session::find(QStringLiteral("Database_Login_Liberacao")), nullptr);

    // Escape cancels and keeps what an earlier OK proved.
    dialogo.show();
    // Escape closes the dialog but leaves Conected as the earlier OK set it.
    QTest::keyClick(dialogo.Edit2, Qt::Key_Escape);
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_TRUE(dialogo.Conected);
}

} // namespace
