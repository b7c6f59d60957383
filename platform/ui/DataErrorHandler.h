#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace vorna::ui {

// Where a data-aware control reports a value it could not write to its field
// (text that is no number, a refused edit, a database error). The control keeps
// the text the operator typed, so nothing is lost; the message tells why.
// By default a warning box over the control's window; the module installs its
// error dialog at start-up, tests a recorder.
using DataErrorHandler = std::function<void(QWidget* control, const QString& message)>;

void setDataErrorHandler(DataErrorHandler handler); // empty: the default box
void reportDataError(QWidget* control, const QString& message);

} // namespace vorna::ui
