/*
 * Keeps one replaceable handler behind a mutex and routes exceptions caught by guarded handlers to
 * it. handleCurrent rethrows the active exception to sort it: Abort is dropped, std::exception
 * goes to handle, and anything else goes to lastResort. handle calls a copy of the handler outside
 * the lock, with a flag against reentry, and falls back to lastResort when there is no handler or
 * the handler throws.
 */
#include "platform/ui/ApplicationExceptions.h"

#include "platform/db/Abort.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

#include <mutex>

namespace vorna::ui {

namespace {

std::mutex& handlerMutex()
{
    static std::mutex m;
    return m;
}

ApplicationExceptions::Handler& currentHandler()
{
    static ApplicationExceptions::Handler h;
    return h;
}

bool& reporting()
{
    static bool active = false;
    return active;
}

} // namespace

void ApplicationExceptions::install(Handler handler)
{
    std::lock_guard lock(handlerMutex());
    currentHandler() = std::move(handler);
}

bool ApplicationExceptions::isInstalled()
{
    std::lock_guard lock(handlerMutex());
    return bool(currentHandler());
}

void ApplicationExceptions::handleCurrent() noexcept
{
    try {
        // Rethrows the exception being handled; if none is active, std::terminate is called.
        throw;
    } catch (const vorna::db::Abort&) {
        // A silent abort ends the handler and shows nothing.
    } catch (const std::exception& e) {
        handle(e);
    } catch (...) {
        lastResort(QStringLiteral("Erro desconhecido."));
    }
}

void ApplicationExceptions::handle(const std::exception& e) noexcept
{
    Handler handler;
    {
        std::lock_guard lock(handlerMutex());
        // The handler is copied so that it runs without the mutex held and may itself call
        // install.
        handler = currentHandler();
    }
    // An error raised while the handler itself reports one must not recurse
    // into it: the second one goes to the last-resort box.
    if (!handler || reporting()) {
        lastResort(describe(e));
        return;
    }
    // The flag is reset on every exit below so that the next error reaches the handler again.
    reporting() = true;
    try {
        handler(e);
    } catch (const std::exception& second) {
        reporting() = false;
        lastResort(describe(e) + QStringLiteral("\n\n") + describe(second));
        return;
    } catch (...) {
        reporting() = false;
        lastResort(describe(e));
        return;
    }
    reporting() = false;
}

QString ApplicationExceptions::describe(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

void ApplicationExceptions::lastResort(const QString& text) noexcept
{
    try {
        qCritical("vorna: %s", qUtf8Printable(text));
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        // Widgets need a QApplication and its thread; elsewhere the log line is the only report.
        if (app && QThread::currentThread() == app->thread())
            QMessageBox::critical(nullptr, QCoreApplication::translate("ApplicationExceptions", "Erro"), text);
    } catch (...) {
        // Nothing is left to report with.
    }
}

} // namespace vorna::ui
