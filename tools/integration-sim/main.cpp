// integration-sim: the plant's integration service for tests and the demo.
//   integration-sim [--port N] [--requests FILE] [--tls-cert PEM --tls-key PEM]
// Credentials come from INTEGRATION_SIM_USER and INTEGRATION_SIM_PASSWORD.
// Prints "listening on <port>" once ready. Reads modes from standard input,
// one per line (ok, down, slow MS, 500, malformed, auth, result0 TEXT), and
// answers each with "mode <name>" once it applies. Each request lands in
// FILE as one JSON line (method, path, key, body, outcome).
#include "tools/integration-sim/ServicoSimulado.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("integration-sim"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Integration service stand-in."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("TCP port (0: any free port)."),
                                        QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption requestsOption(QStringLiteral("requests"),
                                            QStringLiteral("File that receives each request as a JSON line."),
                                            QStringLiteral("file"));
    const QCommandLineOption certOption(QStringLiteral("tls-cert"), QStringLiteral("Server certificate (PEM)."),
                                        QStringLiteral("file"));
    const QCommandLineOption keyOption(QStringLiteral("tls-key"), QStringLiteral("Server key (PEM)."),
                                       QStringLiteral("file"));
    parser.addOptions({portOption, requestsOption, certOption, keyOption});
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 65535) {
        std::fprintf(stderr, "integration-sim: bad port %s\n", qPrintable(parser.value(portOption)));
        return 2;
    }
    vorna::tools::ServicoSimulado servico(qEnvironmentVariable("INTEGRATION_SIM_USER"),
                                          qEnvironmentVariable("INTEGRATION_SIM_PASSWORD"),
                                          parser.value(requestsOption));
    if (parser.isSet(certOption) && !servico.usaTls(parser.value(certOption), parser.value(keyOption))) {
        std::fprintf(stderr, "integration-sim: %s\n", qPrintable(servico.erro()));
        return 1;
    }
    if (!servico.escuta(quint16(port))) {
        std::fprintf(stderr, "integration-sim: %s\n", qPrintable(servico.erro()));
        return 1;
    }
    std::printf("listening on %u\n", unsigned(servico.porta()));
    std::fflush(stdout);

    QSocketNotifier entrada(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pendente;
    QObject::connect(&entrada, &QSocketNotifier::activated, &app, [&] {
        char bloco[512];
        const ssize_t n = ::read(STDIN_FILENO, bloco, sizeof bloco);
        if (n <= 0) {
            // No more modes (the demo starts it without input): keep serving.
            entrada.setEnabled(false);
            return;
        }
        pendente.append(bloco, n);
        qsizetype fim = 0;
        while ((fim = pendente.indexOf('\n')) >= 0) {
            const QString linha = QString::fromUtf8(pendente.left(fim));
            pendente.remove(0, fim + 1);
            if (linha.trimmed().isEmpty())
                continue;
            std::printf("%s\n", qPrintable(servico.comando(linha)));
            std::fflush(stdout);
        }
    });
    return QCoreApplication::exec();
}
