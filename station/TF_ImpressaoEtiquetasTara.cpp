/*
 * Builds the tare dialog: a number field with three decimals and a thousands separator, labelled
 * Tara, in a form layout on TFilter5's client area. Enter clicks SpeedButton2 and Esc clicks
 * SpeedButton1.
 */
#include "station/TF_ImpressaoEtiquetasTara.h"

#include "forms/TNumEdit.h"
#include "station/CriaControle.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace vorna::station {

TF_ImpressaoEtiquetasTara::TF_ImpressaoEtiquetasTara(QWidget* parent) : TFilter5(parent)
{
    setObjectName(QStringLiteral("TF_ImpressaoEtiquetasTara"));
    setCentredOnScreen(true);
    auto* layout = new QFormLayout(clientArea());
    NumEdit2 = cria<vorna::forms::TNumEdit>(clientArea(), "NumEdit2");
    NumEdit2->setDecimals(3);
    NumEdit2->setShowSeparator(true);
    auto* rotulo = cria<QLabel>(clientArea(), "lblTara");
    layout->addRow(rotulo, NumEdit2);
    // The label texts can be set only after cria has created lblTara, which retranslateUi finds by
    // its object name.
    TF_ImpressaoEtiquetasTara::retranslateUi();
}

void TF_ImpressaoEtiquetasTara::retranslateUi()
{
    TFilter5::retranslateUi();
    setWindowTitle(tr("Informe a Tara..."));
    findChild<QLabel*>(QStringLiteral("lblTara"))->setText(tr("Tara"));
}

bool TF_ImpressaoEtiquetasTara::previewKeyPress(QWidget* focused, QKeyEvent* event)
{
    // Only a bare key or a keypad key is mapped; Shift+Enter and similar go to TFilter5.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            SpeedButton2->click();
            // Returning true consumes the key, so no other widget handles it as well.
            return true;
        }
        if (event->key() == Qt::Key_Escape) {
            SpeedButton1->click();
            return true;
        }
    }
    return TFilter5::previewKeyPress(focused, event);
}

} // namespace vorna::station
