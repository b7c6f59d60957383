/*
 * A numeric line edit whose text holds a fixed-notation number while focused and which paints a
 * formatted version of that number while idle. Typed characters go through NumEditKeyFilter, which
 * returns a new text and selection or a refusal. Focus-in rewrites the text in fixed notation and
 * selects it. Focus-out and focusNextPrevChild both run checkExit, and a refused exit after the
 * focus has already moved pulls it back through a zero-delay timer. The file-level s_reclaiming
 * pointer, shared by every instance, keeps other edits from running their own check while one
 * takes its focus back.
 */
#include "forms/TNumEdit.h"

#include "forms/core/NumEditKeyFilter.h"
#include "platform/sys/FormatSettings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include <algorithm>

namespace vorna::forms {

namespace {

// The edit that is taking its focus back after a refused exit; the control it
// briefly left must not run its own exit check on the way.
TNumEdit* s_reclaiming = nullptr;

// Read on every call, so a change to the format settings applies to the next parse.
QChar decimalSeparator()
{
    return sys::currentFormatSettings().decimalSeparator;
}

} // namespace

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent)
{
    // Starts holding the value 0 at the default 2 decimals.
    setText(NumEditKeyFilter::fixedText(0, m_decimals));
}

double TNumEdit::value() const
{
    return NumEditKeyFilter::parse(text(), decimalSeparator());
}

void TNumEdit::setValue(double value)
{
    setText(NumEditKeyFilter::fixedText(value, m_decimals));
    update();
}

void TNumEdit::setDecimals(int decimals)
{
    // Out-of-range counts are clamped, e.g. 25 becomes 18 and -1 becomes 0. The text is not
    // rewritten here: the idle painting uses the new count at once, and the text follows at the
    // next focus-in.
    m_decimals = std::clamp(decimals, 0, 18);
    update();
}

void TNumEdit::setValueAlignment(Qt::Alignment alignment)
{
    // Vertical bits are dropped because paintEvent always adds AlignVCenter itself.
    m_valueAlignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void TNumEdit::setShowSeparator(bool on)
{
    m_showSeparator = on;
    update();
}

bool TNumEdit::isOutOfRange() const
{
    // Since both bounds at 0 mean no range, min 0 and max 0 accept any value.
    if (m_minValue == 0 && m_maxValue == 0)
        return false;
    const double v = value();
    return v < m_minValue || v > m_maxValue;
}

QString TNumEdit::idleText() const
{
    return NumEditKeyFilter::displayText(value(), m_decimals, m_showSeparator);
}

bool TNumEdit::checkExit()
{
    if (!isOutOfRange())
        return true;
    // The signal is emitted only when something is connected to it; otherwise the operator hears a
    // beep.
    if (isSignalConnected(QMetaMethod::fromSignal(&TNumEdit::OnOutOfRange)))
        emit OnOutOfRange();
    else
        beep();
    // Selecting the whole text lets the next keystroke replace the refused value.
    selectAll();
    return false;
}

void TNumEdit::beep()
{
    QApplication::beep();
    emit beeped();
}

void TNumEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    // A plain character is one printable character typed without Ctrl, Alt or Meta; Shift is
    // allowed.
    const bool plainCharacter = typed.size() == 1 && typed.at(0).isPrint() &&
                                !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Editing keys, copy, paste, cut and shortcuts keep their usual meaning.
    if (isReadOnly() || !plainCharacter || event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste) ||
        event->matches(QKeySequence::Cut)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Accepted before filtering, so a refused key is not passed on to the parent either.
    event->accept();

    NumEditState before;
    before.text = text();
    // With no selection the cursor position is the start and the length is 0.
    before.selStart = hasSelectedText() ? selectionStart() : cursorPosition();
    before.selLength = int(selectedText().size());
    const auto outcome = NumEditKeyFilter::apply(before, typed.at(0), m_decimals, decimalSeparator());
    if (outcome.action == NumEditKeyFilter::Action::Beep) {
        beep();
        return;
    }
    const NumEditState& s = outcome.state;
    // setText moves the cursor to the end, so the selection or cursor from the filter is set after
    // it.
    if (s.text != before.text)
        setText(s.text);
    if (s.selLength > 0)
        setSelection(s.selStart, s.selLength);
    else
        setCursorPosition(s.selStart);
    // The key is inserted at the position just set, replacing any selection there.
    if (outcome.action == NumEditKeyFilter::Action::Insert)
        insert(QString(outcome.key));
}

void TNumEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Focus arrives before the mouse press is delivered, so this flag tells mousePressEvent that
    // the same click brought the focus.
    m_selectOnClick = event->reason() == Qt::MouseFocusReason;
    // Rewritten in fixed notation at the current decimal count, e.g. after setDecimals changed it.
    const QString typed = NumEditKeyFilter::fixedText(value(), m_decimals);
    if (text() != typed)
        setText(typed);
    selectAll();
}

void TNumEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    m_selectOnClick = false;
    m_swallowMouse = false;
    // Repaints so the idle, formatted text replaces the editing text.
    update();
    // Switching windows or opening a menu is no exit.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    // While another edit is taking its focus back, this one skips its own check.
    if (s_reclaiming && s_reclaiming != this)
        return;
    // A hidden window, e.g. one being closed, gets no check.
    if (!window()->isVisible() || checkExit())
        return;
    // The focus has already moved (a click elsewhere): take it back once the
    // focus change is over.
    QTimer::singleShot(0, this, &TNumEdit::reclaimFocus);
}

void TNumEdit::reclaimFocus()
{
    // The edit may have been hidden between the focus-out and this timer.
    if (!isVisible())
        return;
    // setFocus delivers the focus-out to the other control before it returns, so the flag is set
    // only for that span.
    s_reclaiming = this;
    setFocus(Qt::OtherFocusReason);
    s_reclaiming = nullptr;
    selectAll();
}

bool TNumEdit::focusNextPrevChild(bool next)
{
    // True tells Qt the move was handled, so the focus stays here.
    if (hasFocus() && !checkExit())
        return true;
    return QLineEdit::focusNextPrevChild(next);
}

void TNumEdit::mousePressEvent(QMouseEvent* event)
{
    if (m_selectOnClick) {
        // The click that focused the control selects all of its text.
        m_selectOnClick = false;
        // The move and release of this click are swallowed too, so a drag cannot shrink the
        // selection.
        m_swallowMouse = true;
        selectAll();
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void TNumEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (m_swallowMouse) {
        event->accept();
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void TNumEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_swallowMouse) {
        m_swallowMouse = false;
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TNumEdit::paintEvent(QPaintEvent* event)
{
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    // Only the frame and background are drawn; the text comes from idleText below.
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    // The same margins as the edit's own text, so the value does not jump.
    constexpr int horizontalMargin = 2;
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    area = area.marginsRemoved(textMargins()).adjusted(horizontalMargin, 0, -horizontalMargin, 0);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // The painted value is independent of the text, which keeps its fixed notation.
    painter.drawText(area, int(m_valueAlignment | Qt::AlignVCenter), idleText());
}

} // namespace vorna::forms
