// A session on a primary and its hot standby ("SERVER NAME" naming both,
// the writable one wanted) rides through a switchover: the statement that
// finds the line down fails, the next one waits for the promoted standby.
#include "platform/db/DatabaseError.h"
#include "platform/db/ReconnectPolicy.h"
#include "platform/db/Session.h"
#include "tests/support/ClusterPair.h"
#include "tests/support/PairSession.h"
#include "tests/support/TestCluster.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <chrono>
#include <thread>

using namespace vorna::db;
using namespace std::chrono_literals;
using vorna::test::ClusterPair;
using vorna::test::TestDatabase;

namespace {

ReconnectPolicy shortPauses(std::chrono::milliseconds bound)
{
    ReconnectPolicy p = ReconnectPolicy::waitingUpTo(bound);
    p.firstPause = 20ms;
    p.longestPause = 200ms;
    return p;
}

QString serverPort(Session& s)
{
    return s.exec(QStringLiteral("select current_setting('port')")).value(0, 0);
}

// Promotes the standby once every session named has started waiting for it,
// so the waits are seen, whatever the timing.
void promoteOnceWaiting(ClusterPair& pair, std::initializer_list<const Session*> sessions)
{
    for (;;) {
        bool all = true;
        for (const Session* s : sessions)
            all = all && s->reconnectingFor().has_value();
        if (all)
            break;
        std::this_thread::sleep_for(5ms);
    }
    pair.promoteStandby();
}

} // namespace

TEST(ReconnectPolicyTest, PausesDoubleUpToTheLongest)
{
    ReconnectPolicy p = ReconnectPolicy::waitingUpTo(60s);
    p.firstPause = 100ms;
    p.longestPause = 1000ms;
    const struct {
        int failed;
        std::chrono::milliseconds pause;
    } cases[] = {{1, 100ms}, {2, 200ms}, {4, 800ms}, {5, 1000ms}, {40, 1000ms}};
    for (const auto& c : cases)
        EXPECT_EQ(p.pauseAfter(c.failed), c.pause) << c.failed;
    EXPECT_EQ(ReconnectPolicy().bound, 0ms); // a session tries once unless told
}

// The session the module owns and the host's handle it attached both come
// back on the promoted standby; the attached one keeps the host's pointer
// and runs the after-connect again.
TEST(SwitchoverTest, OwnedAndAttachedSessionsFollowThePromotedStandby)
{
    ClusterPair pair;
    TestDatabase db(pair.primary());
    const QString server = pair.serverName(db.name());

    const auto ownedSession = vorna::test::pairSession(pair, db, QStringLiteral("Data_Base"), 60s);
    Session& owned = *ownedSession;
    owned.exec(QStringLiteral("create table t_caixa (id int primary key)"));
    owned.exec(QStringLiteral("insert into t_caixa values (1)"));
    EXPECT_EQ(serverPort(owned), QString::number(pair.primary().port));

    PGconn* host = PQconnectdb((server + QStringLiteral(" user=postgres")).toUtf8().constData());
    ASSERT_EQ(PQstatus(host), CONNECTION_OK) << PQerrorMessage(host);
    Session attached(QStringLiteral("Host_Base"));
    attached.setReconnectPolicy(shortPauses(60s));
    attached.setResetOfAttachedAllowed(true);
    int afterConnects = 0;
    attached.afterConnect = [&afterConnects](Session& s) {
        ++afterConnects;
        s.exec(QStringLiteral("select set_config('vorna.depois', 'sim', false)"));
    };
    attached.attach(host);
    EXPECT_EQ(serverPort(attached), QString::number(pair.primary().port));

    pair.killPrimary();
    // The statement that finds the line down is not sent again by the session.
    ASSERT_TRUE(vorna::test::untilTheLineBreaks(owned));
    ASSERT_TRUE(vorna::test::untilTheLineBreaks(attached));
    EXPECT_FALSE(owned.reconnectingFor().has_value());

    std::thread promoter([&] { promoteOnceWaiting(pair, {&owned}); });
    owned.exec(QStringLiteral("insert into t_caixa values (2)")); // waits for the promotion
    promoter.join();
    EXPECT_FALSE(owned.reconnectingFor().has_value());
    EXPECT_FALSE(Session::longestReconnectWait().has_value());
    EXPECT_EQ(serverPort(owned), QString::number(pair.standby().port));
    EXPECT_EQ(owned.exec(QStringLiteral("select count(*) from t_caixa")).value(0, 0).toInt(), 2);

    EXPECT_EQ(serverPort(attached), QString::number(pair.standby().port));
    EXPECT_EQ(attached.handle(), host);
    EXPECT_EQ(afterConnects, 1);
    EXPECT_EQ(attached.exec(QStringLiteral("select current_setting('vorna.depois')")).value(0, 0), "sim");
    attached.detach();
    PQfinish(host);
}

// No standby comes: the wait ends at the bound with an error that says how
// long the database was waited for; a handle the owner keeps to itself is
// never re-established; a session's first connection is tried only once.
TEST(SwitchoverTest, WithoutAPrimaryTheWaitEndsAtTheBound)
{
    ClusterPair pair;
    TestDatabase db(pair.primary());
    const QString server = pair.serverName(db.name());
    const auto ownedSession = vorna::test::pairSession(pair, db, QStringLiteral("Data_Base"), 1s);
    Session& owned = *ownedSession;
    owned.exec(QStringLiteral("select 1"));

    PGconn* host = PQconnectdb((server + QStringLiteral(" user=postgres")).toUtf8().constData());
    ASSERT_EQ(PQstatus(host), CONNECTION_OK);
    Session attached(QStringLiteral("Host_Base"));
    attached.setReconnectPolicy(shortPauses(1s));
    attached.attach(host);

    pair.killPrimary();
    ASSERT_TRUE(vorna::test::untilTheLineBreaks(owned));
    try {
        owned.exec(QStringLiteral("select 1"));
        FAIL() << "no primary, yet the statement ran";
    } catch (const ConnectionLost& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("did not answer for"))) << e.what();
        EXPECT_EQ(e.sqlState(), QStringLiteral("08001"));
    }
    EXPECT_FALSE(owned.reconnectingFor().has_value());

    ASSERT_TRUE(vorna::test::untilTheLineBreaks(attached));
    try {
        attached.exec(QStringLiteral("select 1"));
        FAIL() << "a lost handle of the host's ran a statement";
    } catch (const ConnectionLost& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("08003")) << e.what();
    }
    EXPECT_EQ(attached.handle(), host);
    attached.detach();
    PQfinish(host);

    const auto freshSession = vorna::test::pairSession(pair, db, QStringLiteral("Fresh_Base"), 60s);
    Session& fresh = *freshSession;
    try {
        fresh.exec(QStringLiteral("select 1"));
        FAIL() << "connected with no server up";
    } catch (const ConnectionLost& e) {
        EXPECT_FALSE(QString::fromUtf8(e.what()).contains(QStringLiteral("did not answer for"))) << e.what();
    }
}
