/*
 * Prepares an open libpq session for the module. It writes the session parameters as rows that the
 * module reads, switches the session to the module's role and selects the company. serverName
 * derives the connection string from the options the session actually used, not from the settings,
 * and parameters and write rely on it. Each statement function returns an empty string on success
 * and the server's message otherwise, so callers can stop at the first failure.
 */
#include "host/SessionHandOver.h"

#include <libpq-fe.h>

#include <QStringList>

#include <cstring>

namespace {

QString conninfoValue(const char* value)
{
    // A null value is written as ''. Backslashes are doubled before quotes are escaped.
    QString v = QString::fromUtf8(value ? value : "");
    v.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("'"), QLatin1String("\\'"));
    return "'" + v + "'";
}

// Options the module sets itself or that name the person, not the server.
bool leftToTheModule(const char* keyword)
{
    static const char* const own[] = {
        "user",    "password",   "application_name", "fallback_application_name", "client_encoding",
        "options", "replication"};
    for (const char* k : own) {
        if (std::strcmp(keyword, k) == 0)
            return true;
    }
    return false;
}

bool alwaysWritten(const char* keyword)
{
    // These three are written even when they equal the default, so the resulting string names the
    // server on its own.
    return std::strcmp(keyword, "host") == 0 || std::strcmp(keyword, "port") == 0 ||
           std::strcmp(keyword, "dbname") == 0;
}

} // namespace

QString SessionHandOver::serverName(pg_conn* conn)
{
    // Every option the host connected with that differs from libpq's default
    // travels on (TLS mode, certificates, timeouts, target session), so the
    // module's own connections are made as securely as the host's. Secrets
    // (the password, a key's passphrase) are marked '*' by libpq and stay behind.
    PQconninfoOption* used = PQconninfo(conn);
    PQconninfoOption* defaults = PQconndefaults();
    QStringList parts;
    for (PQconninfoOption* o = used; o && o->keyword; ++o) {
        // Skips options with no value, those the module sets itself, secrets (dispchar '*') and
        // debug options (dispchar 'D').
        if (!o->val || leftToTheModule(o->keyword) || std::strchr(o->dispchar, '*') || std::strchr(o->dispchar, 'D'))
            continue;
        if (!alwaysWritten(o->keyword)) {
            const char* byDefault = nullptr;
            for (PQconninfoOption* d = defaults; d && d->keyword; ++d) {
                if (std::strcmp(d->keyword, o->keyword) == 0) {
                    byDefault = d->val;
                    break;
                }
            }
            // An option equal to libpq's default is left out. For example, sslmode=require is
            // written, while sslmode=prefer is not when prefer is the default.
            if (byDefault && std::strcmp(byDefault, o->val) == 0)
                continue;
        }
        parts << QString::fromLatin1(o->keyword) + '=' + conninfoValue(o->val);
    }
    // Both option arrays belong to the caller and are freed only after the loop has finished
    // reading them.
    PQconninfoFree(defaults);
    PQconninfoFree(used);
    return parts.join(' ');
}

QList<QPair<QString, QString>> SessionHandOver::parameters(pg_conn* conn, const HostSettings& settings)
{
    return {
        {QStringLiteral("SERVER NAME"), serverName(conn)},
        {QStringLiteral("USER NAME"), settings.user},
        {QStringLiteral("DEFAULT COMPANY"), QString::number(settings.company)},
        {QStringLiteral("LANGUAGE"), QString::number(settings.language)},
    };
}

QString SessionHandOver::write(pg_conn* conn, const HostSettings& settings)
{
    static const char* const sql = "insert into vorna.vorna_session (name, c_value, n_value) values ($1, $2, $3)";
    int order = 0;
    for (const auto& [name, value] : parameters(conn, settings)) {
        const QByteArray n = ("*BDE*" + name).toUtf8();
        const QByteArray v = value.toUtf8();
        // n_value numbers the rows 1 to 4 in the order of parameters().
        const QByteArray o = QByteArray::number(++order);
        const char* values[3] = {n.constData(), v.constData(), o.constData()};
        PGresult* result = PQexecParams(conn, sql, 3, nullptr, values, nullptr, nullptr, 0);
        const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
        const QString error = ok ? QString() : QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
        PQclear(result);
        // The first failing insert stops the loop, and rows already inserted stay. When the result
        // carries no message, the connection's message is returned instead.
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
    const char* values[1] = {value.constData()};
    PGresult* result =
        PQexecParams(conn, "select vorna.pkg_vorna_set_empresa($1)", 1, nullptr, values, nullptr, nullptr, 0);
    // The function is called through a SELECT, so success is a row set rather than COMMAND_OK.
    const bool ok = PQresultStatus(result) == PGRES_TUPLES_OK;
    const QString error = ok ? QString() : QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
    PQclear(result);
    return error;
}
