#pragma once

#include "labels/PortaImpressora.h"

namespace vorna::labels {

// A port that the system opens as a file: a printer or serial device, or an
// ordinary file, which is overwritten. Unbuffered, so a device that refuses
// the data fails the write step itself.
//
// A device is written without blocking: a printer that is off, out of paper
// or unplugged mid-label stops taking bytes, and a blocked write would hold
// the label job and the port lock for every other job of the station. The
// write gives up when the device takes nothing for the write time-out (the
// network printers' one), and what it still held is discarded so closing
// does not wait for it either. A device path that does not exist is never
// created as a file: the printer is missing, and a label "printed" into a
// file would be lost.
class PortaArquivo final : public PortaImpressora {
public:
    explicit PortaArquivo(const QString& caminho);
    ~PortaArquivo() override;

    bool abre() override;
    bool escreve(const QByteArray& dados) override;
    bool fecha() override;
    QString errorString() const override { return m_erro; }

private:
    bool falha(const QString& acao);

    QString m_caminho;
    int m_fd = -1;
    QString m_erro;
};

} // namespace vorna::labels
