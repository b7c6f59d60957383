#include "devices/SocketServidor.h"

namespace vorna::devices {

SocketServidor::SocketServidor(QObject* parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* c = m_server.nextPendingConnection()) {
            m_conexoes.append(c);
            connect(c, &QTcpSocket::readyRead, this,
                    [this, c] { emit read(c, QString::fromLatin1(c->readAll())); });
            connect(c, &QTcpSocket::disconnected, c, &QObject::deleteLater);
            emit clientConnected(c);
        }
    });
}

bool SocketServidor::open()
{
    return m_server.listen(QHostAddress::Any, m_port);
}

void SocketServidor::close()
{
    for (const QPointer<QTcpSocket>& c : std::as_const(m_conexoes)) {
        if (c)
            c->abort();
    }
    m_conexoes.clear();
    m_server.close();
}

int SocketServidor::connectionCount() const
{
    int n = 0;
    for (const QPointer<QTcpSocket>& c : m_conexoes)
        n += c && c->state() == QAbstractSocket::ConnectedState;
    return n;
}

} // namespace vorna::devices
