// printer-sink: a raw network label printer for tests and the demo.
//   printer-sink [--port N] [--dir FOLDER] [--once] [--quiet]
// Prints "listening on <port>" once ready; each job lands in FOLDER as
// job-NNNN.prn and is reported with its size unless --quiet. --once exits
// after the first job.
#include "tools/printer-sink/PrinterSink.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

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
    parser.addOptions({portOption, dirOption, onceOption, quietOption});
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 65535) {
        std::fprintf(stderr, "printer-sink: bad port %s\n", qPrintable(parser.value(portOption)));
        return 2;
    }

    vorna::tools::PrinterSink sink(parser.value(dirOption));
    if (!sink.listen(quint16(port))) {
        std::fprintf(stderr, "printer-sink: %s\n", qPrintable(sink.errorString()));
        return 1;
    }
    const bool once = parser.isSet(onceOption);
    const bool quiet = parser.isSet(quietOption);
    QObject::connect(&sink, &vorna::tools::PrinterSink::jobFinished, &app, [once, quiet](const QString& path, qint64 bytes) {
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
