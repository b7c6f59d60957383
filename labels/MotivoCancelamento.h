#pragma once

#include <QString>

namespace vorna::labels {

// Why a recorded box was cancelled. The server keeps the reason with the
// cancelled box as a two-digit code, a dash and a text.
enum class MotivoCancelamento {
    Prateleira = 1,     // no shelf position for the box
    LayoutSemDados = 2, // the layout's data query found no row
    ErroLayout = 3,     // the layout could not be rendered
    FalhaImpressao = 4, // the label did not reach its printer
    FalhaGravacao = 5,  // recording the box failed
    FalhaLoteAbate = 6, // linking the box to its slaughter lots failed
};

// The reason as it is kept: "04-Falha na impressão", "02-" + the detail...
// A failed print says so when no detail is given.
inline QString textoMotivo(MotivoCancelamento motivo, const QString& detalhe = {})
{
    const QString texto = detalhe.isEmpty() && motivo == MotivoCancelamento::FalhaImpressao
                              ? QStringLiteral("Falha na impressão")
                              : detalhe;
    return QStringLiteral("%1-").arg(static_cast<int>(motivo), 2, 10, QLatin1Char('0')) + texto;
}

} // namespace vorna::labels
