#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class QProcess;

namespace vorna::test {

// The raw network printer of tools/printer-sink, run as its own process on a
// free loopback port, keeping its jobs in a temporary folder.
class PrinterSinkProcess {
public:
    enum class Mode { Normal, HoldFirst };
    // Starts the sink and waits for its port; throws std::runtime_error.
    // HoldFirst: the sink keeps its first connection unread (a busy printer)
    // until release(); a sender of more than a few kilobytes waits meanwhile.
    // port: the port to listen on (a printer coming back at its address); 0 picks a free one.
    explicit PrinterSinkProcess(Mode mode = Mode::Normal, quint16 port = 0);
    ~PrinterSinkProcess();
    PrinterSinkProcess(const PrinterSinkProcess&) = delete;
    PrinterSinkProcess& operator=(const PrinterSinkProcess&) = delete;

    quint16 port() const { return m_port; }
    // "127.0.0.1:<port>", a printer port name of the label engine.
    QString address() const;
    QString folder() const { return m_dir.path(); }

    // The jobs finished so far, oldest first.
    QList<QByteArray> jobs() const;
    // Waits until at least count jobs are finished (or the time is up) and returns them.
    QList<QByteArray> waitForJobs(int count, int timeoutMs = 10000) const;

    // Sends a job of its own (a sentinel) and returns, once the sink has
    // finished it, the jobs the sink accepted before it. The sink numbers
    // jobs in the order it accepts them, so a label whose connection was made
    // before this call is among them even while its bytes are still on the
    // way: "nothing was printed" is an empty list, never a look too early.
    // jobs() and waitForJobs() leave the sentinels out.
    QList<QByteArray> jobsBeforeSentinel() const;

    // Everything the sink received, in the order of its connections,
    // including connections still open or cut off by stop().
    QByteArray received() const;

    // Ends the sink as a printer switched off: its open connections close
    // (the sender sees the printer hang up); what it received stays readable.
    void stop();

    // HoldFirst: waits until the first connection is held; lets it go on.
    bool waitForHeld(int timeoutMs = 10000) const;
    void release() const;

    // The built program: VORNA_BINARY_DIR/tools/printer-sink/printer-sink.
    static QString program();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
    mutable int m_sentinels = 0;
};

} // namespace vorna::test
