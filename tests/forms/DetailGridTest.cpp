// The detail form on a small real register: saving and deleting in a
// transaction, the close question, the exit check and the read-only mode.
#include "platform/db/Transaction.h"
#include "platform/ui/ApplicationExceptions.h"
#include "tests/forms/CadastroDemo.h"
#include "tests/forms/QtPrinters.h"
#include "tests/forms/RespostaModal.h"
#include "tests/forms/TF_CadastroDemo.h"

#include <QAction>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vorna;
using namespace vorna::forms;
using db::DatasetState;
using test::TF_CadastroDemo;
using test::TF_CadastroDemoDetalhe;

namespace {

// Fixture on the demo register suite: each test runs with a session, a browse form whose MainTable
// is open, and a detail form built on that form's DS_MainTable. The tests check the suite's
// `erros` list for the messages raised while the forms ran.
class DetailGridTest : public test::CadastroDemoSuite {
protected:
    // Every test starts as SUPERVISOR. A test that needs other rights calls entra again, and entra
    // rebuilds everything.
    void SetUp() override { entra("SUPERVISOR", "supervisor"); }
    void TearDown() override
    {
        // The detail form is released before the browse form because it was built on the browse
        // form's DS_MainTable.
        detalhe.reset();
        browse.reset();
        CadastroDemoSuite::TearDown();
    }

    // Drops the forms and the session in reverse order of building before a new session opens, so
    // no form outlives the session it was made under. The browse table is opened before the detail
    // form is built on its data source.
    void entra(const QString& usuario, const QString& senha)
    {
        detalhe.reset();
        browse.reset();
        session.reset();
        session = test::CadastroDemo::sessao(*s_db, usuario, senha);
        capturaErros();
        browse = std::make_unique<TF_CadastroDemo>();
        browse->MainTable.open();
        detalhe = std::make_unique<TF_CadastroDemoDetalhe>(browse->DS_MainTable);
    }

    // Types into an edit of the shown form, as a user would.
    static void digita(QWidget* form, QLineEdit* edit, const QString& texto)
    {
        // The typing waits for the form to become the active window, because the callbacks run as
        // the modal form opens. If the wait fails, it is recorded as a failure but the keys are
        // still sent.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        edit->setFocus();
        // Selecting everything first makes the typed text replace what the edit held instead of
        // being added to it.
        edit->selectAll();
        QTest::keyClicks(edit, texto);
    }

    // Reads one value through s_db, not through the form's session.
    // SaveJoinsTheCallersTransactionWithoutCommittingIt shows that a row pending in the session's
    // open transaction still counts 0 here.
    std::string banco(const std::string& sql) { return s_db->scalar(sql); }

    std::unique_ptr<db::Session> session;
    std::unique_ptr<TF_CadastroDemo> browse;
    std::unique_ptr<TF_CadastroDemoDetalhe> detalhe;
};

TEST_F(DetailGridTest, NewRecordIsSavedAndCommitted)
{
    TF_CadastroDemoDetalhe* d = detalhe.get();
    // The callback runs once the detail form is shown modally. Pressing save closes the form, and
    // only then does NovoRegistro return mrOk.
    test::RespostaModal::quandoAbrir([d](QWidget*) {
        digita(d, d->E_Codigo, "60");
        digita(d, d->E_Descricao, "Maminha");
        d->B_Grava->click();
    });
    EXPECT_EQ(detalhe->NovoRegistro(browse->MainTable), mrOk);
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
    EXPECT_EQ(banco("select descricao from demo_cadastro where codigo = 60"), "Maminha");
    EXPECT_EQ(browse->MainTable.state(), DatasetState::Browse);
    EXPECT_FALSE(browse->MainTable.updatesPending());
    EXPECT_FALSE(session->inTransaction());
}

TEST_F(DetailGridTest, RejectedSaveKeepsTheRecordInEditWithNothingCommitted)
{
    TF_CadastroDemoDetalhe* d = detalhe.get();
    bool aberto = false;
    DatasetState estado = DatasetState::Inactive;
    bool transacao = true;
    // The first save is refused by the server and leaves exactly one error. The state is read
    // right after that click, which proves the form stayed open, the record is still in Edit and
    // no transaction was left open. The same open form then saves once the weight is corrected.
    test::RespostaModal::quandoAbrir([&, d](QWidget*) {
        digita(d, d->E_Descricao, "Alcatra Nobre");
        digita(d, d->E_Peso, "-1"); // the server's check refuses a negative weight
        d->B_Grava->click();
        aberto = d->isVisible();
        estado = browse->MainTable.state();
        transacao = session->inTransaction();
        // Corrected, the same record saves.
        digita(d, d->E_Peso, "11");
        d->B_Grava->click();
    });
    // Positions the table on code 1, so AlteraRegistro edits that existing row.
    browse->MainTable.locate("codigo", 1);
    EXPECT_EQ(detalhe->AlteraRegistro(browse->MainTable), mrOk);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(aberto);
    EXPECT_EQ(estado, DatasetState::Edit);
    EXPECT_FALSE(transacao);
    EXPECT_EQ(banco("select descricao || ' ' || peso from demo_cadastro where codigo = 1"), "Alcatra Nobre 11.000");
}

TEST_F(DetailGridTest, SaveJoinsTheCallersTransactionWithoutCommittingIt)
{
    TF_CadastroDemoDetalhe* d = detalhe.get();
    test::RespostaModal::quandoAbrir([d](QWidget*) {
        digita(d, d->E_Codigo, "61");
        digita(d, d->E_Descricao, "Cupim");
        d->B_Grava->click();
    });
    {
        // With the caller's transaction open, the save writes inside it. After the form returns
        // the session is still in a transaction, and s_db sees no row 61.
        db::Transaction externa(*session);
        detalhe->NovoRegistro(browse->MainTable);
        EXPECT_TRUE(session->inTransaction());
        EXPECT_EQ(banco("select count(*) from demo_cadastro where codigo = 61"), "0");
        // The caller's transaction is rolled back by its own guard.
    }
    EXPECT_FALSE(session->inTransaction());
    EXPECT_EQ(banco("select count(*) from demo_cadastro where codigo = 61"), "0");
}

// The connection dies during the save's COMMIT: whether the record got in is
// unknown, so pressing Save again sends nothing and says why.
TEST_F(DetailGridTest, SaveWhoseCommitIsInDoubtIsNotSentAgain)
{
    // Definer: the plant user's module role may not signal its own login's backend.
    s_db->exec("create function demo_cadastro_no_commit() returns trigger language plpgsql security definer as $$"
               " begin perform pg_terminate_backend(pg_backend_pid()); return null; end $$");
    // Being deferred, the trigger fires only at COMMIT and only for a row with description
    // 'Perdida'. The insert itself therefore succeeds, and the session's backend is terminated
    // while the commit is running.
    s_db->exec("create constraint trigger demo_cadastro_no_commit after insert on demo_cadastro"
               " deferrable initially deferred for each row when (new.descricao = 'Perdida')"
               " execute function demo_cadastro_no_commit()");
    TF_CadastroDemoDetalhe* d = detalhe.get();
    // The first click meets the cut connection. The second click must send nothing and give the
    // second message. The form is then closed with mrCancel because nothing can be saved.
    test::RespostaModal::quandoAbrir([d](QWidget*) {
        digita(d, d->E_Codigo, "62");
        digita(d, d->E_Descricao, "Perdida");
        d->B_Grava->click();
        d->B_Grava->click();
        d->done(mrCancel);
    });
    detalhe->NovoRegistro(browse->MainTable);
    // Cleanup goes through s_db, which still works after the form's session was cut.
    s_db->exec("drop trigger demo_cadastro_no_commit on demo_cadastro");
    s_db->exec("drop function demo_cadastro_no_commit()");

    ASSERT_EQ(erros.size(), 2) << erros.join("\n").toStdString();
    EXPECT_TRUE(erros[0].contains("the outcome is unknown")) << erros[0].toStdString();
    EXPECT_TRUE(erros[1].contains("re-read the data before saving again")) << erros[1].toStdString();
    EXPECT_TRUE(browse->MainTable.updatesInDoubt());
    EXPECT_EQ(banco("select count(*) from demo_cadastro where codigo = 62"), "0");
    // The re-read shows the register as the database holds it.
    browse->MainTable.refresh();
    // After the refresh the in-doubt flag is gone, and the table agrees with the database, which
    // has no row 62.
    EXPECT_FALSE(browse->MainTable.updatesInDoubt());
    EXPECT_FALSE(browse->MainTable.locate("codigo", 62));
}

TEST_F(DetailGridTest, ClosingAChangedRecordAsksYesNoCancel)
{
    TF_CadastroDemoDetalhe* d = detalhe.get();
    bool abertoAposCancelar = false;
    QString pergunta;
    // Each answer is arranged before its click because the question opens during the click. Cancel
    // keeps the form open with the typed text. No then closes it and discards the edit, so the
    // table still shows the stored "Picanha" with nothing pending.
    test::RespostaModal::quandoAbrir([&, d](QWidget*) {
        digita(d, d->E_Descricao, "Picanha Premium");
        test::RespostaModal::responde(QMessageBox::Cancel, &pergunta);
        d->B_Sair->click();
        abertoAposCancelar = d->isVisible() && d->E_Descricao->text() == "Picanha Premium";
        test::RespostaModal::responde(QMessageBox::No);
        d->B_Sair->click();
    });
    browse->MainTable.locate("codigo", 2);
    detalhe->AlteraRegistro(browse->MainTable);
    EXPECT_EQ(pergunta, "Dados alterados. Deseja gravar o registro?");
    EXPECT_TRUE(abertoAposCancelar);
    EXPECT_EQ(browse->MainTable.fieldByName("descricao").asString(), "Picanha");
    EXPECT_FALSE(browse->MainTable.updatesPending());

    // Second round on the same form and row: Yes saves the change before the form closes.
    test::RespostaModal::quandoAbrir([d](QWidget*) {
        digita(d, d->E_Descricao, "Picanha Premium");
        test::RespostaModal::responde(QMessageBox::Yes);
        d->B_Sair->click();
    });
    detalhe->AlteraRegistro(browse->MainTable);
    EXPECT_FALSE(detalhe->isVisible());
    EXPECT_EQ(banco("select descricao from demo_cadastro where codigo = 2"), "Picanha Premium");
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
}

TEST_F(DetailGridTest, DeleteWithAndWithoutAsking)
{
    s_db->exec("insert into demo_cadastro values (70, 'Um', 1, null), (71, 'Dois', 2, null)");
    // The rows were inserted through s_db, so the table is refreshed before it is counted and
    // searched.
    browse->MainTable.refresh();
    const int total = browse->MainTable.recordCount();

    browse->MainTable.locate("codigo", 70);
    int retorno = mrNo;
    // Without the question, the retorno passed in decides. mrNo leaves row 70 in place, and mrYes
    // deletes it and drops the table's count by one.
    detalhe->ExcluiRegistro(browse->MainTable, false, retorno);
    EXPECT_EQ(banco("select count(*) from demo_cadastro where codigo = 70"), "1");
    retorno = mrYes;
    detalhe->ExcluiRegistro(browse->MainTable, false, retorno);
    EXPECT_EQ(banco("select count(*) from demo_cadastro where codigo = 70"), "0");
    EXPECT_EQ(browse->MainTable.recordCount(), total - 1);

    browse->MainTable.locate("codigo", 71);
    QString pergunta;
    test::RespostaModal::responde(QMessageBox::No, &pergunta);
    // With the question, the answer decides and is written back into retorno. No keeps row 71, and
    // Yes then deletes it.
    detalhe->ExcluiRegistro(browse->MainTable, true, retorno);
    EXPECT_EQ(pergunta, "Deseja excluir registro?");
    EXPECT_EQ(retorno, mrNo);
    EXPECT_EQ(banco("select count(*) from demo_cadastro where codigo = 71"), "1");
    test::RespostaModal::responde(QMessageBox::Yes);
    detalhe->ExcluiRegistro(browse->MainTable, true, retorno);
    EXPECT_EQ(banco("select count(*) from demo_cadastro where codigo = 71"), "0");
    EXPECT_FALSE(browse->MainTable.updatesPending());
}

TEST_F(DetailGridTest, FailingExitCheckStopsNewBeforeSaving)
{
    TF_CadastroDemoDetalhe* d = detalhe.get();
    // The exit check throws when the description is empty. Pressing New with focus in that empty
    // edit runs the check before anything else.
    d->setExitHandler(d->E_Descricao, [d] {
        if (d->E_Descricao->text().isEmpty())
            throw std::runtime_error("Descrição obrigatória");
    });
    DatasetState estado = DatasetState::Inactive;
    bool focoDeVolta = false;
    test::RespostaModal::quandoAbrir([&, d](QWidget*) {
        digita(d, d->E_Codigo, "62");
        d->E_Descricao->setFocus();
        d->B_Novo->click();
        estado = browse->MainTable.state();
        focoDeVolta = d->E_Descricao->hasFocus();
        // reject closes the form without saving, which is why row 62 never reaches the database.
        d->reject();
    });
    detalhe->NovoRegistro(browse->MainTable);
    ASSERT_EQ(erros.size(), 1) << erros.join("\n").toStdString();
    EXPECT_EQ(erros.front(), "Descrição obrigatória");
    EXPECT_EQ(estado, DatasetState::Insert) << "neither saved nor a second insert";
    EXPECT_TRUE(focoDeVolta);
    EXPECT_EQ(banco("select count(*) from demo_cadastro where codigo = 62"), "0");
}

TEST_F(DetailGridTest, ReadOnlyModeAndItsRestore)
{
    // OPERADOR replaces the SUPERVISOR setup made in SetUp. EntryGridTest shows this user lacks
    // the update and delete rights on this register.
    entra("OPERADOR", "operador");
    TF_CadastroDemoDetalhe* d = detalhe.get();
    QStringList ativos;
    bool gradeSomenteLeitura = false;
    test::RespostaModal::quandoAbrir([&, d](QWidget*) {
        // Collects every enabled tool button, skipping names with the "qt_" prefix, and then every
        // enabled menu action from the fixed list. Only the exit pair is expected to remain.
        for (QToolButton* b : d->findChildren<QToolButton*>())
            if (b->isEnabled() && !b->objectName().startsWith("qt_"))
                ativos << b->objectName();
        for (QAction* a : {d->Novo1, d->Grava1, d->Sair1, d->Adiciona1, d->Modifica1, d->Exclui1})
            if (a->isEnabled())
                ativos << a->objectName();
        gradeSomenteLeitura = d->SubGrade->readOnly();
        digita(d, d->E_Descricao, "Mudada"); // edits stay editable, nothing can be saved
        d->B_Sair->click();                  // no question: the update right is missing
    });
    browse->MainTable.locate("codigo", 3);
    detalhe->AlteraRegistro(browse->MainTable);
    EXPECT_EQ(ativos, (QStringList{"B_Sair", "Sair1"}));
    EXPECT_TRUE(gradeSomenteLeitura);
    // Leaving discards the typed change: the table is back in Browse and still shows the stored
    // description.
    EXPECT_EQ(browse->MainTable.state(), DatasetState::Browse) << "the pending edit is cancelled";
    EXPECT_EQ(browse->MainTable.fieldByName("descricao").asString(), "Costela d'Ouro");
    // Taken before the next call, so the check below proves the form's show step ran once more
    // when the same form was reused.
    const int mostrasAntes = d->vezesFormShow;

    // A following new record on the same form has everything back.
    ativos.clear();
    test::RespostaModal::quandoAbrir([&, d](QWidget*) {
        // A disabled control adds an empty string, so it shows up as a mismatch in the compared
        // list.
        ativos << (d->B_Grava->isEnabled() ? "B_Grava" : "") << (d->Grava1->isEnabled() ? "Grava1" : "");
        gradeSomenteLeitura = d->SubGrade->readOnly();
        d->reject();
    });
    detalhe->NovoRegistro(browse->MainTable);
    EXPECT_EQ(ativos, (QStringList{"B_Grava", "Grava1"}));
    EXPECT_FALSE(gradeSomenteLeitura);
    EXPECT_EQ(d->vezesFormShow, mostrasAntes + 1);
    EXPECT_EQ(d->SavedObjectsCount, 0);
    EXPECT_EQ(browse->MainTable.state(), DatasetState::Browse);
}

TEST_F(DetailGridTest, ConsultationDisablesSavingOnlyWhileShown)
{
    TF_CadastroDemoDetalhe* d = detalhe.get();
    bool grava = true;
    bool novo = true;
    test::RespostaModal::quandoAbrir([&, d](QWidget*) {
        // Each flag is true if either the button or its menu action is enabled. While the record
        // is only consulted, both flags must end up false.
        grava = d->B_Grava->isEnabled() || d->Grava1->isEnabled();
        novo = d->B_Novo->isEnabled() || d->Novo1->isEnabled();
        d->B_Sair->click();
    });
    detalhe->ConsultaRegistro(browse->MainTable);
    EXPECT_FALSE(grava);
    EXPECT_FALSE(novo);
    // After the form closes, all four controls are enabled again, so the consult mode does not
    // carry into later uses of the same form.
    EXPECT_TRUE(d->B_Grava->isEnabled() && d->B_Novo->isEnabled() && d->Grava1->isEnabled() && d->Novo1->isEnabled());
}

} // namespace
