/*
 * Tests PortaImpressora's rules for port names and the two routes of SaidaImpressora. The text
 * route throws ErroImpressora with one connection message; the file route returns 0 or 1 and
 * records a warning that names the failing step. Each test gets a fresh temporary spool folder, so
 * relative port names and output files land there. The network timings are set again for every
 * test. The targets are spool files, a socat pty pair, a real pty whose master is never read,
 * PortMap names, and loopback printers built from raw sockets that misbehave in set ways. The text
 * route is expected to write UTF-8 plus CRLF; the file route joins lines and passes the bytes
 * unchanged.
 */
#include "AvisosGravados.h"

#include "labels/ErroImpressora.h"
#include "labels/PortaImpressora.h"
#include "labels/PortaRede.h"
#include "labels/SaidaImpressora.h"
#include "platform/io/PortMap.h"
#include "tests/support/PrinterSinkProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pty.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vorna::labels;
using vorna::labels::test::AvisosGravados;
using vorna::test::PrinterSinkProcess;

namespace {

// "<missing>" tells a file that was never made apart from one made empty, when the equality check
// fails.
QByteArray conteudo(const QString& caminho)
{
    QFile file(caminho);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A failed ASSERT here only leaves the helper, and the test goes on. The data is flushed when the
// QFile is destroyed.
void grava(const QString& caminho, const QByteArray& dados)
{
    QFile file(caminho);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(dados);
}

// The message route 1 raises, or "" when it succeeded.
QString erroTexto(SaidaImpressora& saida, const QString& texto, const QString& porta)
{
    try {
        saida.EnviaTextoPorta(texto, porta);
    } catch (const ErroImpressora& e) {
        return e.mensagem();
    }
    // An empty string means the text route threw nothing.
    return {};
}

// A loopback listener whose accept queue is full: connections to it are
// never completed, as with a printer that is switched off behind a switch.
class PortaSemResposta {
public:
    // The listener binds port 0 to get a free port, which getsockname reads back. With a backlog
    // of 0, the three non-blocking connects fill the accept queue and are never accepted. The
    // pause lets them settle before a test connects.
    PortaSemResposta()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(m_listener, 0);
        socklen_t len = sizeof addr;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        for (int& fd : m_fillers) {
            fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        }
        QThread::msleep(100);
    }
    ~PortaSemResposta()
    {
        for (int fd : m_fillers)
            ::close(fd);
        ::close(m_listener);
    }
    QString endereco() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

private:
    int m_listener = -1;
    int m_fillers[3] = {-1, -1, -1};
    quint16 m_port = 0;
};

// A printer that accepts the connection but never reads.
class PortaQueNaoLe {
public:
    // The receive buffer is shrunk before listen so the connections queued without accept get the
    // small buffer. Data sent to them piles up there and in the sender's buffer, then stops
    // moving.
    PortaQueNaoLe()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        int small = 4096;
        ::setsockopt(m_listener, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(m_listener, 4);
        socklen_t len = sizeof addr;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
    }
    ~PortaQueNaoLe() { ::close(m_listener); }
    QString endereco() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

private:
    int m_listener = -1;
    quint16 m_port = 0;
};

class SaidaImpressoraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // These values are static in PortaRede, so they are set before every test.
        PortaRede::setTempos(1000, 1500);
        // Files named as ports live in the label spool folder.
        PortaImpressora::setPastaSpool(dir.path());
    }

    QString caminho(const QString& nome) const { return dir.filePath(nome); }

    QTemporaryDir dir;
    AvisosGravados avisos;
    SaidaImpressora saida{avisos};
};

} // namespace

TEST(PortaImpressora, NetworkAddressesAreHostAndPort)
{
    struct Caso {
        const char* nome;
        bool rede;
    };
    // A network name needs a port from 1 to 65535: host:0 and host:65536 are refused, and device
    // names, Windows names and paths are never network addresses.
    for (const Caso& c :
         {Caso{"127.0.0.1:9100", true}, Caso{"zebra-03.plant:9100", true}, Caso{"LPT1", false}, Caso{"LPT1:", false},
          Caso{"COM3", false}, Caso{"/dev/usb/lp0", false}, Caso{"C:\\etiqueta.prn", false}, Caso{"host:0", false},
          Caso{"host:65536", false}, Caso{"TSPRN", false}})
        EXPECT_EQ(PortaImpressora::enderecoRede(c.nome), c.rede) << c.nome;
}

TEST_F(SaidaImpressoraTest, TextGoesToAFileAsUtf8WithCrLf)
{
    saida.EnviaTextoPorta("^XA^FDAção^FS^XZ", caminho("porta.prn"));
    // "Ação" becomes the UTF-8 bytes C3 A7 C3 A3, and CRLF is added after the text.
    EXPECT_EQ(conteudo(caminho("porta.prn")), QByteArray("^XA^FDA\xC3\xA7\xC3\xA3o^FS^XZ\r\n"));

    // A blank text does not even open the port.
    saida.EnviaTextoPorta(" \r\n ", caminho("vazio.prn"));
    EXPECT_FALSE(QFile::exists(caminho("vazio.prn")));
    EXPECT_TRUE(avisos.avisos.isEmpty());
}

TEST_F(SaidaImpressoraTest, TextRouteFailuresRaiseTheConnectionMessage)
{
    // The folder does not exist, so opening the port fails and the message names the full path.
    const QString semPasta = caminho("no/such/folder/lpt");
    EXPECT_EQ(erroTexto(saida, "^XA^XZ", semPasta),
              "Problemas ao abrir conexão com a porta " + semPasta + " da impressora !");
    // Writing fails on a full device: still the one message.
    EXPECT_EQ(erroTexto(saida, "^XA^XZ", "/dev/full"),
              "Problemas ao abrir conexão com a porta /dev/full da impressora !");
    // No text printer registered in this program.
    EXPECT_EQ(erroTexto(saida, "^XA^XZ", "TSPRN"), "Problemas ao abrir conexão com a porta TSPRN da impressora !");
    EXPECT_TRUE(avisos.avisos.isEmpty());
}

TEST_F(SaidaImpressoraTest, WindowsPortNamesGoThroughThePortMap)
{
    vorna::io::PortMap::instance().setMapping("LPT1", caminho("lpt1.out"));
    saida.EnviaTextoPorta("^XA^XZ", "LPT1");
    EXPECT_EQ(conteudo(caminho("lpt1.out")), QByteArray("^XA^XZ\r\n"));
    // This runs even when the EXPECT above fails, so the mapping does not leak into later tests.
    vorna::io::PortMap::instance().clear();
}

// A port name comes from the station's row, which any plant user can change:
// it reaches a device, a network printer or a file of the spool folder, and
// never another file of the station's user.
TEST_F(SaidaImpressoraTest, PortsOutsideDevicesNetworkPrintersAndTheSpoolFolderAreRefused)
{
    // Builds the traps: a symlink to a file outside the folder, a symlink to a folder outside it,
    // a hard link to the outside file, and a FIFO.
    QTemporaryDir fora;
    const QString vitima = fora.filePath("vitima");
    grava(vitima, "intacto");
    ASSERT_TRUE(QFile::link(vitima, caminho("link")));
    ASSERT_TRUE(QFile::link(fora.path(), caminho("pasta-link")));
    // The hard link shares the victim's inode, so the name sits in the folder but is not a plain
    // file of its own.
    ASSERT_EQ(::link(QFile::encodeName(vitima).constData(), QFile::encodeName(caminho("outro-nome")).constData()), 0);
    // The expected error for the FIFO is the system text for ENXIO, which an open for writing
    // without blocking gives on a FIFO with no reader.
    ASSERT_EQ(::mkfifo(QFile::encodeName(caminho("fila")).constData(), 0600), 0);

    const QString recusada = QStringLiteral("Port %1 refused: ");
    struct Caso {
        QString porta;
        QString erro;
    };
    const Caso casos[] = {
        {vitima, recusada.arg(vitima) + "neither a character device nor inside the label spool folder " + dir.path()},
        {"/dev/vorna-impressora-ausente", recusada.arg("/dev/vorna-impressora-ausente") +
                                              "neither a character device nor inside the label spool folder " +
                                              dir.path()},
        {caminho("../fora"), recusada.arg(caminho("../fora")) + "\".\" and \"..\" are not allowed in a port name"},
        {"sub/../../fora", recusada.arg("sub/../../fora") + "\".\" and \"..\" are not allowed in a port name"},
        {caminho("link"), recusada.arg(caminho("link")) + "a link in the label spool folder is not followed"},
        {caminho("pasta-link/vitima"),
         recusada.arg(caminho("pasta-link/vitima")) + "pasta-link is not a folder of the label spool folder"},
        {caminho("outro-nome"),
         recusada.arg(caminho("outro-nome")) + "not a plain file of its own in the label spool folder"},
        {caminho("fila"), "Cannot open " + caminho("fila") + ": No such device or address"},
    };
    // Each case checks abre()'s own reason, and also that the text route hides it behind the one
    // connection message.
    for (const auto& c : casos) {
        const auto porta = PortaImpressora::cria(c.porta);
        EXPECT_FALSE(porta->abre()) << qPrintable(c.porta);
        EXPECT_EQ(porta->errorString(), c.erro);
        EXPECT_EQ(erroTexto(saida, "^XA^XZ", c.porta),
                  "Problemas ao abrir conexão com a porta " + c.porta + " da impressora !");
    }
    // The victim's content staying "intacto" shows that no case wrote through a link.
    EXPECT_EQ(conteudo(vitima), "intacto");
    EXPECT_FALSE(QFile::exists("/dev/vorna-impressora-ausente"));

    // A name relative to the spool folder is a new file there, for its owner and group only.
    saida.EnviaTextoPorta("^XA^XZ", "etiquetas.zpl");
    EXPECT_EQ(conteudo(caminho("etiquetas.zpl")), QByteArray("^XA^XZ\r\n"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(caminho("etiquetas.zpl")).constData(), &st), 0);
    // The mask 0007 picks out the permission bits for others, which must all be clear.
    EXPECT_EQ(st.st_mode & 0007, 0u);

    // Without a spool folder no file is a port.
    PortaImpressora::setPastaSpool({});
    const auto semSpool = PortaImpressora::cria(caminho("novo.prn"));
    EXPECT_FALSE(semSpool->abre());
    EXPECT_EQ(semSpool->errorString(), recusada.arg(caminho("novo.prn")) +
                                           "neither a character device, a network printer (host:port) nor a file of"
                                           " the label spool folder, and no spool folder is configured");
    EXPECT_FALSE(QFile::exists(caminho("novo.prn")));
}

TEST_F(SaidaImpressoraTest, TextReachesAPtyPort)
{
    const QString a = caminho("printer"), b = caminho("station");
    QProcess socat;
    // socat joins two ptys through the links a and b: the label is written to b and read back from
    // a.
    socat.start("socat", {"pty,raw,echo=0,link=" + a, "pty,raw,echo=0,link=" + b});
    ASSERT_TRUE(socat.waitForStarted());
    QDeadlineTimer deadline(5000);
    while (!(QFile::exists(a) && QFile::exists(b)) && !deadline.hasExpired())
        QThread::msleep(20);
    // O_NONBLOCK makes read return at once when nothing has arrived, so the loop below can sleep
    // and check the deadline. O_NOCTTY keeps the pty from becoming the process's controlling
    // terminal.
    const int reader = ::open(QFile::encodeName(a).constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(reader, 0);

    saida.EnviaTextoPorta("^XA^FDpty^FS^XZ", b);

    QByteArray recebido;
    deadline.setRemainingTime(5000);
    while (!recebido.endsWith("\r\n") && !deadline.hasExpired()) {
        char buffer[256];
        const ssize_t n = ::read(reader, buffer, sizeof buffer);
        if (n > 0)
            recebido.append(buffer, n);
        else
            QThread::msleep(10);
    }
    ::close(reader);
    socat.terminate();
    socat.waitForFinished();
    EXPECT_EQ(recebido, QByteArray("^XA^FDpty^FS^XZ\r\n"));
}

TEST_F(SaidaImpressoraTest, DevicePrinterThatStopsTakingDataFailsWithinTheTimeOutAndFreesThePort)
{
    // A serial printer that is switched off: its line takes a few kilobytes
    // into the driver's buffer and then nothing.
    int mestre = -1, escravo = -1;
    char nome[128] = {};
    // The slave end is closed at once, so the code under test opens the device by name. The master
    // stays open but is never read, so writes stall once the pty buffer is full.
    ASSERT_EQ(::openpty(&mestre, &escravo, nome, nullptr, nullptr), 0);
    ::close(escravo);
    const QString dispositivo = QString::fromLocal8Bit(nome);
    QString etiqueta = "^XA";
    // Grows the label past 1 Mi characters, much more than the pty can hold.
    while (etiqueta.size() < 1024 * 1024)
        etiqueta += "^FO10,10^FDlinha de teste^FS";
    etiqueta += "^XZ";

    // The write time-out ends the job; a hang would meet the test's own time-out.
    EXPECT_EQ(erroTexto(saida, etiqueta, dispositivo),
              "Problemas ao abrir conexão com a porta " + dispositivo + " da impressora !");

    // The next label on a port that takes it goes through.
    EXPECT_EQ(erroTexto(saida, "^XA^XZ", caminho("seguinte.prn")), "");
    EXPECT_EQ(conteudo(caminho("seguinte.prn")), QByteArray("^XA^XZ\r\n"));
    ::close(mestre);
}

TEST_F(SaidaImpressoraTest, MissingDeviceIsAnErrorAndNoFileIsMade)
{
    const QString ausente = QStringLiteral("/dev/vorna-impressora-ausente");
    // A path under /dev that does not exist is refused rather than created as a file.
    EXPECT_FALSE(erroTexto(saida, "^XA^XZ", ausente).isEmpty());
    EXPECT_FALSE(QFile::exists(ausente));
}

TEST_F(SaidaImpressoraTest, NetworkPrinterGetsEachLabelAsOneJob)
{
    PrinterSinkProcess sink;
    saida.EnviaTextoPorta("^XA^FD1^FS^XZ", sink.address());
    saida.EnviaTextoPorta("^XA^FD2^FS^XZ", sink.address());
    grava(caminho("etiqueta_55"), "^XA\r\n^FD3^FS\r\n^XZ\r\n");
    // The file's lines are joined, so its job is expected to equal the two text jobs' form, with
    // CRLF only at the end.
    EXPECT_EQ(saida.EnviaArquivoPorta(caminho("etiqueta_55"), sink.address()), 0);

    const QList<QByteArray> jobs = sink.waitForJobs(3);
    ASSERT_EQ(jobs.size(), 3);
    EXPECT_EQ(jobs[0], "^XA^FD1^FS^XZ\r\n");
    EXPECT_EQ(jobs[1], "^XA^FD2^FS^XZ\r\n");
    EXPECT_EQ(jobs[2], "^XA^FD3^FS^XZ\r\n");
}

TEST_F(SaidaImpressoraTest, PrinterThatTalksBackGetsTheWholeLabel)
{
    // A printer that answers with a status line while it takes the label. It
    // listens on its port from the start, so no other program can take it.
    const int ouvinte = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(ouvinte, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(::bind(ouvinte, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // The listener is bound and listening before the thread starts, so the connect cannot arrive
    // too early.
    ASSERT_EQ(::listen(ouvinte, 1), 0);
    ASSERT_EQ(::getsockname(ouvinte, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    QByteArray recebido;
    std::thread impressora([&] {
        const int conexao = ::accept(ouvinte, nullptr, nullptr);
        if (conexao < 0)
            return;
        // sizeof minus 1 leaves out the string's terminating null. The (void)! form silences the
        // unused result of write.
        const char pronta[] = "PRINTER READY\n";
        (void)!::write(conexao, pronta, sizeof pronta - 1);
        char bloco[65536];
        // Reads until the peer closes, so join returns only after the sender has closed its
        // connection.
        for (ssize_t n; (n = ::read(conexao, bloco, sizeof bloco)) > 0;)
            recebido.append(bloco, int(n));
        ::close(conexao);
    });

    QString etiqueta = "^XA";
    // At 512 KiB or more, the status line comes back while the label is still being sent.
    while (etiqueta.size() < 512 * 1024)
        etiqueta += "^FO10,10^FDlinha de teste^FS";
    etiqueta += "^XZ";
    saida.EnviaTextoPorta(etiqueta, QStringLiteral("127.0.0.1:%1").arg(ntohs(addr.sin_port)));
    impressora.join();
    ::close(ouvinte);
    EXPECT_EQ(recebido, etiqueta.toUtf8() + "\r\n");
}

TEST_F(SaidaImpressoraTest, DeadNetworkPrinterFailsWithinTheTimeOut)
{
    PortaSemResposta desligada;
    // A connect that never completes ends within the network time-out. The text route throws, the
    // file route returns 1, and the file route's message names the open step.
    EXPECT_EQ(erroTexto(saida, "^XA^XZ", desligada.endereco()),
              "Problemas ao abrir conexão com a porta " + desligada.endereco() + " da impressora !");

    grava(caminho("etiqueta_7"), "^XA^XZ\r\n");
    EXPECT_EQ(saida.EnviaArquivoPorta(caminho("etiqueta_7"), desligada.endereco()), 1);
    ASSERT_EQ(avisos.avisos.size(), 1);
    EXPECT_EQ(avisos.avisos[0].mensagem, "Problemas ao abrir a porta " + desligada.endereco() + " da impressora !");

    // Nobody listening at all.
    EXPECT_FALSE(erroTexto(saida, "^XA^XZ", "127.0.0.1:1").isEmpty());
}

TEST_F(SaidaImpressoraTest, PrinterThatStopsReadingFailsTheWrite)
{
    PortaQueNaoLe parada;
    // 16 MiB is far more than the small receive buffer and the sender's buffer can hold, so the
    // write must fail.
    const QByteArray grande(16 * 1024 * 1024, 'Z');
    grava(caminho("etiqueta_8"), grande);
    EXPECT_EQ(saida.EnviaArquivoPorta(caminho("etiqueta_8"), parada.endereco()), 1);
    ASSERT_FALSE(avisos.avisos.isEmpty());
    EXPECT_EQ(avisos.avisos[0].mensagem, "Problemas ao enviar dados para a impressora !");
}

TEST_F(SaidaImpressoraTest, PrinterThatHangsUpBeforeTakingTheWholeLabelFails)
{
    // A printer with a small input buffer that stops reading and drops the
    // connection while part of the label still waits in this side's buffer.
    const int ouvinte = ::socket(AF_INET, SOCK_STREAM, 0);
    int pequeno = 4096;
    ::setsockopt(ouvinte, SOL_SOCKET, SO_RCVBUF, &pequeno, sizeof pequeno);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(ouvinte, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::listen(ouvinte, 1);
    socklen_t len = sizeof addr;
    ::getsockname(ouvinte, reinterpret_cast<sockaddr*>(&addr), &len);
    std::thread impressora([ouvinte] {
        const int conexao = ::accept(ouvinte, nullptr, nullptr);
        QThread::msleep(300);
        ::close(conexao); // unread bytes: the connection is reset
    });
    const QString endereco = QStringLiteral("127.0.0.1:%1").arg(ntohs(addr.sin_port));
    // 12 KiB of text is more than the 4096-byte receive buffer holds, so bytes are still unsent
    // when the peer resets the connection.
    EXPECT_EQ(erroTexto(saida, QString(12 * 1024, QLatin1Char('Z')), endereco),
              "Problemas ao abrir conexão com a porta " + endereco + " da impressora !");
    impressora.join();
    ::close(ouvinte);
}

TEST_F(SaidaImpressoraTest, FileLinesReachThePortAsOneLine)
{
    // The file's CRLFs are dropped and one CRLF ends the joined line: "N" + "A50…" + "P1" + CRLF.
    grava(caminho("etiqueta_123"), "N\r\nA50,0,0,1,1,1,N,\"A\xE7\xE3o\"\r\nP1\r\n");
    EXPECT_EQ(saida.EnviaArquivoPorta(caminho("etiqueta_123"), caminho("lpt")), 0);
    // The code page's bytes pass unchanged.
    EXPECT_EQ(conteudo(caminho("lpt")), QByteArray("NA50,0,0,1,1,1,N,\"A\xE7\xE3o\"P1\r\n"));
    EXPECT_TRUE(avisos.avisos.isEmpty());
}

TEST_F(SaidaImpressoraTest, MissingOrEmptyFile)
{
    // A missing file fails silently.
    EXPECT_EQ(saida.EnviaArquivoPorta(caminho("etiqueta_none"), caminho("lpt")), 1);
    EXPECT_TRUE(avisos.avisos.isEmpty());

    // An empty one succeeds and sends nothing.
    grava(caminho("etiqueta_0"), "");
    // An empty file returns 0 without even creating the port file.
    EXPECT_EQ(saida.EnviaArquivoPorta(caminho("etiqueta_0"), caminho("lpt")), 0);
    EXPECT_FALSE(QFile::exists(caminho("lpt")));
    EXPECT_TRUE(avisos.avisos.isEmpty());
}

TEST_F(SaidaImpressoraTest, FileRouteTellsWhichStepFailed)
{
    grava(caminho("etiqueta_1"), "^XA^XZ\r\n");
    struct Caso {
        QString porta;
        QString mensagem;
    };
    const QString semPasta = caminho("no/such/lpt");
    // An open failure names the port. /dev/full opens but rejects the write, so that case gets the
    // send message. PRN and TSPRN have no printer behind them here. Every case uses font size 20
    // with the error sound, where the spool route uses 9.
    for (const Caso& c : {Caso{semPasta, "Problemas ao abrir a porta " + semPasta + " da impressora !"},
                          Caso{"/dev/full", "Problemas ao enviar dados para a impressora !"},
                          Caso{"PRN", "Problemas ao abrir a porta PRN da impressora !"},
                          Caso{"TSPRN", "Problemas ao abrir a porta TSPRN da impressora !"}}) {
        avisos.avisos.clear();
        EXPECT_EQ(saida.EnviaArquivoPorta(caminho("etiqueta_1"), c.porta), 1) << qPrintable(c.porta);
        ASSERT_EQ(avisos.avisos.size(), 1) << qPrintable(c.porta);
        EXPECT_EQ(avisos.avisos[0].mensagem, c.mensagem);
        EXPECT_EQ(avisos.avisos[0].tamanhoFonte, 20);
        EXPECT_TRUE(avisos.avisos[0].somErro);
    }
    // The next good call starts with a clear error flag.
    avisos.avisos.clear();
    EXPECT_EQ(saida.EnviaArquivoPorta(caminho("etiqueta_1"), caminho("lpt")), 0);
}

TEST_F(SaidaImpressoraTest, UnreadableFileIsReported)
{
    // The process's own memory file opens but cannot be read from its start.
    const QString arquivo = "/proc/self/mem";
    // The port file is never created, so the read failure ends the job before the port is opened.
    EXPECT_EQ(saida.EnviaArquivoPorta(arquivo, caminho("lpt")), 1);
    ASSERT_EQ(avisos.avisos.size(), 1);
    EXPECT_EQ(avisos.avisos[0].mensagem, "Problemas ao ler o arquivo de impressão \"/proc/self/mem\"!");
    EXPECT_EQ(avisos.avisos[0].tamanhoFonte, 20);
    EXPECT_FALSE(QFile::exists(caminho("lpt")));
}
