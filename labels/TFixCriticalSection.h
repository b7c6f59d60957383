#pragma once

#include <atomic>
#include <mutex>

namespace vorna::labels {

// The port lock: labels of two jobs never interleave on a port. A job of
// several labels (or with a second layout) holds it from its first label to
// its last; any other output holds it while its bytes go out (TravaSaida). It
// sits alone on its cache line so that the threads spinning on it do not slow
// down whatever data would otherwise share that line.
class alignas(64) TFixCriticalSection final {
public:
    constexpr TFixCriticalSection() noexcept = default;
    TFixCriticalSection(const TFixCriticalSection&) = delete;
    TFixCriticalSection& operator=(const TFixCriticalSection&) = delete;

    void lock()
    {
        m_mutex.lock();
        m_dono.store(estaThread(), std::memory_order_relaxed);
    }
    bool try_lock()
    {
        if (!m_mutex.try_lock())
            return false;
        m_dono.store(estaThread(), std::memory_order_relaxed);
        return true;
    }
    void unlock()
    {
        m_dono.store(nullptr, std::memory_order_relaxed);
        m_mutex.unlock();
    }
    // Only the holder's own thread ever stores its id, so the answer is
    // exact for the calling thread.
    bool heldByThisThread() const { return m_dono.load(std::memory_order_relaxed) == estaThread(); }

private:
    // A mark unique to the calling thread: the address of its own variable.
    static const void* estaThread()
    {
        static thread_local const char marca = 0;
        return &marca;
    }

    std::mutex m_mutex;
    std::atomic<const void*> m_dono{nullptr};
};

static_assert(sizeof(TFixCriticalSection) == 64 && alignof(TFixCriticalSection) == 64);

// The module's one port lock. Constant-initialised, so it exists before any
// code of the module runs.
TFixCriticalSection& portLock();

// Holds the port lock for the bytes of one output unless the calling thread
// holds it already (a job of several labels holds it throughout).
class TravaSaida final {
public:
    TravaSaida() { toma(); }
    explicit TravaSaida(std::defer_lock_t) {}
    ~TravaSaida()
    {
        if (m_propria)
            portLock().unlock();
    }
    TravaSaida(const TravaSaida&) = delete;
    TravaSaida& operator=(const TravaSaida&) = delete;

    void toma()
    {
        if (m_propria || portLock().heldByThisThread())
            return;
        portLock().lock();
        m_propria = true;
    }

private:
    bool m_propria = false;
};

} // namespace vorna::labels
