#pragma once

#include <QDateTime>
#include <QString>

namespace vorna::labels {

// Balance of one traced reception item: what was received under it and what
// boxes already took from it (kilograms).
struct TRastreioOrigem final {
    double idOrdemRecebimento = 0;
    QDateTime dataRecebimento;
    double idRastreioOrigem = 0;
    double pesoRecepcionado = 0;
    double pesoProduzido = 0;
    double saldoProduzir = 0;
    QString unidadeMedida;
};

} // namespace vorna::labels
