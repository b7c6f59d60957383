#include "host/SessionHandOver.h"

#include <libpq-fe.h>

namespace {

QString conninfoValue(const char* value)
{
    QString v = QString::fromUtf8(value ? value : "");
    v.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("'"), QLatin1String("\\'"));
    return "'" + v + "'";
}

} // namespace

QList<QPair<QString, QString>> SessionHandOver::parameters(pg_conn* conn, const HostSettings& settings)
{
    const QString server = QStringLiteral("host=%1 port=%2 dbname=%3")
                               .arg(conninfoValue(PQhost(conn)), conninfoValue(PQport(conn)),
                                    conninfoValue(PQdb(conn)));
    return {
        { QStringLiteral("SERVER NAME"), server },
        { QStringLiteral("USER NAME"), settings.user },
        { QStringLiteral("DEFAULT COMPANY"), QString::number(settings.company) },
        { QStringLiteral("LANGUAGE"), QString::number(settings.language) },
    };
}

QString SessionHandOver::write(pg_conn* conn, const HostSettings& settings)
{
    static const char* const sql
        = "insert into vorna.vorna_session (name, c_value, n_value) values ($1, $2, $3)";
    int order = 0;
    for (const auto& [name, value] : parameters(conn, settings)) {
        const QByteArray n = ("*BDE*" + name).toUtf8();
        const QByteArray v = value.toUtf8();
        const QByteArray o = QByteArray::number(++order);
        const char* values[3] = { n.constData(), v.constData(), o.constData() };
        PGresult* result = PQexecParams(conn, sql, 3, nullptr, values, nullptr, nullptr, 0);
        const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
        const QString error = ok ? QString() : QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
        PQclear(result);
        if (!ok)
            return error.isEmpty() ? QString::fromUtf8(PQerrorMessage(conn)).trimmed() : error;
    }
    return {};
}

QString SessionHandOver::enterModuleRole(pg_conn* conn)
{
    PGresult* result = PQexec(conn, "SET ROLE vorna_user");
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    const QString error = ok ? QString() : QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
    PQclear(result);
    return error;
}

QString SessionHandOver::setCompany(pg_conn* conn, int company)
{
    const QByteArray value = QByteArray::number(company);
    const char* values[1] = { value.constData() };
    PGresult* result
        = PQexecParams(conn, "select vorna.pkg_vorna_set_empresa($1)", 1, nullptr, values, nullptr, nullptr, 0);
    const bool ok = PQresultStatus(result) == PGRES_TUPLES_OK;
    const QString error = ok ? QString() : QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
    PQclear(result);
    return error;
}
