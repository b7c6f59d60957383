/*
 * Runs the integration-sim tool as a child process and lets a test steer it and read back what it
 * received. The constructor puts the credentials into the child's environment, asks for port 0 and
 * a requests file inside a private temporary folder, then reads the first stdout line to learn the
 * port. `modo` sends one command line on stdin and waits for its one-line reply. `pedidos` and
 * `aplicados` reread the JSON-lines requests file on each call. The destructor terminates the
 * child, and kills it if it does not end.
 */
#include "tests/support/IntegrationSimProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>

#include <stdexcept>

namespace vorna::test {

// An environment value for VORNA_BINARY_DIR wins over the build-time default, so the same test
// binary can point at another build tree.
QString IntegrationSimProcess::program()
{
    QString binary = qEnvironmentVariable("VORNA_BINARY_DIR");
    if (binary.isEmpty())
        binary = QStringLiteral(VORNA_BINARY_DIR_DEFAULT);
    return binary + QStringLiteral("/tools/integration-sim/integration-sim");
}

namespace {

// Reads one stdout line under a single 10-second budget shared by every wait, returned with the
// newline and surrounding spaces stripped. On timeout or a dead child it throws with `esperando`
// and whatever the child wrote to stderr.
QByteArray linhaDe(QProcess& processo, const char* esperando)
{
    const QDeadlineTimer prazo(10000);
    while (!processo.canReadLine()) {
        // waitForReadyRead also returns false once the child has exited, so a crashed service
        // fails at once instead of after the whole budget; passing the remaining time keeps
        // several partial chunks within the one deadline.
        if (prazo.hasExpired() || !processo.waitForReadyRead(int(prazo.remainingTime())))
            throw std::runtime_error(std::string("the integration service did not answer ") + esperando + ": " +
                                     processo.readAllStandardError().toStdString());
    }
    return processo.readLine().trimmed();
}

} // namespace

IntegrationSimProcess::IntegrationSimProcess(const QString& usuario, const QString& senha, const Tls* tls)
    : m_process(std::make_unique<QProcess>())
{
    // m_dir is built before the body runs and is invalid when its folder could not be made; the
    // requests file lives there and is deleted with the object.
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a folder for the integration service");
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("INTEGRATION_SIM_USER"), usuario);
    ambiente.insert(QStringLiteral("INTEGRATION_SIM_PASSWORD"), senha);
    m_process->setProcessEnvironment(ambiente);
    // Port 0 lets the service pick a free port, which it then reports on its first line.
    QStringList args{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--requests"),
                     m_dir.filePath(QStringLiteral("requests.jsonl"))};
    if (tls)
        args << QStringLiteral("--tls-cert") << tls->certificado << QStringLiteral("--tls-key") << tls->chave;
    m_process->start(program(), args);
    if (!m_process->waitForStarted(10000))
        throw std::runtime_error("cannot start " + program().toStdString());
    const QByteArray linha = linhaDe(*m_process, "with its port");
    // The port is the text after the last space, so a line ending in " 41234" yields 41234; a
    // non-numeric tail gives 0, which the next check rejects.
    m_port = quint16(linha.mid(linha.lastIndexOf(' ') + 1).toUInt());
    if (!linha.startsWith("listening on ") || m_port == 0)
        throw std::runtime_error("unexpected integration service output: " + linha.toStdString());
}

IntegrationSimProcess::~IntegrationSimProcess()
{
    // The child gets 5 seconds to end after terminate before it is killed.
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
}

void IntegrationSimProcess::modo(const QString& linha)
{
    // The service reads whole lines, so the newline is what ends the command.
    m_process->write(linha.toUtf8() + '\n');
    m_process->waitForBytesWritten(5000);
    // The reply must begin with "mode "; any other line is taken as a refusal and thrown with its
    // text.
    const QByteArray resposta = linhaDe(*m_process, "to a mode");
    if (!resposta.startsWith("mode "))
        throw std::runtime_error("the integration service refused the mode: " + resposta.toStdString());
}

// No file yet means no requests and gives an empty list. Blank lines are skipped, and a line that
// does not parse as JSON becomes an empty object.
QList<QJsonObject> IntegrationSimProcess::pedidos() const
{
    QList<QJsonObject> lista;
    QFile arquivo(m_dir.filePath(QStringLiteral("requests.jsonl")));
    if (!arquivo.open(QIODevice::ReadOnly))
        return lista;
    for (const QByteArray& linha : arquivo.readAll().split('\n')) {
        if (!linha.trimmed().isEmpty())
            lista << QJsonDocument::fromJson(linha).object();
    }
    return lista;
}

// Counts the requests whose "outcome" is "applied", recounted from the file on each call.
int IntegrationSimProcess::aplicados() const
{
    int n = 0;
    for (const QJsonObject& p : pedidos())
        n += p.value(QStringLiteral("outcome")).toString() == QLatin1String("applied") ? 1 : 0;
    return n;
}

} // namespace vorna::test
