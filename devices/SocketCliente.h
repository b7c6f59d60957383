#pragma once

#include <QObject>
#include <QString>
#include <QTcpSocket>

namespace vorna::devices {

// A TCP client to a scale or a conveyor peer; received text is handed on as
// Latin-1 characters through read().
class SocketCliente final : public QObject {
    Q_OBJECT
public:
    explicit SocketCliente(QObject* parent = nullptr);

    QString host() const { return m_host; }
    quint16 port() const { return m_port; }
    void setHost(const QString& host) { m_host = host; }
    void setPort(quint16 port) { m_port = port; }

    // Starts connecting; throws std::runtime_error when there is nothing to connect to.
    void open();
    void close();
    bool active() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    bool ativo() const { return active(); }
    QString erro() const { return m_socket.errorString(); }
    qint64 sendText(const QString& texto);
    QTcpSocket& socket() { return m_socket; }

signals:
    void read(const QString& texto);
    void connected();
    void disconnected();

private:
    QString m_host;
    quint16 m_port = 0;
    QTcpSocket m_socket;
};

} // namespace vorna::devices
