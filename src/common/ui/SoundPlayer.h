#pragma once
#include <QString>

// Wave sounds of the program folder, played asynchronously through one player per
// program, as the system's sound call did: a new sound ends the running one. A missing
// file or a machine without audio stays silent; nothing here ever waits for the sound.
namespace SoundPlayer {

// Plays ProgramFolder::path() + fileName; an empty name or a missing file only stops
// the running sound.
void play(const QString &fileName);
void stop();

}  // namespace SoundPlayer
