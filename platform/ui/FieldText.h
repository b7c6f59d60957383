#pragma once

#include <QString>

namespace vorna::db {
class Field;
}

namespace vorna::ui {

// How a text control shows a field and writes typed text back. Numbers follow
// the process format settings both ways, so what the operator sees is what he
// may type ("1,5" under the plant's settings). Empty text is NULL for every
// type but text columns. Writing throws on text that does not convert.
QString fieldText(const db::Field& field);
void setFieldText(db::Field& field, const QString& text);

} // namespace vorna::ui
