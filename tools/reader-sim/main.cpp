// Bar-code reader simulator: sends each code between a prefix and a suffix on
// a serial port or a socat pty pair. Codes come from the command line (one per
// interval, over and over with --repeat) and from standard input (one per
// line, sent when the line arrives); what the station answers is printed as
// "feedback <hex>".

#include "tools/sim-common/EscapedText.h"
#include "tools/sim-common/PtyPair.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSerialPort>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace vorna::tools;

// Sends bar codes framed by a prefix and suffix on a serial port opened directly, or on the peer
// end of a socat pty pair. Codes given as arguments go out one per timer tick, lines from stdin go
// out as they arrive, and every byte read back is printed in hex.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Bar-code reader simulator"));
    cli.addHelpOption();
    const QCommandLineOption serial(QStringLiteral("serial"), QStringLiteral("Serial device"), QStringLiteral("path"));
    const QCommandLineOption pty(QStringLiteral("pty"), QStringLiteral("Make a socat pty pair with this link"),
                                 QStringLiteral("link"));
    const QCommandLineOption prefixo(QStringLiteral("prefix"), QStringLiteral("Text before each code (\\xNN escapes)"),
                                     QStringLiteral("text"));
    const QCommandLineOption sufixo(QStringLiteral("suffix"), QStringLiteral("Text after each code"),
                                    QStringLiteral("text"), QStringLiteral("\\r"));
    const QCommandLineOption intervalo(QStringLiteral("interval"), QStringLiteral("Milliseconds between codes"),
                                       QStringLiteral("ms"), QStringLiteral("200"));
    const QCommandLineOption repetir(QStringLiteral("repeat"),
                                     QStringLiteral("Send the command-line codes over and over"));
    cli.addOptions({serial, pty, prefixo, sufixo, intervalo, repetir});
    cli.addPositionalArgument(QStringLiteral("codes"), QStringLiteral("Codes to send"));
    cli.process(app);

    // Escapes are decoded once; the default suffix "\r" becomes one carriage-return byte.
    const QByteArray antes = unescape(cli.value(prefixo));
    const QByteArray depois = unescape(cli.value(sufixo));
    QSerialPort porta;
    std::unique_ptr<PtyPair> par;
    // When both --pty and --serial are given, --pty wins.
    if (cli.isSet(pty)) {
        par = std::make_unique<PtyPair>(cli.value(pty));
        if (!par->start()) {
            std::fprintf(stderr, "%s\n", qPrintable(par->erro()));
            return 1;
        }
        // This process writes to the peer link, which leaves the named link for the station.
        porta.setPortName(par->peerLink());
    } else if (cli.isSet(serial)) {
        porta.setPortName(cli.value(serial));
    } else {
        std::fprintf(stderr, "give --serial or --pty\n");
        return 2;
    }
    if (!porta.open(QIODevice::ReadWrite)) {
        std::fprintf(stderr, "%s\n", qPrintable(porta.errorString()));
        return 1;
    }
    // Each readyRead prints whatever chunk arrived, so one answer can show up over several lines.
    QObject::connect(&porta, &QSerialPort::readyRead, &app, [&] {
        std::printf("feedback %s\n", porta.readAll().toHex().constData());
        std::fflush(stdout);
    });
    const auto enviar = [&](const QByteArray& codigo) {
        porta.write(antes + codigo + depois);
        porta.flush();
    };

    const QStringList codigos = cli.positionalArguments();
    // pendentes is the queue of codes not yet sent; codigos stays intact so that --repeat can
    // refill the queue.
    QStringList pendentes = codigos;
    QTimer timer;
    // A value that is not a number gives 0, and a zero-interval timer fires whenever the event
    // loop is idle.
    timer.setInterval(cli.value(intervalo).toInt());
    QObject::connect(&timer, &QTimer::timeout, &app, [&] {
        // With --repeat the queue refills once it is empty, so the timer never stops. Without it,
        // codes A and B are sent on the first two ticks and the third tick stops the timer.
        if (pendentes.isEmpty() && cli.isSet(repetir))
            pendentes = codigos;
        if (pendentes.isEmpty()) {
            timer.stop();
            return;
        }
        enviar(pendentes.takeFirst().toLatin1());
    });
    // With no codes the timer is never started, and only stdin sends.
    if (!codigos.isEmpty())
        timer.start();

    QSocketNotifier entrada(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&entrada, &QSocketNotifier::activated, &app, [&] {
        char linha[512];
        // Lines are split only within one read, so text after the last newline of a chunk is sent
        // as a code of its own.
        const ssize_t n = ::read(STDIN_FILENO, linha, sizeof linha - 1);
        // On end of file or error the notifier is disabled so it does not fire again; the timer
        // keeps sending.
        if (n <= 0) {
            entrada.setEnabled(false);
            return;
        }
        for (const QString& c : QString::fromLatin1(linha, int(n)).split(u'\n', Qt::SkipEmptyParts)) {
            // quit only asks the event loop to stop, so later lines in the same chunk are still
            // sent.
            if (c.trimmed() == u"quit")
                app.quit();
            else
                enviar(c.trimmed().toLatin1());
        }
    });
    // Prints the link the station should open, or the serial device path.
    std::printf("ready %s\n", qPrintable(par ? par->link() : cli.value(serial)));
    std::fflush(stdout);
    return app.exec();
}
