/*
 * Runs the database session layer under several threads. DbFixture provides the default session
 * and db().scalar, which reads results back as text. One test gives a worker thread its own named
 * Session while the main thread writes in a transaction on the default one. Another has four
 * threads sharing the default session with their own Query objects. The last two check that a
 * statement from another thread waits for an open transaction rather than joining it, and that
 * only the thread that started a transaction may commit or roll it back.
 */
#include "DbFixture.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSql.h"

#include <atomic>
#include <thread>
#include <vector>

using namespace vorna::db;

namespace {

class ThreadsTest : public DbFixture {};

TEST_F(ThreadsTest, BackgroundThreadWorksOnItsOwnSessionWhileTheUiThreadUsesAnother)
{
    session->exec("create table t_bg (id int primary key, origem text, valor int)");
    // The worker session is created and configured here, before the thread starts, and is
    // destroyed only after join. Queries built with the name "Data_Base_Thread" run on it, while
    // unnamed queries use the fixture's session.
    Session worker("Data_Base_Thread");
    configure(worker);

    std::atomic<bool> failed{false};
    // failure is written only by the background thread and read only after join, which orders the
    // access; failed is atomic.
    std::string failure;
    std::thread background([&] {
        try {
            Query ins("Data_Base_Thread");
            ins.sql() << "insert into t_bg values (:id, 'bg', :v)";
            for (int i = 0; i < 200; ++i) {
                ins.paramByName("id").setAsInteger(1000 + i);
                ins.paramByName("v").setAsInteger(i);
                // The same Query is reused with new values on each pass, inserting ids 1000..1199
                // with valor 0..199.
                ins.execSql();
            }
            // Read back and write through a dataset on the thread's session.
            Query q("Data_Base_Thread");
            // With cached updates on, each post keeps the edit in the dataset. applyUpdates then
            // sends the edits through the modify statement of the update object. The final sum
            // check proves every row was doubled.
            UpdateSql upd;
            upd.modifySql() << "update t_bg set valor = :VALOR where id = :OLD_ID";
            q.setUpdateObject(&upd);
            q.setCachedUpdates(true);
            q.sql() << "select id, valor from t_bg where origem = 'bg' order by id";
            q.open();
            while (!q.eof()) {
                q.edit();
                q.fieldByName("valor").setAsInteger(q.fieldByName("valor").asInteger() * 2);
                q.post();
                q.next();
            }
            q.applyUpdates();
            q.commitUpdates();
        } catch (const std::exception& e) {
            failure = e.what();
            failed = true;
        }
    });
    // Meanwhile the "UI" thread works on its own session, inside a transaction.
    session->startTransaction();
    Query ui;
    ui.sql() << "insert into t_bg values (:id, 'ui', 0)";
    for (int i = 0; i < 200; ++i) {
        ui.paramByName("id").setAsInteger(i);
        ui.execSql();
    }
    session->commit();
    background.join();
    ASSERT_FALSE(failed) << failure;
    EXPECT_EQ(db().scalar("select count(*) from t_bg"), "400");
    // The background values 0..199 are doubled, so their sum is 2 * (199 * 200 / 2) = 39800.
    EXPECT_EQ(db().scalar("select sum(valor) from t_bg where origem = 'bg'"), std::to_string(2 * 199 * 200 / 2));
}

// After each insert, a thread's own select must see exactly n+1 rows with max n for its thread. A
// statement or result crossed between threads on the shared session would show up in errors.
TEST_F(ThreadsTest, ThreadsHammeringOneSessionDoNotCorruptIt)
{
    session->exec("create table t_ham (thread int, n int, texto text)");
    constexpr int threads = 4;
    constexpr int perThread = 150;
    std::atomic<int> errors{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            try {
                Query ins;
                ins.sql() << "insert into t_ham values (:t, :n, :texto)";
                Query sel;
                sel.sql() << "select count(*) c, max(n) m from t_ham where thread = :t";
                for (int n = 0; n < perThread; ++n) {
                    ins.paramByName("t").setAsInteger(t);
                    ins.paramByName("n").setAsInteger(n);
                    ins.paramByName("texto").setAsString(QString("thread %1 linha %2").arg(t).arg(n));
                    ins.execSql();
                    sel.paramByName("t").setAsInteger(t);
                    // Closing first makes open run the select again with the new :t value.
                    sel.close();
                    sel.open();
                    if (sel.fieldByName("c").asInteger() != n + 1 || sel.fieldByName("m").asInteger() != n)
                        ++errors;
                }
            } catch (const std::exception&) {
                ++errors;
            }
        });
    }
    for (auto& th : pool)
        th.join();
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(db().scalar("select count(distinct (thread, n)) from t_ham"), std::to_string(threads * perThread));
    // Every row's text must match its own thread and n columns, so parameter values from different
    // threads were never mixed within one insert.
    EXPECT_EQ(db().scalar("select count(*) from t_ham where texto <> 'thread ' || thread || ' linha ' || n"), "0");
}

// A screen's transaction and a background job on the same session: the job's
// statement waits for the transaction to end instead of landing in it, so the
// screen's rollback takes only the screen's work.
TEST_F(ThreadsTest, AnotherThreadsStatementWaitsForTheTransactionAndNeverJoinsIt)
{
    session->exec("create table t_tx (origem text)");
    // Opens a transaction on the shared session from this thread; the 'tela' row stays uncommitted
    // until it ends.
    Transaction tela(*session);
    session->exec("insert into t_tx values ('tela')");

    std::string failure;
    std::atomic<bool> done{false};
    std::thread job([&] {
        try {
            session->exec("insert into t_tx values ('job')");
        } catch (const std::exception& e) {
            failure = e.what();
        }
        done = true;
    });
    // Spins until the job is blocked inside the session (waitingThreads counts such threads) or
    // has already finished. Either way, the count check below runs after the job has tried its
    // insert.
    while (session->waitingThreads() == 0 && !done)
        std::this_thread::yield();
    EXPECT_EQ(db().scalar("select count(*) from t_tx"), "0"); // the job has not written yet
    // Rolling back undoes only 'tela'. The job's insert then runs outside the transaction, so
    // "job" is the only row left.
    tela.rollback();
    job.join();
    EXPECT_EQ(failure, "");
    EXPECT_EQ(db().scalar("select string_agg(origem, ',') from t_tx"), "job");
}

// Only the thread that opened a transaction ends it; another thread's commit
// or rollback is refused and leaves the transaction open.
TEST_F(ThreadsTest, CommitOrRollbackFromAnotherThreadIsAnError)
{
    session->exec("create table t_dono (n int)");
    session->startTransaction();
    session->exec("insert into t_dono values (1)");
    bool otherSawTransaction = true;
    std::vector<std::string> refusals;
    std::thread other([&] {
        // Seen from another thread, the session reports no transaction, because the transaction
        // belongs to the thread that started it.
        otherSawTransaction = session->inTransaction();
        for (auto end : {&Session::commit, &Session::rollback}) {
            try {
                (session.get()->*end)();
            } catch (const TransactionOfAnotherThread& e) {
                refusals.push_back(e.what());
            }
        }
    });
    other.join();
    EXPECT_FALSE(otherSawTransaction);
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_NE(refusals[0].find("another thread started it"), std::string::npos) << refusals[0];
    EXPECT_TRUE(session->inTransaction());
    EXPECT_EQ(db().scalar("select count(*) from t_dono"), "0");
    session->commit();
    EXPECT_EQ(db().scalar("select count(*) from t_dono"), "1");
}

} // namespace
