#pragma once

#include "labels/TEtiqueta.h"
#include "prelabels/core/PreEtiqueta.h"

#include <QByteArray>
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

// A product pre-label as its label will print, before printing: the job
// filled from the plant database exactly as a label job fills it (same
// parameters, same layout query), with the pre-label row written inside a
// transaction that is rolled back once the label is filled, so no row is
// kept (its id is spent, as a refused insert spends it). Throws the job's
// layout errors (labels::ErroEtiqueta) and database errors.
struct Previa {
    QByteArray job;
    QString resolucao; // the template's resolution code: "1", "2" or "3"
};
Previa previaProduto(const LayoutPreEtiqueta& layout, const QVariant& empresa, const DadosPreEtiqueta& dados);

} // namespace EtiquetasPreEtiqueta
} // namespace vorna::prelabels
