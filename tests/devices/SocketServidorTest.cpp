// The server conveyor peers connect to, on real sockets.
#include "devices/SocketServidor.h"
#include "tests/support/Espera.h"

#include <QCoreApplication>
#include <QNetworkInterface>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using vorna::devices::SocketServidor;

namespace {

// Serves events until the condition holds or the time is up.
bool ate(const std::function<bool()>& condicao)
{
    // Every wait in these tests is capped at 10000 ms, so a peer that never connects or a message
    // that never arrives fails the test instead of hanging it.
    return vorna::test::esperar(condicao, 10000);
}

// Tries one connection and reports only whether the connected signal fired; the wait also ends
// when the socket falls back to UnconnectedState, so a refused attempt returns false quickly.
bool conecta(const QHostAddress& endereco, quint16 porta)
{
    QTcpSocket cliente;
    cliente.connectToHost(endereco, porta);
    bool conectou = false;
    QObject::connect(&cliente, &QTcpSocket::connected, [&] { conectou = true; });
    ate([&] { return conectou || cliente.state() == QAbstractSocket::UnconnectedState; });
    return conectou;
}

// An address of this computer other than loopback, when it has one.
QHostAddress enderecoDaRede()
{
    // Takes the first IPv4 address that is not loopback and skips IPv6 ones; with none it returns
    // a null QHostAddress, which the test checks with isNull.
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (!a.isLoopback() && a.protocol() == QAbstractSocket::IPv4Protocol)
            return a;
    return {};
}

} // namespace

// With no address set, the server must bind LocalHost only; when the machine has another address,
// the test also configures it to show that setting an address is honoured.
TEST(SocketServidor, ListensOnLoopbackUnlessAnotherAddressIsConfigured)
{
    SocketServidor servidor;
    ASSERT_TRUE(servidor.open()) << servidor.erro().toStdString();
    EXPECT_EQ(servidor.address(), QHostAddress(QHostAddress::LocalHost));
    EXPECT_TRUE(conecta(QHostAddress::LocalHost, servidor.port()));
    const QHostAddress rede = enderecoDaRede();
    // If the default server were listening on every interface, this connection through the network
    // address would succeed, so it is expected to fail.
    if (!rede.isNull()) {
        EXPECT_FALSE(conecta(rede, servidor.port())) << "reachable from " << rede.toString().toStdString();
    }
    // The first server is closed before the second one opens on the network address.
    servidor.close();

    // The skip comes after the loopback checks, so their results still count on a machine without
    // a network address.
    if (rede.isNull())
        GTEST_SKIP() << "no address besides loopback to configure";
    SocketServidor naRede;
    // The address is set before open, which is where it takes effect.
    naRede.setAddress(rede);
    ASSERT_TRUE(naRede.open()) << naRede.erro().toStdString();
    EXPECT_TRUE(conecta(rede, naRede.port()));
}

TEST(SocketServidor, ClosedConnectionsLeaveTheServer)
{
    SocketServidor servidor;
    ASSERT_TRUE(servidor.open());
    std::vector<std::unique_ptr<QTcpSocket>> clientes;
    for (int i = 0; i < 5; ++i) {
        clientes.push_back(std::make_unique<QTcpSocket>());
        clientes.back()->connectToHost(QHostAddress::LocalHost, servidor.port());
    }
    // All five connections must be accepted before they are dropped; otherwise the count of kept
    // connections could reach zero before every peer had even arrived.
    ASSERT_TRUE(ate([&] { return servidor.connectionCount() == 5; }));
    for (auto& c : clientes)
        c->disconnectFromHost();
    // connectionsKept must fall back to zero once the peers disconnect; the failure message prints
    // the count that was left.
    EXPECT_TRUE(ate([&] { return servidor.connectionsKept() == 0; })) << servidor.connectionsKept();

    // The server still takes and hears new peers.
    QString recebido;
    // The read signal passes the sending socket and its text; the text is appended so that a
    // message split across several reads still adds up to "OK".
    QObject::connect(&servidor, &SocketServidor::read, [&](QTcpSocket*, const QString& texto) { recebido += texto; });
    QTcpSocket outro;
    outro.connectToHost(QHostAddress::LocalHost, servidor.port());
    ASSERT_TRUE(outro.waitForConnected(5000));
    outro.write("OK");
    EXPECT_TRUE(ate([&] { return recebido == QStringLiteral("OK"); }));
    // Only the new peer is kept, because the five closed ones were dropped.
    EXPECT_EQ(servidor.connectionsKept(), 1);
}
