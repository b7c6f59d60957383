/*
 * Binds a combo box to one field through a FieldDataLink: load picks the item for the field's
 * text, and write stores the chosen item's text or its matching entry from the values list.
 * Choosing an item makes the link write at once. In an editable box, typed text marks the link
 * modified and is written on focus-out or Enter.
 */
#include "platform/ui/DBComboBox.h"

#include "platform/db/Field.h"
#include "platform/ui/FieldText.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace vorna::ui {

DBComboBox::DBComboBox(QWidget* parent) : QComboBox(parent), m_link(this)
{
    m_link.reader = [this] { load(); };
    m_link.writer = [this](db::Field& field) { write(field); };
    connect(this, &QComboBox::activated, this, [this] { m_link.writeNow(); });
}

void DBComboBox::setItems(const QStringList& items)
{
    // The flag makes onEditTextEdited ignore text changes caused by clearing and refilling.
    m_loading = true;
    clear();
    addItems(items);
    m_loading = false;
    load();
}

void DBComboBox::hookLineEdit()
{
    // The line edit exists only once the box is editable.
    if (isEditable() && lineEdit() && lineEdit() != m_hooked) {
        // QPointer turns null if the line edit is destroyed, so a later line edit gets connected
        // again.
        m_hooked = lineEdit();
        connect(lineEdit(), &QLineEdit::textEdited, this, &DBComboBox::onEditTextEdited);
    }
}

QStringList DBComboBox::items() const
{
    QStringList list;
    for (int i = 0; i < count(); ++i)
        list << itemText(i);
    return list;
}

void DBComboBox::setValues(const QStringList& values)
{
    m_values = values;
    load();
}

void DBComboBox::load()
{
    hookLineEdit();
    const db::Field* f = m_link.field();
    const QString text = f ? fieldText(*f) : QString();
    // With values, the position in the values list picks the item: values {"A","B"} and field "B"
    // give index 1.
    const int index = m_values.isEmpty() ? findText(text, Qt::MatchExactly) : int(m_values.indexOf(text));
    m_loading = true;
    // An index past the items, as with more values than items, shows no item.
    setCurrentIndex(index < count() ? index : -1);
    if (isEditable() && index < 0)
        setEditText(text);
    m_loading = false;
}

void DBComboBox::write(db::Field& field)
{
    // An editable box looks up the typed text, so text that matches no item gives -1 and is stored
    // as typed.
    const int index = isEditable() ? findText(currentText(), Qt::MatchExactly) : currentIndex();
    if (!m_values.isEmpty() && index >= 0 && index < m_values.size())
        setFieldText(field, m_values.at(index));
    else if (index < 0 && !isEditable())
        field.clear();
    else
        setFieldText(field, currentText());
}

void DBComboBox::onEditTextEdited(const QString& typed)
{
    if (m_loading)
        return;
    // The first keystroke must put the dataset into Edit; if that is refused, the field's value is
    // shown again and the typed text is dropped.
    if (!m_link.modified() && !m_link.beginEdit()) {
        load();
        return;
    }
    // Puts the typed text back if entering Edit changed what the box shows.
    if (currentText() != typed)
        setEditText(typed);
    m_link.setModified();
}

void DBComboBox::focusOutEvent(QFocusEvent* event)
{
    m_link.updateRecord();
    QComboBox::focusOutEvent(event);
}

void DBComboBox::keyPressEvent(QKeyEvent* event)
{
    // Esc drops a pending change and shows the field again; without a pending change it goes to
    // the combo box.
    if (event->key() == Qt::Key_Escape && m_link.modified()) {
        m_link.reset();
        event->accept();
        return;
    }
    // Enter writes first, then still reaches the base class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        m_link.updateRecord();
    QComboBox::keyPressEvent(event);
}

} // namespace vorna::ui
