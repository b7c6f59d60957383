// printer-sink: a raw network label printer for tests and the demo.
//   printer-sink [--port N] [--dir FOLDER] [--once] [--quiet] [--hold-first]
// Prints "listening on <port>" once ready; each job lands in FOLDER as
// job-NNNN.prn and is reported with its size unless --quiet. --once exits
// after the first job. --hold-first keeps the first connection unread (a busy
// printer: its sender waits), prints "held" when it comes, and reads it once
// a line "release" arrives on standard input.
#include "tools/printer-sink/PrinterSink.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("printer-sink"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Raw TCP printer that writes each job to a file."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("TCP port (0: any free port)."),
                                        QStringLiteral("port"), QStringLiteral("9100"));
    const QCommandLineOption dirOption(QStringLiteral("dir"), QStringLiteral("Folder for the jobs."),
                                       QStringLiteral("folder"), QStringLiteral("."));
    const QCommandLineOption onceOption(QStringLiteral("once"), QStringLiteral("Exit after the first job."));
    const QCommandLineOption quietOption(QStringLiteral("quiet"), QStringLiteral("Do not report each job."));
    const QCommandLineOption holdOption(QStringLiteral("hold-first"),
                                        QStringLiteral("Keep the first connection unread until \"release\" on stdin."));
    parser.addOptions({portOption, dirOption, onceOption, quietOption, holdOption});
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 65535) {
        std::fprintf(stderr, "printer-sink: bad port %s\n", qPrintable(parser.value(portOption)));
        return 2;
    }

    vorna::tools::PrinterSink sink(parser.value(dirOption));
    sink.setHoldFirst(parser.isSet(holdOption));
    QSocketNotifier entrada(STDIN_FILENO, QSocketNotifier::Read);
    entrada.setEnabled(parser.isSet(holdOption));
    QObject::connect(&entrada, &QSocketNotifier::activated, &app, [&] {
        char linha[64];
        const ssize_t n = ::read(STDIN_FILENO, linha, sizeof linha);
        if (n <= 0)
            entrada.setEnabled(false);
        if (n > 0 && QByteArray(linha, int(n)).contains("release"))
            sink.release();
    });
    QObject::connect(&sink, &vorna::tools::PrinterSink::connectionHeld, &app, [] {
        std::printf("held\n");
        std::fflush(stdout);
    });
    if (!sink.listen(quint16(port))) {
        std::fprintf(stderr, "printer-sink: %s\n", qPrintable(sink.errorString()));
        return 1;
    }
    const bool once = parser.isSet(onceOption);
    const bool quiet = parser.isSet(quietOption);
    QObject::connect(&sink, &vorna::tools::PrinterSink::jobFinished, &app,
                     [once, quiet](const QString& path, qint64 bytes) {
                         if (!quiet) {
                             std::printf("job %s %lld\n", qPrintable(path), static_cast<long long>(bytes));
                             std::fflush(stdout);
                         }
                         if (once)
                             QCoreApplication::quit();
                     });
    std::printf("listening on %u\n", unsigned(sink.port()));
    std::fflush(stdout);
    return app.exec();
}
