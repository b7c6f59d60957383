/*
 * Accepts loopback TCP connections and streams each one's bytes into its own numbered .part file
 * in the folder, then renames it to .prn and emits jobFinished when the sender disconnects.
 * accept() names and opens the file and either follows the socket or, in hold mode, parks the
 * first one in m_held with a one-byte read buffer until release() follows it. follow() wires
 * readyRead to receive() and disconnected to finish(), both of which find the file through
 * m_files, which maps each live socket to its file. setHoldFirst must come before listen() because
 * the small receive buffer is set on the listening socket.
 */
#include "tools/printer-sink/PrinterSink.h"

#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>

#include <sys/socket.h>

namespace vorna::tools {

PrinterSink::PrinterSink(const QString& folder, QObject* parent) : QObject(parent), m_folder(folder)
{
    connect(&m_server, &QTcpServer::newConnection, this, &PrinterSink::accept);
}

bool PrinterSink::listen(quint16 port)
{
    // mkpath(".") creates the folder and any missing parents; on failure the server is never
    // started.
    if (!m_folder.mkpath(QStringLiteral("."))) {
        m_error = QStringLiteral("cannot create %1").arg(m_folder.path());
        return false;
    }
    if (!m_server.listen(QHostAddress::LocalHost, port)) {
        m_error = m_server.errorString();
        return false;
    }
    // setsockopt needs the listening descriptor, which exists only once listen has succeeded.
    if (m_holdFirst) {
        // Accepted connections inherit the listening socket's receive buffer.
        const int bytes = 4096;
        ::setsockopt(int(m_server.socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
    }
    return true;
}

void PrinterSink::release()
{
    // m_held and m_holdFirst are cleared first, so a second release() returns early and accept()
    // holds nothing more.
    QTcpSocket* socket = m_held;
    m_held = nullptr;
    m_holdFirst = false;
    if (!socket)
        return;
    // In Qt a read buffer size of 0 means unlimited, so the bytes the kernel kept queued become
    // readable.
    socket->setReadBufferSize(0);
    follow(socket);
}

void PrinterSink::follow(QTcpSocket* socket)
{
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { receive(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { finish(socket); });
    // Bytes that arrived before these connections were made raise no new readyRead, so they are
    // read here. If the peer has already closed, disconnected may have been emitted before it was
    // connected, so finish is called directly.
    receive(socket);
    if (socket->state() == QAbstractSocket::UnconnectedState)
        finish(socket);
}

void PrinterSink::accept()
{
    // One newConnection signal can stand for several pending connections, so all of them are
    // drained.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        // m_next counts every connection, including ones whose file fails to open: with m_next at
        // 7 the name is "job-0007" and m_next becomes 8.
        const QString base = QStringLiteral("job-%1").arg(m_next++, 4, 10, QLatin1Char('0'));
        // The file is a child of the socket, so it is deleted together with the socket.
        auto* file = new QFile(m_folder.filePath(base + QStringLiteral(".part")), socket);
        if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            qWarning("printer-sink: cannot write %s", qPrintable(file->fileName()));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_files.insert(socket, file);
        // After the increment, 2 means this connection took number 1, so only that one is held. If
        // its file could not be opened, no connection is held.
        if (m_holdFirst && m_next == 2) {
            // Qt stops reading at a full buffer: the sender's bytes wait in its own queue.
            socket->setReadBufferSize(1);
            m_held = socket;
            emit connectionHeld();
            continue;
        }
        follow(socket);
    }
}

void PrinterSink::receive(QTcpSocket* socket)
{
    // On disk as it arrives, as a printer prints it: a sink ended while a
    // connection is open still shows what it had received.
    if (QFile* file = m_files.value(socket)) {
        file->write(socket->readAll());
        file->flush();
    }
}

void PrinterSink::finish(QTcpSocket* socket)
{
    // take() removes the entry, so a repeated call for the same socket returns early.
    QFile* file = m_files.take(socket);
    if (!file)
        return;
    // Bytes still in Qt's buffer at disconnect are written before the file closes.
    file->write(socket->readAll());
    file->close();
    QString done = file->fileName();
    // This replaces the 5-character ".part" suffix: "job-0001.part" becomes "job-0001.prn".
    done.replace(done.size() - 5, 5, QStringLiteral(".prn"));
    // QFile::rename fails when the target exists, so an older file of that name is removed first.
    QFile::remove(done);
    QFile::rename(file->fileName(), done);
    ++m_done;
    socket->deleteLater();
    // The size is read from the renamed file on disk.
    emit jobFinished(done, QFileInfo(done).size());
}

} // namespace vorna::tools
