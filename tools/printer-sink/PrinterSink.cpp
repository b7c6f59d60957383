#include "tools/printer-sink/PrinterSink.h"

#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>

namespace vorna::tools {

PrinterSink::PrinterSink(const QString& folder, QObject* parent)
    : QObject(parent), m_folder(folder)
{
    connect(&m_server, &QTcpServer::newConnection, this, &PrinterSink::accept);
}

bool PrinterSink::listen(quint16 port)
{
    if (!m_folder.mkpath(QStringLiteral("."))) {
        m_error = QStringLiteral("cannot create %1").arg(m_folder.path());
        return false;
    }
    if (!m_server.listen(QHostAddress::LocalHost, port)) {
        m_error = m_server.errorString();
        return false;
    }
    return true;
}

void PrinterSink::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        const QString base = QStringLiteral("job-%1").arg(m_next++, 4, 10, QLatin1Char('0'));
        auto* file = new QFile(m_folder.filePath(base + QStringLiteral(".part")), socket);
        if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            qWarning("printer-sink: cannot write %s", qPrintable(file->fileName()));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_files.insert(socket, file);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { receive(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { finish(socket); });
        receive(socket);
        if (socket->state() == QAbstractSocket::UnconnectedState)
            finish(socket);
    }
}

void PrinterSink::receive(QTcpSocket* socket)
{
    if (QFile* file = m_files.value(socket))
        file->write(socket->readAll());
}

void PrinterSink::finish(QTcpSocket* socket)
{
    QFile* file = m_files.take(socket);
    if (!file)
        return;
    file->write(socket->readAll());
    file->close();
    QString done = file->fileName();
    done.replace(done.size() - 5, 5, QStringLiteral(".prn"));
    QFile::remove(done);
    QFile::rename(file->fileName(), done);
    ++m_done;
    socket->deleteLater();
    emit jobFinished(done, QFileInfo(done).size());
}

} // namespace vorna::tools
