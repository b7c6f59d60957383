#pragma once

#include "forms/Form.h"

class QToolBar;
class QToolButton;

namespace vorna::forms {

class ToolBarPanel;

// Small modal OK/Cancel dialog. The caller reads the modal result (mrOk or
// mrCancel). Enter walks through the controls, memos included.
class TFilter5 : public Form {
    Q_OBJECT

public:
    explicit TFilter5(QWidget* parent = nullptr);

    QWidget* clientArea() const { return m_clientArea; }

    ToolBarPanel* Panel_ToolBar = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QToolButton* SpeedButton2 = nullptr; // OK
    QToolButton* SpeedButton1 = nullptr; // Cancel

public slots:
    void SpeedButton2Click();
    void SpeedButton1Click();

protected:
    bool previewKeyPress(QWidget* focused, QKeyEvent* event) override;
    bool FormKeyPress(QWidget* focused, QKeyEvent* event);
    void retranslateUi() override;

private:
    // The focused control finishes its editing and runs its exit handling.
    void leaveControls();

    QWidget* m_clientArea = nullptr;
};

} // namespace vorna::forms
