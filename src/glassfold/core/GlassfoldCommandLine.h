#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// Glassfold's command line: the picture as the first argument, the five slide-show fields
// ("5/500/1/0/1": interval, pause, loop, status bar, first picture) as the second.
namespace GlassfoldCommandLine {

struct Parsed
{
    bool given = false;          // a picture was named: the folder opens without a dialog
    QString AktuellerPfad;       // up to and including the last "/"; empty when there is none
    QString AktuellerDateiname;  // after the last "/"; the whole path when there is none
    QString CmdIntervall;        // seconds a picture; not empty starts the slide show
    QString CmdBildwechsel;      // pause between two pictures, ms
    QString CmdDauerlauf;        // loop: "1" or "0"
    QString CmdStatusleiste;     // status bar shown: "1" or "0"
    QString CmdErstesBild;       // begin with the folder's first picture: "1" or "0"
};

// The arguments after the program's name as the system gives them, each decoded as a
// file name (QFile::decodeName). `undecodable`, when given, tells whether the first one
// has bytes that no text can name again (not in the system's encoding).
QStringList fromSystem(int argc, const char *const *argv, bool *undecodable = nullptr);

// Whether a path names an existing regular file.
using FileExists = std::function<bool(const QString &path)>;
bool regularFileExists(const QString &path);

// The arguments after the program's name. The picture is the first argument exactly as
// given (a name may hold blanks and quotes); only when no file has that name is a pair of
// quotes around the whole of it taken off. The fields are trimmed; fields after the fifth
// are ignored. A first argument in the old joined form ("/pictures/a.jpg/5/500/1/0/1") is
// split only where the part before a "/" names an existing file, so a folder path is
// never cut; a second argument wins over such fields.
Parsed parse(const QStringList &arguments, const FileExists &exists = regularFileExists);

}  // namespace GlassfoldCommandLine
