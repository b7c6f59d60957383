/*
 * Shows a form either modelessly or as a modal run that first compares the server clock with the
 * local one. In the modal path open owns the form: it is deleted after the run, after the clock
 * warning, and also on an exception before rethrowing. execModal uses QDialog::exec for dialogs;
 * for other widgets it runs a local event loop that a HideWatcher ends when the form hides or is
 * destroyed.
 */
#include "shell/ScreenLauncher.h"

#include "shell/ClockCheck.h"
#include "shell/core/U_VORNA.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace vorna::shell {

namespace {

// Ends a local event loop when the watched window is hidden or destroyed.
class HideWatcher final : public QObject {
public:
    HideWatcher(QWidget* watched, QEventLoop& loop) : m_loop(loop)
    {
        watched->installEventFilter(this);
        // Ends the loop even when the form is deleted while shown, since then no Hide event may
        // arrive.
        connect(watched, &QObject::destroyed, &loop, &QEventLoop::quit);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            m_loop.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& m_loop;
};

} // namespace

ScreenLauncher::ScreenLauncher(Clock serverClock, Clock localClock)
    : m_serverClock(serverClock ? std::move(serverClock) : Clock(&DataHoraServidor)),
      m_localClock(localClock ? std::move(localClock) : Clock(&QDateTime::currentDateTime))
{}

bool ScreenLauncher::open(QWidget* form, bool modal) const
{
    if (!modal) {
        form->show();
        return true;
    }
    // The form may be destroyed while it is shown. Deleting through the QPointer then deletes
    // null, which does nothing.
    QPointer<QWidget> guard(form);
    bool shown = false;
    try {
        const QDateTime server = m_serverClock();
        const QDateTime local = m_localClock();
        if (!ClockCheck::acceptable(server, local)) {
            QMessageBox::warning(nullptr, QCoreApplication::translate("ScreenLauncher", "Aviso"),
                                 QCoreApplication::translate("ScreenLauncher", kClockWarning));
        } else {
            execModal(form);
            shown = true;
        }
    } catch (...) {
        delete guard.data();
        throw;
    }
    delete guard.data();
    return shown;
}

void ScreenLauncher::execModal(QWidget* form)
{
    if (auto* dialog = qobject_cast<QDialog*>(form)) {
        dialog->exec();
        return;
    }
    QPointer<QWidget> guard(form);
    form->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    HideWatcher watcher(form, loop);
    form->show();
    // Showing may already hide or destroy the form. Entering the loop then would never end,
    // because no further Hide event would arrive.
    if (guard && form->isVisible())
        loop.exec(QEventLoop::DialogExec);
}

} // namespace vorna::shell
