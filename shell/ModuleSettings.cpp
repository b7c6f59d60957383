#include "shell/ModuleSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace vorna::shell {

namespace {

QString fromEnv(const char* name, const QString& fallback)
{
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? fallback : QString::fromLocal8Bit(value);
}

} // namespace

QString ModuleSettings::defaultPath()
{
    const QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir(folder).filePath(QStringLiteral("vornaprod.ini"));
}

ModuleSettings ModuleSettings::load()
{
    ModuleSettings s;
    const QString path = fromEnv("VORNA_MODULE_SETTINGS", defaultPath());
    if (QFileInfo::exists(path)) {
        QSettings ini(path, QSettings::IniFormat);
        s.server = ini.value(QStringLiteral("database/server")).toString();
        s.user = ini.value(QStringLiteral("database/user")).toString();
        s.password = ini.value(QStringLiteral("database/password")).toString();
    }
    s.server = fromEnv("VORNA_DB_SERVER", s.server);
    s.user = fromEnv("VORNA_DB_USER", s.user);
    s.password = fromEnv("VORNA_DB_PASSWORD", s.password);
    return s;
}

} // namespace vorna::shell
