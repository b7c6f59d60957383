#pragma once

#include "automation/core/ItemAutomatico.h"

#include <QString>

namespace vorna::automation {

// The separation lots of an automated line: when the order's destination
// separates lots, every box joins the current lot of its product and
// production day (or closes it and opens the next), and may be set aside as
// one of the lot's samples. Lots are shared by every line that packs the
// product, so all the work on the lots of one day runs under one lock held
// until the caller's transaction ends: two lines never lose weight nor number
// two lots alike.
class LotesSeparacao final {
public:
    explicit LotesSeparacao(QString databaseName);

    enum class Resultado {
        SemSeparacao, // the destination does not separate lots: nothing done
        NoLote,       // the box is in its lot, its pre-label written
        Amostra,      // the box was set aside as a sample (ERROR_0020), lot and pre-label written
        Recusado,     // the order's lots refuse it (ERROR_0021, ERROR_0022): nothing written
    };

    // Runs inside the caller's open transaction on the same database; the
    // item's net weight, tare, pieces, order and production day are known.
    Resultado Separa(ItemAutomatico& item) const;

    // The random-sample mark: the lot's produced weight at which the next
    // random sample is taken. A step without a divisor (one random sample,
    // neither first nor last box) counts the divisor as 1.
    static double marcaAmostraAleatoria(double pesoLimiteLote, int qtdeCaixaColeta, int coletaPrimeira,
                                        int coletaUltima, int totalAmostraAutomatica);
    // Round half to even, as the plant's programs round.
    static double arredonda(double valor);

private:
    QString m_db;
};

} // namespace vorna::automation
