#pragma once

#include "tests/support/TestCluster.h"

#include <QString>

#include <sys/types.h>

namespace vorna::test {

// A primary and its hot standby on this machine (scripts/pg-cluster start,
// then standby): each on its own socket folder and port, the standby streaming
// synchronously, so every commit the primary confirmed is on the standby.
// Both durable: a throwaway cluster's commits would not wait for the standby.
// Databases made on the primary (TestDatabase(pair.primary())) appear on the
// standby. Stopped and removed on destruction.
class ClusterPair {
public:
    // withTemplate: the primary builds vorna_template from db/ before the
    // standby is made.
    explicit ClusterPair(bool withTemplate = false);
    ~ClusterPair();
    ClusterPair(const ClusterPair&) = delete;
    ClusterPair& operator=(const ClusterPair&) = delete;

    const ClusterInfo& primary() const { return m_primary.info(); }
    const ClusterInfo& standby() const { return m_standby; }

    // "SERVER NAME" naming both servers, the writable one wanted.
    QString serverName(const QString& database) const;

    // The primary's postmaster, read from its pid file (0 once killed).
    pid_t primaryPid() const;
    // Kills the primary's postmaster (SIGKILL, by its pid: this pair's own
    // server only), as a crash would; its backends end as they notice.
    void killPrimary();
    // The standby becomes the writable primary.
    void promoteStandby();
    bool standbyPromoted() const { return m_promoted; }

private:
    PrivateCluster m_primary;
    QString m_standbyDir;
    ClusterInfo m_standby;
    bool m_primaryKilled = false;
    bool m_promoted = false;
};

} // namespace vorna::test
