#pragma once

#include "labels/AvisoImpressao.h"

#include <QList>

namespace vorna::labels::test {

// Keeps the operator messages of the output routes.
class AvisosGravados final : public AvisoImpressao {
public:
    struct Aviso {
        QString mensagem;
        int tamanhoFonte;
        bool somErro;
    };

    void mostraMensagem(const QString& mensagem, int tamanhoFonte, bool disparaSomErro) override
    {
        avisos.append({mensagem, tamanhoFonte, disparaSomErro});
    }

    QList<Aviso> avisos;
};

} // namespace vorna::labels::test
