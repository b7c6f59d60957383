// The shared lookup dialogs on a small real register.
#include "forms/DBGrid.h"
#include "forms/TF_PesquisaGlobal.h"
#include "forms/TF_PesquisaGlobal2.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "forms/TF_PesquisaGlobal5Report.h"
#include "forms/core/PesquisaSql.h"
#include "platform/db/DataSource.h"
#include "platform/db/DatasetModel.h"
#include "platform/ui/ApplicationExceptions.h"
#include "tests/forms/CadastroDemo.h"
#include "tests/forms/QtPrinters.h"
#include "tests/forms/RespostaModal.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

using namespace vorna;
using namespace vorna::forms;

namespace {

// The statement has three columns: codigo, descricao and peso. The first number passed to Open
// with it is the 1-based returned column, so 1 returns codigo.
const QString Sql = QStringLiteral("select codigo, descricao, peso from demo_cadastro");

class PesquisaGlobalTest : public test::CadastroDemoSuite {
protected:
    void SetUp() override
    {
        // The SUPERVISOR session is opened before the base SetUp runs and is kept for the test's
        // lifetime.
        session = test::CadastroDemo::sessao(*s_db, "SUPERVISOR", "supervisor");
        CadastroDemoSuite::SetUp();
    }

    // Types the text into the search box and presses Enter there.
    static void busca(TF_PesquisaGlobal5* f, const QString& texto)
    {
        // Keys only reach an active window, so each search first waits for the dialog.
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        f->Word_Search->setFocus();
        f->Word_Search->setText(texto);
        // Enter in the search box starts the search.
        QTest::keyClick(f->Word_Search, Qt::Key_Return);
    }

    // Returns null when the modal widget is not a TF_PesquisaGlobal5.
    static TF_PesquisaGlobal5* dialogo(QWidget* w) { return qobject_cast<TF_PesquisaGlobal5*>(w); }

    std::unique_ptr<db::Session> session;
};

TEST_F(PesquisaGlobalTest, SearchWithAnApostropheFindsTheOneRowAndConfirmsIt)
{
    TF_PesquisaGlobal5 f;
    // The callback runs once the dialog is shown. Nothing clicks Ok, because a search with one hit
    // confirms that row and closes the dialog.
    test::RespostaModal::quandoAbrir([](QWidget* w) { busca(dialogo(w), "d'ouro"); });
    const QVariant resultado = f.Open(Sql, 1, 2, 3, pgWordSearch, "");
    // Code 3 is Costela d'Ouro, so the apostrophe is matched as plain text.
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
        // Moving to the last row first shows that Cancel returns nothing, whatever the current row
        // is.
        d->Query.last();
        d->B_Cancela->click();
    });
    EXPECT_FALSE(f.Open(Sql, 1, 2, 3, pgWordSearch, "").isValid());
    // Five names contain an A; ordered by weight, they give the list checked below.
    EXPECT_EQ(linhas, 5);
    EXPECT_EQ(ordem, (QStringList{"Acém", "Picanha", "Fraldinha", "Costela d'Ouro", "Alcatra"}));
    const QStringList sql = std::as_const(f.Query).sql();
    // A single WHERE marker after two searches means the second search replaced the first clause
    // rather than adding to it.
    EXPECT_EQ(sql.count("/* Clausula WHERE */"), 1);
    EXPECT_TRUE(sql.contains("ORDER BY \"peso\""));
    // The text is bound as :VORNA_PESQUISA and never written into the statement.
    EXPECT_TRUE(sql.contains("WHERE Upper(\"descricao\") LIKE :VORNA_PESQUISA"));
}

TEST_F(PesquisaGlobalTest, InjectionTextMatchesNothingAndChangesNoStatement)
{
    TF_PesquisaGlobal5 f;
    int linhas = -1;
    QStringList sql;
    test::RespostaModal::quandoAbrir([&](QWidget* w) {
        TF_PesquisaGlobal5* d = dialogo(w);
        // With the equals operator, the whole text is compared as one value and matches no name.
        d->ComboBox2->setCurrentText("=");
        busca(d, "x' OR '1'='1");
        linhas = d->Query.recordCount();
        sql = std::as_const(d->Query).sql();
        d->B_Cancela->click();
    });
    f.Open(Sql, 1, 2, 1, pgWordSearch, "");
    EXPECT_EQ(linhas, 0);
    // The injected text stays out of the statement's text.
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
        // The ROWID column is found by its field name, and the grid is expected to show it hidden.
        oculta = d->DBGrid1->isColumnHidden(d->DBGrid1->datasetModel()->columnOfField("rowid"));
        for (int i = 0; i < d->ComboBox1->count(); ++i)
            campos << d->ComboBox1->itemText(i);
        d->B_OK->click();
    });
    // With ROWID first, returned column 2 is codigo; the last argument orders the rows by codigo
    // at opening.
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
        // Either control being visible counts as a search bar.
        barra = d->Panel1->isVisible() || d->B_Localiza->isVisible();
        focoNaGrade = d->DBGrid1->hasFocus();
        d->DBGrid1->selectRow(1);
        // Enter on the grid confirms the selected row; selectRow(1) is the second row, counting
        // from zero.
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
        // An identical search for "abc" in the codigo column fails; the failure is recorded once
        // in erros, and the dialog stays open for another try.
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
        // Unlike TF_PesquisaGlobal5, this dialog stays open after a single hit until Ok is
        // clicked.
        aberto = d->isVisible() && d->Query.recordCount() == 1;
        d->B_OK->click();
    });
    EXPECT_EQ(f.Open(Sql, 1, 2, 1, pgWordSearch).toInt(), 2);
    EXPECT_EQ(operador, "Contendo");
    EXPECT_EQ(botao, "&Pesquisar");
    EXPECT_TRUE(aberto);
}

// --- TF_PesquisaGlobal: the caller's own statement with the parameter WordSearch.

const QString SqlWordSearch = QStringLiteral(
    "select codigo, descricao, peso from demo_cadastro where upper(descricao) like :WordSearch order by codigo");

// Codes of the dataset's rows in grid order, read without moving its cursor.
QList<int> codigos(const db::Query& q)
{
    // Reads by row index and column 0 (codigo), so the dataset's current row, which a confirmation
    // returns, is left where it was.
    QList<int> r;
    for (int linha = 0; linha < q.recordCount(); ++linha)
        r << q.rowValue(linha, 0).toInt();
    return r;
}

QList<int> ordenados(QList<int> lista)
{
    // Takes the list by value and sorts the copy, for checks where row order does not matter.
    std::sort(lista.begin(), lista.end());
    return lista;
}

TEST_F(PesquisaGlobalTest, OldestDialogSearchModesBindTheirPatternAndNeverChangeTheStatement)
{
    struct Caso {
        const char* modo;
        const char* texto;
        const char* padrao;
        QList<int> codigos;
    };
    // Each mode turns the trimmed, upper-cased text into a LIKE pattern: Conteúdo wraps it in %,
    // Iniciado por appends %, and Finalizado por prepends %. For example, " ra " gives %RA%, which
    // matches Alcatra (1) and Fraldinha (5). Apostrophes and the injection text go into the
    // pattern unchanged.
    const Caso casos[] = {
        {"Conteúdo", " ra ", "%RA%", {1, 5}},
        {"Iniciado por", "a", "A%", {1, 4}},
        {"Finalizado por", "nha", "%NHA", {2, 5}},
        {"Conteúdo", "d'ouro", "%D'OURO%", {3}},
        {"Conteúdo", "x' OR '1'='1", "%X' OR '1'='1%", {}},
    };
    TF_PesquisaGlobal f;
    // This dialog takes the caller's statement and ResultField before Open, which takes no
    // arguments.
    f.Query.setSql(SqlWordSearch);
    f.ResultField = 2;
    QList<int> naAbertura;
    test::RespostaModal::quandoAbrir([&](QWidget* w) {
        auto* d = qobject_cast<TF_PesquisaGlobal*>(w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        // Read before any search, while WordSearch is still unbound.
        naAbertura = codigos(d->Query);
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.modo) + " / " + c.texto);
            d->ComboBox1->setCurrentText(QString::fromUtf8(c.modo));
            EXPECT_EQ(d->ComboBox1->currentText(), QString::fromUtf8(c.modo));
            d->Word_Search->setFocus();
            d->Word_Search->setText(QString::fromUtf8(c.texto));
            QTest::keyClick(d->Word_Search, Qt::Key_Return);
            EXPECT_EQ(d->Query.paramByName("WordSearch").asString(), QString::fromUtf8(c.padrao));
            EXPECT_EQ(ordenados(codigos(d->Query)), c.codigos);
            // After every search the statement text still equals the caller's; only the parameter
            // changes.
            EXPECT_EQ(std::as_const(d->Query).sql().join("\n"), SqlWordSearch);
            EXPECT_TRUE(d->isVisible());
        }
        d->B_Cancela->click();
    });
    EXPECT_FALSE(f.Open().isValid());
    EXPECT_EQ(naAbertura, (QList<int>{1, 2, 3, 4, 5})) << "an unbound WordSearch shows every row";
    EXPECT_FALSE(f.GetResults(1).isValid()) << "nothing is kept on cancel";
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
    EXPECT_FALSE(f.Query.isActive());
}

TEST_F(PesquisaGlobalTest, OldestDialogTitleClicksAlternateDirectionAndAFailingOrderIsRestored)
{
    struct Clique {
        const char* campo;
        QList<int> codigos;
        const char* fim;
    };
    // A second click on the same field turns ASC into DESC, a third turns it back to ASC, and a
    // new field starts at ASC. Each expected ending is the order clause followed by its marker.
    const Clique cliques[] = {
        {"descricao", {4, 1, 3, 5, 2}, "order by \"descricao\" ASC /* ORDER ASC */"},
        {"descricao", {2, 5, 3, 1, 4}, "order by \"descricao\" DESC /* ORDER DESC */"},
        {"descricao", {4, 1, 3, 5, 2}, "order by \"descricao\" ASC /* ORDER ASC */"},
        {"peso", {4, 2, 5, 3, 1}, "order by \"peso\" ASC /* ORDER ASC */"},
    };
    TF_PesquisaGlobal f;
    f.Query.setSql(SqlWordSearch);
    f.ResultField = 2;
    QString mensagem;
    QStringList antes;
    QStringList depois;
    QList<int> aposBusca;
    QList<int> aposFalha;
    test::RespostaModal::quandoAbrir([&](QWidget* w) {
        auto* d = qobject_cast<TF_PesquisaGlobal*>(w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        for (const Clique& c : cliques) {
            SCOPED_TRACE(c.campo);
            d->DBGrid1->horizontalHeader()->sectionClicked(d->DBGrid1->datasetModel()->columnOfField(c.campo));
            EXPECT_EQ(codigos(d->Query), c.codigos);
            const QString sql = std::as_const(d->Query).sql().join("\n");
            EXPECT_TRUE(sql.endsWith(QString::fromUtf8(c.fim))) << sql.toStdString();
            // Exactly one "order by" means each click replaces the clause instead of appending
            // another.
            EXPECT_EQ(sql.count("order by", Qt::CaseInsensitive), 1) << sql.toStdString();
        }
        // The ordering survives a search, and the search survives the next failing order.
        d->ComboBox1->setCurrentText("Conteúdo");
        d->Word_Search->setText("r");
        // The search is run through its handler directly instead of through Enter.
        d->B_LocalizaClick();
        aposBusca = codigos(d->Query);
        antes = std::as_const(d->Query).sql();
        // The answer is armed before the call that shows the box, because the box blocks; the
        // box's text is stored in mensagem.
        test::RespostaModal::responde(QMessageBox::Ok, &mensagem);
        // An unknown field makes the ordering fail; the statement and rows after it are then
        // compared with those before it.
        d->DBGrid1TitleClick("sem_coluna");
        depois = std::as_const(d->Query).sql();
        aposFalha = codigos(d->Query);
        // The row of Costela d'Ouro, confirmed with Enter on the grid.
        d->DBGrid1->setFocus();
        // indexOf finds where code 3 sits in the current order; the cast narrows the qsizetype for
        // selectRow.
        d->DBGrid1->selectRow(static_cast<int>(aposFalha.indexOf(3)));
        QTest::keyClick(d->DBGrid1, Qt::Key_Return);
    });
    EXPECT_EQ(f.Open().toString(), "Costela d'Ouro");
    EXPECT_EQ(aposBusca, (QList<int>{5, 3, 1})) << "by weight: 3.5, 7, 10.5";
    EXPECT_EQ(mensagem, "Erro no filtro!");
    EXPECT_EQ(depois, antes);
    EXPECT_EQ(aposFalha, aposBusca);
    // GetResults reads the confirmed row by 1-based column: 1 is codigo, 2 is descricao and 3 is
    // peso. Columns 0 and 4 are out of range and give an invalid value.
    EXPECT_EQ(f.GetResults(1).toInt(), 3);
    EXPECT_EQ(f.GetResults(2).toString(), "Costela d'Ouro");
    EXPECT_DOUBLE_EQ(f.GetResults(3).toDouble(), 7.0);
    EXPECT_FALSE(f.GetResults(0).isValid());
    EXPECT_FALSE(f.GetResults(4).isValid());
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
}

// --- TF_PesquisaGlobal5Report: texts of the marked rows.

const QString SqlReport = QStringLiteral("select codigo, descricao from demo_cadastro order by codigo");
// Grid order (by codigo) of the demo register's names.
const QStringList Nomes{"Alcatra", "Picanha", "Costela d'Ouro", "Acém", "Fraldinha"};

// A click on a row of the grid (in multiple selection it toggles the mark).
void clicaLinha(TF_PesquisaGlobal5Report* d, int linha)
{
    // Item views take mouse events on their viewport, so the click goes to the center of the row's
    // column-1 cell there.
    QTest::mouseClick(d->DBGrid1->viewport(), Qt::LeftButton, {},
                      d->DBGrid1->visualRect(d->DBGrid1->model()->index(linha, 1)).center());
}

// Whether a tool bar control is shown (the tool bar shows them through their actions).
bool mostrado(QWidget* w)
{
    // isVisibleTo asks whether the control would be shown along with its window, whether or not
    // the window itself is on screen.
    return w->isVisibleTo(w->window());
}

TEST_F(PesquisaGlobalTest, ReportReturnsTheTextsOfTheMarkedRows)
{
    using Acao = std::function<void(TF_PesquisaGlobal5Report*)>;
    struct Caso {
        const char* nome;
        bool multiplas;
        Acao acao;
        QStringList esperado;
    };
    // Returned column 2 is descricao. In "a click and invert", the click marks Alcatra and
    // inverting leaves every other name marked. A search with one hit ends the dialog with that
    // row and no Ok click. Cancel returns an empty list even when rows are marked.
    const Caso casos[] = {
        {"select all", true,
         [](auto* d) {
             d->B_MarcaTodos->click();
             d->B_OK->click();
         },
         Nomes},
        {"two clicked rows",
         true,
         [](auto* d) {
             clicaLinha(d, 1);
             clicaLinha(d, 3);
             d->B_OK->click();
         },
         {"Picanha", "Acém"}},
        {"a click and invert", true,
         [](auto* d) {
             clicaLinha(d, 0);
             d->B_Inverte->click();
             d->B_OK->click();
         },
         Nomes.mid(1)},
        {"select all, clear all, one click",
         true,
         [](auto* d) {
             d->B_MarcaTodos->click();
             d->B_DesmarcaTodos->click();
             clicaLinha(d, 4);
             d->B_OK->click();
         },
         {"Fraldinha"}},
        {"clear all leaves nothing marked",
         true,
         [](auto* d) {
             d->B_MarcaTodos->click();
             d->B_DesmarcaTodos->click();
             d->B_OK->click();
         },
         {}},
        {"a single hit is the only row", true, [](auto* d) { busca(d, "picanha"); }, {"Picanha"}},
        {"cancel after marking",
         true,
         [](auto* d) {
             d->B_MarcaTodos->click();
             d->B_Cancela->click();
         },
         {}},
        {"single selection: the current row",
         false,
         [](auto* d) {
             clicaLinha(d, 2);
             d->B_OK->click();
         },
         {"Costela d'Ouro"}},
    };
    TF_PesquisaGlobal5Report f;
    // The same form is reopened for each case with fresh parameters, so nothing marked in one case
    // may carry into the next.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        f.parametrosPesquisa = {SqlReport, 2, 2, 3, {}, pgWordSearch, c.multiplas};
        // Both flags start at the opposite of the expected value, so a callback that never ran
        // fails the checks.
        bool botoes = !c.multiplas;
        bool filtroAtivo = true;
        test::RespostaModal::quandoAbrir([&](QWidget* w) {
            auto* d = qobject_cast<TF_PesquisaGlobal5Report*>(w);
            EXPECT_TRUE(QTest::qWaitForWindowActive(d));
            botoes = mostrado(d->B_MarcaTodos) && mostrado(d->B_DesmarcaTodos) && mostrado(d->B_Inverte);
            filtroAtivo = mostrado(d->CB_Ativo);
            c.acao(d);
        });
        QStringList r = f.Open();
        // Both lists are sorted, because the order of the marked texts is not checked.
        std::sort(r.begin(), r.end());
        QStringList esperado = c.esperado;
        std::sort(esperado.begin(), esperado.end());
        EXPECT_EQ(r, esperado);
        EXPECT_EQ(botoes, c.multiplas) << "the marking buttons only with multiple selection";
        EXPECT_FALSE(filtroAtivo) << "no ATIVO column, no active filter";
        EXPECT_FALSE(f.Query.isActive());
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
}

TEST_F(PesquisaGlobalTest, ReportActiveFilterAppliesToItsColumn)
{
    // Weights above 3 count as active: Alcatra, Costela d'Ouro, Fraldinha.
    struct Caso {
        QString sql;
        QString nomeCampoAtivo;
    };
    // With an empty field name, the filter works on the column called ativo; the second case names
    // SITUACAO explicitly.
    const Caso casos[] = {
        {"select codigo, descricao, case when peso > 3 then 'S' else 'N' end as ativo from demo_cadastro"
         " order by codigo",
         ""},
        {"select codigo, descricao, case when peso > 3 then 'S' else 'N' end as situacao from demo_cadastro"
         " order by codigo",
         "SITUACAO"},
    };
    TF_PesquisaGlobal5Report f;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql.toStdString());
        f.parametrosPesquisa = {c.sql, 2, 2, 3, c.nomeCampoAtivo, pgWordSearch, true};
        QList<int> ativos, inativos, todos, buscaTodos, buscaAtivos;
        QString sql;
        test::RespostaModal::quandoAbrir([&](QWidget* w) {
            auto* d = qobject_cast<TF_PesquisaGlobal5Report*>(w);
            EXPECT_TRUE(QTest::qWaitForWindowActive(d));
            sql = std::as_const(d->Query).sql().join("\n");
            EXPECT_TRUE(mostrado(d->CB_Ativo));
            // The filter opens on the active rows, codes 1, 3 and 5.
            ativos = codigos(d->Query);
            // Through the keyboard, as the user picks "Inativos" and then "Todos".
            QTest::keyClick(d->CB_Ativo, Qt::Key_Down);
            inativos = codigos(d->Query);
            QTest::keyClick(d->CB_Ativo, Qt::Key_Down);
            todos = codigos(d->Query);
            // A search keeps the filter's choice, and the filter keeps the search.
            busca(d, "ca");
            buscaTodos = codigos(d->Query);
            d->CB_Ativo->setFocus();
            QTest::keyClick(d->CB_Ativo, Qt::Key_Home);
            buscaAtivos = codigos(d->Query);
            d->B_OK->click();
        });
        EXPECT_EQ(f.Open(), QStringList{"Alcatra"}) << "the only row left, unmarked";
        // The caller's statement is wrapped as a subquery T, so the filter and the search apply
        // outside it, whatever it contains.
        EXPECT_TRUE(sql.contains("SELECT T.*  FROM (" + c.sql + ") T ")) << sql.toStdString();
        EXPECT_EQ(ativos, (QList<int>{1, 3, 5}));
        EXPECT_EQ(inativos, (QList<int>{2, 4}));
        EXPECT_EQ(todos, (QList<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(buscaTodos, (QList<int>{1, 2}));
        EXPECT_EQ(buscaAtivos, (QList<int>{1}));
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
}

TEST_F(PesquisaGlobalTest, ReportOpenedAgainAfterABadStatementReturnsOnlyTheNewChoice)
{
    TF_PesquisaGlobal5Report f;
    f.parametrosPesquisa = {"select codigo, descricao from tabela_que_nao_existe", 2, 2, 3, {}, pgWordSearch, true};
    // The missing table makes Open throw.
    EXPECT_ANY_THROW(f.Open());
    // Only the statement is replaced; the other parameters stay as they were in the first attempt.
    f.parametrosPesquisa.Sql = SqlReport;
    test::RespostaModal::quandoAbrir([](QWidget* w) {
        auto* d = qobject_cast<TF_PesquisaGlobal5Report*>(w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        clicaLinha(d, 1);
        d->B_OK->click();
    });
    // Only the row chosen now is returned, with nothing left over from the failed opening.
    EXPECT_EQ(f.Open(), QStringList{"Picanha"});
}

} // namespace
