/*
 * Implements the query dataset. Every Query registers itself, with the thread that made it, in a
 * process-wide list so that closeQueriesOf can find it. SQL edits go through sql(), which closes
 * the dataset and marks the text dirty. reparse then runs lazily before the parameters, the
 * statement or a fetch are used. Execution hands the parsed statement and parameters to the
 * session named by m_databaseName.
 */
#include "platform/db/Query.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Result.h"
#include "platform/db/Session.h"

#include <algorithm>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace vorna::db {

namespace {

// Every query with the thread that made it: only that thread may close it,
// since another one may be destroying it meanwhile.
struct QueryRegistry {
    std::mutex mutex;
    std::vector<std::pair<Query*, std::thread::id>> queries;
};

QueryRegistry& queryRegistry()
{
    static QueryRegistry instance;
    return instance;
}

} // namespace

Query::Query(QString databaseName) : m_databaseName(std::move(databaseName))
{
    QueryRegistry& r = queryRegistry();
    std::lock_guard lock(r.mutex);
    r.queries.emplace_back(this, std::this_thread::get_id());
}

Query::~Query()
{
    QueryRegistry& r = queryRegistry();
    std::lock_guard lock(r.mutex);
    std::erase_if(r.queries, [this](const auto& q) { return q.first == this; });
}

void Query::closeQueriesOf(const QString& databaseName)
{
    // Matches are collected under the lock and closed after it is released, so close never runs
    // while the registry mutex is held.
    std::vector<Query*> matches;
    {
        QueryRegistry& r = queryRegistry();
        std::lock_guard lock(r.mutex);
        const auto esta = std::this_thread::get_id();
        for (const auto& [q, thread] : r.queries)
            if (thread == esta && q->isActive() &&
                q->m_databaseName.trimmed().compare(databaseName.trimmed(), Qt::CaseInsensitive) == 0)
                matches.push_back(q);
    }
    for (Query* q : matches)
        q->close();
}

void Query::setDatabaseName(const QString& name)
{
    if (name == m_databaseName)
        return;
    close();
    m_databaseName = name;
}

QStringList& Query::sql()
{
    close();
    m_dirty = true;
    return m_sql;
}

void Query::setSql(const QString& text)
{
    sql() = text.split(u'\n');
}
void Query::setSql(const QStringList& lines)
{
    sql() = lines;
}

void Query::reparse()
{
    if (!m_dirty)
        return;
    m_dirty = false;
    // Text equal to what was last parsed, with a non-null statement source, is not parsed again,
    // so the parameter list and its values stay as they are.
    if (m_sql == m_parsedFrom && !m_statement.source().isNull())
        return;
    m_parsedFrom = m_sql;
    m_statement = SqlStatement::parse(m_sql.join(u'\n'));
    m_params.rebuild(m_statement.paramNames());
}

ParamList& Query::params()
{
    reparse();
    return m_params;
}

const SqlStatement& Query::statement()
{
    reparse();
    return m_statement;
}

Session* Query::session() const
{
    return &Session::byName(m_databaseName);
}

Result Query::fetch()
{
    reparse();
    return session()->exec(m_statement, m_params);
}

void Query::execSql()
{
    reparse();
    Result result = session()->exec(m_statement, m_params);
    m_rowsAffected = result.rowsAffected();
}

} // namespace vorna::db
