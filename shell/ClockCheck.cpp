#include "shell/ClockCheck.h"

namespace vorna::shell {

namespace {

// The wall-clock reading as milliseconds, ignoring the zone either side carries.
qint64 wallClockMs(const QDateTime& value)
{
    return QDateTime(value.date(), value.time(), Qt::UTC).toMSecsSinceEpoch();
}

} // namespace

bool ClockCheck::acceptable(const QDateTime& server, const QDateTime& local)
{
    const qint64 difference = wallClockMs(server) - wallClockMs(local);
    return difference <= kToleranceMs && difference >= -kToleranceMs;
}

} // namespace vorna::shell
