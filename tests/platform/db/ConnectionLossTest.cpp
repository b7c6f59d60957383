#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/db/UpdateSql.h"
#include "tests/support/MataEsperaStandby.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <thread>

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

// The backend dies during COMMIT, once after committing (the answer is lost)
// and once before (nothing is saved). Either way the save is in doubt: the
// dataset never sends the cached changes again, and a re-read shows what the
// database holds, from which the user goes on.
TEST(ConnectionLossTest, SaveWhoseCommitIsInDoubtIsNeverSentAgain)
{
    vorna::test::PrivateCluster cluster;
    vorna::test::TestDatabase db(cluster.info());
    const std::string papel = cluster.info().superuser.toStdString();
    db.exec("create table t_duvida (id serial primary key, nome text not null)");
    db.exec("insert into t_duvida (nome) values ('um')");
    // At COMMIT: 'confirmada' waits for a synchronous standby after committing,
    // 'perdida' kills its own backend before.
    db.exec(R"SQL(
create function t_duvida_no_commit() returns trigger language plpgsql as $$
begin
  if new.nome like 'confirmada%' then
    perform set_config('synchronous_commit', 'on', true);
  elsif new.nome like 'perdida%' then
    perform pg_terminate_backend(pg_backend_pid());
  end if;
  return null;
end $$)SQL");
    db.exec("create constraint trigger t_duvida_no_commit after insert on t_duvida deferrable initially deferred "
            "for each row execute function t_duvida_no_commit()");
    db.exec("alter role \"" + papel + "\" set synchronous_commit = local");
    db.exec("alter system set synchronous_standby_names = 'nenhum'");
    db.exec("select pg_reload_conf()");
    while (db.scalar("show synchronous_standby_names") != "nenhum")
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    vorna::test::MataEsperaStandby matador(db.connect());

    Session session("Data_Base");
    session.setParams({"SERVER NAME=" + db.serverName(), "USER NAME=" + cluster.info().superuser});
    Query q;
    UpdateSql upd;
    upd.insertSql() << "insert into t_duvida (nome) values (:NOME)";
    q.setUpdateObject(&upd);
    q.setCachedUpdates(true);
    q.sql() << "select id, nome from t_duvida order by id";
    q.open();

    const struct {
        const char* nome;
        const char* salvas; // rows of that name after the doubtful save
    } casos[] = {{"confirmada", "1"}, {"perdida", "0"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string contar = std::string("select count(*) from t_duvida where nome = '") + c.nome + "'";
        q.append();
        q.fieldByName("nome").setAsString(QString::fromLatin1(c.nome));
        q.post();
        EXPECT_THROW(q.applyUpdates(), CommitInDoubt);
        EXPECT_TRUE(q.updatesInDoubt());
        EXPECT_TRUE(q.updatesPending()); // kept for the user to see
        EXPECT_EQ(db.scalar(contar), c.salvas);

        // Save pressed again: nothing is sent.
        EXPECT_THROW(q.applyUpdates(), DatasetError);
        EXPECT_EQ(db.scalar(contar), c.salvas);

        // The re-read shows the outcome; what is missing is entered again.
        q.refresh();
        EXPECT_FALSE(q.updatesInDoubt());
        EXPECT_FALSE(q.updatesPending());
        EXPECT_EQ(q.locate("nome", QString::fromLatin1(c.nome)), std::string(c.salvas) == "1");
        q.append();
        q.fieldByName("nome").setAsString(QString::fromLatin1("de novo"));
        q.post();
        q.applyUpdates();
        q.commitUpdates();
    }
    EXPECT_EQ(db.scalar("select string_agg(nome, ',' order by id) from t_duvida"), "um,confirmada,de novo,de novo");
    EXPECT_EQ(matador.mortes(), 1);
    db.exec("alter system reset synchronous_standby_names");
    db.exec("select pg_reload_conf()");
}

} // namespace
