/*
 * Builds DatabaseError exceptions and turns a failed libpq result into the matching subclass. The
 * constructor composes what() from the message, SQLSTATE and detail. throwSqlError reads each
 * diagnostic field from the result, and when no primary message came it falls back to the result's
 * or the connection's error text. The order of its checks decides the type: a broken connection
 * wins over any SQLSTATE, and during COMMIT it becomes CommitInDoubt.
 */
#include "platform/db/DatabaseError.h"

#include <libpq-fe.h>

namespace vorna::db {

namespace {

// Example: message "duplicate key", state "23505" and a detail line give "duplicate key (SQLSTATE
// 23505)", a newline, then the detail. With state and detail both empty, what() is the bare
// message.
std::string whatText(const QString& message, const QString& sqlState, const QString& detail)
{
    QString text = message;
    if (!sqlState.isEmpty())
        text += QStringLiteral(" (SQLSTATE %1)").arg(sqlState);
    if (!detail.isEmpty())
        text += QStringLiteral("\n") + detail;
    return text.toStdString();
}

// Gives an empty string when there is no result or the server did not send that field, so callers
// test isEmpty() rather than null.
QString field(const PGresult* result, int code)
{
    if (!result)
        return {};
    const char* value = PQresultErrorField(result, code);
    return value ? QString::fromUtf8(value) : QString();
}

} // namespace

// The base is initialized before the members, so sqlState and detail are still intact when
// whatText reads them and are moved only afterwards; m_serverMessage keeps the bare message while
// what() carries the composed text.
DatabaseError::DatabaseError(const QString& message, QString sqlState, QString detail, QString hint, QString statement,
                             QString constraintName)
    : std::runtime_error(whatText(message, sqlState, detail)),
      m_sqlState(std::move(sqlState)),
      m_serverMessage(message),
      m_detail(std::move(detail)),
      m_hint(std::move(hint)),
      m_statement(std::move(statement)),
      m_constraintName(std::move(constraintName))
{}

namespace detail {

void throwSqlError(const PGresult* result, PGconn* conn, const QString& statement, bool duringCommit)
{
    QString state = field(result, PG_DIAG_SQLSTATE);
    QString message = field(result, PG_DIAG_MESSAGE_PRIMARY);
    const QString detailText = field(result, PG_DIAG_MESSAGE_DETAIL);
    const QString hint = field(result, PG_DIAG_MESSAGE_HINT);
    const QString constraint = field(result, PG_DIAG_CONSTRAINT_NAME);
    // Without a primary field, the result's whole error text is used, then the connection's,
    // trimmed of surrounding blanks and newlines; the fixed message is used only when both are
    // empty.
    if (message.isEmpty()) {
        const char* text = result ? PQresultErrorMessage(result) : nullptr;
        if (!text || !*text)
            text = conn ? PQerrorMessage(conn) : nullptr;
        message = text && *text ? QString::fromUtf8(text).trimmed() : QStringLiteral("no result from the server");
    }

    // A null result or a bad connection counts as broken whatever the SQLSTATE; such errors may
    // carry no state, so 08006 is filled in and sqlState() is never empty for this branch.
    const bool broken = !conn || PQstatus(conn) == CONNECTION_BAD || !result;
    const bool shutdown = state.startsWith(QLatin1String("57P0"));
    if (broken || state.startsWith(QLatin1String("08")) || shutdown) {
        if (state.isEmpty())
            state = QStringLiteral("08006");
        // During COMMIT the server may have committed before the link broke, so the caller gets
        // CommitInDoubt, which is still a ConnectionLost.
        if (duringCommit)
            throw CommitInDoubt(QStringLiteral("Connection lost during COMMIT; the outcome is unknown: ") + message,
                                state, detailText, hint, statement, constraint);
        throw ConnectionLost(message, state, detailText, hint, statement, constraint);
    }
    // These checks run only on a live connection; any state not matched ends as a plain
    // DatabaseError.
    if (state.startsWith(QLatin1String("23")))
        throw ConstraintViolation(message, state, detailText, hint, statement, constraint);
    if (state == QLatin1String("40001") || state == QLatin1String("40P01"))
        throw SerializationFailure(message, state, detailText, hint, statement, constraint);
    if (state == QLatin1String("P0001"))
        throw RaisedError(message, state, detailText, hint, statement, constraint);
    throw DatabaseError(message, state, detailText, hint, statement, constraint);
}

} // namespace detail

} // namespace vorna::db
