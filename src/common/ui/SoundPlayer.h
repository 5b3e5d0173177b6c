#pragma once
#include <QString>

// Wave sounds of the program folder, played asynchronously through one player per
// program, as the system's sound call did: a new sound ends the running one. A missing
// file or a machine without audio stays silent; playing never waits for the sound.
namespace SoundPlayer {

// Plays ProgramFolder::path() + fileName; an empty name or a missing file only stops
// the running sound.
void play(const QString &fileName);
void stop();
// At the end of the program: a sound still being read is let finish reading, for a few
// seconds at most, and the player goes. Qt's sample cache hangs an end that comes while
// its reader is busy. Runs events other than input while it waits.
void finish();

}  // namespace SoundPlayer
