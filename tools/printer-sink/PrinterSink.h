#pragma once

#include <QDir>
#include <QHash>
#include <QObject>
#include <QTcpServer>

class QFile;
class QTcpSocket;

namespace vorna::tools {

// Listens on 127.0.0.1 like a label printer's raw port and writes each
// connection's bytes to its own file in a folder: "job-0001.part" while it
// arrives, renamed to "job-0001.prn" when the sender closes, so a reader
// that sees the .prn file sees the whole job.
class PrinterSink final : public QObject {
    Q_OBJECT
public:
    explicit PrinterSink(const QString& folder, QObject* parent = nullptr);

    // Holding: the first connection is accepted but not read until release(),
    // and every connection gets a receive window of a few kilobytes, so a
    // sender of a larger job stays inside it (a printer that is busy).
    // Set before listen().
    void setHoldFirst(bool hold) { m_holdFirst = hold; }
    void release();

    // port 0 picks a free one. False when the folder or the port is unusable.
    bool listen(quint16 port);
    quint16 port() const { return m_server.serverPort(); }
    QString errorString() const { return m_error; }
    int jobsDone() const { return m_done; }

signals:
    void jobFinished(const QString& path, qint64 bytes);
    void connectionHeld();

private:
    void accept();
    void receive(QTcpSocket* socket);
    void finish(QTcpSocket* socket);
    void follow(QTcpSocket* socket);

    QDir m_folder;
    QTcpServer m_server;
    QHash<QTcpSocket*, QFile*> m_files;
    int m_next = 1;
    int m_done = 0;
    bool m_holdFirst = false;
    QTcpSocket* m_held = nullptr;
    QString m_error;
};

} // namespace vorna::tools
