#include "tests/support/PrinterSinkProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <stdexcept>

namespace vorna::test {

QString PrinterSinkProcess::program()
{
    QString binary = qEnvironmentVariable("VORNA_BINARY_DIR");
    if (binary.isEmpty())
        binary = QStringLiteral(VORNA_BINARY_DIR_DEFAULT);
    return binary + QStringLiteral("/tools/printer-sink/printer-sink");
}

PrinterSinkProcess::PrinterSinkProcess()
    : m_process(std::make_unique<QProcess>())
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a folder for the printer sink");
    m_process->start(program(), {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--dir"), m_dir.path(),
                                   QStringLiteral("--quiet")});
    if (!m_process->waitForStarted(10000))
        throw std::runtime_error("cannot start " + program().toStdString());
    const QDeadlineTimer deadline(10000);
    while (!m_process->canReadLine()) {
        if (deadline.hasExpired() || !m_process->waitForReadyRead(int(deadline.remainingTime())))
            throw std::runtime_error("the printer sink did not report its port: "
                                     + QString::fromLocal8Bit(m_process->readAllStandardError()).toStdString());
    }
    const QByteArray line = m_process->readLine().trimmed();
    m_port = quint16(line.mid(line.lastIndexOf(' ') + 1).toUInt());
    if (!line.startsWith("listening on ") || m_port == 0)
        throw std::runtime_error("unexpected printer sink output: " + line.toStdString());
}

PrinterSinkProcess::~PrinterSinkProcess()
{
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
}

QString PrinterSinkProcess::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

QList<QByteArray> PrinterSinkProcess::jobs() const
{
    QList<QByteArray> result;
    const QDir dir(m_dir.path());
    for (const QString& name : dir.entryList({QStringLiteral("job-*.prn")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            result << file.readAll();
    }
    return result;
}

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

} // namespace vorna::test
