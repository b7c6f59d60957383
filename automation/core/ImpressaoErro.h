#pragma once

#include <QString>
#include <QVariant>

#include <chrono>
#include <memory>

namespace vorna::labels {
class TelaEtiqueta;
struct TEtiqueta;
} // namespace vorna::labels

namespace vorna::automation {

// Where a line prints the error label of a rejected item.
struct DestinoEtiquetaErro {
    QString portaImpressora; // the station's first printer port
    qint64 idLayoutErro = 0; // the line's error layout
    QVariant codigoEmpresa;
    QString nomeEstacao;
    bool usaSpoolImpressora = true; // the print queue, as the line prints error labels
};

// Runs the label job and waits for it to end, at most limite; a job still
// running then is told to stop. Whether its label went out. Not for the
// user-interface thread, which the label job needs meanwhile.
bool imprimeAguardando(const labels::TEtiqueta& etiqueta, std::shared_ptr<labels::TelaEtiqueta> tela,
                       std::chrono::milliseconds limite);

// Prints qtd error labels numbered NumeroCaixa (the rejected item's row) in
// the language idioma (0: 14) and waits for the job to end, at most limite.
// Whether it printed; never throws. Not for the user-interface thread, which
// the label job needs meanwhile.
bool ImpressaoErro(int qtd, int idioma, const QString& NumeroCaixa, const DestinoEtiquetaErro& destino,
                   std::shared_ptr<labels::TelaEtiqueta> tela,
                   std::chrono::milliseconds limite = std::chrono::seconds(60));

} // namespace vorna::automation
