// The browse form on a small real register: rights, buttons, filter, title
// ordering and the listing with its preview and PDF.
#include "forms/TF_FiltroGlobal2.h"
#include "forms/TF_Listagem5.h"
#include "forms/TF_Preview.h"
#include "forms/TNumEdit.h"
#include "platform/db/DataSource.h"
#include "platform/db/DatasetModel.h"
#include "platform/ui/ApplicationExceptions.h"
#include "tests/forms/CadastroDemo.h"
#include "tests/forms/QtPrinters.h"
#include "tests/forms/RespostaModal.h"
#include "tests/forms/TF_CadastroDemo.h"

#include <QHeaderView>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <utility>

using namespace vorna;
using namespace vorna::forms;
using test::TF_CadastroDemo;

namespace {

// The session stays in the fixture while a form is used. ButtonsFollowRightsAndRows resets it
// between its two forms.
class EntryGridTest : public test::CadastroDemoSuite {
protected:
    std::unique_ptr<TF_CadastroDemo> abre(const QString& usuario = "SUPERVISOR", const QString& senha = "supervisor")
    {
        // Any session already held is replaced before the form is built and shown.
        session = test::CadastroDemo::sessao(*s_db, usuario, senha);
        auto f = std::make_unique<TF_CadastroDemo>();
        f->show();
        return f;
    }

    // Runs the filter button with these criteria typed into the dialog; a
    // message box that follows is answered with OK and its text returned.
    static QString filtra(TF_CadastroDemo& f, const std::vector<CriterioFiltro>& criterios)
    {
        // Shared pointers let the copied callback hand the message text and the answer timer back
        // to this function.
        auto mensagem = std::make_shared<QString>();
        auto resposta = std::make_shared<QPointer<QTimer>>();
        test::RespostaModal::quandoAbrir([criterios, mensagem, resposta](QWidget* w) {
            auto* d = qobject_cast<TF_FiltroGlobal2*>(w);
            ASSERT_NE(d, nullptr);
            *resposta = test::RespostaModal::responde(QMessageBox::Ok, mensagem.get());
            d->setCriterios(criterios);
            d->B_OK->click();
        });
        f.B_Filtro->click();
        // A timer still alive here was never used, and deleting it stops it from answering a later
        // box. If the timer is already gone, the QPointer is null and the delete does nothing.
        delete resposta->data(); // no message came
        return *mensagem;
    }

    static QStringList descricoes(db::Dataset& d)
    {
        QStringList lista;
        // Walks from first to eof, so the dataset's cursor is left at the end.
        for (d.first(); !d.eof(); d.next())
            lista << d.fieldByName("descricao").asString();
        return lista;
    }

    std::unique_ptr<db::Session> session;
};

TEST_F(EntryGridTest, ButtonsFollowRightsAndRows)
{
    {
        auto f = abre();
        EXPECT_TRUE(f->MainTable.isActive());
        EXPECT_EQ(f->MainTable.recordCount(), 5);
        for (QToolButton* b : {f->B_Novo, f->B_Altera, f->B_Exclui, f->B_Print})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(f->Exclui1->isEnabled());
        // An empty register: only B_Novo, by the insert right.
        filtra(*f, {{"E", "codigo", "MAIOR", "100", ""}});
        EXPECT_EQ(f->MainTable.recordCount(), 0);
        EXPECT_TRUE(f->B_Novo->isEnabled());
        for (QToolButton* b : {f->B_Altera, f->B_Exclui, f->B_Print})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_FALSE(f->Imprime1->isEnabled());
    }
    // The first form was destroyed at its closing brace, and the SUPERVISOR session ends before
    // OPERADOR logs in.
    session.reset();
    {
        // OPERADOR may insert but not delete in this register.
        auto f = abre("OPERADOR", "operador");
        // The NO_ flags are true when a right is missing. B_Altera stays enabled even though
        // NO_Update is true.
        EXPECT_FALSE(f->NO_Insert);
        EXPECT_TRUE(f->NO_Update);
        EXPECT_TRUE(f->NO_Delete);
        EXPECT_TRUE(f->B_Novo->isEnabled());
        EXPECT_TRUE(f->B_Altera->isEnabled());
        EXPECT_FALSE(f->B_Exclui->isEnabled());
        EXPECT_FALSE(f->Exclui1->isEnabled());
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
}

TEST_F(EntryGridTest, FilterOfTwoRowsWithOuAndItsRemoval)
{
    auto f = abre();
    EXPECT_EQ(filtra(*f, {{"E", "codigo", "IGUAL", "1", ""}, {"OU", "descricao", "CONTENDO", "d'Ouro", ""}}), "");
    EXPECT_EQ(descricoes(f->MainTable), (QStringList{"Alcatra", "Costela d'Ouro"}));
    // The first statement line is skipped. Values appear only as :FILTRO_n parameters, and the
    // ORDER BY block follows the WHERE block.
    EXPECT_EQ(std::as_const(f->MainTable).sql().mid(1),
              (QStringList{"/* Clausula WHERE */", "WHERE ", "  \"codigo\" = :FILTRO_1",
                           "OR  \"descricao\" LIKE :FILTRO_2", "/* Clausula ORDER BY */", "ORDER BY codigo"}));
    ASSERT_EQ(f->Q_Criterio_Filtro2.size(), 2u);
    EXPECT_EQ(f->Q_Criterio_Filtro2[1].CONECTOR, "OU");

    // The dialog opens with the criteria last applied; removing them all shows every row.
    std::vector<CriterioFiltro> mostrados;
    // The dialog reopens holding both applied criteria. With row 0 current, two deletes remove
    // both, and OK then drops the filter entirely.
    test::RespostaModal::quandoAbrir([&](QWidget* w) {
        auto* d = qobject_cast<TF_FiltroGlobal2*>(w);
        mostrados = d->criterios();
        d->DBGrid1->setCurrentCell(0, 0);
        d->B_Apaga->click();
        d->B_Apaga->click();
        d->B_OK->click();
    });
    f->B_Filtro->click();
    EXPECT_EQ(mostrados.size(), 2u);
    EXPECT_EQ(f->MainTable.recordCount(), 5);
    EXPECT_TRUE(f->Q_Criterio_Filtro2.empty());
    EXPECT_FALSE(std::as_const(f->MainTable).sql().join("\n").contains("WHERE"));
}

TEST_F(EntryGridTest, BadDateBadNumberAndInjectionLeaveTheRegisterAlone)
{
    auto f = abre();
    const QStringList antes = std::as_const(f->MainTable).sql();
    // An impossible date and a non-numeric weight each produce a message. The statement, the row
    // count and the saved criteria all stay as they were.
    EXPECT_EQ(filtra(*f, {{"E", "data_cadastro", "IGUAL", "31/02/2026", ""}}),
              "Data Inválida!\n\rFormato válido : DD/MM/AAAA");
    EXPECT_EQ(std::as_const(f->MainTable).sql(), antes);
    EXPECT_EQ(f->MainTable.recordCount(), 5);
    EXPECT_EQ(filtra(*f, {{"E", "peso", "MAIOR", "muito", ""}}), "Erro no Critério de Seleção!");
    EXPECT_EQ(std::as_const(f->MainTable).sql(), antes);
    EXPECT_EQ(f->MainTable.recordCount(), 5);
    EXPECT_TRUE(f->Q_Criterio_Filtro2.empty());

    // A quote in a value is compared literally and never becomes statement text.
    for (const QString& operador : {QString("IGUAL"), QString("CONTENDO"), QString("DENTRO")}) {
        EXPECT_EQ(filtra(*f, {{"E", "descricao", operador, "x' OR '1'='1", ""}}), "") << operador.toStdString();
        EXPECT_EQ(f->MainTable.recordCount(), 0) << operador.toStdString();
        // No "'1'" appears in the statement text, which shows the value was passed as a parameter.
        EXPECT_FALSE(std::as_const(f->MainTable).sql().join("\n").contains("'1'")) << operador.toStdString();
    }
    // A date that is right filters as a date.
    EXPECT_EQ(filtra(*f, {{"E", "data_cadastro", "ENTRE", "01/02/2026", "01/03/2026"}}), "");
    EXPECT_EQ(descricoes(f->MainTable), (QStringList{"Picanha", "Costela d'Ouro"}));
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
}

TEST_F(EntryGridTest, TitleClickAndFilterKeepEachOther)
{
    auto f = abre();
    filtra(*f, {{"E", "peso", "MAIOR", "2", ""}});
    // The title click sorts by description within the four rows the filter kept.
    f->DBGrid1->horizontalHeader()->sectionClicked(f->DBGrid1->datasetModel()->columnOfField("descricao"));
    EXPECT_EQ(descricoes(f->MainTable), (QStringList{"Alcatra", "Costela d'Ouro", "Fraldinha", "Picanha"}));
    EXPECT_EQ(std::as_const(f->MainTable).sql().last(), "ORDER BY \"descricao\"");

    // The reverse: a new filter keeps the ordering of the title click.
    f->DBGrid1->horizontalHeader()->sectionClicked(f->DBGrid1->datasetModel()->columnOfField("peso"));
    filtra(*f, {{"E", "peso", "MENOR", "8", ""}});
    EXPECT_EQ(descricoes(f->MainTable), (QStringList{"Acém", "Picanha", "Fraldinha", "Costela d'Ouro"}));
    EXPECT_EQ(std::as_const(f->MainTable).sql().last(), "ORDER BY \"peso\"");
    // Exactly one WHERE block remains, so the new filter replaced the earlier one instead of
    // adding to it.
    EXPECT_EQ(std::as_const(f->MainTable).sql().count("/* Clausula WHERE */"), 1);
}

QString textoPdf(const QString& caminho)
{
    QProcess p;
    // pdftotext writes the text to standard output, and the wait lasts at most 30 s. If the tool
    // is missing or fails, the result is empty and every contains check fails.
    p.start("pdftotext", {"-layout", caminho, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(EntryGridTest, ListingHoldsTheGridsTitlesAndRowsAndTurnsWhenWide)
{
    auto f = abre();
    QTemporaryDir dir;
    {
        // Narrow columns: portrait.
        auto listagem = f->montaListagem();
        ASSERT_TRUE(listagem);
        EXPECT_EQ(listagem->orientacao(), QPageLayout::Portrait);
        EXPECT_EQ(listagem->QRLabel1, "Listagem Cadastro Demonstração");
        const QString pdf = dir.filePath("retrato.pdf");
        ASSERT_TRUE(listagem->exportaPdf(pdf));
        const QString texto = textoPdf(pdf);
        for (const char* esperado : {"codigo", "descricao", "peso", "Alcatra", "Costela d'Ouro", "Fraldinha",
                                     "15/02/2026", "Listagem Cadastro Demonstração", "VORNA - Sistemas", "Página:"})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
        // The decimal separator may be a point or a comma, so both are accepted.
        EXPECT_TRUE(texto.contains("10.5") || texto.contains("10,5"));
    }
    {
        // Wider than portrait: landscape, every column.
        f->DBGrid1->horizontalHeader()->resizeSection(1, 500);
        f->DBGrid1->horizontalHeader()->resizeSection(2, 250);
        auto listagem = f->montaListagem();
        EXPECT_EQ(listagem->orientacao(), QPageLayout::Landscape);
        EXPECT_EQ(listagem->colunas().size(), 4u);
        EXPECT_GT(listagem->deslocamentoRodape(), 80.0);
    }
    {
        // Wider than landscape: the column that does not fit is left out.
        f->DBGrid1->horizontalHeader()->resizeSection(3, 500);
        auto listagem = f->montaListagem();
        ASSERT_EQ(listagem->colunas().size(), 3u);
        const QString pdf = dir.filePath("paisagem.pdf");
        ASSERT_TRUE(listagem->exportaPdf(pdf));
        const QString texto = textoPdf(pdf);
        EXPECT_TRUE(texto.contains("Picanha"));
        EXPECT_FALSE(texto.contains("data_cadastro"));
    }
}

TEST_F(EntryGridTest, PrintShowsThePreviewWithPageNavigation)
{
    // The rows are inserted before the form is built and shown, so its table holds all of them.
    // 100 to 260 adds 161 rows to the five.
    session = test::CadastroDemo::sessao(*s_db, "SUPERVISOR", "supervisor");
    // Enough rows for several pages.
    s_db->exec("insert into demo_cadastro select g, 'Item ' || g, g, null from generate_series(100, 260) g");
    TF_CadastroDemo f;
    f.show();
    int paginas = 0;
    int mostrada = 0;
    double caixa = 0;
    test::RespostaModal::quandoAbrir([&](QWidget* w) {
        auto* p = qobject_cast<TF_Preview*>(w);
        // Any other dialog is recorded as a failure and closed, so the modal call can still
        // return.
        if (!p) {
            ADD_FAILURE() << "not the preview: " << w->metaObject()->className();
            w->close();
            return;
        }
        paginas = p->totalPaginas();
        p->NumEdit1->setFocus();
        // Ctrl+End in the page number edit jumps to the last page. Both the shown page and the
        // edit's value must then equal the total.
        QTest::keyClick(p->NumEdit1, Qt::Key_End, Qt::ControlModifier);
        mostrada = p->paginaAtual();
        caixa = p->NumEdit1->value();
        p->B_Sair->click();
    });
    f.B_Print->click();
    EXPECT_GT(paginas, 2);
    EXPECT_EQ(mostrada, paginas);
    EXPECT_EQ(caixa, paginas);
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
}

} // namespace
