/*
 * Decides, for each character typed into a numeric edit, whether it is inserted, swallowed or
 * refused, and how the text, caret and selection change first. The widget applies the returned
 * state and then, for Insert, puts the key at the caret. apply calls parse to learn the sign of
 * the current text. fixedText and displayText turn a value back into text through format masks
 * handed to sys::formatFloat.
 */
#include "forms/core/NumEditKeyFilter.h"

#include "platform/sys/NumberConversion.h"

#include <algorithm>

namespace vorna::forms {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString decimalMask(int decimals)
{
    // Builds the fraction part of a format mask: 2 gives ".00", while zero or a negative count
    // gives no fraction part.
    return decimals > 0 ? QStringLiteral(".") + QString(decimals, QLatin1Char('0')) : QString();
}

} // namespace

NumEditKeyFilter::Outcome NumEditKeyFilter::apply(const NumEditState& before, QChar key, int decimals,
                                                  QChar decimalSeparator)
{
    Outcome out;
    out.state = before;
    QChar c = key;
    if (c == QLatin1Char(',') || c == QLatin1Char('.'))
        c = decimalSeparator;
    out.key = c;

    NumEditState& s = out.state;
    const int length = int(s.text.length());
    const bool allSelected = s.selLength == length;
    const bool digit = isAsciiDigit(c);
    const bool minus = c == QLatin1Char('-');
    const bool separator = c == decimalSeparator;

    // Every refusal returns the untouched input state, whatever was changed before the check.
    const auto refuse = [&out, &before] {
        out.action = Action::Beep;
        out.state = before;
        return out;
    };

    if (!digit && !minus && !separator)
        return refuse();
    const double value = parse(s.text, decimalSeparator);
    // Nothing may be typed in front of the sign.
    if (value < 0 && s.selStart == 0 && s.selLength == 0 && !minus)
        return refuse();
    if (separator && decimals == 0)
        return refuse();

    if (minus) {
        // With the whole text selected, which includes an empty text, the minus is inserted like
        // any other key.
        if (allSelected)
            return out; // replaces the whole text
        out.action = Action::Drop;
        // Otherwise the minus toggles the sign. For example, "12,5" with the caret at 2 becomes
        // "-12,5" with the caret at 3. A zero value keeps its text and only loses the selection.
        if (value > 0) {
            s.text.prepend(QLatin1Char('-'));
            s.selStart += 1;
        } else if (value < 0 && s.text.startsWith(QLatin1Char('-'))) {
            s.text.remove(0, 1);
            s.selStart = std::max(0, s.selStart - 1);
        }
        s.selLength = 0;
        return out;
    }

    const int separatorAt = int(s.text.indexOf(decimalSeparator));
    if (separator) {
        // A second separator only moves the caret behind the existing one.
        if (separatorAt >= 0 && !allSelected) {
            out.action = Action::Drop;
            s.selStart = separatorAt + 1;
            s.selLength = 0;
            return out;
        }
        // At most `decimals` digits may follow the new separator.
        if (!allSelected && length - s.selStart > decimals) {
            // With 2 decimals, "12345" with the caret at 2 is cut to "1234", so the inserted
            // separator gives "12,34".
            s.text.truncate(s.selStart + decimals);
            s.selLength = std::min(s.selLength, int(s.text.length()) - s.selStart);
        }
        return out;
    }

    // A digit behind a full decimal part.
    if (separatorAt >= 0 && s.selStart > separatorAt && s.selLength == 0 && length - separatorAt - 1 >= decimals) {
        // At the end of a full decimal part there is no room. Inside it, the last digit is chopped
        // so the count stays the same: "1,23" with the caret before 3, typing 9, gives "1,29".
        if (s.selStart >= length)
            return refuse();
        s.text.chop(1);
    }
    return out;
}

double NumEditKeyFilter::parse(const QString& text, QChar decimalSeparator)
{
    QString kept;
    kept.reserve(text.size());
    bool separatorKept = false;
    // Grouping marks, the sign and any later separators are skipped. For example, "-1.234,5" with
    // separator ',' keeps "1234.5" and gives -1234.5.
    for (const QChar c : text) {
        if (isAsciiDigit(c)) {
            kept.append(c);
        } else if (c == decimalSeparator && !separatorKept) {
            kept.append(QLatin1Char('.'));
            separatorKept = true;
        }
    }
    bool ok = false;
    double value = kept.toDouble(&ok);
    if (!ok)
        value = 0;
    return text.startsWith(QLatin1Char('-')) ? -value : value;
}

QString NumEditKeyFilter::fixedText(double value, int decimals)
{
    return sys::formatFloat(QStringLiteral("0") + decimalMask(decimals), value);
}

QString NumEditKeyFilter::displayText(double value, int decimals, bool showSeparator)
{
    const QString integerPart = showSeparator ? QStringLiteral("#,##0") : QStringLiteral("0");
    return sys::formatFloat(integerPart + decimalMask(decimals), value);
}

} // namespace vorna::forms
