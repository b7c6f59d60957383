/*
 * Drives one raw CUPS job through open, createJob, sendFile and release. Each step checks the
 * state the previous one left in m_http, m_printer, m_jobId and m_documentOpen. Failures go
 * through fail, which stores a nonzero code and returns false. close drops the connection and
 * cancels any created job that was not released; open and the destructor both call it, so
 * reopening discards an unfinished job.
 */
#include "platform/print/RawPrintJob.h"

#include <QFile>

#include <cups/cups.h>

#include <cerrno>

namespace vorna::print {

namespace {

http_t* connectServer()
{
    // Blocking connection to the client's configured server, port and encryption, with a 30000 ms
    // timeout.
    return httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr);
}

// The destination of that name, or the default one when name is empty.
QString findDestination(http_t* http, const QString& name)
{
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(http, &dests);
    const QByteArray wanted = name.toUtf8();
    const cups_dest_t* dest = cupsGetDest(name.isEmpty() ? nullptr : wanted.constData(), nullptr, count, dests);
    const QString found = dest ? QString::fromUtf8(dest->name) : QString();
    cupsFreeDests(count, dests);
    return found;
}

} // namespace

RawPrintJob::RawPrintJob() = default;

RawPrintJob::~RawPrintJob()
{
    close();
}

bool RawPrintJob::fail(int code)
{
    m_lastError = code != 0 ? code : IPP_STATUS_ERROR_INTERNAL;
    return false;
}

bool RawPrintJob::open(const QString& printer)
{
    close();
    m_http = connectServer();
    if (!m_http)
        return fail(IPP_STATUS_ERROR_SERVICE_UNAVAILABLE);
    m_printer = findDestination(m_http, printer);
    if (m_printer.isEmpty())
        return fail(cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE ? cupsLastError() : IPP_STATUS_ERROR_NOT_FOUND);
    return true;
}

bool RawPrintJob::createJob(const QString& title)
{
    if (!m_http || m_printer.isEmpty())
        return fail(IPP_STATUS_ERROR_NOT_FOUND);
    m_jobId = cupsCreateJob(m_http, m_printer.toUtf8().constData(), title.toUtf8().constData(), 0, nullptr);
    if (m_jobId == 0)
        return fail(cupsLastError());
    return true;
}

bool RawPrintJob::sendFile(const QString& path)
{
    if (m_jobId == 0)
        return fail(IPP_STATUS_ERROR_NOT_FOUND);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(errno != 0 ? errno : ENOENT);
    // The document is named after the last path component.
    const QByteArray docName = QFile::encodeName(path.section('/', -1));
    if (cupsStartDocument(m_http, m_printer.toUtf8().constData(), m_jobId, docName.constData(), CUPS_FORMAT_RAW, 1) !=
        HTTP_STATUS_CONTINUE)
        return fail(cupsLastError());
    m_documentOpen = true;
    char buffer[65536];
    for (;;) {
        const qint64 n = file.read(buffer, sizeof buffer);
        if (n < 0)
            return fail(EIO);
        if (n == 0)
            break;
        // Chunks of up to 64 KiB are streamed as request data; any status but HTTP_STATUS_CONTINUE
        // stops the copy.
        if (cupsWriteRequestData(m_http, buffer, size_t(n)) != HTTP_STATUS_CONTINUE)
            return fail(cupsLastError());
    }
    return true;
}

bool RawPrintJob::release()
{
    if (!m_documentOpen)
        return fail(IPP_STATUS_ERROR_NOT_FOUND);
    const ipp_status_t status = cupsFinishDocument(m_http, m_printer.toUtf8().constData());
    // Cleared even when finishing failed, so a second release fails with not found instead of
    // finishing again.
    m_documentOpen = false;
    if (status > IPP_STATUS_OK_EVENTS_COMPLETE)
        return fail(status);
    m_released = true;
    return true;
}

void RawPrintJob::close()
{
    if (m_http) {
        httpClose(m_http);
        m_http = nullptr;
    }
    // A half-made job would wait in the queue for documents that never come.
    if (m_jobId != 0 && !m_released) {
        // A new connection is needed because m_http was closed just above.
        http_t* http = connectServer();
        if (http) {
            cupsCancelJob2(http, m_printer.toUtf8().constData(), m_jobId, 0);
            httpClose(http);
        }
    }
    m_jobId = 0;
    m_documentOpen = false;
    m_released = false;
}

QString RawPrintJob::defaultPrinter()
{
    http_t* http = connectServer();
    if (!http)
        return {};
    const QString name = findDestination(http, {});
    httpClose(http);
    return name;
}

} // namespace vorna::print
