/*
 * Parses the programme margin from text and turns variant counts into non-negative ints.
 */
#include "prelabels/core/RegrasPreEtiqueta.h"

#include "platform/sys/NumberConversion.h"

#include <cmath>
#include <limits>

namespace vorna::prelabels {

std::optional<double> margem(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    double valor = 0;
    // Text that is not a number, or that parses to infinity or NaN, gives no margin.
    if (!sys::tryStrToFloat(t, valor) || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

int contagem(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return 0;
    bool ok = false;
    const double v = valor.toDouble(&ok);
    // Fractions are cut toward zero and anything non-numeric or not above 0 gives 0: 3.9 gives 3,
    // -2 gives 0.
    if (!ok || !std::isfinite(v) || v <= 0)
        return 0;
    // Very large values such as 1e12 are capped at the int maximum.
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

bool linhaQuantidadeValida(const QVariant& numero, const QVariant& gerar)
{
    return contagem(numero) > 0 && contagem(gerar) > 0;
}

} // namespace vorna::prelabels
