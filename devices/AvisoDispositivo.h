#pragma once

#include <QString>

namespace vorna::devices {

// Where the device routines put their warnings for the operator. The station
// shows them in message boxes; tests record them.
class AvisoDispositivo {
public:
    virtual ~AvisoDispositivo() = default;
    virtual void advertencia(const QString& titulo, const QString& texto) = 0;

    // The one the routines use unless given another; logs when none is set.
    static AvisoDispositivo& padrao();
    static void setPadrao(AvisoDispositivo* aviso);
};

} // namespace vorna::devices
