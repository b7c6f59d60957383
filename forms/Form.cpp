#include "forms/Form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

namespace vorna::forms {

Form::Form(QWidget* parent) : QDialog(parent)
{}

Form::~Form()
{
    if (m_keyPreview && qApp)
        qApp->removeEventFilter(this);
}

void Form::setKeyPreview(bool on)
{
    if (on == m_keyPreview)
        return;
    m_keyPreview = on;
    // Key events go to the focused control first; only an application-wide
    // filter sees them earlier, whatever controls a derived form adds later.
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void Form::setBorderStyle(BorderStyle style)
{
    m_borderStyle = style;
    if (style == BorderStyle::Sizeable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void Form::reject()
{
    done(mrCancel);
}

bool Form::previewKeyPress(QWidget*, QKeyEvent*)
{
    return false;
}

void Form::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched->isWidgetType())
        retomaTeclado(static_cast<QWidget*>(watched));
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QDialog::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    // A key event travels up to the parents when ignored: preview it once,
    // on its way to the focused control (or to the form when none has focus).
    QWidget* focused = QApplication::focusWidget();
    const bool first = widget == focused || (widget == this && !focused);
    if (!first || widget->window() != this)
        return QDialog::eventFilter(watched, event);
    return previewKeyPress(widget == this ? nullptr : widget, static_cast<QKeyEvent*>(event));
}

void Form::retomaTeclado(QWidget* fechada)
{
    if (!fechada->isWindow() || fechada == this || !fechada->isModal() || !fechada->parentWidget() ||
        fechada->parentWidget()->window() != this)
        return;
    // A modal window of this form has closed. Where no window manager hands
    // the keys back to the window underneath (a kiosk X server, a remote
    // session), nothing is active now and the operator's next key is lost.
    // Once the window is gone, this form takes the keys again, unless another
    // window took them or another modal window opened over it.
    QTimer::singleShot(0, this, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (isVisible() && !QApplication::activeWindow() && (!modal || modal == this))
            activateWindow();
    });
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form::showEvent(QShowEvent* event)
{
    if (!m_shownOnce) {
        m_shownOnce = true;
        if (m_borderStyle != BorderStyle::Sizeable)
            setFixedSize(size());
        if (m_centred) {
            if (QScreen* s = screen()) {
                QRect frame = frameGeometry();
                frame.moveCenter(s->availableGeometry().center());
                move(frame.topLeft());
            }
        }
    }
    QDialog::showEvent(event);
}

} // namespace vorna::forms
