/*
 * Accepts TCP connections on a QTcpServer and keeps each accepted socket in m_conexoes through a
 * QPointer, so a socket deleted elsewhere reads as null. Each socket's incoming bytes are relayed
 * as Latin-1 text together with the socket. A socket that disconnects leaves the list and is
 * deleted later. close aborts every kept socket and stops listening, and the destructor calls it.
 */
#include "devices/SocketServidor.h"

#include <utility>

namespace vorna::devices {

SocketServidor::SocketServidor(QObject* parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // Drains every pending connection, since one newConnection signal can stand for several.
        while (QTcpSocket* c = m_server.nextPendingConnection()) {
            m_conexoes.append(c);
            connect(c, &QTcpSocket::readyRead, this, [this, c] { emit read(c, QString::fromLatin1(c->readAll())); });
            connect(c, &QTcpSocket::disconnected, this, [this, c] {
                m_conexoes.removeAll(c);
                c->deleteLater();
            });
            emit clientConnected(c);
        }
    });
}

bool SocketServidor::open()
{
    return m_server.listen(m_address, m_port);
}

SocketServidor::~SocketServidor()
{
    close();
}

void SocketServidor::close()
{
    // Taken off the list first: aborting a connection reports its end.
    const auto conexoes = std::exchange(m_conexoes, {});
    for (const QPointer<QTcpSocket>& c : conexoes) {
        if (c) {
            // Cutting this object's connections first keeps the disconnected signal raised by
            // abort from running the lambda, which would remove from the list and schedule a
            // second deleteLater.
            c->disconnect(this);
            c->abort();
            c->deleteLater();
        }
    }
    m_server.close();
}

int SocketServidor::connectionCount() const
{
    int n = 0;
    // Each live socket in the connected state adds 1. Null pointers and sockets in other states
    // are still counted by connectionsKept.
    for (const QPointer<QTcpSocket>& c : m_conexoes)
        n += c && c->state() == QAbstractSocket::ConnectedState;
    return n;
}

int SocketServidor::connectionsKept() const
{
    return int(m_conexoes.size());
}

} // namespace vorna::devices
