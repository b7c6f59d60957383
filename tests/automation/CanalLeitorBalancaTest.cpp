/*
 * Tests the channel that pairs a bar-code reader with a serial scale. Each device is a simulator
 * on a pseudo-terminal that PortMap links to COM6 and COM3 inside a temporary folder. A code of
 * the right length from the reader opens a weighing window whose length and error come from
 * ConsultasFixas::janela. The last weight read during the window is appended in grams to the code
 * to make the record. Wrong-length codes, a silent scale, a rejected box, an unsupported scale
 * model and a stop during a window each have their own outcome.
 */
#include "automation/core/CanalLeitorBalanca.h"
#include "automation/core/ErrosAutomacao.h"
#include "devices/RotinasPeriferico.h"
#include "platform/io/PortMap.h"
#include "tests/automation/CanaisTeste.h"
#include "tools/sim-common/PtyPair.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorna::automation;
using namespace vorna::automation::teste;
using vorna::devices::TParametrizacaoPeriferico;
using vorna::io::PortMap;

namespace {

// The 25-character code header that the reader sends; weighing appends the weight to it.
const QString kCabeca = QStringLiteral("0000012340000004567A1012%");

class CanalLeitorBalancaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        qputenv("TMPDIR", m_tmp.path().toLocal8Bit()); // PORT.INI stays in this test's folder
        // Clearing first keeps mappings from other tests out. TearDown clears again for the tests
        // that follow.
        PortMap::instance().clear();
        PortMap::instance().setMapping(QStringLiteral("COM6"), link("reader"));
        PortMap::instance().setMapping(QStringLiteral("COM3"), link("scale"));
        // By default the window is 600 ms with no error; individual tests change this before
        // reading starts.
        m_consultas.janela = {600, {}};
    }
    void TearDown() override { PortMap::instance().clear(); }

    QString link(const char* nome) const { return m_tmp.filePath(QLatin1String(nome)); }

    Simulador leitor()
    {
        // The prefix and suffix match the STX start and the CR end that parametros() sets for the
        // reader.
        return Simulador(programa("reader-sim", "vorna-reader-sim"),
                         {QStringLiteral("--pty"), link("reader"), QStringLiteral("--prefix"), QStringLiteral("\\x02"),
                          QStringLiteral("--suffix"), QStringLiteral("\\r")});
    }
    Simulador balanca(const char* protocolo, const char* peso)
    {
        return Simulador(programa("scale-sim", "vorna-scale-sim"),
                         {QStringLiteral("--pty"), link("scale"), QStringLiteral("-p"), QLatin1String(protocolo),
                          QStringLiteral("-w"), QLatin1String(peso), QStringLiteral("-i"), QStringLiteral("40")});
    }

    // Reader on COM6 (codes between STX and CR), a generic scale on COM3 that
    // tells a stable weight from a moving one.
    static TParametrizacaoPeriferico parametros()
    {
        TParametrizacaoPeriferico p = leitorEBalancaGenerica();
        p.BitsDadosLeitor = 8;
        p.BitsParadaLeitor = 1;
        p.StringInicioLeitor = QString(QChar(2));
        p.BitsSegundos = 9600;
        p.BitsDados = 8;
        p.BitsParada = 1;
        p.UtilizaEstabilizacaoBalanca = 1;
        p.PosicoesInicioEstab = 2;
        p.CaracterEstab = QStringLiteral("S");
        p.CaracterOsc = QStringLiteral("M");
        return p;
    }

    QTemporaryDir m_tmp;
    ConsultasFixas m_consultas;
    AvisosGravados m_avisos;
};

} // namespace

TEST_F(CanalLeitorBalancaTest, ReaderMessageOpensAWindowAndTheLastReadingWins)
{
    Simulador codigos = leitor();
    Simulador escala = balanca("generic", "12.345");
    ASSERT_TRUE(codigos.pronto() && escala.pronto());
    CanalLeitorBalanca canal(parametros());
    ASSERT_TRUE(canal.abrir(m_avisos)) << m_avisos.lista.join(u'\n').toStdString();
    // Set before LeitorCanal starts, so the first window lasts 1500 ms.
    m_consultas.janela = {1500, {}};
    LeitorCanal linha(canal, m_consultas);

    codigos.comando(kCabeca);
    ASSERT_TRUE(esperar([&] { return canal.pesagemAtiva(); }));
    // The weight changes while the window is open, so the record holds 7500g and not the
    // simulator's starting 12.345.
    escala.comando(QStringLiteral("weight 7.5"));
    ASSERT_TRUE(esperar([&] { return linha.quantos() == 1; }));
    EXPECT_EQ(linha.registros(), QStringList{kCabeca + QStringLiteral("7500g")});
    EXPECT_EQ(linha.itens()[0].registro.vERRO, QString());
    // The window runs its full length even though a reading arrived before the end.
    EXPECT_GE(canal.duracaoUltimaJanela(), 1500);
    EXPECT_EQ(linha.status().passos(), QStringList{QStringLiteral("Sincronizar")});

    // Wrong lengths never weigh.
    for (const QString& errado : {kCabeca.left(24), kCabeca + QStringLiteral("X")})
        codigos.comando(errado);
    ASSERT_TRUE(esperar([&] { return linha.quantos() == 3; }));
    linha.parar();
    const auto itens = linha.itens();
    EXPECT_EQ(itens[1].registro.FRetorno, QStringLiteral("00000000000000000000000000000g"));
    EXPECT_EQ(itens[1].registro.vERRO, erro::E0019 + QStringLiteral(": ") + kCabeca.left(24));
    EXPECT_EQ(itens[2].registro.vERRO, erro::E0019 + QStringLiteral(": ") + kCabeca + u'X');
    // The wrong-length items add no status step; only the weighed code added Sincronizar.
    EXPECT_EQ(linha.status().passos().size(), 1);
    canal.fechar();
}

TEST_F(CanalLeitorBalancaTest, SilentScaleBoxRejectedByItsLineOrNoBox)
{
    // The pseudo-terminal exists but nothing writes to it, so the scale stays silent.
    vorna::tools::PtyPair escalaMuda(link("scale"));
    ASSERT_TRUE(escalaMuda.start());
    Simulador codigos = leitor();
    ASSERT_TRUE(codigos.pronto());
    CanalLeitorBalanca canal(parametros());
    ASSERT_TRUE(canal.abrir(m_avisos)) << m_avisos.lista.join(u'\n').toStdString();
    m_consultas.janela = {300, {}};
    LeitorCanal linha(canal, m_consultas);

    // With no reading, the item keeps only the header as its record and carries E0002.
    codigos.comando(kCabeca);
    ASSERT_TRUE(esperar([&] { return linha.quantos() == 1; }));
    // The window's own error is passed on unchanged for the rejected box.
    m_consultas.janela = {300, erro::E0014};
    codigos.comando(kCabeca);
    ASSERT_TRUE(esperar([&] { return linha.quantos() == 2; }));
    // This header has zeros in place of the 4567 that the others carry, and its item gets E0001.
    codigos.comando(QStringLiteral("0000012340000000000A1012%"));
    ASSERT_TRUE(esperar([&] { return linha.quantos() == 3; }));
    linha.parar();
    const auto itens = linha.itens();
    EXPECT_EQ(itens[0].registro.vERRO, erro::E0002);
    EXPECT_EQ(itens[0].registro.FRetorno, kCabeca);
    EXPECT_EQ(itens[1].registro.vERRO, erro::E0014);
    EXPECT_EQ(itens[2].registro.vERRO, erro::E0001);
    EXPECT_EQ(linha.status().passos(), QStringList{QStringLiteral("Sincronizar")});
    canal.fechar();
}

TEST_F(CanalLeitorBalancaTest, ToledoIsReadOtherModelsAreRefused)
{
    TParametrizacaoPeriferico toledo = parametros();
    toledo.TipoRotinaBalanca = QStringLiteral("T");
    toledo.Balanca = QStringLiteral("TOLEDO");
    toledo.CaracterEstab = QStringLiteral("E");
    // balancaSuportada is static and checks the parameters without opening any port.
    EXPECT_TRUE(CanalLeitorBalanca::balancaSuportada(toledo));

    Simulador codigos = leitor();
    Simulador escala = balanca("toledo", "3.250");
    ASSERT_TRUE(codigos.pronto() && escala.pronto());
    CanalLeitorBalanca canal(toledo);
    ASSERT_TRUE(canal.abrir(m_avisos)) << m_avisos.lista.join(u'\n').toStdString();
    LeitorCanal linha(canal, m_consultas);
    codigos.comando(kCabeca);
    ASSERT_TRUE(esperar([&] { return linha.quantos() == 1; }));
    linha.parar();
    // The Toledo simulator's 3.250 becomes 3250g, read with stability character "E".
    EXPECT_EQ(linha.registros(), QStringList{kCabeca + QStringLiteral("3250g")});
    canal.fechar();

    TParametrizacaoPeriferico lider = parametros();
    lider.TipoRotinaBalanca = QStringLiteral("T");
    lider.Balanca = QStringLiteral("LIDER");
    CanalLeitorBalanca recusado(lider);
    // The unsupported model is refused at abrir. The single warning names it, and the Toledo
    // opening above added no warnings.
    EXPECT_FALSE(recusado.abrir(m_avisos));
    ASSERT_EQ(m_avisos.lista.size(), 1);
    EXPECT_TRUE(m_avisos.lista[0].contains(QStringLiteral("LIDER")));
}

TEST_F(CanalLeitorBalancaTest, AStopEndsAWindowAndGivesNothing)
{
    Simulador codigos = leitor();
    Simulador escala = balanca("generic", "12.345");
    ASSERT_TRUE(codigos.pronto() && escala.pronto());
    CanalLeitorBalanca canal(parametros());
    ASSERT_TRUE(canal.abrir(m_avisos));
    // A one-minute window makes sure the stop, not the timeout, is what ends it.
    m_consultas.janela = {60000, {}};
    LeitorCanal linha(canal, m_consultas);
    codigos.comando(kCabeca);
    ASSERT_TRUE(esperar([&] { return canal.pesagemAtiva(); }));
    linha.parar(); // returns at once, not after a minute
    EXPECT_EQ(linha.quantos(), 0u);
    // Stopping closes the open window and produces no item.
    EXPECT_FALSE(canal.pesagemAtiva());
    canal.fechar();
}
