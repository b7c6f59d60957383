// A shift of boxes at the weighing station from end to end, on the test
// cluster as the plant user OPERADOR at the terminal ESTACAO01, with real
// devices only: the scale simulator on a pty mapped to COM1 (or on loopback
// TCP), the reader simulator on COM3 bringing the product, and the printer
// sink's address typed as the printer port. In process: the module loaded as
// the host loads it, ten boxes by F5 and by automatic weighing. On a virtual
// display: the real host, the product typed as a keyboard-wedge scanner
// types it, F5, one box.
#include "tests/station/LoginEstacaoTeste.h"
#include "tests/station/SimuladorEstacao.h"
#include "tests/support/HostOnDisplay.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/ModuleInProcess.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestCluster.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using vorna::test::HostOnDisplay;
using vorna::test::ModuleInProcess;
using vorna::test::PrinterSinkProcess;
using vorna::test::Simulador;
using vorna::test::TestDatabase;

namespace {

constexpr int kEspera = 30000; // a label job on a loaded machine

Simulador* balancaSerial(const QString& link)
{
    return new Simulador(QStringLiteral("/tools/scale-sim/vorna-scale-sim"),
                         {"--pty", link, "-p", "toledo", "-w", "0", "-i", "40"});
}

Simulador* balancaRede()
{
    return new Simulador(QStringLiteral("/tools/scale-sim/vorna-scale-sim"),
                         {"--tcp", "0", "-p", "toledo", "-w", "0", "-i", "40"});
}

// The port map is read once per process: every case puts its devices at
// the same places.
QString porta(const char* nome)
{
    static QTemporaryDir pasta;
    return pasta.filePath(QString::fromLatin1(nome));
}

// What a box shows and what it left.
struct Caixa {
    double bruto = 0;
    QString liquido; // the net weight shown when it was confirmed
    bool automatica = false;
};

class CicloPesagemEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("ClientName", "ESTACAO01");
        sink = std::make_unique<PrinterSinkProcess>();
        for (const char* p : {"com1", "com1.sim", "com3", "com3.sim"})
            QFile::remove(porta(p)); // a link a killed simulator left
        leitor = std::make_unique<Simulador>(QStringLiteral("/tools/reader-sim/vorna-reader-sim"),
                                             QStringList{"--pty", porta("com3")});
        ASSERT_FALSE(leitor->onde().isEmpty()) << qPrintable(leitor->erro());
    }

    // The terminal's ports: the scale on COM1, the reader on COM3, the
    // others nowhere, so that no port of this machine is touched.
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

    // The terminal's default scale on loopback TCP (a TOLEDO frame after its
    // start character is 10 characters long).
    void balancaNaRede(const QString& porta)
    {
        db.exec("update vorna_pcp.parametro_balanca_item set comunicacao = 'I', porta = null, ip = '127.0.0.1',"
                " ip_porta = " +
                porta.toStdString() + ", tamanho_buffer = 10 where id_parametro_balanca_item = 1");
    }

    int conta(const std::string& tabela, const std::string& condicao = "true") const
    {
        return std::stoi(db.scalar("select count(*) from " + tabela + " where " + condicao));
    }

    // The module opened as the host opens it; the login takes the sink's
    // address as printer port and the password, the station runs `turno`
    // and is closed with Escape whatever happened in it.
    void abreEstacao(const std::function<void(QWidget*)>& turno)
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
                turno(estacao);
            else
                ADD_FAILURE() << "the station did not become active";
            QTest::keyClick(estacao->focusWidget() ? estacao->focusWidget() : estacao, Qt::Key_Escape);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !estacao->isVisible(); }, kEspera));
        });
        module.open(true);
        EXPECT_TRUE(watcher.allAnswered());
    }

    // F1, then the reader sends the product: the station shows it.
    static void iniciaComProduto(QWidget* estacao, Simulador& leitor)
    {
        auto* producao = ModuleInProcess::control<QToolButton>(estacao, "B_Producao");
        auto* produto = ModuleInProcess::control<QLineEdit>(estacao, "Edit2");
        auto* descricao = ModuleInProcess::control<QLabel>(estacao, "Label5");
        ASSERT_TRUE(producao && produto && descricao);
        QTest::keyClick(estacao->focusWidget() ? estacao->focusWidget() : estacao, Qt::Key_F1);
        ASSERT_FALSE(producao->isEnabled()) << "F1 starts production";
        leitor.envia(QStringLiteral("1001"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !descricao->text().isEmpty(); }, kEspera))
            << "the reader's product did not arrive";
        EXPECT_EQ(produto->text().toStdString(), "1001");
        EXPECT_EQ(descricao->text().toStdString(), "Contrafilé Bovino Resfriado");
    }

    // Ten boxes, the weight changed between them: the first five by F5, the
    // others by automatic weighing; then a weight left on the platform.
    void dezCaixas(QWidget* estacao, Simulador& balanca, QList<Caixa>& caixas)
    {
        ASSERT_NO_FATAL_FAILURE(iniciaComProduto(estacao, *leitor));
        auto* liquido = ModuleInProcess::control<QLabel>(estacao, "lblPesoLiq");
        auto* tara = ModuleInProcess::control<QLabel>(estacao, "lblTara");
        auto* confirma = ModuleInProcess::control<QToolButton>(estacao, "BitBtn3");
        auto* lampada = ModuleInProcess::control<QLabel>(estacao, "LedConfirma");
        auto* automatica = ModuleInProcess::control<QCheckBox>(estacao, "CheckBox2");
        ASSERT_TRUE(liquido && tara && confirma && lampada && automatica);
        // The net weight shown: the scale's less the tare shown.
        const auto mostra = [&](double kg) {
            return QTest::qWaitFor(
                [&] { return liquido->text() == QString::number(kg - tara->text().toDouble(), 'f', 3); }, kEspera);
        };
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            Caixa caixa;
            caixa.bruto = 22.15 + i * 0.437;
            caixa.automatica = i >= 5;
            if (automatica->isChecked() != caixa.automatica)
                automatica->click();
            // The box before goes, then this one comes.
            balanca.peso(0);
            ASSERT_TRUE(mostra(0)) << qPrintable(liquido->text());
            balanca.peso(caixa.bruto);
            ASSERT_TRUE(mostra(caixa.bruto)) << qPrintable(liquido->text());
            if (!caixa.automatica) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return confirma->isEnabled() && lampada->isEnabled(); }, kEspera))
                    << "a steady weight lights confirm";
                caixa.liquido = liquido->text();
                QTest::keyClick(estacao->focusWidget() ? estacao->focusWidget() : estacao, Qt::Key_F5);
            }
            ASSERT_TRUE(QTest::qWaitFor([&] { return conta("vorna_pcp.lote_entrada") == i + 1; }, kEspera))
                << "box " << i + 1 << " was not recorded";
            if (caixa.automatica)
                caixa.liquido = liquido->text();
            EXPECT_EQ(caixa.liquido, QString::number(caixa.bruto - tara->text().toDouble(), 'f', 3));
            ASSERT_EQ(sink->waitForJobs(i + 1, kEspera).size(), i + 1) << "label " << i + 1;
            caixas << caixa;
        }
        // Left on the platform, even moved a little: no eleventh box.
        balanca.peso(caixas.last().bruto + 0.2);
        ASSERT_TRUE(mostra(caixas.last().bruto + 0.2));
        QTest::qWait(1500); // some thirty steady frames
        EXPECT_EQ(conta("vorna_pcp.lote_entrada"), 10);

        // The last labels, newest first, once the last job refreshed them.
        auto* grade = ModuleInProcess::control<QTableView>(estacao, "DBCtrlGrid1");
        ASSERT_TRUE(grade);
        const std::string ultima =
            db.scalar("select numero_caixa from vorna_pcp.lote_entrada order by id_lote_entrada desc limit 1");
        const auto coluna = [&](const QString& rotulo) {
            for (int c = 0; c < grade->model()->columnCount(); ++c) {
                if (grade->model()->headerData(c, Qt::Horizontal).toString() == rotulo)
                    return c;
            }
            return -1;
        };
        const int etiqueta = coluna(QStringLiteral("Etiqueta"));
        ASSERT_GE(etiqueta, 0);
        const auto linha = [&](int r) { return grade->model()->index(r, etiqueta).data().toString().toStdString(); };
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return grade->model()->rowCount() == 10 && linha(0) == ultima && linha(9) != ultima; }, kEspera));
        m_grade.clear();
        for (int r = 0; r < grade->model()->rowCount(); ++r)
            m_grade << linha(r);
    }

    // What the ten boxes left: rows, labels, grid.
    void confereDezCaixas(const QList<Caixa>& caixas)
    {
        ASSERT_EQ(caixas.size(), 10);
        EXPECT_EQ(conta("vorna_pcp.lote_entrada"), 10);
        EXPECT_EQ(conta("vorna_pcp.lote_entrada", "id_tabela_pcp = 1 and id_item_tabela_pcp = 1"
                                                  " and nome_terminal = 'ESTACAO01'"),
                  10);
        EXPECT_EQ(conta("vorna_pcp.lote_entrada_nao_impresso"), 0);
        const QList<QByteArray> jobs = sink->jobsBeforeSentinel();
        EXPECT_EQ(jobs.size(), 10) << "one label a box, nothing twice";
        std::vector<std::string> numeros;
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            const std::string linha = db.scalar("select numero_caixa || ' ' || peso from vorna_pcp.lote_entrada"
                                                " order by id_lote_entrada offset " +
                                                std::to_string(i) + " limit 1");
            const std::string numero = linha.substr(0, linha.find(' '));
            numeros.push_back(numero);
            EXPECT_DOUBLE_EQ(std::stod(linha.substr(linha.find(' ') + 1)), caixas[i].liquido.toDouble()) << linha;
            if (i < jobs.size()) {
                EXPECT_TRUE(jobs[i].contains(QByteArray::fromStdString(numero))) << numero;
            }
        }
        ASSERT_EQ(m_grade.size(), 10);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(m_grade[i], numeros[9 - i]) << "grid row " << i;
    }

    TestDatabase db;
    std::unique_ptr<PrinterSinkProcess> sink;
    std::unique_ptr<Simulador> leitor;
    QList<std::string> m_grade;
};

TEST_F(CicloPesagemEndToEndTest, TenBoxesFromASerialScaleByF5AndAutomaticallyAreTenRowsAndTenLabels)
{
    std::unique_ptr<Simulador> balanca(balancaSerial(porta("com1")));
    ASSERT_FALSE(balanca->onde().isEmpty()) << qPrintable(balanca->erro());
    QList<Caixa> caixas;
    abreEstacao([&](QWidget* estacao) { dezCaixas(estacao, *balanca, caixas); });
    confereDezCaixas(caixas);
}

TEST_F(CicloPesagemEndToEndTest, TenBoxesFromANetworkScaleByF5AndAutomaticallyAreTenRowsAndTenLabels)
{
    std::unique_ptr<Simulador> balanca(balancaRede());
    ASSERT_FALSE(balanca->onde().isEmpty()) << qPrintable(balanca->erro());
    balancaNaRede(balanca->onde());
    QList<Caixa> caixas;
    abreEstacao([&](QWidget* estacao) { dezCaixas(estacao, *balanca, caixas); });
    confereDezCaixas(caixas);
}

TEST_F(CicloPesagemEndToEndTest, TheHostOnADisplayTakesAWedgeScannedProductAndF5PrintsOneBox)
{
    if (!HostOnDisplay::available()) {
        GTEST_SKIP() << "Xvfb, xdotool or import is not installed (scripts/install-deps)";
    }
    std::unique_ptr<Simulador> balanca(balancaSerial(porta("com1")));
    ASSERT_FALSE(balanca->onde().isEmpty()) << qPrintable(balanca->erro());
    // A terminal whose scanner types into the product edit, on a line taking
    // products by bar code; the sink is the terminal's printer port.
    db.exec("update vorna_pcp.linha_producao set identifica_produto_produzir = 'B' where id_linha_producao = 1");
    db.exec("update vorna_pcp.parametro_balanca set tipo_leitor = 'T', porta_impressora_1 = '" +
            sink->address().toStdString() + "' where estacao = 'ESTACAO01'");
    HostOnDisplay host;
    ASSERT_TRUE(host.startDisplay()) << qPrintable(host.error());
    host.start(db, QStringLiteral("OPERADOR"), QStringLiteral("operador"), {"--screen", "login"},
               {{"ClientName", "ESTACAO01"}, {"VORNA_PORT_MAP", mapaPortas()}});
    ASSERT_FALSE(host.waitForWindow("^Login$").isEmpty()) << qPrintable(host.error() + host.output());
    ASSERT_TRUE(host.type(QStringLiteral("operador"))) << qPrintable(host.error());
    ASSERT_TRUE(host.key(QStringLiteral("Return"))) << qPrintable(host.error());
    if (host.waitForWindow("Produ").isEmpty()) {
        host.screenshot(QStringLiteral("station-weighing-host-login"));
        FAIL() << qPrintable(host.error() + host.output());
    }

    ASSERT_TRUE(host.key(QStringLiteral("F1"))) << qPrintable(host.error());
    ASSERT_TRUE(host.scan(QStringLiteral("7890000010014"))) << qPrintable(host.error());
    balanca->peso(21.35);
    QThread::msleep(1500); // steady frames light confirm
    host.screenshot(QStringLiteral("station-weighing-host"));
    // Confirm lights only once the frames are steady, which on a loaded
    // machine can take longer: an F5 before that does nothing, so it is
    // pressed again until the box is there (a second box would fail below).
    for (int vez = 0; vez < 10 && conta("vorna_pcp.lote_entrada") == 0; ++vez) {
        ASSERT_TRUE(host.key(QStringLiteral("F5"))) << qPrintable(host.error());
        for (int i = 0; i < 30 && conta("vorna_pcp.lote_entrada") == 0; ++i)
            QThread::msleep(100);
    }

    const QList<QByteArray> jobs = sink->waitForJobs(1, kEspera);
    ASSERT_EQ(conta("vorna_pcp.lote_entrada"), 1) << qPrintable(host.output());
    EXPECT_EQ(db.scalar("select codigo_produto || ':' || nome_terminal || ':' || peso from vorna_pcp.lote_entrada l"
                        " join vorna_ven.produto p using (sequencial_produto)"),
              "1001:ESTACAO01:21.33"); // less the plastic packaging the station shows as tare
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_TRUE(
        jobs[0].contains(QByteArray::fromStdString(db.scalar("select numero_caixa from vorna_pcp.lote_entrada"))));
    EXPECT_EQ(conta("vorna_pcp.lote_entrada_nao_impresso"), 0);

    ASSERT_TRUE(host.key(QStringLiteral("Escape"))) << qPrintable(host.error());
    EXPECT_EQ(host.waitForExit(), 0) << qPrintable(host.output());
    EXPECT_EQ(sink->jobsBeforeSentinel().size(), 1);
}

} // namespace
