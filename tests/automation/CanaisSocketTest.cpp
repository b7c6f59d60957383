/*
 * Drives the Aplipack and Torfresma socket channels against simulator processes on loopback.
 * Aplipack is a client: the test starts the peer, connects the channel to the port it reports, and
 * makes the peer send messages in several shapes (whole, repeated, several in one write, split,
 * malformed). LeitorCanal reads records on its own thread until stopped, and the test checks the
 * records, errors, resend counts and status steps. Torfresma listens instead: peers connect to it,
 * and the responder passed to LeitorCanal chooses each answer, which goes back on the connection
 * the item came from. Failed openings must report one warning.
 */
#include "automation/core/CanalAplipack.h"
#include "automation/core/CanalTorfresma.h"
#include "automation/core/ErrosAutomacao.h"
#include "devices/RotinasPeriferico.h"
#include "tests/automation/CanaisTeste.h"

#include <QTcpServer>

#include <gtest/gtest.h>

using namespace vorna::automation;
using namespace vorna::automation::teste;

namespace {

// Port 0 lets the peer choose a free port; it reports that port in its ready line, and the tests
// read it back through onde().
Simulador aplipack()
{
    return Simulador(programa("conveyor-peers", "vorna-aplipack-peer"),
                     {QStringLiteral("--port"), QStringLiteral("0")});
}

// Three messages from the peer. Their alpha keys are looked up in ConsultasFixas::alfas, so kMsg3,
// whose key is never mapped, takes the error path.
const QString kMsg1 = QStringLiteral("AB1234567X000123015X12.34");
const QString kMsg2 = QStringLiteral("AB1234568X000124002X 5,50");
const QString kMsg3 = QStringLiteral("AB1234569X000125001X 0.75");

} // namespace

// Count trace: send gives 1 record; the resend adds none; the burst of three gives 4; the split
// kMsg2 gives 5; the garbled message gives 6. The kMsg1 inside the burst becomes a new record, so
// reenvios() stays at 1.
TEST(CanaisSocketTest, AplipackMessagesBecomeRecordsWhateverTheWritesAndResendsCountOnce)
{
    Simulador peer = aplipack();
    ASSERT_TRUE(peer.pronto());
    CanalAplipack canal(QStringLiteral("127.0.0.1"), quint16(peer.onde().toUInt()));
    AvisosGravados avisos;
    ASSERT_TRUE(canal.abrir(avisos));
    EXPECT_TRUE(avisos.lista.isEmpty()) << avisos.lista.join(u'\n').toStdString();
    ConsultasFixas consultas;
    // Only the first two alpha keys have a pre-label, so kMsg3 is not found.
    consultas.alfas = {{QStringLiteral("1234567"), 4567}, {QStringLiteral("1234568"), 4568}};
    LeitorCanal leitor(canal, consultas);

    peer.comando(QStringLiteral("send ") + kMsg1);
    ASSERT_TRUE(esperar([&] { return leitor.quantos() == 1; }));
    peer.comando(QStringLiteral("resend"));
    peer.comando(QStringLiteral("burst ") + kMsg2 + u'|' + kMsg3 + u'|' + kMsg1);
    peer.comando(QStringLiteral("split ") + kMsg2);
    ASSERT_TRUE(esperar([&] { return leitor.quantos() == 5; }));
    peer.comando(QStringLiteral("garbled"));
    ASSERT_TRUE(esperar([&] { return leitor.quantos() == 6; }));
    leitor.parar();

    const auto itens = leitor.itens();
    // The converted records show the looked-up id 4567 and the weight text: "12.34" becomes
    // "12340g", and " 5,50" becomes "5500g". The unmapped kMsg3 and the garbage text are kept as
    // they arrived.
    EXPECT_EQ(leitor.registros(),
              (QStringList{QStringLiteral("0000001230000004567R1015%12340g"),
                           QStringLiteral("0000001240000004568R1002%5500g"), kMsg3,
                           QStringLiteral("0000001230000004567R1015%12340g"),
                           QStringLiteral("0000001240000004568R1002%5500g"), QStringLiteral("#!?garbage")}));
    EXPECT_EQ(itens[2].registro.vERRO, erro::E0004); // its key names no pre-label, yet it gets its row
    EXPECT_EQ(itens[5].registro.vERRO, erro::E0001);
    EXPECT_EQ(canal.reenvios(), 1);
    // Every record, including the errored ones, adds one RetornoServer step.
    EXPECT_EQ(leitor.status().passos(), QStringList(6, QStringLiteral("RetornoServer")));
    canal.fechar();
}

TEST(CanaisSocketTest, AplipackConnectsAgainAtOnceWhenThePeerDrops)
{
    Simulador peer = aplipack();
    ASSERT_TRUE(peer.pronto());
    CanalAplipack canal(QStringLiteral("127.0.0.1"), quint16(peer.onde().toUInt()));
    AvisosGravados avisos;
    ASSERT_TRUE(canal.abrir(avisos));
    ConsultasFixas consultas;
    consultas.alfas = {{QStringLiteral("1234567"), 4567}};
    LeitorCanal leitor(canal, consultas);
    // Waiting for the first connection sets the baseline that the drop is compared with.
    ASSERT_TRUE(esperar([&] { return canal.conexoesFeitas() == 1; }));

    // Half a message, then the drop: the half is never glued to what follows.
    peer.comando(QStringLiteral("burst AB12345"));
    peer.comando(QStringLiteral("drop"));
    // Reconnection is counted, and the channel must be connected again before the next send.
    ASSERT_TRUE(esperar([&] { return canal.conexoesFeitas() == 2 && canal.conectado(); }));
    peer.comando(QStringLiteral("send ") + kMsg1);
    ASSERT_TRUE(esperar([&] { return leitor.quantos() == 1; }));
    leitor.parar();
    // Exactly one record, identical to a clean kMsg1, shows that "AB12345" was thrown away at the
    // drop.
    EXPECT_EQ(leitor.registros(), QStringList{QStringLiteral("0000001230000004567R1015%12340g")});
    canal.fechar();
}

TEST(CanaisSocketTest, AplipackPeerAbsentWarnsAndConnectsWhenItComes)
{
    // Binding port 0 and closing again yields a port that is free at this moment.
    QTcpServer reserva;
    ASSERT_TRUE(reserva.listen(QHostAddress::LocalHost, 0));
    const quint16 porta = reserva.serverPort();
    reserva.close(); // nobody listens there now
    CanalAplipack canal(QStringLiteral("127.0.0.1"), porta);
    AvisosGravados avisos;
    // abrir succeeds with the peer absent: it records one warning and keeps trying.
    EXPECT_TRUE(canal.abrir(avisos));
    ASSERT_EQ(avisos.lista.size(), 1);
    EXPECT_TRUE(avisos.lista[0].contains(QStringLiteral("Não foi possível abrir a porta de comunicação")));

    Simulador peer(programa("conveyor-peers", "vorna-aplipack-peer"),
                   {QStringLiteral("--port"), QString::number(porta)});
    ASSERT_TRUE(peer.pronto());
    // The peer starts only after opening, on the same port, and the channel connects by itself.
    EXPECT_TRUE(esperar([&] { return canal.conectado(); }));
    canal.fechar();
}

TEST(CanaisSocketTest, TorfresmaAnswersEachItemOnItsConnectionInTheAnsiCodePage)
{
    // Port 0 makes the channel pick one; porta() returns it for the peers.
    CanalTorfresma canal(0, QHostAddress::LocalHost);
    AvisosGravados avisos;
    ASSERT_TRUE(canal.abrir(avisos));
    const QString porta = QString::number(canal.porta());
    ConsultasFixas consultas;
    // Records whose box ends in 7 are accepted, the others rejected.
    LeitorCanal leitor(canal, consultas, [](const LeituraEquipamento& item) -> std::optional<QString> {
        // Index 18 is the last digit of the box number: "…4567A…" is accepted, while 4568 and 4569
        // are rejected.
        if (item.registro.FRetorno.mid(18, 1) == u"7")
            return CanalTorfresma::respostaAceito();
        return CanalTorfresma::respostaRejeitado(erro::E0004);
    });
    Simulador a(programa("conveyor-peers", "vorna-torfresma-peer"), {QStringLiteral("--port"), porta});
    Simulador b(programa("conveyor-peers", "vorna-torfresma-peer"), {QStringLiteral("--port"), porta});
    ASSERT_TRUE(a.pronto() && b.pronto());
    // Both peers must be connected before sending, so each answer can be checked on its own
    // connection.
    ASSERT_TRUE(esperar([&] { return canal.conexoes() == 2; }));

    a.comando(QStringLiteral("send 0000012340000004567A1012%12345g"));
    ASSERT_TRUE(esperar([&] { return a.linhasCom(QStringLiteral("answer ")).size() == 1; }));
    b.comando(QStringLiteral("split 0000012340000004568A1012%500g"));
    ASSERT_TRUE(esperar([&] { return b.linhasCom(QStringLiteral("answer ")).size() == 1; }));
    // A resend is answered again, the same way, and not handed on.
    b.comando(QStringLiteral("resend"));
    ASSERT_TRUE(esperar([&] { return b.linhasCom(QStringLiteral("answer ")).size() == 2; }));
    // Two records in one write each get their own answer, in order: accepted for 4567, rejected
    // for 4569.
    a.comando(QStringLiteral("burst 0000012340000004567A1012%1g|0000012340000004569A1012%2g"));
    ASSERT_TRUE(esperar([&] { return a.linhasCom(QStringLiteral("answer ")).size() == 3; }));
    leitor.parar();

    const QString aceito = hexAnsi(CanalTorfresma::respostaAceito());
    // A rejection is sent as "400: " followed by the error, and its bytes are compared in hex.
    const QString rejeitado = hexAnsi(QStringLiteral("400: ") + erro::E0004);
    EXPECT_TRUE(aceito.contains(QStringLiteral("e7e3"))); // "çã" as Windows-1252 bytes
    EXPECT_EQ(a.linhasCom(QStringLiteral("answer ")), (QStringList{aceito, aceito, rejeitado}));
    EXPECT_EQ(b.linhasCom(QStringLiteral("answer ")), (QStringList{rejeitado, rejeitado}));
    // Four items: a's three plus b's one. The resend was answered but not passed on.
    EXPECT_EQ(leitor.quantos(), 4u);
    EXPECT_EQ(canal.reenvios(), 1);
    canal.fechar();
}

TEST(CanaisSocketTest, TorfresmaPortInUseWarns)
{
    QTcpServer ocupante;
    ASSERT_TRUE(ocupante.listen(QHostAddress::LocalHost, 0));
    // The port is still held by ocupante, so listening on it must fail.
    CanalTorfresma canal(ocupante.serverPort(), QHostAddress::LocalHost);
    AvisosGravados avisos;
    EXPECT_FALSE(canal.abrir(avisos));
    ASSERT_EQ(avisos.lista.size(), 1);
    // The warning text starts with the device title and quotes the port.
    EXPECT_TRUE(avisos.lista[0].startsWith(vorna::devices::tituloAdvertencia()));
    EXPECT_TRUE(avisos.lista[0].contains(QStringLiteral("Não foi possível abrir a porta de comunicação \"")));
}
