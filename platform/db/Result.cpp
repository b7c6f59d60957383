/*
 * Wraps one libpq result behind a unique_ptr whose deleter calls PQclear, so the result is freed
 * when the Result goes. The count and status accessors check for an empty Result and give zero or
 * false. The per-column and per-cell accessors pass straight to libpq and need a live result and
 * indexes in range. value() decodes the raw bytes as UTF-8 using the length libpq reports.
 */
#include "platform/db/Result.h"

#include <libpq-fe.h>

#include <cstdlib>

namespace vorna::db {

void Result::Deleter::operator()(pg_result* r) const
{
    PQclear(r);
}

Result::Result(pg_result* result) : m_result(result)
{}

bool Result::hasRows() const
{
    return m_result && PQresultStatus(m_result.get()) == PGRES_TUPLES_OK;
}
int Result::rowCount() const
{
    return m_result ? PQntuples(m_result.get()) : 0;
}
int Result::columnCount() const
{
    return m_result ? PQnfields(m_result.get()) : 0;
}
QString Result::columnName(int column) const
{
    return QString::fromUtf8(PQfname(m_result.get(), column));
}
unsigned int Result::columnType(int column) const
{
    return PQftype(m_result.get(), column);
}
int Result::columnModifier(int column) const
{
    return PQfmod(m_result.get(), column);
}
bool Result::isNull(int row, int column) const
{
    return PQgetisnull(m_result.get(), row, column) != 0;
}
const char* Result::rawValue(int row, int column) const
{
    return PQgetvalue(m_result.get(), row, column);
}
int Result::valueLength(int row, int column) const
{
    return PQgetlength(m_result.get(), row, column);
}

QString Result::value(int row, int column) const
{
    return QString::fromUtf8(rawValue(row, column), valueLength(row, column));
}

int Result::rowsAffected() const
{
    if (!m_result)
        return 0;
    const char* text = PQcmdTuples(m_result.get());
    // PQcmdTuples gives an empty string for commands that report no count, which becomes 0; for
    // "INSERT 0 3" it gives "3", so 3 is returned.
    return text && *text ? std::atoi(text) : 0;
}

} // namespace vorna::db
