#pragma once

#include "labels/ImpressoraTexto.h"
#include "labels/PortaImpressora.h"

#include <functional>

namespace vorna::labels {

// The default printer as a port: the label's bytes are decoded back to text
// and printed as lines.
class PortaImpressoraTexto final : public PortaImpressora {
public:
    using Decodificador = std::function<QString(const QByteArray&)>;
    explicit PortaImpressoraTexto(Decodificador decodifica);

    bool abre() override;
    bool escreve(const QByteArray& dados) override;
    bool fecha() override;
    QString errorString() const override { return m_erro; }

private:
    Decodificador m_decodifica;
    std::unique_ptr<ImpressoraTexto> m_impressora;
    QString m_erro;
};

} // namespace vorna::labels
