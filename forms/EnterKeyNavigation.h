#pragma once

class QTableView;
class QWidget;

namespace vorna::forms {

// What the Enter key does on the base forms: it moves through the controls
// like Tab, walks the columns of a data grid, and stays in a memo where the
// form wants line breaks.
class EnterKeyNavigation final {
public:
    // The data grid the control belongs to (the grid itself or its cell
    // editor), or nullptr.
    static QTableView* gridOf(QWidget* control);

    // A multi-line text control (memo).
    static bool isMemo(QWidget* control);

    // Selects the next visible column of the grid's current row, wrapping
    // from the last to the first.
    static void nextGridColumn(QTableView* grid);

    // Whether the focused control lets the focus go (a numeric edit out of
    // range refuses, and says so).
    static bool mayLeave(QWidget* focused);
};

} // namespace vorna::forms
