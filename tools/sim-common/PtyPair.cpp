/*
 * Starts a socat process that joins two raw pseudo-terminals linked at m_link and peerLink(), then
 * waits until both links exist. The destructor stops socat if it is still running.
 */
#include "tools/sim-common/PtyPair.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

namespace vorna::tools {

PtyPair::PtyPair(QString link) : m_link(std::move(link))
{}

PtyPair::~PtyPair()
{
    // socat gets a terminate first and is killed only if it has not exited within 2 s.
    if (m_socat.state() != QProcess::NotRunning) {
        m_socat.terminate();
        if (!m_socat.waitForFinished(2000)) {
            m_socat.kill();
            m_socat.waitForFinished(2000);
        }
    }
}

bool PtyPair::start(int timeoutMs)
{
    // socat's error output goes straight to this process's stderr.
    m_socat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // socat ends with us, also when we are killed.
    m_socat.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_socat.start(QStringLiteral("socat"), {QStringLiteral("pty,raw,echo=0,link=%1").arg(m_link),
                                            QStringLiteral("pty,raw,echo=0,link=%1").arg(peerLink())});
    if (!m_socat.waitForStarted(timeoutMs)) {
        m_erro = QStringLiteral("socat did not start: %1").arg(m_socat.errorString());
        return false;
    }
    QElapsedTimer t;
    t.start();
    // Polls every 10 ms until both link paths exist, the timeout passes or socat exits.
    while (t.elapsed() < timeoutMs) {
        if (QFileInfo::exists(m_link) && QFileInfo::exists(peerLink()))
            return true;
        if (m_socat.state() == QProcess::NotRunning)
            break;
        QThread::msleep(10);
    }
    m_erro = QStringLiteral("socat did not create %1").arg(m_link);
    return false;
}

} // namespace vorna::tools
