// The contingency switch offscreen, on the demo plant's line 2 and the
// service stand-in: both states, going offline with and without a reason,
// going online with none, one and two entries left, a refused line update,
// and leaving without a switch.
#include "integration/TF_LinhaProducaoDetalheMorlavikAPIContingencia.h"

#include "integration/core/tMorlavikApi.h"
#include "platform/db/Dataset.h"
#include "platform/ui/ApplicationExceptions.h"
#include "tests/integration/core/PlantaIntegracao.h"
#include "tests/support/ModalWatcher.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorna;
using namespace vorna::integration;

namespace {

// Each test gets a fresh database, its own service process and a SUPERVISOR session, with the
// plant's service URL pointed at that process's port.
class ContingenciaDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Exceptions reach erros instead of a message box, so tests assert on their text; TearDown
        // installs an empty handler.
        ui::ApplicationExceptions::install([this](const std::exception& e) { erros << QString::fromUtf8(e.what()); });
        session = test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("SUPERVISOR"),
                                    QStringLiteral("supervisor"));
        test::apontaServico(db, sim.port());
    }
    void TearDown() override
    {
        // The dialog is destroyed before the handler is removed and before the database, service
        // and session members go.
        dialogo.reset();
        ui::ApplicationExceptions::install({});
    }

    TF_LinhaProducaoDetalheMorlavikAPIContingencia& abre()
    {
        dialogo = std::make_unique<TF_LinhaProducaoDetalheMorlavikAPIContingencia>();
        dialogo->fIdLinhaProducao = 2;
        dialogo->fdescricaoLinhaProducao = QStringLiteral("2-Miúdos");
        dialogo->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialogo.get()));
        return *dialogo;
    }

    // Clicks the switch; the text of the message box it shows, if any.
    QString clicaModo()
    {
        QString texto;
        // Records the text of a message box if the watcher is handed one. If none opens, texto
        // stays empty, which is why a silent success reads as "".
        ModalWatcher watcher([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w))
                texto = box->text();
        });
        dialogo->bModo->click();
        return texto;
    }

    // Offline calls logged for the open contingency of line 2.
    void registraOffline(int quantos)
    {
        // Each call deletes a weighing for lot 2001 onward; with quantos 2 it uses lots 2001 and
        // 2002, which this fixture's cases then expect as pending entries.
        OpcoesHttp opcoes;
        tMorlavikApi api(QStringLiteral("Data_Base"), opcoes);
        for (int i = 0; i < quantos; ++i)
            api.integrarPesagensAbate(2001 + i, test::kDataAbate, tOperacao::tDelete);
    }

    // Returns the first value of the query as text.
    std::string banco(const std::string& sql) const { return db.scalar(sql); }
    std::string contingencias() const { return banco("SELECT count(*) FROM vorna_pcp.morlavikapi_contingencia"); }
    std::string modoLinha() const
    {
        return banco("SELECT modo_operacao_integracao FROM vorna_pcp.linha_producao WHERE id_linha_producao = 2");
    }
    std::string aberta(const std::string& id) const
    {
        // Maps a null data_fim to 'aberta'.
        return banco("SELECT CASE WHEN data_fim IS NULL THEN 'aberta' ELSE 'fechada' END FROM "
                     "vorna_pcp.morlavikapi_contingencia WHERE id_morlavikapi_contingencia = " +
                     id);
    }

    test::TestDatabase db;
    std::unique_ptr<db::Session> session;
    test::IntegrationSimProcess sim{test::kUsuarioServico, test::kSenhaServico};
    std::unique_ptr<TF_LinhaProducaoDetalheMorlavikAPIContingencia> dialogo;
    QStringList erros;
};

TEST_F(ContingenciaDialogTest, OnlineLineOpensReadyToGoOfflineAndSairWritesNothing)
{
    auto& d = abre();
    EXPECT_EQ(d.windowTitle(), "Morlavik API - Contingência");
    // With no close button, B_Sair is the only way out that the tests use.
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(d.pnlOnLine->text(), "API Online");
    EXPECT_TRUE(d.pnlGridLogs->isHidden());
    EXPECT_EQ(d.bModo->text(), "Ativar Modo Offline");
    EXPECT_EQ(d.descricao_linha->text(), "2-Miúdos");
    EXPECT_FALSE(d.DBMMotivoContingencia->isReadOnly());
    EXPECT_FALSE(d.femContingencia);

    // The reason is typed but never saved; after Sair no contingency exists and the line stays in
    // mode 0.
    QTest::keyClicks(d.DBMMotivoContingencia, "rascunho");
    d.B_Sair->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(contingencias(), "0");
    EXPECT_EQ(modoLinha(), "0");
}

TEST_F(ContingenciaDialogTest, ClientConfigurationErrorFailsTheCreation)
{
    // A URL without a port makes the constructor throw; ADD_FAILURE is reached only if it does
    // not.
    test::apontaServico(db, QStringLiteral("http://127.0.0.1"));
    try {
        TF_LinhaProducaoDetalheMorlavikAPIContingencia d;
        ADD_FAILURE() << "created";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Porta de comunicação não detectada na url MorlavikAPI\" Por favor verifique");
    }
}

TEST_F(ContingenciaDialogTest, GoingOfflineNeedsAReasonThenCommits)
{
    auto& d = abre();
    // A reason of blanks only is refused: the dialog stays and nothing is written.
    QTest::keyClicks(d.DBMMotivoContingencia, "   ");
    EXPECT_EQ(clicaModo(), "Informe o motivo de contingência!");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(contingencias(), "0");

    // These keys are appended after the three blanks, hence trim(motivo) in the check below.
    QTest::keyClicks(d.DBMMotivoContingencia, "Link da matriz fora");
    EXPECT_EQ(clicaModo(), "");
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(d.femContingencia);
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(banco("SELECT concat_ws('|', id_linha_producao, trim(motivo), usuario_contingencia, "
                    "data_fim IS NULL) FROM vorna_pcp.morlavikapi_contingencia"),
              "2|Link da matriz fora|SUPERVISOR|t");
    EXPECT_EQ(modoLinha(), "1");
}

TEST_F(ContingenciaDialogTest, GoingOnlineWithNoneOneOrTwoEntriesLeft)
{
    // With no pending entries the service answers ok and the switch succeeds. With one or two, it
    // is down, and the error is singular or plural to match.
    const struct {
        int pendentes;
        const char* erro;
    } casos[] = {
        {0, nullptr},
        {1, "Não foi possível ativar o modo Online, existe 1 log pendente"},
        {2, "Não foi possível ativar o modo Online, existem 2 logs pendentes"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pendentes);
        erros.clear();
        // Both tables are emptied so each case starts from a single open contingency.
        db.exec("DELETE FROM vorna_mat.integracao_log");
        db.exec("DELETE FROM vorna_pcp.morlavikapi_contingencia");
        const std::string id = test::abreContingencia(db);
        registraOffline(c.pendentes);
        sim.modo(c.erro ? "down" : "ok");

        auto& d = abre();
        EXPECT_EQ(d.pnlOnLine->text(), "API Offline");
        EXPECT_TRUE(d.pnlGridLogs->isVisible());
        EXPECT_EQ(d.gbLogsPendentes->title(), "Logs Pendentes");
        EXPECT_EQ(d.bModo->text(), "Ativar Modo Online");
        EXPECT_TRUE(d.DBMMotivoContingencia->isReadOnly());
        EXPECT_EQ(d.DBMMotivoContingencia->toPlainText(), "queda do link");
        EXPECT_EQ(d.QLogsContingencia.recordCount(), c.pendentes);

        const QString mensagem = clicaModo();
        if (!c.erro) {
            EXPECT_EQ(mensagem, "Operação Relizada com Sucesso!");
            EXPECT_FALSE(d.isVisible());
            EXPECT_FALSE(d.femContingencia);
            EXPECT_EQ(aberta(id), "fechada");
            EXPECT_EQ(modoLinha(), "0");
        } else {
            // The refusal arrives through the installed exception handler exactly once, while the
            // contingency and the line's mode stay as they were.
            ASSERT_EQ(erros.size(), 1);
            EXPECT_EQ(erros[0], c.erro);
            EXPECT_TRUE(d.isVisible());
            EXPECT_TRUE(d.femContingencia);
            EXPECT_EQ(d.pnlOnLine->text(), "API Offline");
            EXPECT_EQ(d.QLogsContingencia.recordCount(), c.pendentes);
            EXPECT_EQ(aberta(id), "aberta");
            EXPECT_EQ(modoLinha(), "1");
        }
    }
}

TEST_F(ContingenciaDialogTest, RefusedLineUpdateRollsTheSwitchBack)
{
    const std::string id = test::abreContingencia(db);
    // The trigger makes every update of linha_producao fail, so going online cannot write the
    // line's mode; the test expects the contingency to stay open, mode 1 and the dialog still up.
    db.exec("CREATE FUNCTION public.recusa_linha() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
            "RAISE EXCEPTION 'linha bloqueada para manutenção'; END $$");
    db.exec("CREATE TRIGGER recusa BEFORE UPDATE ON vorna_pcp.linha_producao FOR EACH ROW "
            "EXECUTE FUNCTION public.recusa_linha()");
    auto& d = abre();
    clicaModo();
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains("linha bloqueada para manutenção")) << erros[0].toStdString();
    EXPECT_TRUE(d.femContingencia);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(aberta(id), "aberta");
    EXPECT_EQ(modoLinha(), "1");
}

} // namespace
