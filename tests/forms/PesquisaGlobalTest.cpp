// The shared lookup dialogs on a small real register.
#include "forms/DBGrid.h"
#include "forms/PesquisaSql.h"
#include "forms/TF_PesquisaGlobal2.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "platform/db/DataSource.h"
#include "platform/db/DatasetModel.h"
#include "shell/ApplicationExceptions.h"
#include "tests/forms/CadastroDemo.h"
#include "tests/forms/QtPrinters.h"
#include "tests/forms/RespostaModal.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <utility>

using namespace vorna;
using namespace vorna::forms;

namespace {

const QString Sql = QStringLiteral("select codigo, descricao, peso from demo_cadastro");

class PesquisaGlobalTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_db = new test::TestDatabase();
        test::CadastroDemo::cria(*s_db);
    }
    static void TearDownTestSuite()
    {
        delete s_db;
        s_db = nullptr;
    }
    void SetUp() override
    {
        session = test::CadastroDemo::sessao(*s_db, "SUPERVISOR", "supervisor");
        erros.clear();
        shell::ApplicationExceptions::install([this](const std::exception& e) { erros << QString::fromUtf8(e.what()); });
    }
    void TearDown() override { shell::ApplicationExceptions::install({}); }

    // Types the text into the search box and presses Enter there.
    static void busca(TF_PesquisaGlobal5* f, const QString& texto)
    {
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        f->Word_Search->setFocus();
        f->Word_Search->setText(texto);
        QTest::keyClick(f->Word_Search, Qt::Key_Return);
    }

    static TF_PesquisaGlobal5* dialogo(QWidget* w) { return qobject_cast<TF_PesquisaGlobal5*>(w); }

    static inline test::TestDatabase* s_db = nullptr;
    std::unique_ptr<db::Session> session;
    QStringList erros;
};

TEST_F(PesquisaGlobalTest, SearchWithAnApostropheFindsTheOneRowAndConfirmsIt)
{
    TF_PesquisaGlobal5 f;
    test::RespostaModal::quandoAbrir([](QWidget* w) { busca(dialogo(w), "d'ouro"); });
    const QVariant resultado = f.Open(Sql, 1, 2, 3, pgWordSearch, "");
    EXPECT_EQ(resultado.toInt(), 3);
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
    EXPECT_FALSE(f.Query.isActive()) << "the query is closed when Open returns";
}

TEST_F(PesquisaGlobalTest, CancelReturnsNullAfterSearchAndTitleOrder)
{
    TF_PesquisaGlobal5 f;
    QStringList ordem;
    int linhas = 0;
    test::RespostaModal::quandoAbrir([&](QWidget* w) {
        TF_PesquisaGlobal5* d = dialogo(w);
        busca(d, "A"); // Contendo, upper case: every name with an "a"
        linhas = d->Query.recordCount();
        // A click on the title of the weight column orders by it and keeps the search.
        d->DBGrid1->horizontalHeader()->sectionClicked(d->DBGrid1->datasetModel()->columnOfField("peso"));
        for (d->Query.first(); !d->Query.eof(); d->Query.next())
            ordem << d->Query.fieldByName("descricao").asString();
        // A second search replaces the first and keeps the ordering.
        busca(d, "R");
        d->Query.last();
        d->B_Cancela->click();
    });
    EXPECT_FALSE(f.Open(Sql, 1, 2, 3, pgWordSearch, "").isValid());
    EXPECT_EQ(linhas, 5);
    EXPECT_EQ(ordem, (QStringList{"Acém", "Picanha", "Fraldinha", "Costela d'Ouro", "Alcatra"}));
    const QStringList sql = std::as_const(f.Query).sql();
    EXPECT_EQ(sql.count("/* Clausula WHERE */"), 1);
    EXPECT_TRUE(sql.contains("ORDER BY \"peso\""));
    EXPECT_TRUE(sql.contains("WHERE Upper(\"descricao\") LIKE :VORNA_PESQUISA"));
}

TEST_F(PesquisaGlobalTest, InjectionTextMatchesNothingAndChangesNoStatement)
{
    TF_PesquisaGlobal5 f;
    int linhas = -1;
    QStringList sql;
    test::RespostaModal::quandoAbrir([&](QWidget* w) {
        TF_PesquisaGlobal5* d = dialogo(w);
        d->ComboBox2->setCurrentText("=");
        busca(d, "x' OR '1'='1");
        linhas = d->Query.recordCount();
        sql = std::as_const(d->Query).sql();
        d->B_Cancela->click();
    });
    f.Open(Sql, 1, 2, 1, pgWordSearch, "");
    EXPECT_EQ(linhas, 0);
    EXPECT_FALSE(sql.join("\n").contains("OR '1'")) << sql.join("\n").toStdString();
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(PesquisaGlobalTest, RowidColumnIsHiddenAndNotSearchable)
{
    TF_PesquisaGlobal5 f;
    bool oculta = false;
    QStringList campos;
    test::RespostaModal::quandoAbrir([&](QWidget* w) {
        TF_PesquisaGlobal5* d = dialogo(w);
        oculta = d->DBGrid1->isColumnHidden(d->DBGrid1->datasetModel()->columnOfField("rowid"));
        for (int i = 0; i < d->ComboBox1->count(); ++i)
            campos << d->ComboBox1->itemText(i);
        d->B_OK->click();
    });
    const QVariant r = f.Open("select CAST(ctid AS varchar) \"ROWID\", codigo, descricao from demo_cadastro", 2, 3, 3,
                              pgWordSearch, "codigo");
    EXPECT_TRUE(oculta);
    EXPECT_EQ(campos, (QStringList{"codigo", "descricao"}));
    EXPECT_EQ(r.toInt(), 1) << "initial ordering by codigo, first row confirmed";
}

TEST_F(PesquisaGlobalTest, SingleStyleHasNoSearchBarAndEnterConfirmsTheCurrentRow)
{
    TF_PesquisaGlobal5 f;
    bool barra = true;
    bool focoNaGrade = false;
    test::RespostaModal::quandoAbrir([&](QWidget* w) {
        TF_PesquisaGlobal5* d = dialogo(w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        barra = d->Panel1->isVisible() || d->B_Localiza->isVisible();
        focoNaGrade = d->DBGrid1->hasFocus();
        d->DBGrid1->selectRow(1);
        QTest::keyClick(d->DBGrid1, Qt::Key_Return);
    });
    const QVariant r = f.Open(Sql, 2, 1, 1, pgSingle, "descricao");
    EXPECT_FALSE(barra);
    EXPECT_TRUE(focoNaGrade);
    EXPECT_EQ(r.toString(), "Alcatra") << "second row by name: Acém, Alcatra, ...";
}

TEST_F(PesquisaGlobalTest, FailedSearchIsReportedAndTheDialogStaysOpen)
{
    TF_PesquisaGlobal5 f;
    bool aberto = false;
    test::RespostaModal::quandoAbrir([&](QWidget* w) {
        TF_PesquisaGlobal5* d = dialogo(w);
        d->ComboBox1->setCurrentText("codigo");
        d->ComboBox2->setCurrentText("=");
        d->RadioIdentico->setChecked(true);
        busca(d, "abc");
        aberto = d->isVisible();
        d->B_Cancela->click();
    });
    EXPECT_FALSE(f.Open(Sql, 1, 2, 3, pgWordSearch, "").isValid());
    EXPECT_TRUE(aberto);
    EXPECT_EQ(erros.size(), 1);
}

TEST_F(PesquisaGlobalTest, OlderDialogListsContendoFirstAndDoesNotConfirmASingleHit)
{
    TF_PesquisaGlobal2 f;
    bool aberto = false;
    QString operador;
    QString botao;
    test::RespostaModal::quandoAbrir([&](QWidget* w) {
        auto* d = qobject_cast<TF_PesquisaGlobal2*>(w);
        operador = d->ComboBox2->currentText();
        botao = d->B_Localiza->text();
        busca(d, "picanha");
        aberto = d->isVisible() && d->Query.recordCount() == 1;
        d->B_OK->click();
    });
    EXPECT_EQ(f.Open(Sql, 1, 2, 1, pgWordSearch).toInt(), 2);
    EXPECT_EQ(operador, "Contendo");
    EXPECT_EQ(botao, "&Pesquisar");
    EXPECT_TRUE(aberto);
}

} // namespace
