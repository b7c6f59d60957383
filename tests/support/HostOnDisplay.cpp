/*
 * Drives the host program on a private Xvfb display. startDisplay picks a free display number and
 * waits until that server is really this object's. start launches vorna-host there with the
 * database sign-in in its environment. Every window query and every input is a separate xdotool
 * run against the same DISPLAY. Failures are not thrown: they are kept in m_error, and the host's
 * merged output builds up in m_output each time output() reads it. Every later call uses
 * m_display, so startDisplay must succeed first.
 */
#include "tests/support/HostOnDisplay.h"

#include "tests/support/TestCluster.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

namespace vorna::test {

namespace {

QString binaryDir()
{
    // When unset, every derived path starts at the root folder.
    return qEnvironmentVariable("VORNA_BINARY_DIR");
}

void stop(QProcess& p)
{
    // Ends with terminate first, then kills after five seconds, waiting up to five more.
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(5000);
    }
}

} // namespace

HostOnDisplay::~HostOnDisplay()
{
    // The host first, so that it ends while its display still exists.
    stop(m_host);
    stop(m_xvfb);
}

bool HostOnDisplay::available()
{
    // Any one tool missing from PATH makes the whole set unavailable.
    for (const char* tool : {"Xvfb", "xdotool", "import"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    }
    return true;
}

bool HostOnDisplay::startDisplay()
{
    // Tries up to 100 numbers, :90 to :189.
    for (int n = 90; n < 190; ++n) {
        // A display is taken while its lock file or socket exists.
        if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) ||
            QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
            continue;
        const QString display = QStringLiteral(":%1").arg(n);
        m_xvfb.setProcessChannelMode(QProcess::MergedChannels);
        m_xvfb.start(QStringLiteral("Xvfb"),
                     {display, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x800x24"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        // A failure to launch Xvfb at all is returned at once rather than tried on the next
        // number.
        if (!m_xvfb.waitForStarted(5000)) {
            m_error = QStringLiteral("Xvfb did not start: ") + m_xvfb.errorString();
            return false;
        }
        // Ready once its socket is there and the display's lock names it: a
        // program started at the same moment on that number ends instead.
        const auto ours = [&] {
            QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(n));
            // The lock file holds the pid of the server that owns the number; comparing it with
            // Xvfb's pid catches another server that won the same number.
            return m_xvfb.state() == QProcess::Running && lock.open(QIODevice::ReadOnly) &&
                   lock.readAll().trimmed().toLongLong() == m_xvfb.processId() &&
                   QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n));
        };
        QElapsedTimer t;
        t.start();
        // Polls every 50 ms for up to ten seconds, stopping early when Xvfb exits.
        while (m_xvfb.state() == QProcess::Running && t.elapsed() < 10000 && !ours())
            QThread::msleep(50);
        if (ours()) {
            m_display = display;
            return true;
        }
        // Keeps Xvfb's output as the error, then tries the next number, so m_error describes the
        // last failed attempt.
        m_error = QString::fromLocal8Bit(m_xvfb.readAll());
        stop(m_xvfb);
    }
    // Reached with m_error still empty only when every number was taken and none was tried.
    if (m_error.isEmpty())
        m_error = QStringLiteral("no free display number");
    return false;
}

void HostOnDisplay::start(const TestDatabase& db, const QString& user, const QString& password, const QStringList& args,
                          const QList<std::pair<QString, QString>>& environment)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM")); // the desktop platform on the display
    // Without it the sign-in comes only from the variables set below.
    env.remove(QStringLiteral("VORNA_HOST_SETTINGS"));
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("VORNA_DB_SERVER"), db.serverName());
    env.insert(QStringLiteral("VORNA_DB_USER"), user);
    env.insert(QStringLiteral("VORNA_DB_PASSWORD"), password);
    // Applied last, so an extra variable replaces a same-named one set above.
    for (const auto& [name, value] : environment)
        env.insert(name, value);
    m_host.setProcessEnvironment(env);
    m_host.setProcessChannelMode(QProcess::MergedChannels);
    m_host.start(binaryDir() + QStringLiteral("/host/vorna-host"), args);
    // The result is not checked; a host that never ran shows through waitForExit and output.
    m_host.waitForStarted(10000);
}

bool HostOnDisplay::xdotool(const QStringList& args, QString* out, int timeoutMs)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral("xdotool"), args);
    // On timeout the tool is killed and waited for, so no xdotool stays behind; the error names
    // the subcommand.
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished();
        m_error = QStringLiteral("xdotool %1: no answer").arg(args.value(0));
        return false;
    }
    // Output is taken before the exit check, so a caller gets it even when the run failed.
    if (out)
        *out = QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        m_error =
            QStringLiteral("xdotool %1: %2").arg(args.value(0), QString::fromLocal8Bit(tool.readAllStandardError()));
        return false;
    }
    return true;
}

QString HostOnDisplay::waitForWindow(const QString& title, int timeoutMs)
{
    // "search --sync" waits without end; the bound is the tool's.
    QString ids;
    if (!xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--name"), title},
                 &ids, timeoutMs))
        return {};
    // With several matches, the last line of the list is used.
    const QString id = ids.split(u'\n').last().trimmed();
    // No window manager: give it the pointer and the keyboard focus directly.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), id, QStringLiteral("10"), QStringLiteral("10")});
    if (!xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id}))
        return {};
    return id;
}

bool HostOnDisplay::hasWindow(const QString& title)
{
    QString ids;
    // A search that matches nothing fails or prints nothing, and either way gives false.
    return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title},
                   &ids) &&
           !ids.isEmpty();
}

int HostOnDisplay::windowCount(const QString& title)
{
    QString ids;
    if (!xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title}, &ids))
        return 0;
    // Empty lines are skipped, so no output counts as 0, as does a failed search.
    return int(ids.split(u'\n', Qt::SkipEmptyParts).size());
}

bool HostOnDisplay::type(const QString& text)
{
    // 30 ms between keys.
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

bool HostOnDisplay::scan(const QString& code)
{
    // One xdotool run, a key a character: a second run for the Enter may come
    // after the station's 200 ms clearing of an unfinished code, and "type"
    // would take the words after it as text.
    QStringList args{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")};
    // Each character is its own key name: "A12" gives key --delay 30 A 1 2 Return.
    for (const QChar c : code)
        args << QString(c);
    args << QStringLiteral("Return");
    return xdotool(args);
}

bool HostOnDisplay::key(const QString& keys)
{
    // keys is one argument, so "ctrl+s" is pressed as one chord.
    return xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30"), keys});
}

bool HostOnDisplay::click(const QString& window, int x, int y)
{
    // Move and click in one run, so nothing can come between them.
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x),
                    QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
}

QString HostOnDisplay::screenshot(const QString& name)
{
    const QString folder = binaryDir() + QStringLiteral("/test-artefacts");
    QDir().mkpath(folder);
    // The name "login-station" gives <binary dir>/test-artefacts/login-station.png.
    const QString path = folder + u'/' + name + QStringLiteral(".png");
    QProcess import;
    import.setProcessChannelMode(QProcess::MergedChannels);
    import.start(QStringLiteral("import"),
                 {QStringLiteral("-display"), m_display, QStringLiteral("-window"), QStringLiteral("root"), path});
    // A timeout or a non-zero exit yields "", with import's merged output in the error.
    if (!import.waitForFinished(30000) || import.exitCode() != 0) {
        m_error = QStringLiteral("import: ") + QString::fromLocal8Bit(import.readAll());
        return {};
    }
    return path;
}

int HostOnDisplay::waitForExit(int timeoutMs)
{
    // A host that has already ended skips the wait; one still running after timeoutMs is stopped,
    // its output collected and -1 returned.
    if (m_host.state() != QProcess::NotRunning && !m_host.waitForFinished(timeoutMs)) {
        stop(m_host);
        output();
        return -1;
    }
    output();
    // A crash gives -1; a normal end gives the host's own exit code.
    return m_host.exitStatus() == QProcess::NormalExit ? m_host.exitCode() : -1;
}

QString HostOnDisplay::output()
{
    // readAll drains what is buffered, so each read is appended to keep everything printed so far.
    m_output += QString::fromUtf8(m_host.readAll());
    return m_output;
}

} // namespace vorna::test
