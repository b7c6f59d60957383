/*
 * A modal OK/Cancel dialog: a tool bar above an empty client area that callers fill with their own
 * controls. Each button first takes the focus off the focused control, so that control's focus-out
 * handling runs, then ends the dialog with mrOk or mrCancel through done. Enter follows the same
 * grid rule as the single form, but with no memo case, and it moves on even from a multi-line
 * control.
 */
#include "forms/TFilter5.h"

#include "forms/EnterKeyNavigation.h"
#include "forms/ToolBarPanel.h"

#include <QKeyEvent>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace vorna::forms {

TFilter5::TFilter5(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("TFilter5"));
    setWindowTitle(QStringLiteral("Filter5"));
    setKeyPreview(true);
    resize(405, 187);

    Panel_ToolBar = new ToolBarPanel(this);
    ToolBar1 = Panel_ToolBar->toolBar();
    // OK is added before Cancel so it stands leftmost; both are 76 pixels wide.
    SpeedButton2 = Panel_ToolBar->addSpeedButton(QStringLiteral("SpeedButton2"), 76);
    SpeedButton1 = Panel_ToolBar->addSpeedButton(QStringLiteral("SpeedButton1"), 76);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFilter5::SpeedButton2Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFilter5::SpeedButton1Click);

    m_clientArea = new QWidget(this);
    m_clientArea->setObjectName(QStringLiteral("clientArea"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_ToolBar);
    // Stretch 1 gives the client area all the height left under the tool bar's fixed band.
    layout->addWidget(m_clientArea, 1);

    TFilter5::retranslateUi();
}

void TFilter5::retranslateUi()
{
    SpeedButton2->setText(tr("&OK"));
    SpeedButton1->setText(tr("&Cancela"));
}

void TFilter5::leaveControls()
{
    // Clearing the focus delivers a focus-out event to the control, so its exit handling runs
    // before done closes the dialog.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void TFilter5::SpeedButton2Click()
{
    leaveControls();
    done(mrOk);
}

void TFilter5::SpeedButton1Click()
{
    leaveControls();
    done(mrCancel);
}

bool TFilter5::previewKeyPress(QWidget* focused, QKeyEvent* event)
{
    return FormKeyPress(focused, event);
}

bool TFilter5::FormKeyPress(QWidget* focused, QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    // With no focused widget there is nothing to move from; the key goes on to default processing.
    if (!focused)
        return false;
    if (QTableView* grid = EnterKeyNavigation::gridOf(focused)) {
        EnterKeyNavigation::nextGridColumn(grid);
        // True only when the key came from a cell editor; when the grid itself has the focus, it
        // also receives the key.
        return focused != grid;
    }
    // A control that fails while being left keeps the focus; the key is spent.
    try {
        if (EnterKeyNavigation::mayLeave(focused))
            focusNextChild();
    } catch (const std::exception&) {
    }
    // The key is spent even when the control refused to be left.
    return true;
}

} // namespace vorna::forms
