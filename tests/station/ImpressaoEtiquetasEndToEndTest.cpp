// The station login from end to end, on the test cluster as the plant user
// OPERADOR at the terminal ESTACAO01: the module loaded in process as the
// host loads it, with the scale simulator on a pty mapped to the terminal's
// scale port; and the real host on a virtual display, driven by keystrokes.
#include "tests/support/HostOnDisplay.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/ModuleInProcess.h"
#include "tests/support/TestCluster.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using vorna::test::HostOnDisplay;
using vorna::test::ModuleInProcess;
using vorna::test::TestDatabase;

namespace {

const QString kLampOn = QStringLiteral("\u25CF");

QStringList g_log;

void keepLog(QtMsgType, const QMessageLogContext&, const QString& msg)
{
    g_log << msg;
}

class ImpressaoEtiquetasEndToEndTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_db = std::make_unique<TestDatabase>();
        // The terminal reads bar codes from the keyboard here: a serial reader
        // on an unmapped port would stop the station with a warning box.
        s_db->exec("update vorna_pcp.parametro_balanca set tipo_leitor = 'T' where estacao = 'ESTACAO01'");
    }
    static void TearDownTestSuite() { s_db.reset(); }

    // The terminal's ports: the scale (COM1) on `scale`, the others nowhere,
    // so that no port of this machine is touched.
    QString portMap(const QString& scale)
    {
        const QString path = m_tmp.filePath(QStringLiteral("portmap.ini"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("COM1=" + scale + "\nCOM2=" + m_tmp.filePath("com2") + "\nCOM3=" + m_tmp.filePath("com3") +
                    "\nLPT1=" + m_tmp.filePath("lpt1") + '\n')
                       .toUtf8());
        return path;
    }

    // A Toledo scale on a socat pty; true once it sends.
    bool startScale(QProcess& sim, const QString& link)
    {
        sim.start(qEnvironmentVariable("VORNA_BINARY_DIR") + QStringLiteral("/tools/scale-sim/vorna-scale-sim"),
                  {"--pty", link, "-p", "toledo", "-w", "12.345", "-i", "50"});
        while (sim.waitForReadyRead(10000)) {
            if (sim.readAll().contains("ready"))
                return true;
        }
        return false;
    }

    static std::unique_ptr<TestDatabase> s_db;
    QTemporaryDir m_tmp;
};

std::unique_ptr<TestDatabase> ImpressaoEtiquetasEndToEndTest::s_db;

} // namespace

TEST_F(ImpressaoEtiquetasEndToEndTest, InProcessThePasswordOpensTheStationF1LightsTheScaleEscapeClosesBoth)
{
    QProcess scale;
    ASSERT_TRUE(startScale(scale, m_tmp.filePath("com1"))) << qPrintable(scale.readAllStandardError());
    qputenv("VORNA_PORT_MAP", portMap(m_tmp.filePath("com1")).toLocal8Bit());
    qputenv("ClientName", "ESTACAO01");

    ModuleInProcess module("Ex_F_ImpressaoEtiquetasLogin");
    module.signIn(*s_db, QStringLiteral("OPERADOR"), QStringLiteral("operador"));

    g_log.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepLog);
    ModalWatcher watcher(ModalWatcher::Strict);
    bool loginOpenUnderStation = false, productionOff = false, lampOff = false, lampOn = false, stationClosed = false,
         loginClosedWithStation = false;
    watcher.expect("TF_ImpressaoEtiquetasLogin", [&](QWidget* login) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(login));
        QLineEdit* password = ModuleInProcess::control<QLineEdit>(login, "Edit2");
        ASSERT_NE(password, nullptr);
        EXPECT_TRUE(password->hasFocus());
        QTest::keyClicks(password, QStringLiteral("operador"));
        QTest::keyClick(password, Qt::Key_Return); // returns when the station has closed
        loginClosedWithStation = !login->isVisible();
        if (!loginClosedWithStation)
            QTest::keyClick(login, Qt::Key_Escape); // no waiting in it for ever
    });
    watcher.expect("TF_ImpressaoEtiquetas", [&](QWidget* station) {
        loginOpenUnderStation = ModuleInProcess::window("TF_ImpressaoEtiquetasLogin") != nullptr;
        ASSERT_TRUE(QTest::qWaitForWindowActive(station));
        auto* production = ModuleInProcess::control<QToolButton>(station, "B_Producao");
        auto* lamp = ModuleInProcess::control<QLabel>(station, "StatusBalanca");
        ASSERT_TRUE(production && lamp);
        EXPECT_TRUE(production->isEnabled());
        QTest::qWait(700); // the lamp's timer runs twice a second
        lampOff = lamp->text() != kLampOn;
        QTest::keyClick(station->focusWidget() ? station->focusWidget() : station, Qt::Key_F1);
        productionOff = !production->isEnabled();
        lampOn = QTest::qWaitFor([&] { return lamp->text() == kLampOn; }, 10000);
        QTest::keyClick(station->focusWidget() ? station->focusWidget() : station, Qt::Key_Escape);
        stationClosed = QTest::qWaitFor([&] { return !station->isVisible(); }, 10000);
    });
    module.open(true);
    qInstallMessageHandler(previous);

    EXPECT_TRUE(watcher.allAnswered());
    EXPECT_TRUE(loginOpenUnderStation);
    EXPECT_TRUE(lampOff) << "no scale connection before F1";
    EXPECT_TRUE(productionOff) << "F1 starts production";
    EXPECT_TRUE(lampOn) << "the scale on its pty is connected";
    EXPECT_TRUE(stationClosed);
    EXPECT_TRUE(loginClosedWithStation);
    EXPECT_EQ(ModuleInProcess::window("TF_ImpressaoEtiquetas"), nullptr);
    EXPECT_EQ(ModuleInProcess::window("TF_ImpressaoEtiquetasLogin"), nullptr);
    for (const QString& line : std::as_const(g_log))
        EXPECT_FALSE(line.contains(QStringLiteral("operador"))) << qPrintable(line);
    scale.write("quit\n");
    scale.waitForFinished(5000);
}

TEST_F(ImpressaoEtiquetasEndToEndTest, TheHostOnADisplayTakesTheTypedPasswordShowsTheStationAndEndsCleanly)
{
    if (!HostOnDisplay::available())
        GTEST_SKIP() << "Xvfb, xdotool or import is not installed (scripts/install-deps)";
    HostOnDisplay host;
    ASSERT_TRUE(host.startDisplay()) << qPrintable(host.error());
    host.start(*s_db, QStringLiteral("OPERADOR"), QStringLiteral("operador"), {"--screen", "login"},
               {{"ClientName", "ESTACAO01"}, {"VORNA_PORT_MAP", portMap(m_tmp.filePath("com1"))}});

    ASSERT_FALSE(host.waitForWindow("^Login$").isEmpty()) << qPrintable(host.error() + host.output());
    // The operator's password, then Enter as a scanner ends a code.
    ASSERT_TRUE(host.type(QStringLiteral("operador"))) << qPrintable(host.error());
    ASSERT_TRUE(host.key(QStringLiteral("Return"))) << qPrintable(host.error());

    ASSERT_FALSE(host.waitForWindow("Produ").isEmpty()) << qPrintable(host.error() + host.output());
    const QString shot = host.screenshot(QStringLiteral("station-login-host"));
    ASSERT_FALSE(shot.isEmpty()) << qPrintable(host.error());
    const QImage image(shot);
    ASSERT_FALSE(image.isNull());
    EXPECT_NE(image.pixel(image.width() / 2, image.height() / 2), qRgb(0, 0, 0)) << "the station lights the screen";

    ASSERT_TRUE(host.key(QStringLiteral("Escape"))) << qPrintable(host.error());
    EXPECT_EQ(host.waitForExit(), 0) << qPrintable(host.output());
    EXPECT_FALSE(host.output().contains(QStringLiteral("operador"))) << qPrintable(host.output());
}
