// Scale simulator: speaks the station's scale protocols on a serial port, a
// pseudo-terminal pair made with socat, or as a TCP server on loopback.
// Standard input takes "weight <kg>", "mode <steady|oscillating|garbled|demand>"
// and "quit"; "ready ..." is printed once the scale sends.

#include "tools/scale-sim/ScaleSimulator.h"
#include "tools/sim-common/PtyPair.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace vorna::tools;

// Parses protocol, mode, weight, interval and request character. It then opens exactly one
// transport, prints "ready" with where the station should connect, and applies commands read from
// stdin.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Scale simulator"));
    cli.addHelpOption();
    const QCommandLineOption protocolo(
        {QStringLiteral("p"), QStringLiteral("protocol")},
        QStringLiteral("lider, toledo, libratek, digitron, generic, bracketed or sequence"), QStringLiteral("name"),
        QStringLiteral("generic"));
    const QCommandLineOption modo({QStringLiteral("m"), QStringLiteral("mode")},
                                  QStringLiteral("steady, oscillating, garbled or demand"), QStringLiteral("mode"),
                                  QStringLiteral("steady"));
    const QCommandLineOption peso({QStringLiteral("w"), QStringLiteral("weight")}, QStringLiteral("Weight in kg"),
                                  QStringLiteral("kg"), QStringLiteral("12.345"));
    const QCommandLineOption intervalo({QStringLiteral("i"), QStringLiteral("interval")},
                                       QStringLiteral("Milliseconds between frames"), QStringLiteral("ms"),
                                       QStringLiteral("100"));
    // The request character is given as a decimal code: the default 5 becomes byte 0x05.
    const QCommandLineOption comando(QStringLiteral("command"),
                                     QStringLiteral("Code of the weight request character (demand mode)"),
                                     QStringLiteral("code"), QStringLiteral("5"));
    const QCommandLineOption serial(QStringLiteral("serial"), QStringLiteral("Serial device to write to"),
                                    QStringLiteral("path"));
    const QCommandLineOption pty(QStringLiteral("pty"),
                                 QStringLiteral("Make a socat pty pair; the station opens this link"),
                                 QStringLiteral("link"));
    const QCommandLineOption tcp(QStringLiteral("tcp"), QStringLiteral("Listen on 127.0.0.1:port (0: any)"),
                                 QStringLiteral("port"));
    cli.addOptions({protocolo, modo, peso, intervalo, comando, serial, pty, tcp});
    cli.process(app);

    ScaleProtocol proto;
    ScaleSimulator::Mode mode;
    // Both names are checked before anything is opened; bad usage exits with 2.
    if (!ScaleFrames::fromName(cli.value(protocolo), proto) || !ScaleSimulator::modeFromName(cli.value(modo), mode)) {
        std::fprintf(stderr, "unknown protocol or mode\n");
        return 2;
    }
    // An interval that is not a number gives 0, which the simulator raises to 1 ms.
    ScaleSimulator sim(proto, mode, cli.value(peso).toDouble(), cli.value(intervalo).toInt(),
                       char(cli.value(comando).toInt()));

    std::unique_ptr<PtyPair> par;
    QString erro;
    QString onde;
    // --pty takes precedence over --serial, and --serial over --tcp.
    if (cli.isSet(pty)) {
        par = std::make_unique<PtyPair>(cli.value(pty));
        // The simulator opens the peer link and the station the named one. On failure, whichever
        // of the two messages was set is printed.
        if (!par->start() || !sim.openSerial(par->peerLink(), erro)) {
            std::fprintf(stderr, "%s\n", qPrintable(par->erro() + erro));
            return 1;
        }
        onde = par->link();
    } else if (cli.isSet(serial)) {
        if (!sim.openSerial(cli.value(serial), erro)) {
            std::fprintf(stderr, "%s\n", qPrintable(erro));
            return 1;
        }
        onde = cli.value(serial);
    } else if (cli.isSet(tcp)) {
        // A port that is not a number becomes 0, which picks a free port.
        if (!sim.listenTcp(quint16(cli.value(tcp).toUInt()), erro)) {
            std::fprintf(stderr, "%s\n", qPrintable(erro));
            return 1;
        }
        // The real port is printed, so a caller that passed 0 learns which one was chosen.
        onde = QString::number(sim.tcpPort());
    } else {
        std::fprintf(stderr, "give --serial, --pty or --tcp\n");
        return 2;
    }
    // In non-demand modes frames may already be flowing, since the timer started in the
    // constructor.
    std::printf("ready %s\n", qPrintable(onde));
    std::fflush(stdout);

    QSocketNotifier entrada(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&entrada, &QSocketNotifier::activated, &app, [&] {
        char linha[256];
        const ssize_t n = ::read(STDIN_FILENO, linha, sizeof linha - 1);
        if (n <= 0) {
            entrada.setEnabled(false); // stdin closed: keep running until killed
            return;
        }
        const QStringList comandos = QString::fromLatin1(linha, int(n)).split(u'\n', Qt::SkipEmptyParts);
        for (const QString& c : comandos) {
            // Words are split on spaces, so "weight 1.5" sets 1.5 kg. Unknown commands and mode
            // names are ignored without a message.
            const QStringList partes = c.trimmed().split(u' ', Qt::SkipEmptyParts);
            if (partes.isEmpty())
                continue;
            ScaleSimulator::Mode m;
            // quit only asks the event loop to stop, so the remaining commands in this chunk are
            // still applied.
            if (partes[0] == u"quit")
                app.quit();
            else if (partes[0] == u"weight" && partes.size() > 1)
                sim.setWeight(partes[1].toDouble());
            else if (partes[0] == u"mode" && partes.size() > 1 && ScaleSimulator::modeFromName(partes[1], m))
                sim.setMode(m);
        }
    });
    return app.exec();
}
