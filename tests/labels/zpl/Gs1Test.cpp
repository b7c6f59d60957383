// GS1 element strings of Code 128 fields: splitting and every check.
#include "labels/zpl/Gs1.h"

#include <gtest/gtest.h>

using vorna::labels::zpl::Gs1;

namespace {

// One table row: the field data, the ^BC mode letter, the elements expected back in bracketed
// form, and a piece of the single problem message, or an empty string when the data must pass
// every check.
struct Caso {
    const char* dados;
    char modo;
    const char* elementos; // "(ai)value..." as split
    const char* problema;  // a part of the one problem expected, "" for none
};

class Gs1Test : public testing::TestWithParam<Caso> {};

TEST_P(Gs1Test, SplitsAndChecksLikeTheStandard)
{
    const Caso& c = GetParam();
    const Gs1::Result r = Gs1::fromCode128(QString::fromUtf8(c.dados), c.modo);
    // Every row is GS1 data, so a false flag would make the element and problem checks
    // meaningless; the ASSERT ends the row there.
    ASSERT_TRUE(r.gs1);
    EXPECT_EQ(Gs1::humanReadable(r.elements).toStdString(), c.elementos);
    // An empty expected problem demands no problems at all; otherwise exactly one must come out,
    // and all of them are joined with "|" into the failure text so extra ones show.
    if (*c.problema == '\0') {
        EXPECT_TRUE(r.problems.isEmpty()) << r.problems.join(QLatin1Char('|')).toStdString();
    } else {
        ASSERT_EQ(r.problems.size(), 1) << r.problems.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(r.problems.first().contains(QString::fromUtf8(c.problema))) << r.problems.first().toStdString();
    }
}

// Mode D takes bracketed or bare AIs and ignores spaces: the bare row splits by (01)'s fixed 14
// digits, then (15) takes 151231. Mode N keeps the codes in the data, and a >8 after LOTE7 ends
// that variable-length lot. The failing rows change one thing each: a last digit, a length of 13,
// 30 February, month 13, a letter in a weight, a 21-character lot, an unknown AI and, last, valid
// elements whose total passes the limit.
INSTANTIATE_TEST_SUITE_P(
    Casos, Gs1Test,
    testing::Values(
        Caso{"(01)07891234567895(17)270630(10)L42", 'D', "(01)07891234567895(17)270630(10)L42", ""},
        Caso{"(01) 07891234567895 (3103)001250", 'D', "(01)07891234567895(3103)001250", ""},
        Caso{">;>80107891234567895>810LOTE7>8>73103001250", 'N', "(01)07891234567895(10)LOTE7(3103)001250", ""},
        Caso{"010789123456789515151231", 'D', "(01)07891234567895(15)151231", ""},
        Caso{"(17)270600", 'D', "(17)270600", ""}, // day 00: the month's end
        Caso{"(01)07891234567896", 'D', "(01)07891234567896", "o certo é 5"},
        Caso{"(00)078912345000000011", 'D', "(00)078912345000000011", "o certo é 4"},
        Caso{"(01)0789123456789", 'D', "(01)0789123456789", "deve ter 14 caracteres e tem 13"},
        Caso{"(17)270230", 'D', "(17)270230", "a data 270230 não existe"},
        Caso{"(11)261301", 'D', "(11)261301", "a data 261301 não existe"},
        Caso{"(3103)00125A", 'D', "(3103)00125A", "só dígitos"},
        Caso{"(10)ABCDEFGHIJKLMNOPQRSTU", 'D', "(10)ABCDEFGHIJKLMNOPQRSTU", "de 1 a 20 caracteres e tem 21"},
        Caso{"(89)XYZ", 'D', "(89)XYZ", "(89) desconhecido"},
        Caso{"(01)07891234567895(21)ABCDEFGHIJKLMNOPQRST(10)ABCDEFGH", 'D',
             "(01)07891234567895(21)ABCDEFGHIJKLMNOPQRST(10)ABCDEFGH", "o máximo é 48"}));

TEST(Gs1DataTest, FieldsWithoutFnc1AheadAreNotGs1)
{
    // Mode N without a leading >8 is plain data even though the digits look like (01), and a start
    // code >; ahead of them does not count; only >8 first makes the field GS1.
    EXPECT_FALSE(Gs1::fromCode128(QStringLiteral("0107891234567895"), 'N').gs1);
    EXPECT_FALSE(Gs1::fromCode128(QStringLiteral(">;0107891234567895"), 'A').gs1);
    EXPECT_TRUE(Gs1::fromCode128(QStringLiteral(">80107891234567895"), 'A').gs1);
}

TEST(Gs1DataTest, CheckDigitOfGtinAndSscc)
{
    // Weights 3 and 1 alternate from the rightmost digit: for 0789123456789 the sum is 135, and 10
    // minus its last digit gives 5, the GTIN's final digit in the cases above; the same rule gives
    // 4 for the 17-digit SSCC body and 3 for the 12-digit one.
    EXPECT_EQ(Gs1::checkDigit(QStringLiteral("0789123456789")), 5);
    EXPECT_EQ(Gs1::checkDigit(QStringLiteral("07891234500000001")), 4);
    EXPECT_EQ(Gs1::checkDigit(QStringLiteral("629104150021")), 3);
}

} // namespace
