#include "platform/sys/Station.h"

#include <QDir>
#include <QSysInfo>

namespace vorna::sys {

QString temporaryFolder()
{
    QString folder = QDir::tempPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString computerName()
{
    return QSysInfo::machineHostName().left(15);
}

QString stationNameFor(const QString& clientName, const QString& computer)
{
    const QString trimmed = clientName.trimmed();
    // Console sessions and broken terminal clients report names that do not
    // identify the station.
    const bool unusable = trimmed.isEmpty() || trimmed == QLatin1String("Console") ||
                          trimmed == QLatin1String("MS Sans Serif") || trimmed.size() < 4 ||
                          clientName.contains(QLatin1Char('?')) || clientName.contains(QChar(0x00FF));
    return (unusable ? computer.left(15) : clientName).toUpper();
}

QString stationName()
{
    if (!qEnvironmentVariableIsSet("ClientName"))
        return stationNameFor(QString(), computerName());
    const QByteArray raw = qgetenv("ClientName");
    QString value = QString::fromLocal8Bit(raw);
    // A lone 0xFF byte is the Windows "ÿ" but no UTF-8: keep it recognisable.
    if (raw.contains('\xff'))
        value += QChar(0x00FF);
    return stationNameFor(value, computerName());
}

} // namespace vorna::sys
