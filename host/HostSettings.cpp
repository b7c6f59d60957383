/*
 * Reads the host's connection settings from an ini file, lets the environment override some of
 * them, and turns them into a libpq connection string.
 */
#include "host/HostSettings.h"

#include <QSettings>

namespace {

QString fromEnv(const char* name, const QString& fallback)
{
    const QByteArray value = qgetenv(name);
    // An unset or empty variable keeps the fallback value.
    return value.isEmpty() ? fallback : QString::fromLocal8Bit(value);
}

QString quoted(const QString& value)
{
    QString q = value;
    // Backslashes are doubled first, so the backslashes added in front of quotes are not doubled
    // again.
    q.replace("\\", "\\\\").replace("'", "\\'");
    return "'" + q + "'";
}

} // namespace

HostSettings HostSettings::load(const QString& path)
{
    HostSettings s;
    if (!path.isEmpty()) {
        QSettings ini(path, QSettings::IniFormat);
        s.server = ini.value("database/server").toString();
        s.user = ini.value("database/user").toString();
        s.password = ini.value("database/password").toString();
        s.company = ini.value("session/company", 1).toInt();
        s.language = ini.value("session/language", 1).toInt();
    }
    // Only server, user and password take environment values; company and language come from the
    // ini file or default to 1.
    s.server = fromEnv("VORNA_DB_SERVER", s.server);
    s.user = fromEnv("VORNA_DB_USER", s.user);
    s.password = fromEnv("VORNA_DB_PASSWORD", s.password);
    return s;
}

std::string HostSettings::conninfo() const
{
    QString c = server;
    if (!user.isEmpty())
        c += " user=" + quoted(user);
    if (!password.isEmpty())
        c += " password=" + quoted(password);
    // The server string goes in unchanged, so any options it holds come before the user, password
    // and these fixed options.
    c += " connect_timeout=10 application_name='vorna-host'";
    return c.toStdString();
}
