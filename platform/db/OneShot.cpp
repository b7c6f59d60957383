/*
 * Runs single statements on a named database. Each function builds a local Query, fills its text
 * and parameters through prepara, runs it, and lets the query go when the function returns, so
 * nothing is kept between calls. valor does the first-column read that proximoValor and
 * dataHoraServidor rely on.
 */
#include "platform/db/OneShot.h"

#include "platform/db/Query.h"

namespace vorna::db {

namespace {

void prepara(Query& q, const QString& sql, const Parametros& parametros)
{
    q.setSql(sql);
    for (const auto& [nome, valor] : parametros)
        q.paramByName(nome).setValue(valor);
}

} // namespace

QVariant valor(const QString& databaseName, const QString& sql, const Parametros& parametros)
{
    Query q(databaseName);
    prepara(q, sql, parametros);
    q.open();
    // No row, no column or a NULL first column all give an invalid variant, so proximoValor then
    // yields 0 and dataHoraServidor an invalid QDateTime.
    if (q.isEmpty() || q.fieldCount() == 0 || q.field(0).isNull())
        return {};
    return q.field(0).value();
}

bool existe(const QString& databaseName, const QString& sql, const Parametros& parametros)
{
    Query q(databaseName);
    prepara(q, sql, parametros);
    q.open();
    return !q.isEmpty();
}

int executa(const QString& databaseName, const QString& sql, const Parametros& parametros)
{
    Query q(databaseName);
    prepara(q, sql, parametros);
    q.execSql();
    return q.rowsAffected();
}

qint64 proximoValor(const QString& databaseName, const QString& sequencia)
{
    return valor(databaseName, QStringLiteral("SELECT nextval(:sequencia)"),
                 {{QStringLiteral("sequencia"), sequencia.trimmed()}})
        .toLongLong();
}

QDateTime dataHoraServidor(const QString& databaseName)
{
    return valor(databaseName, QStringLiteral("SELECT CAST(clock_timestamp() AS timestamp)")).toDateTime();
}

} // namespace vorna::db
