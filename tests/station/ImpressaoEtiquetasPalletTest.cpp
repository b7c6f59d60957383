// The station's pallets, offscreen on the demo plant as OPERADOR at
// ESTACAO01 with the printer sink as printer port: striploin (order item 1)
// prints pallets of the demo pallet layout. A pallet closes on its last box
// with its label at the sink and the next number on screen; F4 and F6 with
// their refusals; a multiple-label job that fills a pallet midway; the
// last-label reversal back to the previous pallet; the stop without layout.
#include "station/TF_ImpressaoEtiquetas.h"
#include "station/TF_ImpressaoEtiquetasLogin.h"
#include "station/TF_ImpressaoEtiquetasMensagem.h"

#include "forms/TF_MensagemPadrao.h"
#include "forms/ToolBarPanel.h"
#include "labels/TarefaEtiqueta.h"
#include "labels/ui/TelaEtiquetaWidgets.h"
#include "tests/station/EstacaoAberta.h"
#include "tests/station/TextoJanela.h"
#include "tests/support/Espera.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

using vorna::station::TF_ImpressaoEtiquetas;
using vorna::station::TF_ImpressaoEtiquetasLogin;
using vorna::test::PrinterSinkProcess;
using vorna::test::TestDatabase;

namespace {

using vorna::test::textoDe;

// Fixture for the pallet tests. `abre` rebuilds the session, login and station. `caixa` and the
// F-key helpers drive the station. `mensagens` gathers the text of every modal: boxes answered
// through `responde` add their text there, and any other modal is added by the watcher's default
// handler. Tests read that list to tell expected confirmations from unexpected ones.
class ImpressaoEtiquetasPalletTest : public ::testing::Test {
protected:
    // Runs once per suite, before any station exists, so every station built here takes ESTACAO01
    // as its terminal name.
    static void SetUpTestSuite()
    {
        qputenv("ClientName", "ESTACAO01");
        vorna::labels::registraEtiquetasModulo();
    }

    void SetUp() override
    {
        // A new sink for each test, so `jobs()` holds only the labels this test printed.
        sink = std::make_unique<PrinterSinkProcess>();
        // Item 1 defaults to pallets of 3 boxes. Tests that need another unit or quantity call
        // `programa` again before `abre`.
        programa("C", 3);
    }

    void TearDown() override
    {
        // Outstanding label jobs are awaited while the station still exists, because
        // `v_gera_etiqueta_pallet` is reached through it.
        if (estacao) {
            estacao->AguardaEtiqueta();
            if (estacao->v_gera_etiqueta_pallet)
                vorna::test::esperar([&] { return estacao->v_gera_etiqueta_pallet->FprocessoTerminado(); }, 60000);
        }
        // The station was built from `*login`, so it is destroyed first.
        estacao.reset();
        login.reset();
    }

    // Striploin's item prints pallets of `quantidade` in `unidade` ('C' boxes, 'K' kg), shared by terminals.
    void programa(const char* unidade, int quantidade)
    {
        // Item 1 gets layout 91 and pallet printing. For example, `programa("K", 50)` sets unit
        // 'K' and quantity 50. The database is not reset between calls, so a later call overwrites
        // the earlier one in place.
        db.exec("update vorna_pcp.item_tabela_pcp set imprime_etiqueta_pallet = 1, id_layout_etiqueta_pallet = 91,"
                " unidade_produzida_pallet = '" +
                std::string(unidade) + "', quantidade_produzida_pallet = " + std::to_string(quantidade) +
                ", pallet_distinto = 0 where id_item_tabela_pcp = 1");
    }

    // Logged in at the deboning line, production started, striploin entered.
    void abre()
    {
        // Everything is torn down station first, then login, then session, so `abre` can be called
        // again in the same test, as the layout test does.
        mensagens.clear();
        estacao.reset();
        login.reset();
        session.reset();
        session = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("OPERADOR"),
                                           QStringLiteral("operador"));
        login = std::make_unique<TF_ImpressaoEtiquetasLogin>();
        login->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(login.get()));
        ASSERT_TRUE(login->Q_Linha.locate(QStringLiteral("ID_LINHA_PRODUCAO"), 1));
        login->DBLookupComboBox2CloseUp();
        // The sink's address becomes the printer port, so labels land in `sink->jobs()`.
        login->ComboBox1->setCurrentText(sink->address());
        // The reversal-rights query is reopened for company 1 so the station reads rights for that
        // company.
        login->Q_DireitosUsuarioEstorno.close();
        login->Q_DireitosUsuarioEstorno.paramByName(QStringLiteral("codigo_empresa")).setValue(1);
        login->Q_DireitosUsuarioEstorno.open();
        // The station is built from the login and published through `F_ImpressaoEtiquetas`, which
        // keeps it the way the login's OK does.
        estacao = std::make_unique<TF_ImpressaoEtiquetas>(*login);
        estacao->avisoDispositivo = &vorna::test::avisosDispositivo();
        vorna::station::F_ImpressaoEtiquetas = estacao.get();
        estacao->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(estacao.get()));
        // Production starts the way the production button does. `Edit2Exit` then reacts to the
        // typed product code as leaving the field would.
        estacao->B_ProducaoClick();
        estacao->Edit2->setText(QStringLiteral("1001"));
        estacao->Edit2Exit();
    }

    // One box of `liquido` kg confirmed, its job served to the end.
    void caixa(double liquido = 20)
    {
        // Tare and net weight are written straight into the labels, with no scale. The weight
        // takes three decimals, so 15.5 shows as "15.500".
        estacao->AdrockSpinEdit1->setValue(4);
        estacao->lblTara->setText(QStringLiteral("0.800"));
        estacao->lblPesoLiq->setText(QString::number(liquido, 'f', 3));
        // `BitBtn3` is enabled by hand before its handler is called directly.
        estacao->BitBtn3->setEnabled(true);
        estacao->BitBtn31Click();
        // Waiting here lets each later check see the box's label and the pallet state it left.
        aguardaJobs();
    }

    void aguardaJobs()
    {
        // Each job is awaited for up to 60 s, but only if the station created it. `processEvents`
        // then delivers whatever the finished jobs queued.
        if (estacao->v_gera_etiqueta) {
            ASSERT_TRUE(vorna::test::esperar([&] { return estacao->v_gera_etiqueta->FprocessoTerminado(); }, 60000));
        }
        if (estacao->v_gera_etiqueta_pallet) {
            ASSERT_TRUE(
                vorna::test::esperar([&] { return estacao->v_gera_etiqueta_pallet->FprocessoTerminado(); }, 60000));
        }
        QCoreApplication::processEvents();
    }

    void responde(const char* nome, QMessageBox::StandardButton botao)
    {
        // The expectation is keyed by the box's object name. Its text is recorded before `botao`
        // is clicked, so `mensagens` keeps confirmations in the order they came.
        watcher.expect(QString::fromLatin1(nome), [=, this](QWidget* w) {
            auto* box = static_cast<QMessageBox*>(w);
            mensagens << box->text();
            box->button(botao)->click();
        });
    }

    void tecla(Qt::Key k)
    {
        // The key goes to the focused control, or to the window when nothing has focus. Queued
        // events are then processed so the key's effects are visible to the next check.
        estacao->activateWindow();
        QTest::keyClick(estacao->focusWidget() ? estacao->focusWidget() : estacao.get(), k);
        QCoreApplication::processEvents();
    }

    // Returns the named columns of the pallet row as text. States seen here are "I", "C" and "E",
    // and two calls can be concatenated, e.g. `pallet(novo) + pallet(anterior) == "IC"`.
    std::string pallet(qint64 id, const char* colunas = "situacao")
    {
        return db.scalar(std::string("select ") + colunas +
                         " from vorna_pcp.pallet where id_pallet = " + std::to_string(id));
    }
    std::string caixasNoPallet(qint64 id)
    {
        // Counts the boxes whose `id_pallet` is this pallet, as text.
        return db.scalar("select count(*) from vorna_pcp.lote_entrada where id_pallet = " + std::to_string(id));
    }
    // Pallet labels at the sink (box labels carry no "PALLET ").
    QList<QByteArray> etiquetasPallet() const
    {
        // Pallet labels are told apart from box labels by the substring "PALLET ".
        QList<QByteArray> r;
        for (const QByteArray& j : sink->jobs())
            if (j.contains("PALLET "))
                r << j;
        return r;
    }

    TestDatabase db;
    std::unique_ptr<PrinterSinkProcess> sink;
    std::unique_ptr<vorna::db::Session> session;
    std::unique_ptr<TF_ImpressaoEtiquetasLogin> login;
    std::unique_ptr<TF_ImpressaoEtiquetas> estacao;
    QStringList mensagens;
    // Any modal not claimed by `responde` has its text added to `mensagens`, so an empty list
    // means no unexpected message.
    ModalWatcher watcher{[this](QWidget* w) { mensagens << textoDe(w); }};
};

TEST_F(ImpressaoEtiquetasPalletTest, APalletClosesOnItsLastBoxWithItsLabelAndTheNextNumberShows)
{
    // One case per unit. `aposPrimeira` joins `lb_Produzido` and `lb_Saldo` with '/'.
    const struct {
        const char* unidade;
        int programado;
        std::vector<double> pesos;
        const char* programadoNaTela;
        const char* aposPrimeira; // Produzido / Saldo after the first box
    } casos[] = {
        {"C", 3, {20, 21, 22}, "3", "1/2"},
        {"K", 50, {20, 20, 15.5}, "50.000", "20.000/30.000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.unidade);
        // The database is not reset between cases, so the 'K' case starts with a pallet numbered
        // after the 'C' case's pallets.
        programa(c.unidade, c.programado);
        abre();
        ASSERT_FALSE(estacao->PnlPallet->isHidden());
        const qint64 primeiro = estacao->nId_Pallet;
        ASSERT_GT(primeiro, 0);
        EXPECT_EQ(estacao->lb_Pallet->text(), QString::number(primeiro));
        // The programmed quantity shows bare for boxes ("3") and with three decimals for kg
        // ("50.000").
        EXPECT_EQ(estacao->lb_Programado->text(), c.programadoNaTela);
        EXPECT_EQ(estacao->lb_UnidadeSaldo->text(), *c.unidade == 'C' ? "Cx" : "Kg");
        // The starting count of pallet labels, since the 'K' case runs after the 'C' case has
        // already printed one.
        const int pallets = etiquetasPallet().size();
        for (std::size_t i = 0; i < c.pesos.size(); ++i) {
            caixa(c.pesos[i]);
            if (i == 0) {
                // After the first box: boxes show 1 produced and 3-1=2 left, while kg shows 20.000
                // produced and 50-20=30.000 left.
                EXPECT_EQ(estacao->lb_Produzido->text() + u'/' + estacao->lb_Saldo->text(), c.aposPrimeira);
            }
            // The pallet stays open until the last box. In kg, 20+20=40 stays below 50, and the
            // third box of 15.5 takes it to 55.5 and closes it.
            if (i + 1 < c.pesos.size()) {
                EXPECT_EQ(pallet(primeiro), "I");
            }
        }
        EXPECT_TRUE(mensagens.isEmpty()) << qPrintable(mensagens.join(u'|'));
        EXPECT_EQ(pallet(primeiro), "C");
        EXPECT_EQ(caixasNoPallet(primeiro), "3");
        // The label reaches the sink asynchronously, so the test waits up to 10 s for exactly one
        // more.
        ASSERT_TRUE(vorna::test::esperar([&] { return etiquetasPallet().size() == pallets + 1; }, 10000));
        // The label carries the pallet id zero-padded to ten digits, e.g. 42 → "0000000042".
        EXPECT_TRUE(etiquetasPallet().last().contains(QString::number(primeiro).rightJustified(10, u'0').toLatin1()));
        // The next pallet, empty, on screen; the closed one may be reopened.
        EXPECT_GT(estacao->nId_Pallet, primeiro);
        EXPECT_EQ(estacao->lb_Pallet->text(), QString::number(estacao->nId_Pallet));
        EXPECT_EQ(pallet(estacao->nId_Pallet), "I");
        EXPECT_EQ(estacao->nId_PalletAnterior, primeiro);
        EXPECT_FALSE(estacao->b_reabrirpallet->isHidden());
        EXPECT_EQ(estacao->b_reabrirpallet->text(), "<F6> Reabrir " + QString::number(primeiro));
    }
}

TEST_F(ImpressaoEtiquetasPalletTest, F4RefusesAnEmptyPalletAndClosesOneWithBoxesOnYes)
{
    abre();
    const qint64 primeiro = estacao->nId_Pallet;
    // F4 on a pallet with no boxes is refused, and the watcher's default handler records the
    // refusal.
    tecla(Qt::Key_F4);
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_EQ(mensagens[0], "Atenção! Não é possível encerrar um pallet que ainda não começou a ser produzido!");
    EXPECT_EQ(pallet(primeiro), "I");

    caixa();
    // The refusal is cleared so that index 0 below is the first confirmation.
    mensagens.clear();
    // Each answer is registered before its F4: No leaves the pallet open, and Yes closes it.
    responde("ConfirmaEncerrarPallet", QMessageBox::No);
    tecla(Qt::Key_F4);
    EXPECT_EQ(pallet(primeiro), "I");
    responde("ConfirmaEncerrarPallet", QMessageBox::Yes);
    tecla(Qt::Key_F4);
    aguardaJobs();
    // Checks that both expected confirmations actually appeared.
    EXPECT_TRUE(watcher.allAnswered());
    EXPECT_EQ(mensagens.value(0),
              "Deseja encerrar o Pallet: " + QString::number(primeiro) + " e emitir a etiqueta do mesmo?");
    EXPECT_EQ(pallet(primeiro), "C");
    // F4 closes a pallet with a single box, below the programmed 3.
    EXPECT_EQ(caixasNoPallet(primeiro), "1");
    ASSERT_TRUE(vorna::test::esperar([&] { return etiquetasPallet().size() == 1; }, 10000));
    EXPECT_GT(estacao->nId_Pallet, primeiro);
}

TEST_F(ImpressaoEtiquetasPalletTest, ReopenOnlyWhileTheOpenPalletIsEmpty)
{
    abre();
    const qint64 anterior = estacao->nId_Pallet;
    // Hidden because no pallet has been closed yet at this station.
    EXPECT_TRUE(estacao->b_reabrirpallet->isHidden()); // no earlier pallet
    caixa();
    // `b_palletClick` asks the same confirmation F4 does.
    responde("ConfirmaEncerrarPallet", QMessageBox::Yes);
    estacao->b_palletClick();
    aguardaJobs();
    const qint64 novo = estacao->nId_Pallet;
    ASSERT_FALSE(estacao->b_reabrirpallet->isHidden());

    // Another station's box reaches the new pallet before F6: refused, nothing changes.
    db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, producao,"
            " id_tabela_pcp, id_item_tabela_pcp, id_pallet, nome_terminal)"
            " values (9500, '9500', 1, 20, 1, 1, 1, " +
            std::to_string(novo) + ", 'ESTACAO02')");
    mensagens.clear();
    // Two messages are expected: the confirmation (recorded by `responde`) and the refusal
    // (recorded by the default handler).
    responde("ConfirmaReabrirPallet", QMessageBox::Yes);
    tecla(Qt::Key_F6);
    ASSERT_EQ(mensagens.size(), 2) << qPrintable(mensagens.join(u'|'));
    EXPECT_EQ(mensagens[0], "Deseja reabrir o Pallet: " + QString::number(anterior) + " ?");
    EXPECT_TRUE(mensagens[1].contains("já recebeu caixas")) << qPrintable(mensagens[1]);
    // The new pallet stays open and the earlier one stays closed.
    EXPECT_EQ(pallet(novo) + pallet(anterior), "IC");
    EXPECT_EQ(estacao->nId_Pallet, novo);
    EXPECT_TRUE(estacao->b_reabrirpallet->isHidden()); // the open pallet holds a box now
    mensagens.clear();
    tecla(Qt::Key_F6); // hidden: F6 does nothing
    EXPECT_TRUE(mensagens.isEmpty());

    // Reversed, the new pallet is empty again: F6 goes back in one step.
    db.exec("select vorna_pcp.pkg_lote_entrada_estorna_lote_entrada(9500, null)");
    estacao->habilitarPallet(true);
    ASSERT_FALSE(estacao->b_reabrirpallet->isHidden());
    responde("ConfirmaReabrirPallet", QMessageBox::Yes);
    tecla(Qt::Key_F6);
    // The empty new pallet is discarded ("E") and the earlier one reopens ("I").
    EXPECT_EQ(pallet(novo) + pallet(anterior), "EI");
    EXPECT_EQ(estacao->nId_Pallet, anterior);
    EXPECT_EQ(estacao->lb_Pallet->text(), QString::number(anterior));
    // The reopened pallet shows its single box.
    EXPECT_EQ(estacao->lb_Produzido->text(), "1");
    caixa();
    // The next box goes to the reopened pallet, which now holds 1+1=2.
    EXPECT_EQ(caixasNoPallet(anterior), "2");
}

TEST_F(ImpressaoEtiquetasPalletTest, AMultipleLabelJobThatFillsAPalletGoesOnWithTheNext)
{
    abre();
    const qint64 primeiro = estacao->nId_Pallet;
    // One box first, so the job starts on a pallet with 1 of its 3 boxes.
    caixa();
    estacao->AdrockSpinEdit1->setValue(4);
    estacao->lblPesoLiq->setText(QStringLiteral("20.000"));
    // One call asks for five labels. With 1+5=6 boxes and pallets of 3, the first pallet fills
    // after the job's second label and the second after its fifth, giving "3,3".
    estacao->ImprimeEtiqueta(5, QString(), false);
    aguardaJobs();
    EXPECT_TRUE(mensagens.isEmpty()) << qPrintable(mensagens.join(u'|'));
    EXPECT_EQ(db.scalar("select count(*) from vorna_pcp.lote_entrada"), "6");
    EXPECT_EQ(caixasNoPallet(primeiro), "3");
    EXPECT_EQ(pallet(primeiro), "C");
    EXPECT_EQ(db.scalar("select string_agg(n::text, ',' order by id_pallet) from (select id_pallet, count(*) n"
                        " from vorna_pcp.lote_entrada group by id_pallet) x"),
              "3,3");
    // The test waits for at least two labels, then requires exactly two, so a repeated pallet
    // label would show.
    ASSERT_TRUE(vorna::test::esperar([&] { return etiquetasPallet().size() >= 2; }, 10000));
    // The second pallet filled with the job's last label, and both were labelled once.
    EXPECT_EQ(etiquetasPallet().size(), 2);
}

TEST_F(ImpressaoEtiquetasPalletTest, TheLastLabelReversalGoesBackToThePreviousPalletAndDiscardsTheEmptyOne)
{
    // Gives the parameters a reversal reason and a time limit; the reversal below is expected to
    // succeed with them.
    db.exec("update vorna_pcp.parametros set id_motivo_estorno = 1, limite_tempo_estorno_etiqueta = 600");
    abre();
    const qint64 primeiro = estacao->nId_Pallet;
    // Three boxes fill the 3-box pallet, and a new one opens.
    for (int i = 0; i < 3; ++i)
        caixa();
    const qint64 novo = estacao->nId_Pallet;
    ASSERT_EQ(pallet(primeiro), "C");
    ASSERT_NE(novo, primeiro);
    responde("ConfirmaEstornoUltima", QMessageBox::Yes);
    // The reversed label is the third box, so the first pallet goes back to 2 boxes and reopens,
    // and the empty new pallet is discarded.
    estacao->b_EstornaUltimaEtiquetaClick();
    EXPECT_TRUE(watcher.allAnswered()) << qPrintable(mensagens.join(u'|'));
    EXPECT_EQ(pallet(primeiro) + pallet(novo), "IE");
    EXPECT_EQ(estacao->nId_Pallet, primeiro);
    EXPECT_EQ(estacao->lb_Pallet->text(), QString::number(primeiro));
    EXPECT_EQ(caixasNoPallet(primeiro), "2");
    // After the reversal, only one pallet remains open.
    EXPECT_EQ(db.scalar("select count(*) from vorna_pcp.pallet where situacao = 'I'"), "1");
}

TEST_F(ImpressaoEtiquetasPalletTest, WithoutAUsableLayoutTheStationStopsAndNoPalletOpens)
{
    // Item 1 loses its own layout. The parameter's homogeneous layout 91 is made inactive, so the
    // item has no usable layout.
    db.exec("update vorna_pcp.item_tabela_pcp set id_layout_etiqueta_pallet = null where id_item_tabela_pcp = 1;"
            " update vorna_pcp.parametros set layout_pallet_homogeneo = 91;"
            " update vorna_ven.layout_exp set ativo = 0 where id_layout_exp = 91");
    abre();
    EXPECT_TRUE(mensagens.contains("Não existe Layout Pallet Homogêneo configurado nos parametros de produção ou o "
                                   "mesmo encontra-se Inativo!"))
        << qPrintable(mensagens.join(u'|'));
    EXPECT_TRUE(estacao->PnlPallet->isHidden());
    EXPECT_EQ(estacao->nId_Pallet, 0);
    // The station is left idle, without the reversal button.
    EXPECT_FALSE(estacao->B_Estorno->isEnabled()); // idle
    EXPECT_EQ(db.scalar("select count(*) from vorna_pcp.pallet"), "0");

    // The company's active homogeneous layout serves an item without its own.
    db.exec("update vorna_ven.layout_exp set ativo = 1 where id_layout_exp = 91");
    // `abre` tears down the stopped station and opens a new one, which now finds the active
    // layout.
    abre();
    EXPECT_TRUE(mensagens.isEmpty()) << qPrintable(mensagens.join(u'|'));
    EXPECT_GT(estacao->nId_Pallet, 0);
    EXPECT_FALSE(estacao->PnlPallet->isHidden());
}

TEST_F(ImpressaoEtiquetasPalletTest, AnItemWithoutPalletsHoldsNoPalletAndTheLabelButtonTakesNoRoomHidden)
{
    abre();
    ASSERT_GT(estacao->nId_Pallet, 0);
    // The button is reached through its action, because a widget placed in a `QToolBar` is shown
    // or hidden by its action's visibility.
    QToolBar* barra = estacao->Panel_ToolBar->toolBar();
    // The toolbar shows a button through its action.
    const auto acao = [&] {
        for (QAction* a : barra->actions())
            if (barra->widgetForAction(a) == estacao->btnEtqPallet)
                return a;
        // Returns null when no action holds the button, so the `ASSERT_TRUE` below fails instead
        // of dereferencing.
        return static_cast<QAction*>(nullptr);
    };
    ASSERT_TRUE(acao());
    EXPECT_TRUE(acao()->isVisible());
    // The toolbar's width while the button is shown, used as the baseline below.
    const int comBotao = barra->sizeHint().width();
    estacao->btnEtqPallet->click(); // does nothing
    EXPECT_TRUE(mensagens.isEmpty());

    // Sirloin's item (2) prints no pallets: no pallet, no panel, no button.
    estacao->Edit2->setText(QStringLiteral("1002"));
    estacao->Edit2Exit();
    EXPECT_EQ(estacao->nId_Pallet, 0);
    EXPECT_TRUE(estacao->PnlPallet->isHidden());
    EXPECT_FALSE(acao()->isVisible());
    // With the button hidden, the hint shrinks by at least the button's width, so the hidden
    // button takes no room.
    EXPECT_LE(barra->sizeHint().width(), comBotao - estacao->btnEtqPallet->width());
    estacao->resize(1280, estacao->height());
    // The form's minimum width still fits within 1280.
    EXPECT_LE(estacao->minimumWidth(), 1280);
    caixa();
    // `count(id_pallet)` counts only non-null ids, so "1/0" means one box with no pallet.
    EXPECT_EQ(db.scalar("select count(*) || '/' || count(id_pallet) from vorna_pcp.lote_entrada"), "1/0");
}

} // namespace
