#include "platform/ui/Sound.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace vorna::ui {

namespace {

// The workstation path, or the same file name in VORNA_SOUND_DIR.
QString soundSetting(const QString& workstationPath)
{
    const QString folder = qEnvironmentVariable("VORNA_SOUND_DIR");
    if (folder.isEmpty())
        return workstationPath;
    const QString fileName = workstationPath.section(QLatin1Char('\\'), -1);
    return QDir(folder).filePath(fileName);
}

// One effect per file, kept so that a repeated sound needs no new load.
QSoundEffect* effectFor(const QString& path)
{
    static QHash<QString, QPointer<QSoundEffect>> effects;
    QPointer<QSoundEffect>& effect = effects[path];
    if (!effect) {
        auto* created = new QSoundEffect(qApp);
        QObject::connect(created, &QSoundEffect::statusChanged, created, [created] {
            if (created->status() == QSoundEffect::Error)
                QApplication::beep();
        });
        created->setSource(QUrl::fromLocalFile(path));
        effect = created;
    }
    return effect;
}

} // namespace

QString okSoundPath()
{
    return soundSetting(QStringLiteral("C:\\Work\\Ok.wav"));
}

QString errorSoundPath()
{
    return soundSetting(QStringLiteral("C:\\Work\\Erro.wav"));
}

SoundOutput soundOutputFor(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && info.isReadable() ? SoundOutput::File : SoundOutput::Beep;
}

void playSound(const QString& path)
{
    if (!qApp)
        return; // nothing can sound before the application exists
    if (soundOutputFor(path) == SoundOutput::Beep) {
        QApplication::beep();
        return;
    }
    QSoundEffect* effect = effectFor(path);
    switch (effect->status()) {
    case QSoundEffect::Error:
        QApplication::beep();
        break;
    case QSoundEffect::Ready:
        effect->play();
        break;
    default:
        // Still loading: play once the file is ready.
        QObject::connect(
            effect, &QSoundEffect::loadedChanged, effect,
            [effect] {
                if (effect->isLoaded())
                    effect->play();
            },
            Qt::SingleShotConnection);
        break;
    }
}

} // namespace vorna::ui
