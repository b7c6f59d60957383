/*
 * Binds a check box to one field through a FieldDataLink, which calls load to show the field and
 * write to store the box's state; a click makes the link write at once. Boolean fields map
 * straight to the check state, and any other field is compared as text against ';'-separated
 * lists.
 */
#include "platform/ui/DBCheckBox.h"

#include "platform/db/Field.h"

namespace vorna::ui {

namespace {

// Splits the list on ';' and accepts text equal to any entry, ignoring case, so "s" matches "S;Y".
bool matches(const QString& text, const QString& values)
{
    const QStringList accepted = values.split(QLatin1Char(';'));
    for (const QString& value : accepted) {
        if (text.compare(value, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString firstValue(const QString& values)
{
    // Section 0 of "S;Y" is "S", the text that gets written.
    return values.section(QLatin1Char(';'), 0, 0);
}

} // namespace

DBCheckBox::DBCheckBox(QWidget* parent) : QCheckBox(parent), m_link(this)
{
    m_link.reader = [this] { load(); };
    m_link.writer = [this](db::Field& field) { write(field); };
    connect(this, &QCheckBox::clicked, this, [this] { m_link.writeNow(); });
}

void DBCheckBox::setValueChecked(const QString& value)
{
    m_valueChecked = value;
    // Re-shows the field, since the new list can change whether the stored value counts as
    // checked.
    load();
}

void DBCheckBox::setValueUnchecked(const QString& value)
{
    m_valueUnchecked = value;
    load();
}

void DBCheckBox::load()
{
    const db::Field* f = m_link.field();
    bool checked = false;
    if (f && !f->isNull()) {
        // A text matching neither list shows unchecked.
        checked = f->dataType() == db::FieldType::Boolean ? f->asBoolean() : matches(f->asString(), m_valueChecked);
    }
    setChecked(checked);
}

void DBCheckBox::write(db::Field& field)
{
    if (field.dataType() == db::FieldType::Boolean) {
        field.setAsBoolean(isChecked());
        return;
    }
    const QString value = firstValue(isChecked() ? m_valueChecked : m_valueUnchecked);
    // An empty first value clears the field to NULL instead of storing empty text.
    if (value.isEmpty())
        field.clear();
    else
        field.setAsString(value);
}

} // namespace vorna::ui
