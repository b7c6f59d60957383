// The station's internal labels, stops and printer graphics from end to end,
// on the test cluster as the plant user OPERADOR at the terminal ESTACAO01:
// the module loaded as the host loads it, the scale simulator on a pty mapped
// to COM1, the reader simulator on COM3 and the printer sink's address typed
// as the printer port.
#include "tests/station/LoginEstacaoTeste.h"
#include "tests/station/SimuladorEstacao.h"
#include "tests/support/HostOnDisplay.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/ModuleInProcess.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestCluster.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using vorna::test::HostOnDisplay;
using vorna::test::ModuleInProcess;
using vorna::test::PrinterSinkProcess;
using vorna::test::Simulador;
using vorna::test::TestDatabase;

namespace {

constexpr int kEspera = 30000; // a label job on a loaded machine

// The port map is read once per process: every case puts its devices at
// the same places.
QString porta(const char* nome)
{
    static QTemporaryDir pasta;
    return pasta.filePath(QString::fromLatin1(nome));
}

// The window's control or a failed test; a shorter name for the helper.
template <class T> T* controle(QWidget* janela, const char* nome)
{
    return ModuleInProcess::control<T>(janela, QString::fromLatin1(nome));
}

class EstacaoParadasEtiquetasEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        anterior = QDir::currentPath();
        QDir::setCurrent(pasta.path()); // the graphics' PORT.INI is the working folder's
        qputenv("ClientName", "ESTACAO01");
        sink = std::make_unique<PrinterSinkProcess>();
        for (const char* p : {"com1", "com1.sim", "com3", "com3.sim"})
            QFile::remove(porta(p)); // a link a killed simulator left
        leitor = std::make_unique<Simulador>(QStringLiteral("/tools/reader-sim/vorna-reader-sim"),
                                             QStringList{"--pty", porta("com3")});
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

    // A box of today at this station: order 1 is the one it produces.
    void produzindoOrdem1()
    {
        db.exec("INSERT INTO vorna_pcp.lote_entrada (id_lote_entrada, nome_terminal, id_linha_producao,"
                " id_tabela_pcp, data_producao) VALUES (9001, 'ESTACAO01', 1, 1, current_date)");
    }

    // The module opened as the host opens it, the sink's address as the
    // login's printer port; `turno` runs in the station (its windows expected
    // on `watcher`), which is then closed with Escape.
    void abreEstacao(const std::function<void(QWidget*, ModalWatcher&)>& turno)
    {
        qputenv("VORNA_PORT_MAP", mapaPortas().toLocal8Bit());
        ModuleInProcess module("Ex_F_ImpressaoEtiquetasLogin");
        module.signIn(db, QStringLiteral("OPERADOR"), QStringLiteral("operador"));
        ModalWatcher watcher(ModalWatcher::Strict);
        watcher.expect("TF_ImpressaoEtiquetasLogin", [&](QWidget* login) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(login));
            vorna::test::entraNaEstacao(login, sink->address(), QStringLiteral("operador"));
        });
        watcher.expect("TF_ImpressaoEtiquetas", [&](QWidget* estacao) {
            if (QTest::qWaitForWindowActive(estacao))
                turno(estacao, watcher);
            else
                ADD_FAILURE() << "the station did not become active";
            // The windows of the turn have closed: the station takes the keys again.
            estacao->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(estacao));
            QTest::keyClick(alvo(estacao), Qt::Key_Escape);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !estacao->isVisible(); }, kEspera));
        });
        module.open(true);
        EXPECT_TRUE(watcher.allAnswered());
    }

    static QWidget* alvo(QWidget* estacao) { return estacao->focusWidget() ? estacao->focusWidget() : estacao; }

    // F1, then the reader sends the product: the station shows it.
    void iniciaComProduto(QWidget* estacao, const QString& codigo)
    {
        auto* produto = controle<QLineEdit>(estacao, "Edit2");
        auto* descricao = controle<QLabel>(estacao, "Label5");
        ASSERT_TRUE(produto && descricao);
        QTest::keyClick(alvo(estacao), Qt::Key_F1);
        leitor->envia(codigo);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !descricao->text().isEmpty(); }, kEspera))
            << "the reader's product did not arrive";
        EXPECT_EQ(produto->text(), codigo);
    }

    // A message box that `watcher` answers with OK; its text lands in `texto`.
    static void esperaMensagem(ModalWatcher& watcher, QString& texto)
    {
        watcher.expect(QString(), [&texto](QWidget* w) {
            auto* caixa = qobject_cast<QMessageBox*>(w);
            ASSERT_TRUE(caixa) << qPrintable(ModalWatcher::describe(w));
            texto = caixa->text();
            caixa->accept();
        });
    }

    QTemporaryDir pasta;
    QString anterior;
    TestDatabase db;
    std::unique_ptr<PrinterSinkProcess> sink;
    std::unique_ptr<Simulador> leitor;
    std::unique_ptr<Simulador> balanca;
};

// F12 at a station producing order 1 opens a stop; leaving it without a
// reason is refused, with one it stores the end and the reason on that row.
TEST_F(EstacaoParadasEtiquetasEndToEndTest, F12StopIsClosedOnlyWithAReasonAndStoredOnce)
{
    produzindoOrdem1();
    QString semMotivo;
    abreEstacao([&](QWidget* estacao, ModalWatcher& watcher) {
        watcher.expect("TF_ControleParadaProducao", [&](QWidget* tela) {
            EXPECT_EQ(valor("SELECT id_linha_producao || ' ' || id_tabela_pcp || ' ' || estacao_trabalho"
                            "  FROM vorna_pcp.controle_parada_producao WHERE data_hora_final IS NULL"),
                      "1 1 ESTACAO01");
            auto* sair = controle<QAbstractButton>(tela, "B_Sair");
            ASSERT_TRUE(sair);
            esperaMensagem(watcher, semMotivo);
            sair->click();
            EXPECT_TRUE(tela->isVisible());
            auto* categoria = controle<QAbstractButton>(tela, "categoria_4");
            ASSERT_TRUE(categoria);
            QTest::mouseClick(categoria, Qt::LeftButton);
            auto* motivo = controle<QAbstractButton>(tela, "motivo_41");
            ASSERT_TRUE(motivo);
            QTest::mouseClick(motivo, Qt::LeftButton);
            sair->click();
            EXPECT_FALSE(tela->isVisible());
        });
        QTest::keyClick(alvo(estacao), Qt::Key_F12);
        EXPECT_TRUE(watcher.allAnswered()) << "F12 opened no stop";
    });
    EXPECT_EQ(semMotivo.toStdString(), "ATENÇÃO! É obrigatório informar o motivo da parada!");
    EXPECT_EQ(valor("SELECT count(*) || ' ' || count(data_hora_final) || ' ' || min(id_categoria_parada_motivo)"
                    "  FROM vorna_pcp.controle_parada_producao"),
              "1 1 41");
}

// "Carregar GRF" for order 1's box layouts: the port typed in its dialog is
// the sink, and the marked packages' three files arrive there byte for byte,
// one log row each.
TEST_F(EstacaoParadasEtiquetasEndToEndTest, GraphicsPackagesOfTheOrdersLayoutsReachTheSink)
{
    QString fim;
    abreEstacao([&](QWidget* estacao, ModalWatcher& watcher) {
        ASSERT_NO_FATAL_FAILURE(iniciaComProduto(estacao, QStringLiteral("1001")));
        auto* carregar = controle<QAbstractButton>(estacao, "btnCarregarGRF");
        ASSERT_TRUE(carregar);
        ASSERT_TRUE(carregar->isVisible()) << "the order's layouts carry packages";
        watcher.expect("TF_ImpressaoEtiquetaInternaGRF", [&](QWidget* pacotes) {
            auto* grade = controle<QTableWidget>(pacotes, "grdPacotes");
            ASSERT_TRUE(grade);
            QStringList marcados;
            for (int i = 0; i < grade->rowCount(); ++i)
                if (grade->item(i, 0)->checkState() == Qt::Checked)
                    marcados << grade->item(i, 1)->text();
            EXPECT_EQ(marcados.join(u',').toStdString(), "91,92");
            watcher.expect("TF_PortaImpressao", [&](QWidget* portaImpressao) {
                auto* nome = controle<QComboBox>(portaImpressao, "ComboBox1");
                ASSERT_TRUE(nome);
                nome->setCurrentText(sink->address());
                controle<QAbstractButton>(portaImpressao, "btnOK")->click();
            });
            controle<QAbstractButton>(pacotes, "btnPorta")->click();
            watcher.expect("TF_ImpressaoEtiquetaInternaGRF_Enviar", [&](QWidget* envio) {
                esperaMensagem(watcher, fim);
                controle<QAbstractButton>(envio, "btnEnviar")->click();
                controle<QAbstractButton>(envio, "btnSair")->click();
            });
            controle<QAbstractButton>(pacotes, "btnArquivos")->click();
            controle<QAbstractButton>(pacotes, "btnSair")->click();
        });
        carregar->click();
        EXPECT_TRUE(watcher.allAnswered());
    });
    EXPECT_EQ(fim.toStdString(), "Procedimento de Envio concluído!");
    QList<QByteArray> jobs = sink->jobsBeforeSentinel();
    std::sort(jobs.begin(), jobs.end());
    EXPECT_EQ(jobs, (QList<QByteArray>{"~DGR:INSPECAO.GRF,4,1,F0F0F0F0", "~DGR:LOGO.GRF,8,1,FFFFFFFFFFFFFFFF",
                                       "~DGR:SIF.GRF,4,1,0F0F0F0F"}));
    EXPECT_EQ(valor("SELECT string_agg(CAST(id_arquivos_grf AS text), ',' ORDER BY id_arquivos_grf)"
                    "  FROM vorna_pcp.arquivos_grf_impressao"),
              "911,921,922");
}

// The real host on a virtual display: the station opens from the login,
// F12 shows the stop screen, and its log-off saves and ends the host with
// code 0, the stop left open for the next start.
TEST_F(EstacaoParadasEtiquetasEndToEndTest, TheHostOnADisplayLogsOffFromAnF12StopAndEndsCleanly)
{
    if (!HostOnDisplay::available()) {
        GTEST_SKIP() << "Xvfb, xdotool or import is not installed (scripts/install-deps)";
    }
    produzindoOrdem1();
    db.exec("UPDATE vorna_pcp.parametro_balanca SET porta_impressora_1 = '" + sink->address().toStdString() +
            "' WHERE estacao = 'ESTACAO01'");
    HostOnDisplay host;
    ASSERT_TRUE(host.startDisplay()) << qPrintable(host.error());
    host.start(db, QStringLiteral("OPERADOR"), QStringLiteral("operador"), {"--screen", "login"},
               {{"ClientName", "ESTACAO01"}, {"VORNA_PORT_MAP", mapaPortas()}});
    ASSERT_FALSE(host.waitForWindow("^Login$").isEmpty()) << qPrintable(host.error() + host.output());
    ASSERT_TRUE(host.type(QStringLiteral("operador"))) << qPrintable(host.error());
    ASSERT_TRUE(host.key(QStringLiteral("Return"))) << qPrintable(host.error());
    if (host.waitForWindow("Produ").isEmpty()) {
        host.screenshot(QStringLiteral("station-stop-host-login"));
        FAIL() << qPrintable(host.error() + host.output());
    }
    ASSERT_TRUE(host.key(QStringLiteral("F12"))) << qPrintable(host.error());
    if (host.waitForWindow("Parada").isEmpty()) {
        host.screenshot(QStringLiteral("station-stop-host-f12"));
        FAIL() << qPrintable(host.error() + host.output());
    }
    EXPECT_EQ(valor("SELECT count(*) FROM vorna_pcp.controle_parada_producao WHERE data_hora_final IS NULL"), "1");
    host.screenshot(QStringLiteral("station-stop-host"));
    ASSERT_TRUE(host.key(QStringLiteral("alt+l"))) << qPrintable(host.error());
    // The question shares the screen's title; the newest window is focused.
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.windowCount(QStringLiteral("Parada")) == 2; }, kEspera))
        << "no log-off question";
    ASSERT_FALSE(host.waitForWindow("Parada").isEmpty()) << qPrintable(host.error());
    ASSERT_TRUE(host.key(QStringLiteral("Return"))) << qPrintable(host.error());
    EXPECT_EQ(host.waitForExit(), 0) << qPrintable(host.output());
    EXPECT_EQ(valor("SELECT count(*) || ' ' || count(data_hora_final) FROM vorna_pcp.controle_parada_producao"), "1 0");
}

} // namespace
