/*
 * Converts between text and numbers under FormatSettings. Floating-point text is rewritten into
 * C-locale spelling and read by QLocale::c(), while integers are parsed by hand in base 10 or 16.
 * floatToStr and formatFloat both work on DecimalDigits, so rounding acts on at most 15 decimal
 * digits. A mask is split into ';' sections, each section is parsed into tokens and counts, and
 * applySection walks those tokens to place digits, separators and literals. The overloads without
 * settings take one locked copy per call.
 */
#include "platform/sys/NumberConversion.h"

#include "platform/sys/ConvertError.h"
#include "platform/sys/DecimalDigits.h"

#include <QLocale>

#include <cmath>
#include <limits>
#include <vector>

namespace vorna::sys {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Parses the number into the C locale's spelling so that the conversion
// itself never depends on the machine's locale.
bool parseFloat(const QString& text, double& value, QChar decimalSeparator)
{
    // trimmed() drops surrounding whitespace; anything else that is left over fails the final
    // length check.
    const QString s = text.trimmed();
    QByteArray c;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        c.append(char(s[i++].unicode()));
    int mantissaDigits = 0;
    for (; i < s.size() && isDigit(s[i]); ++i, ++mantissaDigits)
        c.append(char(s[i].unicode()));
    // Only the configured decimal separator is accepted, and it becomes '.': with ',' the text
    // "1,5E3" reads as 1500, and "1.5" fails.
    if (i < s.size() && s[i] == decimalSeparator) {
        c.append('.');
        for (++i; i < s.size() && isDigit(s[i]); ++i, ++mantissaDigits)
            c.append(char(s[i].unicode()));
    }
    // A sign or separator with no digit, such as "-" or ",", fails here.
    if (mantissaDigits == 0)
        return false;
    if (i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        c.append('e');
        ++i;
        if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
            c.append(char(s[i++].unicode()));
        int exponentDigits = 0;
        for (; i < s.size() && isDigit(s[i]); ++i, ++exponentDigits)
            c.append(char(s[i].unicode()));
        // "1E" and "1E+" fail because an exponent needs digits.
        if (exponentDigits == 0)
            return false;
    }
    if (i != s.size())
        return false;
    bool ok = false;
    const double parsed = QLocale::c().toDouble(QLatin1String(c), &ok);
    // Out-of-range text such as "1E400" is rejected either by QLocale or by the finiteness test.
    if (!ok || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

bool parseInt(const QString& text, int& value)
{
    // Spaces are skipped only before the sign; trailing spaces fail as invalid digits.
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negative = text[i++] == QLatin1Char('-');
    // The hex prefix comes after the sign, so "-$10" gives -16.
    int base = 10;
    if (i < text.size() && text[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == QLatin1Char('0') &&
               (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    // Empty text, a lone sign or a bare prefix such as "0x" has no digits and fails.
    if (i == text.size())
        return false;
    qint64 magnitude = 0;
    // Decimal allows one more than INT_MAX so that "-2147483648" fits; the positive case is
    // checked after the loop. Checking inside the loop keeps magnitude far from qint64 overflow.
    const qint64 limit = base == 16 ? 0xFFFFFFFFLL : qint64(std::numeric_limits<int>::max()) + 1;
    for (; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        int d = -1;
        if (u >= u'0' && u <= u'9')
            d = u - u'0';
        else if (base == 16 && u >= u'a' && u <= u'f')
            d = u - u'a' + 10;
        else if (base == 16 && u >= u'A' && u <= u'F')
            d = u - u'A' + 10;
        // Any other character, including '.' or a hex letter in decimal text, fails the whole
        // parse.
        if (d < 0 || d >= base)
            return false;
        magnitude = magnitude * base + d;
        if (magnitude > limit)
            return false;
    }
    if (base == 16) {
        // Hexadecimal spells the 32-bit pattern: "$FFFFFFFF" is -1.
        const auto bits = quint32(magnitude);
        value = negative ? -qint32(bits) : qint32(bits);
        return true;
    }
    if (!negative && magnitude > std::numeric_limits<int>::max())
        return false;
    value = int(negative ? -magnitude : magnitude);
    return true;
}

// Places the decimal separator by the exponent. With ',' as the separator, digits 5 with exponent
// -2 give "0,005", digits 12 with exponent 4 give "1200", and digits 12345 with exponent 2 give
// "12,345".
QString fixedText(const DecimalDigits& d, QChar decimalSeparator)
{
    const QByteArray& digits = d.digits();
    const int e = d.exponent();
    QString out;
    if (e <= 0) {
        out = QStringLiteral("0") + decimalSeparator + QString(-e, QLatin1Char('0')) + QString::fromLatin1(digits);
    } else if (e >= digits.size()) {
        out = QString::fromLatin1(digits) + QString(e - digits.size(), QLatin1Char('0'));
    } else {
        out = QString::fromLatin1(digits.left(e)) + decimalSeparator + QString::fromLatin1(digits.mid(e));
    }
    return out;
}

// Scientific form d,ddd followed by E and a power one less than the 0.ddd exponent: 1E15 has
// digits 1 and exponent 16.
QString exponentText(const DecimalDigits& d, QChar decimalSeparator)
{
    const QByteArray& digits = d.digits();
    QString out = QString(QLatin1Char(digits.at(0)));
    if (digits.size() > 1)
        out += decimalSeparator + QString::fromLatin1(digits.mid(1));
    return out + QLatin1Char('E') + QString::number(d.exponent() - 1);
}

QString specialText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// One section of a mask, as a sequence of tokens.
struct MaskToken {
    // IntDigit and DecDigit are a '0' or '#' before or after the point, Point is only the first
    // '.', and Literal carries copied text.
    enum Kind { Literal, IntDigit, Point, DecDigit } kind;
    bool zero = false; // '0' rather than '#'
    QString text;      // Literal only
};

// Counts gathered while parsing one section. For "#,##0.00" they are intPlaces 4, minIntDigits 1,
// decPlaces 2, minDecDigits 2, with thousands on.
struct MaskSection {
    std::vector<MaskToken> tokens;
    int intPlaces = 0;
    // The integer placeholders from the first '0' onward, which are always filled.
    int minIntDigits = 0;
    int decPlaces = 0;
    // The decimals up to the last '0' after the point, which are always shown, so "0.0#" gives 1.
    int minDecDigits = 0;
    bool thousands = false;
    bool hasPlaceholder = false;
};

// Splits at ';' outside quoted text.
QStringList splitSections(const QString& mask)
{
    // Quote characters stay in the section so that parseSection still sees the literal; an empty
    // mask gives one empty section, and "0;;0" gives an empty middle one.
    QStringList sections;
    QString current;
    QChar quote;
    for (const QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

MaskSection parseSection(const QString& text)
{
    MaskSection s;
    bool afterPoint = false;
    int firstIntZero = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // An unclosed quote runs to the end of the section.
            const qsizetype end = text.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? text.size() : end;
            s.tokens.push_back({MaskToken::Literal, false, text.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            const bool zero = c == QLatin1Char('0');
            s.hasPlaceholder = true;
            if (afterPoint) {
                s.tokens.push_back({MaskToken::DecDigit, zero, {}});
                ++s.decPlaces;
                if (zero)
                    s.minDecDigits = s.decPlaces;
            } else {
                s.tokens.push_back({MaskToken::IntDigit, zero, {}});
                if (zero && firstIntZero < 0)
                    firstIntZero = s.intPlaces;
                ++s.intPlaces;
            }
        } else if (c == QLatin1Char('.')) {
            if (!afterPoint) {
                afterPoint = true;
                s.tokens.push_back({MaskToken::Point, false, {}});
            }
        } else if (c == QLatin1Char(',')) {
            // A ',' anywhere in the section turns grouping on and emits nothing itself.
            s.thousands = true;
        } else {
            s.tokens.push_back({MaskToken::Literal, false, QString(c)});
        }
    }
    // "###0" has its first zero at place 3 of 4, so one integer digit is always shown.
    if (firstIntZero >= 0)
        s.minIntDigits = s.intPlaces - firstIntZero;
    return s;
}

// Walks the tokens in order, so literals land between digits where the mask puts them, and minus
// puts '-' before everything. Example: "#,##0.00" with 1234.5 gives "1.234,50" under the default
// settings.
QString applySection(const MaskSection& s, const DecimalDigits& value, bool minus, const FormatSettings& fs)
{
    // Integer and decimal digits of the rounded value.
    const QByteArray& digits = value.digits();
    const int e = value.exponent();
    QString intDigits;
    // The first e digits form the integer part, padded with '0' when the digits run out; e <= 0
    // leaves it empty.
    for (int k = 0; k < e; ++k)
        intDigits += QLatin1Char(k < digits.size() ? digits.at(k) : '0');
    QString decDigits;
    for (int k = 0; k < s.decPlaces; ++k) {
        const int index = e + k;
        // Negative indexes are leading zeros of the fraction: 0.05 (digits 5, exponent -1) gives
        // "05" for two places.
        decDigits += QLatin1Char(index >= 0 && index < digits.size() ? digits.at(index) : '0');
    }
    // '#' places drop trailing zeros, but never past minDecDigits.
    while (decDigits.size() > s.minDecDigits && decDigits.endsWith(QLatin1Char('0')))
        decDigits.chop(1);
    if (intDigits.size() < s.minIntDigits)
        intDigits.prepend(QString(s.minIntDigits - intDigits.size(), QLatin1Char('0')));

    const qsizetype n = intDigits.size();
    QString out;
    if (minus)
        out += QLatin1Char('-');
    auto emitIntDigit = [&](qsizetype k) {
        out += intDigits[k];
        const qsizetype fromRight = n - 1 - k;
        // A separator follows each digit whose distance from the right end is a nonzero multiple
        // of 3, so 1234 gives 1.234.
        if (s.thousands && fromRight > 0 && fromRight % 3 == 0)
            out += fs.thousandSeparator;
    };
    bool intDigitsWritten = false;
    auto emitRemainingInt = [&] {
        if (!intDigitsWritten) {
            for (qsizetype k = 0; k < n; ++k)
                emitIntDigit(k);
            intDigitsWritten = true;
        }
    };

    int intIndex = 0;
    int decIndex = 0;
    // This is negative when the value has fewer integer digits than placeholders; the leading
    // placeholders then write nothing.
    const qsizetype excess = n - s.intPlaces;
    for (const MaskToken& t : s.tokens) {
        switch (t.kind) {
        case MaskToken::Literal:
            out += t.text;
            break;
        case MaskToken::IntDigit: {
            const qsizetype k = intIndex + excess;
            // Example: mask "0" with 123 has excess 2, so the first placeholder writes all of 123.
            if (intIndex == 0) {
                // Digits beyond the placeholders go before the first one.
                for (qsizetype j = 0; j <= k; ++j)
                    emitIntDigit(j);
            } else if (k >= 0) {
                emitIntDigit(k);
            }
            ++intIndex;
            intDigitsWritten = true;
            break;
        }
        case MaskToken::Point:
            // A mask with no integer placeholders, such as ".00", writes the integer digits here,
            // so 12.5 gives "12,50".
            if (s.intPlaces == 0)
                emitRemainingInt();
            // No separator is written when no decimal digit survives, so "0.##" with 3 gives "3".
            if (!decDigits.isEmpty())
                out += fs.decimalSeparator;
            break;
        case MaskToken::DecDigit:
            if (s.intPlaces == 0)
                emitRemainingInt();
            if (decIndex < decDigits.size())
                out += decDigits[decIndex];
            ++decIndex;
            break;
        }
    }
    return out;
}

} // namespace

double strToFloat(const QString& text)
{
    return strToFloat(text, currentFormatSettings());
}

double strToFloat(const QString& text, const FormatSettings& settings)
{
    double value = 0;
    if (!parseFloat(text, value, settings.decimalSeparator))
        throw ConvertError(("'" + text + "' is not a valid floating point value").toStdString());
    return value;
}

bool tryStrToFloat(const QString& text, double& value)
{
    // Each call takes its own locked copy, so a separator change made between calls applies to the
    // next call.
    return parseFloat(text, value, currentFormatSettings().decimalSeparator);
}

bool tryStrToFloat(const QString& text, double& value, const FormatSettings& settings)
{
    return parseFloat(text, value, settings.decimalSeparator);
}

double strToFloatDef(const QString& text, double fallback)
{
    double value = 0;
    return tryStrToFloat(text, value) ? value : fallback;
}

int strToIntDef(const QString& text, int fallback)
{
    int value = 0;
    // Integer parsing ignores the format settings.
    return parseInt(text, value) ? value : fallback;
}

int strToInt(const QString& text)
{
    int value = 0;
    if (!parseInt(text, value))
        throw ConvertError(("'" + text + "' is not a valid integer value").toStdString());
    return value;
}

QString floatToStr(double value)
{
    return floatToStr(value, currentFormatSettings());
}

QString floatToStr(double value, const FormatSettings& settings)
{
    if (!std::isfinite(value))
        return specialText(value);
    const DecimalDigits d(value);
    // -0.0 also has no digits, so it prints as "0" with no sign.
    if (d.isZero())
        return QStringLiteral("0");
    const QString sign = d.negative() ? QStringLiteral("-") : QString();
    // Exponent notation from 1E15 up and below 0.0001.
    if (d.exponent() > 15 || d.exponent() < -3)
        return sign + exponentText(d, settings.decimalSeparator);
    return sign + fixedText(d, settings.decimalSeparator);
}

QString formatFloat(const QString& mask, double value)
{
    return formatFloat(mask, value, currentFormatSettings());
}

QString formatFloat(const QString& mask, double value, const FormatSettings& settings)
{
    // This check comes before the mask, so NAN and INF ignore every section.
    if (!std::isfinite(value))
        return specialText(value);
    if (mask.isEmpty())
        return floatToStr(value, settings);
    const QStringList sections = splitSections(mask);
    const MaskSection first = parseSection(sections.at(0));

    // The section follows from the value as the first section rounds it.
    DecimalDigits rounded(value);
    // Example: with "0.0;(0.0);zero", the value -0.04 rounds to no digits at one decimal, so the
    // zero section is chosen.
    rounded.roundToDecimals(first.decPlaces);
    int index = 0;
    if (rounded.isZero())
        index = 2;
    else if (rounded.negative())
        index = 1;
    // A missing or empty section falls back to the first, which then writes the '-' itself.
    if (index >= sections.size() || sections.at(index).isEmpty())
        index = 0;
    if (index == 0)
        return applySection(first, rounded, !rounded.isZero() && rounded.negative(), settings);

    const MaskSection chosen = parseSection(sections.at(index));
    // Sections 1 and 2 carry their own sign in their literals, so minus is false, and the value is
    // rounded again to the chosen section's decimals.
    DecimalDigits own(value);
    own.roundToDecimals(chosen.decPlaces);
    return applySection(chosen, own, false, settings);
}

} // namespace vorna::sys
