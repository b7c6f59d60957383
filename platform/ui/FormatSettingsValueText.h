#pragma once

#include "platform/db/FieldType.h"

#include <QString>
#include <QVariant>

namespace vorna::ui {

// Field values as text under the process format settings, so that grids,
// Field::asString and the data-aware controls show numbers and dates alike
// ("10,5", "15/12/2026", "15/12/2026 08:30:00"; a date-time at midnight shows
// its date only). NULL is "".
QString formatSettingsValueText(const QVariant& value, db::FieldType type);

// Text → value of a Float, Date or DateTime field under the same settings:
// numbers with the decimal separator ("10,5"), dates in the short date format
// ("15/12/2026", a two-digit year in this century, no year the current one),
// date-times with "hh:nn" or "hh:nn:ss" after the date; ISO dates from program
// text ("2026-12-15") are accepted too. Invalid when the text is no such value.
QVariant formatSettingsTextValue(const QString& text, db::FieldType type);

// Makes the data layer use formatSettingsValueText and formatSettingsTextValue
// for every field, so values read back as they are shown; called once at
// module start-up, before any background thread formats values.
void installFormatSettingsValueText();

} // namespace vorna::ui
