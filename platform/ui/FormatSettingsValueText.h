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

// Makes the data layer use formatSettingsValueText for every field; called
// once at module start-up, before any background thread formats values.
void installFormatSettingsValueText();

} // namespace vorna::ui
