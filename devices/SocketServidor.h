#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace vorna::devices {

// A TCP server that a conveyor peer connects to; received text is handed on
// as Latin-1 characters through read(), with the connection it came from.
// A connection that closes leaves the server's list.
class SocketServidor final : public QObject {
    Q_OBJECT
public:
    explicit SocketServidor(QObject* parent = nullptr);
    ~SocketServidor() override;

    // The address listened on: loopback unless configured otherwise, since
    // a peer on another computer must be let in on purpose.
    void setAddress(const QHostAddress& address) { m_address = address; }
    QHostAddress address() const { return m_address; }
    void setPort(quint16 port) { m_port = port; }
    quint16 port() const { return m_server.isListening() ? m_server.serverPort() : m_port; }
    bool open();
    void close();
    bool active() const { return m_server.isListening(); }
    QString erro() const { return m_server.errorString(); }
    int connectionCount() const;
    // Connections the server still holds, open or not.
    int connectionsKept() const;

signals:
    void read(QTcpSocket* conexao, const QString& texto);
    void clientConnected(QTcpSocket* conexao);

private:
    QHostAddress m_address{QHostAddress::LocalHost};
    quint16 m_port = 0;
    QTcpServer m_server;
    QList<QPointer<QTcpSocket>> m_conexoes;
};

} // namespace vorna::devices
