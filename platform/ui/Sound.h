#pragma once

#include <QString>

namespace vorna::ui {

// Operator sounds. The files are plant settings: by default the workstation
// paths "C:\Work\Ok.wav" and "C:\Work\Erro.wav"; when the environment
// variable VORNA_SOUND_DIR names a folder, the same file names in that folder.
QString okSoundPath();
QString errorSoundPath();

// How a sound will come out.
enum class SoundOutput { File, Beep };

// File when the path names a readable file, else the system beep.
SoundOutput soundOutputFor(const QString& path);

// Plays the file without blocking; beeps when the file is missing or cannot
// be played. Call on the UI thread.
void playSound(const QString& path);

} // namespace vorna::ui
