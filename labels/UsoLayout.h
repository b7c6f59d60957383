#pragma once

#include <QString>

namespace vorna::labels {

// Records that a label layout was used (LAYOUT_EXP.DATA_UTILIZACAO, through
// SetarDataUtilizacaoLayout) at most once a minute for each layout and
// database from this process. The column tells when a layout was last used;
// recorded for every label, a run of labels wrote the same row once per
// label, and each write was a round trip, a commit (a disk flush on a plant's
// server) and a row lock that the module's other label jobs waited on. The
// date may lag the true last use by less than the interval. A use whose
// record failed is not remembered: the next one records it again.
namespace UsoLayout {

void registra(const QString& databaseName, qint64 idLayout);

// The interval between two records of one layout; tests use 0 (every use).
void setIntervaloMs(int ms);
int intervaloMs();

} // namespace UsoLayout
} // namespace vorna::labels
