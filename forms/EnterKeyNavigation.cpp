/*
 * Static helpers behind Enter-key navigation: finding the grid a control sits in, telling
 * multi-line text controls apart, stepping to the next visible grid column, and asking a TNumEdit
 * whether the focus may leave.
 */
#include "forms/EnterKeyNavigation.h"

#include "forms/TNumEdit.h"

#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>

namespace vorna::forms {

QTableView* EnterKeyNavigation::gridOf(QWidget* control)
{
    // The walk stops at the control's window, so a grid in an enclosing window is never returned.
    for (QWidget* w = control; w && !w->isWindow(); w = w->parentWidget()) {
        if (auto* grid = qobject_cast<QTableView*>(w))
            return grid;
    }
    return nullptr;
}

bool EnterKeyNavigation::isMemo(QWidget* control)
{
    return qobject_cast<QPlainTextEdit*>(control) || qobject_cast<QTextEdit*>(control);
}

void EnterKeyNavigation::nextGridColumn(QTableView* grid)
{
    const QAbstractItemModel* model = grid->model();
    if (!model)
        return;
    const int columns = model->columnCount();
    const QModelIndex current = grid->currentIndex();
    // With no current index, the row is 0 and the column starts at -1, so the first step lands on
    // column 0.
    const int row = current.isValid() ? current.row() : 0;
    // An empty model, or a row past the end, leaves the grid unchanged.
    if (columns == 0 || row >= model->rowCount())
        return;
    int column = current.isValid() ? current.column() : -1;
    // At most one full turn is taken, so a grid with every column hidden selects nothing. For
    // example, with 4 columns, the current column 3 and column 0 hidden, the steps go 3, 0, 1, and
    // column 1 is selected.
    for (int step = 0; step < columns; ++step) {
        column = (column + 1) % columns;
        if (!grid->isColumnHidden(column)) {
            grid->setCurrentIndex(model->index(row, column));
            return;
        }
    }
}

bool EnterKeyNavigation::mayLeave(QWidget* focused)
{
    auto* number = qobject_cast<TNumEdit*>(focused);
    // Any control that is not a TNumEdit always lets the focus go.
    return !number || number->checkExit();
}

} // namespace vorna::forms
