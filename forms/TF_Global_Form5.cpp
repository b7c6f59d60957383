/*
 * Builds a form with a tool bar panel on top and a client area that takes all the remaining
 * height. Derived forms fill both after this constructor returns.
 */
#include "forms/TF_Global_Form5.h"

#include "forms/ToolBarPanel.h"

#include <QVBoxLayout>

namespace vorna::forms {

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("TF_Global_Form5"));
    setBorderStyle(BorderStyle::Single);
    setCentredOnScreen(true);
    resize(398, 210);

    Panel_ToolBar = new ToolBarPanel(this);
    ToolBar1 = Panel_ToolBar->toolBar();
    m_clientArea = new QWidget(this);
    m_clientArea->setObjectName(QStringLiteral("clientArea"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_ToolBar);
    layout->addWidget(m_clientArea, 1);

    // The qualified call runs this class's version, because the derived parts of the object are
    // not built yet at this point.
    TF_Global_Form5::retranslateUi();
}

void TF_Global_Form5::retranslateUi()
{
    setWindowTitle(tr("<Inserir um Título>"));
}

} // namespace vorna::forms
