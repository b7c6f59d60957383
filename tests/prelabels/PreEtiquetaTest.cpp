// The pre-label screens on real widgets (offscreen), a real plant database
// and the raw printer sink as the label printer.
#include "CaixasMensagem.h"
#include "PlantaPreEtiqueta.h"

#include "forms/DBGrid.h"
#include "forms/GradeAgrupada.h"
#include "platform/db/DatasetModel.h"
#include "platform/db/OneShot.h"
#include "platform/ui/ApplicationExceptions.h"
#include "platform/ui/DBLookupComboBox.h"
#include "prelabels/TF_PreEtiqueta.h"
#include "prelabels/TF_PreEtiquetaProduto.h"
#include "prelabels/TF_PreEtiquetaQuantidade.h"
#include "prelabels/core/EtiquetasPreEtiqueta.h"
#include "prelabels/core/FilaEtiquetas.h"
#include "shell/core/U_VORNA.h"
#include "tests/support/Espera.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/PrinterSinkProcess.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDateEdit>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTcpServer>
#include <QTest>
#include <QToolButton>

#include <iostream>

using namespace vorna::prelabels;
using vorna::prelabels::test::CaixasMensagem;
using vorna::test::PrinterSinkProcess;

namespace {

// Builds on the plant fixture. It sets company 1 on the "Data_Base" session, adds two families and
// three products of weight 20, and collects every exception the application reports in erros, so
// each test can count them.
class PreEtiquetaTest : public vorna::prelabels::test::PlantaPreEtiqueta {
protected:
    void SetUp() override
    {
        PlantaPreEtiqueta::SetUp();
        // The company is set before any form opens, because the forms read through this session.
        vorna::db::valor("Data_Base", "SELECT vorna.pkg_vorna_set_empresa(1)");
        familia(9101, "F1", "Traseiro");
        familia(9102, "F2", "Dianteiro");
        produto(9201, "A1");
        produto(9202, "B2");
        produto(9203, "C3");
        // The handler captures this. It is replaced with an empty one in TearDown before the
        // fixture is destroyed.
        vorna::ui::ApplicationExceptions::install([this](const std::exception& e) { erros << e.what(); });
    }
    void TearDown() override
    {
        for (const QString& e : erros)
            std::cerr << "reported: " << e.toStdString() << "\n";
        vorna::ui::ApplicationExceptions::install({});
        // The register and its child forms go before the plant's session and database, which their
        // datasets use.
        registro.reset();
        PlantaPreEtiqueta::TearDown();
    }

    // The register shown, on the first line, printing to the sink.
    TF_PreEtiqueta& abreRegistro()
    {
        // A new register per call. Assigning it destroys any earlier one with its child forms.
        registro = std::make_unique<TF_PreEtiqueta>();
        registro->show();
        // The port is typed into the combo as the sink's address, so these tests do not depend on
        // a PORT.INI file.
        registro->ComboBox1->setEditText(sink.address());
        return *registro;
    }

    // The product form of the chosen line, shown (not modal: the test drives it).
    TF_PreEtiquetaProduto& abreProduto()
    {
        // The product form belongs to the register. Its line is the register's current line, which
        // is converted to a double as setLinhaProducao takes it.
        TF_PreEtiquetaProduto& f = *registro->F_PreEtiquetaProduto;
        f.setLinhaProducao(registro->campoLinha("ID_LINHA_PRODUCAO").toDouble());
        f.show();
        // The grid is empty until the refresh button loads it.
        f.btnatualizar->click();
        return f;
    }

    // setRecNo counts from 1, while the returned row counts from 0. The cursor stays on the
    // matching record, and callers rely on this to read that product's fields. With no match, the
    // cursor is left on the last record and -1 is returned.
    static int linhaDe(vorna::db::Dataset& d, const QString& codigo)
    {
        for (int i = 0; i < d.recordCount(); ++i) {
            d.setRecNo(i + 1);
            if (d.fieldByName("CODIGO_PRODUTO").asString() == codigo)
                return i;
        }
        return -1;
    }

    // Checks a product's box and types its "Gerar" in the grid.
    static void escolhe(TF_PreEtiquetaProduto& f, const QString& codigo, const QVariant& gerar = {})
    {
        // A missing product stops only this helper. Its ASSERT names the code in the failure.
        const int linha = linhaDe(f.MainTable, codigo);
        ASSERT_GE(linha, 0) << codigo.toStdString();
        auto* modelo = f.cxGrid1->model();
        EXPECT_TRUE(modelo->setData(f.cxGrid1->indiceDe(linha, "SEL"), Qt::Checked, Qt::CheckStateRole));
        if (gerar.isValid())
            EXPECT_TRUE(modelo->setData(f.cxGrid1->indiceDe(linha, "GERAR"), gerar, Qt::EditRole));
        // Posts the checked box and the typed Gerar, so printing reads them from the dataset.
        f.MainTable.checkBrowseMode();
    }

    // Prints, answering Yes, and waits for the labels to leave the queue.
    QStringList imprime(TF_PreEtiquetaProduto& f)
    {
        // Created before the click, so its timer is already running when the question and the
        // closing message open.
        CaixasMensagem caixas;
        f.B_Print->click();
        registro->fila().aguardaTermino();
        return caixas.textos;
    }

    // The labels at the sink, each a line of these layouts: a run's labels
    // go out on one kept connection, so a job of the sink holds a whole run.
    static QList<QByteArray> porEtiqueta(const QList<QByteArray>& trabalhos)
    {
        // Splits each job at CRLF and keeps the CRLF on each piece; a tail with no CRLF becomes a
        // last piece. For example, "A\r\nB\r\n" gives "A\r\n" and "B\r\n".
        QList<QByteArray> linhas;
        for (const QByteArray& t : trabalhos)
            for (qsizetype i = 0; i < t.size();) {
                const qsizetype fim = t.indexOf("\r\n", i);
                const qsizetype proximo = fim < 0 ? t.size() : fim + 2;
                linhas << t.mid(i, proximo - i);
                i = proximo;
            }
        return linhas;
    }

    // Polls every 20 ms for up to 5 s until enough labels have arrived. A timeout is not a failure
    // here; the caller's comparison then fails.
    QList<QByteArray> etiquetas(int esperadas)
    {
        const QDeadlineTimer prazo(5000);
        while (porEtiqueta(sink.jobs()).size() < esperadas && !prazo.hasExpired())
            QThread::msleep(20);
        return porEtiqueta(sink.jobsBeforeSentinel());
    }

    QStringList idsDoProduto(long long seq) const
    {
        // SkipEmptyParts makes an empty aggregate an empty list rather than a list holding one
        // empty id.
        return QString::fromStdString(scalar("SELECT string_agg(id_pre_etiqueta::text, ',' ORDER BY id_pre_etiqueta)"
                                             " FROM vorna_pcp.pre_etiqueta WHERE sequencial_produto = " +
                                             std::to_string(seq)))
            .split(',', Qt::SkipEmptyParts);
    }

    // Declared before registro, so the register is destroyed before the sink it prints to.
    PrinterSinkProcess sink;
    std::unique_ptr<TF_PreEtiqueta> registro;
    QStringList erros;
};

TEST_F(PreEtiquetaTest, TheRegisterShowsTheLinesThePortAndTheBalanceOfTheChosenLine)
{
    linha(9001, 0, 0, 1, 9501, 9502, "A Quantidade");
    linha(9002, 0, 0, 0, 9501, 9502, "B Simples");
    preEtiqueta(9401, 9001, 9201, 9101, 1);
    preEtiqueta(9402, 9001, 9201, 9101, 0);
    preEtiqueta(9403, 9002, 9202, 9102, 0);
    TF_PreEtiqueta& f = abreRegistro();
    QAbstractItemModelTester tester(f.cxGrid1->model());

    EXPECT_EQ(f.windowTitle(), "Pré Etiqueta");
    EXPECT_EQ(f.DBLookupComboBox1->count(), 2);
    EXPECT_EQ(f.DBLookupComboBox1->currentText(), "A Quantidade");
    EXPECT_EQ(f.ComboBox1->count(), 10);
    EXPECT_TRUE(f.B_Pesquisa_Principal->isVisible());
    EXPECT_EQ(f.B_Pesquisa_Principal->text(), "Etiqueta Produto");
    EXPECT_EQ(f.B_Filtro->text(), "Etiqueta Quantidade");
    for (QToolButton* b : {f.B_Novo, f.B_Altera, f.B_Exclui, f.B_Print})
        EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
    EXPECT_TRUE(f.B_Filtro->isEnabled());
    // One family heading, one product: balance 1 left over + 1 today.
    ASSERT_EQ(f.cxGrid1->model()->rowCount(), 2);
    EXPECT_EQ(f.cxGrid1->model()->index(0, 0).data().toString(), "Traseiro");
    EXPECT_EQ(f.MainTable.fieldByName("SALDO").asInteger(), 2);
    EXPECT_TRUE(f.cxGrid1->isColumnHidden(f.cxGrid1->datasetModel()->columnOfField("DESC_FAMILIA")));

    // Another line: its own balance, and no quantity labels.
    f.DBLookupComboBox1->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, which only user interaction raises; the
    // signal is emitted by hand, as a user's choice would.
    emit f.DBLookupComboBox1->activated(1);
    EXPECT_FALSE(f.B_Filtro->isEnabled());
    ASSERT_EQ(f.MainTable.recordCount(), 1);
    EXPECT_EQ(f.MainTable.fieldByName("CODIGO_PRODUTO").asString(), "B2");
    EXPECT_EQ(f.cxGrid1->model()->index(0, 0).data().toString(), "Dianteiro");
}

TEST_F(PreEtiquetaTest, ChildFormsOpenOnlyWithAPortAndAnAutomatedLine)
{
    abreRegistro();
    // A port of only spaces counts as no port.
    registro->ComboBox1->setEditText("  ");
    {
        CaixasMensagem caixas;
        registro->B_Pesquisa_Principal->click();
        EXPECT_EQ(caixas.textos, QStringList{"A porta de impressão não foi selecionada!"});
    }
    registro->ComboBox1->setEditText(sink.address());
    // No automated line of this user: a clear message, nothing opens.
    CaixasMensagem caixas;
    registro->B_Pesquisa_Principal->click();
    // This test adds no line for the user, so the product form stays hidden and quantity labels
    // stay off.
    EXPECT_EQ(caixas.textos, QStringList{"Nenhuma linha automatizada disponível para o usuário!"});
    EXPECT_FALSE(registro->F_PreEtiquetaProduto->isVisible());
    EXPECT_FALSE(registro->B_Filtro->isEnabled());
}

TEST_F(PreEtiquetaTest, PrintingMakesOneRowAndOneLabelPerPreLabelOfTheSelectedProducts)
{
    // The third argument turns on alphanumeric keys. Those keys are later checked to be 7
    // characters from vorna_pcp.sequence_alphanumerico.
    linha(9001, 0, 1); // alphanumeric keys
    ordem(9301, 9001, 9101, 9201, "37", 'U');
    ordem(9302, 9001, 9101, 9202, "10", 'U');
    ordem(9303, 9001, 9102, 9203, "10", 'U');
    abreRegistro();
    TF_PreEtiquetaProduto& f = abreProduto();
    EXPECT_EQ(f.cxDateEdit1->date(), QDate::currentDate());
    EXPECT_TRUE(f.B_Print->isEnabled());
    EXPECT_FALSE(f.pnQuantidadePecas->isVisible());
    // "Gerar" is the editable, highlighted column.
    const QModelIndex gerarA = f.cxGrid1->indiceDe(linhaDe(f.MainTable, "A1"), "GERAR");
    EXPECT_EQ(gerarA.data(Qt::BackgroundRole).value<QColor>(), QColor(255, 248, 179));
    EXPECT_TRUE(gerarA.flags().testFlag(Qt::ItemIsEditable));
    // 37 units plus 10 % is 40.7, shown as 41.
    EXPECT_EQ(gerarA.data().toString(), "41");

    // Gerar is typed as 3 for A1, so exactly three rows of product 9201 are written. B2 is checked
    // with 0 and writes none.
    escolhe(f, "A1", 3);
    escolhe(f, "B2", 0); // selected, nothing to make
    // C3 is not selected.
    EXPECT_EQ(imprime(f), (QStringList{"Deseja enviar os dados para impressora?", "Impressão finalizada"}));

    const QStringList ids = idsDoProduto(9201);
    ASSERT_EQ(ids.size(), 3);
    EXPECT_TRUE(idsDoProduto(9202).isEmpty());
    EXPECT_TRUE(idsDoProduto(9203).isEmpty());
    QList<QByteArray> esperadas;
    for (const QString& id : ids)
        esperadas << ("PRE;" + id + ";0\r\n").toUtf8();
    QList<QByteArray> impressas = etiquetas(3);
    // Sorted so the check does not depend on the order in which the queue sent the labels.
    std::sort(impressas.begin(), impressas.end());
    EXPECT_EQ(impressas, esperadas);
    EXPECT_EQ(numero("SELECT count(*) FROM vorna_pcp.pre_etiqueta WHERE sequencial_produto = 9201"
                     " AND id_familia_rendimento = 9101 AND id_linha_producao = 9001 AND pecas IS NULL"
                     " AND quantidade_pecas IS NULL AND length(id_alfa) = 7"
                     " AND id_alfa = vorna_pcp.sequence_alphanumerico(id_pre_etiqueta, 7)"),
              3);
    // Moves the cursor back onto A1 so its IMPRESSAS field is read.
    linhaDe(f.MainTable, "A1");
    EXPECT_EQ(f.MainTable.fieldByName("IMPRESSAS").asInteger(), 3);
    // The queue's peak of live labels stayed within its limit.
    EXPECT_LE(registro->fila().maiorVivas(), FilaEtiquetas::kMaximoVivas);

    // Closing the product form reloads the balance: three made today.
    f.close();
    registro->B_Localiza->click();
    ASSERT_EQ(registro->MainTable.recordCount(), 1);
    EXPECT_EQ(registro->MainTable.fieldByName("GERADAS_HOJE").asInteger(), 3);
}

TEST_F(PreEtiquetaTest, InPiecesModeThePlanGivesTheLabelsAndTheirPieces)
{
    linha(9001, 1); // pieces mode
    ordem(9301, 9001, 9101, 9201, "100", 'U');
    // The pieces plan gives two labels of 10 pieces and one of 12, so Gerar is 3 and cannot be
    // edited.
    pecas(9501, 9201, 10, 2, 0);
    pecas(9502, 9201, 12, 1, 0);
    abreRegistro();
    TF_PreEtiquetaProduto& f = abreProduto();
    EXPECT_TRUE(f.pnQuantidadePecas->isVisible());
    EXPECT_TRUE(f.btnAdicionar->isEnabled());
    EXPECT_TRUE(f.btnExcluir->isEnabled());
    const QModelIndex gerar = f.cxGrid1->indiceDe(0, "GERAR");
    EXPECT_FALSE(gerar.flags().testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(gerar.data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(f.MainTable.fieldByName("GERAR").asInteger(), 3);

    escolhe(f, "A1");
    EXPECT_EQ(imprime(f).last(), "Impressão finalizada");

    EXPECT_EQ(scalar("SELECT string_agg(quantidade_pecas || '/' || pecas, ',' ORDER BY quantidade_pecas)"
                     " FROM vorna_pcp.pre_etiqueta WHERE sequencial_produto = 9201"),
              "10/10,10/10,12/12");
    QList<QByteArray> impressas = etiquetas(3);
    QStringList pecasImpressas;
    for (const QByteArray& e : impressas)
        pecasImpressas << QString::fromUtf8(e).trimmed().section(';', 2);
    pecasImpressas.sort();
    EXPECT_EQ(pecasImpressas, (QStringList{"10", "10", "12"}));
    EXPECT_EQ(f.MainTable.fieldByName("IMPRESSAS").asInteger(), 3);
}

TEST_F(PreEtiquetaTest, ThePreviewShowsTheCurrentProductsLabelAsItWillPrintAndKeepsNoRow)
{
    // A layout that reads the pre-label row itself, as the plant's do.
    exec("INSERT INTO vorna_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, id_idioma, sql,"
         " layout_etiqueta) VALUES (9503, 'Pre lida', 1, 1, 1, 'SELECT p.codigo_produto AS \"C\", e.id_alfa AS \"K\","
         " e.quantidade_pecas AS \"P\" FROM vorna_pcp.pre_etiqueta e JOIN vorna_ven.produto p"
         " ON p.sequencial_produto = e.sequencial_produto WHERE e.id_pre_etiqueta = CAST(:NUMERO_CAIXA AS bigint)',"
         " '^XA^PW400^LL200^FO20,20^A0N,30,30^FD<<C>>;<<K>>;<<P>>^FS^XZ')");
    // Pieces mode and alphanumeric keys are on, with 9503 as the product layout.
    linha(9001, 1, 1, 0, 9503); // pieces mode, alphanumeric keys
    ordem(9301, 9001, 9101, 9201, "100", 'U');
    pecas(9601, 9201, 12, 3, 0);
    pecas(9602, 9201, 8, 2, 0);
    abreRegistro();
    TF_PreEtiquetaProduto& f = abreProduto();
    ASSERT_TRUE(f.btnPrevia->isEnabled());
    EXPECT_EQ(f.btnPrevia->text(), "Prévia");
    const long long antes = numero("SELECT count(*) FROM vorna_pcp.pre_etiqueta");

    // The filled job: product, a 7-character key and the first plan row's pieces.
    DadosPreEtiqueta dados;
    dados.sequencialProduto = 9201;
    dados.idFamilia = 9101;
    dados.idLinhaProducao = 9001;
    dados.pecas = dados.quantidadePecas = 12;
    dados.chaveAlfanumerica = true;
    // The preview fills the layout from the job's data without writing a pre-label row. The fields
    // read C, K and P in that order.
    const EtiquetasPreEtiqueta::Previa previa = EtiquetasPreEtiqueta::previaProduto(leLayout(9503), 1, dados);
    const QStringList campos = QString::fromUtf8(previa.job).section("^FD", 1).section("^FS", 0, 0).split(';');
    ASSERT_EQ(campos.size(), 3) << previa.job.toStdString();
    EXPECT_EQ(campos[0], "A1");
    EXPECT_EQ(campos[1].size(), 7);
    EXPECT_EQ(campos[2], "12");
    EXPECT_EQ(previa.resolucao, "1");

    // The key a user reaches for; the dialog shows one page without findings.
    int paginas = 0;
    bool desenhada = false;
    QString achado;
    {
        ModalWatcher watcher(ModalWatcher::Strict);
        watcher.expect("PreviaEtiquetaZpl", [&](QWidget* dialogo) {
            paginas = dialogo->findChild<QTabWidget*>("paginas")->count();
            desenhada = dialogo->findChild<QLabel*>("imagem1") != nullptr;
            achado = dialogo->findChild<QListWidget*>("achados")->item(0)->text();
            dialogo->close();
        });
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        // Ctrl+Shift+P needs the product form active, which is why the test waits for activation
        // first.
        QTest::keyClick(&f, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(watcher.allAnswered());
    }
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(desenhada); // a label, not the page of a job without one
    EXPECT_EQ(achado, "Nenhum problema encontrado.");
    // Nothing kept: no pre-label, no label sent, the layout's last use as it was.
    EXPECT_EQ(numero("SELECT count(*) FROM vorna_pcp.pre_etiqueta"), antes);
    EXPECT_EQ(scalar("SELECT count(*) FROM vorna_ven.layout_exp WHERE id_layout_exp = 9503"
                     " AND data_utilizacao IS NULL"),
              "1");
    EXPECT_TRUE(sink.jobsBeforeSentinel().isEmpty());

    // An inactive layout: the printing message, no preview.
    exec("UPDATE vorna_ven.layout_exp SET ativo = 0 WHERE id_layout_exp = 9503");
    CaixasMensagem caixas;
    f.btnPrevia->click();
    EXPECT_EQ(caixas.textos, QStringList{"Layout (9503) encontra-se Inativo! Alterar o layout no Produto Origem para "
                                         "prosseguir com a copia!"});
}

TEST_F(PreEtiquetaTest, PiecesRowsAreAddedSavedAtOnceAndDeletedAfterTheQuestion)
{
    linha(9001, 1);
    ordem(9301, 9001, 9101, 9201, "100", 'U');
    // This plan row is dated three days back.
    pecas(9501, 9201, 8, 4, -3); // an earlier plan: copied with count 0
    abreRegistro();
    TF_PreEtiquetaProduto& f = abreProduto();
    // After the form opens, one plan row is listed and row 9501 reads 0 labels, so Gerar is 0.
    ASSERT_EQ(f.Q_QtdePecas.recordCount(), 1);
    EXPECT_EQ(f.MainTable.fieldByName("GERAR").asInteger(), 0);
    EXPECT_EQ(numero("SELECT quantidade_etiquetas FROM vorna_pcp.produto_pecas WHERE id_produto_pecas = 9501"), 0);

    f.btnAdicionar->click();
    ASSERT_EQ(f.Q_QtdePecas.state(), vorna::db::DatasetState::Insert);
    EXPECT_EQ(f.Q_QtdePecas.fieldByName("QUANTIDADE_PECAS").asInteger(), 0);
    f.Q_QtdePecas.fieldByName("QUANTIDADE_PECAS").setAsInteger(12);
    f.Q_QtdePecas.fieldByName("QUANTIDADE_ETIQUETAS").setAsInteger(5);
    // Posting saves at once: two plan rows dated today, and Gerar becomes the new row's 5 labels.
    f.Q_QtdePecas.post();
    EXPECT_EQ(numero("SELECT count(*) FROM vorna_pcp.produto_pecas WHERE sequencial_produto = 9201"
                     " AND data_programacao = current_date"),
              2);
    EXPECT_EQ(f.MainTable.fieldByName("GERAR").asInteger(), 5);

    {
        // Answering No keeps both rows. Answering Yes then removes the new row, and Gerar falls
        // back to 0.
        CaixasMensagem nao(QMessageBox::No);
        f.btnExcluir->click();
        EXPECT_EQ(nao.textos, QStringList{"Deseja excluir o registro?"});
    }
    EXPECT_EQ(f.Q_QtdePecas.recordCount(), 2);
    CaixasMensagem sim;
    f.btnExcluir->click();
    EXPECT_EQ(f.Q_QtdePecas.recordCount(), 1);
    EXPECT_EQ(numero("SELECT count(*) FROM vorna_pcp.produto_pecas WHERE sequencial_produto = 9201"
                     " AND data_programacao = current_date"),
              1);
    EXPECT_EQ(f.MainTable.fieldByName("GERAR").asInteger(), 0);
}

TEST_F(PreEtiquetaTest, SelectAndClearActOnEveryRowTheGridShows)
{
    linha(9001);
    ordem(9301, 9001, 9101, 9201, "5", 'U');
    ordem(9302, 9001, 9102, 9202, "5", 'U');
    ordem(9303, 9001, 9102, 9203, "5", 'U');
    abreRegistro();
    TF_PreEtiquetaProduto& f = abreProduto();
    // Headings of both families, always shown.
    EXPECT_EQ(f.cxGrid1->model()->rowCount(), 5);
    const auto marcados = [&] {
        int n = 0;
        for (int i = 0; i < f.MainTable.recordCount(); ++i)
            n += f.MainTable.rowValue(i, f.MainTable.fieldByName("SEL").index()).toInt();
        return n;
    };
    f.b_SelecionarTodos->click();
    EXPECT_EQ(marcados(), 3);
    f.b_DesmarcarTodos->click();
    EXPECT_EQ(marcados(), 0);
    // grupos()->linhaDaOrigem maps data row 1 to its grid row. Hiding it leaves two shown products
    // for select-all.
    f.cxGrid1->setRowHidden(f.cxGrid1->grupos()->linhaDaOrigem(1), true);
    f.b_SelecionarTodos->click();
    EXPECT_EQ(marcados(), 2);
    EXPECT_FALSE(f.b_InverterSelecao->isVisible());
}

TEST_F(PreEtiquetaTest, AnInactiveOrMissingLayoutStopsTheRunBeforeItsFirstRow)
{
    // 9501 is made inactive, and 9599 is a layout that does not exist. The foreign key is dropped
    // so the line can point at 9599.
    for (const long long layout : {9501LL, 9599LL}) {
        SCOPED_TRACE(layout);
        // Each case starts again without the previous case's rows and line.
        exec(
            "DELETE FROM vorna_pcp.pre_etiqueta; DELETE FROM vorna_pcp.item_tabela_pcp WHERE id_item_tabela_pcp = 9301;"
            "DELETE FROM vorna_pcp.tabela_pcp WHERE id_tabela_pcp = 9301;"
            "DELETE FROM vorna_pcp.usuario_linha_producao WHERE id_linha_producao = 9001;"
            "DELETE FROM vorna_pcp.linha_producao WHERE id_linha_producao = 9001");
        linha(9001);
        exec(
            "UPDATE vorna_ven.layout_exp SET ativo = 0 WHERE id_layout_exp = 9501;"
            "ALTER TABLE vorna_pcp.linha_producao DROP CONSTRAINT IF EXISTS fk_linha_producao_id_layout_pre_etq_produto;"
            "UPDATE vorna_pcp.linha_producao SET id_layout_pre_etq_produto = " +
            std::to_string(layout));
        ordem(9301, 9001, 9101, 9201, "5", 'U');
        abreRegistro();
        TF_PreEtiquetaProduto& f = abreProduto();
        escolhe(f, "A1", 2);
        const QStringList textos = imprime(f);
        // The question comes first, then the layout message, and no "Impressão finalizada".
        ASSERT_EQ(textos.size(), 2);
        EXPECT_EQ(textos[1], QString("Layout (%1) encontra-se Inativo! Alterar o layout no Produto Origem para "
                                     "prosseguir com a copia!")
                                 .arg(layout));
        EXPECT_EQ(numero("SELECT count(*) FROM vorna_pcp.pre_etiqueta"), 0);
        f.close();
    }
    EXPECT_TRUE(sink.jobsBeforeSentinel().isEmpty());
}

TEST_F(PreEtiquetaTest, ADatabaseFailureMidRunStopsItWithNoLabelForAnUnwrittenRow)
{
    const struct {
        const char* nome;
        const char* acao;
    } casos[] = {{"insert refused", "RAISE EXCEPTION 'pre-label refused'"},
                 {"connection killed", "PERFORM pg_terminate_backend(pg_backend_pid())"}};
    linha(9001);
    ordem(9301, 9001, 9101, 9201, "5", 'U');
    ordem(9302, 9001, 9101, 9202, "5", 'U');
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        erros.clear();
        exec("DELETE FROM vorna_pcp.pre_etiqueta;"
             "CREATE OR REPLACE FUNCTION public.recusa_b2() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
             " IF NEW.sequencial_produto = 9202 THEN " +
             std::string(c.acao) +
             "; END IF; RETURN NEW; END $$;"
             "DROP TRIGGER IF EXISTS recusa_b2 ON vorna_pcp.pre_etiqueta;"
             "CREATE TRIGGER recusa_b2 BEFORE INSERT ON vorna_pcp.pre_etiqueta FOR EACH ROW"
             " EXECUTE FUNCTION public.recusa_b2()");
        abreRegistro();
        TF_PreEtiquetaProduto& f = abreProduto();
        escolhe(f, "A1", 2);
        escolhe(f, "B2", 2);
        const QStringList textos = imprime(f);
        EXPECT_EQ(textos, QStringList{"Deseja enviar os dados para impressora?"}); // no "Impressão finalizada"
        // Each case reports exactly one exception through the installed handler.
        EXPECT_EQ(erros.size(), 1);
        registro.reset();
        sessao.reset();
        // After the killed connection, a new session is opened and company 1 is set again before
        // reading.
        sessao = vorna::test::testSession(*db); // a new connection after the killed one
        vorna::db::valor("Data_Base", "SELECT vorna.pkg_vorna_set_empresa(1)");
        // A1's two rows were written and B2's none.
        EXPECT_EQ(idsDoProduto(9201).size(), 2);
        EXPECT_TRUE(idsDoProduto(9202).isEmpty());
        QStringList impressas;
        for (const QByteArray& e : porEtiqueta(sink.jobsBeforeSentinel()))
            impressas << QString::fromUtf8(e).section(';', 1, 1);
        impressas.sort();
        QStringList esperadas = idsDoProduto(9201);
        // The sink keeps labels from both cases. Each case deletes earlier pre-labels, so only the
        // last two sorted ids are compared, and they belong to this case's A1 rows.
        EXPECT_EQ(impressas.mid(impressas.size() - 2), esperadas);
    }
}

TEST_F(PreEtiquetaTest, WithThePrinterOffTheRowsStayUnconsumedInTheBalance)
{
    linha(9001);
    ordem(9301, 9001, 9101, 9201, "5", 'U');
    // A port that was listened on and then closed has nothing listening, so sending fails.
    QTcpServer fechado;
    ASSERT_TRUE(fechado.listen(QHostAddress::LocalHost));
    const QString porta = QString("127.0.0.1:%1").arg(fechado.serverPort());
    fechado.close();
    abreRegistro();
    registro->ComboBox1->setEditText(porta);
    TF_PreEtiquetaProduto& f = abreProduto();
    escolhe(f, "A1", 2);
    EXPECT_EQ(imprime(f).last(), "Impressão finalizada");
    f.close();
    registro->B_Localiza->click();
    // The two rows were written, but no label reached a printer, so they stay in the balance and
    // none counts as consumed.
    EXPECT_EQ(registro->MainTable.fieldByName("SALDO").asInteger(), 2);
    EXPECT_EQ(registro->MainTable.fieldByName("CONSUMIDAS").asInteger(), 0);
}

TEST_F(PreEtiquetaTest, TheQuantityListKeepsOnlyRowsWithPiecesAndLabelsAndMarksEachOnPrint)
{
    linha(9001, 0, 0, 1);
    // Another screen's IN-list entry under key 77 on the same session. It must still be there
    // after the quantity form closes.
    vorna::shell::InsereClausulaIn(77, 5); // another screen's IN-list on the same session
    abreRegistro();
    TF_PreEtiquetaQuantidade& f = *registro->F_PreEtiquetaQuantidade;
    f.show();
    QAbstractItemModelTester tester(f.cxGrid1->model());
    for (QToolButton* b : {f.B_Novo, f.B_Altera, f.B_Exclui, f.B_Filtro, f.B_Localiza})
        EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
    EXPECT_EQ(f.B_Print->text(), "&Imprimir");
    ASSERT_EQ(f.MainTable.recordCount(), 1);
    EXPECT_EQ(f.MainTable.fieldByName("SITUACAO").asString(), "Não enviado");
    EXPECT_TRUE(f.B_Print->isEnabled()); // an untouched new row

    auto* modelo = f.cxGrid1->model();
    const int numero = f.cxGrid1->datasetModel()->columnOfField("NUMERO");
    const int gerar = f.cxGrid1->datasetModel()->columnOfField("GERAR");
    const int situacao = f.cxGrid1->datasetModel()->columnOfField("SITUACAO");
    EXPECT_FALSE(modelo->index(0, situacao).flags().testFlag(Qt::ItemIsEditable));
    // Typing pieces only: the row may not be kept, Enter moves on, then stays.
    modelo->setData(modelo->index(0, numero), 12);
    EXPECT_FALSE(f.B_Print->isEnabled());
    // As when the register shows it modally: the quantity form is the active window.
    QApplication::setActiveWindow(&f);
    f.cxGrid1->setFocus();
    f.cxGrid1->setCurrentIndex(modelo->index(0, numero));
    QTest::keyClick(f.cxGrid1, Qt::Key_Return);
    EXPECT_EQ(f.cxGrid1->currentIndex().column(), gerar);
    QTest::keyClick(f.cxGrid1, Qt::Key_Return);
    EXPECT_EQ(f.MainTable.recordCount(), 1);
    // The second Enter stays on the row without saving it.
    EXPECT_NE(f.MainTable.state(), vorna::db::DatasetState::Browse);
    // With labels it is kept and a new row follows at the end.
    modelo->setData(modelo->index(0, gerar), 40);
    QTest::keyClick(f.cxGrid1, Qt::Key_Return);
    ASSERT_EQ(f.MainTable.recordCount(), 2);
    EXPECT_EQ(f.cxGrid1->currentIndex().row(), 1);
    EXPECT_EQ(f.cxGrid1->currentIndex().column(), numero);
    modelo->setData(modelo->index(1, numero), -3);
    modelo->setData(modelo->index(1, gerar), 5);
    QTest::keyClick(f.cxGrid1, Qt::Key_Return);
    EXPECT_EQ(f.MainTable.recordCount(), 2); // negative pieces: refused as 0
    modelo->setData(modelo->index(1, numero), 6);
    QTest::keyClick(f.cxGrid1, Qt::Key_Return);
    ASSERT_EQ(f.MainTable.recordCount(), 3);
    EXPECT_TRUE(f.B_Print->isEnabled());

    {
        CaixasMensagem caixas;
        f.B_Print->click();
        registro->fila().aguardaTermino();
        EXPECT_EQ(caixas.textos, (QStringList{"Deseja enviar os dados para impressora?", "Impressão finalizada"}));
    }
    // The untouched new row is removed; both kept rows are marked "Enviado".
    ASSERT_EQ(f.MainTable.recordCount(), 2); // the untouched new row went
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(f.MainTable.rowValue(i, f.MainTable.fieldByName("SITUACAO").index()).toString(), "Enviado");
    QList<QByteArray> impressas = etiquetas(2);
    std::sort(impressas.begin(), impressas.end());
    // Layout 9502 prints pieces as N and labels as Q.
    EXPECT_EQ(impressas, (QList<QByteArray>{"PRE;12;40\r\n", "PRE;6;5\r\n"}));

    // An inactive layout fails the rows, each on its own, and the run ends.
    exec("UPDATE vorna_ven.layout_exp SET ativo = 0 WHERE id_layout_exp = 9502");
    CaixasMensagem outra;
    f.B_Print->click();
    // The question, one failure per row, and the closing message make four texts.
    EXPECT_EQ(outra.textos.size(), 4) << outra.textos.join(" / ").toStdString();
    EXPECT_EQ(outra.textos.last(), "Impressão finalizada");
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(f.MainTable.rowValue(i, f.MainTable.fieldByName("SITUACAO").index()).toString(), "Falha no envio");

    f.close();
    // Closing the form leaves key 77's single entry in place.
    EXPECT_EQ(vorna::db::valor("Data_Base", "SELECT count(*) FROM vorna.clausula_in WHERE chave = 77").toInt(), 1);
}

} // namespace
