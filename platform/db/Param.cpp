/*
 * Stores a parameter's value together with the type it is sent as. Every typed setter funnels
 * through assign, which also marks the parameter bound. setValue picks the type from the variant's
 * meta type, and setTypedValue from a given field type. clear binds NULL while unbind returns to
 * unassigned. keyValue turns whole-number doubles into integers.
 */
#include "platform/db/Param.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/ValueText.h"

#include <cmath>

namespace vorna::db {

void Param::assign(QVariant value, FieldType type)
{
    // Setting m_bound here is what separates an assigned value from a never-assigned one; an
    // invalid m_value with m_bound true reads as NULL.
    m_value = std::move(value);
    m_type = type;
    m_bound = true;
}

void Param::setAsString(const QString& value)
{
    assign(value, FieldType::String);
}
void Param::setAsMemo(const QString& value)
{
    assign(value, FieldType::Memo);
}
void Param::setAsInteger(qint64 value)
{
    assign(QVariant::fromValue<qlonglong>(value), FieldType::Integer);
}
void Param::setAsLargeInt(qint64 value)
{
    assign(QVariant::fromValue<qlonglong>(value), FieldType::LargeInt);
}
void Param::setAsFloat(double value)
{
    assign(value, FieldType::Float);
}
void Param::setAsBoolean(bool value)
{
    assign(value, FieldType::Boolean);
}

void Param::setAsDate(const QDate& value)
{
    // An invalid date binds NULL instead of being sent, and the parameter keeps its previous type
    // because clear leaves m_type alone.
    if (!value.isValid())
        return clear();
    assign(value, FieldType::Date);
}

void Param::setAsDateTime(const QDateTime& value)
{
    if (!value.isValid())
        return clear();
    assign(value, FieldType::DateTime);
}

void Param::setAsBlob(const QByteArray& value)
{
    assign(value, FieldType::Blob);
}

void Param::setValue(const QVariant& value)
{
    // Invalid or null variants are handled before the type switch, so they bind NULL with the
    // current type kept.
    if (!value.isValid() || value.isNull()) {
        clear();
        return;
    }
    switch (value.metaType().id()) {
    case QMetaType::QString:
    case QMetaType::QChar:
        return setAsString(value.toString());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        // Narrow integer kinds become Integer, but both kinds are stored as qlonglong, so a uint
        // of 4000000000 still fits.
        return setAsInteger(value.toLongLong());
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return setAsLargeInt(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return setAsFloat(value.toDouble());
    case QMetaType::Bool:
        return setAsBoolean(value.toBool());
    case QMetaType::QDate:
        return setAsDate(value.toDate());
    case QMetaType::QDateTime:
        return setAsDateTime(value.toDateTime());
    case QMetaType::QByteArray:
        return setAsBlob(value.toByteArray());
    default:
        // Any other meta type, for example a QStringList, throws ParameterError naming the
        // parameter and the type.
        throw ParameterError(QStringLiteral("Parameter '%1': unsupported value type %2")
                                 .arg(m_name, QString::fromLatin1(value.typeName())));
    }
}

void Param::setTypedValue(const QVariant& value, FieldType type)
{
    if (!value.isValid() || value.isNull()) {
        // m_type is set before clear so the NULL goes out with the requested type rather than the
        // old one.
        m_type = type;
        clear();
        return;
    }
    switch (type) {
    case FieldType::Integer:
        return setAsInteger(value.toLongLong());
    case FieldType::LargeInt:
        return setAsLargeInt(value.toLongLong());
    case FieldType::Float:
        return setAsFloat(value.toDouble());
    case FieldType::Boolean:
        return setAsBoolean(value.toBool());
    case FieldType::Date:
        return setAsDate(value.toDate());
    case FieldType::DateTime:
        return setAsDateTime(value.toDateTime());
    case FieldType::Blob:
        return setAsBlob(value.toByteArray());
    case FieldType::Memo:
        return setAsMemo(value.toString());
    case FieldType::String:
        return setAsString(value.toString());
    case FieldType::Unknown:
        // Unknown falls back to taking the type from the variant itself.
        return setValue(value);
    }
}

void Param::clear()
{
    m_value = QVariant();
    m_bound = true;
}

void Param::unbind()
{
    m_value = QVariant();
    m_bound = false;
}

QString Param::asString() const
{
    return valueToText(m_value, m_type);
}

QVariant keyValue(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // Doubles hold integers exactly up to 2^53; beyond that no key is meant.
        constexpr double kExact = 9007199254740992.0;
        // Only a whole number within plus or minus 2^53 becomes qlonglong: 42.0 gives 42, while
        // 42.5 or 1e17 stay doubles.
        if (std::trunc(number) == number && std::fabs(number) <= kExact)
            return QVariant::fromValue<qlonglong>(static_cast<qlonglong>(number));
        return value;
    }
    default:
        return value;
    }
}

} // namespace vorna::db
