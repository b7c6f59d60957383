#pragma once

#include <QDateTime>
#include <QVariant>

namespace vorna::sys {

// Date-times travel as day numbers: whole days since 1899-12-30 00:00, the
// fraction being the time of day. Before that day the number is negative and
// the fraction still counts forward from midnight (-1.25 is 1899-12-29 06:00).
// Precision is one millisecond. An invalid date-time gives 0.
double toDayNumber(const QDateTime& dateTime);
// Local time, as the numbers carry no zone.
QDateTime fromDayNumber(double dayNumber);

// The day without its time (midnight).
double dateOf(double dayNumber);
double nowDayNumber();

// A date, a date-time, an ISO text or a day number as a date-time variant;
// null, invalid and blank text stay null.
QVariant dateTimeOrNull(const QVariant& value);

} // namespace vorna::sys
