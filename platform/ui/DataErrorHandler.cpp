/*
 * Holds one process-wide error handler and uses it for data errors, falling back to a warning box.
 */
#include "platform/ui/DataErrorHandler.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>

namespace vorna::ui {

namespace {

DataErrorHandler& handlerSlot()
{
    // A function-local static, created on first use.
    static DataErrorHandler handler;
    return handler;
}

} // namespace

void setDataErrorHandler(DataErrorHandler handler)
{
    handlerSlot() = std::move(handler);
}

void reportDataError(QWidget* control, const QString& message)
{
    // An empty handler takes the default path.
    if (handlerSlot()) {
        handlerSlot()(control, message);
        return;
    }
    // A null control gives the box no parent window.
    QMessageBox::warning(control ? control->window() : nullptr, QGuiApplication::applicationDisplayName(), message);
}

} // namespace vorna::ui
