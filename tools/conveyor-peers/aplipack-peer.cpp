// Aplipack equipment simulator: a TCP server on loopback that the automated
// line connects to; messages (lines) go to every connected client. Prints
// "ready <port>", then "connected" and "disconnected" as clients come and go.
// Commands on standard input: see ComandosPeer.h.

#include "tools/conveyor-peers/ComandosPeer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdio>

using namespace vorna::tools;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Aplipack equipment simulator"));
    cli.addHelpOption();
    const QCommandLineOption porta(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (0: any free)"),
                                   QStringLiteral("port"), QStringLiteral("0"));
    cli.addOption(porta);
    cli.process(app);

    QTcpServer servidor;
    // QPointer turns null once a client has been deleted, so the write and abort loops skip
    // clients that are gone.
    QList<QPointer<QTcpSocket>> clientes;
    const auto linha = [](const char* texto) {
        // Each line is flushed at once so that a driver reading the pipe sees it without delay.
        std::printf("%s\n", texto);
        std::fflush(stdout);
    };
    QObject::connect(&servidor, &QTcpServer::newConnection, &app, [&] {
        // One signal can cover several waiting connections, so the pending queue is drained.
        while (QTcpSocket* c = servidor.nextPendingConnection()) {
            clientes << c;
            QObject::connect(c, &QTcpSocket::disconnected, &app, [&, c] {
                clientes.removeAll(c);
                // deleteLater is used because the socket is still inside its own signal here.
                c->deleteLater();
                linha("disconnected");
            });
            linha("connected");
        }
    });
    // Each message goes out as a CRLF-terminated line and is written to every connected client.
    // drop aborts all of them, and quit ends the event loop.
    ComandosPeer comandos(QByteArrayLiteral("\r\n"), {[&](const QByteArray& bytes) {
                                                          for (const auto& c : clientes)
                                                              if (c)
                                                                  c->write(bytes);
                                                      },
                                                      [&] {
                                                          for (const auto& c : clientes)
                                                              if (c)
                                                                  c->abort();
                                                      },
                                                      [&] { app.quit(); }});
    // Port 0 asks for any free port. If listening fails, the error goes to stderr and the exit
    // code is 1.
    if (!servidor.listen(QHostAddress::LocalHost, quint16(cli.value(porta).toUInt()))) {
        std::fprintf(stderr, "%s\n", qPrintable(servidor.errorString()));
        return 1;
    }
    comandos.escutarEntrada();
    // "ready" is printed only after listen succeeds, and it carries the real port, which matters
    // when port 0 was asked for.
    std::printf("ready %u\n", unsigned(servidor.serverPort()));
    std::fflush(stdout);
    return app.exec();
}
