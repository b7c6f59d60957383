/*
 * Checks how the scale readers turn raw text into a weight and a stability flag. TBalanca is
 * configured through public fields: processarString parses one frame and exposes Peso, PesoEstavel
 * and StringProcessada, and geraStringLeitura cuts frames out of a TCP stream that arrives in
 * chunks. The per-model readers (LeituraLider, LeituraToledo, LeituraLibraTek, LeituraDigitron)
 * each parse one line under a TParametrizacaoPeriferico. PacketSplitter cuts a serial stream into
 * packets and can drop a frame that was cut short. Every test starts with '.' as the decimal
 * separator, set by the fixture, because parsing depends on the separator in force.
 */
#include "devices/LeitoresBalanca.h"
#include "devices/PacketSplitter.h"
#include "devices/RotinasTexto.h"
#include "devices/TBalanca.h"
#include "platform/sys/FormatSettings.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

using namespace vorna::devices;

namespace {

// Start and end control characters that frame most of the messages in the tables below.
const QString STX = QString(QChar(2));
const QString ETX = QString(QChar(3));
const QString CR = QStringLiteral("\r");
const QString LF = QStringLiteral("\n");

// setUp runs before each test, so a test that changes the separator cannot leak it into the next
// one.
class ParsingTest : public ::testing::Test {
protected:
    // The serial packet handler switches the process to '.' before reading.
    void SetUp() override { vorna::sys::setDecimalSeparator(u'.'); }
};

// One frame to feed, and the state the scale must report after it: weight, stability, and whether
// the frame was accepted.
struct Passo {
    QString frame;
    double peso;
    bool estavel;
    bool processada;
};

// Each case configures a fresh TBalanca and then feeds its steps in order, so a step's expectation
// includes what earlier steps left behind.
struct CasoGenerico {
    const char* nome;
    std::function<void(TBalanca&)> configurar;
    std::vector<Passo> passos;
};

// Positions count from 1, with the start character included. In STX + "S 012345" + CR, position 2
// holds 'S' (stable) and positions 4 to 9 hold "012345", which with 3 decimals reads as 12.345.
void estabilidadePorCaracter(TBalanca& b)
{
    b.PosicaoInicioPeso = 4;
    b.TamanhoPeso = 6;
    b.CasasDecimaisPeso = 3;
    b.UtilizaEstabilizacaoBalanca = 1;
    b.PosicaoCaracterEstabilizacao = 2;
    b.CaracterPesoEstavel = QStringLiteral("S");
}

// Weight in positions 1 to 5 with 3 decimals, so "05000" reads as 5.0. There is no stability
// character, so the only way to reach stability is a run of equal readings.
void leiturasRepetidas(TBalanca& b, int quantidade)
{
    b.PosicaoInicioPeso = 1;
    b.TamanhoPeso = 5;
    b.CasasDecimaisPeso = 3;
    b.UtilizaEstabilizacaoBalanca = 0;
    b.QuantidadeVerificacoesPeso = quantidade;
}

} // namespace

// Before the loop, the first case's frames trace rules of the field: the comma is dropped
// ("01,345" gives 1.345). A minus sign, a letter, an inner blank or a frame too short for the
// field each leave the previous weight in place.
TEST_F(ParsingTest, GenericFramesTable)
{
    const std::vector<CasoGenerico> casos = {
        {"stability character, comma dropped, minus keeps previous",
         estabilidadePorCaracter,
         {{STX + "S 012345" + CR, 12.345, true, true},
          {STX + "S 01,345" + CR, 1.345, true, true},
          {STX + "S -12345" + CR, 1.345, true, true},
          {STX + "M 002000" + CR, 2.0, false, true},
          {STX + "S 0020x0" + CR, 2.0, true, true},
          {STX + "S 12 345" + CR, 2.0, true, true},
          {STX + "S 1.2345" + CR, 12.345, true, true},
          {STX + "S" + CR, 12.345, true, true}}},
        {"three equal readings with two verifications",
         [](TBalanca& b) { leiturasRepetidas(b, 2); },
         {{"05000", 5.0, false, true},
          {"05000", 5.0, false, true},
          {"05000", 5.0, true, true},
          {"05001", 5.001, false, true}}},
        {"no verifications and no character: never stable",
         [](TBalanca& b) { leiturasRepetidas(b, 0); },
         {{"05000", 5.0, false, true}, {"05000", 5.0, false, true}, {"05000", 5.0, false, true}}},
        {"unknown stability mode is never stable",
         [](TBalanca& b) {
             // Stability mode 2 is not one the reader knows, so even repeated readings with one
             // verification are never stable.
             leiturasRepetidas(b, 1);
             b.UtilizaEstabilizacaoBalanca = 2;
         },
         {{"05000", 5.0, false, true}, {"05000", 5.0, false, true}}},
        {"weight on demand: every reading stable",
         [](TBalanca& b) {
             leiturasRepetidas(b, 0);
             // With this protocol flag, every reading counts as stable without any verification.
             b.UtilizaProtocoloPrt1 = true;
         },
         {{"07250", 7.25, true, true}}},
        {"exact frame length: a short frame changes nothing",
         [](TBalanca& b) {
             estabilidadePorCaracter(b);
             // With a buffer size of 20, only frames of exactly 20 characters are accepted. "xM
             // 099999" plus 10 dots is 19 characters, so it is rejected and 12.345 stays; the same
             // frame at 20 characters reads as 99.999, unstable.
             b.TamanhoBuffer = 20;
         },
         {{"xS 012345" + QString(11, u'.'), 12.345, true, true},
          {"xM 099999" + QString(10, u'.'), 12.345, true, false},
          {"xM 099999" + QString(11, u'.'), 99.999, false, true}}},
        {"stability position counts line feeds, the weight field does not",
         [](TBalanca& b) {
             b.PosicaoInicioPeso = 1;
             b.TamanhoPeso = 6;
             b.CasasDecimaisPeso = 3;
             b.UtilizaEstabilizacaoBalanca = 1;
             b.PosicaoCaracterEstabilizacao = 1;
             // A line feed at stability position 1 marks the frame stable. The weight field
             // starting at position 1 still reads "012345" past the line feed, while a trailing
             // line feed leaves the reading unstable.
             b.CaracterPesoEstavel = LF;
         },
         {{LF + "012345", 12.345, true, true}, {"012345" + LF, 12.345, false, true}}},
        {"sequence indicator: a new weighing starts at zero",
         [](TBalanca& b) {
             // The two-character sequence indicator at position 1 decides the weight. The first
             // frame with a new indicator ("12", then "13") reads 0, and a repeat carries the
             // weight; a trailing CR LF does not disturb this.
             b.FormaEnvioPeso = 1;
             b.PosicaoInicioIndicadorPesagem = 1;
             b.TamanhoPeso = 6;
             b.CasasDecimaisPeso = 3;
             b.UtilizaEstabilizacaoBalanca = 1;
         },
         {{"12 005000", 0.0, true, true},
          {"12 005000", 5.0, true, true},
          {"12 005100" + CR + LF, 5.1, true, true},
          {"13 007000", 0.0, true, true},
          {"13 007000", 7.0, true, true}}},
        {"bracketed frames: the same value three times",
         [](TBalanca& b) {
             // Bracketed frames must repeat: the first two "[12.345]" are not accepted and the
             // weight stays 0, and the third is accepted. A 'U' prefix gives an unstable reading,
             // and malformed brackets are rejected and keep 12.345.
             b.ProtocoloCapturaPeso = 2;
             b.UtilizaEstabilizacaoBalanca = 1;
         },
         {{"[12.345]", 0.0, true, false},
          {"[12.345]", 0.0, true, false},
          {"[12.345]" + CR, 12.345, true, true},
          {"[U12.345]", 12.345, false, true},
          {"[1U2.345]", 12.345, true, false},
          {"[1.2.3]", 12.345, true, false},
          {"[[1.0]", 12.345, true, false}}},
    };

    // SCOPED_TRACE adds the case name and step number to any failure message, so a mismatch shows
    // which row failed.
    for (const CasoGenerico& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBalanca balanca;
        caso.configurar(balanca);
        int n = 0;
        for (const Passo& passo : caso.passos) {
            SCOPED_TRACE(++n);
            balanca.processarString(passo.frame);
            // A tolerance is used because the weight comes from parsing text into a double.
            EXPECT_NEAR(balanca.Peso(), passo.peso, 1e-9);
            EXPECT_EQ(balanca.PesoEstavel(), passo.estavel);
            EXPECT_EQ(balanca.StringProcessada, passo.processada);
        }
    }
}

// The weight field is six characters with no decimals. Only the separator in force changes how
// "12.3.4" reads.
TEST_F(ParsingTest, WeightFieldFollowsTheDecimalSeparatorInForce)
{
    TBalanca balanca;
    leiturasRepetidas(balanca, 1);
    balanca.TamanhoPeso = 6;
    balanca.CasasDecimaisPeso = 0;
    // With ',' in force, the text left after the drop is not a number, and the fresh scale reports
    // 0.0.
    vorna::sys::setDecimalSeparator(u',');
    balanca.processarString("12.3.4"); // one '.' is dropped, "123.4" is no number with ','
    EXPECT_EQ(balanca.Peso(), 0.0);
    // With '.' in force, the same frame reads as 123.4.
    vorna::sys::setDecimalSeparator(u'.');
    balanca.processarString("12.3.4");
    EXPECT_DOUBLE_EQ(balanca.Peso(), 123.4);
}

TEST_F(ParsingTest, TcpFramesAcrossChunksAndCap)
{
    // This 25-character body is the frame the cutter must hand back without its start character.
    const QString corpo = QStringLiteral("S 012345 kg ABCDEFGHIJKLM"); // 25 characters
    ASSERT_EQ(corpo.size(), 25);

    { // "xx" + start + 25 characters in chunks of 10
        // "xx" + STX + 25 characters makes 28 characters, fed as chunks of 10, 10 and 8. Only the
        // last chunk completes the frame, and the reception buffer ends empty.
        TBalanca b;
        b.CaracterInicioString = 2;
        const QString fluxo = "xx" + STX + corpo;
        QStringList saidas;
        for (qsizetype i = 0; i < fluxo.size(); i += 10)
            saidas << b.geraStringLeitura(fluxo.mid(i, 10));
        EXPECT_EQ(saidas, (QStringList{"", "", corpo}));
        EXPECT_EQ(b.tamanhoBufferRecepcao(), 0);
    }
    { // one byte at a time: exactly one frame, on the last byte
        // The garbage before the start character is skipped. The frame appears only when its last
        // byte arrives, and only once.
        TBalanca b;
        b.CaracterInicioString = 2;
        const QString fluxo = "garbage" + STX + corpo;
        int frames = 0;
        for (qsizetype i = 0; i < fluxo.size(); ++i) {
            const QString f = b.geraStringLeitura(fluxo.mid(i, 1));
            if (!f.isEmpty()) {
                ++frames;
                EXPECT_EQ(i, fluxo.size() - 1);
                EXPECT_EQ(f, corpo);
            }
        }
        EXPECT_EQ(frames, 1);
    }
    { // two frames in one reception: one per call, the second on the next call
        // With a buffer size of 8, each frame is the 8 characters after a start character. A
        // reception holding two frames gives the first one now and the second on the next call
        // with empty input; the call after that gives nothing.
        TBalanca b;
        b.CaracterInicioString = 2;
        b.TamanhoBuffer = 8;
        EXPECT_EQ(b.geraStringLeitura(STX + "00012345" + STX + "00067890"), "00012345");
        EXPECT_EQ(b.geraStringLeitura(QString()), "00067890");
        EXPECT_EQ(b.geraStringLeitura(QString()), "");
    }
    { // no start character: the buffer keeps its last 200 characters
        // 30 chunks of 37 characters make 1110 characters with no start character. The buffer is
        // trimmed to TamanhoBuffer's maximum, and a later start character still yields a whole
        // frame.
        TBalanca b;
        b.CaracterInicioString = 2;
        for (int i = 0; i < 30; ++i)
            EXPECT_EQ(b.geraStringLeitura(QString(37, u'x')), "");
        EXPECT_EQ(b.tamanhoBufferRecepcao(), TBalanca::TamanhoMaximoBuffer);
        EXPECT_EQ(b.geraStringLeitura(STX + corpo), corpo);
    }
}

// RetornaValor returns the text between the last complete start/end pair ("a<1>b<22>c" gives "22",
// "<1><2" gives "1"). A missing end, an empty start or identical delimiters give an empty string.
TEST_F(ParsingTest, RetornaValorAndSomenteNumeros)
{
    const struct {
        const char* texto;
        const char* esperado;
    } casos[] = {
        {"<1>", "1"}, {"a<1>b<22>c", "22"}, {"x>y<3>", "3"}, {"<1", ""}, {"", ""},
        {">>", ""},   {"<1><2", "1"},       {"<<9>", "<9"},  {"<>", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(RetornaValor("<", ">", c.texto), QString::fromLatin1(c.esperado)) << c.texto;
    EXPECT_EQ(RetornaValor("", ">", "<1>"), "");
    EXPECT_EQ(RetornaValor("|", "|", "|1|2|"), "");

    // Only digits survive: sign, separators, letters and blanks are all dropped.
    EXPECT_EQ(SomenteNumeros(" a1b2 3.,-9"), "1239");
    EXPECT_EQ(SomenteNumeros(""), "");
}

namespace {

// Builds settings marked as configured, with start and end character codes, the stable and
// oscillating markers, and the number of decimals.
TParametrizacaoPeriferico parametros(int inicio, int fim, const char* estab, const char* osc, int decimais)
{
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.CaracterInicio = inicio;
    p.CaracterFim = fim;
    p.CaracterEstab = QString::fromLatin1(estab);
    p.CaracterOsc = QString::fromLatin1(osc);
    p.NumeroDecimais = decimais;
    return p;
}

// The reader runs lazily through ler, so each case builds its call from the settings captured by
// reference.
struct CasoModelo {
    const char* nome;
    std::function<LeituraModelo()> ler;
    QString linha;
    LeituraModelo::Estado estado;
    bool valido;
    bool completo;
    double peso;
};

} // namespace

TEST_F(ParsingTest, ModelReadersTable)
{
    using E = LeituraModelo::Estado;
    // Default-constructed settings, for the cases that run a reader without configuration.
    const TParametrizacaoPeriferico semParametros;
    // Start code 2 (STX) and end code 13 (CR), 'E' for stable, 'M' for oscillating, 3 decimals.
    const TParametrizacaoPeriferico toledo = parametros(2, 13, "E", "M", 3);
    TParametrizacaoPeriferico digitron = parametros(2, 3, "S", "", 3);
    // For Digitron the returned line keeps the STX, so stability is read at position 2 and the
    // six-character weight starts at position 3: STX + "S012345" reads as stable 12.345.
    digitron.PosicoesInicioEstab = 2;
    digitron.PosicoesInicioPeso = 3;
    digitron.TamanhoString = 6;
    const TParametrizacaoPeriferico libratek = parametros(2, 3, "S", "", 0);
    // The 24-character line is reported unstable and incomplete. The 25-character line, with a
    // leading blank, is stable and complete.
    const QString linhaLibratek = QStringLiteral("S  GROSS   NET    12.345"); // 24 + leading blank below
    const QString linha25 = " " + linhaLibratek;

    const std::vector<CasoModelo> casos = {
        {"lider without settings", [&] { return LeituraLider(STX + "0012.345E" + ETX, semParametros); }, "0012.345E",
         E::Estavel, true, true, 12.345},
        {"lider oscillating", [&] { return LeituraLider(STX + "0012.345I" + ETX, semParametros); }, "0012.345I",
         E::Instavel, true, true, 12.345},
        {"lider two frames: the second counts",
         [&] { return LeituraLider(STX + "0001.000E" + ETX + STX + "0002.500I" + ETX, semParametros); }, "0002.500I",
         E::Instavel, true, true, 2.5},
        {"lider garbled weight", [&] { return LeituraLider(STX + "00a2.345E" + ETX, semParametros); }, "00a2.345E",
         E::Estavel, false, true, 0},
        {"lider with its own characters", [&] { return LeituraLider("[ 3.5S]", parametros('[', ']', "S", "O", 0)); },
         " 3.5S", E::Estavel, true, true, 3.5},
        {"toledo stable", [&] { return LeituraToledo(STX + "0E 012345" + CR, toledo); }, "E 012345", E::Estavel, true,
         true, 12.345},
        {"toledo oscillating", [&] { return LeituraToledo(STX + "0M 001000" + CR, toledo); }, "M 001000", E::Instavel,
         true, true, 1.0},
        {"toledo short field", [&] { return LeituraToledo(STX + "0E 0123" + CR, toledo); }, "E 0123", E::Estavel, true,
         false, 0.123},
        {"toledo end before start", [&] { return LeituraToledo(CR + STX + "0E 012345", toledo); }, "", E::Nenhum, false,
         false, 0},
        {"toledo without status", [&] { return LeituraToledo(STX + "0X 012345" + CR, toledo); }, "X 012345", E::Nenhum,
         false, false, 0},
        {"libratek with settings", [&] { return LeituraLibraTek(STX + linha25 + ETX, libratek); }, linha25, E::Estavel,
         true, true, 12.345},
        {"libratek without settings",
         [&] {
             TParametrizacaoPeriferico p = libratek;
             p.Parametrizado = false;
             return LeituraLibraTek(STX + linha25 + ETX, p);
         },
         linha25, E::Estavel, true, true, 0},
        {"libratek 24 characters", [&] { return LeituraLibraTek(STX + linhaLibratek + ETX, libratek); }, linhaLibratek,
         E::Instavel, true, false, 12.345},
        {"digitron stable", [&] { return LeituraDigitron(STX + "S012345" + ETX, digitron, "old"); }, "\x02S012345",
         E::Estavel, true, true, 12.345},
        {"digitron unstable", [&] { return LeituraDigitron(STX + "M0123.5" + ETX, digitron, "old"); }, "\x02M0123.5",
         E::Instavel, true, false, 1.235},
        {"digitron keeps the previous line", [&] { return LeituraDigitron("S0099", digitron, STX + "S000500"); },
         "\x02S000500", E::Estavel, true, true, 0.5},
    };
    for (const CasoModelo& c : casos) {
        SCOPED_TRACE(c.nome);
        const LeituraModelo l = c.ler();
        EXPECT_EQ(l.linha, c.linha);
        EXPECT_EQ(l.estado, c.estado);
        EXPECT_EQ(l.campoValido, c.valido);
        // Completeness is compared only for readings that reached a state, since a line without a
        // status carries no meaningful completeness.
        if (c.estado != E::Nenhum) {
            EXPECT_EQ(l.campoCompleto, c.completo);
        }
        // The weight is compared only when the field parsed. "libratek without settings" is valid
        // but reads 0, so its expected weight of 0 is also checked here.
        if (c.valido) {
            EXPECT_NEAR(l.peso, c.peso, 1e-9);
        }
    }

    // Model names match regardless of case and surrounding blanks, and an unknown name maps to
    // Nenhum.
    EXPECT_EQ(modeloDoNome(" toledo "), ModeloBalanca::Toledo);
    EXPECT_EQ(modeloDoNome("LibraTek"), ModeloBalanca::LibraTek);
    EXPECT_EQ(modeloDoNome("PRIX"), ModeloBalanca::Nenhum);
}

namespace {

// A reading as "12.000 I" (unstable) or "7.500 E" (stable).
QString leitura(double peso, bool estavel)
{
    return QString::number(peso, 'f', 3) + (estavel ? " E" : " I");
}

QString leitura(const LeituraModelo& l)
{
    // A reading whose field failed prints as "invalid", so a wrong parse shows up clearly in the
    // joined comparison.
    return l.campoValido ? leitura(l.peso, l.estavel()) : QStringLiteral("invalid");
}

// The packets are joined into one stream before splitting, so the cut frame's boundary is hidden
// inside the stream exactly as on the wire.
struct CasoCorte {
    const char* protocolo;
    QString inicio;
    QString fim;
    QStringList pacotes; // what the scale sent: a cut frame among whole ones
    std::function<QStringList(const QStringList&)> ler;
    QStringList leituras;
};

// The generic reader over every packet: a reading for each processed one.
QStringList lerGenerico(TBalanca& b, const QStringList& pacotes)
{
    QStringList r;
    for (const QString& p : pacotes) {
        b.processarString(p);
        // Frames the reader does not accept add no reading, so bracketed repeats and rejected
        // frames leave no trace in the list.
        if (b.StringProcessada)
            r << leitura(b.Peso(), b.PesoEstavel());
    }
    return r;
}

} // namespace

// One lost byte or a reconnect cuts a frame short and the next frame starts
// inside it. On a serial port the scale's packet splitter drops the cut frame;
// whatever the chunking, every reading is one that a whole frame carried, and
// the frame after the cut is read.
TEST_F(ParsingTest, CutSerialFrameIsDroppedForEveryProtocol)
{
    const TParametrizacaoPeriferico semParametros;
    const TParametrizacaoPeriferico toledo = parametros(2, 13, "E", "M", 3);
    const TParametrizacaoPeriferico libratek = parametros(2, 3, "S", "", 0);
    TParametrizacaoPeriferico digitron = parametros(2, 3, "S", "", 3);
    digitron.PosicoesInicioEstab = 2;
    digitron.PosicoesInicioPeso = 3;
    digitron.TamanhoString = 6;
    // Turns a one-line model reader into a list reader that gives one reading per packet, invalid
    // ones included, so a cut frame that slipped through would show as an extra entry.
    const auto porModelo = [](std::function<LeituraModelo(const QString&)> ler) {
        return [ler](const QStringList& pacotes) {
            QStringList r;
            for (const QString& p : pacotes)
                r << leitura(ler(p));
            return r;
        };
    };
    // Seventeen blanks pad the LibraTek frames to the field layout its reader expects.
    const QString brancos(17, u' ');
    const std::vector<CasoCorte> casos = {
        {"lider",
         STX,
         ETX,
         {STX + "0012.000I" + ETX, STX + "0012.", STX + "0007.500E" + ETX},
         porModelo([&](const QString& p) { return LeituraLider(p, semParametros); }),
         {"12.000 I", "7.500 E"}},
        {"toledo",
         STX,
         CR,
         {STX + "0M 012000" + CR, STX + "0E 01", STX + "0E 007500" + CR},
         porModelo([&](const QString& p) { return LeituraToledo(p, toledo); }),
         {"12.000 I", "7.500 E"}},
        {"libratek",
         STX,
         ETX,
         {STX + "U" + brancos + " 12.000" + ETX, STX + "S" + brancos, STX + "S" + brancos + "  7.500" + ETX},
         porModelo([&](const QString& p) { return LeituraLibraTek(p, libratek); }),
         {"12.000 I", "7.500 E"}},
        {"digitron",
         STX,
         ETX,
         {STX + "M012000" + ETX, STX + "S01", STX + "S007500" + ETX},
         porModelo([&](const QString& p) { return LeituraDigitron(p, digitron, QString()); }),
         {"12.000 I", "7.500 E"}},
        {"generic",
         STX,
         CR,
         {STX + "M 012000" + CR, STX + "M 012000" + CR, STX + "M 012000" + CR, STX + "S 0123", STX + "S 007500" + CR},
         [](const QStringList& pacotes) {
             TBalanca b;
             estabilidadePorCaracter(b);
             return lerGenerico(b, pacotes);
         },
         {"12.000 I", "12.000 I", "12.000 I", "7.500 E"}},
        {"bracketed",
         "[",
         CR,
         {"[U12.000]" + CR, "[U12.000]" + CR, "[U12.000]" + CR, "[12.", "[7.500]" + CR, "[7.500]" + CR, "[7.500]" + CR},
         [](const QStringList& pacotes) {
             TBalanca b;
             b.ProtocoloCapturaPeso = 2;
             b.UtilizaEstabilizacaoBalanca = 1;
             return lerGenerico(b, pacotes);
         },
         {"12.000 I", "7.500 E"}},
    };
    // The same stream is fed in chunks of 1 byte, 4 bytes and all at once; the readings must match
    // in every case.
    for (const CasoCorte& c : casos) {
        const QString fluxo = c.pacotes.join(QString());
        for (const qsizetype pedaco : {qsizetype(1), qsizetype(4), fluxo.size()}) {
            SCOPED_TRACE(std::string(c.protocolo) + ", chunk " + std::to_string(pedaco));
            PacketSplitter splitter;
            splitter.setStartString(c.inicio);
            splitter.setStopString(c.fim);
            // With dropping enabled, a packet that meets a new start string before its stop string
            // is discarded instead of merged with the next one.
            splitter.setDescartaCortados(true);
            QStringList pacotes;
            for (qsizetype i = 0; i < fluxo.size(); i += pedaco)
                pacotes << splitter.feed(fluxo.mid(i, pedaco));
            EXPECT_EQ(c.ler(pacotes).join(" | ").toStdString(), c.leituras.join(" | ").toStdString());
        }
    }

    // Without the option (a bar-code reader) a packet stays as it came.
    PacketSplitter leitor;
    leitor.setStartString("A");
    leitor.setStopString("B");
    EXPECT_EQ(leitor.feed("A12A34B"), QStringList{"A12A34B"});
}

// The same on a TCP scale with fixed-length frames: the frame cutter never
// hands over a frame that holds another start character.
TEST_F(ParsingTest, CutTcpFrameIsDroppedForEveryProtocol)
{
    const QString brancos(17, u' ');
    const struct {
        const char* protocolo;
        QChar inicio;
        QString inteiro1, cortado, inteiro2; // frames after their start character
    } casos[] = {
        {"lider", QChar(2), "0012.000I" + ETX, "0012.", "0007.500E" + ETX},
        {"toledo", QChar(2), "0M 012000" + CR, "0E 01", "0E 007500" + CR},
        {"libratek", QChar(2), "U" + brancos + " 12.000" + ETX, "S" + brancos, "S" + brancos + "  7.500" + ETX},
        {"digitron", QChar(2), "M012000" + ETX, "S01", "S007500" + ETX},
        {"generic", QChar(2), "M 012000" + CR, "S 0123", "S 007500" + CR},
        {"bracketed", QChar('['), "12.000]" + CR, "12.", "17.500]" + CR},
    };
    for (const auto& c : casos) {
        // Stream layout: whole frame, then cut frame, then whole frame, each after its start
        // character; only the two whole frames may come out.
        const QString fluxo = c.inicio + c.inteiro1 + c.inicio + c.cortado + c.inicio + c.inteiro2;
        for (const qsizetype pedaco : {qsizetype(1), qsizetype(3), fluxo.size()}) {
            SCOPED_TRACE(std::string(c.protocolo) + ", chunk " + std::to_string(pedaco));
            TBalanca b;
            b.CaracterInicioString = c.inicio.unicode();
            // The frame length equals the first whole frame's length. The cut frame plus the start
            // of the next frame could fill that length, so only the inner start character can
            // reveal the cut.
            b.TamanhoBuffer = int(c.inteiro1.size());
            QStringList frames;
            for (qsizetype i = 0; i < fluxo.size(); i += pedaco)
                for (QString f = b.geraStringLeitura(fluxo.mid(i, pedaco)); !f.isEmpty(); f = b.geraStringLeitura({}))
                    frames << f;
            EXPECT_EQ(frames, (QStringList{c.inteiro1, c.inteiro2})) << frames.join(" | ").toStdString();
        }
    }

    // Three unstable 12 kg readings, a cut frame, then a steady 7.5 kg: the
    // station reads 7.5 steady, never 12 steady.
    TBalanca b;
    b.CaracterInicioString = 2;
    // The frame is 9 characters ("M 012000" + CR) after STX, with stability at position 1 and the
    // weight at positions 3 to 8. The cut "S 0123" is followed directly by STX, so it must never
    // be read as a stable 12 kg.
    b.TamanhoBuffer = 9;
    b.PosicaoInicioPeso = 3;
    b.TamanhoPeso = 6;
    b.CasasDecimaisPeso = 3;
    b.UtilizaEstabilizacaoBalanca = 1;
    b.PosicaoCaracterEstabilizacao = 1;
    b.CaracterPesoEstavel = "S";
    QStringList leituras;
    const QString fluxo =
        STX + "M 012000" + CR + STX + "M 012000" + CR + STX + "M 012000" + CR + STX + "S 0123" + STX + "S 007500" + CR;
    for (QString f = b.geraStringLeitura(fluxo); !f.isEmpty(); f = b.geraStringLeitura({})) {
        b.processarString(f);
        // A rejected frame would add " not processed", so the expected string also proves every
        // handed-over frame was accepted.
        leituras << leitura(b.Peso(), b.PesoEstavel()) + (b.StringProcessada ? "" : " not processed");
    }
    EXPECT_EQ(leituras.join(" | ").toStdString(), "12.000 I | 12.000 I | 12.000 I | 7.500 E");
}
