#pragma once

#include "platform/db/DatabaseError.h"
#include "platform/db/ReconnectPolicy.h"
#include "platform/db/Session.h"
#include "tests/support/ClusterPair.h"
#include "tests/support/TestCluster.h"

#include <chrono>
#include <memory>
#include <thread>

namespace vorna::test {

// A data-layer session on both servers of a pair, the writable one wanted, as
// the superuser, waiting up to `bound` for a new primary with short pauses.
inline std::unique_ptr<vorna::db::Session> pairSession(const ClusterPair& pair, const TestDatabase& db,
                                                       const QString& name, std::chrono::milliseconds bound)
{
    auto session = std::make_unique<vorna::db::Session>(name);
    session->setParams({QStringLiteral("SERVER NAME=") + pair.serverName(db.name()),
                        QStringLiteral("USER NAME=") + pair.primary().superuser});
    auto policy = vorna::db::ReconnectPolicy::waitingUpTo(bound);
    policy.firstPause = std::chrono::milliseconds(20);
    policy.longestPause = std::chrono::milliseconds(200);
    session->setReconnectPolicy(policy);
    return session;
}

// Runs statements until one finds the line down (a killed primary's idle
// backend may still answer once before it notices); whether one did.
inline bool untilTheLineBreaks(vorna::db::Session& session)
{
    for (int i = 0; i < 500; ++i) {
        try {
            session.exec(QStringLiteral("select 1"));
        } catch (const vorna::db::ConnectionLost&) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

} // namespace vorna::test
