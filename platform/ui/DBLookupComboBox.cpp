/*
 * Binds a combo box to a key field, filling its items from a second data source: each list row
 * becomes an item whose text is the list field and whose data is the key. rebuild refills on any
 * reset or row change of the list source and then calls load, which selects the item whose key
 * matches the bound field. Choosing makes the link write that key at once.
 */
#include "platform/ui/DBLookupComboBox.h"

#include "platform/db/DataSource.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/db/ValueText.h"

namespace vorna::ui {

namespace {

// Keys come from two queries whose columns may differ in type (int4 against
// numeric): numbers compare by value, anything else by text.
bool sameKey(const QVariant& a, const QVariant& b)
{
    // An invalid key never matches, so a NULL field selects no item.
    if (!a.isValid() || !b.isValid())
        return false;
    bool okA = false;
    bool okB = false;
    // Both sides must convert to numbers: int4 7 and numeric 7.0 compare equal, while "A7" and
    // "A7" compare as text.
    const double da = a.toDouble(&okA);
    const double db = b.toDouble(&okB);
    if (okA && okB)
        return da == db;
    return a.toString() == b.toString();
}

} // namespace

DBLookupComboBox::DBLookupComboBox(QWidget* parent) : QComboBox(parent), m_link(this)
{
    m_link.reader = [this] { load(); };
    m_link.writer = [this](db::Field& field) {
        // With no item chosen the key is invalid and the field is cleared to NULL.
        const QVariant key = keyValue();
        if (key.isValid())
            field.setValue(key);
        else
            field.clear();
    };
    connect(this, &QComboBox::activated, this, [this] { m_link.writeNow(); });
}

void DBLookupComboBox::setListSource(db::DataSource* source)
{
    // Drops the old source's connections so it no longer triggers refills.
    for (const auto& c : std::as_const(m_listConnections))
        disconnect(c);
    m_listConnections.clear();
    m_listSource = source;
    if (source) {
        const auto refill = [this] { rebuild(); };
        m_listConnections << connect(source, &db::DataSource::reset, this, refill)
                          << connect(source, &db::DataSource::rowInserted, this, refill)
                          << connect(source, &db::DataSource::rowRemoved, this, refill)
                          << connect(source, &db::DataSource::rowChanged, this, refill);
    }
    rebuild();
}

void DBLookupComboBox::setKeyField(const QString& name)
{
    m_keyField = name;
    rebuild();
}

void DBLookupComboBox::setListField(const QString& name)
{
    m_listField = name;
    rebuild();
}

void DBLookupComboBox::rebuild()
{
    // Blocks the box's signals while clearing and refilling, so no index change reaches listeners.
    const QSignalBlocker blocker(this);
    clear();
    const db::Dataset* list = m_listSource ? m_listSource->dataSet() : nullptr;
    // An inactive list, or a key or list field name not found, leaves the box empty.
    const db::Field* key = list && list->isActive() ? list->findField(m_keyField) : nullptr;
    const db::Field* shown = list && list->isActive() ? list->findField(m_listField) : nullptr;
    if (key && shown) {
        for (int row = 0; row < list->recordCount(); ++row) {
            addItem(db::valueToText(list->rowValue(row, shown->index()), shown->dataType()),
                    list->rowValue(row, key->index()));
        }
    }
    // Selects the bound field's key again in the refilled list.
    load();
}

int DBLookupComboBox::indexOfKey(const QVariant& key) const
{
    // Linear search; with duplicate keys the first item wins.
    for (int i = 0; i < count(); ++i) {
        if (sameKey(itemData(i), key))
            return i;
    }
    return -1;
}

void DBLookupComboBox::load()
{
    const db::Field* f = m_link.field();
    const QSignalBlocker blocker(this);
    // Signals are blocked, so showing the field's key emits no index change.
    setCurrentIndex(f && !f->isNull() ? indexOfKey(f->value()) : -1);
}

QVariant DBLookupComboBox::keyValue() const
{
    return currentIndex() >= 0 ? itemData(currentIndex()) : QVariant();
}

} // namespace vorna::ui
