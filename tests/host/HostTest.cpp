// The host as a person starts it: against a fresh plant database, through a
// real process, with the module loaded from the host's folder.
#include "tests/support/TestCluster.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using vorna::test::TestDatabase;

namespace {

// The defaults are what a timed-out run returns: crashed true, exit code -1 and out set to "<timed
// out>".
struct HostRun {
    int exitCode = -1;
    bool crashed = true;
    QString out;
};

class HostTest : public ::testing::Test {
protected:
    // One database serves every test in the suite. It is created before the first test and dropped
    // after the last.
    static void SetUpTestSuite() { s_db = std::make_unique<TestDatabase>(); }
    static void TearDownTestSuite() { s_db.reset(); }

    // Starts host/vorna-host under VORNA_BINARY_DIR with the database server, user and password
    // passed only through the environment. When a wrapper is given, the host runs under it with
    // the wrapper's screen arguments first. The run waits up to 60 s.
    static HostRun runHost(const QString& server, const QString& password, const QStringList& args,
                           const QString& wrapper = {})
    {
        QProcess host;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("VORNA_DB_SERVER", server);
        env.insert("VORNA_DB_USER", "OPERADOR");
        env.insert("VORNA_DB_PASSWORD", password);
        // Removed from the inherited environment so the run depends only on the values set here.
        env.remove("VORNA_HOST_SETTINGS");
        host.setProcessEnvironment(env);
        // Merging stdout and stderr lets readAll return both as one text for the contains checks.
        host.setProcessChannelMode(QProcess::MergedChannels);
        const QString program = qEnvironmentVariable("VORNA_BINARY_DIR") + "/host/vorna-host";
        if (wrapper.isEmpty()) {
            host.start(program, args);
        } else {
            // A real X server: the platform is the desktop one.
            env.remove("QT_QPA_PLATFORM");
            // Set again because the environment was stored by the earlier call; removing the
            // platform afterwards changes only the local copy.
            host.setProcessEnvironment(env);
            host.start(wrapper, QStringList({"-a", "-s", "-screen 0 1024x768x24", program}) + args);
        }
        HostRun run;
        // On a timeout, the kill is followed by a second wait so the process has ended before the
        // QProcess is destroyed.
        if (!host.waitForFinished(60000)) {
            host.kill();
            host.waitForFinished();
            run.out = "<timed out>";
            return run;
        }
        run.crashed = host.exitStatus() != QProcess::NormalExit;
        run.exitCode = host.exitCode();
        run.out = QString::fromUtf8(host.readAll());
        return run;
    }

    static std::unique_ptr<TestDatabase> s_db;
};

std::unique_ptr<TestDatabase> HostTest::s_db;

} // namespace

TEST_F(HostTest, AWrongPasswordIsAClearMessageAndNeverPrinted)
{
    // The password travels only in VORNA_DB_PASSWORD; the last check makes sure the host never
    // echoes it.
    const HostRun run = runHost(s_db->serverName(), "senha-errada-123", {"--screen", "linha"});
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains("cannot connect to the plant database as OPERADOR")) << qPrintable(run.out);
    EXPECT_TRUE(run.out.contains("password authentication failed")) << qPrintable(run.out);
    EXPECT_FALSE(run.out.contains("senha-errada-123"));
}

TEST_F(HostTest, AnUnreachableDatabaseIsAClearMessage)
{
    // The socket folder does not exist and connect_timeout=3 keeps the attempt short, well inside
    // the 60 s wait.
    const HostRun run =
        runHost("host=/nonexistent/socket port=5999 dbname=vorna connect_timeout=3", "operador", {"--screen", "linha"});
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains("cannot connect to the plant database")) << qPrintable(run.out);
}

TEST_F(HostTest, UnknownScreenNamesAreRefused)
{
    const HostRun run = runHost(s_db->serverName(), "operador", {"--screen", "nada"});
    // Exit code 2 for a refused screen name, as against 1 for a failed connection.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.contains("unknown screen")) << qPrintable(run.out);
}

TEST_F(HostTest, TheHostHandsOverItsSessionOpensTheScreenAndExitsCleanly)
{
    // The same run is made twice, once modal and once with --modeless.
    for (const QStringList& mode : {QStringList(), QStringList({"--modeless"})}) {
        const HostRun run = runHost(s_db->serverName(), "operador",
                                    QStringList({"--screen", "automatizada", "--auto-close", "0.5"}) + mode);
        EXPECT_FALSE(run.crashed) << qPrintable(run.out);
        EXPECT_EQ(run.exitCode, 0) << qPrintable(run.out);
        // The screen export ran inside the module after the hand-over: the
        // monitor opened on the handed-over session (no notice of a missing
        // screen, no database error).
        EXPECT_FALSE(run.out.contains("not available")) << qPrintable(run.out);
        EXPECT_FALSE(run.out.contains("SQLSTATE")) << qPrintable(run.out);
        // The password is checked case-sensitively, so the upper-case user name OPERADOR may still
        // appear.
        EXPECT_FALSE(run.out.contains("operador"));
    }
}

TEST_F(HostTest, OnAVirtualDisplayTheModulesWindowIsReallyShown)
{
    const QString xvfbRun = QStandardPaths::findExecutable("xvfb-run");
    if (xvfbRun.isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed";
    QTemporaryDir dir;
    const QString shot = dir.filePath("screen.png");
    const HostRun run = runHost(s_db->serverName(), "operador",
                                {"--screen", "linha", "--auto-close", "2", "--screenshot", shot}, xvfbRun);
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.out);
    const QImage image(shot);
    ASSERT_FALSE(image.isNull()) << qPrintable(run.out);
    // The empty screen is black; the module's window lights up its middle.
    EXPECT_NE(image.pixel(image.width() / 2, image.height() / 2), qRgb(0, 0, 0));
}
