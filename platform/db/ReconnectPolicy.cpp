/*
 * Computes reconnect back-off and holds a process-wide default policy and wait observer behind one
 * mutex; readers get copies, so no caller holds the lock while using them.
 */
#include "platform/db/ReconnectPolicy.h"

#include <algorithm>
#include <mutex>

namespace vorna::db {

namespace {

struct Default {
    std::mutex mutex;
    ReconnectPolicy policy;
    ReconnectPolicy::WaitObserver observer;
};

Default& processWide()
{
    static Default instance;
    return instance;
}

} // namespace

std::chrono::milliseconds ReconnectPolicy::pauseAfter(int failedAttempts) const
{
    // The pause doubles per failed attempt and is capped at longestPause, both floored at 1 ms:
    // with 100 ms and 1 s, attempt 3 waits 400 ms and attempt 5 waits 1000 ms.
    auto pause = std::max(firstPause, std::chrono::milliseconds(1));
    for (int i = 1; i < failedAttempts && pause < longestPause; ++i)
        pause *= 2;
    return std::min(pause, std::max(longestPause, std::chrono::milliseconds(1)));
}

ReconnectPolicy ReconnectPolicy::processDefault()
{
    auto& d = processWide();
    std::lock_guard lock(d.mutex);
    return d.policy;
}

void ReconnectPolicy::setProcessDefault(const ReconnectPolicy& policy)
{
    auto& d = processWide();
    std::lock_guard lock(d.mutex);
    d.policy = policy;
}

void ReconnectPolicy::setWaitObserver(WaitObserver observer)
{
    auto& d = processWide();
    std::lock_guard lock(d.mutex);
    d.observer = std::move(observer);
}

void ReconnectPolicy::notifyWaiting()
{
    WaitObserver observer;
    {
        auto& d = processWide();
        std::lock_guard lock(d.mutex);
        // The observer is copied out and called after the lock is released, so it can set the
        // observer or default itself without deadlocking.
        observer = d.observer;
    }
    if (observer)
        observer();
}

} // namespace vorna::db
