#pragma once

#include "forms/TFilter5.h"

namespace vorna::forms {
class TNumEdit;
}

namespace vorna::station {

// "Informe a Tara...": the station presets the tare and reads it after OK.
// Enter is OK, Esc Cancel.
class TF_ImpressaoEtiquetasTara : public vorna::forms::TFilter5 {
    Q_OBJECT

public:
    explicit TF_ImpressaoEtiquetasTara(QWidget* parent = nullptr);

    vorna::forms::TNumEdit* NumEdit2 = nullptr; // "Tara"

protected:
    bool previewKeyPress(QWidget* focused, QKeyEvent* event) override;
    void retranslateUi() override;
};

} // namespace vorna::station
