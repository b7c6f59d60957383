/*
 * Builds a primary and standby by starting a private cluster and having scripts/pg-cluster make a
 * standby of it in a sibling folder ending in "-sb", on the next port. The standby's connection
 * details are read back from the env file the script writes there. The destructor stops and
 * removes only the standby, leaving the primary to its PrivateCluster member. A kill and a
 * promotion are each recorded in a flag.
 */
#include "tests/support/ClusterPair.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <stdexcept>

namespace vorna::test {

ClusterPair::ClusterPair(bool withTemplate)
    : m_primary(withTemplate, true), m_standbyDir(m_primary.dir() + QStringLiteral("-sb"))
{
    // The standby takes the port after the primary's: a primary on 5433 gives a standby on 5434.
    runScript(QStringLiteral("scripts/pg-cluster"), {QStringLiteral("standby"), m_primary.dir(), m_standbyDir},
              {QStringLiteral("VORNA_PG_PORT=") + QString::number(m_primary.info().port + 1)});
    m_standby = readEnvFile(m_standbyDir + QStringLiteral("/env"));
    // The standby replicates the primary's databases, so it carries the same template name.
    m_standby.templateDb = m_primary.info().templateDb;
}

ClusterPair::~ClusterPair()
{
    // A destructor must not throw; a failed stop is ignored so that the folder is still removed.
    try {
        runScript(QStringLiteral("scripts/pg-cluster"), {QStringLiteral("stop"), m_standbyDir});
    } catch (...) {
    }
    QDir(m_standbyDir).removeRecursively();
}

QString ClusterPair::serverName(const QString& database) const
{
    // libpq tries the hosts in order, each paired with the port at the same position, and
    // read-write skips a read-only server, so after promotion this reaches the standby.
    return QStringLiteral("host=%1,%2 port=%3,%4 dbname=%5 target_session_attrs=read-write")
        .arg(primary().host, m_standby.host)
        .arg(primary().port)
        .arg(m_standby.port)
        .arg(database);
}

pid_t ClusterPair::primaryPid() const
{
    if (m_primaryKilled)
        return 0;
    QFile pidFile(m_primary.dir() + QStringLiteral("/data/postmaster.pid"));
    if (!pidFile.open(QIODevice::ReadOnly))
        return 0;
    // The first line of postmaster.pid is the pid; an unreadable or empty line gives 0.
    return static_cast<pid_t>(pidFile.readLine().trimmed().toLongLong());
}

void ClusterPair::killPrimary()
{
    const pid_t pid = primaryPid();
    // After a kill primaryPid returns 0, so a second kill throws here.
    if (pid <= 0)
        throw std::runtime_error("the primary of the pair has no postmaster to kill");
    ::kill(pid, SIGKILL);
    // Set whatever kill returned, so primaryPid stops reading a pid file the dead server may have
    // left.
    m_primaryKilled = true;
}

void ClusterPair::promoteStandby()
{
    runScript(QStringLiteral("scripts/pg-cluster"), {QStringLiteral("promote"), m_standbyDir});
    m_promoted = true;
}

} // namespace vorna::test
