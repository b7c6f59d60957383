/*
 * Holds a query's rows in memory as QVariant vectors for browsing, editing, inserting, deleting
 * and locating, and tells observers (data sources) of each change. open() and refresh() fetch a
 * Result; bindFields() maps its columns to Field objects, and load() converts each text value by
 * field type. An edit lives in the current Row until post(). Without cached updates it is written
 * at once if an update object is set; with them, rows keep a status and original values, and
 * applyUpdates() sends all of them in one Transaction. Most navigation and editing calls first run
 * checkBrowseMode(), which posts or cancels a pending edit.
 */
#include "platform/db/Dataset.h"

#include "platform/db/Abort.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Result.h"
#include "platform/db/Session.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSql.h"

#include <libpq-fe.h>

#include <algorithm>
#include <charconv>

namespace vorna::db {

namespace {

// One shared empty QVariant, so rowValue can return a reference even for rows or fields that do
// not exist.
const QVariant& nullValue()
{
    static const QVariant instance;
    return instance;
}

// Maps a column's type OID to a FieldType; any OID not listed is read as a String.
FieldType typeOfOid(Oid oid)
{
    switch (oid) {
    case 21: // int2
    case 23: // int4
        return FieldType::Integer;
    case 20: // int8
        return FieldType::LargeInt;
    case 700:  // float4
    case 701:  // float8
    case 1700: // numeric
        return FieldType::Float;
    case 16:
        return FieldType::Boolean;
    case 1082:
        return FieldType::Date;
    case 1114: // timestamp
    case 1184: // timestamptz
        return FieldType::DateTime;
    case 17:
        return FieldType::Blob;
    default:
        return FieldType::String;
    }
}

// Display width in characters; only String and Memo use the column size, e.g. size 40 gives 40 and
// size 0 gives 20.
int defaultWidth(FieldType type, int size)
{
    switch (type) {
    case FieldType::String:
    case FieldType::Memo:
        return size > 0 ? size : 20;
    case FieldType::Integer:
        return 11;
    case FieldType::LargeInt:
        return 15;
    case FieldType::Float:
        return 10;
    case FieldType::Boolean:
        return 5;
    case FieldType::Date:
        return 10;
    case FieldType::DateTime:
        return 19;
    default:
        return 10;
    }
}

// True only when the whole text parsed: "12x" fails because end stops before the x, and a value
// out of T's range fails through ec.
template <typename T> bool parseNumber(const char* text, int length, T& out)
{
    auto [end, ec] = std::from_chars(text, text + length, out);
    return ec == std::errc() && end == text + length;
}

// Does not check that the characters are digits; callers pass fixed positions in server-formatted
// text, e.g. "0712" gives 712.
int digits(const char* p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i)
        v = v * 10 + (p[i] - '0');
    return v;
}

// "YYYY-MM-DD" as the server writes it with DateStyle ISO.
QDate parseDate(const char* p, int n)
{
    // Only the length and the two dashes are checked; QDate yields an invalid date for
    // out-of-range parts such as month 13, which callers test with isValid().
    if (n < 10 || p[4] != '-' || p[7] != '-')
        return {};
    return QDate(digits(p, 4), digits(p + 5, 2), digits(p + 8, 2));
}

// "YYYY-MM-DD HH:MM:SS[.ffffff][+HH[:MM[:SS]]]"; a zone offset is turned into local time.
QDateTime parseDateTime(const char* p, int n)
{
    // Reuses parseDate for the first ten characters, then requires the HH:MM:SS part to reach
    // position 19.
    const QDate date = parseDate(p, n);
    if (!date.isValid() || n < 19)
        return {};
    int ms = 0;
    int i = 19;
    // Fraction digits are scaled to milliseconds, and digits past the third are skipped: ".5"
    // gives 500, ".123456" gives 123.
    if (i < n && p[i] == '.') {
        ++i;
        int scale = 100;
        while (i < n && p[i] >= '0' && p[i] <= '9') {
            if (scale > 0)
                ms += (p[i] - '0') * scale;
            scale /= 10;
            ++i;
        }
    }
    const QTime time(digits(p + 11, 2), digits(p + 14, 2), digits(p + 17, 2), ms);
    // An offset of "+02" is 7200 seconds and "-05:30" is -(5*3600 + 30*60) = -19800; the result is
    // moved to local time, while text without an offset is taken as local already.
    if (i < n && (p[i] == '+' || p[i] == '-')) {
        const int sign = p[i] == '-' ? -1 : 1;
        int offset = 0;
        if (i + 3 <= n)
            offset = digits(p + i + 1, 2) * 3600;
        if (i + 6 <= n && p[i + 3] == ':')
            offset += digits(p + i + 4, 2) * 60;
        if (i + 9 <= n && p[i + 6] == ':')
            offset += digits(p + i + 7, 2);
        return QDateTime(date, time, Qt::OffsetFromUTC, sign * offset).toLocalTime();
    }
    return QDateTime(date, time);
}

// NULL becomes an invalid QVariant. A number that fails to parse breaks out of its case and is
// returned as the raw text, so a numeric field can hold a QString.
QVariant convertValue(const Result& result, int row, int column, FieldType type)
{
    if (result.isNull(row, column))
        return {};
    const char* text = result.rawValue(row, column);
    const int length = result.valueLength(row, column);
    switch (type) {
    case FieldType::Integer: {
        int v = 0;
        if (parseNumber(text, length, v))
            return v;
        break;
    }
    case FieldType::LargeInt: {
        qlonglong v = 0;
        if (parseNumber(text, length, v))
            return v;
        break;
    }
    case FieldType::Float: {
        double v = 0;
        if (parseNumber(text, length, v))
            return v;
        break;
    }
    case FieldType::Boolean:
        // Read from the first character only: 't' is true, anything else is false.
        return length > 0 && text[0] == 't';
    case FieldType::Date: {
        const QDate d = parseDate(text, length);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case FieldType::DateTime: {
        const QDateTime dt = parseDateTime(text, length);
        return dt.isValid() ? QVariant(dt) : QVariant();
    }
    // libpq unescapes the bytea text into its own buffer, which must be released with PQfreemem
    // once it has been copied into the QByteArray.
    case FieldType::Blob: {
        size_t size = 0;
        unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size);
        if (!bytes)
            return {};
        QByteArray data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
        PQfreemem(bytes);
        return data;
    }
    default:
        break;
    }
    return QString::fromUtf8(text, length);
}

// Splits "a; b;;c" into a, b and c: empty parts and surrounding blanks are dropped.
QStringList splitFields(const QString& fields)
{
    QStringList names;
    for (const QString& part : fields.split(u';', Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

} // namespace

Dataset::Dataset() = default;

Dataset::~Dataset()
{
    // Observers (data sources) hear that the dataset is gone.
    const auto observers = m_observers;
    // Loops over a copy so an observer that calls removeObserver during the event does not
    // invalidate the iteration.
    for (DatasetObserver* o : observers)
        o->datasetEvent(*this, DatasetEvent::Destroyed, -1);
}

// Events are optional callbacks; an unset one is skipped.
void Dataset::fire(const Event& event)
{
    if (event)
        event(*this);
}

void Dataset::notify(DatasetEvent event, int info)
{
    // While disableControls() is in effect nothing is sent; enableControls() later sends Reset and
    // Scrolled in place of the missed events.
    if (m_disableCount > 0 || m_observers.empty())
        return;
    const auto observers = m_observers;
    for (DatasetObserver* o : observers)
        o->datasetEvent(*this, event, info);
}

// Adding the same observer twice has no effect, so it hears each event once.
void Dataset::addObserver(DatasetObserver* observer)
{
    if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void Dataset::removeObserver(DatasetObserver* observer)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void Dataset::disableControls()
{
    ++m_disableCount;
}

// Calls nest: only the enableControls() that brings the count back to zero notifies, and extra
// calls at zero are ignored.
void Dataset::enableControls()
{
    if (m_disableCount == 0)
        return;
    if (--m_disableCount == 0) {
        notify(DatasetEvent::Reset);
        notify(DatasetEvent::Scrolled, m_current);
    }
}

void Dataset::requireActive() const
{
    if (m_state == DatasetState::Inactive)
        throw DatasetError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(m_name));
}

void Dataset::requireRecord() const
{
    requireActive();
    if (m_rows.empty())
        throw DatasetError(QStringLiteral("%1: Cannot perform this operation on an empty dataset").arg(m_name));
}

// ---- open / close -------------------------------------------------------

void Dataset::open()
{
    // Opening an open dataset does nothing. A statement that returns no result set, as opposed to
    // zero rows, is an error. Because load() runs before the state becomes Browse, a throw leaves
    // the dataset inactive.
    if (isActive())
        return;
    fire(beforeOpen);
    Result result = fetch();
    if (!result.hasRows())
        throw DatasetError(
            QStringLiteral("%1: Error creating cursor handle (the statement returned no rows)").arg(m_name));
    load(result);
    m_state = DatasetState::Browse;
    // BOF is always set on open; EOF is also set when there are no rows, and then there is no
    // current row (-1).
    m_current = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    m_modified = false;
    notify(DatasetEvent::Reset);
    notify(DatasetEvent::StateChanged);
    fire(afterOpen);
    fire(afterScroll);
}

void Dataset::close()
{
    if (!isActive())
        return;
    fire(beforeClose);
    // Fields are kept, so pointers to them stay valid after close, and the next open rebinds them
    // by name.
    m_state = DatasetState::Inactive;
    m_rows.clear();
    m_rows.shrink_to_fit();
    m_deleted.clear();
    m_editSaved.clear();
    m_current = -1;
    m_bof = m_eof = true;
    m_modified = false;
    notify(DatasetEvent::Reset);
    notify(DatasetEvent::StateChanged);
    fire(afterClose);
}

// Calculated fields are set aside first. Each result column then reuses a field of the same name
// (case-insensitive) or gets a new one, so existing Field pointers survive a reopen. Data fields
// take indexes 0 to columns-1, and calculated fields follow in their old order.
void Dataset::bindFields(const Result& result)
{
    std::vector<std::unique_ptr<Field>> fields;
    std::vector<std::unique_ptr<Field>> calculated;
    for (auto& f : m_fields)
        if (f->isCalculated())
            calculated.push_back(std::move(f));
    const int columns = result.columnCount();
    for (int c = 0; c < columns; ++c) {
        const QString name = result.columnName(c);
        const FieldType type = typeOfOid(result.columnType(c));
        std::unique_ptr<Field> field;
        // Moved-from entries are null, hence the check on old; if the result repeats a column
        // name, only the first of them reuses the old field.
        for (auto& old : m_fields) {
            if (old && old->fieldName().compare(name, Qt::CaseInsensitive) == 0) {
                field = std::move(old);
                break;
            }
        }
        if (!field)
            field = std::make_unique<Field>(*this, name, type, false);
        const int modifier = result.columnModifier(c);
        const Oid oid = result.columnType(c);
        // The size comes from the modifier only for the two type OIDs tested, as modifier minus 4,
        // e.g. modifier 14 gives size 10; anything else gives 0.
        const int size = ((oid == 1043 || oid == 1042) && modifier >= 4) ? modifier - 4 : 0;
        field->bind(c, type, size, defaultWidth(type, size));
        fields.push_back(std::move(field));
    }
    // Fields that disappeared stay alive (unreachable by name) so no pointer a
    // control still holds dangles.
    for (auto& old : m_fields)
        if (old)
            m_retiredFields.push_back(std::move(old));
    // m_dataFieldCount separates result columns from calculated slots in every row vector.
    m_dataFieldCount = columns;
    for (auto& f : calculated) {
        const FieldType t = f->dataType();
        f->bind(static_cast<int>(fields.size()), t, 0, defaultWidth(t, 0));
        fields.push_back(std::move(f));
    }
    m_fields = std::move(fields);
}

// Every row vector is as wide as m_fields, and the calculated slots stay empty until calculateAll
// fills them. The types are copied first so the inner loop does not look up each field for every
// value.
void Dataset::load(const Result& result)
{
    bindFields(result);
    const int rows = result.rowCount();
    const int columns = m_dataFieldCount;
    const size_t width = m_fields.size();
    std::vector<FieldType> types(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c)
        types[static_cast<size_t>(c)] = m_fields[static_cast<size_t>(c)]->dataType();
    m_rows.clear();
    m_deleted.clear();
    m_updatesInDoubt = false; // the rows now say what the database holds
    m_rows.resize(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        auto& values = m_rows[static_cast<size_t>(r)].values;
        values.resize(width);
        for (int c = 0; c < columns; ++c)
            values[static_cast<size_t>(c)] = convertValue(result, r, c, types[static_cast<size_t>(c)]);
    }
    calculateAll();
}

// The new field goes after every existing field and every loaded row is widened by one empty slot;
// on the next open bindFields keeps it after the data fields.
Field& Dataset::addCalculatedField(const QString& name, FieldType type)
{
    if (findField(name))
        throw DatasetError(QStringLiteral("%1: Duplicate field name '%2'").arg(m_name, name));
    auto field = std::make_unique<Field>(*this, name, type, true);
    field->bind(static_cast<int>(m_fields.size()), type, 0, defaultWidth(type, 0));
    m_fields.push_back(std::move(field));
    for (Row& row : m_rows)
        row.values.resize(m_fields.size());
    return *m_fields.back();
}

// Skipped when there is no handler or no calculated field. Clears the row's calculated slots and
// runs onCalcFields in the CalcFields state, so currentValue reads that row and setCurrentValue
// writes it. The previous state and m_calcRow are restored even when the handler throws.
void Dataset::calculate(int row)
{
    if (!onCalcFields || row < 0 || m_fields.size() == static_cast<size_t>(m_dataFieldCount))
        return;
    const DatasetState saved = m_state;
    const int savedRow = m_calcRow;
    m_state = DatasetState::CalcFields;
    m_calcRow = row;
    auto& values = m_rows[static_cast<size_t>(row)].values;
    for (size_t i = static_cast<size_t>(m_dataFieldCount); i < values.size(); ++i)
        values[i] = QVariant();
    try {
        onCalcFields(*this);
    } catch (...) {
        m_state = saved;
        m_calcRow = savedRow;
        throw;
    }
    m_state = saved;
    m_calcRow = savedRow;
}

void Dataset::calculateAll()
{
    if (!onCalcFields)
        return;
    for (int r = 0; r < recordCount(); ++r)
        calculate(r);
}

// ---- fields -------------------------------------------------------------

Field* Dataset::findField(const QString& name) const
{
    // Case-insensitive, and the first match wins; retired fields are not searched.
    for (const auto& f : m_fields)
        if (f->fieldName().compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

Field& Dataset::fieldByName(const QString& name) const
{
    if (Field* f = findField(name))
        return *f;
    throw DatasetError(
        QStringLiteral("%1: Field '%2' not found").arg(m_name.isEmpty() ? QStringLiteral("Dataset") : m_name, name));
}

QList<Field*> Dataset::fields() const
{
    QList<Field*> list;
    list.reserve(static_cast<qsizetype>(m_fields.size()));
    for (const auto& f : m_fields)
        list.append(f.get());
    return list;
}

// An out-of-range row or field index yields the shared null value instead of throwing, e.g. row -1
// when the dataset is empty.
const QVariant& Dataset::rowValue(int row, int fieldIndex) const
{
    if (row < 0 || row >= recordCount() || fieldIndex < 0)
        return nullValue();
    const auto& values = m_rows[static_cast<size_t>(row)].values;
    return static_cast<size_t>(fieldIndex) < values.size() ? values[static_cast<size_t>(fieldIndex)] : nullValue();
}

const QVariant& Dataset::currentValue(int fieldIndex) const
{
    // During onCalcFields, field values refer to the row being calculated, which need not be the
    // current one.
    return rowValue(m_state == DatasetState::CalcFields ? m_calcRow : m_current, fieldIndex);
}

// The old value comes from the cached original if the row has one, else from the copy taken by
// edit(), else from the current value; an inserted record has none.
QVariant Dataset::oldValueOf(int fieldIndex) const
{
    if (m_state == DatasetState::Insert || m_current < 0 || fieldIndex < 0)
        return {};
    const Row& row = m_rows[static_cast<size_t>(m_current)];
    const auto i = static_cast<size_t>(fieldIndex);
    if (row.original)
        return i < row.original->size() ? (*row.original)[i] : QVariant();
    if (m_state == DatasetState::Edit && i < m_editSaved.size())
        return m_editSaved[i];
    return i < row.values.size() ? row.values[i] : QVariant();
}

// In CalcFields only calculated fields may be set, on the row under calculation; otherwise the
// dataset must be in Edit or Insert. Changing a data field reruns the calculation before observers
// hear of the change.
void Dataset::setCurrentValue(int fieldIndex, QVariant value)
{
    Field& f = field(fieldIndex);
    if (m_state == DatasetState::CalcFields) {
        if (!f.isCalculated())
            throw DatasetError(
                QStringLiteral("%1: Field '%2' cannot be modified while calculating").arg(m_name, f.fieldName()));
        m_rows[static_cast<size_t>(m_calcRow)].values[static_cast<size_t>(fieldIndex)] = std::move(value);
        return;
    }
    if (m_state != DatasetState::Edit && m_state != DatasetState::Insert)
        throw DatasetError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(m_name));
    if (f.readOnly())
        throw DatasetError(QStringLiteral("%1: Field '%2' cannot be modified").arg(m_name, f.fieldName()));
    m_rows[static_cast<size_t>(m_current)].values[static_cast<size_t>(fieldIndex)] = std::move(value);
    m_modified = true;
    if (!f.isCalculated())
        calculate(m_current);
    notify(DatasetEvent::FieldChanged, fieldIndex);
    notify(DatasetEvent::RowChanged, m_current);
}

// ---- navigation ---------------------------------------------------------

void Dataset::moveTo(int row, bool eofAttempt, bool bofAttempt)
{
    // A pending edit is posted or cancelled first. The target is clamped, so next() on the last
    // row stays there with EOF set; Scrolled and the scroll events fire only when the row actually
    // changes.
    requireActive();
    checkBrowseMode();
    if (m_rows.empty()) {
        m_bof = m_eof = true;
        return;
    }
    row = std::clamp(row, 0, recordCount() - 1);
    if (row != m_current) {
        fire(beforeScroll);
        m_current = row;
        m_bof = bofAttempt;
        m_eof = eofAttempt;
        notify(DatasetEvent::Scrolled, m_current);
        fire(afterScroll);
    } else {
        m_bof = bofAttempt;
        m_eof = eofAttempt;
    }
}

void Dataset::first()
{
    moveTo(0, m_rows.empty(), true);
}
void Dataset::last()
{
    moveTo(recordCount() - 1, true, m_rows.empty());
}
void Dataset::next()
{
    moveTo(m_current + 1, m_current + 1 >= recordCount(), false);
}
void Dataset::prior()
{
    moveTo(m_current - 1, false, m_current - 1 < 0);
}

// Returns the distance actually moved: from row 2 of 5, moveBy(10) goes to row 4, sets EOF and
// returns 2. The qint64 sum keeps m_current + distance from overflowing.
int Dataset::moveBy(int distance)
{
    requireActive();
    if (distance == 0 || m_rows.empty())
        return 0;
    const int from = m_current;
    const qint64 target = static_cast<qint64>(m_current) + distance;
    moveTo(static_cast<int>(std::clamp<qint64>(target, 0, recordCount() - 1)), target >= recordCount(), target < 0);
    return m_current - from;
}

void Dataset::setRecNo(int recNo)
{
    requireActive();
    if (m_rows.empty())
        return;
    // Record numbers are 1-based and clamped: 0 goes to the first row, and anything beyond the
    // count goes to the last.
    const int row = std::clamp(recNo, 1, recordCount()) - 1;
    moveTo(row, false, false);
}

bool Dataset::locate(const QString& field, const QVariant& value, LocateOptions options)
{
    return locate(field, QVariantList{value}, options);
}

// Field names are separated by ';' and need one value each. String fields compare as text, with
// case and prefix set by the options; other keys are first converted to the field's type. A null
// key matches only a null value. The first matching row becomes current; with no match the
// position is kept.
bool Dataset::locate(const QString& fieldNames, const QVariantList& values, LocateOptions options)
{
    requireActive();
    checkBrowseMode();
    const QStringList names = splitFields(fieldNames);
    if (names.size() != values.size())
        throw DatasetError(QStringLiteral("%1: Locate needs one value per field (%2)").arg(m_name, fieldNames));
    std::vector<Field*> fields;
    std::vector<QVariant> keys;
    for (qsizetype i = 0; i < names.size(); ++i) {
        Field& f = fieldByName(names[i]);
        fields.push_back(&f);
        const QVariant& v = values[i];
        const bool textual = f.dataType() == FieldType::String || f.dataType() == FieldType::Memo;
        keys.push_back(textual || !v.isValid() || v.isNull() ? (v.isNull() ? QVariant() : QVariant(v.toString()))
                                                             : f.convert(v));
    }
    const Qt::CaseSensitivity cs = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int r = 0; r < recordCount(); ++r) {
        bool match = true;
        for (size_t k = 0; k < fields.size() && match; ++k) {
            const QVariant& have = rowValue(r, fields[k]->index());
            const QVariant& want = keys[k];
            if (!want.isValid()) {
                match = !have.isValid();
            } else if (!have.isValid()) {
                match = false;
            } else if (want.metaType().id() == QMetaType::QString) {
                const QString text = have.toString();
                const QString key = want.toString();
                match = options.partialKey ? text.startsWith(key, cs) : text.compare(key, cs) == 0;
            } else {
                match = QVariant::compare(have, want) == QPartialOrdering::Equivalent;
            }
        }
        if (match) {
            moveTo(r, false, false);
            return true;
        }
    }
    return false;
}

// ---- editing ------------------------------------------------------------

void Dataset::updateRecord()
{
    // Sends observers an UpdateRecord event before the record is posted or its modified flag is
    // read.
    if (m_state != DatasetState::Edit && m_state != DatasetState::Insert)
        throw DatasetError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(m_name));
    notify(DatasetEvent::UpdateRecord);
}

void Dataset::checkBrowseMode()
{
    // An unmodified edit or insert is cancelled rather than posted, so an untouched blank inserted
    // record is dropped.
    if (m_state == DatasetState::Edit || m_state == DatasetState::Insert) {
        updateRecord();
        if (m_modified)
            post();
        else
            cancel();
    }
}

// Editing an empty dataset inserts instead. The current values are copied to m_editSaved so
// cancel() can restore them and oldValueOf() can report them.
void Dataset::edit()
{
    requireActive();
    if (m_state == DatasetState::Edit || m_state == DatasetState::Insert)
        return;
    if (m_rows.empty()) {
        insert();
        return;
    }
    fire(beforeEdit);
    m_editSaved = m_rows[static_cast<size_t>(m_current)].values;
    m_state = DatasetState::Edit;
    m_modified = false;
    notify(DatasetEvent::StateChanged);
    fire(afterEdit);
}

void Dataset::insert()
{
    addRecord(false);
}

void Dataset::append()
{
    addRecord(true);
}

// A new blank record before the current one, or after the last one (append).
void Dataset::addRecord(bool atEnd)
{
    requireActive();
    checkBrowseMode();
    fire(beforeInsert);
    fire(beforeScroll);
    // Insert places the new row at the current position and pushes the current row down; append
    // adds it after the last row.
    const int at = atEnd ? recordCount() : (m_rows.empty() ? 0 : m_current);
    Row row;
    row.values.resize(m_fields.size());
    row.status = UpdateStatus::Inserted;
    // Observers hear RowInserting before the vector changes and RowInserted after it.
    notify(DatasetEvent::RowInserting, at);
    m_rows.insert(m_rows.begin() + at, std::move(row));
    m_current = at;
    m_state = DatasetState::Insert;
    m_modified = false;
    m_bof = false;
    m_eof = atEnd;
    notify(DatasetEvent::RowInserted, at);
    notify(DatasetEvent::StateChanged);
    notify(DatasetEvent::Scrolled, m_current);
    // If onNewRecord throws, cancel() removes the blank row again before the exception propagates.
    try {
        fire(onNewRecord);
    } catch (...) {
        cancel();
        throw;
    }
    calculate(m_current);
    fire(afterInsert);
    fire(afterScroll);
}

void Dataset::post()
{
    // Does nothing outside Edit and Insert. A required data field with an invalid (NULL) value
    // stops the post and leaves the record in edit.
    requireActive();
    if (m_state != DatasetState::Edit && m_state != DatasetState::Insert)
        return;
    updateRecord();
    fire(beforePost);
    for (const auto& f : m_fields) {
        if (f->required() && !f->isCalculated() && !currentValue(f->index()).isValid())
            throw DatasetError(QStringLiteral("Field '%1' must have a value").arg(f->displayLabel()));
    }
    Row& row = m_rows[static_cast<size_t>(m_current)];
    const bool inserting = m_state == DatasetState::Insert;
    if (!m_cachedUpdates && m_updateObject) {
        // Written at once; on failure the record stays in Edit/Insert for the user to fix.
        applyRow(inserting ? UpdateStatus::Inserted : UpdateStatus::Modified, row.values,
                 inserting ? std::vector<QVariant>(row.values.size()) : m_editSaved);
        row.status = UpdateStatus::Unmodified;
    } else if (m_cachedUpdates) {
        // Only the first edit of an unmodified row saves its originals, so later edits keep the
        // values as last read; an inserted row stays Inserted.
        if (!inserting && row.status == UpdateStatus::Unmodified) {
            row.original = std::make_unique<std::vector<QVariant>>(m_editSaved);
            row.status = UpdateStatus::Modified;
        }
    } else {
        // With neither cached updates nor an update object, nothing is written and the change
        // lives only in memory.
        row.status = UpdateStatus::Unmodified;
    }
    m_state = DatasetState::Browse;
    m_modified = false;
    m_editSaved.clear();
    calculate(m_current);
    notify(DatasetEvent::RowChanged, m_current);
    notify(DatasetEvent::StateChanged);
    fire(afterPost);
}

void Dataset::cancel()
{
    if (m_state != DatasetState::Edit && m_state != DatasetState::Insert)
        return;
    fire(beforeCancel);
    if (m_state == DatasetState::Insert) {
        const int at = m_current;
        // Browsing before anyone hears of the removal: a grid that moves its
        // cursor away from the row must not post the record being dropped.
        m_state = DatasetState::Browse;
        m_modified = false;
        notify(DatasetEvent::RowRemoving, at);
        m_rows.erase(m_rows.begin() + at);
        notify(DatasetEvent::RowRemoved, at);
        // The row that moved into the removed slot becomes current, or the new last row when the
        // removed one was last.
        m_current = m_rows.empty() ? -1 : std::min(at, recordCount() - 1);
        m_eof = m_rows.empty();
        m_bof = m_rows.empty();
        notify(DatasetEvent::Scrolled, m_current);
    } else {
        // An edit is undone by moving the saved values back, calculated slots included.
        m_rows[static_cast<size_t>(m_current)].values = std::move(m_editSaved);
        m_state = DatasetState::Browse;
        notify(DatasetEvent::RowChanged, m_current);
    }
    m_editSaved.clear();
    m_modified = false;
    notify(DatasetEvent::StateChanged);
    fire(afterCancel);
}

void Dataset::deleteRecord()
{
    requireActive();
    // Deleting during an insert only drops the new record. During an edit, the edit is cancelled
    // first, so the restored values are the ones deleted.
    if (m_state == DatasetState::Insert) {
        cancel();
        return;
    }
    requireRecord();
    if (m_state == DatasetState::Edit)
        cancel();
    fire(beforeDelete);
    fire(beforeScroll);
    const int at = m_current;
    Row& row = m_rows[static_cast<size_t>(at)];
    // Without cached updates the delete is written at once if an update object is set. With them,
    // the row moves to m_deleted unless it was inserted in the cache, in which case it simply
    // disappears.
    if (!m_cachedUpdates && m_updateObject) {
        applyRow(UpdateStatus::Deleted, row.values, row.original ? *row.original : row.values);
    } else if (m_cachedUpdates && row.status != UpdateStatus::Inserted) {
        row.status = UpdateStatus::Deleted;
        m_deleted.push_back(std::move(row));
    }
    notify(DatasetEvent::RowRemoving, at);
    m_rows.erase(m_rows.begin() + at);
    notify(DatasetEvent::RowRemoved, at);
    m_current = m_rows.empty() ? -1 : std::min(at, recordCount() - 1);
    // EOF is set when the new current row is the last one or no row remains.
    m_eof = m_current + 1 >= recordCount();
    m_bof = m_rows.empty();
    notify(DatasetEvent::Scrolled, m_current);
    fire(afterDelete);
    fire(afterScroll);
}

// ---- cached updates -----------------------------------------------------

void Dataset::setCachedUpdates(bool on)
{
    // Switching off is refused while deletions or changed rows are pending; switching on never
    // fails.
    if (on == m_cachedUpdates)
        return;
    if (!on && updatesPending())
        throw DatasetError(QStringLiteral("%1: Cached updates are pending").arg(m_name));
    m_cachedUpdates = on;
}

bool Dataset::updatesPending() const
{
    if (!m_deleted.empty())
        return true;
    for (const Row& row : m_rows)
        if (row.status != UpdateStatus::Unmodified)
            return true;
    return false;
}

UpdateStatus Dataset::updateStatus() const
{
    if (m_current < 0)
        return UpdateStatus::Unmodified;
    return m_rows[static_cast<size_t>(m_current)].status;
}

// Picks the UpdateSql kind from the status, with any status other than Inserted or Deleted mapping
// to Modify, and hands both the new and the old values to the update object.
void Dataset::applyRow(UpdateStatus kind, const std::vector<QVariant>& values, const std::vector<QVariant>& oldValues)
{
    Session* s = session();
    if (!m_updateObject || !s)
        throw DatasetError(QStringLiteral("%1: No update object to write the changes").arg(m_name));
    const UpdateSql::Kind k = kind == UpdateStatus::Inserted  ? UpdateSql::Kind::Insert
                              : kind == UpdateStatus::Deleted ? UpdateSql::Kind::Delete
                                                              : UpdateSql::Kind::Modify;
    m_updateObject->apply(k, *s, *this, values, oldValues);
}

// Deletions go first, then modifications and inserts in row order, all in one transaction. Row
// statuses stay as they are; commitUpdates() clears them.
void Dataset::applyUpdates()
{
    requireActive();
    checkBrowseMode();
    if (!updatesPending())
        return;
    Session* s = session();
    if (!m_updateObject || !s)
        throw DatasetError(QStringLiteral("%1: No update object to write the changes").arg(m_name));
    // After a commit with an unknown outcome, applying is blocked until load(), run by open or
    // refresh, resets the flag.
    if (m_updatesInDoubt)
        throw DatasetError(QStringLiteral("%1: The outcome of the last save is unknown (the connection broke "
                                          "during COMMIT); re-read the data before saving again")
                               .arg(m_name));
    // Nothing in memory changes here, so a failure leaves the cache as it was.
    try {
        Transaction transaction(*s);
        // Each deleted row sends its cached original as the old values, so the update object
        // matches the row as it was read.
        for (const Row& row : m_deleted)
            applyRow(UpdateStatus::Deleted, row.values, row.original ? *row.original : row.values);
        for (const Row& row : m_rows) {
            if (row.status == UpdateStatus::Modified)
                applyRow(UpdateStatus::Modified, row.values, row.original ? *row.original : row.values);
            else if (row.status == UpdateStatus::Inserted)
                applyRow(UpdateStatus::Inserted, row.values, std::vector<QVariant>(row.values.size()));
        }
        transaction.commit();
    } catch (const CommitInDoubt&) {
        // The changes may be in the database: sending them again would insert
        // twice or update by values that no longer match.
        m_updatesInDoubt = true;
        throw;
    }
}

// Forgets the cache once the changes are in the database: deleted rows are dropped, and every row
// becomes Unmodified with no original.
void Dataset::commitUpdates()
{
    checkBrowseMode();
    m_deleted.clear();
    for (Row& row : m_rows) {
        row.status = UpdateStatus::Unmodified;
        row.original.reset();
    }
}

// Returns to the last read: inserted rows are dropped, modified rows get their originals back and
// deleted rows return. Calculated fields are then recomputed, and the position is clamped to the
// new count.
void Dataset::cancelUpdates()
{
    if (m_state == DatasetState::Edit || m_state == DatasetState::Insert)
        cancel();
    if (!updatesPending())
        return;
    std::vector<Row> rows;
    rows.reserve(m_rows.size() + m_deleted.size());
    for (Row& row : m_rows) {
        if (row.status == UpdateStatus::Inserted)
            continue;
        if (row.original)
            row.values = std::move(*row.original);
        row.original.reset();
        row.status = UpdateStatus::Unmodified;
        rows.push_back(std::move(row));
    }
    // Deleted records come back at the end: their old place is not tracked.
    for (Row& row : m_deleted) {
        if (row.original)
            row.values = std::move(*row.original);
        row.original.reset();
        row.status = UpdateStatus::Unmodified;
        rows.push_back(std::move(row));
    }
    m_deleted.clear();
    m_rows = std::move(rows);
    calculateAll();
    // e.g. current row 7 with 5 rows left gives current row 4.
    m_current = m_rows.empty() ? -1 : std::clamp(m_current, 0, recordCount() - 1);
    m_bof = m_current <= 0;
    m_eof = m_rows.empty();
    notify(DatasetEvent::Reset);
    notify(DatasetEvent::Scrolled, m_current);
}

// ---- refresh ------------------------------------------------------------

int Dataset::rowByKey(const QStringList& keys, const QVariantList& values) const
{
    // Returns the first row whose key fields all equal the given values, or -1; a key field name
    // that does not exist fails the match.
    for (int r = 0; r < recordCount(); ++r) {
        bool match = true;
        for (qsizetype k = 0; k < keys.size() && match; ++k) {
            const Field* f = findField(keys[k]);
            match = f && rowValue(r, f->index()) == values[k];
        }
        if (match)
            return r;
    }
    return -1;
}

void Dataset::refresh()
{
    requireActive();
    checkBrowseMode();
    // The current row's key values are read before the fetch so that record can be found again
    // after load. Without key fields, or if the record is gone, the old row index is kept, clamped
    // to the new count.
    const QStringList keys = splitFields(m_keyFields);
    QVariantList keyValues;
    for (const QString& k : keys)
        keyValues.append(m_current >= 0 ? fieldByName(k).value() : QVariant());
    const int oldRow = m_current;
    // A statement that no longer returns a result set throws here, before load, so the rows stay
    // as they were.
    Result result = fetch();
    if (!result.hasRows())
        throw DatasetError(
            QStringLiteral("%1: Error creating cursor handle (the statement returned no rows)").arg(m_name));
    load(result);
    int row = -1;
    if (!keys.isEmpty() && oldRow >= 0)
        row = rowByKey(keys, keyValues);
    if (row < 0)
        row = std::min(std::max(oldRow, 0), recordCount() - 1);
    m_current = m_rows.empty() ? -1 : row;
    m_bof = m_current <= 0;
    m_eof = m_rows.empty();
    notify(DatasetEvent::Reset);
    notify(DatasetEvent::Scrolled, m_current);
    fire(afterScroll);
}

// ---- merging newer rows --------------------------------------------------

void Dataset::mergeRows(const Dataset& from, const QString& keyField, Qt::SortOrder order)
{
    // Copies the rows of from into this dataset by key, and both must be sorted on the key in the
    // given order. A row whose key exists has its data fields overwritten; any other row is
    // inserted at its sorted place. Data fields are matched by name, and those that from lacks or
    // calculates become null.
    requireActive();
    from.requireActive();
    if (m_state != DatasetState::Browse || updatesPending())
        throw DatasetError(QStringLiteral("%1: Cannot merge rows while editing or with cached changes").arg(m_name));
    // fieldByName throws if either dataset lacks the key field.
    const auto key = static_cast<size_t>(fieldByName(keyField).index());
    const int fromKey = from.fieldByName(keyField).index();
    std::vector<int> source(static_cast<size_t>(m_dataFieldCount), -1);
    for (int c = 0; c < m_dataFieldCount; ++c) {
        const Field* f = from.findField(m_fields[static_cast<size_t>(c)]->fieldName());
        if (f && !f->isCalculated())
            source[static_cast<size_t>(c)] = f->index();
    }
    // Writes only the data slots; calculate() refills the calculated ones afterwards.
    const auto fill = [&](std::vector<QVariant>& values, int fromRow) {
        for (size_t c = 0; c < source.size(); ++c)
            values[c] = source[c] < 0 ? QVariant() : from.rowValue(fromRow, source[c]);
    };
    const bool wasEmpty = m_rows.empty();
    // With ascending order a row comes before k when its key compares Less; with descending order,
    // when it compares Greater.
    const QPartialOrdering earlier = order == Qt::AscendingOrder ? QPartialOrdering::Less : QPartialOrdering::Greater;
    for (int r = 0; r < from.recordCount(); ++r) {
        const QVariant& k = from.rowValue(r, fromKey);
        // The first row that does not come before k: k's own row, or its place.
        const auto place = std::partition_point(m_rows.begin(), m_rows.end(), [&](const Row& row) {
            return QVariant::compare(row.values[key], k) == earlier;
        });
        const int at = static_cast<int>(place - m_rows.begin());
        if (place != m_rows.end() && QVariant::compare(place->values[key], k) == QPartialOrdering::Equivalent) {
            fill(place->values, r);
            calculate(at);
            notify(DatasetEvent::RowChanged, at);
            continue;
        }
        Row row;
        row.values.resize(m_fields.size());
        fill(row.values, r);
        notify(DatasetEvent::RowInserting, at);
        m_rows.insert(m_rows.begin() + at, std::move(row));
        // Inserting at or above the current row shifts it down one so the same record stays
        // current, e.g. current 3 with an insert at 2 becomes 4.
        if (!wasEmpty && at <= m_current)
            ++m_current;
        calculate(at);
        notify(DatasetEvent::RowInserted, at);
    }
    if (wasEmpty && !m_rows.empty()) {
        // As open() leaves it: on the first row.
        m_current = 0;
        m_bof = true;
        m_eof = false;
        notify(DatasetEvent::Scrolled, m_current);
    }
}

} // namespace vorna::db
