#pragma once

#include "platform/db/FieldType.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace vorna::db {

// The single place where field values become text (Field::asString, grid cells).
// Defaults: floats in shortest round-trip decimal with "."; dates "dd/MM/yyyy";
// date-times "dd/MM/yyyy HH:mm:ss" (date only at midnight); booleans "True"/"False";
// NULL is "". The process format settings replace this through setValueTextHook.
QString valueToText(const QVariant& value, FieldType type);

// Shortest decimal text that reads back as the same double ("104.5", "0.1", "3").
QString floatToText(double value);

// Installed once at start-up by the format settings; an empty function restores
// the defaults. Not for changing while other threads format values.
using ValueTextHook = std::function<QString(const QVariant& value, FieldType type)>;
void setValueTextHook(ValueTextHook hook);

// The other direction: the single place where text becomes the value of a
// Float, Date or DateTime field (Field::setAsString, Field::setValue with text).
// Returns an invalid QVariant when the text is no such value. Without a hook a
// field reads numbers with "." and dates as "dd/MM/yyyy" or ISO; the process
// format settings install one so that text reads back as it is shown.
using TextValueHook = std::function<QVariant(const QString& text, FieldType type)>;
void setTextValueHook(TextValueHook hook);
const TextValueHook& textValueHook();

} // namespace vorna::db
