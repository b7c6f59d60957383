#include "labels/PortaRede.h"

#include <QDeadlineTimer>
#include <QScopeGuard>

#include <atomic>

#include <fcntl.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vorna::labels {

namespace {
std::atomic<int> g_conexaoMs{5000};
std::atomic<int> g_escritaMs{10000};
} // namespace

PortaRede::PortaRede(const QString& host, quint16 porta) : m_host(host), m_porta(porta)
{}

PortaRede::~PortaRede()
{
    m_socket.abort();
}

void PortaRede::setTempos(int conexaoMs, int escritaMs)
{
    g_conexaoMs = conexaoMs;
    g_escritaMs = escritaMs;
}

int PortaRede::tempoConexaoMs()
{
    return g_conexaoMs;
}

int PortaRede::tempoEscritaMs()
{
    return g_escritaMs;
}

bool PortaRede::abre()
{
    // Read-write although nothing is expected back: status bytes a printer
    // sends are drained, since closing over unread data resets the
    // connection and the printer could lose the end of the label.
    m_socket.connectToHost(m_host, m_porta, QIODevice::ReadWrite);
    if (m_socket.waitForConnected(g_conexaoMs))
        return true;
    m_socket.abort();
    return false;
}

bool PortaRede::escreve(const QByteArray& dados)
{
    if (m_socket.state() != QAbstractSocket::ConnectedState || m_socket.write(dados) != dados.size())
        return false;
    QDeadlineTimer deadline(g_escritaMs);
    while (m_socket.bytesToWrite() > 0) {
        if (deadline.hasExpired() || !m_socket.waitForBytesWritten(int(deadline.remainingTime())))
            return false;
        m_socket.readAll();
    }
    return true;
}

bool PortaRede::fecha()
{
    if (m_socket.state() == QAbstractSocket::UnconnectedState)
        return true;
    // Closing a socket that holds unread bytes resets the connection and
    // drops what the kernel has not sent yet. So: send the end of the data,
    // then keep draining whatever the printer says until it has acknowledged
    // every byte, and only then close. A descriptor of our own keeps the
    // count of unacknowledged bytes readable after Qt closed its descriptor
    // on a hang-up.
    const int fd = ::fcntl(int(m_socket.socketDescriptor()), F_DUPFD_CLOEXEC, 0);
    if (fd < 0) {
        m_socket.abort();
        return false;
    }
    const auto fechaCopia = qScopeGuard([fd] { ::close(fd); });
    ::shutdown(fd, SHUT_WR);
    QDeadlineTimer deadline(g_escritaMs);
    int espera = 1; // ms; acknowledgements come fast, a slow printer gets polled less
    // Bytes the printer has not acknowledged; -1 when the kernel cannot say.
    const auto pendentes = [fd] {
        int n = 0;
        return ::ioctl(fd, SIOCOUTQ, &n) == 0 ? n : -1;
    };
    for (;;) {
        m_socket.readAll();
        const int faltam = pendentes();
        if (faltam == 0)
            break;
        // A printer that hung up (or reset) before acknowledging every byte
        // has not got the whole label: it failed.
        if (faltam < 0 || m_socket.state() != QAbstractSocket::ConnectedState || deadline.hasExpired()) {
            m_socket.abort();
            return false;
        }
        m_socket.waitForReadyRead(espera);
        espera = qMin(espera * 2, 50);
    }
    m_socket.readAll();
    m_socket.close();
    return true;
}

} // namespace vorna::labels
