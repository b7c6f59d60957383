#pragma once

#include "platform/db/Dataset.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace vorna::station {

// A combo that lists `dados` (the login's lines and processes, the station's
// scales, orders and recipients) shows its current row, without a signal.
inline void mostraRegistroAtual(QComboBox* combo, const vorna::db::Dataset& dados)
{
    const QSignalBlocker calado(combo);
    combo->setCurrentIndex(dados.isActive() && !dados.isEmpty() ? dados.recNo() - 1 : -1);
}

} // namespace vorna::station
