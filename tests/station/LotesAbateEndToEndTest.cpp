// Boxes with slaughter lots at the weighing station from end to end, in
// process: the module loaded as the host loads it, OPERADOR at ESTACAO01 on
// the deboning line, the scale simulator on a pty mapped to COM1 (the idle reader on COM3) and the
// printer sink's address typed as the printer port. Order 189 (product 8901), started for the test,
// prints slaughter lots: the operator types them with F3 for the first box,
// takes the prefilled rows for the second and changes one row's pieces for
// the third; each box is one row, its lot rows and one label.
#include "tests/station/LoginEstacaoTeste.h"
#include "tests/station/SimuladorEstacao.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/ModuleInProcess.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestCluster.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using vorna::test::ModuleInProcess;
using vorna::test::PrinterSinkProcess;
using vorna::test::Simulador;
using vorna::test::TestDatabase;

namespace {

constexpr int kEspera = 30000; // a label job on a loaded machine

QString porta(const char* nome)
{
    static QTemporaryDir pasta;
    return pasta.filePath(QString::fromLatin1(nome));
}

class LotesAbateEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("ClientName", "ESTACAO01");
        sink = std::make_unique<PrinterSinkProcess>();
        // The lot order started, as a supervisor starts it.
        db.exec("insert into vorna_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim)"
                " values (189, 'A', current_date + time '06:00', null)");
        for (const char* p : {"com1", "com1.sim", "com3", "com3.sim"})
            QFile::remove(porta(p)); // a link a killed simulator left
        QFile mapa(porta("portmap.ini"));
        ASSERT_TRUE(mapa.open(QIODevice::WriteOnly));
        mapa.write(("COM1=" + porta("com1") + "\nCOM2=" + porta("com2") + "\nCOM3=" + porta("com3") +
                    "\nLPT1=" + porta("lpt1") + '\n')
                       .toUtf8());
        mapa.close();
        qputenv("VORNA_PORT_MAP", porta("portmap.ini").toLocal8Bit());
        balanca =
            std::make_unique<Simulador>(QStringLiteral("/tools/scale-sim/vorna-scale-sim"),
                                        QStringList{"--pty", porta("com1"), "-p", "toledo", "-w", "0", "-i", "40"});
        ASSERT_FALSE(balanca->onde().isEmpty()) << qPrintable(balanca->erro());
        // The terminal's bar-code reader, idle here: the product is typed.
        leitor = std::make_unique<Simulador>(QStringLiteral("/tools/reader-sim/vorna-reader-sim"),
                                             QStringList{"--pty", porta("com3")});
        ASSERT_FALSE(leitor->onde().isEmpty()) << qPrintable(leitor->erro());
    }

    int conta(const std::string& tabela, const std::string& condicao = "true") const
    {
        return std::stoi(db.scalar("select count(*) from " + tabela + " where " + condicao));
    }

    // A key to the control that has the focus, as the keyboard sends it.
    static void tecla(QWidget* estacao, Qt::Key key)
    {
        QTest::keyClick(estacao->focusWidget() ? estacao->focusWidget() : estacao, key);
    }

    static void digita(QWidget* estacao, const QString& texto)
    {
        auto* campo = qobject_cast<QLineEdit*>(estacao->focusWidget());
        ASSERT_TRUE(campo) << "no field has the focus";
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_Backspace);
        QTest::keyClicks(campo, texto);
    }

    // The weight of the box on the scale, steady until confirm lights; F5 prints it.
    void pesaEConfirma(QWidget* estacao, double kg, int caixa)
    {
        auto* confirma = ModuleInProcess::control<QToolButton>(estacao, "BitBtn3");
        auto* lampada = ModuleInProcess::control<QLabel>(estacao, "LedConfirma");
        ASSERT_TRUE(confirma && lampada);
        balanca->peso(0);
        QTest::qWait(300);
        balanca->peso(kg);
        ASSERT_TRUE(QTest::qWaitFor([&] { return confirma->isEnabled() && lampada->isEnabled(); }, kEspera))
            << "a steady weight lights confirm";
        tecla(estacao, Qt::Key_F5);
        ASSERT_TRUE(QTest::qWaitFor([&] { return conta("vorna_pcp.lote_entrada") == caixa; }, kEspera))
            << "box " << caixa << " was not recorded";
        ASSERT_EQ(sink->waitForJobs(caixa, kEspera).size(), caixa) << "label " << caixa;
    }

    void tresCaixas(QWidget* estacao)
    {
        auto* produto = ModuleInProcess::control<QLineEdit>(estacao, "Edit2");
        auto* numero = ModuleInProcess::control<QLineEdit>(estacao, "dbeNumeroLote");
        auto* pecas = ModuleInProcess::control<QLineEdit>(estacao, "dbeQuantidadePecas");
        auto* pecasDaCaixa = ModuleInProcess::control<QSpinBox>(estacao, "AdrockSpinEdit1");
        ASSERT_TRUE(produto && numero && pecas && pecasDaCaixa);
        tecla(estacao, Qt::Key_F1);
        produto->setFocus();
        QTest::keyClicks(produto, QStringLiteral("8901"));
        QTest::keyClick(produto, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return numero->isVisible(); }, kEspera)) << "the lot panel shows";

        // Box 1: the entry ends in the lot number; lots 1 (10 pieces) and 2
        // (5 pieces), moved between with F3.
        ASSERT_EQ(estacao->focusWidget(), numero);
        ASSERT_NO_FATAL_FAILURE(digita(estacao, QStringLiteral("1")));
        tecla(estacao, Qt::Key_F3);
        ASSERT_EQ(estacao->focusWidget(), pecas);
        ASSERT_NO_FATAL_FAILURE(digita(estacao, QStringLiteral("10")));
        tecla(estacao, Qt::Key_Return); // the row posted, a new one opened
        ASSERT_NO_FATAL_FAILURE(digita(estacao, QStringLiteral("2")));
        tecla(estacao, Qt::Key_F3);
        ASSERT_NO_FATAL_FAILURE(digita(estacao, QStringLiteral("5")));
        tecla(estacao, Qt::Key_F5); // "Confirma (F5)"
        EXPECT_EQ(pecasDaCaixa->value(), 15);
        ASSERT_NO_FATAL_FAILURE(pesaEConfirma(estacao, 22.15, 1));

        // Box 2: F3 from the product takes the newest box's lots.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pecasDaCaixa->value() == 0; }, kEspera));
        tecla(estacao, Qt::Key_F3);
        ASSERT_TRUE(QTest::qWaitFor([&] { return pecasDaCaixa->value() == 15; }, kEspera)) << "prefilled";
        tecla(estacao, Qt::Key_F5);
        ASSERT_NO_FATAL_FAILURE(pesaEConfirma(estacao, 23.4, 2));

        // Box 3: the prefilled lot 2 row down to 3 pieces.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pecasDaCaixa->value() == 0; }, kEspera));
        tecla(estacao, Qt::Key_F3);
        ASSERT_TRUE(QTest::qWaitFor([&] { return pecasDaCaixa->value() == 15; }, kEspera));
        tecla(estacao, Qt::Key_F3); // to the current row's pieces
        ASSERT_EQ(estacao->focusWidget(), pecas);
        ASSERT_EQ(pecas->text().toStdString(), "5");
        ASSERT_NO_FATAL_FAILURE(digita(estacao, QStringLiteral("3")));
        tecla(estacao, Qt::Key_F5);
        EXPECT_EQ(pecasDaCaixa->value(), 13);
        ASSERT_NO_FATAL_FAILURE(pesaEConfirma(estacao, 21.8, 3));
    }

    TestDatabase db;
    std::unique_ptr<PrinterSinkProcess> sink;
    std::unique_ptr<Simulador> balanca;
    std::unique_ptr<Simulador> leitor;
};

TEST_F(LotesAbateEndToEndTest, SlaughterLotsTypedWithF3ForThreeBoxesAreTheirRowsAndThreeLabels)
{
    ModuleInProcess module("Ex_F_ImpressaoEtiquetasLogin");
    module.signIn(db, QStringLiteral("OPERADOR"), QStringLiteral("operador"));
    ModalWatcher watcher(ModalWatcher::Strict);
    watcher.expect("TF_ImpressaoEtiquetasLogin", [&](QWidget* login) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(login));
        vorna::test::entraNaEstacao(login, sink->address(), QStringLiteral("operador"));
    });
    watcher.expect("TF_ImpressaoEtiquetas", [&](QWidget* estacao) {
        if (QTest::qWaitForWindowActive(estacao))
            tresCaixas(estacao);
        else
            ADD_FAILURE() << "the station did not become active";
        QTest::keyClick(estacao->focusWidget() ? estacao->focusWidget() : estacao, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !estacao->isVisible(); }, kEspera));
    });
    module.open(true);
    EXPECT_TRUE(watcher.allAnswered());

    EXPECT_EQ(conta("vorna_pcp.lote_entrada", "id_item_tabela_pcp = 1891 and nome_terminal = 'ESTACAO01'"), 3);
    EXPECT_EQ(conta("vorna_pcp.lote_entrada_nao_impresso"), 0);
    EXPECT_EQ(db.scalar("select string_agg(l.quantidade || '=' || lotes, ' ' order by l.id_lote_entrada)"
                        "  from vorna_pcp.lote_entrada l"
                        "  join lateral (select string_agg(la.numero_lote || ':' || ll.quantidade_peca, ','"
                        "                                  order by la.numero_lote) lotes"
                        "                  from vorna_pcp.lote_entrada_lote_abate ll"
                        "                  join vorna_pec.lote_abate la on la.id_lote_abate = ll.id_lote_abate"
                        "                 where ll.id_lote_entrada = l.id_lote_entrada) x on true"),
              "15=101:10,102:5 15=101:10,102:5 13=101:10,102:3");
    const QList<QByteArray> jobs = sink->jobsBeforeSentinel();
    ASSERT_EQ(jobs.size(), 3) << "one label a box";
    for (int i = 0; i < 3; ++i) {
        const std::string numero = db.scalar("select numero_caixa from vorna_pcp.lote_entrada"
                                             " order by id_lote_entrada offset " +
                                             std::to_string(i) + " limit 1");
        EXPECT_TRUE(jobs[i].contains(QByteArray::fromStdString(numero))) << numero;
    }
}

} // namespace
