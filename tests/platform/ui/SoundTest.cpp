#include "platform/ui/Sound.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace vorna::ui;

TEST(Sound, MissingFileBeepsAndSettingsFollowTheSoundFolder)
{
    unsetenv("VORNA_SOUND_DIR");
    EXPECT_EQ(okSoundPath(), "C:\\Work\\Ok.wav");
    EXPECT_EQ(errorSoundPath(), "C:\\Work\\Erro.wav");
    EXPECT_EQ(soundOutputFor(errorSoundPath()), SoundOutput::Beep);
    EXPECT_EQ(soundOutputFor(QString()), SoundOutput::Beep);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    setenv("VORNA_SOUND_DIR", dir.path().toLocal8Bit().constData(), 1);
    EXPECT_EQ(errorSoundPath(), dir.filePath("Erro.wav"));
    EXPECT_EQ(soundOutputFor(errorSoundPath()), SoundOutput::Beep);
    std::ofstream(dir.filePath("Erro.wav").toStdString()) << "RIFF";
    EXPECT_EQ(soundOutputFor(errorSoundPath()), SoundOutput::File);
    EXPECT_EQ(soundOutputFor(dir.path()), SoundOutput::Beep); // a folder is no sound

    // Neither a missing file nor a file that is no sound may fail the caller.
    playSound(okSoundPath());
    playSound(errorSoundPath());
    unsetenv("VORNA_SOUND_DIR");
}
