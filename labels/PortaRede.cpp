#include "labels/PortaRede.h"

#include <QDeadlineTimer>

#include <atomic>

namespace vorna::labels {

namespace {
std::atomic<int> g_conexaoMs{5000};
std::atomic<int> g_escritaMs{10000};
} // namespace

PortaRede::PortaRede(const QString& host, quint16 porta)
    : m_host(host), m_porta(porta)
{
}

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
    m_socket.connectToHost(m_host, m_porta, QIODevice::WriteOnly);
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
    }
    return true;
}

bool PortaRede::fecha()
{
    if (m_socket.state() == QAbstractSocket::UnconnectedState)
        return true;
    m_socket.disconnectFromHost();
    if (m_socket.state() != QAbstractSocket::UnconnectedState && !m_socket.waitForDisconnected(g_escritaMs)) {
        m_socket.abort();
        return false;
    }
    return true;
}

} // namespace vorna::labels
