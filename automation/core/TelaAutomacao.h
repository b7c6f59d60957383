#pragma once

#include "labels/TelaEtiqueta.h"

#include <QMutex>
#include <QStringList>

namespace vorna::automation {

// The automated line's screen as its label jobs see it: nobody stands at it,
// so a job's message never waits for an operator; it is kept, and the line
// records it with the item.
class TelaAutomacao final : public labels::TelaEtiqueta {
public:
    void IniciaStatus(QObject*, const QString&) override {}
    void AtualizaStatus(QObject*, const QString&) override {}
    void AjustaBarraProgressao(QObject*, int) override {}
    void AvancaBarraProgressao(QObject*) override {}
    void MostraConfirmacaoPesagem(QObject*) override {}
    void OcultaConfirmacaoPesagem(QObject*) override {}
    void MostraMensagem(const QString& mensagem, int, bool) override
    {
        QMutexLocker lock(&m_mutex);
        m_mensagens << mensagem;
    }

    // The messages since the last call, taken.
    QStringList retiraMensagens()
    {
        QMutexLocker lock(&m_mutex);
        return std::exchange(m_mensagens, {});
    }

private:
    QMutex m_mutex;
    QStringList m_mensagens;
};

} // namespace vorna::automation
