#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QProcess;

namespace vorna::test {

// The integration service of tools/integration-sim, run as its own process
// on a free loopback port with the given credentials, keeping the requests
// it read in a temporary file.
class IntegrationSimProcess {
public:
    struct Tls {
        QString certificado;
        QString chave;
    };
    // Starts the service and waits for its port; throws std::runtime_error.
    IntegrationSimProcess(const QString& usuario, const QString& senha, const Tls* tls = nullptr);
    ~IntegrationSimProcess();
    IntegrationSimProcess(const IntegrationSimProcess&) = delete;
    IntegrationSimProcess& operator=(const IntegrationSimProcess&) = delete;

    quint16 port() const { return m_port; }

    // Sends a mode line ("ok", "down", "slow 3000", "500", "malformed",
    // "auth", "result0 TEXT") and waits until the service applied it.
    void modo(const QString& linha);

    // The requests read so far, oldest first (method, path, key, body, outcome).
    QList<QJsonObject> pedidos() const;
    // How many of them the service applied (first sight of their key).
    int aplicados() const;

    static QString program();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
};

} // namespace vorna::test
