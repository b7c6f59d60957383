#pragma once

#include "lines/core/Registro.h"

#include <QCoreApplication>

#include <optional>
#include <vector>

namespace vorna::lines {

// One band (or segment) of an indicator.
struct FaixaIndicador {
    QVariant limiteInicial;
    QVariant limiteFinal;
    QVariant cor;
};

// A line's indicators and their colour bands.
class RegrasIndicador final {
    Q_DECLARE_TR_FUNCTIONS(vorna::lines::RegrasIndicador)
public:
    static constexpr int MaximoIndicadores = 7;
    static constexpr int TipoSegmentos = 1;

    static bool podeIncluirIndicador(int indicadoresDaLinha) { return indicadoresDaLinha < MaximoIndicadores; }

    // A new band of a band indicator starts just after the highest final limit
    // (0 without bands); a segment indicator presets nothing (null).
    static QVariant limiteInicialSugerido(int tipoIndicador, const std::vector<FaixaIndicador>& itens);

    // The message refusing the item, or nothing. For bands: the initial limit
    // must not pass the final one, and no other band of the indicator may
    // share a point with it (limits included).
    static std::optional<QString> verificaItem(int tipoIndicador, const FaixaIndicador& item,
                                               const std::vector<FaixaIndicador>& outros);
};

} // namespace vorna::lines
