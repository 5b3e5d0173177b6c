#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

#include "common/core/BoxMessage.h"
#include "platform/FileStamp.h"

// The folder list file: every picture folder once opened, two lines an entry (the
// folder's display name, then its path ending in "/"), CR LF, no header, through the
// list-file codec (Windows-1252 when every text fits, else UTF-8 with its mark).
// One file per computer: the computer's name followed by "_Ordnerliste.ini".
namespace FolderListFile {

inline const QString Suffix = QStringLiteral("_Ordnerliste.ini");
inline const QString ReadErrorTitle = QStringLiteral("frmWallpapers_OrdnerlisteLaden");
inline const QString WriteErrorTitle = QStringLiteral("frmWallpapers_OrdnerlisteSpeichern");

struct Entry
{
    QString name;  // column "Ordner"
    QString path;  // column "Pfad", ends in "/"

    bool operator==(const Entry &) const = default;
};

// The list as lvwOrdner holds it, and whether it stands for its whole file.
struct FolderList
{
    QList<Entry> entries;
    // False when the file could not be read to a clean end (unreadable, or a name line
    // without its path line): such a list is never written back over that file.
    bool loadedCompletely = true;
    QString readFrom;  // the file it was read from
    // That file as it was read or last written (or its absence): it is rewritten only
    // while it is still so; otherwise the list goes beside it.
    FileStamp onDisk;
    FileStamp beside;
};

// computerName + "_Ordnerliste.ini"
QString fileName(const QString &computerName);
// folder (ending in "/" or not) + fileName
QString filePath(const QString &folder, const QString &computerName);

struct ReadResult
{
    FolderList list;     // the entries read before a failure stay
    bool fileMissing = false;
    ErrorReport error;   // set when the file did not read completely
};

// OrdnerlisteLaden: the file's entries in file order. A missing file is no error; anything
// but a regular file (a FIFO, a device, a link loop) is refused and never written over.
ReadResult read(const QString &path);

// The file's bytes. A CR or LF in a name becomes a blank, so a name cannot split its pair;
// an entry whose path holds a line break is left out (see storable()).
QByteArray encode(const QList<Entry> &entries);

struct WriteResult
{
    bool ok = false;
    bool refused = false;  // the list did not load completely from this very file
    ErrorReport error;
    FileStamp onDisk;      // the stamps the list keeps after the save
    FileStamp beside;
    QString notice;        // the list went beside its file, which had changed on disk
};

// OrdnerlisteSpeichern: writes the file atomically (a failed write leaves the old file).
// Refuses to write a list that did not load completely over the file it came from. Over
// the file it was read from (list.onDisk), only while that file is unchanged on disk.
WriteResult write(const FolderList &list, const QString &path);

// A path survives the file only without CR and LF; a path with a line break would come
// back as another folder.
bool storable(const QString &path);

// The entry a folder gets: its last folder name and the path as it stands.
Entry entryFor(const QString &folder);
// An entry with exactly this name and exactly this path (case matters).
bool contains(const QList<Entry> &entries, const Entry &entry);

}  // namespace FolderListFile
