#pragma once

#include "labels/TEtiqueta.h"
#include "station/core/EstornoEtiqueta.h"

#include <QByteArray>
#include <QString>

// A label printed again (second copy, reprint of the last label) and what it
// looks like before it is printed: the job the station hands to the label
// engine and the same labels filled into bytes instead of sent to a port.
namespace vorna::station {

// The label job of a second copy or a reprint: the existing box printed
// again and marked as copied, nothing recorded or validated. The box's id and
// the terminal go with a reprint too: the layout reads the box by its id,
// and the copy's row names both.
vorna::labels::TEtiqueta EtiquetaDeCopia(const EtiquetaEstorno& etiqueta, bool imprime, const QString& porta,
                                         const QString& terminal);

// The labels a copy of a box would print, its primary layout and then its
// secondary one, each filled from the plant database as the job fills it
// (ImpressaoZPL at the station's resolution). Only reads: no copy is marked,
// no row written, the layouts' last-use dates stay. Throws the job's layout
// errors (labels::ErroEtiqueta) and database errors.
struct PreviaCopia {
    QByteArray job;
    QString resolucao; // the template's resolution code: "1", "2" or "3"
};
PreviaCopia PreviaDaCopia(const vorna::labels::TEtiqueta& copia);

} // namespace vorna::station
