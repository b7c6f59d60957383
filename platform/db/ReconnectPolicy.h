#pragma once

#include <chrono>
#include <functional>

namespace vorna::db {

// How long a session waits for its server once the connection is gone, and
// how often it tries meanwhile. A switchover from a primary to its standby
// takes seconds: the session tries again after a short pause that doubles up
// to longestPause, and gives up once the bound has passed. A bound of zero
// (the default) tries once, as a session always did.
//
// Only connecting is tried again, never the statement that found the line
// down: whether that one reached the server is for its caller to settle.
struct ReconnectPolicy {
    std::chrono::milliseconds bound{0};
    std::chrono::milliseconds firstPause{100};
    std::chrono::milliseconds longestPause{2000};

    static ReconnectPolicy waitingUpTo(std::chrono::milliseconds bound) { return ReconnectPolicy{bound}; }

    // The pause after the given number of failed attempts (1 or more).
    std::chrono::milliseconds pauseAfter(int failedAttempts) const;

    // What every new session starts with: the module sets it once at start-up
    // from its settings, so the main session, the label jobs' and the
    // automated reader's all ride through a switchover alike.
    static ReconnectPolicy processDefault();
    static void setProcessDefault(const ReconnectPolicy& policy);

    // Called on the waiting thread before each pause of a wait (a screen
    // whose own thread waits repaints what it shows of the wait from here,
    // as no event is served meanwhile). Empty: nothing is called.
    using WaitObserver = std::function<void()>;
    static void setWaitObserver(WaitObserver observer);
    static void notifyWaiting();
};

} // namespace vorna::db
