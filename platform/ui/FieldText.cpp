/*
 * Converts between a field's value and the text a control shows. Reading gives empty text for NULL
 * and formats Float through the number conversion helpers. Writing picks by field type between
 * clearing, float parsing, integer parsing and a plain string.
 */
#include "platform/ui/FieldText.h"

#include "platform/db/Field.h"
#include "platform/sys/ConvertError.h"
#include "platform/sys/NumberConversion.h"

namespace vorna::ui {

namespace {

bool isText(db::FieldType type)
{
    return type == db::FieldType::String || type == db::FieldType::Memo;
}

} // namespace

QString fieldText(const db::Field& field)
{
    if (field.isNull())
        return {};
    if (field.dataType() == db::FieldType::Float)
        return sys::floatToStr(field.asFloat());
    return field.asString();
}

void setFieldText(db::Field& field, const QString& text)
{
    const db::FieldType type = field.dataType();
    // Empty text clears only non-text fields; a String or Memo field keeps the empty string as its
    // value.
    if (text.isEmpty() && !isText(type)) {
        field.clear();
    } else if (type == db::FieldType::Float) {
        field.setAsFloat(sys::strToFloat(text));
    } else if (type == db::FieldType::Integer || type == db::FieldType::LargeInt) {
        bool ok = false;
        // Trimming lets " 12 " parse as 12, while "1,5" or "abc" fails and throws ConvertError
        // with the typed text in the message.
        const qint64 value = text.trimmed().toLongLong(&ok);
        if (!ok)
            throw sys::ConvertError(("'" + text + "' is not a valid integer value").toStdString());
        field.setAsInteger(value);
    } else {
        field.setAsString(text);
    }
}

} // namespace vorna::ui
