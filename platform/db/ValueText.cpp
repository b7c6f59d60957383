/*
 * Holds the process-wide hooks that turn field values into text and back, plus the built-in
 * value-to-text formatting used when no hook is set. Each hook lives in a function-local static
 * created on first use; setting one replaces it, and an empty std::function sends valueToText back
 * to its switch.
 */
#include "platform/db/ValueText.h"

#include <QDate>
#include <QDateTime>

#include <charconv>
#include <cmath>

namespace vorna::db {

namespace {

ValueTextHook& hook()
{
    static ValueTextHook instance;
    return instance;
}

TextValueHook& textHook()
{
    static TextValueHook instance;
    return instance;
}

} // namespace

void setTextValueHook(TextValueHook newHook)
{
    textHook() = std::move(newHook);
}
const TextValueHook& textValueHook()
{
    return textHook();
}

QString floatToText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    char buffer[400];
    // Plain notation ("1000000", "104.5") for everyday magnitudes; to_chars picks
    // the shortest digits that read back as the same double.
    const double magnitude = std::fabs(value);
    // Fixed notation for zero and for magnitudes from 1e-6 up to below 1e16, so 1e6 prints as
    // "1000000"; outside that range general format may choose exponent form.
    const auto format = (magnitude == 0 || (magnitude >= 1e-6 && magnitude < 1e16)) ? std::chars_format::fixed
                                                                                    : std::chars_format::general;
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    // On a conversion error the text comes from Qt with 17 significant digits instead.
    if (ec != std::errc())
        return QString::number(value, 'g', 17);
    return QString::fromLatin1(buffer, static_cast<int>(end - buffer));
}

void setValueTextHook(ValueTextHook newHook)
{
    hook() = std::move(newHook);
}

QString valueToText(const QVariant& value, FieldType type)
{
    // Null and invalid variants give an empty string before any hook runs, so a hook never sees
    // them.
    if (!value.isValid() || value.isNull())
        return {};
    if (const auto& h = hook())
        return h(value, type);
    switch (type) {
    case FieldType::Float:
        return floatToText(value.toDouble());
    case FieldType::Boolean:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Date:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case FieldType::DateTime: {
        const QDateTime dt = value.toDateTime();
        // A time of exactly 00:00:00.000 prints the date alone, matching the Date format.
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case FieldType::Blob:
        // Each byte becomes one character.
        return QString::fromLatin1(value.toByteArray());
    default:
        return value.toString();
    }
}

} // namespace vorna::db
