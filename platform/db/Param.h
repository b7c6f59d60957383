#pragma once

#include "platform/db/FieldType.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace vorna::db {

// One named statement parameter (":NAME" in the SQL). A parameter that was never
// assigned makes the statement fail with "Parameter 'NAME' has no value" before
// anything is sent; clear() binds NULL on purpose.
//
// Types as sent: Integer/LargeInt int8, Float numeric (shortest decimal text),
// Boolean bool, Date date, DateTime timestamp (milliseconds), Blob bytea (binary),
// String and Memo untyped so the server converts the text to the column's type.
// An empty String binds NULL: the plant's data has always treated an empty
// text as no value, and numeric columns take "" only that way.
class Param final {
public:
    explicit Param(QString name = {}) : m_name(std::move(name)) {}

    const QString& name() const { return m_name; }
    FieldType dataType() const { return m_type; }
    void setDataType(FieldType type) { m_type = type; }

    void setAsString(const QString& value);
    void setAsMemo(const QString& value);
    void setAsInteger(qint64 value);
    void setAsLargeInt(qint64 value);
    void setAsFloat(double value);
    void setAsBoolean(bool value);
    void setAsDate(const QDate& value);
    void setAsDateTime(const QDateTime& value);
    void setAsBlob(const QByteArray& value);
    // Type from the variant: strings String, int/uint Integer, longlong LargeInt,
    // double/float Float, bool Boolean, QDate Date, QDateTime DateTime, QByteArray
    // Blob; a null or invalid variant clears (NULL, type kept).
    void setValue(const QVariant& value);
    // Value with a fixed type (used for field values): converts to `type`.
    void setTypedValue(const QVariant& value, FieldType type);
    void clear();

    bool isNull() const { return m_bound && !m_value.isValid(); }
    bool isBound() const { return m_bound; }
    const QVariant& value() const { return m_value; }

    QString asString() const;

    // Forget the value: back to unassigned (the type stays).
    void unbind();

private:
    void assign(QVariant value, FieldType type);

    QString m_name;
    FieldType m_type = FieldType::Unknown;
    QVariant m_value; // invalid = NULL
    bool m_bound = false;
};

// A key value held as a floating-point number (as the plant's ids travel
// through the label steps) turned into the integer the key columns hold.
// Compared with an integer column, a numeric parameter makes the server
// convert the column row by row and pass its index by; an integer keeps to
// it. Null stays null; a value with a fraction, or a text, stays as it is.
QVariant keyValue(const QVariant& value);
inline QVariant keyValue(double value)
{
    return keyValue(QVariant(value));
}

} // namespace vorna::db
