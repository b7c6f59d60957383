#pragma once

#include "platform/db/ParamList.h"
#include "platform/db/PreparedStatements.h"
#include "platform/db/ReconnectPolicy.h"
#include "platform/db/Result.h"
#include "platform/db/SqlStatement.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

struct pg_conn;

namespace vorna::db {

// A named database connection (the BDE database component). Every query names
// its database; the name is looked up in a process-wide registry where names
// compare case-insensitively ("Data_Base" == "data_base").
//
// The session either owns a libpq connection made from its parameter list
// ("SERVER NAME" = libpq connection string or URI without credentials,
// "USER NAME", "PASSWORD"; other lines are kept as they are) or uses a foreign
// handle given by attach(), which it never closes.
//
// Autocommit: every statement commits by itself unless a transaction is open.
// startTransaction() joins an open transaction (depth counter); commit() commits
// when the outermost level commits; rollback() rolls the whole transaction back.
//
// Statements: a query or data change the session runs a second time is
// prepared on its connection and runs prepared from then on (see
// PreparedStatements); a one-off statement runs unnamed.
//
// Threads: one libpq connection serves one thread at a time, so every statement
// runs under the session's recursive mutex. An explicit transaction belongs to
// the thread that started it: while it is open, the statements and
// transactions of every other thread on this session wait until it ends
// (commit, rollback or a lost connection), so they never land in it; for those
// threads inTransaction() is false, and their commit() or rollback() of it is
// an error (TransactionOfAnotherThread). A thread holding a transaction must
// therefore not wait for another thread that uses the same session. A thread
// that must not wait uses a session of its own. close() closes the session's
// queries: call it while no other thread works on them.
//
// Lost connections: the statement that finds the line down fails
// (ConnectionLost, or CommitInDoubt during COMMIT) and is never sent again by
// the session. The next statement connects anew under the session's
// ReconnectPolicy: with a bound, it tries again after short pauses until the
// server answers (a standby promoted, with "target_session_attrs=read-write"
// and several hosts in "SERVER NAME") or the bound has passed. The first
// connection of a session is tried once, so a wrong password fails at once.
class Session final {
public:
    explicit Session(QString databaseName); // throws DatabaseError on a duplicate name
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // nullptr when no session has that name.
    static Session* find(const QString& databaseName);
    // Throws UnknownDatabase "Database 'X' not found".
    static Session& byName(const QString& databaseName);

    const QString& databaseName() const { return m_name; }

    const QStringList& params() const { return m_params; }
    void setParams(const QStringList& params) { m_params = params; }
    // Value of the "NAME=value" line (name compared case-insensitively); "" when absent.
    QString paramValue(const QString& name) const;
    void setParamValue(const QString& name, const QString& value);

    // Runs once after each connection this session makes itself (never on attach).
    std::function<void(Session&)> afterConnect;

    // Connects from the parameters (no-op when connected). Sets DateStyle ISO/YMD,
    // client_encoding UTF8 and application_name. Throws ConnectionLost (08001)
    // when the server cannot be reached; the password is never part of the text.
    void open();
    // Closes the datasets of this session first, then the connection (a foreign
    // handle is only let go).
    void close();
    // Uses the host's connection. Replaces (closes) a connection of our own.
    void attach(pg_conn* handle);
    // Lets go of an attached handle without closing it.
    void detach();
    // Whether a lost attached handle may be re-established in place (PQreset:
    // same pointer, same options, a new server process), after which
    // afterConnect runs on it. Only where the handle's owner allows it.
    void setResetOfAttachedAllowed(bool allowed) { m_resetAttached = allowed; }

    const ReconnectPolicy& reconnectPolicy() const { return m_reconnect; }
    void setReconnectPolicy(const ReconnectPolicy& policy) { m_reconnect = policy; }
    // How long this session has been waiting for its server to come back;
    // empty while it is not. Safe from any thread (the session's own mutex
    // is held by the waiting thread).
    std::optional<std::chrono::milliseconds> reconnectingFor() const;
    // The longest such wait among all sessions of the process; empty when none waits.
    static std::optional<std::chrono::milliseconds> longestReconnectWait();
    pg_conn* handle() const { return m_conn; }
    bool isConnected() const;
    bool ownsConnection() const { return m_conn && m_owned; }

    // Waits while another thread's transaction is open. readOnly: a
    // transaction started here refuses every write ("BEGIN READ ONLY", in the
    // same round trip); joining an open one leaves it as it is.
    void startTransaction(bool readOnly = false);
    void commit();   // at the outermost level only; throws CommitInDoubt when the line drops
    void rollback(); // whole transaction; no-op when none is open
    // Whether the calling thread has a transaction open on this session.
    bool inTransaction() const;
    // Threads waiting for another thread's transaction to end (for tests and diagnostics).
    int waitingThreads() const { return m_waiting.load(); }
    // Counts BEGINs, so a guard can tell whether "its" transaction still runs.
    std::uint64_t transactionSerial() const { return m_txSerial; }

    // One-shot statements. Parameters are matched by name. A session that is not
    // connected connects first.
    Result exec(const QString& sql, const ParamList& params = {});
    Result exec(const SqlStatement& statement, const ParamList& params);

    // Closes every query that names this database.
    void closeDatasets();

    // Statements this session keeps prepared on its connection (for tests).
    std::size_t preparedStatementCount() const;
    // Requests sent to the server and answered, each one round trip (every
    // statement, BEGIN and COMMIT, preparing a statement): what benchmarks
    // count per box.
    std::uint64_t roundTrips() const { return m_roundTrips.load(std::memory_order_relaxed); }

    std::recursive_mutex& mutex() const { return m_mutex; }

private:
    Result run(const SqlStatement& statement, const ParamList& params);
    Result send(const SqlStatement& statement, const ParamList& params, bool textForUntyped, bool* untypedRejected);
    // Runs through a statement prepared on the connection; nullptr when the
    // statement is to run unnamed this time.
    pg_result* execPrepared(const std::string& key, const std::string& text, int count, const unsigned int* types,
                            const char* const* values, const int* lengths, const int* formats);
    void deallocate(const std::list<std::string>& names);
    void learnUntyped(const std::string& text, SqlStatement::UntypedParams state);
    static constexpr std::size_t kUntypedLearnedCapacity = 1024;
    // The connection changed or was lost: its prepared statements are gone.
    void forgetPrepared() { m_prepared.clear(); }
    // Letting go of a connection that lives on (the host's): its prepared
    // statements are deallocated, or every hand-over would leave more behind.
    void releasePrepared();
    Result runCommand(const char* sql, bool duringCommit);
    [[noreturn]] void fail(pg_result* result, const QString& statement, bool duringCommit);
    void ensureConnected();
    // Connects again under the reconnect policy after the connection was lost.
    void reconnect();
    // Re-establishes a lost attached handle in place, where allowed.
    void resetAttached();
    void connectionBroke();
    // The session's mutex, taken once no other thread's transaction is open.
    std::unique_lock<std::recursive_mutex> lockForThisThread();
    bool openedByOtherThread() const;
    [[noreturn]] void refuseOtherThreadsTransaction(const char* what) const;
    void transactionEnded();

    QString m_name;
    QStringList m_params;
    pg_conn* m_conn = nullptr;
    bool m_owned = false;
    bool m_resetAttached = false;
    bool m_lost = false; // a connection was lost and not yet made again
    ReconnectPolicy m_reconnect = ReconnectPolicy::processDefault();
    std::atomic<std::int64_t> m_waitingSinceNs{0}; // steady clock; 0: not waiting
    int m_depth = 0;
    std::uint64_t m_txSerial = 0;
    std::thread::id m_txOwner; // the thread whose transaction is open, if any
    PreparedStatements m_prepared;
    // Whether the server typed a statement's text parameters by itself, by
    // statement text: learned once per session, so a statement run again
    // inside a transaction needs no savepoint around a first try.
    std::unordered_map<std::string, SqlStatement::UntypedParams> m_untypedLearned;
    std::atomic<std::uint64_t> m_roundTrips{0};
    mutable std::recursive_mutex m_mutex;
    std::condition_variable_any m_txEnded;
    std::atomic<int> m_waiting{0};
};

} // namespace vorna::db
