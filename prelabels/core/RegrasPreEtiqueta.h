#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>

namespace vorna::prelabels {

// The product form's message for a margin that is not a number.
inline constexpr const char* kMensagemMargem =
    QT_TRANSLATE_NOOP("vorna::prelabels::TF_PreEtiquetaProduto", "Preencher margem com valor numérico!");

// The margin of the programme in percent: the text as the plant writes numbers
// (format settings); nothing for an empty text or one that is not a number.
std::optional<double> margem(const QString& texto);

// Whether a quantity-list row may be kept: pieces and labels both given and
// above 0 (a negative count is refused as 0 is).
bool linhaQuantidadeValida(const QVariant& numero, const QVariant& gerar);

// How many labels a row asks for: whole value, never below 0.
int contagem(const QVariant& valor);

} // namespace vorna::prelabels
