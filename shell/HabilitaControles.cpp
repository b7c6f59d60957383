#include "shell/HabilitaControles.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace vorna::shell {

namespace {

// Radio groups are switched as a whole after their buttons; a plain group box
// that serves as one says so with the property "radioGroup".
bool isRadioGroup(QWidget* w)
{
    return w->inherits("vorna::ui::DBRadioGroup") || w->property("radioGroup").toBool();
}

// Controls that are switched as a whole and not walked into (their inner
// line edits and viewports are their own business).
bool isSwitchedLeaf(QWidget* w)
{
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
           qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QAbstractItemView*>(w);
}

} // namespace

void HabilitaControles(QWidget* recipiente, bool habilitar)
{
    if (!recipiente)
        return;
    const auto children = recipiente->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        auto* lineEdit = qobject_cast<QLineEdit*>(child);
        const bool leaf = lineEdit || isSwitchedLeaf(child);
        if (!leaf && !child->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty())
            HabilitaControles(child, habilitar);
        // Plain and data-aware text edits stay enabled and only turn read-only.
        if (lineEdit)
            lineEdit->setReadOnly(!habilitar);
        else if (isSwitchedLeaf(child) || isRadioGroup(child))
            child->setEnabled(habilitar);
    }
}

} // namespace vorna::shell
