// The module's life as the host drives it: start-up, session hand-over,
// language, the screens behind the exports with their clock check, and the
// error dialog as the application's exception handler.
#include "tests/support/ModalWatcher.h"

#include "forms/core/LanguageSwitch.h"
#include "platform/db/Abort.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/ui/ApplicationExceptions.h"
#include "shell/ScreenCatalog.h"
#include "shell/ScreenLauncher.h"
#include "shell/TDataModule_Library.h"
#include "shell/TF_Erro.h"
#include "shell/TF_ProcessarContabilizacaoInconsistencia.h"
#include "shell/VornaModule.h"
#include "shell/core/U_VORNA.h"
#include "tests/support/TestCluster.h"

#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>

using namespace vorna::shell;
using namespace vorna::ui;
using vorna::test::TestDatabase;

namespace {

// Fixture for the module's life cycle. One TestDatabase serves the suite. Each test starts the
// module and opens its own libpq connection as OPERADOR, playing the host.
class VornaModuleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_db = std::make_unique<TestDatabase>(); }
    static void TearDownTestSuite() { s_db.reset(); }

    void SetUp() override
    {
        VornaModule::startUp();
        ASSERT_TRUE(VornaModule::isStarted());
        m_conn = PQconnectdb(s_db->conninfo(QStringLiteral("OPERADOR"), QStringLiteral("operador")).c_str());
        ASSERT_EQ(PQstatus(m_conn), CONNECTION_OK) << PQerrorMessage(m_conn);
    }

    void TearDown() override
    {
        // libExit runs before PQfinish, so the module lets go of the host's handle before that
        // handle is freed.
        VornaModule::libExit();
        PQfinish(m_conn);
    }

    // What the host does before DBSync.
    void writeRow(const QString& name, const QString& value, int order)
    {
        // The byte arrays must outlive PQexecParams, because the values array points into their
        // data.
        const QByteArray n = name.toUtf8(), v = value.toUtf8(), o = QByteArray::number(order);
        const char* values[3] = {n.constData(), v.constData(), o.constData()};
        // All three values are sent as text parameters: null types, lengths and formats, with
        // result format 0.
        PGresult* r =
            PQexecParams(m_conn, "insert into vorna.vorna_session (name, c_value, n_value) values ($1, $2, $3)", 3,
                         nullptr, values, nullptr, nullptr, 0);
        EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
        PQclear(r);
    }

    std::string hostScalar(const char* sql)
    {
        PGresult* r = PQexec(m_conn, sql);
        // Returns the first cell, or an empty string when the statement failed or returned no
        // rows.
        std::string value = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        return value;
    }

    static std::unique_ptr<TestDatabase> s_db;
    PGconn* m_conn = nullptr;
};

std::unique_ptr<TestDatabase> VornaModuleTest::s_db;

QString memoText(QWidget* dialog)
{
    // Returns a marker text when the dialog has no Memo1, so a wrong dialog shows up in the
    // failure message instead of as an empty match.
    auto* memo = dialog->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    return memo ? memo->toPlainText() : QStringLiteral("<no Memo1>");
}

// A small screen standing in for the module's real ones.
class TestScreen final : public QDialog {
public:
    // The object name is what the ModalWatcher callbacks use to recognise this screen.
    TestScreen() { setObjectName(QStringLiteral("TestScreen")); }
};

} // namespace

// dbSync reads the hand-over rows in n_value order 1, 2, 3, adopts the host's handle without
// owning it, and deletes the rows. It also installs the exception handler and applies language 2.
TEST_F(VornaModuleTest, HandOverReadsTheRowsInOrderDeletesThemAndSetsTheLanguage)
{
    writeRow("*BDE*USER NAME", "OPERADOR", 2);
    writeRow("*BDE*LANGUAGE", "2", 3);
    writeRow("*BDE*SERVER NAME", "host=planta", 1);
    VornaModule::dbSync(m_conn);

    vorna::db::Session& database = DataModule_Library->Database1();
    EXPECT_EQ(database.params(), QStringList({"SERVER NAME=host=planta", "USER NAME=OPERADOR", "LANGUAGE=2"}));
    EXPECT_EQ(database.handle(), m_conn);
    EXPECT_FALSE(database.ownsConnection());
    EXPECT_EQ(hostScalar("select count(*) from vorna.vorna_session"), "0");
    EXPECT_TRUE(ApplicationExceptions::isInstalled());

    // Spanish on the real forms, open ones and new ones alike.
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main().activeLanguage(), 2);
    // Both the F_Erro already created and a form built afterwards show the Spanish texts.
    EXPECT_EQ(F_Erro->windowTitle(), QStringLiteral("Mensaje"));
    TF_ProcessarContabilizacaoInconsistencia form;
    EXPECT_EQ(form.findChild<QToolButton*>(QStringLiteral("B_Sair"))->text(), QStringLiteral("&Salir"));

    // A second hand-over without fresh rows: empty list, Portuguese.
    VornaModule::dbSync(m_conn);
    // Without fresh rows, the second dbSync leaves the parameter list empty and falls back to
    // language 1 on F_Erro as well.
    EXPECT_TRUE(database.params().isEmpty());
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main().activeLanguage(), 1);
    EXPECT_EQ(F_Erro->windowTitle(), QStringLiteral("Mensagem"));
}

// languageFrom keeps 2 or 3, with surrounding spaces trimmed. Anything else becomes 1: empty text,
// text that is not a number, or another number such as 7.
TEST_F(VornaModuleTest, LanguageValuesOtherThanTwoOrThreeMeanPortuguese)
{
    EXPECT_EQ(VornaModule::languageFrom("3"), 3);
    EXPECT_EQ(VornaModule::languageFrom(" 2 "), 2);
    EXPECT_EQ(VornaModule::languageFrom("abc"), 1);
    EXPECT_EQ(VornaModule::languageFrom(""), 1);
    EXPECT_EQ(VornaModule::languageFrom("7"), 1);
}

TEST_F(VornaModuleTest, AHandedOverSessionKeepsThePasswordInMemoryOnlyForASecondConnection)
{
    writeRow("*BDE*USER NAME", "OPERADOR", 1);
    VornaModule::dbSync(m_conn);
    // The module's connection parameters list the password, while the session's own parameter list
    // holds no trace of it.
    const QStringList params = DataModule_Library->parametrosConexao();
    EXPECT_TRUE(params.contains(QStringLiteral("PASSWORD=operador")));
    EXPECT_FALSE(DataModule_Library->Database1().params().join("\n").contains("operador"));
}

// Without a host session the module connects by itself and enters its role;
// the tables private to the connection still know which connection it is.
TEST_F(VornaModuleTest, OwnConnectionInTheModulesRoleUsesTheSessionPrivateTables)
{
    // Without a hand-over, parametrosPadrao builds the parameters from the settings and open()
    // gives the session a connection it owns.
    ModuleSettings settings;
    settings.server = s_db->serverName();
    settings.user = QStringLiteral("OPERADOR");
    settings.password = QStringLiteral("operador");
    vorna::db::Session& database = DataModule_Library->Database1();
    database.setParams(TDataModule_Library::parametrosPadrao(settings));
    database.open();
    ASSERT_TRUE(database.ownsConnection());
    vorna::db::Query papel;
    papel.sql() << QStringLiteral("select current_user || ',' || vorna.usuario() V");
    papel.open();
    // current_user is the role vorna_user, while vorna.usuario() still reports the login OPERADOR.
    EXPECT_EQ(papel.fieldByName(QStringLiteral("V")).asString(), QStringLiteral("vorna_user,OPERADOR"));

    InsereClausulaIn(7, 101);
    InsereClausulaIn(7, 102);
    vorna::db::Query in;
    in.sql() << QStringLiteral("select count(*) N from vorna.clausula_in where chave = 7");
    in.open();
    EXPECT_EQ(in.fieldByName(QStringLiteral("N")).asInteger(), 2);

    // Rows are written straight into vorna_session, and an inconsistency is recorded and then
    // saved. Each table then holds exactly one row, which gives "1,1".
    database.exec(QStringLiteral("insert into vorna.vorna_session (name, c_value) values ('*BDE*LANGUAGE', '2')"));
    database.exec(QStringLiteral("select vorna_fis.pkg_inconsistencia_contabil_registra(1, localtimestamp, 'k',"
                                 " 'NF', '1', 'sem conta')"));
    database.exec(QStringLiteral("select vorna_fis.pkg_inconsistencia_contabil_grava_inconsistencia()"));
    vorna::db::Query outras;
    outras.sql() << QStringLiteral("select (select count(*) from vorna.vorna_session) || ','"
                                   " || (select count(*) from vorna_fis.inconsistencia_contabilizacao) V");
    outras.open();
    EXPECT_EQ(outras.fieldByName(QStringLiteral("V")).asString(), QStringLiteral("1,1"));
    // After ApagaClausulaIn the query is closed and reopened, so the count is taken again.
    ApagaClausulaIn(7);
    in.close();
    in.open();
    EXPECT_EQ(in.fieldByName(QStringLiteral("N")).asInteger(), 0);
}

TEST_F(VornaModuleTest, ModalScreensOpenWithinThreeHoursOfTheServerClock)
{
    const QDateTime local(QDate(2026, 12, 15), QTime(8, 0));
    // Builds a ScreenLauncher whose server clock is the fixed local time plus the given offset,
    // and whose local clock is that fixed time.
    auto launcher = [&](qint64 offsetSecs) {
        return ScreenLauncher([=] { return local.addSecs(offsetSecs); }, [=] { return local; });
    };

    QPointer<QDialog> form = new TestScreen;
    QStringList modalNames;
    {
        ModalWatcher watcher([&](QWidget* w) { modalNames << w->objectName(); });
        // Exactly three hours ahead passes: the screen is shown modally once and deleted after it
        // closes.
        EXPECT_TRUE(launcher(3 * 3600).open(form, true));
    }
    EXPECT_EQ(modalNames, QStringList({"TestScreen"}));
    EXPECT_TRUE(form.isNull()); // freed once closed

    form = new TestScreen;
    QString warning;
    {
        ModalWatcher watcher([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w))
                warning = box->text();
        });
        // One second beyond three hours behind fails. The warning box shows kClockWarning, and the
        // form is deleted without ever being shown.
        EXPECT_FALSE(launcher(-(3 * 3600 + 1)).open(form, true));
    }
    EXPECT_EQ(warning, QString::fromUtf8(ScreenLauncher::kClockWarning));
    EXPECT_TRUE(form.isNull()); // freed without being shown

    // Modeless: no check, shown at once, left alive.
    form = new TestScreen;
    // A modeless open skips the clock check even at ten hours off. The screen stays alive, so the
    // test deletes it itself.
    EXPECT_TRUE(launcher(10 * 3600).open(form, false));
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    delete form.data();
}

// openScreen creates screens from the catalog by name. A modal screen is released after closing,
// while a modeless one is kept as lastCreated and shown. A name that is not registered gives a
// message box.
TEST_F(VornaModuleTest, ExportsOpenRegisteredScreensAndSayWhenOneIsMissing)
{
    VornaModule::dbSync(m_conn);
    ScreenCatalog::registerScreen(QStringLiteral("Ex_F_Teste"), [] { return new TestScreen; });
    int shown = 0;
    {
        ModalWatcher watcher([&](QWidget* w) { shown += w->objectName() == QLatin1String("TestScreen"); });
        // This uses the test database's real clock, so it depends on that server being within
        // three hours of the local machine.
        VornaModule::openScreen(QStringLiteral("Ex_F_Teste"), true); // real server clock
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(ScreenCatalog::lastCreated(QStringLiteral("Ex_F_Teste")), nullptr);

    VornaModule::openScreen(QStringLiteral("Ex_F_Teste"), false);
    QPointer<QWidget> modeless = ScreenCatalog::lastCreated(QStringLiteral("Ex_F_Teste"));
    ASSERT_FALSE(modeless.isNull());
    EXPECT_TRUE(modeless->isVisible());
    ScreenCatalog::unregisterScreen(QStringLiteral("Ex_F_Teste"));

    QString text;
    {
        ModalWatcher watcher([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w))
                text = box->text();
        });
        VornaModule::openScreen(QStringLiteral("Ex_F_LinhaProducao"), true);
    }
    EXPECT_EQ(text, QStringLiteral("Tela ainda não disponível nesta versão."));

    // LibExit frees what the exports left open.
    VornaModule::libExit();
    // libExit deletes the modeless screen the export left open, and the QPointer turns null.
    EXPECT_TRUE(modeless.isNull());
}

TEST_F(VornaModuleTest, AnExceptionFromAButtonClickReachesTranslate)
{
    VornaModule::dbSync(m_conn);
    const QString raw = QStringLiteral(
        "ERROR:  null value in column \"descricao\" of relation \"linha_producao\" violates not-null constraint");
    QPushButton button;
    // guarded wraps the slot so that its exception goes to the application handler instead of the
    // event loop.
    QObject::connect(&button, &QPushButton::clicked, guarded([&] { throw std::runtime_error(raw.toStdString()); }));
    QString shown;
    {
        ModalWatcher watcher([&](QWidget* w) { shown = memoText(w); });
        QTest::mouseClick(&button, Qt::LeftButton);
    }
    // F_Erro shows the not-null error translated, with the column named in upper case. The raw
    // server text is kept in sMensagemTecnica.
    EXPECT_EQ(shown, QStringLiteral("Campo obrigatório não informado: DESCRICAO")) << qPrintable(shown);
    EXPECT_EQ(F_Erro->sMensagemTecnica(), raw);

    // A silent abort shows nothing.
    QObject::connect(&button, &QPushButton::pressed, guarded([] { throw vorna::db::Abort(); }));
    ModalWatcher watcher;
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(watcher.seen(), 1); // the error of clicked again, nothing for the abort
}

// A server that writes its messages in Portuguese: the text says nothing the
// translation can read, the error's constraint name and SQLSTATE do.
TEST_F(VornaModuleTest, ADatabaseErrorIsTranslatedByItsConstraintAndSqlState)
{
    VornaModule::dbSync(m_conn);
    const QString texto = QStringLiteral("ERRO:  novo registro da relação viola restrição de verificação");
    QString shown;
    {
        ModalWatcher watcher([&](QWidget* w) { shown = memoText(w); });
        // The translation is chosen from SQLSTATE 23514 and the constraint name, since the
        // Portuguese text matches nothing.
        ApplicationExceptions::handle(vorna::db::ConstraintViolation(
            texto, QStringLiteral("23514"), {}, {}, {}, QStringLiteral("ck_linha_producao_tipo_processo")));
    }
    EXPECT_EQ(shown, QStringLiteral("Tipo de processo da linha inválido: use D, M, T, E, I ou B."));
    {
        ModalWatcher watcher([&](QWidget* w) { shown = memoText(w); });
        // A DatabaseError with SQLSTATE 42501 and no constraint maps to the permission message.
        ApplicationExceptions::handle(vorna::db::DatabaseError(texto, QStringLiteral("42501")));
    }
    EXPECT_EQ(shown, QStringLiteral("Sem permissão para esta operação no banco de dados."));
}

TEST_F(VornaModuleTest, WhenTheServerCannotTranslateTheRawTextIsShown)
{
    VornaModule::dbSync(m_conn);
    // Ending the host connection's backend leaves translation without a server. The raw text is
    // shown, and the technical message appends the translation failure.
    s_db->exec("select pg_terminate_backend(" + std::to_string(PQbackendPID(m_conn)) + ")");
    QString shown;
    {
        ModalWatcher watcher([&](QWidget* w) { shown = memoText(w); });
        ApplicationExceptions::handle(std::runtime_error("falha qualquer"));
    }
    EXPECT_EQ(shown, QStringLiteral("falha qualquer"));
    EXPECT_TRUE(
        F_Erro->sMensagemTecnica().startsWith(QStringLiteral("falha qualquer\r\n\r\nFalha ao traduzir a mensagem:")));

    // An error the server has no text for is shown as it came, too.
    PQreset(m_conn);
    // PQreset reconnects the host handle and dbSync hands it over again. A text with no known
    // translation is then shown unchanged.
    VornaModule::dbSync(m_conn);
    {
        ModalWatcher watcher([&](QWidget* w) { shown = memoText(w); });
        ApplicationExceptions::handle(std::runtime_error("algo sem tradução"));
    }
    EXPECT_EQ(shown, QStringLiteral("algo sem tradução"));
}

TEST_F(VornaModuleTest, CopiedTechnicalInformationHoldsTheLastErrorInFiveLines)
{
    VornaModule::dbSync(m_conn);
    {
        ModalWatcher watcher;
        F_Erro->Translate(QStringLiteral("primeiro"));
        F_Erro->Translate(QStringLiteral("segundo"));
    }
    // Only the last error is copied: "segundo" in both the displayed and technical sections. The
    // five CRLF pairs mark the header, message, blank line, second header and message.
    F_Erro->Copiarinformaestcnicas1Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral(
                  "****** Mensagem Exibida ******\r\nsegundo\r\n\r\n****** Mensagem Técnica ******\r\nsegundo\r\n"));
    {
        ModalWatcher watcher;
        F_Erro->Translate(QString());
    }
    // Even an empty message keeps the same five-line layout.
    EXPECT_EQ(F_Erro->informacoesTecnicas().count(QStringLiteral("\r\n")), 5);
}

// A message with upper-case CTB_ONLINE shows the recorded inconsistencies in a grid instead of the
// error dialog: two rows, six columns. It then deletes them from inconsistencia_contabil_sessao
// and keeps the earlier technical message.
TEST_F(VornaModuleTest, AccountingErrorsListTheInconsistenciesAndClearThem)
{
    VornaModule::dbSync(m_conn);
    PQclear(PQexec(m_conn,
                   "select vorna_fis.pkg_inconsistencia_contabil_registra(1, localtimestamp, 'K1', 'NF', '123', "
                   "'Conta contábil não informada')"));
    PQclear(PQexec(m_conn,
                   "select vorna_fis.pkg_inconsistencia_contabil_registra(1, localtimestamp, 'K2', 'NF', '124', "
                   "'Centro de custo inativo')"));
    {
        ModalWatcher watcher;
        F_Erro->Translate(QStringLiteral("anterior"));
    }
    int rows = -1;
    QString caption;
    QStringList heads;
    {
        ModalWatcher watcher([&](QWidget* w) {
            caption = w->windowTitle();
            if (auto* grid = w->findChild<QTableView*>()) {
                rows = grid->model()->rowCount();
                for (int c = 0; c < grid->model()->columnCount(); ++c)
                    heads << grid->model()->headerData(c, Qt::Horizontal).toString();
            }
        });
        F_Erro->Translate(QStringLiteral("ERRO: CTB_ONLINE: lançamento sem conta"));
        // Only the list dialog opens; no error dialog is shown alongside it.
        EXPECT_EQ(watcher.seen(), 1);
    }
    EXPECT_EQ(caption, QStringLiteral("Inconsistências Contábeis"));
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(heads, QStringList({"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"}));
    EXPECT_EQ(F_Erro->sMensagemTecnica(), QStringLiteral("anterior"));
    EXPECT_EQ(s_db->scalar("select count(*) from vorna_fis.inconsistencia_contabil_sessao"), "0");

    // Nothing recorded: nothing shown at all.
    {
        ModalWatcher watcher;
        // With no inconsistencies recorded, the marker opens no dialog at all.
        F_Erro->Translate(QStringLiteral("CTB_ONLINE"));
        EXPECT_EQ(watcher.seen(), 0);
    }
    // The marker in lower case is an ordinary error.
    {
        ModalWatcher watcher([&](QWidget* w) { caption = w->objectName(); });
        F_Erro->Translate(QStringLiteral("ctb_online"));
        EXPECT_EQ(watcher.seen(), 1);
    }
    EXPECT_EQ(caption, QStringLiteral("F_Erro"));
}

TEST_F(VornaModuleTest, AFailingListStillClearsTheInconsistencies)
{
    VornaModule::dbSync(m_conn);
    PQclear(PQexec(m_conn,
                   "select vorna_fis.pkg_inconsistencia_contabil_registra(1, localtimestamp, 'K1', 'NF', '1', 'x')"));
    // The list display is replaced with one that throws. The exception leaves Translate, yet the
    // recorded rows are still deleted.
    F_Erro->setListaInconsistencias([] { throw std::runtime_error("lista falhou"); });
    EXPECT_THROW(F_Erro->Translate(QStringLiteral("CTB_ONLINE")), std::runtime_error);
    EXPECT_EQ(s_db->scalar("select count(*) from vorna_fis.inconsistencia_contabil_sessao"), "0");

    // Through the handler the second failure ends in the last-resort box, not in the event loop.
    PQclear(PQexec(m_conn,
                   "select vorna_fis.pkg_inconsistencia_contabil_registra(1, localtimestamp, 'K1', 'NF', '1', 'x')"));
    QString text;
    {
        ModalWatcher watcher([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w))
                text = box->text();
        });
        // The rows were recorded again, since the first failure cleared them. Translating inside
        // the handler fails the same way, and the handler's own message box carries "lista
        // falhou".
        ApplicationExceptions::handle(std::runtime_error("CTB_ONLINE"));
    }
    EXPECT_TRUE(text.contains(QStringLiteral("lista falhou"))) << qPrintable(text);
}
