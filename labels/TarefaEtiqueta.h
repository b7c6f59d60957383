#pragma once

#include <atomic>

namespace vorna::labels {

// The caller's hold on a label job. The job's thread frees itself when it
// ends; this state is shared and stays valid as long as anyone keeps it.
class TarefaEtiqueta final {
public:
    // True once the job ended (port lock released).
    bool FprocessoTerminado() const { return m_terminado.load(std::memory_order_acquire); }
    // Asks the job to end; it does so before its next label.
    void Terminate() { m_terminar.store(true, std::memory_order_release); }
    bool terminacaoPedida() const { return m_terminar.load(std::memory_order_acquire); }

    void marcaTerminado() { m_terminado.store(true, std::memory_order_release); }

private:
    std::atomic<bool> m_terminado{false};
    std::atomic<bool> m_terminar{false};
};

} // namespace vorna::labels
