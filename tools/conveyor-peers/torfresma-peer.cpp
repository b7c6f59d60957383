// Torfresma equipment simulator: connects to the automated line's server
// (127.0.0.1, port from --port or VORNA_TORFRESMA_PORT, else 9096), sends
// reading records and prints each answer as "answer <hex of its bytes>".
// "drop" cuts the connection and connects again. Prints "ready <port>" once
// connected. Commands on standard input: see ComandosPeer.h.

#include "tools/conveyor-peers/ComandosPeer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>

using namespace vorna::tools;

namespace {

// Answers carry no terminator: each begins with its three-digit status.
void imprimeRespostas(QByteArray& recebido)
{
    static const QRegularExpression inicio(QStringLiteral("[24]00: "));
    for (;;) {
        const QString texto = QString::fromLatin1(recebido);
        const auto primeira = inicio.match(texto);
        if (!primeira.hasMatch())
            return;
        const auto seguinte = inicio.match(texto, primeira.capturedEnd());
        if (!seguinte.hasMatch())
            return;
        const QByteArray resposta =
            recebido.mid(primeira.capturedStart(), seguinte.capturedStart() - primeira.capturedStart());
        std::printf("answer %s\n", resposta.toHex().constData());
        std::fflush(stdout);
        recebido.remove(0, seguinte.capturedStart());
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Torfresma equipment simulator"));
    cli.addHelpOption();
    const QString padrao = qEnvironmentVariable("VORNA_TORFRESMA_PORT", QStringLiteral("9096"));
    const QCommandLineOption porta(QStringLiteral("port"), QStringLiteral("Port of the line's server"),
                                   QStringLiteral("port"), padrao);
    cli.addOption(porta);
    cli.process(app);
    const quint16 numero = quint16(cli.value(porta).toUInt());

    QTcpSocket socket;
    QByteArray recebido;
    bool pronto = false;
    QTimer ultimaResposta; // an answer is whole once nothing more came for a moment
    ultimaResposta.setSingleShot(true);
    ultimaResposta.setInterval(30);
    QObject::connect(&ultimaResposta, &QTimer::timeout, &app, [&] {
        if (recebido.isEmpty())
            return;
        imprimeRespostas(recebido);
        std::printf("answer %s\n", recebido.toHex().constData());
        std::fflush(stdout);
        recebido.clear();
    });
    QObject::connect(&socket, &QTcpSocket::readyRead, &app, [&] {
        recebido += socket.readAll();
        imprimeRespostas(recebido);
        ultimaResposta.start();
    });
    const auto conecta = [&] {
        if (socket.state() == QAbstractSocket::UnconnectedState)
            socket.connectToHost(QHostAddress::LocalHost, numero);
    };
    // The line's server went (a restart): connect again once it is back.
    QObject::connect(&socket, &QTcpSocket::disconnected, &app, [&] { QTimer::singleShot(100, &app, conecta); });
    QObject::connect(&socket, &QTcpSocket::connected, &app, [&] {
        if (!pronto) {
            pronto = true;
            std::printf("ready %u\n", unsigned(numero));
        } else {
            std::printf("connected\n");
        }
        std::fflush(stdout);
    });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &app, [&] {
        if (socket.state() != QAbstractSocket::ConnectedState)
            QTimer::singleShot(100, &app, conecta);
    });
    ComandosPeer comandos(QByteArray(), {[&](const QByteArray& bytes) { socket.write(bytes); },
                                         [&] {
                                             socket.abort();
                                             recebido.clear();
                                             conecta();
                                         },
                                         [&] { app.quit(); }});
    comandos.escutarEntrada();
    conecta();
    return app.exec();
}
