// The text routines of the shared unit and the server-clock rule: no database.
#include "shell/ClockCheck.h"
#include "shell/core/U_VORNA.h"

#include <gtest/gtest.h>

using namespace vorna::shell;

namespace {

// A statement with the P_EMPRESA block switched on: plain SQL between (I) and (F) marker comments,
// with a single-colon parameter.
const QString kOn = QStringLiteral("SELECT * FROM VORNA_PCP.LINHA_PRODUCAO L\n"
                                   " WHERE 1 = 1\n"
                                   "/*P_EMPRESA(I)*/ AND L.CODIGO_EMPRESA = :CODIGO_EMPRESA /*P_EMPRESA(F)*/\n"
                                   "   AND L.ID = :ID");

// The same statement switched off: the whole block sits inside one comment with (R) markers, and
// each colon inside is doubled.
const QString kOff = QStringLiteral("SELECT * FROM VORNA_PCP.LINHA_PRODUCAO L\n"
                                    " WHERE 1 = 1\n"
                                    "/*P_EMPRESA(R) AND L.CODIGO_EMPRESA = ::CODIGO_EMPRESA P_EMPRESA(R)*/\n"
                                    "   AND L.ID = :ID");

} // namespace

// Switching off and on again must round-trip exactly.
TEST(AtivaBlocoSQL, SwitchingOffCommentsTheBlockAndDoublesItsColonsOnly)
{
    EXPECT_EQ(AtivaBlocoSQL(kOn, {"P_EMPRESA"}, false), kOff);
    // Back on: the statement as it was, character for character.
    EXPECT_EQ(AtivaBlocoSQL(kOff, {"P_EMPRESA"}, true), kOn);
}

// Switching a block to the state it is already in, or naming a block that does not exist, returns
// the text unchanged.
TEST(AtivaBlocoSQL, BlocksAlreadyInTheWantedStateAndUnknownNamesStayAsTheyAre)
{
    EXPECT_EQ(AtivaBlocoSQL(kOn, {"P_EMPRESA"}, true), kOn);
    EXPECT_EQ(AtivaBlocoSQL(kOff, {"P_EMPRESA"}, false), kOff);
    EXPECT_EQ(AtivaBlocoSQL(kOn, {"OUTRO"}, false), kOn);
}

// Every occurrence of a name is switched, and every name in the list. Colons double inside, so
// "x::=1" becomes "x::::=1", and switching back on halves them again. Switching on only Y leaves
// the X blocks commented.
TEST(AtivaBlocoSQL, EveryBlockOfTheNameIsSwitchedAndEachNameOfTheList)
{
    const QString text = QStringLiteral("a /*X(I)*/ :p /*X(F)*/ b /*Y(I)*/ :q /*Y(F)*/ c /*X(I)*/ x::=1 /*X(F)*/");
    const QString off = AtivaBlocoSQL(text, {"X", "Y"}, false);
    EXPECT_EQ(off, QStringLiteral("a /*X(R) ::p X(R)*/ b /*Y(R) ::q Y(R)*/ c /*X(R) x::::=1 X(R)*/"));
    EXPECT_EQ(AtivaBlocoSQL(off, {"X", "Y"}, true), text);
    EXPECT_EQ(AtivaBlocoSQL(off, {"Y"}, true),
              QStringLiteral("a /*X(R) ::p X(R)*/ b /*Y(I)*/ :q /*Y(F)*/ c /*X(R) x::::=1 X(R)*/"));
}

// Here the X end marker precedes its start marker. The text comes back unchanged, because the
// search stops there instead of pairing the start marker with a later end.
TEST(AtivaBlocoSQL, AStrayEndMarkerBeforeItsStartEndsTheSearch)
{
    const QString text = QStringLiteral("/*X(F)*/ a /*X(I)*/ :b");
    EXPECT_EQ(AtivaBlocoSQL(text, {"X"}, false), text);
}

// The search resumes after each inserted replacement. So "aaa" with "a" → "aa" replaces each of
// the three a's once, giving six. Matching is case-sensitive, and an empty search text returns the
// input as it is.
TEST(SubstituiTexto, ReplacesLeftToRightWithoutSearchingTheReplacement)
{
    EXPECT_EQ(SubstituiTexto("aaa", "a", "aa"), QStringLiteral("aaaaaa"));
    EXPECT_EQ(SubstituiTexto("abcABCabc", "abc", "x"), QStringLiteral("xABCx"));
    EXPECT_EQ(SubstituiTexto("abc", "", "x"), QStringLiteral("abc"));
}

// ValorAposIgual returns at most 22 characters after the first '='. With no '=', it takes them
// from the start of the text, and later '=' signs are kept as text.
TEST(ValorAposIgual, TakesUpTo22CharactersAfterTheFirstEquals)
{
    struct Case {
        QString in;
        QString out;
    };
    const Case cases[] = {
        {"abc=1234567890123456789012345", "1234567890123456789012"},
        {"1234567890123456789012345", "1234567890123456789012"},
        {"a=b=c", "b=c"},
        {"abc=", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValorAposIgual(c.in), c.out) << qPrintable(c.in);
}

// HexParaTexto reads the digits in pairs as bytes and the bytes in pairs as UTF-16 little-endian
// code units. An empty input gives a null QString.
TEST(HexParaTexto, ReadsTheBytesAsUtf16LittleEndian)
{
    EXPECT_EQ(HexParaTexto("41004200"), QStringLiteral("AB"));
    EXPECT_EQ(HexParaTexto("e30063"), QStringLiteral("ã"));     // odd byte count: the last byte is dropped
    EXPECT_EQ(HexParaTexto("410042000"), QStringLiteral("AB")); // odd last digit ignored
    EXPECT_EQ(HexParaTexto(""), QString());
}

// ClockCheck::acceptable compares server and local times. Three hours either way is accepted
// inclusively: 10800 seconds passes, and 10801 fails in either direction.
TEST(ClockCheck, ExactlyThreeHoursApartPassesOneSecondMoreDoesNot)
{
    const QDateTime local(QDate(2026, 12, 15), QTime(10, 0, 0));
    struct Case {
        qint64 serverOffsetSecs;
        bool acceptable;
    };
    const Case cases[] = {
        {0, true},          {3 * 3600, true}, {-3 * 3600, true}, {3 * 3600 + 1, false}, {-3 * 3600 - 1, false},
        {10 * 3600, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClockCheck::acceptable(local.addSecs(c.serverOffsetSecs), local), c.acceptable) << c.serverOffsetSecs;
    // One millisecond past the limit already fails.
    EXPECT_FALSE(ClockCheck::acceptable(local.addMSecs(ClockCheck::kToleranceMs + 1), local));
}
