#pragma once

#include <QFrame>

class QToolBar;
class QToolButton;

namespace vorna::forms {

// The white band at the top of the base forms: `Panel_ToolBar` holding the
// strip `Panel_TopToolBar`, the tool bar `ToolBar1` and the line `Bevel_Panel`.
class ToolBarPanel final : public QFrame {
    Q_OBJECT

public:
    static constexpr int Height = 37;

    explicit ToolBarPanel(QWidget* parent);

    QToolBar* toolBar() const { return m_toolBar; }

    // A text button on the tool bar (the forms' speed buttons): it takes no
    // focus, so clicking it leaves the focused control where it is.
    QToolButton* addSpeedButton(const QString& objectName, int width);

private:
    QToolBar* m_toolBar = nullptr;
};

} // namespace vorna::forms
