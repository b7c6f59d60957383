/*
 * Tests number formatting and parsing under a FormatSettings value. formatFloat masks cover digit
 * placeholders, grouping, sections and quoted literals. floatToStr prints up to fifteen
 * significant digits, with an exponent for extreme values. strToFloat, strToIntDef and their
 * variants either throw or return a default on failure. The overloads without a settings argument
 * read the process-wide settings at each call; those tests save the settings first and restore
 * them afterwards. A threaded test checks that formatting stays consistent while another thread
 * keeps switching the decimal separator.
 */
#include "platform/sys/NumberConversion.h"
#include "platform/sys/ConvertError.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

using namespace vorna::sys;

namespace {

// The plant's settings: ',' decimals, '.' thousands.
const FormatSettings plant;

// Swaps both separators, so tests can show that output and accepted input follow the settings
// rather than fixed characters.
FormatSettings pointDecimals()
{
    FormatSettings s;
    s.decimalSeparator = QLatin1Char('.');
    s.thousandSeparator = QLatin1Char(',');
    return s;
}

// One formatFloat case: the mask, the value, and the text expected under the ',' decimal settings.
struct MaskCase {
    const char* mask;
    double value;
    const char* expected;
};

} // namespace

TEST(FormatFloat, MasksOfTheModule)
{
    // In a mask, '.' and ',' mean decimal point and grouping, and the output uses the settings'
    // characters. For example, 1234567.8915 under the grouped mask gives 1.234.567,892. Halves
    // round away from zero, so 4.5 gives 05 and -4.5 gives -05. Integer digits beyond the mask are
    // kept (1234.5 gives 1234,500). A result that rounds to zero drops its sign. '#' digits print
    // only when nonzero: 0.5 with "#.##" gives ",5". With sections, the second formats negatives
    // without a sign and the third formats values that round to zero.
    const MaskCase cases[] = {
        {"#000.000", 0, "000,000"},
        {"#000.000", 1.5, "001,500"},
        {"#000.000", -1.5, "-001,500"},
        {"#000.000", 12.0005, "012,001"},
        {"#000.000", 1234.5, "1234,500"},
        {"###0.000", 0, "0,000"},
        {"###0.000", 1.0005, "1,001"},
        {"###0.000", -0.0005, "-0,001"},
        {"###0.000", -0.0004, "0,000"}, // rounds to zero: no sign
        {"###0.000", 2.675, "2,675"},
        {"0.000 Kg", 12.3456, "12,346 Kg"},
        {"0.000 Kg", -2, "-2,000 Kg"},
        {"0.000 Kg", 0, "0,000 Kg"},
        {"#####0.00", 0, "0,00"},
        {"#####0.00", 0.125, "0,13"},
        {"#####0.00", 123456789.125, "123456789,13"},
        {"#####0.00", -0.005, "-0,01"},
        {"00", 0, "00"},
        {"00", 5, "05"},
        {"00", 4.5, "05"},
        {"00", -4.5, "-05"},
        {"00", 123, "123"},
        {"000", 7, "007"},
        {"00000000", 1234, "00001234"},
        {"###,###,###,##0.000", 0, "0,000"},
        {"###,###,###,##0.000", 999.9995, "1.000,000"},
        {"###,###,###,##0.000", 1234567.8915, "1.234.567,892"},
        {"###,###,###,##0.000", -1234.5, "-1.234,500"},
        {"###,###,###,##0.000", 123456789012.5, "123.456.789.012,500"},
        {"#,##0.00", 1234567.5, "1.234.567,50"},
        {"#,##0.00", 999.999, "1.000,00"},
        {"#,##0.00", 12, "12,00"},
        {"##,###,##0", 12345678, "12.345.678"},
        {"##,###,##0", 1234567890, "1.234.567.890"},
        {"0", 1e20, "100000000000000000000"},
        {"0.0##", 1.5, "1,5"},
        {"0.0##", 1.23456, "1,235"},
        {"0.0##", 2, "2,0"},
        {"#.##", 0.5, ",5"},
        {"0.00;(0.00);'zero'", 2, "2,00"},
        {"0.00;(0.00);'zero'", -1.5, "(1,50)"},
        {"0.00;(0.00);'zero'", 0, "zero"},
        {"0.00;(0.00);'zero'", 0.001, "zero"},
        {"0.00;;'zero'", -3, "-3,00"}, // an empty section falls back to the first
        {"\"R$ \"#,##0.00", 1234.5, "R$ 1.234,50"},
        {"", 1.5, "1,5"},
    };
    for (const MaskCase& c : cases) {
        EXPECT_EQ(formatFloat(QString::fromUtf8(c.mask), c.value, plant), QString::fromUtf8(c.expected))
            << c.mask << " with " << c.value;
    }
}

TEST(FormatFloat, OutputSeparatorsFollowTheSettings)
{
    EXPECT_EQ(formatFloat("#,##0.000", 1234.5, pointDecimals()), "1,234.500");
    EXPECT_EQ(formatFloat("0.000", 1.5, pointDecimals()), "1.500");

    // The settings-free overload reads the process-wide settings at call time.
    const FormatSettings saved = currentFormatSettings();
    // This changes the process-wide settings that the settings-free overloads read, so the saved
    // copy must be put back before the test ends.
    setDecimalSeparator(QLatin1Char('.'));
    EXPECT_EQ(formatFloat("0.00", 3.25), "3.25");
    EXPECT_EQ(floatToStr(3.25), "3.25");
    // Restoring matters because these settings outlive the test. The next check shows that the
    // overload picks up the restore at once.
    setFormatSettings(saved);
    EXPECT_EQ(formatFloat("0.00", 3.25), "3,25");
}

TEST(FloatToStr, FifteenSignificantDigitsAndExponentForExtremes)
{
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as 0,3, and 2/3 rounds to
    // 0,666666666666667. Plain notation is used from 1E-4 up to just below 1E15. Outside that
    // range an 'E' exponent is used, with no '+' and no leading zeros, as in 1E15 and 1,5E-7.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {1.5, "1,5"},
        {-2.5, "-2,5"},
        {0.1 + 0.2, "0,3"},
        {123456.789, "123456,789"},
        {1e14, "100000000000000"},
        {1e15, "1E15"},
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {1.5e-7, "1,5E-7"},
        {2.0 / 3.0, "0,666666666666667"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(floatToStr(value, plant), QString::fromUtf8(expected)) << value;
    EXPECT_EQ(floatToStr(1.5, pointDecimals()), "1.5");
}

TEST(StrToFloat, AcceptsTheDecimalSeparatorSignAndExponent)
{
    // Leading and trailing blanks (tabs included) are trimmed. An optional sign, digits missing on
    // either side of the separator, leading zeros, and an exponent in either case with an optional
    // sign are all accepted.
    const std::pair<const char*, double> cases[] = {
        {"1,5", 1.5}, {" 12,25 ", 12.25}, {"-3", -3},   {"+2,5", 2.5},      {"1,5E3", 1500}, {"1e-2", 0.01},
        {",5", 0.5},  {"5,", 5},          {"0012", 12}, {"-0,001", -0.001}, {"2E+2", 200},   {"\t7\t", 7},
    };
    for (const auto& [text, expected] : cases) {
        double value = 0;
        EXPECT_TRUE(tryStrToFloat(QString::fromUtf8(text), value, plant)) << text;
        EXPECT_DOUBLE_EQ(value, expected) << text;
        EXPECT_DOUBLE_EQ(strToFloat(QString::fromUtf8(text), plant), expected) << text;
    }
}

TEST(StrToFloat, RejectsWhatIsNotANumberUnderTheSettings)
{
    // Rejected inputs include: the other separator ('.' here, so grouped input such as 1.000,5
    // fails too), an inner space, INF and NAN, an exponent missing its digits or its mantissa,
    // overflow, a doubled sign, and a second decimal separator.
    const char* rejected[] = {"",  "   ", "1.5", "1.000,5", "abc", "1,5x",  "E5",    "1E",
                              ",", "-",   "1 5", "INF",     "NAN", "1,5,2", "1E999", "--1"};
    for (const char* text : rejected) {
        // 42 is a sentinel: a failed tryStrToFloat must leave the output argument as it was.
        double value = 42;
        EXPECT_FALSE(tryStrToFloat(QString::fromUtf8(text), value, plant)) << text;
        EXPECT_EQ(value, 42) << "value untouched for " << text;
        EXPECT_THROW(strToFloat(QString::fromUtf8(text), plant), ConvertError) << text;
    }
    // With '.' as decimal separator the roles swap.
    EXPECT_DOUBLE_EQ(strToFloat("1.5", pointDecimals()), 1.5);
    EXPECT_THROW(strToFloat("1,5", pointDecimals()), ConvertError);
}

TEST(StrToFloat, MessageNamesTheText)
{
    try {
        strToFloat("12kg", plant);
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        // The message quotes the rejected text exactly as given.
        EXPECT_STREQ(e.what(), "'12kg' is not a valid floating point value");
    }
}

TEST(StrToInt, DecimalAndHexadecimalWithinThirtyTwoBits)
{
    // Hexadecimal uses a '$' or '0x' prefix and is read as 32 bits, so $FFFFFFFF wraps to -1.
    // Decimal text outside the int range, a trailing space (a leading space is accepted), a
    // decimal separator or a bare prefix all give the default.
    const std::pair<const char*, int> cases[] = {
        {"12", 12},
        {" 7", 7},
        {"-5", -5},
        {"+5", 5},
        {"$1F", 31},
        {"0x10", 16},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", -99},
        {"12 ", -99},
        {"", -99},
        {"1,5", -99},
        {"abc", -99},
        {"$", -99},
        {"99999999999999999999", -99},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(strToIntDef(QString::fromUtf8(text), -99), expected) << text;
    // strToInt throws ConvertError where the ...Def variants return the supplied default.
    EXPECT_THROW(strToInt("x"), ConvertError);
    EXPECT_DOUBLE_EQ(strToFloatDef("x", 2.5), 2.5);
}

// Three reader threads format with the settings-free overload while the main thread flips the
// decimal separator 20000 times. Every result must be wholly one of the two valid texts; anything
// else, such as a mixed or garbled string, is counted in wrong.
TEST(FormatSettings, ConversionsInThreadsWhileTheSeparatorChanges)
{
    // The scale reader switches the separator while label threads format weights.
    const FormatSettings saved = currentFormatSettings();
    // Both values are shared across threads, so they are atomics.
    std::atomic<bool> stop = false;
    std::atomic<int> wrong = 0;
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; ++t) {
        readers.emplace_back([&] {
            while (!stop) {
                const QString text = formatFloat("0.000", 1.5);
                if (text != "1,500" && text != "1.500")
                    ++wrong;
            }
        });
    }
    for (int i = 0; i < 20000; ++i)
        setDecimalSeparator(i % 2 ? QLatin1Char('.') : QLatin1Char(','));
    // The readers are joined before the settings are restored and wrong is read, so the count is
    // final and no reader is still formatting.
    stop = true;
    for (auto& reader : readers)
        reader.join();
    setFormatSettings(saved);
    EXPECT_EQ(wrong, 0);
}
