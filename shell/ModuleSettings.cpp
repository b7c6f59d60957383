/*
 * Builds the module's database settings in layers: defaults first, then vornaprod.ini if it
 * exists, then one environment variable per field. The ini path comes from VORNA_MODULE_SETTINGS
 * or sits beside the executable, and the reconnect wait is never negative.
 */
#include "shell/ModuleSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace vorna::shell {

namespace {

QString fromEnv(const char* name, const QString& fallback)
{
    const QByteArray value = qgetenv(name);
    // An empty variable counts as unset and keeps the fallback.
    return value.isEmpty() ? fallback : QString::fromLocal8Bit(value);
}

} // namespace

QString ModuleSettings::defaultPath()
{
    // Without an application instance, the file is looked for in the current directory.
    const QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir(folder).filePath(QStringLiteral("vornaprod.ini"));
}

ModuleSettings ModuleSettings::load()
{
    ModuleSettings s;
    const QString path = fromEnv("VORNA_MODULE_SETTINGS", defaultPath());
    // A missing file leaves the defaults in place for the environment step.
    if (QFileInfo::exists(path)) {
        QSettings ini(path, QSettings::IniFormat);
        s.server = ini.value(QStringLiteral("database/server")).toString();
        s.user = ini.value(QStringLiteral("database/user")).toString();
        s.password = ini.value(QStringLiteral("database/password")).toString();
        // When the ini has no reconnect key, the default wait is kept.
        s.reconnectWaitSeconds = ini.value(QStringLiteral("database/reconnect_wait"), s.reconnectWaitSeconds).toInt();
    }
    s.server = fromEnv("VORNA_DB_SERVER", s.server);
    s.user = fromEnv("VORNA_DB_USER", s.user);
    s.password = fromEnv("VORNA_DB_PASSWORD", s.password);
    bool ok = false;
    // A variable that is not an integer leaves the earlier wait as it is.
    const int wait = fromEnv("VORNA_DB_RECONNECT_WAIT", QString()).toInt(&ok);
    if (ok)
        s.reconnectWaitSeconds = wait;
    // A negative wait from either source becomes 0.
    s.reconnectWaitSeconds = std::max(0, s.reconnectWaitSeconds);
    return s;
}

} // namespace vorna::shell
