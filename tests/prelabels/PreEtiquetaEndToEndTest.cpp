// The pre-label register from end to end on the demo plant, as the plant
// user OPERADOR: the module loaded in process as the host loads it, printing
// to the raw printer sink named by the port file; and the real host on a
// virtual display.
#include "tests/prelabels/CaixasMensagem.h"
#include "tests/support/HostOnDisplay.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/ModuleInProcess.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestCluster.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using vorna::test::HostOnDisplay;
using vorna::test::ModuleInProcess;
using vorna::test::PrinterSinkProcess;
using vorna::test::TestDatabase;

namespace {

// Each test gets its own plant database and a temporary folder made the working folder. portFile
// writes PORT.INI into that folder, so the register, which reads the file from the working folder,
// finds it.
class PreEtiquetaEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = std::make_unique<TestDatabase>();
        // The previous working folder is kept so TearDown can return to it. Otherwise later tests
        // in the process would run inside a folder that QTemporaryDir deletes when the fixture
        // ends.
        m_antes = QDir::currentPath();
        // The register reads PORT.INI from the working folder.
        QDir::setCurrent(m_tmp.path());
    }
    void TearDown() override
    {
        QDir::setCurrent(m_antes);
        db.reset();
    }

    // Writes "[PORTA] <address>" to PORT.INI. A failed open stops only this helper through
    // ASSERT_TRUE; the caller carries on and its later checks on the port fail instead.
    void portFile(const QString& porta)
    {
        QFile file(m_tmp.filePath("PORT.INI"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("[PORTA] " + porta).toUtf8());
    }

    // std::stoll throws when the query yields an empty or non-numeric text, which ends the test
    // with an exception.
    long long numero(const std::string& sql) const { return std::stoll(db->scalar(sql)); }

    std::unique_ptr<TestDatabase> db;
    QTemporaryDir m_tmp;
    QString m_antes;
};

// The model column of a field in a grid whose model shows field labels.
int coluna(QAbstractItemView* grade, const QString& rotulo)
{
    // Matches the header text exactly. When no header matches, -1 is returned, and the index built
    // from it is invalid, so its data reads empty.
    for (int c = 0; c < grade->model()->columnCount(); ++c)
        if (grade->model()->headerData(c, Qt::Horizontal).toString() == rotulo)
            return c;
    return -1;
}

} // namespace

TEST_F(PreEtiquetaEndToEndTest, InProcessOneProductIsPrintedAtTheSinkAndTheReloadedBalanceCountsIt)
{
    PrinterSinkProcess sink;
    portFile(sink.address());
    const long long hojeAntes = numero("SELECT count(*) FROM vorna_pcp.pre_etiqueta WHERE id_linha_producao = 60"
                                       " AND sequencial_produto = 1 AND data_criacao >= current_date");

    ModuleInProcess module("Ex_F_PreEtiqueta");
    module.signIn(*db, QStringLiteral("OPERADOR"), QStringLiteral("operador"));

    // The four expectations follow the order in which the screens open: the register, then the
    // product form opened from it, then the print question answered Yes, then the closing message
    // answered OK.
    ModalWatcher watcher(ModalWatcher::Strict);
    int geradasDepois = -1;
    QString porta;
    watcher.expect("TF_PreEtiqueta", [&](QWidget* registro) {
        auto* combo = ModuleInProcess::control<QWidget>(registro, "ComboBox1");
        // The port the register shows is recorded so the test can compare it with the sink
        // address, which proves PORT.INI was read from the working folder.
        porta = combo ? combo->property("currentText").toString() : QString();
        auto* produto = ModuleInProcess::control<QToolButton>(registro, "B_Pesquisa_Principal");
        ASSERT_NE(produto, nullptr);
        produto->click(); // returns when the product form closed
        auto* saldo = ModuleInProcess::control<QAbstractItemView>(registro, "cxGrid1");
        ASSERT_NE(saldo, nullptr);
        // Columns are found by header label, so a change in the grid's column order does not break
        // the lookup.
        const int c = coluna(saldo, "Geradas Hoje");
        const int p = coluna(saldo, "Produto");
        for (int r = 0; r < saldo->model()->rowCount(); ++r)
            if (saldo->model()->index(r, p).data().toString() == "1001")
                geradasDepois = saldo->model()->index(r, c).data().toInt();
        ModuleInProcess::control<QToolButton>(registro, "B_Sair")->click();
    });
    watcher.expect("TF_PreEtiquetaProduto", [&](QWidget* form) {
        ModuleInProcess::control<QToolButton>(form, "btnatualizar")->click();
        auto* grade = ModuleInProcess::control<QAbstractItemView>(form, "cxGrid1");
        ASSERT_NE(grade, nullptr);
        const int p = coluna(grade, "Produto");
        const int g = coluna(grade, "Gerar");
        int linha = -1;
        for (int r = 0; r < grade->model()->rowCount(); ++r)
            if (grade->model()->index(r, p).data().toString() == "1001")
                linha = r;
        ASSERT_GE(linha, 0);
        EXPECT_EQ(grade->model()->index(linha, g).data().toString(), "55"); // 1,000 kg at 20 kg + 10 %
        EXPECT_TRUE(grade->model()->setData(grade->model()->index(linha, 0), Qt::Checked, Qt::CheckStateRole));
        EXPECT_TRUE(grade->model()->setData(grade->model()->index(linha, g), 2));
        // Moves the current cell to a row other than the product's before printing: row 2 when the
        // product sits on row 1, otherwise row 1.
        grade->setCurrentIndex(grade->model()->index(linha == 1 ? 2 : 1, p));
        auto* imprimir = ModuleInProcess::control<QToolButton>(form, "B_Print");
        ASSERT_TRUE(imprimir && imprimir->isEnabled());
        imprimir->click();
        ModuleInProcess::control<QToolButton>(form, "B_Sair")->click();
    });
    watcher.expect("", [](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); });
    watcher.expect("", [](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click(); });
    module.open(true);

    EXPECT_TRUE(watcher.allAnswered());
    EXPECT_EQ(porta, sink.address());
    // The run's labels went out on one kept connection: one job at the sink.
    const QList<QByteArray> trabalhos = sink.waitForJobs(1, 10000);
    ASSERT_EQ(trabalhos.size(), 1);
    const QByteArray& impresso = trabalhos[0];
    // Gerar was set to 2, so the job holds two labels, each closed by ^XZ.
    EXPECT_EQ(impresso.count("^XZ"), 2);
    // Each id is zero-padded to ten digits. The printed code is then "000001001" followed by that
    // id; for example, id 1234 gives "0000010010000001234".
    const QString ids = QString::fromStdString(
        db->scalar("SELECT string_agg(lpad(id_pre_etiqueta::text, 10, '0'), ',') FROM vorna_pcp.pre_etiqueta"
                   " WHERE usuario_criacao = 'OPERADOR' AND id_pre_etiqueta > 1000"));
    for (const QString& id : ids.split(',')) {
        const QByteArray codigo = ("000001001" + id).toUtf8();
        EXPECT_TRUE(impresso.contains(codigo)) << qPrintable(codigo);
    }
    // The balance is reloaded after the product form closes, so "Geradas Hoje" adds the two labels
    // just made to the count taken before.
    EXPECT_EQ(geradasDepois, hojeAntes + 2);
}

TEST_F(PreEtiquetaEndToEndTest, TheHostOnADisplayShowsTheBalanceAndEndsCleanly)
{
    // The test is skipped rather than failed when the display tools are absent.
    if (!HostOnDisplay::available())
        GTEST_SKIP() << "Xvfb, xdotool or import is not installed (scripts/install-deps)";
    HostOnDisplay host;
    ASSERT_TRUE(host.startDisplay()) << qPrintable(host.error());
    host.start(*db, QStringLiteral("OPERADOR"), QStringLiteral("operador"), {"--screen", "preetiqueta"});
    // The window title is matched as a pattern ending in "Etiqueta", so any window whose title
    // ends that way counts.
    ASSERT_FALSE(host.waitForWindow("Etiqueta$").isEmpty()) << qPrintable(host.error() + host.output());
    const QString shot = host.screenshot(QStringLiteral("preetiqueta-host"));
    ASSERT_FALSE(shot.isEmpty()) << qPrintable(host.error());
    const QImage image(shot);
    ASSERT_FALSE(image.isNull());
    // A black centre pixel would mean nothing was drawn, so the register's window must have
    // painted the screen.
    EXPECT_NE(image.pixel(image.width() / 2, image.height() / 2), qRgb(0, 0, 0)) << "the register lights the screen";
    ASSERT_TRUE(host.key(QStringLiteral("alt+F4"))) << qPrintable(host.error());
    // Exit code 0 after alt+F4 shows the host closed through its normal path.
    EXPECT_EQ(host.waitForExit(), 0) << qPrintable(host.output());
}
