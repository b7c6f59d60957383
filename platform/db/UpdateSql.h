#pragma once

#include "platform/db/SqlStatement.h"

#include <QStringList>
#include <QVariant>

#include <vector>

namespace vorna::db {

class Dataset;
class Session;

// The statements that write a cached record back (the BDE update object).
// Parameters name columns of the record: ":COL" takes the new value of field COL,
// ":OLD_COL" its value as fetched. Each statement must touch exactly one row;
// otherwise the record was changed or removed meanwhile and the apply fails.
class UpdateSql final {
public:
    UpdateSql() = default;

    QStringList& insertSql() { return m_sql[0]; }
    QStringList& modifySql() { return m_sql[1]; }
    QStringList& deleteSql() { return m_sql[2]; }

    enum class Kind { Insert = 0, Modify = 1, Delete = 2 };
    // Runs the statement of one kind for a record of `dataset` on `session`.
    void apply(Kind kind, Session& session, const Dataset& dataset, const std::vector<QVariant>& values,
               const std::vector<QVariant>& oldValues);

private:
    QStringList m_sql[3];
    QStringList m_parsedFrom[3];
    SqlStatement m_statements[3];
};

} // namespace vorna::db
