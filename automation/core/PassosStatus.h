#pragma once

#include <QString>

namespace vorna::automation {

// The monitor's side of a reading run: the status steps the thread queues to
// it while it waits and works, and the end of the run with its reason (empty
// when the run was asked to stop). Called from the reading thread; the monitor
// moves them to its own thread.
class PassosStatus {
public:
    virtual ~PassosStatus() = default;
    virtual void Aguardando() = 0;
    virtual void Sincronizar() = 0;
    virtual void RetornoServer() = 0;
    virtual void ExecutaBotaoAtualizar() = 0;
    virtual void Fim(const QString& motivo) = 0;
};

} // namespace vorna::automation
