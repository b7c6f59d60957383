#pragma once

#include <QChar>
#include <QString>

namespace vorna::sys {

// Separators and date format that every number and date conversion of the
// module uses. The defaults are those of the plant's workstations.
struct FormatSettings {
    QChar decimalSeparator = QLatin1Char(',');
    QChar thousandSeparator = QLatin1Char('.');
    QString shortDateFormat = QStringLiteral("dd/mm/yyyy");
    QChar dateSeparator = QLatin1Char('/');
};

// The process-wide settings.
//
// Threads: read often, written rarely. The conversions below read a locked copy
// (currentFormatSettings), so a label thread may convert while the UI thread
// changes a separator through setFormatSettings/setDecimalSeparator (the scale
// readers switch the decimal separator to '.' for the whole process). Writing
// through the reference is meant for start-up code and tests, before any
// background thread runs.
FormatSettings& formatSettings();

// A consistent copy taken under the settings' lock.
FormatSettings currentFormatSettings();

// Replaces the settings under the lock.
void setFormatSettings(const FormatSettings& settings);
void setDecimalSeparator(QChar separator);

} // namespace vorna::sys
