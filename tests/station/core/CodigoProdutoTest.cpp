// What the station makes of product codes and of the confirmed box without a
// database: portioned and internal labels, the keys of the product edit, the
// box number, the label tare, the movement, the print date window and pieces.
#include "station/core/CodigoProduto.h"
#include "station/core/ConfirmacaoEtiqueta.h"
#include "station/core/EntradaProduto.h"
#include "station/core/MontagemEtiqueta.h"

#include "platform/sys/FormatSettings.h"

#include <gtest/gtest.h>

using namespace vorna::station;

namespace {

// The string splits as F, product 00001001, gross 012345, net 011000, pieces 003, date 15032026
// and one trailing character. Weights carry three implied decimals, so 012345 reads as 12.345 kg
// and 011000 as 11.0.
TEST(CodigoProdutoTest, PortionedLabelGivesProductWeightsPiecesAndDate)
{
    //                 F  product   gross  net    pcs ddmmyyyy
    const auto e = LeEtiquetaPorcionado(QStringLiteral("F00001001012345011000003150320261"));
    // ASSERT stops the test when the code is refused, so the dereferences below never touch an
    // empty optional.
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->codigoProduto, 1001);
    EXPECT_DOUBLE_EQ(e->pesoBruto, 12.345);
    EXPECT_DOUBLE_EQ(e->pesoLiquido, 11.0);
    EXPECT_EQ(e->quantidadePeca, 3);
    EXPECT_EQ(e->dataProducao, QDate(2026, 3, 15));
}

TEST(CodigoProdutoTest, PortionedLabelThatCannotBeReadIsInvalidNeverAConversionError)
{
    // Each string differs from the valid label in one way only. All must give an empty optional
    // rather than a conversion error, and the loop prints the string that failed.
    const char* invalidos[] = {
        "F000010010123450110000031503202",   // 31 characters
        "F0000100A012345011000003150320261", // letter in the product
        "F00001001012345011000003153020261", // month 30
        "F00001001012345011000003310220261", // 31 February
        "F00001001012 45011000003150320261", // blank in the weight
        "F00001001012345011000-03150320261", // sign in the pieces
        "X00001001012345011000003150320261", // not portioned
    };
    for (const char* c : invalidos)
        EXPECT_FALSE(LeEtiquetaPorcionado(QString::fromLatin1(c)).has_value()) << c;
    // This 32-character label ends in date 29022028 and is accepted because 2028 is a leap year.
    // With the 33-character label above, it shows that one character past the date is tolerated,
    // while the 31-character label is refused.
    EXPECT_TRUE(LeEtiquetaPorcionado(QStringLiteral("F0000100101234501100000329022028")).has_value()); // leap day
}

TEST(CodigoProdutoTest, InternalLabelCodeGivesTheProductInCharactersElevenToEighteen)
{
    // Characters eleven to eighteen here are 00001001, and the result drops the leading zeros to
    // give 1001.
    EXPECT_EQ(ProdutoDaEtiquetaInterna(QStringLiteral("1234567890000010019999")), "1001");

    ColetorCodigoProduto coletor;
    // Typed by hand: every digit counts, letters reach the edit but not the code.
    for (const QChar c : QStringLiteral("12345678a90000010019999"))
        coletor.tecla(c, false);
    // With the letter skipped, the 22 digits collected make the internal label complete.
    EXPECT_TRUE(coletor.etiquetaInternaCompleta());
    EXPECT_EQ(coletor.etiquetaInterna(), "1234567890000010019999");
    // Clearing matters before the next run because "=" opens a QR code only while nothing is
    // collected.
    coletor.limpaEtiquetaInterna();

    // A QR code: "=" opens it only while nothing is collected, "&" ends it.
    for (const QChar c : QStringLiteral("=1234567890000010019999&"))
        coletor.tecla(c, false);
    // After "&" the collector remembers that a QR code was used but is no longer reading one. The
    // digits between the markers form the label.
    EXPECT_TRUE(coletor.utilizaQRCode());
    EXPECT_FALSE(coletor.lendoQRCode());
    EXPECT_EQ(coletor.etiquetaInterna(), "1234567890000010019999");
}

TEST(CodigoProdutoTest, BarCodeOnlyLinesTakeDigitsIntoTheGtin)
{
    ColetorCodigoProduto coletor;
    // In bar-code-only mode a digit returns true and joins the GTIN, while a letter returns false
    // and is left out, so the GTIN is 78.
    EXPECT_TRUE(coletor.tecla(QLatin1Char('7'), true));
    EXPECT_FALSE(coletor.tecla(QLatin1Char('x'), true));
    EXPECT_TRUE(coletor.tecla(QLatin1Char('8'), true));
    EXPECT_EQ(coletor.ean13(), "78");
    // entrou empties the GTIN collected so far.
    coletor.entrou();
    EXPECT_TRUE(coletor.ean13().isEmpty());
    // Of the three combinations, only 0 with "B" is reported as reader-only.
    EXPECT_TRUE(ProdutoSomenteLeitor(0, QStringLiteral("B")));
    EXPECT_FALSE(ProdutoSomenteLeitor(1, QStringLiteral("B")));
    EXPECT_FALSE(ProdutoSomenteLeitor(0, QStringLiteral("P")));
}

TEST(CodigoProdutoTest, BoxNumberInTheStationsMaskWithTheFactoryCode)
{
    // With an empty mask the number is padded to nine digits and the factory code 7 to three:
    // 000001234 followed by 007.
    EXPECT_EQ(FormataNumeroCaixa(1234, QString(), true, QStringLiteral("7")), "000001234007");
    // An eight-zero mask gives 00001234, followed by the factory code 001.
    EXPECT_EQ(FormataNumeroCaixa(1234, QStringLiteral("00000000"), true, QStringLiteral("001")), "00001234001");
    // With the flag false no factory code is appended, leaving only the six-digit mask.
    EXPECT_EQ(FormataNumeroCaixa(1234, QStringLiteral("000000"), false, QStringLiteral("001")), "001234");
}

TEST(CodigoProdutoTest, LabelTareRoundsEachTermAndEachStep)
{
    // 1.2 less 0.35 less 0.12 gives 0.73.
    EXPECT_DOUBLE_EQ(TaraEtiqueta(1.2, 0.35, 0.12, 0, 0), 0.73);
    // With the last two terms set, the tare comes to 1.58 instead of the bare 0.8.
    EXPECT_DOUBLE_EQ(TaraEtiqueta(0.8, 0, 0, 0.02, 0.8), 1.58); // plastic packaging
}

TEST(CodigoProdutoTest, LotOperationDecidesTheMovement)
{
    // The station's own movement type 1 and species PRD are what a lot without its own type falls
    // back to.
    EstadoEtiquetaEstacao s;
    s.tipoMovimento = 1;
    s.tipoReprocessamento = 2;
    s.tipoReclassificacao = 3;
    s.especieMovimento = QStringLiteral("PRD");
    const struct {
        const char* operacaoLote;
        bool reclassifica;
        const char *especieRep, *especieRcl;
        bool semTipos;
        double tipo;
        const char* especie;
    } cases[] = {
        {"PR", false, "RPR", "RCL", false, 1, "PRD"}, {"RP", false, "RPR", "", false, 2, "RPR"},
        {"RP", false, "", "", false, 2, "REP"},       {"RP", false, "", "", true, 1, "REP"},
        {"RC", false, "", "", false, 3, "RCL"},       {"PR", true, "", "XRC", false, 3, "XRC"},
        {"RC", false, "", "", true, 1, "RCL"},
    };
    // An empty reprocessing or reclassification species falls back to REP or RCL. A PR lot that
    // reclassifies takes the reclassification type 3 and the species XRC.
    for (const auto& c : cases) {
        s.operacaoLote = QString::fromLatin1(c.operacaoLote);
        s.reclassifica = c.reclassifica;
        s.especieReprocessamento = QString::fromLatin1(c.especieRep);
        s.especieReclassificacao = QString::fromLatin1(c.especieRcl);
        // Each case resets both lot types, overriding the values set above. semTipos clears them,
        // so the RP and RC rows fall back to the station's type 1 while keeping their species.
        s.tipoReprocessamento = c.semTipos ? QVariant() : QVariant(2);
        s.tipoReclassificacao = c.semTipos ? QVariant() : QVariant(3);
        const MovimentoEtiqueta m = MovimentoDaEtiqueta(s);
        EXPECT_EQ(m.tipo, c.tipo) << c.operacaoLote << c.reclassifica;
        EXPECT_EQ(m.especie.toStdString(), c.especie) << c.operacaoLote << c.reclassifica;
    }
}

TEST(CodigoProdutoTest, PrintDateWindowAndItsZero)
{
    // With today 15/12/2026 and 3 days, dates from 12/12 to 18/12 are accepted, and 4 days off on
    // either side is refused.
    const QDate hoje(2026, 12, 15);
    EXPECT_FALSE(ConfirmacaoEtiqueta::janelaDataImpressao(3, hoje.addDays(-3), hoje));
    EXPECT_FALSE(ConfirmacaoEtiqueta::janelaDataImpressao(3, hoje.addDays(3), hoje));
    const auto fora = ConfirmacaoEtiqueta::janelaDataImpressao(3, hoje.addDays(4), hoje);
    ASSERT_TRUE(fora);
    EXPECT_EQ(fora->texto.toStdString(),
              "Data de Impressão não permitida! \r\nSão válidas apenas datas entre 12/12/2026 e 18/12/2026 conforme "
              "limite de 3 dias configurado nos parametros de produção, aba Pesagem Desossa!");
    EXPECT_TRUE(ConfirmacaoEtiqueta::janelaDataImpressao(3, hoje.addDays(-4), hoje));
    // A limit of 0 refuses even today's date and asks for the parameter to be set.
    const auto zero = ConfirmacaoEtiqueta::janelaDataImpressao(0, hoje, hoje);
    ASSERT_TRUE(zero);
    EXPECT_TRUE(zero->texto.startsWith(QStringLiteral("É necessário parametrizar \"Dias Limite de Produção\"")));
}

TEST(CodigoProdutoTest, PiecesOutOfRangeRefusedOnlyWhenTheLotChecksThem)
{
    const struct {
        int pecas;
        bool valida, recusa;
    } cases[] = {{0, true, false}, {1, true, false},   {10, true, false},
                 {11, true, true}, {11, false, false}, {-1, true, true}};
    for (const auto& c : cases) {
        // With bounds 1 to 10, 0 passes although it is below the minimum. 11 is refused only when
        // the lot checks pieces, and -1 is refused.
        const auto r = VerificaPecas(c.pecas, 1, 10, c.valida);
        EXPECT_EQ(r.has_value(), c.recusa) << c.pecas << c.valida;
        if (r)
            EXPECT_TRUE(r->texto.endsWith(QStringLiteral("(1 a 10) !")));
    }
}

TEST(CodigoProdutoTest, ConfirmationRefusalsWithoutTheDatabase)
{
    // A negative net weight, even -0.001, is refused, while zero passes.
    EXPECT_TRUE(ConfirmacaoEtiqueta::pesoLiquido(-0.001));
    EXPECT_FALSE(ConfirmacaoEtiqueta::pesoLiquido(0));
    // A pre-label count of 0 is refused when pre-labels are used. A count of 12, or no pre-label
    // use, passes.
    EXPECT_TRUE(ConfirmacaoEtiqueta::preEtiqueta(true, 0));
    EXPECT_FALSE(ConfirmacaoEtiqueta::preEtiqueta(true, 12));
    EXPECT_FALSE(ConfirmacaoEtiqueta::preEtiqueta(false, 0));
    // Order 0 is refused and 1 is accepted. lotes refuses 0 only when its flag is set.
    EXPECT_TRUE(ConfirmacaoEtiqueta::ordem(0));
    EXPECT_FALSE(ConfirmacaoEtiqueta::ordem(1));
    EXPECT_TRUE(ConfirmacaoEtiqueta::lotes(true, 0));
    EXPECT_FALSE(ConfirmacaoEtiqueta::lotes(false, 0));
    // A product that requires internal labels needs some read for the box.
    EXPECT_TRUE(ConfirmacaoEtiqueta::etiquetasInternas(true, 0));
    EXPECT_FALSE(ConfirmacaoEtiqueta::etiquetasInternas(true, 2));
    EXPECT_FALSE(ConfirmacaoEtiqueta::etiquetasInternas(false, 0));
    // The station shows weights with "." while it is open.
    auto formato = vorna::sys::formatSettings();
    formato.decimalSeparator = QLatin1Char('.');
    formato.thousandSeparator = QLatin1Char(',');
    // The format settings are shared, so this decides the separator the refusal message prints
    // weights with, giving 9.500.
    vorna::sys::setFormatSettings(formato);
    // A standard of 10 with 0.5 below and above gives 9.5 to 10.5. 10.6 is refused, while both
    // bounds themselves pass.
    const auto variavel = ConfirmacaoEtiqueta::pesoPadraoVariavel(10.6, 10, 0.5, 0.5);
    ASSERT_TRUE(variavel);
    EXPECT_EQ(variavel->texto.toStdString(), "Peso Líquido Inválido\nDeve estar entre 9.500 Kg e 10.500 Kg !");
    EXPECT_EQ(variavel->tamanhoFonte, 20);
    EXPECT_FALSE(ConfirmacaoEtiqueta::pesoPadraoVariavel(10.5, 10, 0.5, 0.5));
    EXPECT_FALSE(ConfirmacaoEtiqueta::pesoPadraoVariavel(9.5, 10, 0.5, 0.5));
}

} // namespace
