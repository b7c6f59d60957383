#pragma once

#include <QUuid>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <utility>

namespace vorna::labels {

// The caller's hold on a label job. The job's thread frees itself when it
// ends; this state is shared and stays valid as long as anyone keeps it.
class TarefaEtiqueta final {
public:
    // True once the job ended (port lock released).
    bool FprocessoTerminado() const { return m_terminado.load(std::memory_order_acquire); }
    // Once ended: whether its last label went out (or, for a job that records
    // only, was recorded). False when the job stopped or failed.
    bool impressa() const { return m_impressa.load(std::memory_order_acquire); }
    // Asks the job to end; it does so before its next label.
    void Terminate() { m_terminar.store(true, std::memory_order_release); }
    bool terminacaoPedida() const { return m_terminar.load(std::memory_order_acquire); }

    // Sleeps until the job ended or the time is up; whether it ended. For a
    // caller that is not the user-interface thread, which the job may need.
    bool aguardaTermino(std::chrono::milliseconds limite)
    {
        std::unique_lock lock(m_mutex);
        return m_fim.wait_for(lock, limite, [this] { return FprocessoTerminado(); });
    }

    // Called once when the job ends, on the job's thread (at once, on the
    // caller's, when it has already ended), so a caller that starts jobs one
    // after another learns of the end without looking now and then.
    void aoTerminar(std::function<void()> aviso)
    {
        {
            std::lock_guard lock(m_mutex);
            if (!FprocessoTerminado()) {
                m_aviso = std::move(aviso);
                return;
            }
        }
        if (aviso)
            aviso();
    }

    // The key of a box the job could not settle (no server answered within
    // the wait): a confirmation of that box again retakes it by this key
    // (TEtiqueta::retomaCaixa). Null when there was none.
    QUuid chaveEmDuvida() const
    {
        std::lock_guard lock(m_mutex);
        return m_chaveEmDuvida;
    }
    void marcaChaveEmDuvida(const QUuid& chave)
    {
        std::lock_guard lock(m_mutex);
        m_chaveEmDuvida = chave;
    }

    void marcaImpressa(bool impressa) { m_impressa.store(impressa, std::memory_order_release); }
    void marcaTerminado()
    {
        std::function<void()> aviso;
        {
            std::lock_guard lock(m_mutex);
            m_terminado.store(true, std::memory_order_release);
            aviso = std::exchange(m_aviso, {});
        }
        m_fim.notify_all();
        if (aviso)
            aviso();
    }

private:
    std::atomic<bool> m_terminado{false};
    std::atomic<bool> m_terminar{false};
    std::atomic<bool> m_impressa{false};
    mutable std::mutex m_mutex;
    std::condition_variable m_fim;
    QUuid m_chaveEmDuvida;
    std::function<void()> m_aviso;
};

} // namespace vorna::labels
