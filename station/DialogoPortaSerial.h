#pragma once

#include "forms/TFilter5.h"

class QComboBox;

namespace vorna::devices {
class PortaSerial;
}

namespace vorna::station {

// The serial port's set-up ("<F8> Configurar" of the label lookup): the
// port's name, speed, data bits, stop bits, parity and flow control, shown
// as the port has them. OK puts the choices into the port (closed
// meanwhile); Cancel leaves it as it was.
class DialogoPortaSerial final : public vorna::forms::TFilter5 {
    Q_OBJECT

public:
    explicit DialogoPortaSerial(vorna::devices::PortaSerial& porta, QWidget* parent = nullptr);

    QComboBox* cmbPorta = nullptr; // editable: COM1 to COM20 or another name
    QComboBox* cmbVelocidade = nullptr;
    QComboBox* cmbBitsDados = nullptr;
    QComboBox* cmbBitsParada = nullptr;
    QComboBox* cmbParidade = nullptr;
    QComboBox* cmbControleFluxo = nullptr;

    // The choices into the port; false (and the port untouched) when no port is named.
    bool aplica();

protected:
    void done(int resultado) override;
    void retranslateUi() override;

private:
    vorna::devices::PortaSerial& m_porta;
};

} // namespace vorna::station
