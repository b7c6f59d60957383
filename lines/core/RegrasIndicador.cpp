/*
 * Checks and presets the colour bands of a line's indicators, comparing limits as whole
 * thousandths so they are not compared as raw doubles. Segment indicators need only a colour.
 */
#include "lines/core/RegrasIndicador.h"

#include <cmath>

namespace vorna::lines {

namespace {

// Limits are kept with three decimals.
qint64 milesimos(const QVariant& valor)
{
    // Example: 10.25 becomes 10250; a null or non-numeric value becomes 0.
    return std::llround(valor.toDouble() * 1000.0);
}

} // namespace

QVariant RegrasIndicador::limiteInicialSugerido(int tipoIndicador, const std::vector<FaixaIndicador>& itens)
{
    if (tipoIndicador == TipoSegmentos)
        return {};
    bool algum = false;
    qint64 maior = 0;
    for (const FaixaIndicador& item : itens) {
        if (vazio(item.limiteFinal))
            continue;
        const qint64 final = milesimos(item.limiteFinal);
        if (!algum || final > maior)
            maior = final;
        algum = true;
    }
    // Example: final limits 5 and 10.5 give 10500, plus one thousandth, so 10.501. Bands with no
    // final limit are skipped.
    return algum ? static_cast<double>(maior + 1) / 1000.0 : 0.0;
}

std::optional<QString> RegrasIndicador::verificaItem(int tipoIndicador, const FaixaIndicador& item,
                                                     const std::vector<FaixaIndicador>& outros)
{
    if (vazio(item.cor))
        return tr("É Necessário informar a Cor");
    if (tipoIndicador == TipoSegmentos)
        return std::nullopt;
    const qint64 inicial = milesimos(item.limiteInicial);
    const qint64 final = milesimos(item.limiteFinal);
    if (inicial > final)
        return tr("Atenção! A Faixa Inicial informada é maior que a Faixa Final. Por favor verifique.");
    const auto mensagem = [](const QString& faixa) {
        return tr("Atenção! A Faixa ") + faixa +
               tr(" informada já está dentro de outro intervalo de faixa cadastrado. Por favor verifique.");
    };
    // outros must not hold the item itself, or the item would always overlap. Limits are
    // inclusive: a band of 0–10 against another of 10–20 is refused on the Final limit.
    for (const FaixaIndicador& outro : outros) {
        const qint64 outroInicial = milesimos(outro.limiteInicial);
        const qint64 outroFinal = milesimos(outro.limiteFinal);
        if (outroInicial >= inicial && outroInicial <= final)
            return mensagem(tr("Final"));
        if (outroFinal >= inicial && outroFinal <= final)
            return mensagem(tr("Inicial"));
        // The new band lies inside the other one.
        if (outroInicial <= final && outroFinal >= inicial)
            return mensagem(tr("Inicial"));
    }
    return std::nullopt;
}

} // namespace vorna::lines
