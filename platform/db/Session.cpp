/*
 * Runs SQL over libpq for named sessions kept in a process-wide registry, and manages each
 * session's connection, transactions and prepared statements. Public calls take the session's
 * recursive mutex; exec and startTransaction do so through lockForThisThread, which first waits
 * out another thread's transaction. run() then decides how text parameters are typed, send()
 * encodes them and chooses a prepared or an unnamed run, and fail() turns an error result into an
 * exception. ensureConnected() precedes each statement and, after a lost connection, retries
 * open() through reconnect() under the ReconnectPolicy. transactionEnded() resets depth and owner
 * and wakes waiting threads whenever a transaction or connection ends.
 */
#include "platform/db/Session.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/ValueText.h"

#include <QCoreApplication>
#include <QHash>
#include <QVarLengthArray>

#include <libpq-fe.h>

#include <QScopeGuard>

#include <cstring>

namespace vorna::db {

namespace {

// Built-in PostgreSQL type oids used to tag parameters; a tag of 0 leaves the type for the server
// to infer.
constexpr Oid kInt8 = 20;
constexpr Oid kText = 25;
constexpr Oid kBool = 16;
constexpr Oid kNumeric = 1700;
constexpr Oid kDate = 1082;
constexpr Oid kTimestamp = 1114;
constexpr Oid kBytea = 17;

// Maps normalised names to live sessions; the mutex guards the hash for constructors, destructors,
// lookups and longestReconnectWait.
struct Registry {
    std::mutex mutex;
    QHash<QString, Session*> sessions;
};

Registry& registry()
{
    // A function-local static is built on first use, so the registry exists before the first
    // session registers.
    static Registry instance;
    return instance;
}

// Trimming and lower-casing make " Data_Base" and "data_base" the same key.
QString registryKey(const QString& name)
{
    return name.trimmed().toLower();
}

// Parameter values in the form libpq takes them; kept alive for one call.
struct BoundParams {
    QVarLengthArray<Oid, 16> types;
    QVarLengthArray<QByteArray, 16> storage;
    QVarLengthArray<const char*, 16> values;
    QVarLengthArray<int, 16> lengths;
    QVarLengthArray<int, 16> formats;
    bool hasUntyped = false;
};

// Appends one parameter: its type oid, its text form (binary only for Blob), length and format,
// and a null value pointer for NULL. Example: an Integer 42 becomes int8 with bytes "42"; a String
// "" becomes NULL.
void encode(const Param& p, BoundParams& out, bool textForUntyped)
{
    Oid type = 0;
    QByteArray bytes;
    int format = 0;
    bool null = p.isNull();
    switch (p.dataType()) {
    case FieldType::Unknown:
    case FieldType::String:
    case FieldType::Memo:
        // An empty text is NULL, as it always was for this plant's data.
        if (!null) {
            bytes = p.value().toString().toUtf8();
            null = bytes.isEmpty();
        }
        type = textForUntyped ? kText : 0;
        // Only a type-0 parameter counts as untyped, and once set the flag stays set for the rest
        // of the statement.
        out.hasUntyped = out.hasUntyped || !textForUntyped;
        break;
    case FieldType::Integer:
    case FieldType::LargeInt:
        type = kInt8;
        if (!null)
            bytes = QByteArray::number(p.value().toLongLong());
        break;
    case FieldType::Float:
        type = kNumeric;
        if (!null)
            bytes = floatToText(p.value().toDouble()).toLatin1();
        break;
    case FieldType::Boolean:
        type = kBool;
        if (!null)
            bytes = p.value().toBool() ? "t" : "f";
        break;
    case FieldType::Date:
        type = kDate;
        if (!null)
            bytes = p.value().toDate().toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
        break;
    case FieldType::DateTime:
        type = kTimestamp;
        if (!null)
            bytes = p.value().toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
        break;
    case FieldType::Blob:
        type = kBytea;
        // Blob bytes go in binary format, the one case where libpq reads the length; text values
        // are read up to their terminating zero.
        format = 1;
        if (!null)
            bytes = p.value().toByteArray();
        break;
    }
    out.types.append(type);
    out.storage.append(bytes);
    out.lengths.append(static_cast<int>(bytes.size()));
    out.formats.append(format);
    out.values.append(nullptr);
    // A non-NULL value with no bytes, such as an empty Blob, gets "" so it is sent as empty rather
    // than NULL.
    if (!null)
        out.values.back() = out.storage.back().isNull() ? "" : out.storage.back().constData();
}

} // namespace

// Registers under the normalised key while holding the registry lock; on a duplicate it throws
// before inserting, so the first session keeps the name.
Session::Session(QString databaseName) : m_name(std::move(databaseName))
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const QString key = registryKey(m_name);
    if (r.sessions.contains(key))
        throw DatabaseError(QStringLiteral("Duplicate database name '%1'").arg(m_name));
    r.sessions.insert(key, this);
}

Session::~Session()
{
    {
        // Unregisters before closing, so find() no longer returns a session being torn down.
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        r.sessions.remove(registryKey(m_name));
    }
    try {
        close();
    } catch (...) {
        // A destructor must not throw; the connection is let go either way.
    }
}

Session* Session::find(const QString& databaseName)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // value() with a default returns nullptr for an unknown name without inserting it.
    return r.sessions.value(registryKey(databaseName), nullptr);
}

Session& Session::byName(const QString& databaseName)
{
    if (Session* s = find(databaseName))
        return *s;
    throw UnknownDatabase(QStringLiteral("Database '%1' not found").arg(databaseName));
}

// Takes the first line whose text before its first '=' matches once trimmed, case-insensitively,
// and returns the rest untrimmed; lines without '=' are skipped. Example: " user name =bob" with
// "USER NAME" gives "bob".
QString Session::paramValue(const QString& name) const
{
    for (const QString& line : m_params) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

// The first matching line keeps its own spelling of the name, so "user name=x" becomes "user
// name=y"; without a match a new line is appended.
void Session::setParamValue(const QString& name, const QString& value)
{
    for (QString& line : m_params) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            line = line.left(eq + 1) + value;
            return;
        }
    }
    m_params.append(name + u'=' + value);
}

bool Session::isConnected() const
{
    std::lock_guard lock(m_mutex);
    return m_conn && PQstatus(m_conn) == CONNECTION_OK;
}

// A broken attached handle is reset in place or reported, since the session must not finish a
// handle it does not own; a broken owned one is finished before connecting fresh.
void Session::open()
{
    std::lock_guard lock(m_mutex);
    if (m_conn) {
        if (PQstatus(m_conn) == CONNECTION_OK)
            return;
        if (!m_owned) {
            resetAttached();
            return;
        }
        PQfinish(m_conn);
        m_conn = nullptr;
    }
    const QByteArray server = paramValue(QStringLiteral("SERVER NAME")).trimmed().toUtf8();
    const QByteArray user = paramValue(QStringLiteral("USER NAME")).trimmed().toUtf8();
    // Unlike server and user, the password is not trimmed, so surrounding spaces stay part of it.
    const QByteArray password = paramValue(QStringLiteral("PASSWORD")).toUtf8();
    QByteArray appName = QCoreApplication::applicationName().toUtf8();
    if (appName.isEmpty())
        appName = "vorna";

    // The server name is expanded first; what follows overrides it.
    QVarLengthArray<const char*, 10> keys;
    QVarLengthArray<const char*, 10> values;
    keys << "dbname";
    values << server.constData();
    if (!user.isEmpty()) {
        keys << "user";
        values << user.constData();
    }
    if (!password.isEmpty()) {
        keys << "password";
        values << password.constData();
    }
    // A connect_timeout written in the server string is kept; otherwise 10 seconds is added so an
    // unreachable host does not hold the thread without limit.
    if (!server.contains("connect_timeout")) {
        keys << "connect_timeout";
        values << "10";
    }
    keys << "application_name"
         << "client_encoding"
         << "options";
    // The ISO, YMD date style matches the yyyy-MM-dd form that encode() sends dates in.
    values << appName.constData() << "UTF8"
           << "-c DateStyle=ISO,YMD";
    // Both arrays end with nullptr, which libpq reads as the end of the list.
    keys << nullptr;
    values << nullptr;

    // An expand_dbname of 1 lets the dbname entry be a whole connection string or URI whose
    // settings the later entries override.
    PGconn* conn = PQconnectdbParams(keys.constData(), values.constData(), 1);
    if (!conn || PQstatus(conn) != CONNECTION_OK) {
        // The message is read before PQfinish frees the connection; PQfinish ignores a null
        // pointer.
        const QString message =
            conn ? QString::fromUtf8(PQerrorMessage(conn)).trimmed() : QStringLiteral("out of memory");
        PQfinish(conn);
        throw ConnectionLost(QStringLiteral("Cannot connect database '%1': %2").arg(m_name, message),
                             QStringLiteral("08001"));
    }
    m_conn = conn;
    m_owned = true;
    m_lost = false;
    // A fresh connection has no transaction and none of the old prepared statements;
    // transactionEnded also wakes threads blocked on a transaction of the lost one.
    transactionEnded();
    forgetPrepared();
    if (afterConnect) {
        // If afterConnect throws, the connection is dropped so the next statement connects again
        // and reruns afterConnect.
        try {
            afterConnect(*this);
        } catch (...) {
            PQfinish(m_conn);
            m_conn = nullptr;
            m_owned = false;
            transactionEnded();
            throw;
        }
    }
}

void Session::resetAttached()
{
    // Without permission it throws ConnectionLost and leaves the handle untouched for its owner.
    if (!m_resetAttached)
        throw ConnectionLost(QStringLiteral("The connection of database '%1' was lost").arg(m_name),
                             QStringLiteral("08003"));
    // The owner's pointer stays valid; its server process, session settings
    // and prepared statements are new.
    PQreset(m_conn);
    // Cleared before the status check: whether or not the reset worked, the old server session and
    // its state are gone.
    transactionEnded();
    forgetPrepared();
    if (PQstatus(m_conn) != CONNECTION_OK)
        throw ConnectionLost(QStringLiteral("Cannot connect database '%1' again: %2")
                                 .arg(m_name, QString::fromUtf8(PQerrorMessage(m_conn)).trimmed()),
                             QStringLiteral("08001"));
    m_lost = false;
    if (afterConnect)
        afterConnect(*this);
}

std::optional<std::chrono::milliseconds> Session::reconnectingFor() const
{
    // Atomic, so another thread can read the wait while the waiting thread holds the session
    // mutex. Example: a start 1.5 s ago gives 1500 ms.
    const std::int64_t since = m_waitingSinceNs.load(std::memory_order_acquire);
    if (since == 0)
        return std::nullopt;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now - std::chrono::nanoseconds(since));
}

std::optional<std::chrono::milliseconds> Session::longestReconnectWait()
{
    Registry& r = registry();
    // The registry lock keeps a session from unregistering while its wait is being read.
    std::lock_guard lock(r.mutex);
    std::optional<std::chrono::milliseconds> longest;
    for (const Session* s : std::as_const(r.sessions)) {
        const auto waited = s->reconnectingFor();
        if (waited && (!longest || *waited > *longest))
            longest = waited;
    }
    return longest;
}

void Session::close()
{
    // Queries are closed before the session lock is taken.
    closeDatasets();
    std::lock_guard lock(m_mutex);
    // Clearing m_lost makes the next statement a first connection, tried once, rather than a
    // reconnect wait.
    m_lost = false;
    if (m_conn && m_owned)
        PQfinish(m_conn);
    else
        releasePrepared();
    m_conn = nullptr;
    m_owned = false;
    transactionEnded();
    forgetPrepared();
}

void Session::attach(pg_conn* handle)
{
    std::lock_guard lock(m_mutex);
    // An owned connection is finished; a previous foreign handle only loses this session's
    // prepared statements and is let go.
    if (m_conn && m_owned)
        PQfinish(m_conn);
    else
        releasePrepared();
    m_conn = handle;
    m_owned = false;
    m_lost = false;
    forgetPrepared();
    // Read before transactionEnded() resets the depth. With a handle inside the host's
    // transaction, depth 1 means the attaching thread's commit() sends COMMIT.
    const auto tx = handle ? PQtransactionStatus(handle) : PQTRANS_IDLE;
    transactionEnded();
    // A handle that comes inside a transaction brings it to the attaching thread.
    if (tx == PQTRANS_INTRANS || tx == PQTRANS_INERROR) {
        m_depth = 1;
        m_txOwner = std::this_thread::get_id();
    }
}

void Session::detach()
{
    std::lock_guard lock(m_mutex);
    // An owned connection stays open; only a foreign handle is released.
    if (m_owned)
        return;
    releasePrepared();
    m_conn = nullptr;
    m_lost = false;
    transactionEnded();
    forgetPrepared();
}

void Session::closeDatasets()
{
    Query::closeQueriesOf(m_name);
}

bool Session::inTransaction() const
{
    std::lock_guard lock(m_mutex);
    return m_depth > 0 && m_txOwner == std::this_thread::get_id();
}

bool Session::openedByOtherThread() const
{
    // Callers hold m_mutex; depth zero means no transaction, whatever m_txOwner holds.
    return m_depth > 0 && m_txOwner != std::this_thread::get_id();
}

std::unique_lock<std::recursive_mutex> Session::lockForThisThread()
{
    std::unique_lock lock(m_mutex);
    // A thread already holding the mutex passed this wait when it took it, and
    // no other thread can have opened a transaction since: the wait below
    // never runs with the mutex held more than once.
    if (openedByOtherThread()) {
        // m_waiting feeds waitingThreads(); wait() releases the mutex while blocked and rechecks
        // after each notify_all from transactionEnded().
        ++m_waiting;
        m_txEnded.wait(lock, [this] { return !openedByOtherThread(); });
        --m_waiting;
    }
    return lock;
}

void Session::refuseOtherThreadsTransaction(const char* what) const
{
    throw TransactionOfAnotherThread(
        QStringLiteral("Cannot %1 the transaction of database '%2': another thread started it")
            .arg(QLatin1String(what), m_name));
}

void Session::transactionEnded()
{
    // Callers hold the mutex; every waiter wakes and rechecks, and only those no longer blocked by
    // another thread's transaction go on.
    m_depth = 0;
    m_txOwner = {};
    m_txEnded.notify_all();
}

void Session::ensureConnected()
{
    // Called with the mutex held before each statement. A session with no loss, or a bound of
    // zero, goes to open() and tries once; only a lost connection with a positive bound waits in
    // reconnect().
    if (m_conn && PQstatus(m_conn) == CONNECTION_OK)
        return;
    if (m_conn)
        m_lost = true; // it broke while no statement ran
    if (m_lost && m_reconnect.bound.count() > 0)
        reconnect();
    else
        open();
}

void Session::reconnect()
{
    const auto start = std::chrono::steady_clock::now();
    m_waitingSinceNs.store(std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count(),
                           std::memory_order_release);
    // The guard clears the start time on both return and throw, so reconnectingFor() goes empty
    // either way.
    const auto waitOver = qScopeGuard([this] { m_waitingSinceNs.store(0, std::memory_order_release); });
    for (int failed = 1;; ++failed) {
        try {
            open();
            return;
        } catch (const ConnectionLost& e) {
            const auto pause = m_reconnect.pauseAfter(failed);
            const auto waited = std::chrono::steady_clock::now() - start;
            // A pause that would cross the bound ends the wait. If pauseAfter gives 100, 200 and
            // 400 ms and the bound is 500 ms: failure 1 at about 0 ms sleeps 100, failure 2 at
            // about 100 ms sleeps 200, failure 3 at about 300 ms finds 300 + 400 > 500 and throws.
            if (waited + pause > m_reconnect.bound)
                throw ConnectionLost(QStringLiteral("Database '%1' did not answer for %2 s (%3 attempts): %4")
                                         .arg(m_name)
                                         .arg(std::chrono::duration_cast<std::chrono::seconds>(waited).count())
                                         .arg(failed)
                                         .arg(e.serverMessage()),
                                     e.sqlState());
            ReconnectPolicy::notifyWaiting();
            std::this_thread::sleep_for(pause);
        }
    }
}

void Session::connectionBroke()
{
    // Sets m_lost so the next ensureConnected reconnects under the policy; a foreign handle is
    // kept so open() can reset it or report it.
    m_lost = true;
    transactionEnded();
    forgetPrepared();
    if (m_owned && m_conn) {
        PQfinish(m_conn);
        m_conn = nullptr;
        m_owned = false;
    }
}

void Session::fail(pg_result* result, const QString& statement, bool duringCommit)
{
    // Holding the result in a Result frees it when the exception leaves.
    Result owner(result);
    try {
        detail::throwSqlError(result, m_conn, statement, duringCommit);
    } catch (const ConnectionLost&) {
        // Only a lost connection also tears down the session's connection state before rethrowing.
        connectionBroke();
        throw;
    }
}

Result Session::runCommand(const char* sql, bool duringCommit)
{
    ensureConnected();
    ++m_roundTrips;
    PGresult* res = PQexec(m_conn, sql);
    // A null result from libpq counts as a fatal error; duringCommit is passed on so a failed
    // COMMIT can be reported as CommitInDoubt.
    const auto status = res ? PQresultStatus(res) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        fail(res, QString::fromLatin1(sql), duringCommit);
    return Result(res);
}

void Session::startTransaction(bool readOnly)
{
    const auto lock = lockForThisThread();
    // Only the outermost call sends BEGIN; if it fails, depth and owner stay unchanged. Example:
    // two nested calls give depth 2 and one BEGIN.
    if (m_depth == 0) {
        runCommand(readOnly ? "BEGIN READ ONLY" : "BEGIN", false);
        ++m_txSerial;
        m_txOwner = std::this_thread::get_id();
    }
    ++m_depth;
}

void Session::commit()
{
    // A plain lock rather than lockForThisThread: a thread that does not own the transaction is
    // refused instead of made to wait.
    std::lock_guard lock(m_mutex);
    if (m_depth == 0)
        return;
    if (openedByOtherThread())
        refuseOtherThreadsTransaction("commit");
    if (m_depth > 1) {
        --m_depth;
        return;
    }
    // State is reset before COMMIT is sent, so even when COMMIT fails the session holds no
    // transaction and waiting threads go on.
    transactionEnded();
    Result res = runCommand("COMMIT", true);
    // The server answers ROLLBACK to a COMMIT of a transaction that a failed
    // statement had already spoilt: that is no success.
    if (std::strcmp(PQcmdStatus(res.get()), "ROLLBACK") == 0)
        throw DatabaseError(QStringLiteral("The transaction was rolled back because a statement in it failed"),
                            QStringLiteral("25P02"), {}, {}, QStringLiteral("COMMIT"));
}

void Session::rollback()
{
    std::lock_guard lock(m_mutex);
    if (m_depth == 0)
        return;
    if (openedByOtherThread())
        refuseOtherThreadsTransaction("roll back");
    // At any depth the whole transaction ends; the outer levels' later commit() calls find depth
    // zero and return.
    transactionEnded();
    try {
        runCommand("ROLLBACK", false);
    } catch (const ConnectionLost&) {
        // The server drops an open transaction with the connection.
    }
}

Result Session::exec(const QString& sql, const ParamList& params)
{
    // The text is parsed again on each call.
    return exec(SqlStatement::parse(sql), params);
}

Result Session::exec(const SqlStatement& statement, const ParamList& params)
{
    const auto lock = lockForThisThread();
    return run(statement, params);
}

Result Session::send(const SqlStatement& statement, const ParamList& params, bool textForUntyped, bool* untypedRejected)
{
    BoundParams bound;
    const QStringList& names = statement.paramNames();
    // Placeholders are looked up in statement order; a missing or unbound parameter throws before
    // anything is sent.
    for (const QString& name : names) {
        const Param* p = params.findParam(name);
        if (!p || !p->isBound())
            throw ParameterError(QStringLiteral("Parameter '%1' has no value").arg(name), {}, {}, {},
                                 statement.source());
        encode(*p, bound, textForUntyped);
    }
    const std::string& text = statement.text();
    const int count = static_cast<int>(names.size());
    std::string key;
    PGresult* res = nullptr;
    // A statement worth preparing goes through execPrepared; nullptr from it means this run goes
    // unnamed with text results.
    if (PreparedStatements::worthPreparing(text)) {
        key = PreparedStatements::key(text, bound.types.constData(), count);
        res = execPrepared(key, text, count, bound.types.constData(), bound.values.constData(),
                           bound.lengths.constData(), bound.formats.constData());
    }
    const bool unnamed = res == nullptr;
    if (unnamed) {
        ++m_roundTrips;
        res = PQexecParams(m_conn, text.c_str(), count, bound.types.constData(), bound.values.constData(),
                           bound.lengths.constData(), bound.formats.constData(), 0);
    }
    const auto status = res ? PQresultStatus(res) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY) {
        // A successful unnamed run of a preparable statement is noted so a later run can prepare
        // it.
        if (unnamed && !key.empty())
            m_prepared.noteUnnamedRun(key);
        return Result(res);
    }
    // 42P18 counts only when some parameter went untyped and the caller asked to hear of it; the
    // result is freed and an empty Result tells run() to retry with text types.
    if (untypedRejected && bound.hasUntyped && res) {
        const char* state = PQresultErrorField(res, PG_DIAG_SQLSTATE);
        if (state && std::strcmp(state, "42P18") == 0) {
            PQclear(res);
            *untypedRejected = true;
            return Result();
        }
    }
    fail(res, QString::fromStdString(statement.text()), false);
}

PGresult* Session::execPrepared(const std::string& key, const std::string& text, int count, const unsigned int* types,
                                const char* const* values, const int* lengths, const int* formats)
{
    std::list<std::string> evicted;
    // use() may push older entries out; their server statements are deallocated before this one
    // runs.
    const PreparedStatements::Entry entry = m_prepared.use(key, evicted);
    deallocate(evicted);
    std::string name = entry.name;
    if (name.empty()) {
        // An entry without a name is not yet prepared: it is prepared only when dueForPreparing
        // says so, otherwise nullptr sends it unnamed.
        if (!PreparedStatements::dueForPreparing(entry))
            return nullptr;
        // Its unnamed run succeeded before, so preparing it fails only with
        // what the run itself would now fail with; that error is the answer.
        name = PreparedStatements::newName();
        ++m_roundTrips;
        PGresult* prepared = PQprepare(m_conn, name.c_str(), text.c_str(), count, types);
        if (!prepared || PQresultStatus(prepared) != PGRES_COMMAND_OK) {
            m_prepared.forget(key);
            // A failed prepare returns its error result as the statement's own;
            // PQmakeEmptyPGresult supplies a fatal result when libpq returned none.
            return prepared ? prepared : PQmakeEmptyPGresult(m_conn, PGRES_FATAL_ERROR);
        }
        PQclear(prepared);
        m_prepared.setName(key, name);
    }
    ++m_roundTrips;
    PGresult* res = PQexecPrepared(m_conn, name.c_str(), count, values, lengths, formats, 0);
    const char* state = res ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
    // The statement is gone from the server (deallocated by another user of
    // the connection), or the tables changed so that its result would. Nothing
    // ran: outside a transaction it runs again unnamed; inside one the
    // transaction is spoilt anyway and the error stands.
    if (state && (std::strcmp(state, "26000") == 0 || std::strcmp(state, "0A000") == 0)) {
        m_prepared.forget(key);
        if (PQtransactionStatus(m_conn) == PQTRANS_IDLE) {
            // For 0A000 the statement still exists on the server and is deallocated; for 26000 it
            // is already gone.
            if (std::strcmp(state, "0A000") == 0)
                deallocate({name});
            PQclear(res);
            ++m_roundTrips;
            // Runs unnamed with the same bound values; its result, success or error, is returned
            // as it is.
            return PQexecParams(m_conn, text.c_str(), count, types, values, lengths, formats, 0);
        }
    }
    return res;
}

void Session::deallocate(const std::list<std::string>& names)
{
    // Only while the connection can take a statement; otherwise the server
    // keeps them until the connection ends, which does no harm.
    for (const std::string& name : names) {
        if (PQtransactionStatus(m_conn) == PQTRANS_INERROR || PQstatus(m_conn) != CONNECTION_OK)
            return;
        ++m_roundTrips;
        // The DEALLOCATE result is cleared at once and its errors are not reported.
        PQclear(PQexec(m_conn, ("DEALLOCATE " + name).c_str()));
    }
}

void Session::releasePrepared()
{
    // Deallocation needs a handle; the bookkeeping is cleared either way.
    if (m_conn)
        deallocate(m_prepared.names());
    m_prepared.clear();
}

std::size_t Session::preparedStatementCount() const
{
    std::lock_guard lock(m_mutex);
    return m_prepared.preparedCount();
}

void Session::learnUntyped(const std::string& text, SqlStatement::UntypedParams state)
{
    // Statements are program text, but filters build new ones: the memory
    // starts over rather than grow without end.
    if (m_untypedLearned.size() >= kUntypedLearnedCapacity)
        m_untypedLearned.clear();
    m_untypedLearned[text] = state;
}

Result Session::run(const SqlStatement& statement, const ParamList& params)
{
    ensureConnected();
    using U = SqlStatement::UntypedParams;
    // A statement already known to need text types skips the detection below.
    if (statement.untypedParams() == U::NeedText)
        return send(statement, params, true, nullptr);

    // Texts go untyped so the server converts them to the column's type. When it
    // cannot tell a type (42P18) nothing ran, and the text type is used instead.
    // Inside a transaction the failed attempt would spoil it, so the first try
    // runs under a savepoint.
    std::string untypedKey = statement.text();
    untypedKey.push_back('\0');
    bool untyped = false;
    // The key is the text, a zero byte, then one letter per parameter: 'u' for text-like, 't'
    // otherwise. A String then an Integer add "ut"; the zero byte keeps text and letters apart.
    for (const QString& name : statement.paramNames()) {
        const Param* p = params.findParam(name);
        const FieldType t = p ? p->dataType() : FieldType::Unknown;
        // A missing parameter counts as untyped here; send() later throws ParameterError for it.
        const bool thisUntyped = t == FieldType::Unknown || t == FieldType::String || t == FieldType::Memo;
        untypedKey.push_back(thisUntyped ? 'u' : 't');
        untyped = untyped || thisUntyped;
    }
    // The same text with the same parameters untyped, run before by this
    // session from another query object: the server types them as it did then.
    if (untyped && statement.untypedParams() == U::NotTried) {
        const auto learned = m_untypedLearned.find(untypedKey);
        if (learned != m_untypedLearned.end()) {
            statement.setUntypedParams(learned->second);
            if (learned->second == U::NeedText)
                return send(statement, params, true, nullptr);
        }
    }
    // A savepoint is needed only for a first untyped try while a transaction is open; a statement
    // already Accepted or learned skips it.
    const bool guard = untyped && m_depth > 0 && statement.untypedParams() == U::NotTried;
    if (guard)
        runCommand("SAVEPOINT vorna_untyped", false);
    bool rejected = false;
    Result res;
    try {
        res = send(statement, params, false, &rejected);
    } catch (const ParameterError&) {
        if (guard)
            runCommand("RELEASE SAVEPOINT vorna_untyped", false); // nothing was sent
        throw;
    }
    // After a rejection the savepoint is rolled back to, NeedText is recorded on the statement and
    // in the session, and the statement is sent again with text types.
    if (rejected) {
        if (guard)
            runCommand("ROLLBACK TO SAVEPOINT vorna_untyped", false);
        statement.setUntypedParams(U::NeedText);
        learnUntyped(untypedKey, U::NeedText);
        res = send(statement, params, true, nullptr);
    } else if (statement.untypedParams() == U::NotTried) {
        statement.setUntypedParams(U::Accepted);
        if (untyped)
            learnUntyped(untypedKey, U::Accepted);
    }
    if (guard)
        runCommand("RELEASE SAVEPOINT vorna_untyped", false);
    return res;
}

} // namespace vorna::db
