/*
 * Runs table cases through the line's record decoders, and each case checks the parsed fields
 * together with the error text, where empty means accepted. decodificaCabeca takes the product and
 * box from the record's head, and decodificaCorpo the weight, pieces and other body fields.
 * composicaoAplipack turns an Aplipack message into the same record format, looking up the
 * pre-label by key. cabecaLeitor and registroLeitorBalanca build a record from a reader message
 * and a scale weight, and registroAsuan builds one from OPC character codes.
 */
#include "automation/core/RegistroLeitura.h"
#include "automation/core/ErrosAutomacao.h"

#include <gtest/gtest.h>

using namespace vorna::automation;
namespace erro = vorna::automation::erro;

namespace {

// caixa is 0 whenever the box is not read, and erro is empty when the head is accepted.
struct CasoCabeca {
    const char* registro;
    const char* produto;
    qint64 caixa;
    QString erro;
};

// asuan marks an OPC line, where pieces are required. quilos is the expected weight in kg.
struct CasoCorpo {
    const char* registro;
    bool asuan;
    double quilos;
    const char* pecas;
    QString erro;
};

} // namespace

TEST(RegistroLeituraTest, HeadOfTheRecord)
{
    const CasoCabeca casos[] = {
        {"0000012340000004567A1012%12345g", "1234", 4567, {}},
        // A zero product code is rejected even with a good box, and the box is not read.
        {"0000000000000004567A1012%12345g", "", 0, erro::E0001},
        {"0000012340000000000A1012%12345g", "1234", 0, erro::E0001},
        // Not numbers: rejected, never a conversion error that ends the run.
        {"00000X2340000004567A1012%12345g", "", 0, erro::E0001},
        {"00000123400000045Z7A1012%12345g", "1234", 0, erro::E0001},
        {"000001234", "1234", 0, erro::E0001},
        {"", "", 0, erro::E0001},
        {"garbage!!", "", 0, erro::E0001},
    };
    for (const auto& c : casos) {
        const auto cabeca = decodificaCabeca(QString::fromUtf8(c.registro));
        EXPECT_EQ(cabeca.FCodigoProduto, QString::fromUtf8(c.produto)) << c.registro;
        EXPECT_EQ(cabeca.idPreEtiqueta, c.caixa) << c.registro;
        EXPECT_EQ(cabeca.vERRO, c.erro) << c.registro;
    }
}

TEST(RegistroLeituraTest, WeightAndPiecesOfTheRecord)
{
    const CasoCorpo casos[] = {
        {"0000012340000004567A1012%12345g", false, 12.345, "12", {}},
        {"0000012340000004567A1012%0g", false, 0, "", erro::E0002},
        {"0000012340000004567A1012%000000g", false, 0, "", erro::E0002},
        {"0000012340000004567A1012%g", false, 0, "", erro::E0002},
        {"0000012340000004567A1012%12a45g", false, 0, "", erro::E0002},
        {"0000012340000004567A1012%-1000g", false, 0, "", erro::E0002},
        // Without "g" the grams still read; without "%" the weight still starts at 26.
        {"0000012340000004567A1012%12345", false, 12.345, "12", {}},
        {"0000012340000004567A1012X12345g", false, 12.345, "12", {}},
        // Only the first "g" goes.
        {"0000012340000004567A1012%12g45g", false, 0, "", erro::E0002},
        // Pieces are required on an OPC line only.
        {"0000012340000004567A1000%12345g", true, 12.345, "00", erro::E0010},
        {"0000012340000004567A1000%12345g", false, 12.345, "00", {}},
        {"0000012340000004567A1 03%12345g", true, 12.345, "03", {}},
    };
    for (const auto& c : casos) {
        const auto corpo = decodificaCorpo(QString::fromUtf8(c.registro), c.asuan);
        EXPECT_DOUBLE_EQ(corpo.Peso_Gravar, c.quilos) << c.registro;
        EXPECT_EQ(corpo.FPecas, QString::fromUtf8(c.pecas)) << c.registro;
        EXPECT_EQ(corpo.vERRO, c.erro) << c.registro;
    }
    const auto corpo = decodificaCorpo(QStringLiteral("0000012340000004567A1012%12345g"), false);
    // Also checks the character after the box, the line type and the raw weight text.
    EXPECT_EQ(corpo.FTemperatura, QStringLiteral("A"));
    EXPECT_EQ(corpo.FTipoLinha, QStringLiteral("1"));
    EXPECT_EQ(corpo.FPeso, QStringLiteral("12345"));
}

TEST(RegistroLeituraTest, AplipackMessageToRecord)
{
    // Key "1234567" names pre-label 4567; any other key names none.
    const BuscaPreEtiquetaAlfa busca = [](const QString& alfa) -> std::optional<qint64> {
        // A stub for the pre-label lookup.
        if (alfa == QLatin1String("1234567"))
            return 4567;
        return std::nullopt;
    };
    struct Caso {
        const char* mensagem;
        const char* registro;
        QString erro;
    };
    //                       1234567890123456789012345
    const Caso casos[] = {
        {"AB1234567X000123015X12.34", "0000001230000004567R1015%12340g", {}},
        {"AB1234567X000123015X12,34", "0000001230000004567R1015%12340g", {}},
        {"AB1234567X000123015X0,5  ", "0000001230000004567R1015%500g", {}},
        // Rejected messages keep their text for the row.
        {"AB0000000X000123015X12.34", "AB0000000X000123015X12.34", erro::E0001},
        {"AB       X000123015X12.34", "AB       X000123015X12.34", erro::E0001},
        {"AB1234567X0001A3015X12.34", "AB1234567X0001A3015X12.34", erro::E0001},
        {"AB1234567X000123015X00000", "AB1234567X000123015X00000", erro::E0002},
        {"AB1234567X000123015X0.000", "AB1234567X000123015X0.000", erro::E0002},
        {"AB1234567X000123015X1.2.3", "AB1234567X000123015X1.2.3", erro::E0002},
        {"AB1234567X000123015X", "AB1234567X000123015X", erro::E0002},
        {"AB7654321X000123015X12.34", "AB7654321X000123015X12.34", erro::E0004},
    };
    // Worked example: "AB1234567X000123015X12.34" finds pre-label 4567 by key 1234567 and gives
    // product 000000123. The "015" follows "R1", and 12.34 or 12,34 becomes 12340g. Refused
    // messages return their own text unchanged.
    for (const auto& c : casos) {
        const auto r = composicaoAplipack(QString::fromUtf8(c.mensagem), busca);
        EXPECT_EQ(r.FRetorno, QString::fromUtf8(c.registro)) << c.mensagem;
        EXPECT_EQ(r.vERRO, c.erro) << c.mensagem;
    }
    // A composed record decodes back to the message's product, box and weight.
    const auto r = composicaoAplipack(QStringLiteral("AB1234567X000123015X12.34"), busca);
    // The composed record must decode to the same box, product and weight.
    EXPECT_EQ(decodificaCabeca(r.FRetorno).idPreEtiqueta, 4567);
    EXPECT_EQ(decodificaCabeca(r.FRetorno).FCodigoProduto, QStringLiteral("123"));
    EXPECT_DOUBLE_EQ(decodificaCorpo(r.FRetorno, false).Peso_Gravar, 12.34);
}

TEST(RegistroLeituraTest, ReaderMessageAndWeighingWindow)
{
    const QString boa = QStringLiteral("0000012340000004567A1012%");
    // A good reader message has exactly this length.
    ASSERT_EQ(boa.size(), kTamanhoMensagemLeitor);
    EXPECT_TRUE(cabecaLeitor(boa).valida());
    EXPECT_EQ(cabecaLeitor(boa).cabeca, boa);
    // Being 1 short, 1 or 2 long, or empty all fail. The head becomes 29 zeros plus "g", and the
    // error repeats the bad text.
    for (const QString& errada : {boa.left(24), boa + QStringLiteral("0"), boa + QStringLiteral("00"), QString()}) {
        const auto c = cabecaLeitor(errada);
        EXPECT_EQ(c.cabeca, QStringLiteral("00000000000000000000000000000g")) << qPrintable(errada);
        EXPECT_EQ(c.vERRO, erro::E0019 + QStringLiteral(": ") + errada);
    }
    // 12.3456 kg rounds to 12346 grams.
    EXPECT_EQ(registroLeitorBalanca(boa, 12.3456).FRetorno, boa + QStringLiteral("12346g"));
    EXPECT_EQ(registroLeitorBalanca(boa, 12.3456).vERRO, QString());
    // No weight from the scale gives E0002.
    EXPECT_EQ(registroLeitorBalanca(boa, std::nullopt).vERRO, erro::E0002);
    // A zero weight composes its record; decoding rejects it.
    EXPECT_EQ(decodificaCorpo(registroLeitorBalanca(boa, 0.0).FRetorno, false).vERRO, erro::E0002);
}

TEST(RegistroLeituraTest, OpcCharacterCodes)
{
    QList<int> codigos;
    for (const QChar c : QStringLiteral("0000012340000004567A1012%12345g"))
        codigos << c.unicode();
    // The character codes, padded with zeros up to 32 entries.
    const QList<int> comZeros = codigos + QList<int>(32 - codigos.size(), 0);
    EXPECT_EQ(registroAsuan(comZeros).FRetorno, QStringLiteral("0000012340000004567A1012%12345g"));
    EXPECT_EQ(registroAsuan(comZeros).vERRO, QString());
    // Code 0 ends the record: what follows it is not part of it.
    QList<int> cortado = comZeros;
    // A zero at index 5 keeps only the first five characters.
    cortado[5] = 0;
    EXPECT_EQ(registroAsuan(cortado).FRetorno, QStringLiteral("00000"));
    QList<int> invalido = comZeros;
    // A code of 300 or of -1 gives E9997.
    invalido[3] = 300;
    EXPECT_EQ(registroAsuan(invalido).vERRO, erro::E9997);
    invalido[3] = -1;
    EXPECT_EQ(registroAsuan(invalido).vERRO, erro::E9997);
}

TEST(RegistroLeituraTest, ErrorCodeIsTheFirstTenCharacters)
{
    // codigo keeps the first ten characters of an error text and gives an empty string for a
    // non-error message. aparaControle trims control characters and spaces at both ends.
    EXPECT_EQ(erro::codigo(erro::E0005), QStringLiteral("ERROR_0005"));
    EXPECT_EQ(erro::codigo(QStringLiteral("Gerado Lote Entrada")), QString());
    EXPECT_EQ(aparaControle(QStringLiteral("\x02 abc \r\n")), QStringLiteral("abc"));
}
