/*
 * Drives the scale and reader port set-up functions against pseudo-terminals, simulator processes
 * and local TCP sockets. Each test points TMPDIR at its own temporary folder and maps COM1 to
 * COM20 to missing files there, so ports and PORT.INI stay inside the test. Warnings are recorded
 * as "title|text" and compared as a whole sequence. Simulador starts a tool binary from
 * VORNA_BINARY_DIR and waits for its "ready" line, which may carry where it listens. The tests
 * cover terminal settings, warnings, reader packets, TCP scales, serial port search, simulator
 * modes and the PORT.INI folder's permissions.
 */
#include "devices/AvisoDispositivo.h"
#include "devices/ComDataPacket.h"
#include "devices/LeitoresBalanca.h"
#include "devices/PortaSerial.h"
#include "devices/RotinasPeriferico.h"
#include "devices/RotinasTexto.h"
#include "devices/SocketCliente.h"
#include "devices/TBalanca.h"
#include "platform/io/PortMap.h"
#include "platform/sys/FormatSettings.h"
#include "tests/support/Espera.h"
#include "tools/sim-common/PtyPair.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

using namespace vorna::devices;
using vorna::io::PortMap;
using vorna::tools::PtyPair;

namespace {

// Joins each warning's title and text with "|", so a test can compare the full list, in order,
// with one expectation.
class AvisosGravados final : public AvisoDispositivo {
public:
    void advertencia(const QString& titulo, const QString& texto) override { lista << titulo + u'|' + texto; }
    QStringList lista;
};

QString simulador(const char* nome)
{
    // Builds <VORNA_BINARY_DIR>/tools/<nome>/vorna-<nome>. An unset variable gives a path starting
    // at "/tools".
    return qEnvironmentVariable("VORNA_BINARY_DIR") + QStringLiteral("/tools/%1/vorna-%1").arg(QLatin1String(nome));
}

// Runs a simulator until it reports "ready".
class Simulador final {
public:
    // Polls output every 100 ms, for at most 10 s, until a line starts with "ready". The text
    // after its first six characters, trimmed, is kept as onde, such as the TCP port chosen by the
    // simulator. The loop stops early if the process exits; pronto then stays false, and the tests
    // assert on it.
    Simulador(const char* nome, const QStringList& args)
    {
        m_proc.start(simulador(nome), args);
        m_proc.waitForStarted(5000);
        QElapsedTimer t;
        t.start();
        while (!m_pronto && t.elapsed() < 10000 && m_proc.state() == QProcess::Running) {
            m_proc.waitForReadyRead(100);
            const QByteArray linha = m_proc.readLine();
            if (linha.startsWith("ready")) {
                m_pronto = true;
                m_onde = QString::fromLatin1(linha.mid(6).trimmed());
            }
        }
    }
    // Asks the process to terminate and kills it if it is still running after 3 s. It then waits
    // again so the process is gone before the next test.
    ~Simulador()
    {
        m_proc.terminate();
        if (!m_proc.waitForFinished(3000))
            m_proc.kill();
        m_proc.waitForFinished(3000);
    }
    bool pronto() const { return m_pronto; }
    QString onde() const { return m_onde; }
    // A line on the simulator's standard input (a reader sends it as a code).
    void escrever(const QByteArray& linhas) { m_proc.write(linhas); }
    // Waits up to ms for output and returns whatever is buffered, which may be empty.
    QByteArray lerSaida(int ms)
    {
        m_proc.waitForReadyRead(ms);
        return m_proc.readAll();
    }

private:
    QProcess m_proc;
    bool m_pronto = false;
    QString m_onde;
};

using vorna::test::esperar;

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        // Saves the previous TMPDIR so TearDown can restore it, or unset it if it was not set.
        m_tmpdirAnterior = qgetenv("TMPDIR");
        qputenv("TMPDIR", m_tmp.path().toLocal8Bit()); // PORT.INI goes to this test's folder
        // Clears mappings left by an earlier test before installing this test's own.
        PortMap::instance().clear();
        // Nothing of this machine's own serial ports is touched.
        for (int n = 1; n <= 20; ++n)
            PortMap::instance().setMapping(QStringLiteral("COM%1").arg(n),
                                           m_tmp.filePath(QStringLiteral("none%1").arg(n)));
    }
    void TearDown() override
    {
        PortMap::instance().clear();
        if (m_tmpdirAnterior.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_tmpdirAnterior);
    }

    // Path of a file named nome inside the test's temporary folder, used for pty links and
    // simulator endpoints.
    QString link(const char* nome) const { return m_tmp.filePath(QLatin1String(nome)); }

    QTemporaryDir m_tmp;
    QByteArray m_tmpdirAnterior;
    AvisosGravados m_avisos;
};

// A minimal configured serial scale on the given port: 9600 baud, 8 data bits, 1 stop bit and no
// parity; every other field keeps its default.
TParametrizacaoPeriferico balancaSerial(const QString& porta)
{
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.PortaComunicacao = porta;
    p.BitsSegundos = 9600;
    p.BitsDados = 8;
    p.BitsParada = 1;
    p.Paridade = ppNenhum;
    return p;
}

// A TOLEDO scale as the station's settings describe it (frames of the simulator's "toledo").
TParametrizacaoPeriferico balancaToledo(const QString& porta)
{
    TParametrizacaoPeriferico p = balancaSerial(porta);
    p.Balanca = "TOLEDO";
    p.TipoRotinaBalanca = "T";
    p.CaracterInicio = 2;
    p.CaracterFim = 13;
    p.CaracterEstab = "E";
    p.CaracterOsc = "M";
    p.NumeroDecimais = 3;
    return p;
}

// A raw descriptor held open on a pty so that what arrives stays queued on it.
class PortaCrua final {
public:
    // Opens without blocking and without making the pty the controlling terminal. A failed open
    // leaves m_fd negative, which aberta reports.
    explicit PortaCrua(const QString& caminho)
        : m_fd(::open(QFile::encodeName(caminho).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK))
    {}
    ~PortaCrua()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool aberta() const { return m_fd >= 0; }
    // Bytes waiting to be read, as reported by FIONREAD, or -1 when the ioctl fails.
    int pendentes() const
    {
        int n = 0;
        return ::ioctl(m_fd, FIONREAD, &n) == 0 ? n : -1;
    }
    // True only when every byte went out in a single write call.
    bool escrever(const QByteArray& dados) const
    {
        return ::write(m_fd, dados.constData(), size_t(dados.size())) == dados.size();
    }

private:
    int m_fd;
};

} // namespace

TEST_F(DeviceTest, ScaleSettingsReachTheTerminal)
{
    // PtyPair exposes one end of a pseudo-terminal at the given link path, and COM3 is pointed at
    // it.
    PtyPair par(link("scale"));
    ASSERT_TRUE(par.start()) << qPrintable(par.erro());
    PortMap::instance().setMapping("COM3", par.link());

    struct Caso {
        int baud;
        int bits;
        double parada;
        TParidadePeriferico paridade;
        speed_t velocidade;
        QSerialPort::DataBits dadosPorta;
        bool duasParadas;
        QSerialPort::Parity paridadePorta;
    };
    // The cases depend on their order. The third expects B4800 because the second left the port at
    // 4800, and the fourth expects Data5 because the third set it.
    const Caso casos[] = {
        {19200, 7, 2, ppPar, B19200, QSerialPort::Data7, true, QSerialPort::EvenParity},
        {4800, 8, 1, ppImpar, B4800, QSerialPort::Data8, false, QSerialPort::OddParity},
        // an unknown rate keeps the previous one; 0 stop bits is two
        {1000, 5, 0, ppNenhum, B4800, QSerialPort::Data5, true, QSerialPort::NoParity},
        // 9 data bits keep the previous size
        {115200, 9, 1, ppEspaco, B115200, QSerialPort::Data5, false, QSerialPort::SpaceParity},
    };
    // One port object is reused, so each case sees the settings left by the case before it.
    PortaSerial porta;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.baud);
        TParametrizacaoPeriferico p = balancaSerial("COM3");
        p.BitsSegundos = c.baud;
        p.BitsDados = c.bits;
        p.BitsParada = c.parada;
        p.Paridade = c.paridade;
        ASSERT_TRUE(ConfigurarPortaBalanca(&porta, p, m_avisos));
        EXPECT_EQ(porta.porta(), "COM3");
        termios t{};
        // Reads the terminal settings back through the open handle to check what actually reached
        // the pty.
        ASSERT_EQ(tcgetattr(int(porta.serial().handle()), &t), 0);
        EXPECT_EQ(cfgetospeed(&t), c.velocidade);
        EXPECT_EQ(bool(t.c_cflag & CSTOPB), c.duasParadas);
        // A pseudo-terminal keeps no character size or parity: those are checked on the port.
        EXPECT_EQ(porta.serial().dataBits(), c.dadosPorta);
        EXPECT_EQ(porta.serial().parity(), c.paridadePorta);
    }
    TParametrizacaoPeriferico umEMeio = balancaSerial("COM3");
    umEMeio.BitsParada = 1.5;
    umEMeio.BitsSegundos = 115200;
    ASSERT_TRUE(ConfigurarPortaBalanca(&porta, umEMeio, m_avisos));
    // The 1.5 stop-bit setting is checked on the port object rather than on the termios flags.
    EXPECT_EQ(porta.serial().stopBits(), QSerialPort::OneAndHalfStop);
    EXPECT_TRUE(m_avisos.lista.isEmpty()) << qPrintable(m_avisos.lista.join('\n'));

    // Closing stores the port's settings for a station without settings.
    FecharDispositivo(&porta);
    EXPECT_FALSE(porta.aberta());
    PortaSerial leitor;
    ComDataPacket pacote;
    TParametrizacaoPeriferico semParametros;
    // With default settings, the reader opens on the port and baud rate stored when the scale port
    // closed: COM3 at 115200.
    ASSERT_TRUE(ConfigurarPortaLeitor(&leitor, &pacote, semParametros, m_avisos));
    EXPECT_EQ(leitor.porta(), "COM3");
    EXPECT_EQ(leitor.serial().baudRate(), 115200);
    FecharDispositivo(&leitor);
}

TEST_F(DeviceTest, MissingBusyAndUnknownDevicesWarn)
{
    PortaSerial porta;
    // COM9 is mapped to a missing file by SetUp, so it cannot open.
    EXPECT_FALSE(ConfigurarPortaBalanca(&porta, balancaSerial("COM9"), m_avisos));
    EXPECT_FALSE(porta.aberta());

    PtyPair par(link("busy"));
    ASSERT_TRUE(par.start()) << qPrintable(par.erro());
    PortMap::instance().setMapping("COM5", par.link());
    PortaSerial ocupante;
    ocupante.setPorta("COM5");
    ASSERT_TRUE(ocupante.abrir());
    // COM5 is already held open by ocupante, so opening it again for the scale fails with the same
    // warning as a missing port.
    EXPECT_FALSE(ConfigurarPortaBalanca(&porta, balancaSerial("COM5"), m_avisos));
    EXPECT_FALSE(porta.aberta());

    TParametrizacaoPeriferico leitorAusente;
    leitorAusente.Parametrizado = true;
    leitorAusente.PortaComunicacaoLeitor = "COM11";
    EXPECT_FALSE(ConfigurarPortaLeitor(&porta, nullptr, leitorAusente, m_avisos));

    QObject outro;
    // A plain QObject as the scale, and a SocketCliente as the reader, each give the "unknown
    // device" warning.
    EXPECT_FALSE(ConfigurarPortaBalanca(&outro, balancaSerial("COM5"), m_avisos));
    SocketCliente socket;
    EXPECT_FALSE(ConfigurarPortaLeitor(&socket, nullptr, leitorAusente, m_avisos));

    // No port name: nothing is opened and nothing to warn about.
    EXPECT_FALSE(ConfigurarPortaBalanca(&porta, balancaSerial(""), m_avisos));

    // The expected list below also pins the order in which the warnings above are given.
    const QString t = ".:: Advertência ::.|";
    EXPECT_EQ(m_avisos.lista, (QStringList{
                                  t + "Porta de Comunicação parametrizada \"COM9\" não existe ou está indisponível.",
                                  t + "Porta de Comunicação parametrizada \"COM5\" não existe ou está indisponível.",
                                  t + "Porta de Comunicação parametrizada \"COM11\" não existe ou está indisponível.",
                                  t + "Dispositivo desconhecido.\rEntre em contato com o suporte técnico!",
                                  t + "Dispositivo desconhecido.\rEntre em contato com o suporte técnico!",
                              }));
}

TEST_F(DeviceTest, ReaderPacketsFromTheReaderSimulator)
{
    // The reader simulator serves a pty at link("reader") and frames each code with the prefix and
    // suffix given as escape text. The packets below show them arriving as character 2 and a
    // carriage return.
    Simulador sim("reader-sim", {"--pty", link("reader"), "--prefix", "\\x02", "--suffix", "\\r"});
    ASSERT_TRUE(sim.pronto());
    PortMap::instance().setMapping("COM6", link("reader"));

    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.PortaComunicacaoLeitor = "COM6";
    p.BitsSegundosLeitor = 115200; // not a reader rate: stays as it was
    p.BitsDadosLeitor = 8;
    p.BitsParadaLeitor = 1;
    p.StringInicioLeitor = QString(QChar(2));
    p.StringFimLeitor = "\r";
    PortaSerial porta;
    // Set to 2400 beforehand, so the check below shows that an unsupported reader rate leaves it
    // untouched.
    porta.serial().setBaudRate(2400);
    ComDataPacket pacote;
    QSignalSpy pacotes(&pacote, &ComDataPacket::packet);
    ASSERT_TRUE(ConfigurarPortaLeitor(&porta, &pacote, p, m_avisos));
    EXPECT_EQ(porta.serial().baudRate(), 2400);
    // Opening the port clears its input: the codes are read only once it is open.
    sim.escrever("7891000100103\nABC-42\n");
    ASSERT_TRUE(esperar([&] { return pacotes.count() >= 2; }));
    EXPECT_EQ(pacotes.at(0).at(0).toString(), QChar(2) + QStringLiteral("7891000100103\r"));
    EXPECT_EQ(pacotes.at(1).at(0).toString(), QChar(2) + QStringLiteral("ABC-42\r"));

    // escrever returns the number of bytes written. The simulator reports what it received as hex
    // on its output.
    ASSERT_EQ(porta.escrever("OK"), 2); // the station's answer reaches the reader
    QByteArray saida;
    // Output is gathered over several reads because the feedback line may arrive in pieces; the
    // wait gives up after 3 s.
    EXPECT_TRUE(esperar(
        [&] {
            saida += sim.lerSaida(50);
            return saida.contains("feedback 4f4b");
        },
        3000))
        << saida.constData();
}

TEST_F(DeviceTest, TcpScaleReachableAndUnreachable)
{
    // A port bound and never listened on refuses connections, and stays ours
    // for the whole test (a port closed again could be taken by anyone).
    const int fechado = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fechado, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    ASSERT_EQ(::bind(fechado, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco), 0);
    ASSERT_EQ(::getsockname(fechado, reinterpret_cast<sockaddr*>(&endereco), &tamanho), 0);
    // Binding to port 0 lets the kernel choose a port, and getsockname reads back which one.
    const quint16 portaLivre = ntohs(endereco.sin_port);
    // Closes the socket on any exit from the test, including a failed assertion.
    struct Fecha {
        int fd;
        ~Fecha() { ::close(fd); }
    } fechaNoFim{fechado};

    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.balancaComunicacao = "I";
    p.balancaIP = "127.0.0.1";
    p.balancaIpPorta = portaLivre;
    SocketCliente socket;
    // The connection is refused, so both calls fail, and together they leave one warning naming
    // "ip:port".
    EXPECT_FALSE(ConfigurarPortaBalanca(&socket, p, m_avisos));
    EXPECT_FALSE(VerificaConexaoBalancaIP(socket, m_avisos));
    ASSERT_EQ(m_avisos.lista.size(), 1);
    EXPECT_EQ(m_avisos.lista.at(0), QStringLiteral(".:: Advertência ::.|Porta de Comunicação parametrizada "
                                                   "\"127.0.0.1:%1\" não existe ou está indisponível.")
                                        .arg(portaLivre));

    // With an empty IP, a different warning is expected: it names ":port" and goes on after a
    // carriage return with text not checked here.
    p.balancaIP.clear();
    EXPECT_FALSE(ConfigurarPortaBalanca(&socket, p, m_avisos));
    ASSERT_EQ(m_avisos.lista.size(), 2);
    EXPECT_TRUE(m_avisos.lista.at(1).startsWith(
        QStringLiteral(".:: Advertência ::.|Não foi possível abrir a porta de comunicação \":%1\r").arg(portaLivre)))
        << qPrintable(m_avisos.lista.at(1));

    // The generic protocol at weight 7.5, every 20 ms, on TCP port 0. The simulator then picks a
    // port and reports it in its ready line, which onde returns.
    Simulador sim("scale-sim", {"--tcp", "0", "-p", "generic", "-w", "7.5", "-i", "20"});
    ASSERT_TRUE(sim.pronto());
    p.balancaIP = "127.0.0.1";
    p.balancaIpPorta = sim.onde().toInt();
    EXPECT_FALSE(ConfigurarPortaBalanca(&socket, p, m_avisos)); // sockets report through VerificaConexaoBalancaIP
    EXPECT_TRUE(VerificaConexaoBalancaIP(socket, m_avisos));
    // A successful connection adds no warning.
    EXPECT_EQ(m_avisos.lista.size(), 2);

    // Frames start with character 2 and are 9 characters long. The weight "007500", taken from
    // position 3 for 6 characters with 3 decimals, reads 7.5; "S" at position 1 marks it stable.
    TBalanca balanca;
    balanca.CaracterInicioString = 2;
    balanca.TamanhoBuffer = 9; // "S 007500\r"
    balanca.PosicaoInicioPeso = 3;
    balanca.TamanhoPeso = 6;
    balanca.CasasDecimaisPeso = 3;
    balanca.UtilizaEstabilizacaoBalanca = 1;
    balanca.PosicaoCaracterEstabilizacao = 1;
    balanca.CaracterPesoEstavel = "S";
    int frames = 0;
    QObject::connect(&socket, &SocketCliente::read, [&](const QString& texto) {
        // The first call hands over the received text. Later calls with empty text drain any
        // further complete frames until an empty one comes back, so several frames in one read are
        // all processed.
        for (QString f = balanca.geraStringLeitura(texto); !f.isEmpty(); f = balanca.geraStringLeitura({})) {
            balanca.processarString(f);
            ++frames;
        }
    });
    // Waits for three frames before checking, so the values come from real readings and not from
    // the defaults.
    ASSERT_TRUE(esperar([&] { return frames >= 3; }));
    EXPECT_DOUBLE_EQ(balanca.Peso(), 7.5);
    EXPECT_TRUE(balanca.PesoEstavel());
    FecharDispositivo(&socket);
    EXPECT_FALSE(socket.active());
}

TEST_F(DeviceTest, SerialPortSearch)
{
    // A Toledo-protocol simulator on link("com4"), sending a frame every 10 ms.
    Simulador sim("scale-sim", {"--pty", link("com4"), "-p", "toledo", "-i", "10"});
    ASSERT_TRUE(sim.pronto());
    PortMap::instance().setMapping("COM4", link("com4"));

    TParametrizacaoPeriferico p = balancaToledo("COM3");
    p.detectar_porta_serial = 1;
    QStringList gravadas;
    // Records each port name the search asks to store.
    const AtualizacaoPorta atualizar = [&](const TParametrizacaoPeriferico&, const QString& nome) { gravadas << nome; };

    PortaSerial porta;
    porta.setPorta("COM3");
    // COM3 maps to a missing file, so the search finds the simulator on COM4, stores that name
    // through the callback and leaves the port open on COM4.
    EXPECT_EQ(DetectarPortaSerialBalanca(p, porta, atualizar, m_avisos), "COM4");
    EXPECT_EQ(gravadas, QStringList{"COM4"});
    EXPECT_TRUE(porta.aberta());
    EXPECT_EQ(porta.porta(), "COM4");

    // The configured port answers: nothing is stored.
    p.PortaComunicacao = "COM4";
    // The configured COM4 already answers, so the callback is not called again.
    EXPECT_EQ(DetectarPortaSerialBalanca(p, porta, atualizar, m_avisos), "COM4");
    EXPECT_EQ(gravadas.size(), 1);

    // Search switched off.
    p.detectar_porta_serial = 0;
    // With search switched off, the result is an empty name and no warning is given.
    EXPECT_EQ(DetectarPortaSerialBalanca(p, porta, atualizar, m_avisos), "");
    EXPECT_TRUE(m_avisos.lista.isEmpty());
    porta.fechar();

    // No scale anywhere.
    PortMap::instance().setMapping("COM4", m_tmp.filePath("gone"));
    p.detectar_porta_serial = 1;
    porta.setPorta("COM3");
    EXPECT_EQ(DetectarPortaSerialBalanca(p, porta, atualizar, m_avisos), "");
    EXPECT_FALSE(porta.aberta());
    ASSERT_EQ(m_avisos.lista.size(), 1);
    EXPECT_TRUE(m_avisos.lista.at(0).contains("Atenção! Balança não localizada!"));
}

TEST_F(DeviceTest, SimulatorModesThroughPacketsAndReaders)
{
    // Sets "." as the decimal separator before weights such as 12.345 are read.
    vorna::sys::setDecimalSeparator(u'.');
    TParametrizacaoPeriferico toledo = balancaSerial("COM7");
    toledo.CaracterInicio = 2;
    toledo.CaracterFim = 13;
    toledo.CaracterEstab = "E";
    toledo.CaracterOsc = "M";
    toledo.NumeroDecimais = 3;

    struct Caso {
        const char* modo;
        int estaveis;
        int instaveis;
    };
    // steady needs five stable readings, oscillating five unstable ones and no stable one, and
    // garbled only three stable ones. exatos counts the stable readings whose weight matched
    // 12.345 exactly.
    for (const Caso c : {Caso{"steady", 5, 0}, Caso{"oscillating", 0, 5}, Caso{"garbled", 3, 0}}) {
        SCOPED_TRACE(c.modo);
        Simulador sim("scale-sim", {"--pty", link(c.modo), "-p", "toledo", "-m", c.modo, "-w", "12.345", "-i", "10"});
        ASSERT_TRUE(sim.pronto());
        PortMap::instance().setMapping("COM7", link(c.modo));
        PortaSerial porta;
        ComDataPacket pacote;
        // The packet splitter reads from this port, and its markers are built from the model's
        // start and end codes through caracter.
        pacote.setComPort(&porta);
        pacote.setStartString(caracter(toledo.CaracterInicio));
        pacote.setStopString(caracter(toledo.CaracterFim));
        int estaveis = 0, instaveis = 0, exatos = 0;
        QObject::connect(&pacote, &ComDataPacket::packet, [&](const QString& frame) {
            // Each frame is parsed as a Toledo reading, with stable and unstable results counted
            // separately.
            const LeituraModelo l = LeituraToledo(frame, toledo);
            estaveis += l.estavel();
            instaveis += l.instavel();
            exatos += l.campoValido && l.estavel() && qAbs(l.peso - 12.345) < 1e-9;
        });
        ASSERT_TRUE(ConfigurarPortaBalanca(&porta, toledo, m_avisos));
        EXPECT_TRUE(
            esperar([&] { return estaveis >= c.estaveis && instaveis >= c.instaveis && estaveis + instaveis >= 5; }));
        if (c.estaveis > 0) {
            EXPECT_GT(exatos, 0);
        }
        if (c.instaveis > 0) {
            EXPECT_EQ(estaveis, 0);
        }
        // Closes the port before the next mode remaps COM7 to a new simulator.
        FecharDispositivo(&porta);
    }

    // Weight on demand: the scale answers each request character with one frame.
    Simulador sim("scale-sim",
                  {"--pty", link("demand"), "-p", "generic", "-m", "demand", "-w", "3.25", "--command", "5"});
    ASSERT_TRUE(sim.pronto());
    PortMap::instance().setMapping("COM7", link("demand"));
    PortaSerial porta;
    ComDataPacket pacote;
    pacote.setComPort(&porta);
    pacote.setStartString(QString(QChar(2)));
    pacote.setStopString("\r");
    TBalanca balanca;
    balanca.PosicaoInicioPeso = 4;
    balanca.TamanhoPeso = 6;
    balanca.CasasDecimaisPeso = 3;
    balanca.UtilizaProtocoloPrt1 = true;
    int frames = 0;
    QObject::connect(&pacote, &ComDataPacket::packet, [&](const QString& frame) {
        balanca.processarString(frame);
        ++frames;
    });
    ASSERT_TRUE(ConfigurarPortaBalanca(&porta, toledo, m_avisos));
    // A condition that never holds makes this a plain 300 ms wait, giving any unsolicited frame
    // time to arrive.
    esperar([] { return false; }, 300);
    EXPECT_EQ(frames, 0); // silent until asked
    toledo.ComandoLeituraPrix = 5;
    // Sends the single command byte 5, matching the simulator's --command 5.
    porta.escrever(QByteArray(1, char(toledo.ComandoLeituraPrix)));
    ASSERT_TRUE(esperar([&] { return frames == 1; }));
    EXPECT_DOUBLE_EQ(balanca.Peso(), 3.25);
    EXPECT_TRUE(balanca.PesoEstavel());
}

// The port search takes a port only when a frame of the configured scale model
// arrives on it after clearing it: a bar-code reader sending codes and a silent
// port holding stale scale frames are passed over.
TEST_F(DeviceTest, SerialPortSearchPassesOverReadersAndStaleBytes)
{
    // Three old Toledo frames are written from the peer side and left unread on COM1, so the
    // search meets stale scale data there.
    PtyPair parada(link("stale"));
    ASSERT_TRUE(parada.start()) << qPrintable(parada.erro());
    PortaCrua porta1(parada.link());
    PortaCrua scaleAntiga(parada.peerLink());
    ASSERT_TRUE(porta1.aberta() && scaleAntiga.aberta());
    const QByteArray frameAntigo = QByteArray("\x02"
                                              "0E 012345\r")
                                       .repeated(3);
    ASSERT_TRUE(scaleAntiga.escrever(frameAntigo));
    // Waits until all the stale bytes are queued on the COM1 side before the search starts.
    ASSERT_TRUE(esperar([&] { return porta1.pendentes() == frameAntigo.size(); }));
    PortMap::instance().setMapping("COM1", parada.link());

    // The reader repeats its two codes every 5 ms on COM2, framed like scale packets, while the
    // real scale answers on COM4.
    Simulador leitor("reader-sim", {"--pty", link("reader"), "--prefix", "\\x02", "--suffix", "\\r", "--interval", "5",
                                    "--repeat", "7891000100103", "ABC-42"});
    ASSERT_TRUE(leitor.pronto());
    PortMap::instance().setMapping("COM2", link("reader"));

    Simulador balanca("scale-sim", {"--pty", link("scale"), "-p", "toledo", "-w", "7.5", "-i", "10"});
    ASSERT_TRUE(balanca.pronto());
    PortMap::instance().setMapping("COM4", link("scale"));

    TParametrizacaoPeriferico p = balancaToledo("COM3");
    p.detectar_porta_serial = 1;
    QStringList gravadas;
    PortaSerial porta;
    porta.setPorta("COM3");
    EXPECT_EQ(DetectarPortaSerialBalanca(
                  p, porta, [&](const TParametrizacaoPeriferico&, const QString& nome) { gravadas << nome; }, m_avisos),
              "COM4");
    EXPECT_EQ(gravadas, QStringList{"COM4"});
    EXPECT_TRUE(m_avisos.lista.isEmpty()) << qPrintable(m_avisos.lista.join('\n'));
    EXPECT_EQ(porta1.pendentes(), 0); // the stale frames were cleared, not taken for a scale

    // The reader alone is no scale, whatever the model: a generic scale's
    // stability character and weight field are not where a code puts them.
    TParametrizacaoPeriferico generica = balancaSerial("COM2");
    generica.TipoRotinaBalanca = "G";
    generica.CaracterInicio = 2;
    generica.CaracterFim = 13;
    // A generic layout: weight from position 4 for 6 characters with 3 decimals, and stability "S"
    // or "M" at position 2.
    generica.PosicoesInicioPeso = 4;
    generica.TamanhoString = 6;
    generica.NumeroDecimais = 3;
    generica.UtilizaEstabilizacaoBalanca = 1;
    generica.PosicoesInicioEstab = 2;
    generica.CaracterEstab = "S";
    generica.CaracterOsc = "M";
    for (const TParametrizacaoPeriferico& modelo : {balancaToledo("COM2"), generica}) {
        SCOPED_TRACE(modelo.TipoRotinaBalanca.toStdString());
        // BalancaRespondeNaPorta checks a single port for a given model. The reader on COM2 fails
        // for both models, while the scale on COM4 passes.
        EXPECT_FALSE(BalancaRespondeNaPorta(porta, "COM2", modelo));
    }
    EXPECT_TRUE(BalancaRespondeNaPorta(porta, "COM4", p));
}

// A station without settings opens its scale on the port that PORT.INI names,
// with the settings stored there, as its reader does.
TEST_F(DeviceTest, ScaleWithoutSettingsOpensThePortOfPortIni)
{
    PtyPair par(link("scale"));
    ASSERT_TRUE(par.start()) << qPrintable(par.erro());
    PortMap::instance().setMapping("COM3", par.link());

    PortaSerial porta;
    const TParametrizacaoPeriferico semParametros;
    // The temporary folder is fresh, so no PORT.INI exists yet to supply a port.
    EXPECT_FALSE(ConfigurarPortaBalanca(&porta, semParametros, m_avisos)); // nothing stored yet
    EXPECT_FALSE(porta.aberta());

    TParametrizacaoPeriferico p = balancaSerial("COM3");
    p.BitsSegundos = 19200;
    ASSERT_TRUE(ConfigurarPortaBalanca(&porta, p, m_avisos));
    FecharDispositivo(&porta); // stores PORT.INI

    PortaSerial outra;
    outra.serial().setBaudRate(2400);
    // Opens COM3 at 19200, read from PORT.INI, replacing the 2400 set just before.
    ASSERT_TRUE(ConfigurarPortaBalanca(&outra, semParametros, m_avisos));
    EXPECT_TRUE(outra.aberta());
    EXPECT_EQ(outra.porta(), "COM3");
    EXPECT_EQ(outra.serial().baudRate(), 19200);
    FecharDispositivo(&outra);

    // The stored port is gone: the usual warning, and nothing open.
    PortMap::instance().setMapping("COM3", m_tmp.filePath("gone"));
    EXPECT_FALSE(ConfigurarPortaBalanca(&outra, semParametros, m_avisos));
    EXPECT_FALSE(outra.aberta());
    EXPECT_EQ(m_avisos.lista, QStringList{".:: Advertência ::.|Porta de Comunicação parametrizada \"COM3\" não "
                                          "existe ou está indisponível."});
}

// PORT.INI lives in a folder of the user's own in the shared temporary folder:
// created 0700, tightened when found wider, refused when it is a symbolic link
// or belongs to someone else (nothing is then stored, or read, through it).
TEST_F(DeviceTest, PortIniFolderIsPrivate)
{
    // The expected folder is MORLAVIK-<effective uid>/ under the test's TMPDIR. caminho is the
    // same path without the trailing slash, as used by lstat and chmod.
    const QString esperada = m_tmp.filePath(QStringLiteral("MORLAVIK-%1/").arg(::geteuid()));
    const QByteArray caminho = QFile::encodeName(esperada.chopped(1));
    // Uses lstat, so a symbolic link is examined itself rather than its target. Returns the
    // permission bits, or -1 when nothing exists there.
    const auto modo = [&] {
        struct stat info {};
        return ::lstat(caminho.constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
    };

    PtyPair par(link("scale"));
    ASSERT_TRUE(par.start()) << qPrintable(par.erro());
    PortMap::instance().setMapping("COM3", par.link());
    PortaSerial porta;
    // Opening the scale port creates the folder with mode 0700.
    ASSERT_TRUE(ConfigurarPortaBalanca(&porta, balancaSerial("COM3"), m_avisos));

    EXPECT_EQ(PastaTemporaria(), esperada);
    EXPECT_EQ(modo(), 0700);
    // With an empty first argument, the file is written straight into that folder.
    ASSERT_TRUE(GravarConfiguracaoPorta(porta, QString(), "PORT.INI"));
    EXPECT_TRUE(QFile::exists(esperada + "PORT.INI"));

    // The folder is widened to 0777; the next PastaTemporaria call narrows it back to 0700.
    ASSERT_EQ(::chmod(caminho.constData(), 0777), 0);
    EXPECT_EQ(PastaTemporaria(), esperada);
    EXPECT_EQ(modo(), 0700);

    // A symbolic link planted at the folder's name.
    QDir(esperada).removeRecursively();
    QTemporaryDir alheia;
    ASSERT_TRUE(QFile::link(alheia.path(), esperada.chopped(1)));
    // For a link, PastaTemporaria returns empty. Neither writing nor closing the port then stores
    // PORT.INI through it, and a station without settings cannot open its scale from it.
    EXPECT_EQ(PastaTemporaria(), "");
    EXPECT_FALSE(GravarConfiguracaoPorta(porta, QString(), "PORT.INI"));
    EXPECT_FALSE(QFile::exists(alheia.filePath("PORT.INI")));
    FecharDispositivo(&porta);
    EXPECT_FALSE(QFile::exists(alheia.filePath("PORT.INI")));
    EXPECT_FALSE(ConfigurarPortaBalanca(&porta, TParametrizacaoPeriferico(), m_avisos));

    // A folder of another owner (only root can make one here).
    ASSERT_TRUE(QFile::remove(esperada.chopped(1)));
    // Changing the folder's owner to another uid needs root, so this part runs only then.
    if (::geteuid() == 0) {
        ASSERT_EQ(::mkdir(caminho.constData(), 0700), 0);
        ASSERT_EQ(::chown(caminho.constData(), 65534, 65534), 0);
        EXPECT_EQ(PastaTemporaria(), "");
        EXPECT_FALSE(GravarConfiguracaoPorta(porta, QString(), "PORT.INI"));
    }
}
