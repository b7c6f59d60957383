/*
 * Runs one-shot statements on a named database. Each public method builds its own Query on that
 * database, sets the text, binds every named parameter through prepara, then opens or executes it
 * and reads the single answer before the query goes out of scope. proximoValor and
 * dataHoraServidor are valor with fixed texts. dataHora converts a variant without touching the
 * database.
 */
#include "labels/ConsultaProducao.h"

#include "platform/db/Query.h"
#include "platform/sys/DayNumber.h"

namespace vorna::labels {

namespace {

void prepara(vorna::db::Query& q, const QString& sql, const ConsultaProducao::Parametros& parametros)
{
    q.setSql(sql);
    for (const auto& [nome, valor] : parametros)
        q.paramByName(nome).setValue(valor);
}

} // namespace

QVariant ConsultaProducao::valor(const QString& databaseName, const QString& sql, const Parametros& parametros)
{
    vorna::db::Query q(databaseName);
    prepara(q, sql, parametros);
    q.open();
    // An open query with no row, or one with no columns, yields an invalid variant. The callers
    // below then turn it into 0 through toLongLong, or into an invalid date-time through
    // toDateTime.
    if (q.isEmpty() || q.fieldCount() == 0)
        return {};
    return q.field(0).value();
}

bool ConsultaProducao::existe(const QString& databaseName, const QString& sql, const Parametros& parametros)
{
    vorna::db::Query q(databaseName);
    prepara(q, sql, parametros);
    q.open();
    return !q.isEmpty();
}

int ConsultaProducao::executa(const QString& databaseName, const QString& sql, const Parametros& parametros)
{
    vorna::db::Query q(databaseName);
    prepara(q, sql, parametros);
    q.execSql();
    return q.rowsAffected();
}

qint64 ConsultaProducao::proximoValor(const QString& databaseName, const QString& sequencia)
{
    // The name travels bound: the server resolves it as a sequence, nothing else.
    return valor(databaseName, QStringLiteral("SELECT nextval(:sequencia) ID"),
                 {{QStringLiteral("sequencia"), sequencia}})
        .toLongLong();
}

QDateTime ConsultaProducao::dataHoraServidor(const QString& databaseName)
{
    return valor(databaseName, QStringLiteral("SELECT CAST(clock_timestamp() AS timestamp) AGORA")).toDateTime();
}

QVariant ConsultaProducao::dataHora(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return {};
    switch (valor.typeId()) {
    case QMetaType::QDateTime:
        return valor;
    case QMetaType::QDate:
        return QDateTime(valor.toDate(), QTime(0, 0));
    case QMetaType::QString: {
        const auto texto = valor.toString().trimmed();
        return texto.isEmpty() ? QVariant() : QVariant(QDateTime::fromString(texto, Qt::ISODate));
    }
    default:
        return vorna::sys::fromDayNumber(valor.toDouble());
    }
}

} // namespace vorna::labels
