/*
 * Binds a group box of radio buttons to one field through a FieldDataLink: rebuild makes one
 * button per item in a grid, load checks the button whose value equals the field's text, and a
 * click makes the link write the checked item's value at once. Each button's id is its item index,
 * which ties buttons to items and values.
 */
#include "platform/ui/DBRadioGroup.h"

#include "platform/db/Field.h"
#include "platform/ui/FieldText.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace vorna::ui {

DBRadioGroup::DBRadioGroup(QWidget* parent)
    : QGroupBox(parent), m_link(this), m_group(new QButtonGroup(this)), m_layout(new QGridLayout(this))
{
    m_link.reader = [this] { load(); };
    // With no button checked, valueAt(-1) gives an empty string.
    m_link.writer = [this](db::Field& field) { setFieldText(field, valueAt(itemIndex())); };
    connect(m_group, &QButtonGroup::idClicked, this, [this] { m_link.writeNow(); });
}

void DBRadioGroup::setItems(const QStringList& items)
{
    m_items = items;
    rebuild();
}

void DBRadioGroup::setValues(const QStringList& values)
{
    m_values = values;
    load();
}

void DBRadioGroup::setColumns(int columns)
{
    // Fewer than one column becomes one, so rebuild never divides by zero.
    m_columns = qMax(1, columns);
    rebuild();
}

void DBRadioGroup::rebuild()
{
    const QList<QAbstractButton*> old = m_group->buttons();
    for (QAbstractButton* button : old) {
        m_group->removeButton(button);
        delete button;
    }
    // Items fill the columns top to bottom, as in the plant's other screens.
    const int rows = (int(m_items.size()) + m_columns - 1) / m_columns;
    for (int i = 0; i < m_items.size(); ++i) {
        auto* button = new QRadioButton(m_items.at(i), this);
        m_group->addButton(button, i);
        m_layout->addWidget(button, rows ? i % rows : 0, rows ? i / rows : 0);
    }
    load();
}

int DBRadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

QString DBRadioGroup::valueAt(int index) const
{
    if (index < 0)
        return {};
    if (index < m_values.size())
        return m_values.at(index);
    // Without a value at that index, the item text stands in: values {"A"} with items {"x","y"}
    // give "y" for index 1.
    return index < m_items.size() ? m_items.at(index) : QString();
}

QString DBRadioGroup::value() const
{
    return valueAt(itemIndex());
}

void DBRadioGroup::check(int index)
{
    // An exclusive group cannot uncheck its last button: lift it for a moment.
    m_group->setExclusive(false);
    // An index of -1 unchecks every button.
    const QList<QAbstractButton*> buttons = m_group->buttons();
    for (QAbstractButton* button : buttons)
        button->setChecked(m_group->id(button) == index);
    m_group->setExclusive(true);
}

void DBRadioGroup::load()
{
    const db::Field* f = m_link.field();
    int index = -1;
    if (f && !f->isNull()) {
        const QString text = fieldText(*f);
        // With duplicate values the first matching item is checked.
        for (int i = 0; i < m_items.size() && index < 0; ++i) {
            if (valueAt(i) == text)
                index = i;
        }
    }
    check(index);
}

} // namespace vorna::ui
