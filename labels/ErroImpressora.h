#pragma once

#include "labels/ErroEtiqueta.h"

namespace vorna::labels {

// A failed write of a label to its printer.
class ErroImpressora final : public ErroOperador {
public:
    using ErroOperador::ErroOperador;
};

} // namespace vorna::labels
