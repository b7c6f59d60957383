// The indented JSON text the integration service receives: exact golden
// texts for small bodies, and hostile texts that must read back unchanged.
#include "integration/core/ValorJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using vorna::integration::numeroJson;
using vorna::integration::ValorJson;

namespace {

// Compared byte for byte: members keep insertion order ("zeta" before "alfa"), each level adds two
// spaces and lines end in CRLF. There is no space after a colon, and empty containers stay on one
// line as {} or [].
TEST(ValorJsonTest, GoldenTextsKeepOrderIndentAndCrLf)
{
    ValorJson linha = ValorJson::objeto();
    linha.membro("zeta", ValorJson::inteiro(1)).membro("alfa", ValorJson::texto("x"));
    ValorJson lista = ValorJson::lista();
    lista.acrescenta(std::move(linha));
    lista.acrescenta(ValorJson::objeto());
    ValorJson corpo = ValorJson::objeto();
    corpo.membro("lote_abate", std::move(lista))
        .membro("vazia", ValorJson::lista())
        .membro("peso", ValorJson::numero(245.3));

    EXPECT_EQ(corpo.gerarJson().toStdString(), "{\r\n"
                                               "  \"lote_abate\":[\r\n"
                                               "    {\r\n"
                                               "      \"zeta\":1,\r\n"
                                               "      \"alfa\":\"x\"\r\n"
                                               "    },\r\n"
                                               "    {}\r\n"
                                               "  ],\r\n"
                                               "  \"vazia\":[],\r\n"
                                               "  \"peso\":245.3\r\n"
                                               "}");
    // Empty top-level values get no line breaks at all.
    EXPECT_EQ(ValorJson::objeto().gerarJson(), "{}");
    EXPECT_EQ(ValorJson::lista().gerarJson(), "[]");
}

// numeroJson gives the shortest text that reads back as the same double. 0.1 + 0.2 needs all 17
// significant digits, whole values like 1e6 get neither an exponent nor a decimal point, and
// negative zero prints as 0.
TEST(ValorJsonTest, NumbersComeOutShortest)
{
    const struct {
        double valor;
        const char* texto;
    } casos[] = {{245.3, "245.3"},   {12, "12"},       {0.1 + 0.2, "0.30000000000000004"},
                 {-0.001, "-0.001"}, {1e6, "1000000"}, {38450.5, "38450.5"},
                 {0, "0"},           {-0.0, "0"}};
    for (const auto& c : casos)
        EXPECT_EQ(numeroJson(c.valor).toStdString(), c.texto) << c.valor;
}

TEST(ValorJsonTest, HostileTextsRoundTripThroughQJsonDocument)
{
    // Quotes, backslash and slash; CR, LF and tab; accented letters and a character outside the
    // basic plane; raw control characters; and a null QString.
    const QString textos[] = {
        QStringLiteral("aspas \" e barra \\ e /"),
        QStringLiteral("linha1\r\nlinha2\ttab"),
        QStringLiteral("Açougue São João – ção, ñ, 😀"),
        QString(QChar(0x01)) + QChar(0x1f) + QStringLiteral("\b\f") + QChar(0x7f),
        QString(),
    };
    ValorJson lista = ValorJson::lista();
    for (const QString& t : textos) {
        ValorJson o = ValorJson::objeto();
        // Each text is both key and value, so key escaping is checked as well as string escaping.
        o.membro(t, ValorJson::texto(t));
        lista.acrescenta(std::move(o));
    }
    QJsonParseError erro{};
    // Qt's own parser is the judge: any bad escape or encoding shows up as a parse error.
    const QJsonDocument lido = QJsonDocument::fromJson(lista.gerarJson().toUtf8(), &erro);
    ASSERT_EQ(erro.error, QJsonParseError::NoError) << erro.errorString().toStdString();
    const QJsonArray array = lido.array();
    ASSERT_EQ(array.size(), std::size(textos));
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonObject o = array[i].toObject();
        // A one-member object's keys() holds only that key. For the null QString, the comparison
        // passes because QString treats null and empty as equal.
        EXPECT_EQ(o.keys().value(0), textos[i]);
        EXPECT_EQ(o.value(textos[i]).toString(), textos[i]);
    }
}

} // namespace
