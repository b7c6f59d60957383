#pragma once

#include <QString>

namespace vorna::labels {

// Where the output routes tell the operator about a failure. The label job
// thread implements it by filling its message fields and showing the
// message on the user-interface thread.
class AvisoImpressao {
public:
    virtual ~AvisoImpressao() = default;
    virtual void mostraMensagem(const QString& mensagem, int tamanhoFonte, bool disparaSomErro) = 0;
};

} // namespace vorna::labels
