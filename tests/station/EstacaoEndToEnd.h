#pragma once

// The station from end to end on the test cluster at the terminal ESTACAO01,
// as the host opens it: the module loaded into the test, a plant user signed
// in, the scale simulator on a pty mapped to COM1, the reader simulator on
// COM3 and the printer sink's address typed as the login's printer port.
// A test runs its turn inside the open station; the station is then closed
// with Escape, as an operator closes it, and must be gone.
#include "tests/station/LoginEstacaoTeste.h"
#include "tests/station/SimuladorEstacao.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/ModuleInProcess.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestCluster.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace vorna::test {

class EstacaoEndToEnd : public ::testing::Test {
protected:
    static constexpr int kEspera = 30000; // a label job on a loaded machine

    // The port map is read once per process: every case puts its devices at
    // the same places.
    static QString porta(const char* nome)
    {
        static QTemporaryDir pasta;
        return pasta.filePath(QString::fromLatin1(nome));
    }

    // The window's control or a failed test.
    template <class T> static T* controle(QWidget* janela, const char* nome)
    {
        return ModuleInProcess::control<T>(janela, QString::fromLatin1(nome));
    }

    // The reader sends each code followed by `sufixo` (a reader set up for
    // the label lookup ends its codes with CR LF).
    void SetUp() override { sobe(QStringLiteral("\\r")); }

    void sobe(const QString& sufixoLeitor)
    {
        ASSERT_TRUE(pasta.isValid());
        anterior = QDir::currentPath();
        QDir::setCurrent(pasta.path()); // the working folder's PORT.INI
        qputenv("ClientName", "ESTACAO01");
        sink = std::make_unique<PrinterSinkProcess>();
        for (const char* p : {"com1", "com1.sim", "com3", "com3.sim"})
            QFile::remove(porta(p)); // a link a killed simulator left
        leitor = std::make_unique<Simulador>(QStringLiteral("/tools/reader-sim/vorna-reader-sim"),
                                             QStringList{"--pty", porta("com3"), "--suffix", sufixoLeitor});
        ASSERT_FALSE(leitor->onde().isEmpty()) << qPrintable(leitor->erro());
        balanca =
            std::make_unique<Simulador>(QStringLiteral("/tools/scale-sim/vorna-scale-sim"),
                                        QStringList{"--pty", porta("com1"), "-p", "toledo", "-w", "0", "-i", "40"});
        ASSERT_FALSE(balanca->onde().isEmpty()) << qPrintable(balanca->erro());
    }

    void TearDown() override { QDir::setCurrent(anterior); }

    static QString mapaPortas()
    {
        const QString path = porta("portmap.ini");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("COM1=" + porta("com1") + "\nCOM2=" + porta("com2") + "\nCOM3=" + porta("com3") +
                    "\nLPT1=" + porta("lpt1") + '\n')
                       .toUtf8());
        return path;
    }

    std::string valor(const std::string& sql) const { return db.scalar(sql); }

    // The module opened as the host opens it for `usuario`, the sink's
    // address as the login's printer port; `turno` runs in the station (its
    // windows expected on `watcher`). Then Escape, typed where the operator's
    // keys go, closes the station.
    void abreEstacao(const QString& usuario, const std::function<void(QWidget*, ModalWatcher&)>& turno)
    {
        qputenv("VORNA_PORT_MAP", mapaPortas().toLocal8Bit());
        ModuleInProcess module("Ex_F_ImpressaoEtiquetasLogin");
        module.signIn(db, usuario, usuario.toLower());
        ModalWatcher watcher(ModalWatcher::Strict);
        watcher.expect("TF_ImpressaoEtiquetasLogin", [&](QWidget* login) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(login));
            entraNaEstacao(login, sink->address(), usuario.toLower());
        });
        watcher.expect("TF_ImpressaoEtiquetas", [&](QWidget* estacao) {
            if (QTest::qWaitForWindowActive(estacao))
                turno(estacao, watcher);
            else
                ADD_FAILURE() << "the station did not become active";
            // The turn's windows have closed: the station has the keys again.
            EXPECT_TRUE(QTest::qWaitForWindowActive(estacao))
                << "active: "
                << (QApplication::activeWindow() ? qPrintable(ModalWatcher::describe(QApplication::activeWindow()))
                                                 : "none");
            QTest::keyClick(alvo() ? alvo() : estacao, Qt::Key_Escape);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !estacao->isVisible(); }, kEspera))
                << "Escape did not close the station";
            if (estacao->isVisible())
                estacao->close(); // the case goes on to its checks
        });
        module.open(true);
        EXPECT_TRUE(watcher.allAnswered());
    }

    // Where a key typed now goes: the focused control of the active window.
    static QWidget* alvo()
    {
        if (QWidget* foco = QApplication::focusWidget())
            return foco;
        return QApplication::activeWindow();
    }

    // F1, then the reader sends the product: the station shows it.
    void iniciaComProduto(QWidget* estacao, const QString& codigo)
    {
        auto* produto = controle<QLineEdit>(estacao, "Edit2");
        auto* descricao = controle<QLabel>(estacao, "Label5");
        ASSERT_TRUE(produto && descricao);
        QTest::keyClick(alvo(), Qt::Key_F1);
        leitor->envia(codigo);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !descricao->text().isEmpty(); }, kEspera))
            << "the reader's product did not arrive";
        EXPECT_EQ(produto->text(), codigo);
    }

    // The product's box weighed and confirmed with F5: its row and its label.
    void pesaCaixa(QWidget* estacao, double kg)
    {
        auto* confirma = controle<QToolButton>(estacao, "BitBtn3");
        auto* lampada = controle<QLabel>(estacao, "LedConfirma");
        ASSERT_TRUE(confirma && lampada);
        const int antes = caixas();
        const qsizetype impressas = sink->jobs().size();
        balanca->peso(kg);
        ASSERT_TRUE(QTest::qWaitFor([&] { return confirma->isEnabled() && lampada->isEnabled(); }, kEspera))
            << "a steady weight lights confirm; net shown "
            << qPrintable(controle<QLabel>(estacao, "lblPesoLiq")->text());
        QTest::keyClick(alvo(), Qt::Key_F5);
        ASSERT_TRUE(QTest::qWaitFor([&] { return caixas() == antes + 1; }, kEspera)) << "no box recorded";
        // The label job asks the screen for its internal labels and grids:
        // the wait serves this thread's events (the sink's own wait would not).
        ASSERT_TRUE(QTest::qWaitFor([&] { return sink->jobs().size() == impressas + 1; }, kEspera))
            << "no label printed";
    }

    int caixas() const { return std::stoi(db.scalar("SELECT count(*) FROM vorna_pcp.lote_entrada")); }

    // A message box that `watcher` answers with `botao`; its text lands in `texto`.
    static void esperaMensagem(ModalWatcher& watcher, const QString& nome, QString& texto,
                               QMessageBox::StandardButton botao = QMessageBox::Ok)
    {
        watcher.expect(nome, [&texto, botao](QWidget* w) {
            auto* caixa = qobject_cast<QMessageBox*>(w);
            ASSERT_TRUE(caixa) << qPrintable(ModalWatcher::describe(w));
            texto = caixa->text();
            caixa->button(botao)->click();
        });
    }

    QTemporaryDir pasta;
    QString anterior;
    TestDatabase db;
    std::unique_ptr<PrinterSinkProcess> sink;
    std::unique_ptr<Simulador> leitor;
    std::unique_ptr<Simulador> balanca;
};

} // namespace vorna::test
