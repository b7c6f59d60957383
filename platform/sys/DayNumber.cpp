/*
 * Maps QDateTime to and from day numbers counted from 1899-12-30, with the time of day as the
 * fraction, and turns assorted variants into date-time variants. Both directions anchor on one
 * cached Julian day, and the sign of the whole part decides whether the fraction is added or
 * subtracted.
 */
#include "platform/sys/DayNumber.h"

#include <cmath>

namespace vorna::sys {

namespace {

constexpr qint64 msecsPerDay = 86400000;

qint64 epochJulianDay()
{
    // Computed once; the initialisation of a static local is thread-safe.
    static const qint64 day = QDate(1899, 12, 30).toJulianDay();
    return day;
}

} // namespace

double toDayNumber(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return 0;
    const double days = double(dateTime.date().toJulianDay() - epochJulianDay());
    const double fraction = double(dateTime.time().msecsSinceStartOfDay()) / msecsPerDay;
    // Example: 1899-12-29 06:00 gives days -1 and fraction 0.25, hence -1.25.
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime fromDayNumber(double dayNumber)
{
    if (!std::isfinite(dayNumber))
        return {};
    double whole = std::trunc(dayNumber);
    // Truncation and the absolute fraction undo that sign rule: -1.25 gives whole -1 and 21600000
    // ms, which is 06:00.
    qint64 msecs = std::llround(std::fabs(dayNumber - whole) * msecsPerDay);
    if (msecs >= msecsPerDay) {
        // A fraction that rounds up to a whole day is midnight of the next day.
        msecs = 0;
        whole += dayNumber >= 0 ? 1 : -1;
    }
    const QDate date = QDate::fromJulianDay(epochJulianDay() + qint64(whole));
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(msecs)));
}

double dateOf(double dayNumber)
{
    return std::trunc(dayNumber);
}

double nowDayNumber()
{
    return toDayNumber(QDateTime::currentDateTime());
}

QVariant dateTimeOrNull(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value;
    case QMetaType::QDate:
        return QDateTime(value.toDate(), QTime(0, 0));
    case QMetaType::QString: {
        const auto text = value.toString().trimmed();
        return text.isEmpty() ? QVariant() : QVariant(QDateTime::fromString(text, Qt::ISODate));
    }
    default:
        return fromDayNumber(value.toDouble());
    }
}

} // namespace vorna::sys
