#pragma once

#include "forms/TF_Global_Form5.h"

class QAction;
class QMenu;
class QToolButton;

namespace vorna::forms {

// The single screen: sizeable, closed by B_Sair or Esc, and Enter walks
// through the controls (see previewKeyPress).
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT

public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QAction* Sair1 = nullptr;

public slots:
    void B_SairClick();
    void Sair1Click();

protected:
    // Enter: next control; in a data grid, next column (wrapping) and the
    // key goes on to the grid; in a memo, a line break.
    bool previewKeyPress(QWidget* focused, QKeyEvent* event) override;
    bool FormKeyPress(QWidget* focused, QKeyEvent* event);
    // Runs each time the form is shown; derived forms call it first.
    virtual void FormShow() {}

    void retranslateUi() override;
    void showEvent(QShowEvent* event) override;
};

} // namespace vorna::forms
