#pragma once

#include "devices/AvisoDispositivo.h"

#include <QPointer>
#include <QWidget>

namespace vorna::station {

// A port that is missing, busy or cannot be opened is told to the operator in
// a warning box over the station (and logged), not only in the log: the
// station's lamp alone does not say which port to check.
class AvisoDispositivoEstacao final : public vorna::devices::AvisoDispositivo {
public:
    // The name of the warning box, for whoever answers it.
    static constexpr const char* kNomeCaixa = "AvisoDispositivo";

    explicit AvisoDispositivoEstacao(QWidget* janela) : m_janela(janela) {}
    void advertencia(const QString& titulo, const QString& texto) override;

private:
    QPointer<QWidget> m_janela;
};

} // namespace vorna::station
