// The station's scale connections on real devices: serial scales on socat
// ptys mapped to the terminal's port names, a network scale on loopback,
// the shared device of two items on one port and the connection lamp.
#include "station/TF_ImpressaoEtiquetas.h"
#include "station/TF_ImpressaoEtiquetasLogin.h"
#include "station/core/ListaBalancas.h"

#include "devices/PortaSerial.h"
#include "devices/SocketCliente.h"
#include "platform/db/Session.h"
#include "platform/io/PortMap.h"
#include "platform/sys/FormatSettings.h"
#include "platform/ui/DBLookupComboBox.h"
#include "tests/forms/RespostaModal.h"
#include "tests/station/EstacaoAberta.h"
#include "tests/support/Espera.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"
#include "tools/sim-common/PtyPair.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using vorna::station::ListaBalancas;
using vorna::station::TF_ImpressaoEtiquetas;
using vorna::station::TF_ImpressaoEtiquetasLogin;
using vorna::test::TestDatabase;

namespace {

using vorna::test::esperar;

// Each case gets a fresh pty standing in for COM1, COM2 mapped to a path nothing creates, and a
// session as OPERADOR; login stays empty until the station helper or the case itself makes it.
// Members are destroyed in reverse order, so login goes before session, and the pty before the
// temporary folder that holds its link.
class BalancasEstacaoTest : public ::testing::Test {
protected:
    // Set once, before any case, so every station and list in the suite runs under the terminal
    // name ESTACAO01.
    static void SetUpTestSuite() { qputenv("ClientName", "ESTACAO01"); }

    void SetUp() override
    {
        // PortMap is a process-wide singleton, so mappings left by an earlier case would otherwise
        // still be in force here.
        vorna::io::PortMap::instance().clear();
        pty = std::make_unique<vorna::tools::PtyPair>(tmp.filePath(QStringLiteral("com1")));
        ASSERT_TRUE(pty->start()) << qPrintable(pty->erro());
        // COM1 resolves to the pty's link, so the serial scale opens a real device.
        vorna::io::PortMap::instance().setMapping(QStringLiteral("COM1"), pty->link());
        // COM2 points at a file that never exists: the list still makes a device for it, but
        // opening it fails, which the warning case relies on.
        vorna::io::PortMap::instance().setMapping(QStringLiteral("COM2"), tmp.filePath(QStringLiteral("nenhuma")));
        session = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("OPERADOR"),
                                           QStringLiteral("operador"));
    }
    // Cleared again because the singleton outlives the fixture and its temporary paths.
    void TearDown() override { vorna::io::PortMap::instance().clear(); }

    // The helper fills login; devices are parented to it, not to the station.
    std::unique_ptr<TF_ImpressaoEtiquetas> abreEstacao() { return vorna::test::abreEstacao(login); }

    QTemporaryDir tmp;
    std::unique_ptr<vorna::tools::PtyPair> pty;
    TestDatabase db;
    std::unique_ptr<vorna::db::Session> session;
    std::unique_ptr<TF_ImpressaoEtiquetasLogin> login;
};

TEST_F(BalancasEstacaoTest, OneDevicePerPortOfTheTerminal)
{
    // dono outlives both lists. The inner scope ends the first list before a second one is made on
    // the same owner.
    QObject dono;
    {
        ListaBalancas lista(&dono);
        lista.cria(1, QStringLiteral("ESTACAO01"));
        // One device per distinct port of the terminal's items, not one per item.
        EXPECT_EQ(lista.quantidade(), 2); // COM1 and COM2
        EXPECT_NE(lista.portaSerial(0), nullptr);
        EXPECT_NE(lista.portaSerial(1), nullptr);
        // Indexes outside 0..quantidade()-1, negative ones included, give null.
        EXPECT_EQ(lista.dispositivo(2), nullptr);
        EXPECT_EQ(lista.dispositivo(-1), nullptr);
        // Device 0 is serial, so it has no socket.
        EXPECT_EQ(lista.socket(0), nullptr);
        // A list already made ignores a second cria, so the company stays 1.
        lista.cria(2, QStringLiteral("ESTACAO01")); // made once
        EXPECT_EQ(lista.empresa(), 1);
        // QPointer turns null once libera deletes the device, even though dono is still alive.
        QPointer<QObject> porta = lista.dispositivo(0);
        lista.libera();
        EXPECT_TRUE(porta.isNull());
        EXPECT_FALSE(lista.criada());
    }
    // Two items on one port share its device; a network item gets a socket.
    db.exec("update vorna_pcp.parametro_balanca_item set porta = 'COM1' where id_parametro_balanca_item = 2");
    db.exec("insert into vorna_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca,"
            " padrao, descricao_balanca, comunicacao, porta, ip, ip_porta) values"
            " (9, 1, 1, 0, 'Toledo Rede', 'I', null, '127.0.0.1', 4001)");
    // Items 1 and 2 now share COM1, and item 9 uses the network, so there are again two devices:
    // the port first, then the socket.
    ListaBalancas lista(&dono);
    lista.cria(1, QStringLiteral("ESTACAO01"));
    EXPECT_EQ(lista.quantidade(), 2);
    EXPECT_NE(lista.portaSerial(0), nullptr); // COM1
    EXPECT_NE(lista.socket(1), nullptr);      // 127.0.0.1:4001
}

TEST_F(BalancasEstacaoTest, SerialScaleConnectsAtF1AndTheLampFollows)
{
    // Both scale items on COM1: one device serves them.
    db.exec("update vorna_pcp.parametro_balanca_item set porta = 'COM1' where id_parametro_balanca_item = 2");
    // Declared outside the block so the device can be checked after the station is destroyed.
    QPointer<vorna::devices::PortaSerial> porta;
    {
        auto estacao = abreEstacao();
        // Before F1 nothing is open, so the timer tick leaves the lamp off.
        estacao->Timer1Timer();
        EXPECT_FALSE(estacao->StatusBalancaLigado());
        ASSERT_TRUE(estacao->B_Producao->isEnabled());
        // The B_Producao button is the F1 action; it opens the chosen scale's port.
        estacao->B_Producao->click();
        porta = estacao->ComPortBalanca;
        ASSERT_FALSE(porta.isNull());
        EXPECT_TRUE(porta->aberta());
        // The login owns the device, yet the station still releases it when it goes (see below).
        EXPECT_EQ(porta->parent(), login.get()); // the login owns the devices
        estacao->Timer1Timer();
        EXPECT_TRUE(estacao->StatusBalancaLigado());

        const int outra = estacao->cmbBalanca->findText(QStringLiteral("Lider Miúdos"));
        ASSERT_GE(outra, 0);
        // The signal is emitted directly, as a user's choice would. Both items are on COM1, so the
        // same device object stays open.
        emit estacao->cmbBalanca->activated(outra);
        EXPECT_EQ(estacao->ComPortBalanca, porta.data());
        EXPECT_TRUE(porta->aberta());

        // Closing the port from outside shows that the lamp is read from the device on each tick.
        porta->fechar();
        estacao->Timer1Timer();
        EXPECT_FALSE(estacao->StatusBalancaLigado());
    }
    EXPECT_TRUE(porta.isNull()) << "the station releases its scale devices";
    EXPECT_EQ(vorna::sys::formatSettings().decimalSeparator, QLatin1Char(','));
}

// The terminal's serial bar-code reader (COM3, reader type "S") opens with
// the station, closes when it closes and opens again at F1.
TEST_F(BalancasEstacaoTest, SerialReaderOpensWithTheStationAndAgainAtF1)
{
    // A second pty for the reader, mapped to COM3 only in this case.
    vorna::tools::PtyPair leitor(tmp.filePath(QStringLiteral("com3")));
    ASSERT_TRUE(leitor.start()) << qPrintable(leitor.erro());
    vorna::io::PortMap::instance().setMapping(QStringLiteral("COM3"), leitor.link());
    auto estacao = abreEstacao();
    QPointer<vorna::devices::PortaSerial> porta = estacao->ComPortLeitor;
    ASSERT_FALSE(porta.isNull());
    EXPECT_TRUE(porta->aberta());
    // FormClose closes the reader but keeps the object, so the same pointer is checked for
    // reopening.
    estacao->FormClose();
    EXPECT_FALSE(porta->aberta());
    ASSERT_TRUE(estacao->B_Producao->isEnabled());
    estacao->B_Producao->click();
    EXPECT_TRUE(porta->aberta());

    // Another reader type (read again at F1) leaves the port alone.
    estacao->FormClose();
    // The reader type is read again at F1; 'T' is not a serial reader, so the port stays closed.
    db.exec("update vorna_pcp.parametro_balanca set tipo_leitor = 'T' where id_parametro_balanca = 1");
    // F1 left the button disabled; it is enabled by hand to press it a second time.
    estacao->B_Producao->setEnabled(true);
    estacao->B_Producao->click();
    EXPECT_FALSE(porta->aberta());
}

// Both servers listen on ephemeral loopback ports, so the item rows take their numbers at run
// time.
TEST_F(BalancasEstacaoTest, NetworkScalesOnLoopbackEachOnItsOwnConnection)
{
    QTcpServer primeira, segunda;
    ASSERT_TRUE(primeira.listen(QHostAddress::LocalHost));
    ASSERT_TRUE(segunda.listen(QHostAddress::LocalHost));
    // Only the two network items remain; item 11 is the default (padrao = 1), so F1 connects to
    // Rede A.
    db.exec("delete from vorna_pcp.parametro_balanca_item where id_parametro_balanca = 1");
    db.exec("insert into vorna_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca,"
            " padrao, descricao_balanca, comunicacao, porta, ip, ip_porta) values"
            " (11, 1, 1, 1, 'Rede A', 'I', null, '127.0.0.1', " +
            std::to_string(primeira.serverPort()) +
            "),"
            " (12, 1, 1, 0, 'Rede B', 'I', null, '127.0.0.1', " +
            std::to_string(segunda.serverPort()) + ")");
    auto estacao = abreEstacao();
    estacao->B_Producao->click();
    ASSERT_NE(estacao->ssClientBalanca, nullptr);
    // Connecting is asynchronous, so both the client's state and the server's pending queue are
    // polled.
    ASSERT_TRUE(esperar([&] { return estacao->ssClientBalanca->ativo() && primeira.hasPendingConnections(); }));
    estacao->Timer1Timer();
    EXPECT_TRUE(estacao->StatusBalancaLigado());

    // The same scale again keeps its connection; the other one connects its own.
    QTcpSocket* lado = primeira.nextPendingConnection();
    emit estacao->cmbBalanca->activated(estacao->cmbBalanca->findText(QStringLiteral("Rede A")));
    EXPECT_FALSE(primeira.hasPendingConnections());
    emit estacao->cmbBalanca->activated(estacao->cmbBalanca->findText(QStringLiteral("Rede B")));
    EXPECT_TRUE(esperar([&] { return segunda.hasPendingConnections(); }));
    EXPECT_EQ(estacao->ssClientBalanca->port(), segunda.serverPort());

    // The scale dropping the line puts the lamp out.
    QTcpSocket* ladoB = segunda.nextPendingConnection();
    ASSERT_NE(ladoB, nullptr);
    // The server side hangs up; the client only notices through its event loop, hence the wait.
    ladoB->disconnectFromHost();
    EXPECT_TRUE(esperar([&] { return !estacao->ssClientBalanca->ativo(); }));
    estacao->Timer1Timer();
    EXPECT_FALSE(estacao->StatusBalancaLigado());
    // Rede A's socket was kept open until here, so only Rede B's line dropped.
    delete lado;
}

TEST_F(BalancasEstacaoTest, ItemWithoutADeviceIsRefusedWithAWarning)
{
    // The station builds its device list at opening, before item 13 on COM7 exists.
    auto estacao = abreEstacao();
    // The list was made before a new port was given to the station.
    db.exec("insert into vorna_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca,"
            " padrao, descricao_balanca, comunicacao, porta) values (13, 1, 1, 0, 'Nova', 'S', 'COM7')");
    // Reopening the query makes item 13 a row that locate can reach; cmbBalancaClick works on the
    // current row.
    estacao->qryBalanca.close();
    estacao->qryBalanca.open();
    ASSERT_TRUE(estacao->qryBalanca.locate(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM"), 13));
    QString aviso;
    // The next message box is answered with Ok, and its text is captured in aviso.
    vorna::test::RespostaModal::responde(QMessageBox::Ok, &aviso);
    estacao->cmbBalancaClick();
    EXPECT_EQ(aviso.toStdString(), "A balança Nova não tem dispositivo nesta estação. Verifique a parametrização.");
    EXPECT_EQ(estacao->ComPortBalanca, nullptr);
}

// A scale or reader port that is missing, or a network scale that does not
// answer, is told to the operator in a warning box over the station, naming
// the port to check.
TEST_F(BalancasEstacaoTest, PortsThatDoNotOpenAreWarnedInABoxOverTheStation)
{
    // Listening and then closing yields a loopback port that refuses connections.
    QTcpServer fechado;
    ASSERT_TRUE(fechado.listen(QHostAddress::LocalHost));
    const quint16 portaFechada = fechado.serverPort();
    fechado.close();
    db.exec("insert into vorna_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca,"
            " padrao, descricao_balanca, comunicacao, porta, ip, ip_porta) values"
            " (9, 1, 1, 0, 'Toledo Rede', 'I', null, '127.0.0.1', " +
            std::to_string(portaFechada) + ")");
    // A missing COM3 makes the reader's warning the first one, raised while the station opens.
    vorna::io::PortMap::instance().setMapping(QStringLiteral("COM3"), tmp.filePath(QStringLiteral("sem-leitor")));

    struct Caixa {
        QString titulo, texto;
        QWidget* sobre;
    };
    QList<Caixa> caixas;
    // Only boxes named AvisoDispositivo are recorded, together with their title, text and parent.
    ModalWatcher watcher([&](QWidget* w) {
        if (w->objectName() == QLatin1String("AvisoDispositivo"))
            caixas.append({w->windowTitle(), qobject_cast<QMessageBox*>(w)->text(), w->parentWidget()});
    });
    // The login is built by hand and the station is put on the stack, so the watcher sees every
    // box from the station's opening on.
    login = std::make_unique<TF_ImpressaoEtiquetasLogin>();
    login->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(login.get()));
    TF_ImpressaoEtiquetas estacao(*login);
    estacao.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&estacao));
    // An ASSERT inside the lambda returns only from the lambda; the case goes on with the next
    // choice.
    const auto escolhe = [&](const char* balanca) {
        const int i = estacao.cmbBalanca->findText(QString::fromUtf8(balanca));
        ASSERT_GE(i, 0) << balanca;
        emit estacao.cmbBalanca->activated(i);
    };
    // Expected order: COM3 at opening, then COM2, then the refused network port.
    escolhe("Lider Miúdos"); // COM2, mapped to nothing
    escolhe("Toledo Rede");

    const QStringList esperados = {
        QStringLiteral("Porta de Comunicação parametrizada \"COM3\" não existe ou está indisponível."),
        QStringLiteral("Porta de Comunicação parametrizada \"COM2\" não existe ou está indisponível."),
        QStringLiteral("Porta de Comunicação parametrizada \"127.0.0.1:%1\" não existe ou está indisponível.")
            .arg(portaFechada),
    };
    ASSERT_EQ(caixas.size(), esperados.size());
    for (qsizetype i = 0; i < caixas.size(); ++i) {
        EXPECT_EQ(caixas[i].texto, esperados[i]);
        EXPECT_EQ(caixas[i].titulo.toStdString(), ".:: Advertência ::.");
        // Each box must sit over the station, not over the login.
        EXPECT_EQ(caixas[i].sobre, &estacao);
    }
}

TEST_F(BalancasEstacaoTest, AnotherCompanysLineReleasesTheScalesTheSameCompanyKeepsThem)
{
    // The OPERADOR session is dropped before a SUPERVISOR one is opened for switching lines.
    session.reset();
    session = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("SUPERVISOR"),
                                       QStringLiteral("supervisor"));
    auto estacao = abreEstacao();
    ASSERT_EQ(login->Q_Linha.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asInteger(), 1);
    estacao->B_Producao->click();
    QPointer<vorna::devices::PortaSerial> porta = estacao->ComPortBalanca;
    ASSERT_FALSE(porta.isNull());
    ASSERT_TRUE(porta->aberta());

    const auto escolheLinha = [&](const char* descricao) {
        const int i = estacao->DBLookupComboBox2->findText(QString::fromUtf8(descricao));
        ASSERT_GE(i, 0) << descricao;
        // Any box raised by the line change is closed at once. The timer is deleted afterwards
        // through QPointer, which is null if it is already gone, and deleting null does nothing.
        QPointer<QTimer> avisos = vorna::test::RespostaModal::quandoAbrir([](QWidget* w) { w->close(); });
        emit estacao->DBLookupComboBox2->activated(i);
        delete avisos.data();
    };
    // A line of the same company keeps the open devices; the line change leaves the station as it
    // is before F1.
    escolheLinha("Miúdos"); // same company
    EXPECT_FALSE(porta.isNull());
    EXPECT_EQ(estacao->FListaDeBalanca.empresa(), 1);
    EXPECT_EQ(estacao->Origem, "M");
    EXPECT_FALSE(estacao->Edit2->isEnabled());
    EXPECT_TRUE(estacao->B_Producao->isEnabled());

    // Company 2's line releases company 1's devices and makes a list for company 2, with its own
    // default scale.
    escolheLinha("Embutidos"); // company 2
    EXPECT_TRUE(porta.isNull()) << "company 1's devices are released";
    EXPECT_EQ(estacao->FListaDeBalanca.empresa(), 2);
    EXPECT_EQ(estacao->Origem, "E");
    EXPECT_EQ(estacao->cmbBalanca->currentText(), "Toledo Filial");
    estacao->B_Producao->click();
    ASSERT_NE(estacao->ComPortBalanca, nullptr);
    // The device was released, so the same pty can be opened again by the other company's device.
    EXPECT_TRUE(estacao->ComPortBalanca->aberta()) << "the same pty opens again for the other company";
    estacao->Timer1Timer();
    EXPECT_TRUE(estacao->StatusBalancaLigado());
}

} // namespace
