#pragma once

#include <mutex>

namespace vorna::labels {

// The port lock: label jobs that write to printer ports hold it from their
// first to their last label, so labels of two jobs never interleave on a
// port. It sits alone on its cache line so that the threads spinning on it do
// not slow down whatever data would otherwise share that line.
class alignas(64) TFixCriticalSection final {
public:
    constexpr TFixCriticalSection() noexcept = default;
    TFixCriticalSection(const TFixCriticalSection&) = delete;
    TFixCriticalSection& operator=(const TFixCriticalSection&) = delete;

    void lock() { m_mutex.lock(); }
    bool try_lock() { return m_mutex.try_lock(); }
    void unlock() { m_mutex.unlock(); }

private:
    std::mutex m_mutex;
};

static_assert(sizeof(TFixCriticalSection) == 64 && alignof(TFixCriticalSection) == 64);

// The module's one port lock. Constant-initialised, so it exists before any
// code of the module runs.
TFixCriticalSection& portLock();

} // namespace vorna::labels
