#pragma once

#include "forms/Form.h"

class QFrame;
class QToolBar;

namespace vorna::forms {

class ToolBarPanel;

// Form with the white tool bar on top. Derived forms put their command
// buttons on ToolBar1 and their controls into clientArea().
class TF_Global_Form5 : public Form {
    Q_OBJECT

public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    QWidget* clientArea() const { return m_clientArea; }

    ToolBarPanel* Panel_ToolBar = nullptr;
    QToolBar* ToolBar1 = nullptr;

protected:
    void retranslateUi() override;

private:
    QWidget* m_clientArea = nullptr;
};

} // namespace vorna::forms
