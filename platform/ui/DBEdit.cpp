/*
 * Binds a line edit to one field through a FieldDataLink: load shows the field, typing marks the
 * link modified, and the text is written on focus-out, Enter or updateRecord. Numeric fields with
 * a display mask show masked text while unfocused and the plain number while focused. Read-only
 * follows the link's editableChanged signal.
 */
#include "platform/ui/DBEdit.h"

#include "platform/db/Field.h"
#include "platform/sys/NumberConversion.h"
#include "platform/ui/FieldText.h"

#include <QKeyEvent>

namespace vorna::ui {

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent), m_link(this)
{
    m_link.reader = [this] { load(); };
    m_link.writer = [this](db::Field& field) { setFieldText(field, text()); };
    connect(&m_link, &FieldDataLink::editableChanged, this, [this](bool editable) { setReadOnly(!editable); });
    connect(this, &QLineEdit::textEdited, this, &DBEdit::onTextEdited);
    // Starts read-only until the link reports that the field can be edited.
    setReadOnly(true);
}

void DBEdit::load()
{
    const db::Field* f = m_link.field();
    // No more characters than the column holds, so the server never refuses the text.
    const bool sized = f && f->dataType() == db::FieldType::String && f->size() > 0;
    // 32767 is QLineEdit's default limit, used when the field has no fixed string size.
    setMaxLength(sized ? f->size() : 32767);
    const db::FieldType type = f ? f->dataType() : db::FieldType::Unknown;
    const bool numeric =
        type == db::FieldType::Float || type == db::FieldType::Integer || type == db::FieldType::LargeInt;
    QString shown;
    // The mask applies only to non-NULL numeric fields and only while the edit has no focus.
    if (f && !f->isNull() && numeric && !m_displayFormat.isEmpty() && !hasFocus())
        shown = sys::formatFloat(m_displayFormat, f->asFloat());
    else if (f)
        shown = fieldText(*f);
    // Skips setText when nothing changed, since setText moves the cursor to the end.
    if (shown != text())
        setText(shown);
}

void DBEdit::setDisplayFormat(const QString& mask)
{
    m_displayFormat = mask;
    // A pending typed change is not overwritten by the new mask.
    if (!m_link.modified())
        load();
}

void DBEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (!m_displayFormat.isEmpty() && !m_link.modified())
        load(); // the plain number to edit
}

void DBEdit::onTextEdited(const QString& typed)
{
    // Typing first needs Edit; if it is refused, the field is shown again and the keystroke is
    // lost.
    if (!m_link.modified() && !m_link.beginEdit()) {
        load();
        return;
    }
    // Puts back the typed text, keeping the cursor, if entering Edit reloaded the edit.
    if (text() != typed) {
        const int cursor = cursorPosition();
        setText(typed);
        setCursorPosition(cursor);
    }
    m_link.setModified();
}

void DBEdit::focusOutEvent(QFocusEvent* event)
{
    const bool written = m_link.updateRecord();
    QLineEdit::focusOutEvent(event);
    // Only a successful write goes back to the masked text; after a failed write the typed text
    // stays.
    if (written && !m_displayFormat.isEmpty())
        load(); // back to the display mask
}

void DBEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_link.modified()) {
        m_link.reset();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        m_link.updateRecord();
    QLineEdit::keyPressEvent(event);
}

} // namespace vorna::ui
