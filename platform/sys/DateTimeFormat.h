#pragma once

#include "platform/sys/FormatSettings.h"

#include <QDateTime>
#include <QString>

namespace vorna::sys {

// Date-time → text by the masks the module uses: d dd m mm yy yyyy h hh n nn
// s ss z zzz ("m"/"mm" right after an hour means minutes), "/" gives the date
// separator of the settings, ":" a colon, quoted text ('...' or "...") is
// copied, any other character too. Examples: "dd/mm/yyyy hh:nn:ss", "hh:nn".
QString formatDateTime(const QString& mask, const QDateTime& dateTime);
QString formatDateTime(const QString& mask, const QDateTime& dateTime, const FormatSettings& settings);

// The date in the short date format of the settings ("dd/mm/yyyy").
QString dateToStr(const QDate& date);

} // namespace vorna::sys
