// The station's lot dialog, production balance window and tare dialog,
// offscreen on the demo plant as OPERADOR.
#include "station/core/DialogosEstacao.h"
#include "station/TF_ImpressaoEtiquetaSaldoProducao.h"
#include "station/TF_ImpressaoEtiquetasAlteraLote.h"
#include "station/TF_ImpressaoEtiquetasMensagem.h"
#include "station/TF_ImpressaoEtiquetasTara.h"

#include "forms/ModalResult.h"
#include "forms/TNumEdit.h"
#include "platform/db/Session.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorna::station;
using vorna::test::TestDatabase;

namespace {

// Reads the text of a QMessageBox or of the station's message dialog (its Panel1); for any other
// window it uses the object name, so unexpected windows still show up in the list.
QString textoDe(QWidget* w)
{
    if (auto* box = qobject_cast<QMessageBox*>(w))
        return box->text();
    if (auto* m = qobject_cast<TF_ImpressaoEtiquetasMensagem*>(w))
        return m->Panel1->text();
    return w->objectName();
}

class DialogosEstacaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        session = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("OPERADOR"),
                                           QStringLiteral("operador"));
    }

    TestDatabase db;
    std::unique_ptr<vorna::db::Session> session;
    QStringList mensagens;
    // Each modal window that shows during a test adds its text to mensagens, so tests can compare
    // exactly which warnings appeared.
    ModalWatcher watcher{[this](QWidget* w) { mensagens << textoDe(w); }};
};

TEST_F(DialogosEstacaoTest, LotsOfTheCompanyOriginAndOperationGrantedToTheUser)
{
    const struct {
        const char* lote;
        int empresa;
        const char* origem;
        const char* operacao;
        const char* encontrado;
    } casos[] = {
        {"1", 1, "P", "PR", "1:Lote Padrão Produção"},
        {" 1 ", 1, "P", "PR", "1:Lote Padrão Produção"},
        {"2", 2, "E", "PR", ""}, // not granted to OPERADOR
        {"1", 2, "P", "PR", ""}, // another company
        {"1", 1, "M", "PR", ""}, // another origin
        {"1", 1, "P", "RE", ""}, // another operation
        {"abc", 1, "P", "PR", ""},
        {"", 1, "P", "PR", ""}, // "0"
    };
    for (const auto& c : casos) {
        const auto lote = BuscaLoteProducao(QString::fromLatin1(c.lote), c.empresa, QString::fromLatin1(c.origem),
                                            QString::fromLatin1(c.operacao));
        // A missing lot gives an empty string, so a case that expects no lot compares against "".
        EXPECT_EQ(lote ? (lote->numeroLote + u':' + lote->descricao).toStdString() : std::string(), c.encontrado)
            << c.lote << ' ' << c.empresa << c.origem << c.operacao;
    }
}

TEST_F(DialogosEstacaoTest, LotDialogHandsItsLotOnlyOnOk)
{
    TF_ImpressaoEtiquetasAlteraLote lote(1, QStringLiteral("P"), QStringLiteral("PR"));
    lote.show();
    // A lot validated, then "&Cancela": the station gets nothing.
    lote.Edit1->setText(QStringLiteral("1"));
    // Validating fills the description label but does not hand the lot out; only OK does that.
    EXPECT_TRUE(lote.ValidaLote());
    EXPECT_EQ(lote.lblDescricaoLote->text(), "Lote Padrão Produção");
    lote.SpeedButton1->click();
    EXPECT_FALSE(lote.isVisible());
    EXPECT_EQ(lote.result(), vorna::forms::mrCancel);
    // After Cancel, lote() stays empty even though the lot was valid.
    EXPECT_FALSE(lote.lote());
    EXPECT_TRUE(mensagens.isEmpty());

    // The close box validates: a bad lot keeps the dialog open.
    lote.show();
    lote.Edit1->setText(QStringLiteral("7"));
    // Closing the window runs the same validation, so lot 7 keeps the dialog open and raises one
    // warning.
    lote.close();
    EXPECT_TRUE(lote.isVisible());
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Lote inválido ou não permitido para o usuário!")});
    lote.Edit1->setText(QStringLiteral("1"));
    lote.SpeedButton2->click();
    EXPECT_FALSE(lote.isVisible());
    EXPECT_EQ(lote.result(), vorna::forms::mrOk);
    ASSERT_TRUE(lote.lote());
    EXPECT_EQ(lote.lote()->idParametroLote.toInt(), 1);
}

TEST_F(DialogosEstacaoTest, BalanceCountsUnitItemsWeighsWeightItemsAndReportsAFailureOnce)
{
    // Order 1, striploin: item 1 by weight (1000 kg), a new item by unit (10 boxes).
    db.exec("insert into vorna_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao,"
            " quantidade_produzir, tipo_unidade_medida) values (90, 1, 1, 'A', 10, 'U')");
    // Item 1 counts weight only where producao = 1: 20.5 + 19.5 = 40 kg; row E (50 kg, producao 0)
    // is left out. Item 90 counts boxes: C and D = 2.
    db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, producao,"
            " id_tabela_pcp, id_item_tabela_pcp) values (1, 'A', 1, 20.5, 1, 1, 1), (2, 'B', 1, 19.5, 1, 1, 1),"
            " (3, 'C', 1, 7, 1, 1, 90), (4, 'D', 1, 8, 1, 1, 90), (5, 'E', 1, 50, 0, 1, 1)");
    QString operacao = QStringLiteral("PR");
    QVariant ordem = 1;
    // The three callbacks are read when the window refreshes, so changing operacao or ordem
    // between calls changes what the next refresh shows.
    TF_ImpressaoEtiquetaSaldoProducao saldo(
        {[&] { return operacao; }, [&] { return ordem; }, [] { return QVariant(1); }});
    saldo.show();
    ASSERT_TRUE(saldo.Q_SaldoProducao.isActive());
    const auto numero = [&](const char* campo) {
        return saldo.Q_SaldoProducao.fieldByName(QString::fromLatin1(campo)).asFloat();
    };
    // 1000 kg + 10 boxes = 1010 to produce; 1010 − 42 = 968 still to go.
    EXPECT_DOUBLE_EQ(numero("quantidade_produzir"), 1010);
    EXPECT_DOUBLE_EQ(numero("quantidade_produzida"), 42); // 40 kg + 2 boxes
    EXPECT_DOUBLE_EQ(numero("falta_produzir"), 968);
    EXPECT_FALSE(saldo.lblProduzida->text().isEmpty());
    EXPECT_TRUE(saldo.Timer1->isActive());

    operacao = QStringLiteral("RE"); // reclassifying: blank
    // Called directly to refresh at once instead of waiting for the timer.
    saldo.Timer1Timer();
    EXPECT_TRUE(saldo.lblProduzida->text().isEmpty());

    operacao = QStringLiteral("PR");
    // An order value that is not a number makes the query fail: one message, then the timer stops.
    ordem = QStringLiteral("not an order");
    saldo.Timer1Timer();
    EXPECT_EQ(mensagens.size(), 1);
    EXPECT_FALSE(saldo.Timer1->isActive()); // no message piling on another
    EXPECT_TRUE(saldo.lblProduzida->text().isEmpty());
}

TEST_F(DialogosEstacaoTest, TareIsTypedAndEnterConfirms)
{
    TF_ImpressaoEtiquetasTara tara;
    tara.NumEdit2->setValue(1.25);
    // Runs once exec's event loop has started, so the key reaches the open dialog.
    QTimer::singleShot(0, &tara, [&] {
        tara.NumEdit2->setFocus();
        QTest::keyClick(tara.NumEdit2, Qt::Key_Return);
    });
    // Return confirms and keeps the typed 1.25.
    EXPECT_EQ(tara.exec(), vorna::forms::mrOk);
    EXPECT_DOUBLE_EQ(tara.NumEdit2->value(), 1.25);
    // Escape on the same dialog cancels.
    QTimer::singleShot(0, &tara, [&] { QTest::keyClick(tara.NumEdit2, Qt::Key_Escape); });
    EXPECT_EQ(tara.exec(), vorna::forms::mrCancel);
}

} // namespace
