/*
 * Keeps one process-wide FormatSettings behind a read-write lock: readers take a copy under the
 * read lock, and the setters replace it under the write lock.
 */
#include "platform/sys/FormatSettings.h"

#include <QReadWriteLock>

namespace vorna::sys {

namespace {

QReadWriteLock& settingsLock()
{
    static QReadWriteLock lock;
    return lock;
}

FormatSettings& settingsObject()
{
    static FormatSettings settings;
    return settings;
}

} // namespace

FormatSettings& formatSettings()
{
    // Hands out the object without taking the lock.
    return settingsObject();
}

FormatSettings currentFormatSettings()
{
    QReadLocker locker(&settingsLock());
    return settingsObject();
}

void setFormatSettings(const FormatSettings& settings)
{
    QWriteLocker locker(&settingsLock());
    settingsObject() = settings;
}

void setDecimalSeparator(QChar separator)
{
    QWriteLocker locker(&settingsLock());
    settingsObject().decimalSeparator = separator;
}

} // namespace vorna::sys
