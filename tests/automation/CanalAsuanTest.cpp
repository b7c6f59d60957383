// The OPC channel through the project's OPC library against the PLC
// simulator on loopback: the library's loading, the calls in their order,
// the handshake, and the faults the controller can show.

#include "automation/core/CanalAsuan.h"
#include "automation/core/BibliotecaOpc.h"
#include "automation/core/ErrosAutomacao.h"
#include "tests/automation/CanaisTeste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace vorna::automation;
using namespace vorna::automation::teste;
using namespace std::chrono_literals;

namespace {

// Records the PLC simulator presents through its "item" command. kRegistro1 is 31 characters long
// and kRegistro2 is 30.
const QString kRegistro1 = QStringLiteral("0000012340080000001A1012%12345g");
const QString kRegistro2 = QStringLiteral("0000012340080000002A1005%8000g");

// The folder in the build tree where the loadable OPC library is placed.
QString pastaBiblioteca()
{
    return qEnvironmentVariable("VORNA_BINARY_DIR") + QStringLiteral("/host");
}

ParametrosPlc plcDemo()
{
    // Library file, server name, and the identifier, data and free tags, in the order
    // ParametrosPlc takes them.
    return {QStringLiteral("WTClient.DLL"), QStringLiteral("Simulador.PLC.1"), QStringLiteral("Linha.Ident"),
            QStringLiteral("Linha.Dados"), QStringLiteral("Linha.Livre")};
}

class CanalAsuanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_plc.pronto());
        // Sets the simulator's loopback port before any channel in the test opens, so the library
        // connects to this simulator.
        qputenv("VORNA_PLC_ADDRESS", QByteArrayLiteral("127.0.0.1:") + m_plc.onde().toLatin1());
    }
    // The requests the simulator got, in order, once `ultimo` is among them.
    QStringList chamadasAte(const QString& ultimo)
    {
        // The result of esperar is ignored. On a timeout the calls received so far are still
        // returned, so the comparison that follows shows what is missing.
        esperar([&] { return m_plc.linhasCom(QStringLiteral("call ")).contains(ultimo); });
        return m_plc.linhasCom(QStringLiteral("call "));
    }
    // A command, once the simulator carried it out.
    void comando(const QString& linha)
    {
        m_plc.comando(linha);
        // Waits for the simulator's "did" echo, so the fault or repair is in effect before the
        // next step.
        esperar([&] { return m_plc.linhasCom(QStringLiteral("did ")).contains(linha); });
    }
    // How many times the simulator got a request.
    qsizetype vezes(const QString& chamada) { return m_plc.linhasCom(QStringLiteral("call ")).count(chamada); }

    // Each test builds its own fixture, so every test starts a fresh simulator on its own free
    // port.
    Simulador m_plc{programa("plc-sim", "vorna-plc-sim"), {QStringLiteral("--port"), QStringLiteral("0")}};
    ConsultasFixas m_consultas;
};

} // namespace

// exportacoes() lists the library's exported names in decorated form. nomeExportado strips the
// decoration in the same order, and a name without decoration comes back unchanged.
TEST(BibliotecaOpcTest, ExportNamesLoseTheirDecoration)
{
    const QStringList esperados = {QStringLiteral("ConnectOPC"),
                                   QStringLiteral("AddOPCGroup"),
                                   QStringLiteral("NumberOfOPCItems"),
                                   QStringLiteral("GetOPCItemName"),
                                   QStringLiteral("AddOPCItem"),
                                   QStringLiteral("ReadOPCItem"),
                                   QStringLiteral("ConvertFileTimeToVBDate"),
                                   QStringLiteral("WriteOPCItem"),
                                   QStringLiteral("RemoveOPCItem"),
                                   QStringLiteral("RemoveOPCGroup"),
                                   QStringLiteral("DisconnectOPC")};
    QStringList nomes;
    for (const QString& n : BibliotecaOpc::exportacoes())
        nomes << BibliotecaOpc::nomeExportado(n);
    EXPECT_EQ(nomes, esperados);
    EXPECT_EQ(BibliotecaOpc::nomeExportado(QStringLiteral("Plain")), QStringLiteral("Plain"));
}

TEST(BibliotecaOpcTest, LoadingFailuresSayWhy)
{
    QTemporaryDir pasta;
    QFile texto(pasta.filePath(QStringLiteral("Texto.DLL")));
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.write("not a library\n");
    texto.close();
    // Returns the exception text from carregar, or an empty string when loading succeeds.
    const auto erroDe = [](const QString& dir, const QString& arquivo) {
        try {
            BibliotecaOpc::carregar(dir, arquivo);
        } catch (const std::exception& e) {
            return QString::fromStdString(e.what());
        }
        return QString();
    };
    // An empty file name falls back to WTClient.DLL, which the empty temporary folder lacks.
    EXPECT_EQ(erroDe(pasta.path(), QString()),
              QStringLiteral("Ocorreu uma falha na carga da biblioteca dinâmica \"WTClient.DLL\"!"));
    // A name that carries a directory is refused before any loading is attempted.
    EXPECT_EQ(erroDe(pasta.path(), QStringLiteral("../host/WTClient.DLL")),
              QStringLiteral("O nome da biblioteca \"../host/WTClient.DLL\" não é um nome de arquivo."));
    EXPECT_TRUE(erroDe(pasta.path(), QStringLiteral("Texto.DLL")).contains(QStringLiteral("Texto.DLL")));
    // A library of the system: loadable, none of the calls.
    const QString libm = QStringLiteral("libm.so.6");
    QString pastaLibm;
    // Searches the usual library folders; when more than one has libm, the last one found is used.
    for (const char* d : {"/lib/x86_64-linux-gnu", "/usr/lib/x86_64-linux-gnu", "/lib64", "/usr/lib64"})
        if (QFile::exists(QDir(QLatin1String(d)).filePath(libm)))
            pastaLibm = QLatin1String(d);
    ASSERT_FALSE(pastaLibm.isEmpty());
    // libm loads but lacks all eleven calls, and the message lists them in the library's order.
    EXPECT_EQ(erroDe(pastaLibm, libm),
              QStringLiteral("A biblioteca dinâmica \"libm.so.6\" não exporta: ConnectOPC, AddOPCGroup, "
                             "NumberOfOPCItems, GetOPCItemName, AddOPCItem, ReadOPCItem, ConvertFileTimeToVBDate, "
                             "WriteOPCItem, RemoveOPCItem, RemoveOPCGroup, DisconnectOPC."));
    // The real library in the build tree loads without error when no file name is given.
    EXPECT_NO_THROW(BibliotecaOpc::carregar(pastaBiblioteca(), QString()));
}

TEST_F(CanalAsuanTest, ItemsComeThroughTheHandshakeInTheLibrarysCallOrder)
{
    CanalAsuan canal(plcDemo(), pastaBiblioteca());
    AvisosGravados avisos;
    ASSERT_TRUE(canal.abrir(avisos));
    // An empty falhaAbertura means abrir found nothing to record.
    EXPECT_EQ(canal.falhaAbertura(), QString());
    EXPECT_TRUE(avisos.lista.isEmpty());

    // Connection, group, the server's items, then one handle per tag.
    QStringList abertura = {QStringLiteral("CONNECT Simulador.PLC.1"), QStringLiteral("GROUP 0 0"),
                            QStringLiteral("COUNT")};
    // One NAME request per index, 0 to 33.
    for (int i = 0; i < 34; ++i)
        abertura << QStringLiteral("NAME %1").arg(i);
    // Handles follow the ADD order: Livre is item 1, Ident is item 2, and Dados[0..31] are items 3
    // to 34. The WRITE and READ calls below use these numbers.
    abertura << QStringLiteral("ADD 1 Linha.Livre") << QStringLiteral("ADD 1 Linha.Ident");
    for (int i = 0; i < 32; ++i)
        abertura << QStringLiteral("ADD 1 Linha.Dados[%1]").arg(i);
    EXPECT_EQ(chamadasAte(QStringLiteral("ADD 1 Linha.Dados[31]")), abertura);

    LeitorCanal leitor(canal, m_consultas);
    // The line says it is free, then polls the identifier: "0" composes nothing.
    ASSERT_TRUE(esperar([&] { return vezes(QStringLiteral("READ 1 2")) >= 3; }));
    EXPECT_EQ(leitor.quantos(), 0U);
    const QStringList ocioso = m_plc.linhasCom(QStringLiteral("call ")).mid(abertura.size(), 2);
    EXPECT_EQ(ocioso, (QStringList{QStringLiteral("WRITE 1 1 1"), QStringLiteral("READ 1 2")}));

    m_plc.comando(QStringLiteral("item ") + kRegistro1);
    m_plc.comando(QStringLiteral("item ") + kRegistro2);
    ASSERT_TRUE(esperar([&] { return leitor.quantos() == 2; }));
    EXPECT_EQ(leitor.registros(), (QStringList{kRegistro1, kRegistro2}));
    EXPECT_EQ(leitor.itens()[0].registro.vERRO, QString());

    // One item: identifier "1", data tags up to the first code 0, then "0"
    // written so that the controller clears its identifier.
    const QStringList chamadas = m_plc.linhasCom(QStringLiteral("call "));
    const qsizetype dados = chamadas.indexOf(QStringLiteral("READ 1 3"));
    ASSERT_GT(dados, 0);
    EXPECT_EQ(chamadas[dados - 1], QStringLiteral("READ 1 2"));
    // Worked example: the 31 characters of kRegistro1 are read from items 3 to 33, and one more
    // read, item 34, returns the terminating code 0. That is 32 reads, one per data tag.
    for (int i = 0; i <= kRegistro1.size(); ++i)
        EXPECT_EQ(chamadas[dados + i], QStringLiteral("READ 1 %1").arg(3 + i));
    // After the data reads, Livre is set to 0 and then back to 1, ready for the next item.
    EXPECT_EQ(chamadas[dados + kRegistro1.size() + 1], QStringLiteral("WRITE 1 1 0"));
    EXPECT_EQ(chamadas[dados + kRegistro1.size() + 2], QStringLiteral("WRITE 1 1 1"));

    // The stop, from this thread while the reader polls: "0", tags, group, bye.
    canal.interromper();
    canal.fechar();
    leitor.parar();
    QStringList fim = chamadasAte(QStringLiteral("BYE"));
    // Earlier items also wrote 0 to Livre; only the last write starts the shutdown sequence.
    const qsizetype escrita = fim.lastIndexOf(QStringLiteral("WRITE 1 1 0"));
    fim = fim.mid(escrita);
    // One write, 34 REMOVE calls (one per added handle, starting at item 1), then UNGROUP and BYE.
    ASSERT_EQ(fim.size(), 1 + 34 + 2);
    EXPECT_EQ(fim[1], QStringLiteral("REMOVE 1 1"));
    EXPECT_EQ(fim[35], QStringLiteral("UNGROUP 1"));
    EXPECT_EQ(fim[36], QStringLiteral("BYE"));
    EXPECT_FALSE(canal.conectado());
}

TEST_F(CanalAsuanTest, EachOutageGivesOneErrorAndReadingResumes)
{
    CanalAsuan canal(plcDemo(), pastaBiblioteca());
    // A short pause after each failure lets the reconnections happen within esperar's time limit.
    canal.setPausaAposFalha(50ms);
    AvisosGravados avisos;
    ASSERT_TRUE(canal.abrir(avisos));
    LeitorCanal leitor(canal, m_consultas);
    const auto erroDo = [&](std::size_t i) { return leitor.itens().at(i).registro.vERRO; };

    // An identifier stuck at "1": the same item again is a resend.
    m_plc.comando(QStringLiteral("stuck on"));
    m_plc.comando(QStringLiteral("item ") + kRegistro1);
    // While the identifier stays at "1", the same item is counted as a resend again and again, and
    // it is passed on only once.
    ASSERT_TRUE(esperar([&] { return canal.reenvios() >= 3; }));
    EXPECT_EQ(leitor.quantos(), 1U);
    m_plc.comando(QStringLiteral("stuck off"));
    m_plc.comando(QStringLiteral("item ") + kRegistro2);
    ASSERT_TRUE(esperar([&] { return leitor.quantos() == 2; }));

    // A code that is no character.
    m_plc.comando(QStringLiteral("badcodes ") + kRegistro1);
    ASSERT_TRUE(esperar([&] { return leitor.quantos() == 3; }));
    // Codes that map to no character give an item carrying E9997.
    EXPECT_EQ(erroDo(2), erro::E9997);

    // The identifier tag gone: one error however long it lasts.
    const qsizetype conexoes = vezes(QStringLiteral("CONNECT Simulador.PLC.1"));
    m_plc.comando(QStringLiteral("missing Linha.Ident"));
    // Three or more reconnections while the tag is missing still yield only the fourth item, with
    // E9996. The error is reported once per outage, not once per attempt.
    ASSERT_TRUE(esperar([&] { return vezes(QStringLiteral("CONNECT Simulador.PLC.1")) >= conexoes + 3; }));
    EXPECT_EQ(leitor.quantos(), 4U);
    EXPECT_EQ(erroDo(3), erro::E9996);
    m_plc.comando(QStringLiteral("restore Linha.Ident"));
    m_plc.comando(QStringLiteral("item ") + kRegistro1);
    ASSERT_TRUE(esperar([&] { return leitor.quantos() == 5; }));
    EXPECT_EQ(leitor.registros()[4], kRegistro1);

    // The server gone and back.
    m_plc.comando(QStringLiteral("gone"));
    ASSERT_TRUE(esperar([&] { return leitor.quantos() == 6; }));
    EXPECT_EQ(erroDo(5), erro::E9996);
    m_plc.comando(QStringLiteral("back"));
    m_plc.comando(QStringLiteral("item ") + kRegistro2);
    ASSERT_TRUE(esperar([&] { return leitor.quantos() == 7; }));
    EXPECT_EQ(leitor.registros()[6], kRegistro2);
    // After the server comes back, reading resumes and the next item has no error.
    EXPECT_EQ(erroDo(6), QString());
}

TEST_F(CanalAsuanTest, OpeningFailures)
{
    // Each case gives its name, a change to the parameters or library folder, an optional
    // simulator command, the expected abrir result, the recorded failure and the warnings.
    struct Caso {
        const char* nome;
        std::function<void(ParametrosPlc&, QString& pasta)> ajuste;
        const char* comando;
        bool abre;
        QString falha;
        QStringList avisos;
    };
    QTemporaryDir vazia;
    // Matches the "title|text" format in which AvisosGravados stores warnings.
    const QString titulo = QStringLiteral(".:: Advertência ::.|");
    // Two groups of outcomes: a missing tag name, library or data tag lets abrir return true,
    // records the failure and gives no warning; the wrong server or a server that is down makes
    // abrir return false and gives one E9995 warning.
    const std::vector<Caso> casos = {
        {"tag sem nome", [](ParametrosPlc& p, QString&) { p.TagIdent.clear(); }, "", true, erro::E9994, {}},
        {"sem biblioteca",
         [&](ParametrosPlc&, QString& pasta) { pasta = vazia.path(); },
         "",
         true,
         erro::E9994 + QStringLiteral(": Ocorreu uma falha na carga da biblioteca dinâmica \"WTClient.DLL\"!"),
         {}},
        {"outro servidor",
         [](ParametrosPlc& p, QString&) { p.TagServer = QStringLiteral("Outro.PLC"); },
         "",
         false,
         QString(),
         {titulo + erro::E9995}},
        {"servidor fora", [](ParametrosPlc&, QString&) {}, "gone", false, QString(), {titulo + erro::E9995}},
        {"tag de dados ausente", [](ParametrosPlc&, QString&) {}, "missing Linha.Dados[7]", true, erro::E9993, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ParametrosPlc plc = plcDemo();
        QString pasta = pastaBiblioteca();
        c.ajuste(plc, pasta);
        // An empty command means the case needs no fault in the simulator.
        if (*c.comando)
            comando(QLatin1String(c.comando));
        CanalAsuan canal(plc, pasta);
        AvisosGravados avisos;
        EXPECT_EQ(canal.abrir(avisos), c.abre);
        EXPECT_EQ(canal.falhaAbertura(), c.falha);
        EXPECT_EQ(avisos.lista, c.avisos);
        // Both repairs are sent after every case, so the next case starts against a healthy
        // simulator whatever the current case broke.
        comando(QStringLiteral("back"));
        comando(QStringLiteral("restore Linha.Dados[7]"));
    }
}
