/*
 * Wraps a QTcpSocket held by value and relays its readyRead, connected and disconnected signals as
 * this object's own. Received bytes are decoded as Latin-1, and sent text is encoded as Latin-1.
 * setHost and setPort must be called before open, which otherwise throws.
 */
#include "devices/SocketCliente.h"

#include <stdexcept>

namespace vorna::devices {

SocketCliente::SocketCliente(QObject* parent) : QObject(parent)
{
    connect(&m_socket, &QTcpSocket::readyRead, this, [this] { emit read(QString::fromLatin1(m_socket.readAll())); });
    connect(&m_socket, &QTcpSocket::connected, this, &SocketCliente::connected);
    connect(&m_socket, &QTcpSocket::disconnected, this, &SocketCliente::disconnected);
}

void SocketCliente::open()
{
    if (m_host.trimmed().isEmpty())
        throw std::runtime_error(tr("Endereço não informado").toStdString());
    if (m_port == 0)
        throw std::runtime_error(tr("Porta não informada").toStdString());
    // abort drops any earlier connection or pending attempt, so connectToHost always starts from
    // the unconnected state.
    m_socket.abort();
    m_socket.connectToHost(m_host.trimmed(), m_port);
}

void SocketCliente::close()
{
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        m_socket.abort();
}

qint64 SocketCliente::sendText(const QString& texto)
{
    // Returns what QIODevice::write reports: the number of bytes queued, or -1 on error.
    return m_socket.write(texto.toLatin1());
}

} // namespace vorna::devices
