// The station's reading rules fed frame by frame, for every reader: boxes
// left on the platform at switch-on, re-arming, minimum weights and the
// automatic confirmation that labels each box once.
#include "station/core/LeituraPesagem.h"

#include "devices/RotinasTexto.h"
#include "platform/sys/ConvertError.h"
#include "platform/sys/FormatSettings.h"
#include "tools/scale-sim/ScaleFrames.h"

#include <gtest/gtest.h>

using vorna::devices::TParametrizacaoPeriferico;
using vorna::station::ContextoPesagem;
using vorna::station::LeituraPesagem;
using vorna::station::ResultadoLeitura;
using vorna::tools::ScaleFrames;
using vorna::tools::ScaleProtocol;

namespace {

// One reader with the settings its simulator frames match.
struct Leitor {
    // The name picks readers by name in the minimum-weight test and names each test instance.
    const char* nome;
    ScaleProtocol protocolo;
    TParametrizacaoPeriferico p;
};

// This sets Parametrizado and the start and end character codes that the model readers frame with.
TParametrizacaoPeriferico configurado(int inicio, int fim)
{
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.CaracterInicio = inicio;
    p.CaracterFim = fim;
    return p;
}

// The order is fixed as LIDER, TOLEDO, LIBRATEK, DIGITRON, generic. Later tests index by position:
// ls[4], leitores()[1], and the necessarias array.
std::vector<Leitor> leitores()
{
    std::vector<Leitor> l;
    TParametrizacaoPeriferico lider; // without settings: STX/ETX and "I"
    lider.Balanca = QStringLiteral("LIDER");
    l.push_back({"LIDER", ScaleProtocol::Lider, lider});
    auto toledo = configurado(2, 13);
    toledo.Balanca = QStringLiteral("TOLEDO");
    toledo.CaracterEstab = QStringLiteral("E");
    toledo.CaracterOsc = QStringLiteral("M");
    toledo.NumeroDecimais = 3;
    l.push_back({"TOLEDO", ScaleProtocol::Toledo, toledo});
    auto libratek = configurado(2, 3);
    // The Balanca value is used exactly as written, lowercase with a trailing space. The tests
    // still expect LIBRATEK behaviour from it: two equal frames and a 1 kg minimum.
    libratek.Balanca = QStringLiteral("libratek ");
    libratek.CaracterEstab = QStringLiteral("S");
    l.push_back({"LIBRATEK", ScaleProtocol::LibraTek, libratek});
    auto digitron = configurado(2, 3);
    digitron.Balanca = QStringLiteral("DIGITRON");
    digitron.CaracterEstab = QStringLiteral("S");
    digitron.PosicoesInicioEstab = 2;
    digitron.PosicoesInicioPeso = 3;
    digitron.TamanhoString = 6;
    digitron.NumeroDecimais = 3;
    l.push_back({"DIGITRON", ScaleProtocol::Digitron, digitron});
    auto generico = configurado(2, 13);
    generico.Balanca = QStringLiteral("QUALQUER");
    generico.TipoRotinaBalanca = QStringLiteral("G");
    generico.PosicoesInicioPeso = 4;
    generico.TamanhoString = 6;
    generico.NumeroDecimais = 3;
    // Judging stability by the character at PosicoesInicioEstab is why
    // LostScaleLeavesNoConfirmableReading skips this reader. EqualReadingsEachReaderNeeds turns it
    // off to count repeated readings instead.
    generico.UtilizaEstabilizacaoBalanca = 1;
    generico.PosicoesInicioEstab = 2;
    generico.CaracterEstab = QStringLiteral("S");
    l.push_back({"generic", ScaleProtocol::Generic, generico});
    return l;
}

ContextoPesagem contexto()
{
    // These are the shared defaults: weighing on, product and details loaded, a minimum of 2, the
    // min/max check on, and automatic confirmation on. Tests change single fields from here.
    ContextoPesagem c;
    c.pesagemAtiva = true;
    c.produtoInformado = true;
    c.detalhesCarregados = true;
    c.limitePeso = 2;
    c.validaPesoMinimoMaximo = true;
    c.pesagemAutomatica = true;
    return c;
}

class LeituraPesagemTest : public ::testing::TestWithParam<Leitor> {
protected:
    void SetUp() override
    {
        // The expected weight strings use '.', so every test sets the separator before formatting.
        vorna::sys::setDecimalSeparator(QLatin1Char('.'));
        leitura.configura(GetParam().p, GetParam().p.Balanca);
    }

    // Feeds `vezes` frames of one weight; counts the automatic confirmations.
    int pesa(double peso, int vezes = 4, bool estavel = true)
    {
        int disparos = 0;
        for (int i = 0; i < vezes; ++i) {
            ultimo =
                leitura.pacoteSerial(QString::fromLatin1(ScaleFrames::frame(GetParam().protocolo, peso, estavel)), c);
            disparos += ultimo.confirmacaoAutomatica ? 1 : 0;
        }
        return disparos;
    }
    // An unset confirma counts as the lamp being off.
    bool lampada() const { return ultimo.confirma.value_or(false); }

    LeituraPesagem leitura;
    ContextoPesagem c = contexto();
    ResultadoLeitura ultimo;
};

// The sequence checks arming. It stays unarmed until the platform is seen empty. The first box
// then fires once. The same box, or weight added to it, does not fire again. Emptying re-arms.
// Peso_Gravar ends up holding the last confirmed weight, 8.
TEST_P(LeituraPesagemTest, EachBoxIsConfirmedOnceUntilThePlatformEmpties)
{
    EXPECT_EQ(pesa(10), 0) << "not armed: the platform was never seen empty";
    EXPECT_EQ(pesa(0, 2), 0);
    EXPECT_EQ(pesa(10), 1);
    EXPECT_EQ(pesa(10, 8), 0) << "the same box is not labelled twice";
    EXPECT_EQ(pesa(12.5, 8), 0) << "nor when something is added to it";
    EXPECT_EQ(pesa(0, 2), 0);
    EXPECT_EQ(pesa(8), 1);
    EXPECT_EQ(leitura.Peso_Gravar, 8);
}

TEST_P(LeituraPesagemTest, BoxLeftOnThePlatformAtSwitchOnIsNotLabelled)
{
    pesa(0, 2);
    ASSERT_TRUE(leitura.Nova_Pesagem);
    // liga disarms the reader even though the platform was just seen empty. The box read after
    // switch-on is shown but neither confirmed nor lit.
    leitura.liga();
    EXPECT_EQ(pesa(10, 8), 0);
    EXPECT_FALSE(lampada());
    EXPECT_EQ(ultimo.pesoBruto.toDouble(), 10) << "its weight is still shown";
    EXPECT_EQ(pesa(0, 2), 0);
    EXPECT_EQ(pesa(10), 1);
}

TEST_P(LeituraPesagemTest, StableWeightUnderTheLimitRearms)
{
    pesa(0, 2);
    ASSERT_EQ(pesa(10), 1);
    // 1.5 is under limitePeso 2, so it is no box, but with the min/max check on it re-arms the
    // reader like an empty platform does.
    EXPECT_EQ(pesa(1.5, 4), 0) << "below limite_peso is no box";
    EXPECT_FALSE(lampada());
    EXPECT_EQ(pesa(10), 1) << "but it lets the next box be labelled";
    // Without the weight check only an empty platform re-arms.
    c.validaPesoMinimoMaximo = false;
    // With the check off, 1.5 does not re-arm, so the next 10 kg box does not fire.
    EXPECT_EQ(pesa(1.5, 4), 0);
    EXPECT_EQ(pesa(10), 0);
}

TEST_P(LeituraPesagemTest, ManualWeighingLightsTheLampWithoutConfirming)
{
    // In manual weighing a steady weight only lights the lamp. A single unsteady frame puts it out
    // again.
    c.pesagemAutomatica = false;
    pesa(0, 2);
    EXPECT_EQ(pesa(10), 0);
    EXPECT_TRUE(lampada());
    EXPECT_EQ(ultimo.pesoLiquido.toDouble(), 10);
    pesa(10, 1, false);
    EXPECT_FALSE(lampada()) << "an unsteady reading puts the lamp out";
}

TEST_P(LeituraPesagemTest, NothingIsReadWhileWeighingIsOffOrAtStandardWeight)
{
    pesa(0, 2);
    // Each round flips one flag from contexto(): pesagemAtiva goes off, and pesoPadrao and
    // modoArquivo are flipped from their defaults. The context is restored afterwards. The final
    // fire shows that the arming from pesa(0, 2) survived the ignored frames.
    for (auto desliga : {&ContextoPesagem::pesagemAtiva, &ContextoPesagem::pesoPadrao, &ContextoPesagem::modoArquivo}) {
        ContextoPesagem antes = c;
        c.*desliga = !(c.*desliga);
        EXPECT_EQ(pesa(10), 0);
        EXPECT_FALSE(ultimo.lida);
        c = antes;
    }
    EXPECT_EQ(pesa(10), 1);
}

TEST_P(LeituraPesagemTest, LostScaleLeavesNoConfirmableReading)
{
    if (GetParam().protocolo == ScaleProtocol::Generic)
        GTEST_SKIP() << "the generic reader judges each frame by its own stability character";
    c.pesagemAutomatica = false;
    pesa(0, 2);
    pesa(10, 3);
    // esquece drops the earlier readings, so three 10 kg frames before it do not count towards
    // steadiness. One frame afterwards leaves the lamp off.
    leitura.esquece();
    pesa(10, 1);
    EXPECT_FALSE(lampada()) << "one reading after the scale came back is not steady";
}

INSTANTIATE_TEST_SUITE_P(Leitores, LeituraPesagemTest, ::testing::ValuesIn(leitores()), [](const auto& info) {
    // The generic reader's instance is named GENERICO; the others use their names.
    return std::string(info.param.nome) == "generic" ? "GENERICO" : info.param.nome;
});

// The lightest box each reader confirms, with the weight check on.
TEST(LeituraPesagemMinimoTest, EachReadersMinimumWeightEdge)
{
    vorna::sys::setDecimalSeparator(QLatin1Char('.'));
    const struct {
        const char* leitor;
        double limite;
        double tara;
        double recusado;
        double aceito;
    } casos[] = {
        // TOLEDO, LIBRATEK, DIGITRON: a net weight of 1 kg or less is no box.
        {"TOLEDO", 0.5, 0, 1.000, 1.001},
        {"LIBRATEK", 0.5, 0, 1.000, 1.001},
        {"DIGITRON", 0.5, 0, 1.000, 1.001},
        {"TOLEDO", 0.5, 0.4, 1.400, 1.401},
        // LIDER: the product's limite_peso itself is enough.
        {"LIDER", 2.0, 0, 1.999, 2.000},
        // Generic: any net weight above 0.
        {"generic", 0.2, 1.0, 1.000, 1.500},
    };
    for (const auto& caso : casos) {
        // A fresh reader is configured for each case, found by name, so no readings carry over
        // between cases.
        for (const Leitor& l : leitores()) {
            if (std::string(l.nome) != caso.leitor)
                continue;
            LeituraPesagem leitura;
            leitura.configura(l.p, l.p.Balanca);
            ContextoPesagem c = contexto();
            c.limitePeso = caso.limite;
            c.p_tara = caso.tara;
            c.pesagemAutomatica = false;
            // Four zero frames come first so the refused weight and the accepted one are read
            // apart on the same reader. Four frames of the weight then give every model enough
            // equal readings.
            const auto lampada = [&](double peso) {
                ResultadoLeitura r;
                for (int i = 0; i < 4; ++i)
                    r = leitura.pacoteSerial(QString::fromLatin1(ScaleFrames::frame(l.protocolo, 0, true)), c);
                for (int i = 0; i < 4; ++i)
                    r = leitura.pacoteSerial(QString::fromLatin1(ScaleFrames::frame(l.protocolo, peso, true)), c);
                return r.confirma.value_or(false);
            };
            EXPECT_FALSE(lampada(caso.recusado)) << caso.leitor << " " << caso.recusado;
            EXPECT_TRUE(lampada(caso.aceito)) << caso.leitor << " " << caso.aceito;
        }
    }
}

// How many equal stable frames make a steady weight: four for LIDER, two for
// the other models, and for the generic reader what the parser judges (here
// by repeated readings: the third equal frame).
TEST(LeituraPesagemMinimoTest, EqualReadingsEachReaderNeeds)
{
    vorna::sys::setDecimalSeparator(QLatin1Char('.'));
    auto ls = leitores();
    // With its stability character off and QuantidadeVerificacaoPeso 2, the generic reader needs
    // the third equal frame. necessarias follows the order of leitores().
    ls[4].p.UtilizaEstabilizacaoBalanca = 0;
    ls[4].p.QuantidadeVerificacaoPeso = 2;
    const int necessarias[] = {4, 2, 2, 2, 3};
    for (std::size_t i = 0; i < ls.size(); ++i) {
        LeituraPesagem leitura;
        leitura.configura(ls[i].p, ls[i].p.Balanca);
        ContextoPesagem c = contexto();
        c.pesagemAutomatica = false;
        for (int n = 0; n < 4; ++n)
            leitura.pacoteSerial(QString::fromLatin1(ScaleFrames::frame(ls[i].protocolo, 0, true)), c);
        // Frame n of 9 kg must light the lamp exactly from the reader's needed count onward, never
        // before.
        for (int n = 1; n <= 5; ++n) {
            const auto r = leitura.pacoteSerial(QString::fromLatin1(ScaleFrames::frame(ls[i].protocolo, 9, true)), c);
            EXPECT_EQ(r.confirma.value_or(false), n >= necessarias[i]) << ls[i].nome << " frame " << n;
        }
    }
}

// A stable TOLEDO reading of exactly 2 kg below the minimum is no box, though
// the readings reset to 1, 2, 3 would pair it with the 2 held in reading 2.
TEST(LeituraPesagemMinimoTest, ResetValuesNeverMakeASteadyWeight)
{
    vorna::sys::setDecimalSeparator(QLatin1Char('.'));
    const Leitor toledo = leitores()[1];
    LeituraPesagem leitura;
    leitura.configura(toledo.p, toledo.p.Balanca);
    ContextoPesagem c = contexto();
    // With limitePeso 3, a stable 2 kg is below the minimum, so none of the four frames may
    // confirm or light the lamp.
    c.limitePeso = 3;
    for (int i = 0; i < 4; ++i) {
        const auto r = leitura.pacoteSerial(QString::fromLatin1(ScaleFrames::frame(toledo.protocolo, 2, true)), c);
        EXPECT_FALSE(r.confirmacaoAutomatica);
        EXPECT_FALSE(r.confirma.value_or(false));
    }
}

TEST(LeituraPesagemFormatoTest, DisplaysTareAndPlasticPackaging)
{
    vorna::sys::setDecimalSeparator(QLatin1Char('.'));
    const auto ls = leitores();
    ContextoPesagem c = contexto();
    // The frame is 12 kg with tare 0.5, aggregated tare 0.3 and plastic packaging. LIDER shows
    // gross 12 − 0.5 + 0.3 = 11.8 as "011.800". TOLEDO shows 12 − 0.5 = 11.5. Generic shows 11.8.
    // The net value and Peso_Gravar are 11.5 in every case.
    c.p_tara = 0.5;
    c.taraAgregada = 0.3;
    c.vUtilizaEmbalagemPlastica = 1;
    const struct {
        int leitor;
        const char* bruto;
        const char* liquido;
    } casos[] = {
        {0, "011.800", "011.500"}, // LIDER: weight - tare + aggregated tare, "#000.000"
        {1, "11.500", "11.500"},   // TOLEDO: weight - tare
        {4, "11.800", "11.500"},   // generic: with the aggregated tare
    };
    for (const auto& caso : casos) {
        LeituraPesagem leitura;
        const Leitor& l = ls[caso.leitor];
        leitura.configura(l.p, l.p.Balanca);
        // A single frame is enough for the displayed values and Peso_Gravar, though not for a
        // steady weight.
        const auto r = leitura.pacoteSerial(QString::fromLatin1(ScaleFrames::frame(l.protocolo, 12, true)), c);
        EXPECT_EQ(r.pesoBruto.toStdString(), caso.bruto) << l.nome;
        EXPECT_EQ(r.pesoLiquido.toStdString(), caso.liquido) << l.nome;
        EXPECT_EQ(r.tara.toStdString(), "0.500");
        EXPECT_DOUBLE_EQ(leitura.Peso_Gravar, 11.5);
    }
}

TEST(LeituraPesagemRedeTest, TcpTextInChunksConfirmsOncePerBox)
{
    vorna::sys::setDecimalSeparator(QLatin1Char('.'));
    // A generic scale on TCP: the frames arrive without their start character.
    auto p = leitores()[4].p;
    // The weight and stability positions are one less than in the serial settings: 3 against 4,
    // and 1 against 2.
    p.TamanhoBuffer = 9;
    p.PosicoesInicioPeso = 3;
    p.PosicoesInicioEstab = 1;
    LeituraPesagem leitura;
    leitura.configura(p, p.Balanca);
    const ContextoPesagem c = contexto();
    int disparos = 0;
    const auto envia = [&](double peso, int vezes) {
        QString fluxo;
        for (int i = 0; i < vezes; ++i)
            fluxo += QString::fromLatin1(ScaleFrames::frame(ScaleProtocol::Generic, peso, true));
        // The stream is cut into 4-character pieces, so frames straddle the pieces and dadosRede
        // must join them. The first 10 kg does not fire because the reader was never armed. After
        // each zero, the box fires once. Peso_Gravar ends at 7.
        for (qsizetype i = 0; i < fluxo.size(); i += 4)
            disparos += leitura.dadosRede(fluxo.mid(i, 4), c).confirmacaoAutomatica ? 1 : 0;
    };
    envia(10, 3);
    EXPECT_EQ(disparos, 0);
    envia(0, 3);
    envia(10, 6);
    EXPECT_EQ(disparos, 1);
    envia(0, 3);
    envia(7, 6);
    EXPECT_EQ(disparos, 2);
    EXPECT_DOUBLE_EQ(leitura.Peso_Gravar, 7);
}

// A model reader on TCP reads the frames its settings cut out of the stream.
TEST(LeituraPesagemRedeTest, ToledoOnTcpReadsFramesOfItsBufferLength)
{
    vorna::sys::setDecimalSeparator(QLatin1Char('.'));
    auto p = leitores()[1].p;
    // The stream is fed one character at a time with junk in front. A zero frame comes before
    // three 12.345 frames. Only results with lida set are kept. Two equal TOLEDO frames make the
    // reading steady.
    p.TamanhoBuffer = 10; // "0E 012345" and CR after the start character
    LeituraPesagem leitura;
    leitura.configura(p, p.Balanca);
    ContextoPesagem c = contexto();
    c.pesagemAutomatica = false;
    ResultadoLeitura r;
    const QString fluxo = QStringLiteral("lixo") +
                          QString::fromLatin1(ScaleFrames::frame(ScaleProtocol::Toledo, 0, true)) +
                          QString::fromLatin1(ScaleFrames::frame(ScaleProtocol::Toledo, 12.345, true).repeated(3));
    for (const QChar ch : fluxo) {
        const ResultadoLeitura lida = leitura.dadosRede(QString(ch), c);
        if (lida.lida)
            r = lida;
    }
    EXPECT_EQ(r.pesoBruto.toStdString(), "12.345");
    EXPECT_TRUE(r.confirma.value_or(false));
}

TEST(LeituraPesagemPedidoTest, EveryAnswerOfAWeightOnDemandScaleConfirms)
{
    vorna::sys::setDecimalSeparator(QLatin1Char('.'));
    auto p = leitores()[4].p;
    // With protocoloBalancaPrix set, a single answer sets confirmaPedido. With pesoPadrao on, it
    // does not.
    p.protocoloBalancaPrix = 1;
    LeituraPesagem leitura;
    leitura.configura(p, p.Balanca);
    ContextoPesagem c = contexto();
    c.pesagemAutomatica = false;
    const auto r = leitura.pacoteSerial(QString::fromLatin1(ScaleFrames::frame(ScaleProtocol::Generic, 3, true)), c);
    EXPECT_TRUE(r.confirmaPedido);
    EXPECT_EQ(r.pesoLiquido.toStdString(), "3.000");
    c.pesoPadrao = true;
    EXPECT_FALSE(leitura.pacoteSerial(QStringLiteral("\x02S 003000\r"), c).confirmaPedido);
}

TEST(LeituraPesagemArquivoTest, ModelPositionsAndOrigin)
{
    vorna::sys::setDecimalSeparator(QLatin1Char('.'));
    const struct {
        const char* modelo;
        const char* origem;
        const char* linha;
        double peso;
    } casos[] = {
        {"TOLEDO", "D", "xx 012345 kg", 123.45}, {"TOLEDO", "T", "xx 012345 kg", 1234.5},
        {"LIDER", "D", "0012.500 E", 12.5},      {"DIGITRON", "M", "   7.250", 7.25},
        {"OUTRA", "D", "0012.500", 0},
    };
    for (const auto& caso : casos) {
        LeituraPesagem leitura;
        TParametrizacaoPeriferico p;
        leitura.configura(p, QString::fromLatin1(caso.modelo));
        ContextoPesagem c = contexto();
        c.origem = QString::fromLatin1(caso.origem);
        c.limitePeso = 0;
        leitura.linhaArquivo(QString::fromLatin1(caso.linha), c);
        EXPECT_DOUBLE_EQ(leitura.nPeso, caso.peso) << caso.modelo << " " << caso.origem;
    }
    LeituraPesagem leitura;
    leitura.configura(TParametrizacaoPeriferico(), QStringLiteral("TOLEDO"));
    // A non-digit inside TOLEDO's weight digits throws ConvertError.
    EXPECT_THROW(leitura.linhaArquivo(QStringLiteral("xx 01A345"), contexto()), vorna::sys::ConvertError);
}

TEST(LeituraPesagemArquivoTest, SteadyFileReadingsConfirmOncePerBox)
{
    vorna::sys::setDecimalSeparator(QLatin1Char('.'));
    LeituraPesagem leitura;
    leitura.configura(TParametrizacaoPeriferico(), QStringLiteral("LIDER"));
    ContextoPesagem c = contexto();
    // This is LIDER from file lines with a 0.5 tare. The 10 kg present at switch-on does not fire,
    // and value_or(true) requires confirma to be explicitly false. After an empty platform, the
    // box fires with a net of 9.5. The 1.000 reading, a net of 0.5 under the minimum of 2, puts
    // the lamp out and re-arms, so 11 kg fires again. Zero then shows a net of −0.500.
    c.p_tara = 0.5;
    int disparos = 0;
    ResultadoLeitura r;
    const auto le = [&](const char* linha, int vezes) {
        for (int i = 0; i < vezes; ++i) {
            r = leitura.linhaArquivo(QString::fromLatin1(linha), c);
            disparos += r.confirmacaoAutomatica ? 1 : 0;
        }
    };
    leitura.liga();
    le("0010.000", 6);
    EXPECT_EQ(disparos, 0) << "on the platform at switch-on";
    EXPECT_FALSE(r.confirma.value_or(true));
    le("0000.000", 3);
    le("0010.000", 6);
    EXPECT_EQ(disparos, 1);
    EXPECT_TRUE(r.confirma.value_or(false));
    EXPECT_EQ(r.pesoLiquido.toStdString(), "9.500");
    le("0001.000", 3); // below the minimum
    EXPECT_FALSE(r.confirma.value_or(true));
    le("0011.000", 6);
    EXPECT_EQ(disparos, 2);
    le("0000.000", 1);
    EXPECT_EQ(r.pesoLiquido.toStdString(), "-0.500");
}

} // namespace
