// Steps of the weighing side that the confirmation calls; the scale side of
// the station replaces this file with its own.
#include "station/TF_ImpressaoEtiquetas.h"

namespace vorna::station {

void TF_ImpressaoEtiquetas::Liga()
{}
void TF_ImpressaoEtiquetas::Desliga()
{}
void TF_ImpressaoEtiquetas::Atualiza_Tara()
{}
void TF_ImpressaoEtiquetas::ConfiguraPesoPadrao()
{}
void TF_ImpressaoEtiquetas::AtualizaPesoPadrao()
{}

} // namespace vorna::station
