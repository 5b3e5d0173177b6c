#pragma once
#include <QString>
#include <QStringList>

// The program folder (ProgrammPfad): a per-user folder that holds the shipped files
// (sounds, help pages, lists, default pictures) and the files the programs write beside
// them. Filled from the shipped data/ folder with whatever is missing; the user's own
// files are never overwritten.
namespace ProgramFolder {

// $XDG_DATA_HOME/raderuzado-suite/ (default ~/.local/share/raderuzado-suite/), with "/".
QString path();
// Where the shipped data/ folder is: $SUITE_DATA, beside the executable ("data",
// "../share/raderuzado-suite"), or the source tree this build came from.
QString shippedDataPath();
// The same for an executable in programDir; needs no application object.
QString shippedDataPath(const QString &programDir);
// Copies every shipped file that is missing in path(). Returns the files it could not
// copy (empty when all is well).
QStringList ensure();
// The same for an executable in programDir; safe on any thread, before the application
// exists.
QStringList ensure(const QString &programDir);
// The folder of the running executable, read from the system (empty where it cannot say).
QString executableFolder();
// ensure(programDir) on a thread of its own; once per process.
void fillInBackground(const QString &programDir);
// Returns once a fill started by fillInBackground has ended (at once when none was).
// Whatever reads a shipped file while its program starts waits here first.
void waitFilled();
// The files the background fill could not copy, once: later calls return nothing.
QStringList takeFillFailures();
// Cache folder for converted copies: $XDG_CACHE_HOME/raderuzado-suite/, with "/".
QString cachePath();

}  // namespace ProgramFolder
