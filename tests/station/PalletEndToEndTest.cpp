// Pallets at the weighing station from end to end, on the demo plant as
// OPERADOR at ESTACAO01 with real devices: the module loaded as the host
// loads it, the reader simulator bringing rump cap (whose order item fills
// shared pallets of 3 boxes, stored at address 960), the scale simulator on a
// pty, the printer sink as printer port. Three boxes by F5, the third
// closing the pallet: three rows on it, three box labels and one pallet label
// at the sink, and the next pallet's number on screen.
#include "tests/station/LoginEstacaoTeste.h"
#include "tests/station/SimuladorEstacao.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/ModuleInProcess.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestCluster.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using vorna::test::ModuleInProcess;
using vorna::test::PrinterSinkProcess;
using vorna::test::Simulador;
using vorna::test::TestDatabase;

namespace {

// Milliseconds: every wait in this file gives up after 30 s, so a station that hangs fails the
// test instead of stalling the run.
constexpr int kEspera = 30000; // a label job on a loaded machine

// Each test gets its own database, temporary directory, printer sink and two simulators; primeiro
// and seguinte carry the pallet numbers read on screen out of the station's modal callback to the
// assertions after it.
class PalletEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The terminal name is set before the module is constructed in the test body.
        qputenv("ClientName", "ESTACAO01");
        // The sink is started first, because its address is what the login types as the printer
        // port.
        sink = std::make_unique<PrinterSinkProcess>();
        // The pty links and the port map are created inside pasta, so an invalid directory would
        // leave the simulators nowhere to link.
        ASSERT_TRUE(pasta.isValid());
        // The reader gets a pty link named com3 in pasta; an empty onde() means it never reported
        // where it listens, and erro() says why.
        leitor = std::make_unique<Simulador>(QStringLiteral("/tools/reader-sim/vorna-reader-sim"),
                                             QStringList{"--pty", pasta.filePath(QStringLiteral("com3"))});
        ASSERT_FALSE(leitor->onde().isEmpty()) << qPrintable(leitor->erro());
        // The scale starts on the toledo protocol at weight 0; each box's weight is set later with
        // peso().
        balanca = std::make_unique<Simulador>(
            QStringLiteral("/tools/scale-sim/vorna-scale-sim"),
            QStringList{"--pty", pasta.filePath(QStringLiteral("com1")), "-p", "toledo", "-w", "0", "-i", "40"});
        ASSERT_FALSE(balanca->onde().isEmpty()) << qPrintable(balanca->erro());
        // The terminal's ports: the scale on COM1, the reader on COM3, the others nowhere.
        QFile mapa(pasta.filePath(QStringLiteral("portmap.ini")));
        ASSERT_TRUE(mapa.open(QIODevice::WriteOnly));
        // Each "NAME=file" entry is written as NAME followed by the file's absolute path in pasta;
        // section(u'=', 1) takes everything after the first '=', so "COM1=com1" points COM1 at the
        // scale's link. COM2 and LPT1 name files that no simulator creates.
        for (const char* p : {"COM1=com1", "COM2=com2", "COM3=com3", "LPT1=lpt1"}) {
            const QString linha = QString::fromLatin1(p);
            mapa.write((linha.section(u'=', 0, 0) + u'=' + pasta.filePath(linha.section(u'=', 1)) + u'\n').toUtf8());
        }
        mapa.close();
        // The variable is exported only after close(), so the file is complete on disk before
        // anything can read it.
        qputenv("VORNA_PORT_MAP", mapa.fileName().toLocal8Bit());
    }

    // Counts the rows of tabela matching condicao; both strings are pasted into the SQL as they
    // stand, and the scalar's text is turned into an int with std::stoi.
    int conta(const std::string& tabela, const std::string& condicao = "true") const
    {
        return std::stoi(db.scalar("select count(*) from " + tabela + " where " + condicao));
    }

    // Runs inside the station's modal callback: F1, product 1090 from the reader, then three
    // weighings confirmed with F5. It stores the pallet number shown before and after them in
    // primeiro and seguinte.
    void tresCaixas(QWidget* estacao)
    {
        auto* produto = ModuleInProcess::control<QLineEdit>(estacao, "Edit2");
        auto* descricao = ModuleInProcess::control<QLabel>(estacao, "Label5");
        auto* liquido = ModuleInProcess::control<QLabel>(estacao, "lblPesoLiq");
        auto* tara = ModuleInProcess::control<QLabel>(estacao, "lblTara");
        auto* confirma = ModuleInProcess::control<QToolButton>(estacao, "BitBtn3");
        auto* numeroPallet = ModuleInProcess::control<QLabel>(estacao, "lb_Pallet");
        auto* produzido = ModuleInProcess::control<QLabel>(estacao, "lb_Produzido");
        // Any name that is not found gives a null pointer; this single assert returns from
        // tresCaixas before any of them is dereferenced.
        ASSERT_TRUE(produto && descricao && liquido && tara && confirma && numeroPallet && produzido);
        // Keys go to the focused control, as the keyboard sends them, and to the window itself
        // when nothing has the focus.
        QTest::keyClick(estacao->focusWidget() ? estacao->focusWidget() : estacao, Qt::Key_F1);
        leitor->envia(QStringLiteral("1090"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return descricao->text() == "Maminha Bovina Resfriada"; }, kEspera))
            << qPrintable(descricao->text());
        // The pallet number only appears once the product is taken; the first positive value is
        // the pallet these boxes must fill.
        ASSERT_TRUE(QTest::qWaitFor([&] { return numeroPallet->text().toLongLong() > 0; }, kEspera));
        primeiro = numeroPallet->text().toLongLong();
        // Waits until the net label equals kg minus the tare on display, with three decimals; with
        // a displayed tare of 1.000, a gross of 21.2 must read "20.200".
        const auto mostra = [&](double kg) {
            return QTest::qWaitFor(
                [&] { return liquido->text() == QString::number(kg - tara->text().toDouble(), 'f', 3); }, kEspera);
        };
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // The gross weights are 21.2, 21.55 and 21.9 for i = 0, 1, 2.
            const double bruto = 21.2 + i * 0.35;
            // Zero has to be shown before each new weight, so every box is a fresh weighing the
            // station sees change.
            balanca->peso(0);
            ASSERT_TRUE(mostra(0)) << qPrintable(liquido->text());
            balanca->peso(bruto);
            ASSERT_TRUE(mostra(bruto)) << qPrintable(liquido->text());
            ASSERT_TRUE(QTest::qWaitFor([&] { return confirma->isEnabled(); }, kEspera));
            QTest::keyClick(estacao->focusWidget() ? estacao->focusWidget() : estacao, Qt::Key_F5);
            // Each F5 must add exactly one row, taking the count to 1, 2 and then 3.
            ASSERT_TRUE(QTest::qWaitFor([&] { return conta("vorna_pcp.lote_entrada") == i + 1; }, kEspera));
            // Only the first two boxes are checked here: the third closes the pallet and resets
            // the counter to "0", which is checked below.
            if (i < 2) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return produzido->text() == QString::number(i + 1); }, kEspera))
                    << qPrintable(produzido->text());
            }
        }
        // The third box closed the pallet: the next one shows.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return numeroPallet->text().toLongLong() > primeiro && produzido->text() == "0"; }, kEspera))
            << qPrintable(numeroPallet->text());
        // The new pallet's number, whose situacao the test expects to be 'I'.
        seguinte = numeroPallet->text().toLongLong();
        // Three box labels plus one pallet label.
        EXPECT_EQ(sink->waitForJobs(4, kEspera).size(), 4);
    }

    TestDatabase db;
    // pasta is declared before the simulators, so they are destroyed, and their links dropped,
    // before the directory is removed.
    QTemporaryDir pasta;
    std::unique_ptr<PrinterSinkProcess> sink;
    std::unique_ptr<Simulador> leitor;
    std::unique_ptr<Simulador> balanca;
    // Both stay 0 if tresCaixas stops before reading the screen.
    qint64 primeiro = 0, seguinte = 0;
};

TEST_F(PalletEndToEndTest, ThreeBoxesTheThirdClosingThePalletAreThreeRowsFourLabelsAndANewPallet)
{
    {
        // The module lives only in this block, so it is destroyed before the database and the sink
        // are inspected.
        ModuleInProcess module("Ex_F_ImpressaoEtiquetasLogin");
        module.signIn(db, QStringLiteral("OPERADOR"), QStringLiteral("operador"));
        // Any window that was not expected fails the test with its object name and all its label
        // texts joined by '|', so an unexpected message box shows what it said.
        ModalWatcher watcher([](QWidget* w) {
            QStringList textos;
            for (auto* l : w->findChildren<QLabel*>())
                textos << l->text();
            ADD_FAILURE() << "unexpected window " << qPrintable(w->objectName()) << ": "
                          << qPrintable(textos.join(u'|'));
        });
        watcher.expect("TF_ImpressaoEtiquetasLogin", [&](QWidget* login) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(login));
            vorna::test::entraNaEstacao(login, sink->address(), QStringLiteral("operador"));
        });
        // Escape is sent even when tresCaixas failed partway, so the station closes and the modal
        // call can return.
        watcher.expect("TF_ImpressaoEtiquetas", [&](QWidget* estacao) {
            if (QTest::qWaitForWindowActive(estacao))
                tresCaixas(estacao);
            else
                ADD_FAILURE() << "the station did not become active";
            QTest::keyClick(estacao->focusWidget() ? estacao->focusWidget() : estacao, Qt::Key_Escape);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !estacao->isVisible(); }, kEspera));
        });
        // Both expected windows are answered from inside this call; allAnswered() then confirms
        // that both appeared.
        module.open(true);
        EXPECT_TRUE(watcher.allAnswered());
    }
    // Without a pallet number the queries below would check pallet 0.
    ASSERT_GT(primeiro, 0);
    const std::string p = std::to_string(primeiro);
    // All three boxes must sit on the first pallet under order item 960.
    EXPECT_EQ(conta("vorna_pcp.lote_entrada", "id_pallet = " + p + " and id_item_tabela_pcp = 960"), 3);
    // The closed pallet reads situacao, warehouse address and chamber joined by '/'.
    EXPECT_EQ(db.scalar("select situacao || '/' || id_endereco_almoxarifado || '/' || id_camara"
                        " from vorna_pcp.pallet where id_pallet = " +
                        p),
              "C/960/1");
    EXPECT_EQ(db.scalar("select situacao from vorna_pcp.pallet where id_pallet = " + std::to_string(seguinte)), "I");
    // Three box labels, then the pallet's, nothing twice.
    const QList<QByteArray> jobs = sink->jobsBeforeSentinel();
    // Exactly four jobs before the sentinel, so no label was printed twice.
    ASSERT_EQ(jobs.size(), 4);
    // The jobs follow the boxes in id order: job i must contain the number of the i-th box.
    for (int i = 0; i < 3; ++i) {
        const std::string numero =
            db.scalar("select numero_caixa from vorna_pcp.lote_entrada order by id_lote_entrada offset " +
                      std::to_string(i) + " limit 1");
        EXPECT_TRUE(jobs[i].contains(QByteArray::fromStdString(numero))) << numero;
    }
    // The pallet number is padded to 10 digits; pallet 42 would appear as "PALLET 0000000042".
    EXPECT_TRUE(jobs[3].contains("PALLET " + QByteArray::number(primeiro).rightJustified(10, '0')));
    EXPECT_TRUE(jobs[3].contains("Caixas: 3"));
}

} // namespace
