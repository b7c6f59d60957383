/*
 * Binds a plain-text editor to one field through a FieldDataLink: load shows the field, the first
 * change after a load puts the dataset into Edit and marks the link modified, and the text is
 * written on focus-out or updateRecord. Esc drops a pending change; Enter inserts a line break.
 */
#include "platform/ui/DBMemo.h"

#include "platform/db/Field.h"
#include "platform/ui/FieldText.h"

#include <QKeyEvent>

namespace vorna::ui {

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent), m_link(this)
{
    m_link.reader = [this] { load(); };
    m_link.writer = [this](db::Field& field) { setFieldText(field, toPlainText()); };
    connect(&m_link, &FieldDataLink::editableChanged, this, [this](bool editable) { setReadOnly(!editable); });
    connect(this, &QPlainTextEdit::textChanged, this, &DBMemo::onTextChanged);
    setReadOnly(true);
}

void DBMemo::load()
{
    const db::Field* f = m_link.field();
    const QString shown = f ? fieldText(*f) : QString();
    // Skips equal text, since setPlainText would fire textChanged and move the cursor.
    if (shown == toPlainText())
        return;
    // The flag keeps onTextChanged from treating the loaded text as typing.
    m_loading = true;
    setPlainText(shown);
    m_loading = false;
}

void DBMemo::onTextChanged()
{
    // Once modified, later keystrokes need no new Edit.
    if (m_loading || m_link.modified())
        return;
    // Keeps the typed text in case entering Edit replaces the memo's contents.
    const QString typed = toPlainText();
    if (!m_link.beginEdit()) {
        load();
        return;
    }
    if (toPlainText() != typed) {
        m_loading = true;
        setPlainText(typed);
        // After restoring the text, the cursor goes to the end.
        moveCursor(QTextCursor::End);
        m_loading = false;
    }
    m_link.setModified();
}

void DBMemo::focusOutEvent(QFocusEvent* event)
{
    m_link.updateRecord();
    QPlainTextEdit::focusOutEvent(event);
}

void DBMemo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_link.modified()) {
        m_link.reset();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
    // Accepted after the base class has inserted the line break, so no parent handles Enter.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->accept(); // the line break is the memo's; no form moves on
}

} // namespace vorna::ui
