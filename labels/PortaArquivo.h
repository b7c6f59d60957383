#pragma once

#include "labels/PortaImpressora.h"

namespace vorna::labels {

// A port that the system opens as a file: a character device (a printer or
// serial line, also when reached through a link), or a plain file of the
// label spool folder, which is overwritten. Nothing else: a port name comes
// from the station's settings, which any plant user may change, so it must
// never reach a file the station's user owns elsewhere. Inside the spool
// folder no ".." is taken and no link is followed, a file is new (0640) or
// a plain file with no other name, and it is truncated only once that is
// known. Unbuffered, so a device that refuses the data fails the write step
// itself.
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
    // caminho: the port name after the port map; pastaSpool: the label spool
    // folder, empty when files are not allowed at all.
    PortaArquivo(const QString& caminho, const QString& pastaSpool);
    ~PortaArquivo() override;

    bool abre() override;
    bool escreve(const QByteArray& dados) override;
    bool fecha() override;
    QString errorString() const override { return m_erro; }

private:
    bool abreDispositivo(const QByteArray& resolvido);
    bool abreNoSpool();
    bool falha(const QString& acao);
    bool recusa(const QString& motivo);

    QString m_caminho;
    QString m_pastaSpool;
    int m_fd = -1;
    QString m_erro;
};

} // namespace vorna::labels
