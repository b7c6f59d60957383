#pragma once

#include "station/core/Recusa.h"

#include <QString>

namespace vorna::station {

// A pre-label read at the station: its row, its product and what the box
// label takes from it.
struct PreEtiquetaLida {
    qint64 id = 0;
    QString codigoProduto;
    int pecas = 0;
    bool amostraNaoColetada = false; // a sample whose collection is not yet recorded
    qint64 idTabelaPcp = 0;
    bool utilizaPrePesagem = false;
};

// The parts of a pre-label code: characters 1-9 the product code, 10-19
// the pre-label id; on lines with alphanumeric ids characters 3-9 of the id
// part (trimmed) are the pre-label's key `id_alfa`.
struct CodigoPreEtiqueta {
    QString produto;
    QString numeroCaixa;
    QString idAlfa;
};
CodigoPreEtiqueta PartesPreEtiqueta(const QString& codigo);

// The checks of a pre-label reading. The messages are the operator's
// (font 15, no sound); a database failure refuses the reading too.
class LeituraPreEtiqueta final {
public:
    // Finds the pre-label (through its `id_alfa` on alphanumeric lines);
    // texts that are not numbers count as 0 and find nothing.
    struct Leitura {
        Verificacao recusa;
        PreEtiquetaLida preEtiqueta;
    };
    static Leitura le(const QString& codigo, bool alfanumerico);
    // A sample pre-label must have been collected where the station collects samples.
    static Verificacao amostra(const PreEtiquetaLida& pre, bool utilizaColetaAmostra);
    // A pre-label of another order (0: any order) is not for this box.
    static Verificacao ordem(const PreEtiquetaLida& pre, qint64 ordemEstacao);
    // A pre-label that already made a box.
    static Verificacao usada(qint64 idPreEtiqueta);
    // "A quantidade de peças não pode ser zero." for a blank or zero count.
    static Verificacao quantidade(const QString& pecas);
    // Confirm is enabled only for a pre-label found and checked, a product
    // and a whole piece count above 0.
    static bool podeConfirmar(qint64 idPreEtiqueta, const QString& produto, const QString& pecas);
};

} // namespace vorna::station
