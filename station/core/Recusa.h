#pragma once

#include <QString>

#include <optional>

namespace vorna::station {

// A step of the product entry or of the confirmation that says no: the
// operator's message, the font size of the station's message dialog and
// whether the error sound plays.
struct Recusa {
    QString texto;
    int tamanhoFonte = 18;
    bool somErro = false;
};

// No value: the step lets the box go on.
using Verificacao = std::optional<Recusa>;

} // namespace vorna::station
