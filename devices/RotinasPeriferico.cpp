/*
 * Configures, opens, tests and closes the station's scale and bar-code reader ports from the
 * peripheral settings, warning the operator through AvisoDispositivo. A configured station applies
 * its own values to the port. A station without settings falls back on PORT.INI in the user's
 * private temporary folder, which FecharDispositivo writes each time it closes an open serial
 * port. The detection routines open candidate ports one after another and listen for a frame the
 * scale's reader accepts.
 */
#include "devices/RotinasPeriferico.h"

#include "devices/AvisoDispositivo.h"
#include "devices/BuscaParametrizacaoPeriferico.h"
#include "devices/ComDataPacket.h"
#include "devices/LeitoresBalanca.h"
#include "devices/PortaSerial.h"
#include "devices/SocketCliente.h"
#include "devices/SocketServidor.h"
#include "platform/io/PortMap.h"
#include "platform/sys/PrivateFolder.h"
#include "platform/sys/Station.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSerialPort>
#include <QThread>

#include <algorithm>
#include <array>
#include <exception>

#include <unistd.h>

namespace vorna::devices {

namespace {

// The texts these routines show the operator, translated when shown.
struct Textos {
    // Gives the Textos helper a tr() under one translation context, so every message here is
    // looked up in the same place.
    Q_DECLARE_TR_FUNCTIONS(vorna::devices::RotinasPeriferico)
};

const QString PORT_INI = QStringLiteral("PORT.INI");

void aplicarComuns(QSerialPort& s, int bitsDados, double bitsParada, TParidadePeriferico paridade, TControleFluxo fluxo)
{
    // Data bits outside 5 to 8 keep the port's current value, and any stop-bit value other than
    // 1.0 or 1.5 gives two.
    if (bitsDados >= 5 && bitsDados <= 8)
        s.setDataBits(QSerialPort::DataBits(bitsDados));
    s.setStopBits(bitsParada == 1.0   ? QSerialPort::OneStop
                  : bitsParada == 1.5 ? QSerialPort::OneAndHalfStop
                                      : QSerialPort::TwoStop);
    switch (paridade) {
    case ppNenhum:
        s.setParity(QSerialPort::NoParity);
        break;
    case ppPar:
        s.setParity(QSerialPort::EvenParity);
        break;
    case ppImpar:
        s.setParity(QSerialPort::OddParity);
        break;
    case ppMarca:
        s.setParity(QSerialPort::MarkParity);
        break;
    // Any parity value other than the four listed gives space parity.
    default:
        s.setParity(QSerialPort::SpaceParity);
        break;
    }
    switch (fluxo) {
    case cfHardware:
        s.setFlowControl(QSerialPort::HardwareControl);
        break;
    case cfSoftware:
        s.setFlowControl(QSerialPort::SoftwareControl);
        break;
    // Any flow value other than hardware or software gives no flow control.
    default:
        s.setFlowControl(QSerialPort::NoFlowControl);
        break;
    }
}

// A speed not in the list leaves the port's baud rate untouched rather than failing the
// configuration.
bool velocidadeBalanca(int v)
{
    static constexpr std::array<int, 15> validas = {110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                                                    19200, 38400, 56000, 57600, 115200, 128000, 256000};
    return std::find(validas.begin(), validas.end(), v) != validas.end();
}

bool velocidadeLeitor(int v)
{
    // The reader accepts a narrower set of speeds than the scale.
    static constexpr std::array<int, 6> validas = {2400, 4800, 9600, 14400, 19200, 38400};
    return std::find(validas.begin(), validas.end(), v) != validas.end();
}

QString dispositivoDesconhecido()
{
    return Textos::tr("Dispositivo desconhecido.\rEntre em contato com o suporte técnico!");
}

// Opens a configured port with nothing left over from before; any failure is "not opened".
bool abreLimpa(PortaSerial& porta)
{
    // Exceptions are folded into false, so callers only see opened or not opened.
    try {
        if (!porta.abrir())
            return false;
        porta.limparBuffers();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

QString tituloAdvertencia()
{
    return Textos::tr(".:: Advertência ::.");
}

QString avisoPortaInexistente(const QString& porta)
{
    return Textos::tr("Porta de Comunicação parametrizada \"%1\" não existe ou está indisponível.").arg(porta);
}

QString PastaTemporaria()
{
    const QString base = sys::temporaryFolder();
    // The temporary folder is shared by every user: the folder is the user's
    // own, so nobody else can plant or read the port settings kept there.
    const QString prefixo = base.isEmpty() ? QStringLiteral("/tmp/VORNA-") : base + QStringLiteral("MORLAVIK-");
    // The effective user id makes the name per user; for uid 1000 with no temporary folder the
    // result is "/tmp/VORNA-1000/".
    const QString pasta = prefixo + QString::number(::geteuid());
    // Empty when the folder cannot be made private, which turns off storing and loading PORT.INI.
    return sys::makePrivateFolder(pasta).ready() ? pasta + u'/' : QString();
}

bool GravarConfiguracaoPorta(const PortaSerial& porta, const QString& pasta, const QString& arquivo)
{
    QString destino = pasta.trimmed().isEmpty() ? PastaTemporaria() : pasta;
    if (destino.isEmpty())
        return false;
    // The slash is added so that a folder given without one still joins the file name correctly.
    if (!destino.endsWith(u'/'))
        destino += u'/';
    return porta.gravarConfiguracao(destino + arquivo);
}

bool PortaSerialExiste(const QString& porta)
{
    if (porta.trimmed().isEmpty())
        return false;
    // QSerialPort takes the port exclusively (lock file and TIOCEXCL): a
    // port another program holds fails here too.
    QSerialPort teste;
    teste.setPortName(io::PortMap::instance().devicePath(porta));
    // A successful test open is closed at once, so the caller can open the port itself.
    if (!teste.open(QIODevice::ReadWrite))
        return false;
    teste.close();
    return true;
}

void FecharDispositivo(QObject* dispositivo)
{
    try {
        if (auto* porta = qobject_cast<PortaSerial*>(dispositivo)) {
            // Only an open port has its settings saved to PORT.INI, and a failed save does not
            // stop the close.
            if (porta->aberta()) {
                try {
                    GravarConfiguracaoPorta(*porta, QString(), PORT_INI);
                } catch (const std::exception&) {
                    // the port is closed all the same
                }
                porta->limparBuffers();
                porta->fechar();
            }
        } else if (auto* cliente = qobject_cast<SocketCliente*>(dispositivo)) {
            cliente->close();
        } else if (auto* servidor = qobject_cast<SocketServidor*>(dispositivo)) {
            if (servidor->active())
                servidor->close();
        }
    } catch (const std::exception&) {
    }
}

bool ConfigurarPortaBalanca(QObject* dispositivo, const TParametrizacaoPeriferico& p)
{
    return ConfigurarPortaBalanca(dispositivo, p, AvisoDispositivo::padrao());
}

bool ConfigurarPortaBalanca(QObject* dispositivo, const TParametrizacaoPeriferico& p, AvisoDispositivo& aviso)
{
    // The folder is resolved before closing, and the close rewrites PORT.INI there from the port's
    // current settings. A station without settings then loads back what the port last used.
    const QString pasta = PastaTemporaria();
    FecharDispositivo(dispositivo);

    if (auto* porta = qobject_cast<PortaSerial*>(dispositivo)) {
        QSerialPort& s = porta->serial();
        if (p.Parametrizado) {
            porta->setPorta(p.PortaComunicacao);
            // A speed outside the scale's list keeps whatever baud rate the port already had.
            if (velocidadeBalanca(p.BitsSegundos))
                s.setBaudRate(p.BitsSegundos);
            aplicarComuns(s, p.BitsDados, p.BitsParada, p.Paridade, p.ControleFluxo);
        } else if (pasta.isEmpty() || !porta->carregarConfiguracao(pasta + PORT_INI)) {
            return false; // no stored settings: nothing to open
        }
        // A station without settings opens the port named in PORT.INI, as the reader does.
        const QString nome = p.Parametrizado ? p.PortaComunicacao : porta->porta();
        if (nome.isEmpty())
            return false;
        if (!PortaSerialExiste(nome)) {
            aviso.advertencia(tituloAdvertencia(), avisoPortaInexistente(nome));
            return false;
        }
        return abreLimpa(*porta);
    }

    if (auto* socket = qobject_cast<SocketCliente*>(dispositivo)) {
        try {
            socket->close();
            // The caller's thread sleeps 250 ms between closing and reopening the socket.
            QThread::msleep(250);
            socket->setHost(p.balancaIP);
            socket->setPort(quint16(p.balancaIpPorta));
            socket->open();
        } catch (const std::exception& e) {
            aviso.advertencia(tituloAdvertencia(),
                              Textos::tr("Não foi possível abrir a porta de comunicação \"%1:%2\r%3")
                                  .arg(p.balancaIP)
                                  .arg(p.balancaIpPorta)
                                  .arg(QString::fromUtf8(e.what())));
        }
        // False even when the open call raised nothing: the socket connects in the background, and
        // VerificaConexaoBalancaIP decides whether it did.
        return false;
    }

    aviso.advertencia(tituloAdvertencia(), dispositivoDesconhecido());
    return false;
}

bool ConfigurarPortaLeitor(QObject* porta, ComDataPacket* pacote, const TParametrizacaoPeriferico& p)
{
    return ConfigurarPortaLeitor(porta, pacote, p, AvisoDispositivo::padrao());
}

bool ConfigurarPortaLeitor(QObject* dispositivo, ComDataPacket* pacote, const TParametrizacaoPeriferico& p,
                           AvisoDispositivo& aviso)
{
    const QString pasta = PastaTemporaria();
    FecharDispositivo(dispositivo);

    auto* porta = qobject_cast<PortaSerial*>(dispositivo);
    if (!porta) {
        aviso.advertencia(tituloAdvertencia(), dispositivoDesconhecido());
        return false;
    }

    QString portaLeitor = p.PortaComunicacaoLeitor;
    if (!p.Parametrizado) {
        // A failed load is not an error here; the port then keeps whatever name it already had,
        // and an empty name fails the existence check below with a warning.
        if (!pasta.isEmpty())
            porta->carregarConfiguracao(pasta + PORT_INI);
        portaLeitor = porta->porta();
    }
    if (!PortaSerialExiste(portaLeitor)) {
        aviso.advertencia(tituloAdvertencia(), avisoPortaInexistente(portaLeitor));
        return false;
    }
    // The existence check runs before the settings are applied, so a missing port leaves the
    // QSerialPort unchanged.
    if (p.Parametrizado) {
        QSerialPort& s = porta->serial();
        porta->setPorta(p.PortaComunicacaoLeitor);
        if (velocidadeLeitor(p.BitsSegundosLeitor))
            s.setBaudRate(p.BitsSegundosLeitor);
        aplicarComuns(s, p.BitsDadosLeitor, p.BitsParadaLeitor, p.ParidadeLeitor, p.ControleFluxoLeitor);
    }
    try {
        // The splitter reads from this port and cuts its stream at the reader's start and stop
        // texts.
        if (pacote) {
            pacote->setComPort(porta);
            pacote->setStartString(p.StringInicioLeitor);
            pacote->setStopString(p.StringFimLeitor);
        }
    } catch (const std::exception&) {
        return false;
    }
    return abreLimpa(*porta);
}

bool VerificaConexaoBalancaIP(SocketCliente& socket)
{
    return VerificaConexaoBalancaIP(socket, AvisoDispositivo::padrao());
}

bool VerificaConexaoBalancaIP(SocketCliente& socket, AvisoDispositivo& aviso)
{
    // Two 300 ms pauses, each followed by processing events, give the socket about 600 ms to
    // connect while the caller waits.
    for (int i = 0; i < 2; ++i) {
        QThread::msleep(300);
        QCoreApplication::processEvents();
    }
    if (socket.active())
        return true;
    aviso.advertencia(tituloAdvertencia(),
                      avisoPortaInexistente(socket.host() + u':' + QString::number(socket.port())));
    return false;
}

QString TestaPortaSerial(PortaSerial& porta, const QString& nome)
{
    porta.fechar();
    porta.setPorta(nome);
    if (!abreLimpa(porta))
        return {};
    // 31 waits of 4 ms each cap the listening at about 124 ms; the first non-empty chunk is
    // returned whole.
    for (int i = 0; i < 31; ++i) {
        const QByteArray lido = porta.lerAguardando(4, 1024);
        if (!lido.isEmpty())
            return QString::fromLatin1(lido);
    }
    return {};
}

bool BalancaRespondeNaPorta(PortaSerial& porta, const QString& nome, const TParametrizacaoPeriferico& p)
{
    porta.fechar();
    porta.setPorta(nome);
    // Whatever waited in the port (an earlier device, line noise) is not an answer.
    if (!abreLimpa(porta))
        return false;
    QString recebido;
    // TempoEscutaBalancaMs (500 ms) bounds the whole listen, not each read.
    const QDeadlineTimer prazo(TempoEscutaBalancaMs);
    while (!prazo.hasExpired()) {
        // At least 1 ms is passed, so a deadline about to expire still makes a short wait.
        const QByteArray lido = porta.lerAguardando(int(qMax<qint64>(1, prazo.remainingTime())), 1024);
        if (lido.isEmpty())
            continue;
        // Pieces are joined because a frame can arrive split across reads, and Latin-1 maps each
        // byte to one character.
        recebido += QString::fromLatin1(lido);
        if (ReconheceFrameBalanca(recebido, p))
            return true;
        // Past 4096 characters only the last 1024 are kept, which still holds a frame that began
        // near the end.
        if (recebido.size() > 4096)
            recebido = recebido.right(1024);
    }
    return false;
}

QString DetectarPortaSerialBalanca(const TParametrizacaoPeriferico& p, PortaSerial& porta,
                                   const AtualizacaoPorta& atualizar, AvisoDispositivo& aviso)
{
    if (p.detectar_porta_serial != 1)
        return {};
    // The port object's current name is tried first, which may differ from p.PortaComunicacao, and
    // it may be tried again among COM1 to COM20.
    const QString configurada = porta.porta();
    if (BalancaRespondeNaPorta(porta, configurada, p))
        return configurada;

    QString encontrada;
    for (int n = 1; n <= 20 && encontrada.isEmpty(); ++n) {
        const QString nome = QStringLiteral("COM%1").arg(n);
        if (BalancaRespondeNaPorta(porta, nome, p))
            encontrada = nome;
    }
    // A port that answered is left open for the caller, while a failed search leaves the port
    // closed.
    if (encontrada.isEmpty()) {
        porta.fechar();
        aviso.advertencia(tituloAdvertencia(),
                          Textos::tr("Atenção! Balança não localizada! Verifique se a Balança está ligada "
                                     "e conectada na Estação de Trabalho!!"));
        return {};
    }
    // The comparison ignores case, so finding "COM3" when "com3" is configured stores nothing; a
    // null callback also skips the update.
    if (encontrada.compare(p.PortaComunicacao, Qt::CaseInsensitive) != 0 && atualizar)
        atualizar(p, encontrada);
    return encontrada;
}

QString DetectarPortaSerialBalanca(const TParametrizacaoPeriferico& p, PortaSerial& porta)
{
    return DetectarPortaSerialBalanca(p, porta, AtualizaPortaSerialBalanca, AvisoDispositivo::padrao());
}

} // namespace vorna::devices
