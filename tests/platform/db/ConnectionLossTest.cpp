#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/db/UpdateSql.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"
#include "tests/support/TestSession.h"

#include <gtest/gtest.h>

using namespace vorna::db;

namespace {

// The server goes away under an open session: every statement reports it, the
// rows already in memory stay, and the session works again once the server is back.
TEST(ConnectionLossTest, ServerStoppedMidWorkAndStartedAgain)
{
    vorna::test::PrivateCluster cluster;
    vorna::test::TestDatabase db(cluster.info());
    db.exec("create table t_loss (id int primary key, nome text)");
    db.exec("insert into t_loss values (1, 'um'), (2, 'dois')");

    Session session("Data_Base");
    vorna::test::configureTestSession(session, db);
    Query q;
    UpdateSql upd;
    upd.modifySql() << "update t_loss set nome = :NOME where id = :OLD_ID";
    q.setUpdateObject(&upd);
    q.setCachedUpdates(true);
    q.sql() << "select id, nome from t_loss order by id";
    q.open();
    q.edit();
    q.fieldByName("nome").setAsString("um alterado");
    q.post();

    session.startTransaction();
    session.exec("insert into t_loss values (3, 'tres')");
    cluster.stop();

    EXPECT_THROW(session.commit(), CommitInDoubt);
    EXPECT_FALSE(session.inTransaction());
    // The server is down: reconnecting fails with a clear error, again and again.
    EXPECT_THROW(session.exec("select 1"), ConnectionLost);
    try {
        q.applyUpdates();
        FAIL() << "no exception";
    } catch (const ConnectionLost& e) {
        EXPECT_EQ(e.sqlState(), "08001");
    }
    EXPECT_TRUE(q.updatesPending()); // nothing lost
    EXPECT_EQ(q.fieldByName("nome").asString(), "um alterado");

    cluster.start();
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(db.scalar("select nome from t_loss where id = 1"), "um alterado");
    EXPECT_EQ(db.scalar("select count(*) from t_loss"), "2"); // the doubtful commit did not happen

    // A statement that was on its way when the server stopped.
    session.exec("select 1");
    cluster.stop();
    Query probe;
    probe.sql() << "select count(*) from t_loss";
    EXPECT_THROW(probe.open(), ConnectionLost);
    EXPECT_FALSE(session.isConnected());
    cluster.start();
    probe.open();
    EXPECT_EQ(probe.fields().at(0)->asInteger(), 2);
}

} // namespace
