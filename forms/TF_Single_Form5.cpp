/*
 * A sizeable top-level window with one exit button on the tool bar, an Esc action that presses
 * that button, and Enter-key navigation through its controls. The constructor builds the button
 * and the popup menu, then sets their texts through retranslateUi. Key presses reach FormKeyPress
 * through the base form's key preview, and showEvent runs the FormShow hook after the base class
 * has handled the show.
 */
#include "forms/TF_Single_Form5.h"

#include "forms/EnterKeyNavigation.h"
#include "forms/ToolBarPanel.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

namespace vorna::forms {

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("TF_Single_Form5"));
    setBorderStyle(BorderStyle::Sizeable);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setKeyPreview(true);

    // 70 is the button's width in pixels.
    B_Sair = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Sair"), 70);
    connect(B_Sair, &QToolButton::clicked, this, &TF_Single_Form5::B_SairClick);

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = PopupMenu3->addAction(QString());
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    Sair1->setShortcutContext(Qt::WindowShortcut);
    addAction(Sair1); // the shortcut works without the menu being open
    connect(Sair1, &QAction::triggered, this, &TF_Single_Form5::Sair1Click);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // popup expects screen coordinates, so the click point in form coordinates is mapped to global
    // first.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu3->popup(mapToGlobal(at)); });

    // Inside a constructor a virtual call already resolves to this class; the qualification makes
    // that explicit.
    TF_Single_Form5::retranslateUi();
}

void TF_Single_Form5::retranslateUi()
{
    // The base form's texts are set first, then this form's own.
    TF_Global_Form5::retranslateUi();
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Sair1->setText(tr("&Sair"));
}

void TF_Single_Form5::B_SairClick()
{
    close();
}

void TF_Single_Form5::Sair1Click()
{
    // Esc goes through click() rather than close(), so anything else connected to B_Sair's clicked
    // signal also runs.
    B_Sair->click();
}

bool TF_Single_Form5::previewKeyPress(QWidget* focused, QKeyEvent* event)
{
    return FormKeyPress(focused, event);
}

bool TF_Single_Form5::FormKeyPress(QWidget* focused, QKeyEvent* event)
{
    // Only Return and Enter are handled; false lets every other key reach the focused control as
    // usual.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    if (QTableView* grid = EnterKeyNavigation::gridOf(focused)) {
        EnterKeyNavigation::nextGridColumn(grid);
        // The grid gets the key; its cell editor, closed by the move, does not.
        return focused != grid;
    }
    // False so the memo receives the Enter itself and inserts a line break.
    if (EnterKeyNavigation::isMemo(focused))
        return false;
    // The key is consumed even when mayLeave refuses, so a refused exit keeps the focus and the
    // control never sees the Enter.
    if (EnterKeyNavigation::mayLeave(focused))
        focusNextChild();
    return true;
}

void TF_Single_Form5::showEvent(QShowEvent* event)
{
    // The base handling runs before FormShow, so derived forms see a form that is already shown.
    TF_Global_Form5::showEvent(event);
    FormShow();
}

} // namespace vorna::forms
