#pragma once

#include <QString>

#include <optional>

namespace vorna::station {

// A production-order label read at the station. "OP" labels carry the order
// id in characters 3 to 11; any other text is the order id as a whole. In
// both the product code is the text from character 12 on.
struct EtiquetaOrdemProducao {
    bool op = false;               // begins with "OP"
    std::optional<qint64> idOrdem; // none when the order part is not a whole number
    QString codigoProduto;

    // Nothing to look up: the station says the order was not found.
    bool ordemLegivel() const { return idOrdem.has_value(); }
};

// None for an empty text (nothing was read).
std::optional<EtiquetaOrdemProducao> LeEtiquetaOrdemProducao(const QString& texto);

} // namespace vorna::station
