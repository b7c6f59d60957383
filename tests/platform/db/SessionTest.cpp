#include "DbFixture.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/FailureNotRefusal.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <libpq-fe.h>

#include <cstdio>
#include <string>

using namespace vorna::db;

namespace {

class SessionTest : public DbFixture {};

// Count of rows seen from a separate connection: what is really committed.
int committedRows(const char* table)
{
    return std::stoi(DbFixture::db().scalar(std::string("select count(*) from ") + table));
}

TEST_F(SessionTest, RegistryFindsSessionsCaseInsensitively)
{
    EXPECT_EQ(Session::find("data_base"), session.get());
    EXPECT_EQ(&Session::byName("DATA_BASE"), session.get());
    EXPECT_THROW(Session("Data_base"), DatabaseError);
    try {
        Session::byName("Nowhere");
        FAIL() << "no exception";
    } catch (const UnknownDatabase& e) {
        EXPECT_NE(std::string(e.what()).find("Nowhere"), std::string::npos);
    }
    session.reset();
    EXPECT_EQ(Session::find("Data_Base"), nullptr);
    Query q;
    q.setSql("select 1");
    EXPECT_THROW(q.open(), UnknownDatabase);
}

TEST_F(SessionTest, ParamsLinesAndSessionSettings)
{
    session->setParamValue("PASSWORD", "not-needed-on-the-socket");
    session->setParamValue("DEFAULT COMPANY", "1");
    EXPECT_EQ(session->paramValue("default company"), "1");
    int afterConnectRuns = 0;
    session->afterConnect = [&](Session& s) {
        ++afterConnectRuns;
        s.exec("select set_config('vorna.marca', 'ok', false)");
    };
    Query q;
    q.setSql("select current_setting('DateStyle') ds, current_setting('client_encoding') enc, "
             "current_setting('vorna.marca') marca");
    q.open(); // connects by itself
    EXPECT_EQ(afterConnectRuns, 1);
    EXPECT_TRUE(session->ownsConnection());
    EXPECT_EQ(q.fieldByName("DS").asString(), "ISO, YMD");
    EXPECT_EQ(q.fieldByName("enc").asString(), "UTF8");
    EXPECT_EQ(q.fieldByName("marca").asString(), "ok");
}

TEST_F(SessionTest, AttachedHandleIsNeverClosedAndSkipsAfterConnect)
{
    PGconn* host = db().connect();
    bool ran = false;
    session->afterConnect = [&](Session&) { ran = true; };
    session->attach(host);
    EXPECT_FALSE(session->ownsConnection());
    EXPECT_EQ(session->exec("select 41 + 1").get() != nullptr, true);
    session->close();
    EXPECT_FALSE(ran);
    EXPECT_EQ(PQstatus(host), CONNECTION_OK);
    PQfinish(host);
}

TEST_F(SessionTest, QuotesAndApostrophesReachTheServerLiterally)
{
    session->exec("create table t_txt (v text)");
    const QString tricky = QStringLiteral("O'Brien \"aspas\" ; drop table t_txt; -- :naoparam ção");
    Query ins;
    ins.sql() << "insert into t_txt values (:v)";
    ins.paramByName("v").setAsString(tricky);
    ins.execSql();
    EXPECT_EQ(ins.rowsAffected(), 1);
    Query sel;
    sel.sql() << "select v from t_txt where v = :v";
    sel.paramByName("V").setAsString(tricky);
    sel.open();
    ASSERT_EQ(sel.recordCount(), 1);
    EXPECT_EQ(sel.fieldByName("v").asString(), tricky);
}

TEST_F(SessionTest, EveryParameterTypeAndNullRoundTrips)
{
    session->exec("create table t_all (s varchar(40), i int4, l int8, f numeric(12,3), b boolean, d date, "
                  "ts timestamp, bl bytea, n numeric)");
    const QDateTime when(QDate(2026, 12, 15), QTime(8, 30, 15, 250));
    const QByteArray blob("\x00\x01\xff'\\x", 6);
    Query ins;
    ins.sql() << "insert into t_all values (:s, :i, :l, :f, :b, :d, :ts, :bl, :n)";
    ins.paramByName("s").setAsString("texto");
    ins.paramByName("i").setAsInteger(-12);
    ins.paramByName("l").setAsLargeInt(9'000'000'000LL);
    ins.paramByName("f").setAsFloat(104.5);
    ins.paramByName("b").setAsBoolean(true);
    ins.paramByName("d").setAsDate(QDate(2026, 2, 28));
    ins.paramByName("ts").setAsDateTime(when);
    ins.paramByName("bl").setValue(blob);
    ins.paramByName("n").setAsString("0"); // text into a numeric column, as the server converts it
    ins.execSql();
    for (const char* p : {"s", "i", "l", "f", "b", "d", "ts", "bl", "n"})
        ins.paramByName(p).clear();
    ins.execSql();

    EXPECT_EQ(db().scalar("select f::text from t_all where i = -12"), "104.500");
    Query q;
    q.sql() << "select * from t_all order by i nulls last";
    q.open();
    ASSERT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.fieldByName("s").asString(), "texto");
    EXPECT_EQ(q.fieldByName("s").size(), 40);
    EXPECT_EQ(q.fieldByName("i").dataType(), FieldType::Integer);
    EXPECT_EQ(q.fieldByName("i").asInteger(), -12);
    EXPECT_EQ(q.fieldByName("l").dataType(), FieldType::LargeInt);
    EXPECT_EQ(q.fieldByName("l").asLargeInt(), 9'000'000'000LL);
    EXPECT_THROW(q.fieldByName("l").asInteger(), DatasetError);
    EXPECT_EQ(q.fieldByName("f").dataType(), FieldType::Float);
    EXPECT_DOUBLE_EQ(q.fieldByName("f").asFloat(), 104.5);
    EXPECT_EQ(q.fieldByName("f").asString(), "104.5");
    EXPECT_TRUE(q.fieldByName("b").asBoolean());
    EXPECT_EQ(q.fieldByName("d").asDate(), QDate(2026, 2, 28));
    EXPECT_EQ(q.fieldByName("ts").asDateTime(), when);
    EXPECT_EQ(q.fieldByName("bl").asBytes(), blob);
    EXPECT_DOUBLE_EQ(q.fieldByName("n").asFloat(), 0.0);
    EXPECT_FALSE(q.fieldByName("n").isNull());
    q.next();
    for (Field* f : q.fields()) {
        EXPECT_TRUE(f->isNull()) << f->fieldName().toStdString();
        EXPECT_EQ(f->asString(), "");
        EXPECT_EQ(f->asInteger(), 0);
        EXPECT_EQ(f->asFloat(), 0.0);
    }
}

TEST_F(SessionTest, ZonedTimestampsBecomeLocalTime)
{
    session->exec("set TimeZone = 'America/Sao_Paulo'");
    Query q;
    q.sql() << "select timestamptz '2026-12-15 10:00:00.123456+00' z, timestamp '2026-12-15 10:00:00' l";
    q.open();
    EXPECT_EQ(q.fieldByName("z").asDateTime(),
              QDateTime(QDate(2026, 12, 15), QTime(10, 0, 0, 123), Qt::UTC).toLocalTime());
    EXPECT_EQ(q.fieldByName("l").asDateTime(), QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
    EXPECT_EQ(q.fieldByName("l").asString(), "15/12/2026 10:00:00");
}

TEST_F(SessionTest, EmptyTextBindsNullAndUntypedParametersFallBackToText)
{
    session->exec("create table t_num (n numeric)");
    Query ins;
    ins.sql() << "insert into t_num values (:n)";
    ins.paramByName("n").setAsString("");
    ins.execSql();
    EXPECT_EQ(db().scalar("select count(*) from t_num where n is null"), "1");

    // The server cannot type ":x IS NULL" by itself; outside and inside a transaction.
    for (bool inTransaction : {false, true}) {
        Query q;
        q.sql() << "select count(*) c from t_num where (:x is null or n = 1)";
        q.paramByName("x").setAsString("");
        if (inTransaction)
            session->startTransaction();
        q.open();
        EXPECT_EQ(q.fieldByName("c").asInteger(), 1);
        if (inTransaction) {
            session->exec("insert into t_num values (2)");
            session->commit(); // the transaction survived the first attempt
        }
    }
    EXPECT_EQ(committedRows("t_num"), 2);
}

// A statement the session ran before, from any query object, costs one
// round trip inside a transaction: no savepoint around a new first try,
// whether the server typed its text parameters or they had to go as text.
TEST_F(SessionTest, KnownStatementsCostOneRoundTripEachInsideATransaction)
{
    session->exec("create table t_ida (n numeric, t text)");
    const auto roda = [](const char* sql) {
        Query q;
        q.sql() << sql;
        q.paramByName("x").setAsString("a");
        q.open();
    };
    const char* tipada = "insert into t_ida (t) values (:x) returning t";
    // The server cannot type ":x is null" by itself: it goes as text.
    const char* comoTexto = "select count(*) from t_ida where (:x is null or t = 'a')";
    for (int i = 0; i < 3; ++i) {
        roda(tipada);
        roda(comoTexto);
    }
    const auto antes = session->roundTrips();
    session->startTransaction();
    roda(tipada);
    roda(comoTexto);
    session->commit();
    EXPECT_EQ(session->roundTrips() - antes, 4u); // BEGIN, two statements, COMMIT
    EXPECT_EQ(committedRows("t_ida"), 4);
}

TEST_F(SessionTest, InATransactionOnlyTheFirstQueryObjectOfATextTriesUntypedUnderASavepoint)
{
    // Each label builds its query objects anew inside a read-only
    // transaction: the session remembers the server's answer per text.
    session->exec("create table t_sp (n numeric)");
    std::FILE* trace = std::tmpfile();
    ASSERT_TRUE(trace);
    session->startTransaction();
    PQtrace(session->handle(), trace);
    for (int i = 0; i < 3; ++i) {
        Query rejeitado; // the server cannot type ":x is null"
        rejeitado.sql() << "select count(*) c from t_sp where (:x is null or n = 1)";
        rejeitado.paramByName("x").setAsString("");
        rejeitado.open();
        EXPECT_EQ(rejeitado.fieldByName("c").asInteger(), i);
        Query aceito; // the column types ":n"
        aceito.sql() << "insert into t_sp values (:n)";
        aceito.paramByName("n").setAsString("1");
        aceito.execSql();
    }
    PQuntrace(session->handle());
    session->commit();
    EXPECT_EQ(committedRows("t_sp"), 3);

    std::rewind(trace);
    std::string texto;
    for (int c; (c = std::fgetc(trace)) != EOF;)
        texto += char(c);
    std::fclose(trace);
    int savepoints = 0;
    for (auto i = texto.find("\"SAVEPOINT vorna_untyped\""); i != std::string::npos;
         i = texto.find("\"SAVEPOINT vorna_untyped\"", i + 1))
        ++savepoints;
    EXPECT_EQ(savepoints, 2); // one for each text, on its first query object
}

TEST_F(SessionTest, UnboundAndUnknownParametersFailBeforeAnythingIsSent)
{
    session->exec("create table t_unb (a int, b int)");
    Query q;
    q.sql() << "insert into t_unb values (:a, :b)";
    q.paramByName("a").setAsInteger(1);
    try {
        q.execSql();
        FAIL() << "no exception";
    } catch (const ParameterError& e) {
        EXPECT_EQ(e.serverMessage(), "Parameter 'b' has no value");
    }
    EXPECT_THROW(q.paramByName("c"), ParameterError);
    EXPECT_EQ(committedRows("t_unb"), 0);
    q.paramByName("b").clear(); // NULL on purpose is fine
    q.execSql();
    EXPECT_EQ(committedRows("t_unb"), 1);
}

TEST_F(SessionTest, ServerErrorsBecomeTypedExceptions)
{
    session->exec("create table t_err (id int primary key)");
    session->exec("insert into t_err values (1)");
    try {
        session->exec("insert into t_err values (1)");
        FAIL() << "no exception";
    } catch (const ConstraintViolation& e) {
        EXPECT_EQ(e.sqlState(), "23505");
        EXPECT_EQ(e.constraintName(), "t_err_pkey");
        EXPECT_EQ(e.statement(), "insert into t_err values (1)");
        EXPECT_NE(std::string(e.what()).find("23505"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("duplicate key"), std::string::npos);
    }
    try {
        session->exec("do $$ begin raise exception 'Ordem % encerrada', 12; end $$");
        FAIL() << "no exception";
    } catch (const RaisedError& e) {
        EXPECT_EQ(e.serverMessage(), "Ordem 12 encerrada");
    }
    try {
        session->exec("select * from nao_existe");
        FAIL() << "no exception";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.sqlState(), "42P01");
    }
}

TEST_F(SessionTest, AutocommitVersusRolledBackTransaction)
{
    session->exec("create table t_tx (v int)");
    session->exec("insert into t_tx values (1)");
    EXPECT_EQ(committedRows("t_tx"), 1); // committed by itself

    session->startTransaction();
    EXPECT_TRUE(session->inTransaction());
    session->exec("insert into t_tx values (2)");
    EXPECT_EQ(committedRows("t_tx"), 1); // not visible elsewhere yet
    session->rollback();
    EXPECT_FALSE(session->inTransaction());
    EXPECT_EQ(committedRows("t_tx"), 1);

    session->startTransaction();
    session->exec("insert into t_tx values (3)");
    session->commit();
    EXPECT_EQ(committedRows("t_tx"), 2);
}

TEST_F(SessionTest, NestedStartJoinsAndInnerRollbackRollsEverythingBack)
{
    session->exec("create table t_nest (v int)");
    session->startTransaction();
    session->startTransaction(); // joins
    session->exec("insert into t_nest values (1)");
    session->commit(); // inner level: nothing yet
    EXPECT_TRUE(session->inTransaction());
    EXPECT_EQ(committedRows("t_nest"), 0);
    session->commit();
    EXPECT_EQ(committedRows("t_nest"), 1);

    {
        Transaction outer(*session);
        session->exec("insert into t_nest values (2)");
        {
            Transaction inner(*session);
            session->exec("insert into t_nest values (3)");
        } // no commit: the whole transaction goes
        EXPECT_FALSE(session->inTransaction());
        EXPECT_THROW(outer.commit(), DatabaseError);
    }
    EXPECT_EQ(committedRows("t_nest"), 1);

    {
        Transaction outer(*session);
        Transaction inner(*session);
        session->exec("insert into t_nest values (4)");
        inner.commit();
        outer.commit();
    }
    EXPECT_EQ(committedRows("t_nest"), 2);
}

TEST_F(SessionTest, CommitOfASpoiltTransactionIsNoSuccess)
{
    session->exec("create table t_spoil (id int primary key)");
    session->startTransaction();
    session->exec("insert into t_spoil values (1)");
    EXPECT_THROW(session->exec("insert into t_spoil values (1)"), ConstraintViolation);
    EXPECT_THROW(session->commit(), DatabaseError);
    EXPECT_FALSE(session->inTransaction());
    EXPECT_EQ(committedRows("t_spoil"), 0);
}

TEST_F(SessionTest, TerminatedBackendGivesConnectionLostAndTheSessionReconnects)
{
    session->open();
    const std::string pid = [&] {
        Result r = session->exec("select pg_backend_pid()");
        return r.value(0, 0).toStdString();
    }();
    session->startTransaction();
    db().exec("select pg_terminate_backend(" + pid + ")");
    EXPECT_THROW(session->exec("select 1"), ConnectionLost);
    EXPECT_FALSE(session->isConnected());
    EXPECT_FALSE(session->inTransaction());
    Query q;
    q.sql() << "select 7 v";
    q.open(); // reconnects by itself
    EXPECT_EQ(q.fieldByName("v").asInteger(), 7);
}

TEST_F(SessionTest, ConnectionDroppedDuringCommitIsInDoubt)
{
    // A deferred trigger runs inside COMMIT and kills its own backend.
    session->exec("create table t_doubt (v int)");
    session->exec("create function t_doubt_kill() returns trigger language plpgsql as $$ "
                  "begin perform pg_terminate_backend(pg_backend_pid()); perform pg_sleep(1); return null; end $$");
    session->exec("create constraint trigger t_doubt_trg after insert on t_doubt deferrable initially deferred "
                  "for each row execute function t_doubt_kill()");
    session->startTransaction();
    session->exec("insert into t_doubt values (1)");
    EXPECT_THROW(session->commit(), CommitInDoubt);
    EXPECT_FALSE(session->inTransaction());
    EXPECT_FALSE(session->isConnected());
}

// The policy of steps whose failure is no reason to refuse: a server error
// gives the fallback, a lost connection still stops the caller, and an error
// that is not the database's is never swallowed.
TEST_F(SessionTest, FailureNotRefusalKeepsConnectionLossAndForeignErrors)
{
    const auto lookup = [&](const char* sql) {
        return unlessDatabaseFails("test look-up", QVariant(-1),
                                   [&]() -> QVariant { return session->exec(sql).value(0, 0); });
    };
    EXPECT_EQ(lookup("select 5").toInt(), 5);
    EXPECT_EQ(lookup("select * from no_such_table").toInt(), -1);
    EXPECT_EQ(lookup("select 1/0").toInt(), -1);

    bool ran = false;
    unlessDatabaseFails("test step", [&] {
        ran = true;
        session->exec("select no_such_column");
    });
    EXPECT_TRUE(ran);
    EXPECT_THROW(unlessDatabaseFails("test step", [] { throw std::logic_error("bug"); }), std::logic_error);

    const std::string pid = session->exec("select pg_backend_pid()").value(0, 0).toStdString();
    db().exec("select pg_terminate_backend(" + pid + ")");
    EXPECT_THROW(lookup("select 5"), ConnectionLost);
}

TEST_F(SessionTest, FloatHeldKeysBindAsIntegers)
{
    const struct {
        QVariant value;
        const char* type;
        const char* text;
    } cases[] = {
        {QVariant(1001.0), "bigint", "1001"},
        {QVariant(-7.0), "bigint", "-7"},
        {QVariant(2.5), "numeric", "2.5"},
        {QVariant(1e300), "numeric", ""}, // no key; sent as the number it is
        {QVariant::fromValue<qlonglong>(42), "bigint", "42"},
    };
    for (const auto& c : cases) {
        Query q;
        q.sql() << "select CAST(pg_typeof(:k) AS text) t, CAST(:k AS text) v";
        q.paramByName("k").setValue(keyValue(c.value));
        q.open();
        EXPECT_EQ(q.fieldByName("t").asString(), c.type) << c.text;
        if (*c.text) {
            EXPECT_EQ(q.fieldByName("v").asString(), c.text);
        }
    }
    EXPECT_EQ(keyValue(QVariant(QStringLiteral("15"))), QVariant(QStringLiteral("15")));
    EXPECT_TRUE(keyValue(QVariant()).isNull());
    EXPECT_TRUE(keyValue(QVariant(QMetaType(QMetaType::Double))).isNull());
}

// Statements the server holds prepared on a connection, asked past any session.
int preparedOn(PGconn* conn)
{
    PGresult* r = PQexec(conn, "select count(*) from pg_prepared_statements");
    const int n = std::atoi(PQgetvalue(r, 0, 0));
    PQclear(r);
    return n;
}

TEST_F(SessionTest, RepeatedStatementsArePreparedOnceAndGiveTheSameResults)
{
    session->exec("create table t_prep (id bigint primary key, v text)");
    for (int i = 1; i <= 20; ++i) {
        Query ins;
        ins.sql() << "insert into t_prep values (:id, :v)";
        ins.paramByName("id").setAsLargeInt(i);
        ins.paramByName("v").setAsString(QString("v%1").arg(i));
        ins.execSql();
    }
    // A new query object each time, as the label steps make them.
    for (int i = 1; i <= 20; ++i) {
        Query q;
        q.sql() << "select v from t_prep where id = :id";
        q.paramByName("id").setAsLargeInt(i);
        q.open();
        ASSERT_EQ(q.fieldByName("v").asString(), QString("v%1").arg(i));
    }
    EXPECT_EQ(session->preparedStatementCount(), 2u); // the insert and the select
    EXPECT_EQ(preparedOn(session->handle()), 2);
    session->exec("select 'run once'");
    EXPECT_EQ(session->preparedStatementCount(), 2u);
    // Other parameter types are another statement for the server.
    Query q;
    q.sql() << "select v from t_prep where id = :id";
    q.paramByName("id").setAsFloat(3);
    q.open();
    EXPECT_EQ(q.fieldByName("v").asString(), "v3");
}

TEST_F(SessionTest, PreparedStatementsSurviveTableChangesAndForeignDeallocation)
{
    session->exec("create table t_shape (id int)");
    session->exec("insert into t_shape values (1)");
    for (int i = 0; i < 3; ++i)
        session->exec("select * from t_shape");
    ASSERT_EQ(session->preparedStatementCount(), 1u);

    // A new column changes what "*" returns: the old plan no longer fits.
    session->exec("alter table t_shape add column extra text default 'x'");
    Result r = session->exec("select * from t_shape");
    EXPECT_EQ(PQnfields(r.get()), 2);
    EXPECT_EQ(r.value(0, 1), "x");

    // Another user of an attached connection throws every prepared statement away.
    for (int i = 0; i < 3; ++i)
        session->exec("select * from t_shape");
    PQclear(PQexec(session->handle(), "DEALLOCATE ALL"));
    r = session->exec("select * from t_shape");
    EXPECT_EQ(PQntuples(r.get()), 1);

    // Inside a transaction the error stands (the transaction cannot go on),
    // and the next run after it works again.
    for (int i = 0; i < 3; ++i)
        session->exec("select * from t_shape");
    PQclear(PQexec(session->handle(), "DEALLOCATE ALL"));
    session->startTransaction();
    EXPECT_THROW(session->exec("select * from t_shape"), DatabaseError);
    session->rollback();
    EXPECT_EQ(PQntuples(session->exec("select * from t_shape").get()), 1);
}

TEST_F(SessionTest, HostConnectionIsLeftWithoutOurPreparedStatements)
{
    PGconn* host = db().connect();
    // Screens opened one after another, each with the module's session on the host's connection.
    for (int tela = 0; tela < 3; ++tela) {
        Session modulo("Modulo");
        modulo.attach(host);
        for (int i = 0; i < 3; ++i) {
            modulo.exec("select 1 as um");
            modulo.exec("select 2 as dois");
        }
        EXPECT_EQ(preparedOn(host), 2);
        if (tela == 0)
            modulo.detach();
    }
    EXPECT_EQ(preparedOn(host), 0);
    EXPECT_EQ(PQstatus(host), CONNECTION_OK);
    PQfinish(host);
}

TEST_F(SessionTest, PreparedStatementsAreBoundedAndForgottenWithTheConnection)
{
    for (int n = 0; n < 200; ++n)
        for (int i = 0; i < 2; ++i)
            session->exec(QString("select %1 as n").arg(n));
    const int onServer = preparedOn(session->handle());
    EXPECT_LE(session->preparedStatementCount(), 128u);
    EXPECT_EQ(onServer, static_cast<int>(session->preparedStatementCount()));

    const std::string pid = session->exec("select pg_backend_pid()").value(0, 0).toStdString();
    db().exec("select pg_terminate_backend(" + pid + ")");
    EXPECT_THROW(session->exec("select 1"), ConnectionLost);
    EXPECT_EQ(session->preparedStatementCount(), 0u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(session->exec("select 199 as n").value(0, 0), "199");
}

TEST(PreparedStatementsTest, OnlyQueriesAndDataChangesArePrepared)
{
    const struct {
        const char* text;
        bool prepared;
    } cases[] = {
        {"SELECT 1", true},
        {"  select /*PRG #8214*/ 1", true},
        {"/* note */ -- line\n insert into t values ($1)", true},
        {" UPDATE t set a = 1", true},
        {"delete from t", true},
        {"WITH x AS (select 1) select * from x", true},
        {"values (1)", true},
        {"BEGIN", false},
        {"SET ROLE vorna_user", false},
        {"create table t (a int)", false},
        {"SAVEPOINT s", false},
        {"", false},
        {"/* only a comment", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PreparedStatements::worthPreparing(c.text), c.prepared) << c.text;
}

TEST_F(SessionTest, UnreachableServerIsAClearErrorWithoutThePassword)
{
    Session other("Elsewhere");
    other.setParams(
        {"SERVER NAME=host=/nonexistent/socket port=1 dbname=x", "USER NAME=u", "PASSWORD=segredo-muito-secreto"});
    try {
        other.open();
        FAIL() << "no exception";
    } catch (const ConnectionLost& e) {
        EXPECT_EQ(e.sqlState(), "08001");
        EXPECT_EQ(std::string(e.what()).find("segredo"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("Elsewhere"), std::string::npos);
    }
    EXPECT_FALSE(other.isConnected());
}

} // namespace
