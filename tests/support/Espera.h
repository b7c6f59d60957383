#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <functional>

namespace vorna::test {

// Serves this thread's events (a job's screen steps, sockets, timers) until
// the condition holds or `ms` pass; whether it holds.
inline bool esperar(const std::function<bool()>& condicao, int ms = 5000)
{
    const QDeadlineTimer prazo(ms);
    while (!condicao() && !prazo.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return condicao();
}

} // namespace vorna::test
