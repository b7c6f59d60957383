#include "station/core/EtiquetaOrdemProducao.h"

namespace vorna::station {

namespace {

// Digits only (a scanner pads with zeros); signs, blanks and letters make the
// label unreadable rather than some other order.
std::optional<qint64> numeroOrdem(const QString& parte)
{
    if (parte.isEmpty())
        return std::nullopt;
    for (const QChar c : parte)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    bool ok = false;
    const qint64 id = parte.toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

} // namespace

std::optional<EtiquetaOrdemProducao> LeEtiquetaOrdemProducao(const QString& texto)
{
    if (texto.isEmpty())
        return std::nullopt;
    EtiquetaOrdemProducao e;
    e.op = texto.startsWith(QLatin1String("OP"));
    e.idOrdem = numeroOrdem(e.op ? texto.mid(2, 9) : texto);
    e.codigoProduto = texto.mid(11);
    return e;
}

} // namespace vorna::station
