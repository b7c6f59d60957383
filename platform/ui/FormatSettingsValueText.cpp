/*
 * Turns field values into text, and turns text back into Float, Date and DateTime values, using
 * the current format settings for numbers and dates. formatSettingsValueText picks its rendering
 * by field type. formatSettingsTextValue tries fixed ISO layouts first. If none fits, it splits
 * the text at its first space into a date, read in the short-date order, and an optional time.
 * installFormatSettingsValueText registers both functions as the data layer's hooks.
 */
#include "platform/ui/FormatSettingsValueText.h"

#include "platform/db/ValueText.h"
#include "platform/sys/DateTimeFormat.h"
#include "platform/sys/NumberConversion.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <array>

namespace vorna::ui {

namespace {

bool toNumber(const QString& part, int& number)
{
    // Only plain digits pass; a sign, a space or an empty part is rejected here rather than left
    // to toInt, whose ok flag still catches digit strings too long for an int.
    if (part.isEmpty() || !std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit(); }))
        return false;
    bool ok = false;
    number = part.toInt(&ok);
    return ok;
}

// A date in the order of the short date format ("dd/mm/yyyy", "yyyy/mm/dd", ...).
QDate settingsDate(const QString& text, const sys::FormatSettings& settings)
{
    const QStringList parts = text.split(settings.dateSeparator);
    if (parts.size() < 2 || parts.size() > 3)
        return {};
    const QString format = settings.shortDateFormat.toLower();
    // Sorting by each letter's position in the format gives the order of the parts. For
    // "dd/mm/yyyy" the positions are 0, 3 and 6, so the order is day, month, year. For
    // "yyyy/mm/dd" the year comes first.
    std::array<std::pair<qsizetype, QChar>, 3> order{
        {{format.indexOf(u'd'), u'd'}, {format.indexOf(u'm'), u'm'}, {format.indexOf(u'y'), u'y'}}};
    std::sort(order.begin(), order.end());
    int day = 0;
    int month = 0;
    int year = QDate::currentDate().year();
    int yearDigits = 4;
    int k = 0;
    // k counts only the parts consumed, so a skipped year uses none: "15/12" under dd/mm/yyyy
    // gives day 15, month 12 and the current year.
    for (const auto& [position, unit] : order) {
        if (unit == u'y' && parts.size() == 2)
            continue; // "15/12": this year
        int number = 0;
        if (k >= parts.size() || !toNumber(parts[k], number))
            return {};
        if (unit == u'd')
            day = number;
        else if (unit == u'm')
            month = number;
        else {
            year = number;
            yearDigits = static_cast<int>(parts[k].size());
        }
        ++k;
    }
    // A year of one or two digits gets the current century's base added, so in a century starting
    // at 2000, "26" gives 2026. A skipped year keeps yearDigits at 4 and is left as is.
    if (yearDigits <= 2)
        year += QDate::currentDate().year() / 100 * 100;
    // QDate gives an invalid date for impossible parts such as day 31 of month 2, and the caller
    // treats that as no value.
    return QDate(year, month, day);
}

QTime settingsTime(const QString& text)
{
    const QStringList parts = text.split(u':');
    if (parts.size() < 2 || parts.size() > 3)
        return {};
    int h = 0;
    int n = 0;
    int s = 0;
    // Seconds are optional, so "08:30" gives 08:30:00; QTime is invalid for an hour above 23 or a
    // minute above 59.
    if (!toNumber(parts[0], h) || !toNumber(parts[1], n) || (parts.size() == 3 && !toNumber(parts[2], s)))
        return {};
    return QTime(h, n, s);
}

QDateTime isoDateTime(const QString& text)
{
    // The layouts are tried in this order and the first valid parse wins; the date-only layout
    // yields midnight.
    for (const char* format : {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd"}) {
        const QDateTime dt = QDateTime::fromString(text, QLatin1String(format));
        if (dt.isValid())
            return dt;
    }
    return {};
}

} // namespace

QString formatSettingsValueText(const QVariant& value, db::FieldType type)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (type) {
    case db::FieldType::Float:
        return sys::floatToStr(value.toDouble());
    case db::FieldType::Boolean:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case db::FieldType::Date:
        return sys::dateToStr(value.toDate());
    case db::FieldType::DateTime: {
        const QDateTime dt = value.toDateTime();
        // A value at exactly midnight prints as its date alone; any other time appends " hh:nn:ss"
        // to the short date format.
        if (dt.time() == QTime(0, 0))
            return sys::dateToStr(dt.date());
        const sys::FormatSettings settings = sys::currentFormatSettings();
        return sys::formatDateTime(settings.shortDateFormat + QStringLiteral(" hh:nn:ss"), dt, settings);
    }
    case db::FieldType::Blob:
        // Blob bytes are read as Latin-1, one character per byte, so any byte sequence converts.
        return QString::fromLatin1(value.toByteArray());
    default:
        return value.toString();
    }
}

QVariant formatSettingsTextValue(const QString& text, db::FieldType type)
{
    const QString t = text.trimmed();
    if (type == db::FieldType::Float) {
        double value = 0;
        return sys::tryStrToFloat(t, value) ? QVariant(value) : QVariant();
    }
    if (type != db::FieldType::Date && type != db::FieldType::DateTime)
        return {};
    const QDateTime iso = isoDateTime(t);
    if (iso.isValid())
        return type == db::FieldType::Date ? QVariant(iso.date()) : QVariant(iso);
    // Only the first space separates date from time, and the time part is trimmed again, so
    // "15/12/2026  08:30" with two spaces still parses.
    const qsizetype space = t.indexOf(u' ');
    const QDate date = settingsDate(space < 0 ? t : t.left(space), sys::currentFormatSettings());
    if (!date.isValid())
        return {};
    // With no time part the result is midnight, so a date typed into a DateTime field becomes that
    // day at 00:00.
    const QTime time = space < 0 ? QTime(0, 0) : settingsTime(t.mid(space + 1).trimmed());
    if (!time.isValid())
        return {};
    return type == db::FieldType::Date ? QVariant(date) : QVariant(QDateTime(date, time));
}

void installFormatSettingsValueText()
{
    db::setValueTextHook(&formatSettingsValueText);
    db::setTextValueHook(&formatSettingsTextValue);
}

} // namespace vorna::ui
