#pragma once

#include "automation/core/CanalEquipamento.h"
#include "automation/core/CortadorRegistros.h"

#include <QHash>

namespace vorna::automation {

// What the two TCP kinds share: received text cut into messages per
// connection and queued; on the reading thread, a message equal to the last
// one processed is a resend: it is not handed on again, and the answer given
// to it (if any) goes out once more.
class CanalSocket : public CanalEquipamento {
    Q_OBJECT
public:
    std::optional<LeituraEquipamento> proximoRegistro(ConsultasCanal& consultas, PassosStatus& status) final;
    void responder(const MensagemEquipamento& origem, const QString& resposta) final;
    void interromper() final { m_caixa.interromper(); }
    void retomar() final { m_caixa.retomar(); }

    // Messages received and not yet taken; resends seen (reading thread).
    std::size_t pendentes() const { return m_caixa.tamanho(); }
    int reenvios() const { return m_reenvios; }

protected:
    CanalSocket(bool fimNoGrama, QObject* parent);

    // User-interface thread: text received on a connection.
    void recebido(quint64 conexao, const QString& texto);
    void esqueceConexao(quint64 conexao) { m_cortadores.remove(conexao); }

    virtual RegistroComposto compor(const QString& mensagem, ConsultasCanal& consultas) = 0;
    // Sends an answer; called on the reading thread, so the socket work is
    // posted to the channel's own thread.
    virtual void envia(quint64 /*conexao*/, const QString& /*resposta*/) {}

private:
    bool m_fimNoGrama;
    QHash<quint64, CortadorRegistros> m_cortadores;
    CaixaMensagens<MensagemEquipamento> m_caixa;
    // Reading thread only.
    QString m_ultimaMensagem;
    std::optional<QString> m_ultimaResposta;
    int m_reenvios = 0;
};

} // namespace vorna::automation
