#pragma once

#include <QDateTime>

namespace vorna::shell {

// The guard before every modal screen: the station's clock may be at most
// three hours (0.125 day) away from the server's, either way; exactly three
// hours still passes. Both clocks are read as plain wall-clock values, the way
// the plant records them, and compared to the millisecond.
class ClockCheck final {
public:
    static constexpr qint64 kToleranceMs = 3LL * 60 * 60 * 1000;

    static bool acceptable(const QDateTime& server, const QDateTime& local);
};

} // namespace vorna::shell
