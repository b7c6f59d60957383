/*
 * Cuts each connection's text into messages, each connection with its own cutter. On the reading
 * thread it turns each new message into an item and answers resends again.
 */
#include "automation/core/CanalSocket.h"

#include "automation/core/PassosStatus.h"

#include <QMetaObject>

namespace vorna::automation {

CanalSocket::CanalSocket(bool fimNoGrama, QObject* parent) : CanalEquipamento(parent), m_fimNoGrama(fimNoGrama)
{}

void CanalSocket::recebido(quint64 conexao, const QString& texto)
{
    // Each connection gets its own cutter, so partial text from two connections never mixes.
    auto it = m_cortadores.find(conexao);
    if (it == m_cortadores.end())
        it = m_cortadores.insert(conexao, CortadorRegistros(m_fimNoGrama));
    for (const QString& mensagem : it->feed(texto))
        m_caixa.colocar({mensagem, conexao});
}

std::optional<LeituraEquipamento> CanalSocket::proximoRegistro(ConsultasCanal& consultas, PassosStatus& status)
{
    for (;;) {
        auto mensagem = m_caixa.retirar();
        if (!mensagem)
            return std::nullopt;
        // A message is compared only with the last message's text, whatever its connection. The
        // stored answer goes to the connection that resent it.
        if (mensagem->texto == m_ultimaMensagem) {
            ++m_reenvios;
            if (m_ultimaResposta)
                envia(mensagem->conexao, *m_ultimaResposta);
            continue;
        }
        m_ultimaMensagem = mensagem->texto;
        m_ultimaResposta.reset();
        status.RetornoServer();
        return LeituraEquipamento{compor(mensagem->texto, consultas), *mensagem};
    }
}

void CanalSocket::responder(const MensagemEquipamento& origem, const QString& resposta)
{
    // An answer to an older message is sent but not kept for resends.
    if (origem.texto == m_ultimaMensagem)
        m_ultimaResposta = resposta;
    envia(origem.conexao, resposta);
}

} // namespace vorna::automation
