/*
 * Closes the application's windows one at a time from a timer, first saving one screenshot of the
 * primary screen when a path was given.
 */
#include "host/WindowAutoCloser.h"

#include <QApplication>
#include <QDialog>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cstdio>

WindowAutoCloser::WindowAutoCloser(int afterMs, QString screenshotPath, QObject* parent)
    : QObject(parent), m_screenshotPath(std::move(screenshotPath))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &WindowAutoCloser::closeOne);
    m_timer.start(afterMs);
}

void WindowAutoCloser::takeScreenshot()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // Window id 0 grabs the whole screen. The path is cleared afterwards whatever the outcome, so
    // only the first round takes a picture.
    const bool saved = screen && screen->grabWindow(0).save(m_screenshotPath, "PNG");
    std::fprintf(stderr, "vorna-host: screenshot %s %s\n", saved ? "saved to" : "could not be saved to",
                 qPrintable(m_screenshotPath));
    m_screenshotPath.clear();
}

void WindowAutoCloser::closeOne()
{
    if (!m_screenshotPath.isEmpty())
        takeScreenshot();
    // A modal window is closed before anything behind it; otherwise the first visible top-level
    // window is taken.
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
        // Dialogs are rejected so that a waiting exec() returns Rejected; other windows are simply
        // closed.
        if (auto* dialog = qobject_cast<QDialog*>(target))
            dialog->reject();
        else
            target->close();
    }
    // Keep going while windows remain (a modal screen may stand behind a box).
    m_timer.start(100);
}
