/*
 * Builds the fixed-height white band at the top of the base forms: a 5-pixel strip, the tool bar
 * and a sunken line, stacked without margins or spacing so the tool bar takes whatever height the
 * other two leave. addSpeedButton puts fixed-size text buttons on that tool bar and returns them
 * for the caller to label and connect.
 */
#include "forms/ToolBarPanel.h"

#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorna::forms {

namespace {

void paintWhite(QWidget* widget)
{
    QPalette palette = widget->palette();
    // Both the Window and the Button roles are set, so frames and buttons drawn from this palette
    // show white.
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Button, Qt::white);
    widget->setPalette(palette);
    // Without auto-fill the widget would not paint its Window colour and the parent's background
    // would show through.
    widget->setAutoFillBackground(true);
}

} // namespace

ToolBarPanel::ToolBarPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel_ToolBar"));
    // The band is 37 pixels high: the 5-pixel strip, the bevel line and the tool bar in between.
    setFixedHeight(Height);
    paintWhite(this);

    auto* top = new QFrame(this);
    top->setObjectName(QStringLiteral("Panel_TopToolBar"));
    top->setFixedHeight(5);
    paintWhite(top);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_toolBar->setContentsMargins(0, 0, 0, 0);
    // The tool bar's background and border come from a style sheet, so it matches the white band
    // around it.
    m_toolBar->setStyleSheet(QStringLiteral("QToolBar { background: white; border: none; spacing: 1px; }"));

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel_Panel"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top);
    // Stretch 1 makes the tool bar take the height the strip and the bevel line leave.
    layout->addWidget(m_toolBar, 1);
    layout->addWidget(bevel);
}

QToolButton* ToolBarPanel::addSpeedButton(const QString& objectName, int width)
{
    auto* button = new QToolButton(m_toolBar);
    button->setObjectName(objectName);
    // Every speed button is 26 pixels high; only the width varies per caller.
    button->setFixedSize(width, 26);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_toolBar->addWidget(button);
    return button;
}

} // namespace vorna::forms
