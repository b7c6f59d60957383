#pragma once

#include <QString>

typedef struct _http_s http_t;

namespace vorna::print {

// One raw job on a CUPS print queue, in the steps a spooler hands out: find
// the destination, create the job, copy the data, release it for printing.
// The job's bytes reach the printer unchanged. Each step returns false on
// failure and leaves the server's status in lastError(). A job created but
// not released is cancelled when the object goes, so nothing is left held in
// the queue. Uses the server of CUPS_SERVER / the client configuration.
class RawPrintJob final {
public:
    RawPrintJob();
    ~RawPrintJob();
    RawPrintJob(const RawPrintJob&) = delete;
    RawPrintJob& operator=(const RawPrintJob&) = delete;

    // printer empty: the default destination. False when the server cannot
    // be reached or the destination does not exist.
    bool open(const QString& printer);
    bool createJob(const QString& title);
    // Copies the file's bytes as the job's one document.
    bool sendFile(const QString& path);
    // Ends the document; the server then prints the job.
    bool release();

    QString printerName() const { return m_printer; }
    int jobId() const { return m_jobId; }
    // Server status (IPP) or, for local file errors, errno; never 0 after a failure.
    int lastError() const { return m_lastError; }

    // The default destination's name, empty when there is none.
    static QString defaultPrinter();

private:
    bool fail(int code);
    void close();

    http_t* m_http = nullptr;
    QString m_printer;
    int m_jobId = 0;
    bool m_documentOpen = false;
    bool m_released = false;
    int m_lastError = 0;
};

} // namespace vorna::print
