#pragma once

#include "automation/core/CaixaMensagens.h"
#include "automation/core/RegistroLeitura.h"

#include <QObject>
#include <QString>

#include <optional>

namespace vorna::devices {
class AvisoDispositivo;
}

namespace vorna::automation {

class PassosStatus;

// A message as the equipment sent it, with the connection to answer on.
struct MensagemEquipamento {
    QString texto;
    quint64 conexao = 0; // 0: the channel has one peer or answers nothing
};

// One item as the reading thread receives it.
struct LeituraEquipamento {
    RegistroComposto registro;
    MensagemEquipamento origem;
};

// What a channel asks the plant database while composing a record; the
// reading thread answers on its own session.
class ConsultasCanal {
public:
    virtual ~ConsultasCanal() = default;
    // The pre-label whose seven-character key is idAlfa.
    virtual std::optional<qint64> idPreEtiquetaDoAlfa(const QString& idAlfa) = 0;
    // How long the scale is read for a box, in milliseconds, or the error
    // that rejects the box before weighing (ERROR_0004, ERROR_0014).
    struct Janela {
        int limiteMs = 0;
        QString vERRO;
    };
    virtual Janela janelaPesagem(qint64 idPreEtiqueta) = 0;
};

// The equipment of an automated line. The devices live on the user-interface
// thread, where the channel is opened and closed and where their events put
// whole messages into a mailbox; the reading thread waits on the mailbox in
// proximoRegistro(). interromper() may come from any thread.
class CanalEquipamento : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // User-interface thread. False with a warning when the channel cannot
    // work at all; a socket that is not connected yet is not a failure.
    virtual bool abrir(vorna::devices::AvisoDispositivo& aviso) = 0;
    virtual void fechar() = 0;

    // Reading thread: the next item, or nothing once interrupted.
    virtual std::optional<LeituraEquipamento> proximoRegistro(ConsultasCanal& consultas, PassosStatus& status) = 0;
    // Reading thread: the answer to an item's message (most kinds answer nothing).
    virtual void responder(const MensagemEquipamento& /*origem*/, const QString& /*resposta*/) {}

    // An error the opening left for the run to record before it ends (the
    // OPC library or its tags); empty when the channel can work.
    virtual QString falhaAbertura() const { return {}; }

    virtual void interromper() = 0;
    virtual void retomar() = 0;
};

} // namespace vorna::automation
