#pragma once

#include "labels/TEtiqueta.h"

#include <QString>
#include <QVariant>

namespace vorna::prelabels {

// The layout a run prints with, as read from VORNA_VEN.LAYOUT_EXP.
struct LayoutPreEtiqueta {
    double id = 0;
    QVariant idIdioma;
    bool ativo = false; // false also when no layout row was found
};

// Reads the layout of a run (Q_Layout's statement).
LayoutPreEtiqueta leLayout(double idLayoutExp);

// The label jobs of the pre-label screens: one label each, printing only
// (no validation, no recording), on the port the register names.
namespace EtiquetasPreEtiqueta {

// One product pre-label: the box number is the pre-label id, which the
// layout reads as NUMERO_CAIXA; in pieces mode the pieces per box go as
// QUANTIDADE.
labels::TEtiqueta produto(const LayoutPreEtiqueta& layout, const QString& porta, const QVariant& empresa,
                          qint64 idPreEtiqueta, int pecas);

// One quantity label: the piece count as the box number and the labels to
// make as the pieces.
labels::TEtiqueta quantidade(const LayoutPreEtiqueta& layout, const QString& porta, const QVariant& empresa,
                             int numeroPecas, int gerar);

} // namespace EtiquetasPreEtiqueta
} // namespace vorna::prelabels
