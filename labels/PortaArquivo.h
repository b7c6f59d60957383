#pragma once

#include "labels/PortaImpressora.h"

#include <QFile>

namespace vorna::labels {

// A port that the system opens as a file: a printer or serial device, or an
// ordinary file, which is overwritten. Unbuffered, so a device that refuses
// the data fails the write step itself.
class PortaArquivo final : public PortaImpressora {
public:
    explicit PortaArquivo(const QString& caminho);

    bool abre() override;
    bool escreve(const QByteArray& dados) override;
    bool fecha() override;
    QString errorString() const override { return m_file.errorString(); }

private:
    QFile m_file;
};

} // namespace vorna::labels
