// Production steps of the label job: the label checks, the box number and
// the recording of the box with what depends on it.
//
// Not yet built: the job does not validate, number or record boxes. Until
// then each step below does only what is safe without recording and says so:
// no box row is written, so there is nothing to link, place, mark or cancel,
// and idLoteEntradaGerado stays null. Callers that need recorded boxes must
// not rely on these jobs yet.
#include "labels/TGeraEtiquetaTesteira.h"

#include <QtDebug>

namespace vorna::labels {

// Checks not built yet: the label keeps validouEtq as it is (true).
void TGeraEtiquetaTesteira::ValidaEtiqueta()
{
}

// Box numbering not built yet: the label keeps the job's box number.
QString TGeraEtiquetaTesteira::GeraNumeroCaixa()
{
    return etiqueta.numeroCaixa;
}

// Not recorded yet: no box row is written and idLoteEntradaGerado stays null.
void TGeraEtiquetaTesteira::GravaLoteEntrada()
{
    etiqueta.idLoteEntradaGerado = QVariant();
}

// No box was recorded to link the lots to; the job lets go of the list it owns.
void TGeraEtiquetaTesteira::VinculaLoteAbate()
{
    etiqueta.listaLoteAbate.clear();
}

// Not placed: there is no recorded box to put on a shelf.
bool TGeraEtiquetaTesteira::AlocaPrateleira()
{
    return true;
}

// Nothing was recorded, so nothing is cancelled; the reason goes to the log.
void TGeraEtiquetaTesteira::CancelaLoteGerado(const QString& motivo)
{
    qInfo("label job: box not recorded, no cancellation needed: %s", qUtf8Printable(motivo));
}

// Slaughter records are not marked yet.
void TGeraEtiquetaTesteira::AtualizaRegistroAbate()
{
}

// Second copies are not marked yet.
void TGeraEtiquetaTesteira::MarcaSegundaVia()
{
}

void TGeraEtiquetaTesteira::DesmarcaSegundaVia()
{
}

} // namespace vorna::labels
