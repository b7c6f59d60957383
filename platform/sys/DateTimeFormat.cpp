/*
 * Formats a date-time through a mask of letter runs, quoted literals and "/" separators, using the
 * given format settings or the current ones. formatDateTime walks the mask left to right: quoted
 * text is copied without its quotes, "/" becomes settings.dateSeparator, each recognised letter
 * run consumes up to its token width and prints a field, and any other character is copied.
 * dateToStr formats a date at midnight through the short date format.
 */
#include "platform/sys/DateTimeFormat.h"

namespace vorna::sys {

namespace {

QString padded(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// Length of the same-letter run at from, ignoring case; "DDmm" from 0 gives 2.
qsizetype runLength(const QString& mask, qsizetype from)
{
    const QChar c = mask[from].toLower();
    qsizetype end = from;
    while (end < mask.size() && mask[end].toLower() == c)
        ++end;
    return end - from;
}

} // namespace

QString formatDateTime(const QString& mask, const QDateTime& dateTime)
{
    return formatDateTime(mask, dateTime, currentFormatSettings());
}

QString formatDateTime(const QString& mask, const QDateTime& dateTime, const FormatSettings& settings)
{
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    QString out;
    QChar lastToken; // the last letter token, for "m" = minutes after an hour
    for (qsizetype i = 0; i < mask.size();) {
        const QChar c = mask[i];
        const QChar lower = c.toLower();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype end = mask.indexOf(c, i + 1);
            // An unclosed quote copies the rest of the mask as literal text.
            const qsizetype stop = end < 0 ? mask.size() : end;
            out += mask.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (c == QLatin1Char('/')) {
            out += settings.dateSeparator;
            ++i;
            continue;
        }
        const qsizetype run = runLength(mask, i);
        qsizetype used = 1;
        if (lower == QLatin1Char('d')) {
            // A longer run is consumed two letters at a time, so "ddd" for day 5 prints "05" then
            // "5", giving "055".
            used = qMin<qsizetype>(run, 2);
            out += used == 2 ? padded(date.day(), 2) : QString::number(date.day());
        } else if (lower == QLatin1Char('m')) {
            used = qMin<qsizetype>(run, 2);
            // Literal characters such as ":" leave lastToken unchanged, so "mm" in "hh:mm" gives
            // minutes, while in "dd/mm" it gives the month.
            const int v = lastToken == QLatin1Char('h') ? time.minute() : date.month();
            out += used == 2 ? padded(v, 2) : QString::number(v);
        } else if (lower == QLatin1Char('y')) {
            used = run;
            // y takes the whole run: one or two letters give the two-digit year, three or more the
            // year padded to four digits.
            out += run <= 2 ? padded(date.year() % 100, 2) : padded(date.year(), 4);
        } else if (lower == QLatin1Char('h')) {
            used = qMin<qsizetype>(run, 2);
            out += used == 2 ? padded(time.hour(), 2) : QString::number(time.hour());
        } else if (lower == QLatin1Char('n')) {
            used = qMin<qsizetype>(run, 2);
            out += used == 2 ? padded(time.minute(), 2) : QString::number(time.minute());
        } else if (lower == QLatin1Char('s')) {
            used = qMin<qsizetype>(run, 2);
            out += used == 2 ? padded(time.second(), 2) : QString::number(time.second());
        } else if (lower == QLatin1Char('z')) {
            // Only three or more letters give zero-padded milliseconds, so "zz" prints two
            // unpadded millisecond values.
            used = run >= 3 ? 3 : 1;
            out += used == 3 ? padded(time.msec(), 3) : QString::number(time.msec());
        } else {
            out += c;
            i += 1;
            continue;
        }
        lastToken = lower;
        i += used;
    }
    return out;
}

QString dateToStr(const QDate& date)
{
    const FormatSettings settings = currentFormatSettings();
    // Pairing the date with midnight makes any hour, minute or second tokens in the mask print
    // zeros.
    return formatDateTime(settings.shortDateFormat, QDateTime(date, QTime(0, 0)), settings);
}

} // namespace vorna::sys
