#pragma once

namespace vorna::forms {

// Results of a modal form as callers compare them (exec() returns one).
// mrOk equals QDialog::Accepted, so accept() closes with mrOk.
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrYes = 6,
    mrNo = 7,
};

} // namespace vorna::forms
