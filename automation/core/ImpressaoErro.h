#pragma once

#include <QString>
#include <QVariant>

#include <chrono>
#include <memory>

namespace vorna::labels {
class TelaEtiqueta;
}

namespace vorna::automation {

// Where a line prints the error label of a rejected item.
struct DestinoEtiquetaErro {
    QString portaImpressora; // the station's first printer port
    qint64 idLayoutErro = 0; // the line's error layout
    QVariant codigoEmpresa;
    QString nomeEstacao;
    bool usaSpoolImpressora = true; // the print queue, as the line prints error labels
};

// Prints qtd error labels numbered NumeroCaixa (the rejected item's row) in
// the language idioma (0: 14) and waits for the job to end, at most limite.
// Whether it printed; never throws. Not for the user-interface thread, which
// the label job needs meanwhile.
bool ImpressaoErro(int qtd, int idioma, const QString& NumeroCaixa, const DestinoEtiquetaErro& destino,
                   std::shared_ptr<labels::TelaEtiqueta> tela,
                   std::chrono::milliseconds limite = std::chrono::seconds(60));

} // namespace vorna::automation
