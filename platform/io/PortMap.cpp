/*
 * Maps port names to device paths through a process-wide singleton whose table is filled from the
 * default file on first use. Keys are stored trimmed and upper-cased, and the mutex guards every
 * table access. devicePath tries the table first, then derives a path from a COMn or LPTn name,
 * then returns the trimmed name itself.
 */
#include "platform/io/PortMap.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTextStream>

namespace vorna::io {

PortMap::PortMap()
{
    load(defaultFile());
}

PortMap& PortMap::instance()
{
    static PortMap map;
    return map;
}

QString PortMap::defaultFile()
{
    const QString fromEnv = qEnvironmentVariable("VORNA_PORT_MAP");
    if (!fromEnv.isEmpty())
        return fromEnv;
    // Without an application object there is no program folder to look in.
    if (!QCoreApplication::instance())
        return {};
    return QCoreApplication::applicationDirPath() + QStringLiteral("/portmap.ini");
}

void PortMap::load(const QString& file)
{
    if (file.isEmpty())
        return;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&in);
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        // Skips lines with no "=" and lines that start with "=", whose name would be empty.
        if (eq <= 0)
            continue;
        setMapping(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
}

void PortMap::setMapping(const QString& name, const QString& path)
{
    QMutexLocker lock(&m_mutex);
    m_paths.insert(name.trimmed().toUpper(), path);
}

void PortMap::clear()
{
    QMutexLocker lock(&m_mutex);
    m_paths.clear();
}

QString PortMap::devicePath(const QString& name) const
{
    const QString key = name.trimmed().toUpper();
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_paths.constFind(key);
        if (it != m_paths.constEnd())
            return *it;
    }
    // Matches the already upper-cased key; the trailing colon is optional, so "com3:" and "COM3"
    // both match, while COM0 falls through to the plain name.
    static const QRegularExpression windowsName(QStringLiteral("^(COM|LPT)([0-9]{1,3}):?$"));
    const QRegularExpressionMatch m = windowsName.match(key);
    if (m.hasMatch()) {
        const int n = m.captured(2).toInt();
        if (n >= 1) {
            if (m.captured(1) == u"COM")
                return QStringLiteral("/dev/ttyS%1").arg(n - 1);
            return QStringLiteral("/dev/usb/lp%1").arg(n - 1);
        }
    }
    return name.trimmed();
}

} // namespace vorna::io
