/*
 * Checks the conversion between date-times and a floating day count, where day 0 is midnight of 30
 * December 1899 and the fraction is the time of day. The tests go in both directions, round-trip
 * to the millisecond and cover the edges where rounding reaches a whole day. They also check
 * mask-driven date formatting with its separator setting. The at helper builds each case from
 * calendar parts, and results are compared exactly.
 */
#include "platform/sys/DateTimeFormat.h"
#include "platform/sys/DayNumber.h"

#include <gtest/gtest.h>

using namespace vorna::sys;

namespace {

// Time parts default to midnight, and no time spec is given, so the QDateTime is in local time.
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}

} // namespace

TEST(DayNumber, KnownDaysBothWays)
{
    // For negative numbers, the fraction still runs forward from that day's midnight. For example,
    // -1.25 is day -1 (29 Dec) plus 0.25 of a day, which is 06:00. Likewise 46371.75 is 15 Dec
    // 2026 plus 18/24 of a day, and 1 Mar 1900 is day 61 in the real calendar.
    const std::pair<QDateTime, double> cases[] = {
        {at(1899, 12, 30), 0},  {at(1899, 12, 30, 12), 0.5},  {at(1899, 12, 31), 1},
        {at(1899, 12, 29), -1}, {at(1899, 12, 29, 6), -1.25}, // fraction counts forward from midnight
        {at(1900, 3, 1), 61},   {at(2000, 1, 1), 36526},      {at(2026, 12, 15, 18), 46371.75},
    };
    for (const auto& [dateTime, number] : cases) {
        EXPECT_DOUBLE_EQ(toDayNumber(dateTime), number) << dateTime.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(fromDayNumber(number), dateTime) << number;
    }
}

TEST(DayNumber, RoundTripsToTheMillisecond)
{
    const QDateTime samples[] = {at(2026, 2, 28, 23, 59, 59, 999), at(1901, 1, 1, 0, 0, 0, 1),
                                 at(1850, 6, 15, 13, 45, 30, 250), at(2100, 12, 31, 7, 8, 9, 10)};
    for (const QDateTime& dt : samples)
        EXPECT_EQ(fromDayNumber(toDayNumber(dt)), dt) << dt.toString(Qt::ISODateWithMs).toStdString();
}

TEST(DayNumber, FractionRoundingUpToAWholeDayIsNextMidnight)
{
    // Each value lies within a millisecond of the next whole number, so the result is that day's
    // midnight rather than a time of 24:00. For example, -1.9999999999 lands on day -2, which is
    // 28 Dec 1899.
    EXPECT_EQ(fromDayNumber(45000.9999999999), at(2023, 3, 16));
    EXPECT_EQ(fromDayNumber(-1.9999999999), at(1899, 12, 28));
    // dateOf drops the time fraction. An invalid QDateTime maps to 0, and NaN gives an invalid
    // QDateTime.
    EXPECT_DOUBLE_EQ(dateOf(45000.75), 45000);
    EXPECT_DOUBLE_EQ(toDayNumber(QDateTime()), 0);
    EXPECT_FALSE(fromDayNumber(std::nan("")).isValid());
}

TEST(FormatDateTime, MasksOfTheModule)
{
    const QDateTime dt = at(2026, 3, 5, 7, 8, 9, 45);
    const std::pair<const char*, const char*> cases[] = {
        {"dd/mm/yyyy", "05/03/2026"},
        {"hh:nn:ss", "07:08:09"},
        {"hh:nn", "07:08"},
        {"yyyy", "2026"},
        {"mm", "03"},
        {"dd", "05"},
        {"dd/mm/yyyy hh:nn:ss", "05/03/2026 07:08:09"},
        {"d/m/yy", "5/3/26"},
        {"hh:mm", "07:08"}, // minutes after an hour
        {"yyyymmddhhnnsszzz", "20260305070809045"},
        {"'Data: 'dd", "Data: 05"},
    };
    for (const auto& [mask, expected] : cases)
        EXPECT_EQ(formatDateTime(QString::fromUtf8(mask), dt, FormatSettings()), QString::fromUtf8(expected)) << mask;

    // The mask's '/' is printed as the settings' date separator.
    FormatSettings dashes;
    dashes.dateSeparator = QLatin1Char('-');
    EXPECT_EQ(formatDateTime("dd/mm/yyyy", dt, dashes), "05-03-2026");
    EXPECT_EQ(dateToStr(QDate(2026, 12, 1)), "01/12/2026");
}
