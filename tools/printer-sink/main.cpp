// printer-sink: a raw network label printer for tests and the demo.
//   printer-sink [--port N] [--dir FOLDER] [--once] [--quiet] [--hold-first]
//                [--render DIR [--dpmm N]]
// Prints "listening on <port>" once ready; each job lands in FOLDER as
// job-NNNN.prn and is reported with its size unless --quiet. --once exits
// after the first job. --hold-first keeps the first connection unread (a busy
// printer: its sender waits), prints "held" when it comes, and reads it once
// a line "release" arrives on standard input. --render draws each job as
// the label printer would print it, into DIR as job-NNNN.png (see
// JobRenderer.h), before the job is reported.
#include "labels/zpl/ZplRenderer.h"
#include "tools/printer-sink/JobRenderer.h"
#include "tools/printer-sink/PrinterSink.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

int main(int argc, char** argv)
{
    // Drawing labels needs fonts, so a GUI application (no display needed).
    bool render = false;
    for (int i = 1; i < argc; ++i)
        render = render || std::strcmp(argv[i], "--render") == 0;
    if (render && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> application =
        render ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication& app = *application;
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
    const QCommandLineOption renderOption(QStringLiteral("render"),
                                          QStringLiteral("Also draw each job's labels as PNG into this folder."),
                                          QStringLiteral("folder"));
    const QCommandLineOption dpmmOption(QStringLiteral("dpmm"),
                                        QStringLiteral("Dots per mm of the drawn labels (8, 12, 24)."),
                                        QStringLiteral("dots"), QStringLiteral("8"));
    parser.addOptions({portOption, dirOption, onceOption, quietOption, holdOption, renderOption, dpmmOption});
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 65535) {
        std::fprintf(stderr, "printer-sink: bad port %s\n", qPrintable(parser.value(portOption)));
        return 2;
    }

    const int dpmm = parser.value(dpmmOption).toInt();
    if (vorna::labels::zpl::ZplRenderer::resolutionOfDotsPerMm(dpmm).isEmpty()) {
        std::fprintf(stderr, "printer-sink: --dpmm must be 8, 12 or 24\n");
        return 2;
    }
    std::unique_ptr<vorna::tools::JobRenderer> renderer;
    if (parser.isSet(renderOption)) {
        const QString folder = parser.value(renderOption);
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "printer-sink: cannot create %s\n", qPrintable(folder));
            return 1;
        }
        renderer = std::make_unique<vorna::tools::JobRenderer>(folder, dpmm);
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
                     [once, quiet, &renderer](const QString& path, qint64 bytes) {
                         // A job that cannot be drawn is still a job taken; say why and go on.
                         if (renderer && renderer->render(path) < 0)
                             std::fprintf(stderr, "printer-sink: %s\n", qPrintable(renderer->errorString()));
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
