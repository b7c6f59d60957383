#pragma once

#include <QString>

namespace vorna::forms {

// Shows an operator message in TF_MensagemPadrao (text trimmed, in the given
// font size, with the error sound when asked) and waits for Ok. The station
// uses size 24 with the sound on.
void ExibeMensagemPadrao(const QString& texto, int tamanhoFonte, bool disparaSomErro);

} // namespace vorna::forms
