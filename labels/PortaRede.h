#pragma once

#include "labels/PortaImpressora.h"

#include <QTcpSocket>

namespace vorna::labels {

// A network label printer's raw port (usually 9100). Works without an event
// loop, so it runs on the label job thread; every step is bounded by a
// time-out so that a dead printer never holds the job (and the port lock).
class PortaRede final : public PortaImpressora {
public:
    PortaRede(const QString& host, quint16 porta);
    ~PortaRede() override;

    bool abre() override;
    bool escreve(const QByteArray& dados) override;
    bool fecha() override;
    QString errorString() const override { return m_socket.errorString(); }

    // Process-wide time-outs in milliseconds (defaults 5000 and 10000). The
    // write time-out also bounds a device port (PortaArquivo) that stops
    // taking bytes.
    static void setTempos(int conexaoMs, int escritaMs);
    static int tempoConexaoMs();
    static int tempoEscritaMs();

private:
    QString m_host;
    quint16 m_porta;
    QTcpSocket m_socket;
};

} // namespace vorna::labels
