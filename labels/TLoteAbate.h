#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <memory>

namespace vorna::labels {

// One slaughter lot that pieces of a box came from.
struct TLoteAbate final {
    QVariant idLoteAbate;
    QVariant quantidadePeca;
};

// The slaughter lots of a box: a caption per item with its lot. The job
// takes the list over and lets go of it once the lots are linked to the box.
using ListaLoteAbate = QList<QPair<QString, std::shared_ptr<TLoteAbate>>>;

} // namespace vorna::labels
