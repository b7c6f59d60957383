#pragma once

#include <QString>
#include <QVariant>

namespace vorna::labels {

// One value given to the data query of a label layout, under the name the
// query writes after its colon. tipoDados is the plant's field-type code.
struct TParametrosEtiqueta final {
    enum TipoDados : int { Texto = 1, Inteiro = 3, Numero = 6, Data = 9, DataHora = 11 };

    QString nome;
    QVariant valor; // invalid or null: bound as SQL NULL
    int tipoDados = Texto;
};

using PParametrosEtiqueta = TParametrosEtiqueta*;

} // namespace vorna::labels
