#pragma once

#include <QString>

namespace vorna::devices {

// What a model reader (LIDER, TOLEDO, LIBRATEK, DIGITRON) found in one frame.
// The station and the automated line apply their own display and
// confirmation rules to it.
struct LeituraModelo {
    enum class Estado { Nenhum, Instavel, Estavel };

    QString linha; // the text decoded out of the frame
    Estado estado = Estado::Nenhum;
    QString campo;              // the weight field as cut out, untrimmed
    bool campoValido = false;   // the trimmed field is a number
    bool campoCompleto = false; // the field has the model's full length
    double peso = 0;            // the scaled weight when campoValido

    bool estavel() const { return estado == Estado::Estavel; }
    bool instavel() const { return estado == Estado::Instavel; }
};

} // namespace vorna::devices
