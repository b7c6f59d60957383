#pragma once

#include <QString>

#include <stdexcept>
#include <string>

struct pg_conn;
struct pg_result;

namespace vorna::db {

// Every failure of the data layer is a DatabaseError (as EDatabaseError is for
// BDE code): server errors carry the SQLSTATE and the server's fields; client-side
// failures (bad parameter, unknown database, dataset misuse) leave them empty.
// what() is one or two readable lines: the server message with its SQLSTATE, then
// the detail when the server sent one. Passwords never appear in it.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message, QString sqlState = {}, QString detail = {}, QString hint = {},
                           QString statement = {}, QString constraintName = {});

    const QString& sqlState() const { return m_sqlState; }
    // The server's primary message (or the client-side message).
    const QString& serverMessage() const { return m_serverMessage; }
    const QString& detail() const { return m_detail; }
    const QString& hint() const { return m_hint; }
    // The SQL text as sent (with $n markers; never parameter values).
    const QString& statement() const { return m_statement; }
    const QString& constraintName() const { return m_constraintName; }

private:
    QString m_sqlState;
    QString m_serverMessage;
    QString m_detail;
    QString m_hint;
    QString m_statement;
    QString m_constraintName;
};

// SQLSTATE class 23: unique, foreign key, not null, check.
class ConstraintViolation : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// 40001 / 40P01: the transaction lost a race; the whole transaction may be retried.
class SerializationFailure : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// Class 08, an administrator shutdown (57P0x), or a connection that broke with no
// result. The session is left disconnected; an open transaction is gone.
class ConnectionLost : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// The connection broke while COMMIT was on its way: the outcome is unknown, so the
// work must never be retried blindly.
class CommitInDoubt final : public ConnectionLost {
public:
    using ConnectionLost::ConnectionLost;
};

// Client side: a parameter never assigned, an unknown parameter name, a value that
// does not convert to the parameter's type. Nothing was sent.
class ParameterError final : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// No session is registered under the database name.
class UnknownDatabase final : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// P0001: RAISE EXCEPTION from a server routine; serverMessage() is the routine's text.
class RaisedError final : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// Client side misuse of a dataset or field: field not found, not in edit mode,
// value that does not convert, update that touched no row.
class DatasetError final : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// Client side: commit or rollback of a transaction that another thread started
// on the same session. Nothing was sent; that thread's transaction stays open.
class TransactionOfAnotherThread final : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

namespace detail {
// The one place that turns a failed libpq result into a typed exception.
// result may be null (no result at all: the connection broke).
[[noreturn]] void throwSqlError(const pg_result* result, pg_conn* conn, const QString& statement, bool duringCommit);
} // namespace detail

} // namespace vorna::db
