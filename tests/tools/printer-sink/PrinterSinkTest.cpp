/*
 * Tests the printer-sink tool as a separate process by sending it raw TCP payloads and checking
 * what it recorded. The checks read that record through the PrinterSinkProcess helper, or by
 * starting the program with QProcess and parsing its standard output. The tests cover arrival
 * order, empty, binary and multi-megabyte jobs, and a held first job that does not block later
 * ones. They also cover the --once and --render options and the refusal of a bad port.
 */
#include "tests/support/PrinterSinkProcess.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

using vorna::test::PrinterSinkProcess;

namespace {

// Sends one payload over one connection of its own and then closes it, so each call is one job for
// the sink.
void envia(quint16 porta, const QByteArray& dados)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, porta);
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write(dados);
    // One waitForBytesWritten call can return with bytes still queued, as with the 3 MiB payload,
    // so this loops until the buffer is empty.
    while (socket.bytesToWrite() > 0)
        ASSERT_TRUE(socket.waitForBytesWritten(5000));
    socket.disconnectFromHost();
    // The disconnect may already be done when nothing was pending, and then there is nothing to
    // wait for.
    if (socket.state() != QAbstractSocket::UnconnectedState)
        socket.waitForDisconnected(5000);
}

} // namespace

TEST(PrinterSink, KeepsEachConnectionAsOneJobInOrder)
{
    PrinterSinkProcess sink;
    QByteArray binario;
    // All 256 byte values, so any text or line handling inside the sink would show up as a
    // mismatch.
    for (int i = 0; i < 256; ++i)
        binario.append(char(i));
    // 3 * 1024 * 1024 + 7 = 3145735 bytes: far larger than one socket read, and not a round size.
    const QByteArray grande(3 * 1024 * 1024 + 7, 'x');
    envia(sink.port(), "^XA^FD1^FS^XZ\r\n");
    envia(sink.port(), binario);
    envia(sink.port(), grande);
    // A connection that closes without sending anything still counts as a job, and it is recorded
    // as an empty one.
    envia(sink.port(), "");

    const QList<QByteArray> jobs = sink.waitForJobs(4);
    ASSERT_EQ(jobs.size(), 4);
    EXPECT_EQ(jobs[0], "^XA^FD1^FS^XZ\r\n");
    EXPECT_EQ(jobs[1], binario);
    EXPECT_EQ(jobs[2], grande);
    EXPECT_TRUE(jobs[3].isEmpty());
}

TEST(PrinterSink, OnceExitsAfterTheFirstJob)
{
    QTemporaryDir dir;
    QProcess sink;
    // Port 0 lets the sink pick a free port. It announces that port on its first line as
    // "listening on <port>", and mid(13) skips those 13 characters.
    sink.start(PrinterSinkProcess::program(), {"--port", "0", "--dir", dir.path(), "--once"});
    ASSERT_TRUE(sink.waitForStarted());
    ASSERT_TRUE(sink.waitForReadyRead(10000));
    const QByteArray line = sink.readLine().trimmed();
    ASSERT_TRUE(line.startsWith("listening on "));
    envia(quint16(line.mid(13).toUInt()), "^XA^XZ");
    ASSERT_TRUE(sink.waitForFinished(10000));
    EXPECT_EQ(sink.exitCode(), 0);
    // With --once the process ends with code 0 after a single job, having reported it in a "job "
    // line.
    EXPECT_TRUE(sink.readAll().startsWith("job "));
}

TEST(PrinterSink, SentinelTellsTheJobsTakenBeforeIt)
{
    PrinterSinkProcess sink;
    EXPECT_TRUE(sink.jobsBeforeSentinel().isEmpty());
    envia(sink.port(), "um");
    envia(sink.port(), "dois");
    // Both jobs sent so far come back, in the order they were sent.
    EXPECT_EQ(sink.jobsBeforeSentinel(), (QList<QByteArray>{"um", "dois"}));
    EXPECT_EQ(sink.jobs(), (QList<QByteArray>{"um", "dois"})); // sentinels left out
}

TEST(PrinterSink, HeldFirstJobWaitsUntilReleasedWhileOthersGoThrough)
{
    PrinterSinkProcess sink(PrinterSinkProcess::Mode::HoldFirst);
    const QByteArray grande(1024 * 1024, 'g');
    // With HoldFirst, sending the 1 MiB job can stall while it is held, so it runs on its own
    // thread and the test can go on.
    std::thread primeiro([&] { envia(sink.port(), grande); });
    // On every exit, including an ASSERT failure at waitForHeld, this guard releases the hold and
    // joins the thread. A std::thread destroyed while still joinable would call std::terminate.
    struct Junta {
        const PrinterSinkProcess& sink;
        std::thread& t;
        ~Junta()
        {
            sink.release();
            t.join();
        }
    } junta{sink, primeiro};
    ASSERT_TRUE(sink.waitForHeld());
    envia(sink.port(), "segundo");
    // Only the second can be finished: the first sender is stuck in its job.
    EXPECT_EQ(sink.waitForJobs(1), QList<QByteArray>{"segundo"});
    sink.release();
    // The held job is listed first because it connected first, even though it finished after the
    // second job.
    EXPECT_EQ(sink.waitForJobs(2), (QList<QByteArray>{grande, "segundo"}));
}

TEST(PrinterSink, RefusesBadArguments)
{
    QProcess sink;
    // 70000 is above the largest TCP port, 65535, so the sink refuses it and exits with code 2.
    sink.start(PrinterSinkProcess::program(), {"--port", "70000"});
    ASSERT_TRUE(sink.waitForFinished(10000));
    EXPECT_EQ(sink.exitCode(), 2);
}

// --render: every job's labels drawn beside it, findings in a text file, and
// a job that is not ZPL still taken.
TEST(PrinterSink, RenderDrawsEachLabelOfAJobAsThePrinterWould)
{
    QTemporaryDir dir;
    const QString desenhos = dir.filePath(QStringLiteral("png"));
    QProcess sink;
    sink.start(PrinterSinkProcess::program(),
               {"--port", "0", "--dir", dir.path(), "--render", desenhos, "--dpmm", "12"});
    ASSERT_TRUE(sink.waitForStarted());
    ASSERT_TRUE(sink.waitForReadyRead(10000));
    const QByteArray line = sink.readLine().trimmed();
    ASSERT_TRUE(line.startsWith("listening on ")) << line.toStdString();
    const quint16 porta = quint16(line.mid(13).toUInt());
    // The first job holds two labels of 300 by 100 dots. The first label has a filled 50-dot box
    // at 10,10, and the second label uses ^QQ.
    envia(porta, "^XA^PW300^LL100^FO10,10^GB50,50,50^FS^XZ\r\n^XA^PW300^LL100^FO10,10^QQ^FDdois^FS^XZ\r\n");
    envia(porta, "nothing a printer knows");
    QByteArray saida;
    // The sink reports each job with a "job " line and keeps running, so the test reads until two
    // such lines appear and then kills it.
    while (saida.count("job ") < 2 && sink.waitForReadyRead(10000))
        saida += sink.readAll();
    sink.kill();
    sink.waitForFinished();

    const QImage primeira(desenhos + QStringLiteral("/job-0001.png"));
    ASSERT_FALSE(primeira.isNull()) << saida.toStdString();
    EXPECT_EQ(primeira.size(), QSize(300, 100));
    // --dpmm 12 gives 12 dots per millimetre, which is 12000 dots per metre.
    EXPECT_EQ(primeira.dotsPerMeterX(), 12000);
    // Pixel (30,30) lies inside the filled box that spans 10 to 60, so it is black.
    EXPECT_EQ(qGray(primeira.pixel(30, 30)), 0);
    EXPECT_FALSE(QImage(desenhos + QStringLiteral("/job-0001-2.png")).isNull());
    QFile achados(desenhos + QStringLiteral("/job-0001.findings.txt"));
    ASSERT_TRUE(achados.open(QIODevice::ReadOnly));
    EXPECT_TRUE(achados.readAll().contains("^QQ"));
    // The job that is not ZPL is still saved as job-0002.prn and gets a findings file.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("job-0002.prn"))));
    EXPECT_TRUE(QFile::exists(desenhos + QStringLiteral("/job-0002.findings.txt")));
}
