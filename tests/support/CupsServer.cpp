/*
 * Runs a private cupsd as root inside a fresh temporary folder. The constructor lays out its
 * folders, gives the spool and cache to lp, writes both configuration files with every path inside
 * that folder, starts cupsd in the foreground and polls until lpstat answers on its unix socket.
 * Every client tool goes through run, which points it at that socket with HOME inside the folder
 * and without LPDEST or PRINTER. The destructor ends cupsd and removes the folder.
 */
#include "tests/support/CupsServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

namespace vorna::test {

namespace {

void writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    // Truncates, so a rewrite replaces the old text; a failed open or write throws.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}

QString cupsdProgram()
{
    // Searches only /usr/sbin and /sbin; an empty string when cupsd is in neither.
    return QStandardPaths::findExecutable(QStringLiteral("cupsd"),
                                          {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
}

} // namespace

bool CupsServer::available()
{
    // Every requirement the constructor needs: root, cupsd, an lp user and lpadmin in /usr/sbin.
    return geteuid() == 0 && !cupsdProgram().isEmpty() && getpwnam("lp") != nullptr &&
           !QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin")}).isEmpty();
}

CupsServer::CupsServer()
{
    if (!available())
        throw std::runtime_error("a private cupsd needs root, cupsd, lpadmin and the lp user");
    // Qt replaces the XXXXXX with a unique suffix.
    QTemporaryDir tmp(QDir::tempPath() + QStringLiteral("/vorna-cups-XXXXXX"));
    if (!tmp.isValid())
        throw std::runtime_error("cannot create a folder for cupsd");
    // The folder outlives this object; the destructor removes it through m_dir.
    tmp.setAutoRemove(false);
    m_dir = tmp.path();

    // The scheduler's helpers run as lp: they must reach the folder, the
    // spool and the cache.
    const passwd* lp = getpwnam("lp");
    QDir dir(m_dir);
    for (const char* sub : {"root/ppd", "spool/tmp", "cache", "state", "log"})
        dir.mkpath(QString::fromLatin1(sub));
    // Mode 0755, so lp can enter the folder to reach the spool and cache.
    QFile::setPermissions(m_dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                     QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    // mkpath of "spool/tmp" already made "spool", so all three exist here.
    for (const char* sub : {"spool", "spool/tmp", "cache"}) {
        // lp cannot be null here: available() checked getpwnam("lp") above.
        if (chown(QFile::encodeName(dir.filePath(QString::fromLatin1(sub))).constData(), lp->pw_uid, lp->pw_gid) != 0)
            throw std::runtime_error("cannot hand the spool to lp");
    }

    // Every %1 becomes the folder, so no path reaches the system's own CUPS files.
    writeFile(dir.filePath(QStringLiteral("root/cups-files.conf")),
              QStringLiteral("ServerRoot %1/root\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nCacheDir %1/cache\n"
                             "StateDir %1/state\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                             "PageLog %1/log/page_log\nPrintcap %1/printcap\nUser lp\nGroup lp\n"
                             "SystemGroup root\nFatalErrors none\n")
                  .arg(m_dir));
    // Listens only on the socket, and lets anyone use / and /admin without authentication, so
    // lpadmin works without credentials.
    writeFile(dir.filePath(QStringLiteral("root/cupsd.conf")),
              QStringLiteral("Listen %1/cups.sock\nLogLevel info\nBrowsing No\nDefaultAuthType None\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                  .arg(m_dir));

    m_cupsd = std::make_unique<QProcess>();
    m_cupsd->setProcessChannelMode(QProcess::MergedChannels);
    // Merged output goes to log/cupsd.out, next to cupsd's own logs.
    m_cupsd->setStandardOutputFile(dir.filePath(QStringLiteral("log/cupsd.out")));
    // -f keeps cupsd in the foreground, so QProcess tracks it and can end it; -c and -s name the
    // two files written above.
    m_cupsd->start(cupsdProgram(),
                   {QStringLiteral("-f"), QStringLiteral("-c"), dir.filePath(QStringLiteral("root/cupsd.conf")),
                    QStringLiteral("-s"), dir.filePath(QStringLiteral("root/cups-files.conf"))});
    if (!m_cupsd->waitForStarted(10000))
        throw std::runtime_error("cupsd did not start");

    // Fifteen seconds in total for the socket to appear and lpstat to succeed.
    const QDeadlineTimer deadline(15000);
    for (;;) {
        if (QFile::exists(socketPath())) {
            try {
                // run throws on a non-zero exit, so a scheduler not yet ready just leads to
                // another attempt.
                run(QStringLiteral("lpstat"), {QStringLiteral("-r")});
                break;
            } catch (const std::runtime_error&) {
            }
        }
        // Gives up early if cupsd has exited, and puts its error log in the message.
        if (m_cupsd->state() != QProcess::Running || deadline.hasExpired())
            throw std::runtime_error("cupsd is not answering: " + errorLog().toStdString());
        QThread::msleep(50);
    }
}

CupsServer::~CupsServer()
{
    if (m_cupsd && m_cupsd->state() != QProcess::NotRunning) {
        // A polite end first; after ten seconds it is killed.
        m_cupsd->terminate();
        if (!m_cupsd->waitForFinished(10000)) {
            m_cupsd->kill();
            m_cupsd->waitForFinished(5000);
        }
    }
    if (!m_dir.isEmpty())
        QDir(m_dir).removeRecursively();
}

void CupsServer::exportEnvironment() const
{
    // Only this process and the clients it starts afterwards see the change.
    qputenv("CUPS_SERVER", QFile::encodeName(socketPath()));
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
}

QString CupsServer::run(const QString& program, const QStringList& arguments) const
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), socketPath());
    // The user's own lpoptions must not pick the default.
    env.insert(QStringLiteral("HOME"), m_dir);
    env.remove(QStringLiteral("LPDEST"));
    env.remove(QStringLiteral("PRINTER"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // A timeout, a crash or a non-zero exit all throw, with the tool's merged output in the
    // message.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString output = QString::fromLocal8Bit(process.readAll());
        throw std::runtime_error(
            QStringLiteral("%1 %2 failed: %3").arg(program, arguments.join(QLatin1Char(' ')), output).toStdString());
    }
    return QString::fromLocal8Bit(process.readAll());
}

void CupsServer::addRawQueue(const QString& name, const QString& deviceUri)
{
    // -E enables the queue and accepts jobs; -m raw passes jobs to the device without filtering.
    run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"), deviceUri,
                                    QStringLiteral("-m"), QStringLiteral("raw")});
}

void CupsServer::setDefault(const QString& name)
{
    // Sets the server's default destination, the one used when a client names none.
    run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name});
}

void CupsServer::removeQueue(const QString& name)
{
    run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name});
}

QString CupsServer::errorLog() const
{
    QFile file(m_dir + QStringLiteral("/log/error_log"));
    // An empty string when cupsd has written no error log yet.
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

} // namespace vorna::test
