#pragma once

#include "automation/core/CanalEquipamento.h"
#include "devices/ComDataPacket.h"
#include "devices/PortaSerial.h"
#include "devices/SocketCliente.h"
#include "devices/TBalanca.h"
#include "devices/TParametrizacaoPeriferico.h"

#include <atomic>

namespace vorna::automation {

// A line with a bar-code reader and a scale: the reader's message (the box's
// pre-label code) opens a weighing window of the box's line length, measured
// on a monotonic clock; the last weight read in the window is the item's.
// Each scale frame is read once, on arrival, by the station's generic reader
// (routine "G") or the TOLEDO reader; other scales are refused at opening.
// Readings that arrive outside a window, and reader messages that arrive
// during one, are not the current box's: they are dropped when the window ends.
class CanalLeitorBalanca final : public CanalEquipamento {
    Q_OBJECT
public:
    explicit CanalLeitorBalanca(vorna::devices::TParametrizacaoPeriferico parametros, QObject* parent = nullptr);
    ~CanalLeitorBalanca() override;

    bool abrir(vorna::devices::AvisoDispositivo& aviso) override;
    void fechar() override;
    std::optional<LeituraEquipamento> proximoRegistro(ConsultasCanal& consultas, PassosStatus& status) override;
    void interromper() override;
    void retomar() override;

    bool pesagemAtiva() const { return m_pesagemAtiva.load(); }
    // How long the last window lasted, in milliseconds (monotonic).
    qint64 duracaoUltimaJanela() const { return m_duracaoUltimaJanela.load(); }
    // Whether the scale's frames can be read (a routine the channel knows).
    static bool balancaSuportada(const vorna::devices::TParametrizacaoPeriferico& p);

private:
    void frameBalanca(const QString& frame);

    vorna::devices::TParametrizacaoPeriferico m_p;
    bool m_generica = false;
    vorna::devices::PortaSerial m_portaLeitor;
    vorna::devices::ComDataPacket m_pacoteLeitor;
    vorna::devices::PortaSerial m_portaBalanca;
    vorna::devices::ComDataPacket m_pacoteBalanca;
    vorna::devices::SocketCliente m_socketBalanca;
    vorna::devices::TBalanca m_balanca; // user-interface thread only
    CaixaMensagens<QString> m_leitor;
    CaixaMensagens<double> m_pesos;
    std::atomic<bool> m_pesagemAtiva{false};
    std::atomic<qint64> m_duracaoUltimaJanela{0};
};

} // namespace vorna::automation
