#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QProcess;

namespace vorna::test {

// A private CUPS scheduler for one test run: its own folders in a temporary
// directory, listening only on a unix socket there, with no queues until a
// test adds them. cupsd needs root (it drops to the "lp" user for its
// helpers); available() says whether this machine can run one.
class CupsServer {
public:
    // Starts cupsd and waits until it answers; throws std::runtime_error.
    CupsServer();
    ~CupsServer();
    CupsServer(const CupsServer&) = delete;
    CupsServer& operator=(const CupsServer&) = delete;

    static bool available();

    // The value for CUPS_SERVER.
    QString socketPath() const { return m_dir + QStringLiteral("/cups.sock"); }
    // Points this process's print clients at the server (CUPS_SERVER) and
    // clears LPDEST/PRINTER so that only the server decides the default.
    void exportEnvironment() const;

    // A raw queue (jobs pass unchanged) on a device such as
    // "socket://127.0.0.1:9100"; throws when lpadmin fails.
    void addRawQueue(const QString& name, const QString& deviceUri);
    void setDefault(const QString& name);
    void removeQueue(const QString& name);

    // Runs a CUPS client tool against this server; returns its output, throws on failure.
    QString run(const QString& program, const QStringList& arguments) const;

    QString errorLog() const;

private:
    QString m_dir;
    std::unique_ptr<QProcess> m_cupsd;
};

} // namespace vorna::test
