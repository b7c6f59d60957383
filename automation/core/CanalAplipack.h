#pragma once

#include "automation/core/CanalSocket.h"
#include "devices/SocketCliente.h"

#include <QTimer>

namespace vorna::automation {

// Aplipack: the line connects to the equipment's server (the line's
// host_automatizacao:port_automatizacao) and receives one message per item,
// a line of text; nothing is answered. A dropped connection is made again at
// once, and again every kRetentativaMs while the peer refuses.
class CanalAplipack final : public CanalSocket {
    Q_OBJECT
public:
    static constexpr int kRetentativaMs = 500;

    CanalAplipack(const QString& host, quint16 porta, QObject* parent = nullptr);

    bool abrir(vorna::devices::AvisoDispositivo& aviso) override;
    void fechar() override;
    bool conectado() const { return m_socket.active(); }
    int conexoesFeitas() const { return m_conexoes; }

protected:
    RegistroComposto compor(const QString& mensagem, ConsultasCanal& consultas) override;

private:
    void conecta();

    vorna::devices::SocketCliente m_socket;
    QTimer m_retentativa;
    bool m_aberto = false;
    quint64 m_conexao = 0;
    int m_conexoes = 0;
};

} // namespace vorna::automation
