#include "host/WindowAutoCloser.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

WindowAutoCloser::WindowAutoCloser(int afterMs, QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &WindowAutoCloser::closeOne);
    m_timer.start(afterMs);
}

void WindowAutoCloser::closeOne()
{
    QWidget* target = QApplication::activeModalWidget();
    if (!target) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) {
                target = w;
                break;
            }
        }
    }
    if (target) {
        if (auto* dialog = qobject_cast<QDialog*>(target))
            dialog->reject();
        else
            target->close();
    }
    // Keep going while windows remain (a modal screen may stand behind a box).
    m_timer.start(100);
}
