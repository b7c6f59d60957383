/*
 * Field reads and writes one column of its dataset's current record through the dataset's private
 * accessors, using the column index that bind() gives it. Readers convert the stored variant to
 * the requested type and give 0, false or an invalid date for null. Writers pass every value
 * through convert(), which coerces it to the field's own type or throws DatasetError, so values
 * set through a field are stored in that type or as null. Text for numbers and dates goes through
 * the installed textValueHook when one is set, and through fixed parsing rules otherwise.
 */
#include "platform/db/Field.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Dataset.h"
#include "platform/db/ValueText.h"

#include <cmath>
#include <limits>

namespace vorna::db {

namespace {

[[noreturn]] void notValid(const QVariant& value, const char* what)
{
    throw DatasetError(QStringLiteral("'%1' is not a valid %2 value").arg(value.toString(), QLatin1String(what)));
}

// Only true numeric variant types count here. A numeric string is not a number to this check, and
// the callers parse it as text.
bool isNumber(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool isText(const QVariant& v)
{
    return v.metaType().id() == QMetaType::QString || v.metaType().id() == QMetaType::QChar;
}

qint64 toInt64(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float) {
        // For example, 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2.
        const double d = std::nearbyint(v.toDouble()); // Delphi's Round: half to even
        // Written as a negated range test so that NaN, for which both comparisons are false, is
        // rejected too. The bounds lie just inside the qint64 range, so the cast below cannot
        // overflow.
        if (!(d >= -9.2e18 && d <= 9.2e18))
            notValid(v, "integer");
        return static_cast<qint64>(d);
    }
    if (isNumber(v))
        return v.toLongLong();
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool() ? 1 : 0;
    bool ok = false;
    // Text is trimmed and must be a whole integer: " 42 " gives 42, while "4.2" and "" throw.
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    if (!ok)
        notValid(v, "integer");
    return n;
}

double toDouble(const QVariant& v)
{
    if (isNumber(v))
        return v.toDouble();
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool() ? 1.0 : 0.0;
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (!ok)
        notValid(v, "floating point");
    return d;
}

bool toBool(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool();
    if (isNumber(v))
        return v.toDouble() != 0.0;
    const QString s = v.toString().trimmed();
    if (!s.isEmpty()) {
        // Only the first character, upper-cased, decides. "true", "yes", a leading "S" or "1" give
        // true; "false", "no" or "0" give false. Any other text, including empty text, throws.
        const char16_t c = s.at(0).toUpper().unicode();
        if (c == u'T' || c == u'Y' || c == u'S' || c == u'1')
            return true;
        if (c == u'F' || c == u'N' || c == u'0')
            return false;
    }
    notValid(v, "boolean");
}

QDateTime toDateTime(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::QDateTime:
        return v.toDateTime();
    case QMetaType::QDate:
        return v.toDate().startOfDay();
    default:
        break;
    }
    const QString s = v.toString().trimmed();
    // The formats are tried in order and the first one that parses wins. A date without a time
    // gives midnight, and text matching none of the formats throws.
    for (const char* format : {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss",
                               "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "yyyy-MM-dd", "dd/MM/yyyy"}) {
        const QDateTime dt = QDateTime::fromString(s, QLatin1String(format));
        if (dt.isValid())
            return dt;
    }
    notValid(v, "date and time");
}

// Text typed for a number or a date, read by the installed format settings.
QVariant hookedText(const QVariant& v, FieldType type, const char* what)
{
    // The hook turns the text into a value of the field type. An invalid result means the text was
    // not accepted.
    const QVariant value = textValueHook()(v.toString(), type);
    if (!value.isValid())
        notValid(v, what);
    return value;
}

} // namespace

Field::Field(Dataset& dataset, QString name, FieldType type, bool calculated)
    : m_dataset(dataset), m_name(std::move(name)), m_type(type), m_calculated(calculated)
{}

// Sets the column index that every accessor below reads, and replaces the type given at
// construction.
void Field::bind(int index, FieldType type, int size, int displayWidth)
{
    m_index = index;
    m_type = type;
    m_size = size;
    m_displayWidth = displayWidth;
}

QVariant Field::value() const
{
    return m_dataset.currentValue(m_index);
}
bool Field::isNull() const
{
    return !m_dataset.currentValue(m_index).isValid();
}
QVariant Field::oldValue() const
{
    return m_dataset.oldValueOf(m_index);
}

QString Field::asString() const
{
    return valueToText(m_dataset.currentValue(m_index), m_type);
}

int Field::asInteger() const
{
    // Reads as 64 bits first, so a value outside the int range is reported with its number instead
    // of wrapping.
    const qint64 n = asLargeInt();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        throw DatasetError(QStringLiteral("Value %1 of field '%2' does not fit an integer").arg(n).arg(m_name));
    return static_cast<int>(n);
}

qint64 Field::asLargeInt() const
{
    const QVariant& v = m_dataset.currentValue(m_index);
    // Null reads as 0 here, as asFloat gives 0.0 and asBoolean gives false, so only isNull() tells
    // null apart from zero.
    return v.isValid() ? toInt64(v) : 0;
}

double Field::asFloat() const
{
    const QVariant& v = m_dataset.currentValue(m_index);
    return v.isValid() ? toDouble(v) : 0.0;
}

bool Field::asBoolean() const
{
    const QVariant& v = m_dataset.currentValue(m_index);
    return v.isValid() ? toBool(v) : false;
}

QDateTime Field::asDateTime() const
{
    const QVariant& v = m_dataset.currentValue(m_index);
    return v.isValid() ? toDateTime(v) : QDateTime();
}

QDate Field::asDate() const
{
    return asDateTime().date();
}

QByteArray Field::asBytes() const
{
    const QVariant& v = m_dataset.currentValue(m_index);
    if (!v.isValid())
        return {};
    if (v.metaType().id() == QMetaType::QByteArray)
        return v.toByteArray();
    // Values that are not bytes become bytes through Latin-1, so characters outside Latin-1 do not
    // survive.
    return v.toString().toLatin1();
}

QVariant Field::convert(const QVariant& value) const
{
    // An invalid variant and a null variant of any type are both stored as null.
    if (!value.isValid() || value.isNull())
        return {};
    switch (m_type) {
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Unknown:
        if (isText(value))
            return value.toString();
        // A double stored in a text field goes through floatToText rather than QVariant's own
        // conversion.
        if (value.metaType().id() == QMetaType::Double)
            return floatToText(value.toDouble());
        if (value.metaType().id() == QMetaType::QByteArray)
            return QString::fromLatin1(value.toByteArray());
        return value.toString();
    case FieldType::Integer: {
        // Blank text means null for numeric and date fields, so emptying an edit control clears
        // the field.
        if (isText(value) && value.toString().trimmed().isEmpty())
            return {};
        const qint64 n = toInt64(value);
        // The range is checked after rounding: 2147483647.4 is kept, while 2147483648 throws.
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            notValid(value, "integer");
        return static_cast<int>(n);
    }
    case FieldType::LargeInt:
        if (isText(value) && value.toString().trimmed().isEmpty())
            return {};
        return QVariant::fromValue<qlonglong>(toInt64(value));
    case FieldType::Float:
        if (isText(value) && value.toString().trimmed().isEmpty())
            return {};
        // The hook handles only text; numbers of any kind take the fixed conversions.
        if (isText(value) && textValueHook())
            return hookedText(value, m_type, "floating point").toDouble();
        return toDouble(value);
    case FieldType::Boolean:
        // Boolean has no blank-text rule, so empty text reaches toBool and throws.
        return toBool(value);
    case FieldType::Date:
        if (isText(value) && value.toString().trimmed().isEmpty())
            return {};
        if (isText(value) && textValueHook())
            return hookedText(value, m_type, "date").toDate();
        return toDateTime(value).date();
    case FieldType::DateTime:
        if (isText(value) && value.toString().trimmed().isEmpty())
            return {};
        if (isText(value) && textValueHook())
            return hookedText(value, m_type, "date and time").toDateTime();
        return toDateTime(value);
    case FieldType::Blob:
        if (value.metaType().id() == QMetaType::QByteArray)
            return value.toByteArray();
        return value.toString().toLatin1();
    }
    // Reached only for a FieldType value outside the cases above, in which case the value is
    // stored unchanged.
    return value;
}

void Field::setAsString(const QString& value)
{
    setValue(value);
}
void Field::setAsInteger(qint64 value)
{
    // Passed as 64 bits; convert() narrows it for an Integer field and throws when it does not
    // fit.
    setValue(QVariant::fromValue<qlonglong>(value));
}
void Field::setAsFloat(double value)
{
    setValue(value);
}
void Field::setAsBoolean(bool value)
{
    setValue(value);
}
void Field::setAsDateTime(const QDateTime& value)
{
    // An invalid date and time is stored as null rather than passed on for conversion.
    setValue(value.isValid() ? QVariant(value) : QVariant());
}
void Field::setAsDate(const QDate& value)
{
    setValue(value.isValid() ? QVariant(value) : QVariant());
}
void Field::setValue(const QVariant& value)
{
    m_dataset.setCurrentValue(m_index, convert(value));
}
void Field::clear()
{
    // Stores null directly, without going through convert().
    m_dataset.setCurrentValue(m_index, QVariant());
}

} // namespace vorna::db
