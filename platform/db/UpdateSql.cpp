/*
 * Runs one of three write-back statements for a cached record. The statement text of the chosen
 * kind is parsed lazily and cached, and its named parameters are filled from the record's new or
 * fetched values through the dataset's fields. The result must report exactly one affected row.
 * m_sql, m_parsedFrom and m_statements are parallel arrays indexed by the Kind value.
 */
#include "platform/db/UpdateSql.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Dataset.h"
#include "platform/db/ParamList.h"
#include "platform/db/Result.h"
#include "platform/db/Session.h"

namespace vorna::db {

namespace {

const char* kindName(UpdateSql::Kind kind)
{
    switch (kind) {
    case UpdateSql::Kind::Insert:
        return "insert";
    case UpdateSql::Kind::Modify:
        return "modify";
    case UpdateSql::Kind::Delete:
        return "delete";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

} // namespace

void UpdateSql::apply(Kind kind, Session& session, const Dataset& dataset, const std::vector<QVariant>& values,
                      const std::vector<QVariant>& oldValues)
{
    const int k = static_cast<int>(kind);
    // Reparse when this kind was never parsed (a default SqlStatement has a null source) or when
    // its lines differ from the copy kept at the last parse.
    if (m_statements[k].source().isNull() || m_sql[k] != m_parsedFrom[k]) {
        m_parsedFrom[k] = m_sql[k];
        m_statements[k] = SqlStatement::parse(m_sql[k].join(u'\n'));
    }
    const SqlStatement& statement = m_statements[k];
    if (statement.source().trimmed().isEmpty())
        throw DatasetError(QStringLiteral("%1: The update object has no %2 statement")
                               .arg(dataset.name(), QLatin1String(kindName(kind))));

    // :COL takes the record's value, :OLD_COL the value it had when fetched;
    // a name that matches no field stays unassigned and is reported as such.
    ParamList params;
    for (const QString& name : statement.paramNames()) {
        Param& p = params.add(name);
        // For ":OLD_PRICE" the field PRICE is looked up first and read from oldValues; with no
        // such field the whole name is tried against values, so a field really named OLD_x still
        // binds.
        const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        const Field* field = old ? dataset.findField(name.mid(4)) : nullptr;
        const std::vector<QVariant>* source = &oldValues;
        if (!field) {
            field = dataset.findField(name);
            source = &values;
        }
        if (!field)
            continue;
        const auto i = static_cast<size_t>(field->index());
        // A field index beyond the value vector binds a null of the field's type.
        p.setTypedValue(i < source->size() ? (*source)[i] : QVariant(), field->dataType());
    }
    Result result = session.exec(statement, params);
    if (result.rowsAffected() != 1)
        throw DatasetError(QStringLiteral("%1: Update failed: the %2 statement touched %3 rows instead of one "
                                          "(the record was changed or removed meanwhile)")
                               .arg(dataset.name(), QLatin1String(kindName(kind)))
                               .arg(result.rowsAffected()),
                           {}, {}, {}, QString::fromStdString(statement.text()));
}

} // namespace vorna::db
