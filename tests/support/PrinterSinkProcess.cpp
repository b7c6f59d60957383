/*
 * Runs the printer-sink tool as a child process that stands in for a raw network printer. The sink
 * stores each connection as a job-NNNN file in a temporary folder, ".prn" once finished. The port
 * is learned from the child's first stdout line, and in HoldFirst mode later stdout and stdin
 * lines carry "held" and "release". `jobs` and `waitForJobs` read finished files. `received` reads
 * every file. `jobsBeforeSentinel` sends a marker job over TCP and uses its number as an ordering
 * barrier. `stop` and the destructor terminate the child, then kill it.
 */
#include "tests/support/PrinterSinkProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QThread>

#include <stdexcept>

namespace vorna::test {

namespace {

// Any job whose bytes start with this prefix is a marker sent by jobsBeforeSentinel and is left
// out of every result.
const QByteArray kSentinel = QByteArrayLiteral("--printer-sink-sentinel-");

bool isSentinel(const QByteArray& job)
{
    return job.startsWith(kSentinel);
}

} // namespace

QString PrinterSinkProcess::program()
{
    QString binary = qEnvironmentVariable("VORNA_BINARY_DIR");
    if (binary.isEmpty())
        binary = QStringLiteral(VORNA_BINARY_DIR_DEFAULT);
    return binary + QStringLiteral("/tools/printer-sink/printer-sink");
}

PrinterSinkProcess::PrinterSinkProcess(Mode mode, quint16 port) : m_process(std::make_unique<QProcess>())
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a folder for the printer sink");
    QStringList args{QStringLiteral("--port"), QString::number(port), QStringLiteral("--dir"), m_dir.path(),
                     QStringLiteral("--quiet")};
    // The sink then keeps its first connection unread until release() is written to its stdin.
    if (mode == Mode::HoldFirst)
        args << QStringLiteral("--hold-first");
    m_process->start(program(), args);
    if (!m_process->waitForStarted(10000))
        throw std::runtime_error("cannot start " + program().toStdString());
    // Same 10-second shared budget as for any first line; a child that exits early fails fast with
    // its stderr.
    const QDeadlineTimer deadline(10000);
    while (!m_process->canReadLine()) {
        if (deadline.hasExpired() || !m_process->waitForReadyRead(int(deadline.remainingTime())))
            throw std::runtime_error("the printer sink did not report its port: " +
                                     QString::fromLocal8Bit(m_process->readAllStandardError()).toStdString());
    }
    const QByteArray line = m_process->readLine().trimmed();
    // The port is the last space-separated word of the line; a non-numeric word gives 0 and is
    // rejected below.
    m_port = quint16(line.mid(line.lastIndexOf(' ') + 1).toUInt());
    if (!line.startsWith("listening on ") || m_port == 0)
        throw std::runtime_error("unexpected printer sink output: " + line.toStdString());
}

PrinterSinkProcess::~PrinterSinkProcess()
{
    stop();
}

// Running it twice is harmless: the second call finds the child NotRunning and does nothing.
void PrinterSinkProcess::stop()
{
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
}

// Takes every job-* file, not only ".prn", so connections still open or cut off appear too;
// unreadable files are skipped without notice.
QByteArray PrinterSinkProcess::received() const
{
    QByteArray all;
    const QDir dir(m_dir.path());
    // Names sort by connection number (job-0001.prn, job-0002.part, ...).
    for (const QString& name : dir.entryList({QStringLiteral("job-*")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray job = file.readAll();
            if (!isSentinel(job))
                all += job;
        }
    }
    return all;
}

QString PrinterSinkProcess::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

// Only ".prn" files count as finished; name order is connection order.
QList<QByteArray> PrinterSinkProcess::jobs() const
{
    QList<QByteArray> result;
    const QDir dir(m_dir.path());
    for (const QString& name : dir.entryList({QStringLiteral("job-*.prn")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray job = file.readAll();
        if (!isSentinel(job))
            result << job;
    }
    return result;
}

// Polls every 20 ms without running the event loop, and returns what it has at the deadline,
// possibly fewer than count, so callers must check the size.
QList<QByteArray> PrinterSinkProcess::waitForJobs(int count, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    QList<QByteArray> found = jobs();
    while (found.size() < count && !deadline.hasExpired()) {
        QThread::msleep(20);
        found = jobs();
    }
    return found;
}

QList<QByteArray> PrinterSinkProcess::jobsBeforeSentinel() const
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_port);
    if (!socket.waitForConnected(10000))
        throw std::runtime_error("the printer sink does not take the sentinel: " + socket.errorString().toStdString());
    // The counter makes each call's marker distinct ("...-1", then "...-2"), so an older marker is
    // never mistaken for this one; m_sentinels is mutable so this const method can bump it.
    const QByteArray sentinel = kSentinel + QByteArray::number(++m_sentinels);
    socket.write(sentinel);
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(10000)) {
    }
    // Closing the connection ends the marker job on the sink's side, so it can be finished.
    socket.disconnectFromHost();
    if (socket.state() != QAbstractSocket::UnconnectedState)
        socket.waitForDisconnected(10000);

    // Every job accepted before the sentinel has a lower number; wait for
    // the sentinel and for each of those to be finished.
    const QDir dir(m_dir.path());
    const QDeadlineTimer deadline(10000);
    for (;;) {
        const QStringList names = dir.entryList({QStringLiteral("job-*")}, QDir::Files, QDir::Name);
        QList<QByteArray> before;
        bool complete = true;
        for (const QString& name : names) {
            QFile file(dir.filePath(name));
            // A file that is not yet ".prn" or cannot be read means a job numbered below the
            // marker may be unfinished; `complete` stays false for the rest of this scan.
            if (!name.endsWith(QLatin1String(".prn")) || !file.open(QIODevice::ReadOnly)) {
                complete = false;
                continue;
            }
            const QByteArray job = file.readAll();
            // Example: job-0001.prn, job-0002.part and job-0003.prn holding the marker makes
            // `complete` false at 0002, so the scan breaks and retries after 10 ms; once 0002 is
            // ".prn", jobs 1 and 2 are returned.
            if (job == sentinel) {
                if (complete)
                    return before;
                break;
            }
            // Markers from earlier calls sit among the older jobs and are dropped here.
            if (!isSentinel(job))
                before << job;
        }
        // The 10-second deadline covers the whole wait, not each scan.
        if (deadline.hasExpired())
            throw std::runtime_error("the printer sink did not finish the sentinel");
        QThread::msleep(10);
    }
}

// Returns true only when the next stdout line is "held"; it returns false on timeout or when the
// child is no longer running.
bool PrinterSinkProcess::waitForHeld(int timeoutMs) const
{
    // The event loop keeps turning: the sender may need this thread meanwhile.
    const QDeadlineTimer deadline(timeoutMs);
    while (!m_process->canReadLine()) {
        if (deadline.hasExpired() || m_process->state() != QProcess::Running)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        m_process->waitForReadyRead(10);
    }
    return m_process->readLine().trimmed() == "held";
}

void PrinterSinkProcess::release() const
{
    // The sink reads this line on its stdin and lets the held connection go on.
    m_process->write("release\n");
    m_process->waitForBytesWritten(5000);
}

} // namespace vorna::test
