#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "collection/PictureList.h"

// "Wallpaper.ini": three header lines (entry count, group name, current picture number),
// then one entry line per picture; Windows-1252, CR LF, TAB. Its backup is
// "Wallpaper - Kopie.ini" in the same folder. Raderuzado reads and writes it; Dawnshift
// reads it with readListFile() and applies its own rules to the result.
namespace PictureListFile {

inline const QString FileName = QStringLiteral("Wallpaper.ini");
inline const QString BackupName = QStringLiteral("Wallpaper - Kopie.ini");

// The texts the window shows, exactly as the program has always shown them.
inline const QString ReadErrorTitle = QStringLiteral("lvw_ReadData_Error");
inline const QString WriteErrorTitle = QStringLiteral("lvw_WriteData_Error");
inline const QString ReloadHint = QStringLiteral("Laden Sie den Ordner neu, und klicken Sie danach auf das 2. Icon.");
inline const QString MissingTitle = QStringLiteral("Wallpaper nicht gefunden");
inline const QString BackupErrorTitle = QStringLiteral("frmWallpapers_KopieWallpaperINI");
inline const QString SaveCommandTitle = QStringLiteral("Wallpaper.ini sichern");

// A failure as the window reports it: error number, a blank, the description.
struct Error
{
    int number = 0;  // 0: no number to show
    QString description;

    bool isSet() const { return number != 0 || !description.isEmpty(); }
    // Number and description, two line breaks and the reload hint.
    QString message() const;
};

struct ReadResult
{
    enum class Status {
        Ok,
        FileMissing,  // nothing read; the list is empty and may be written as a new file
        Failed        // the list holds the rows read before the failure
    };
    Status status = Status::FileMissing;
    PictureList list;      // AktuelleBildNr holds line 3 as read
    int headerCount = 0;   // line 1 as read (informative only)
    QStringList missing;   // file names whose picture is not in the picture folder
    Error error;           // when Failed

    bool ok() const { return status != Status::Failed; }
};

// Reads the file. Entries whose picture file is not in pictureFolder (ending in "/") are
// left out and named in `missing`; an empty pictureFolder skips that test. A hidden (dot)
// file counts as present. An entry whose name is no plain file name is named in `missing`
// and goes to `list.kept`. Rows keep the order of the file. Only a regular file is read:
// anything else at the path (a FIFO, a device, a link loop), or a line longer than
// ListFileCodec::MaxPictureLineBytes, fails the read and is left alone. `list.onDisk`
// stamps the file as it was read (or its absence).
// Shape::Rows fills list.rows in place of list.entries (for the window's list).
enum class Shape { Entries, Rows };
ReadResult readListFile(const QString &path, const QString &pictureFolder, Shape shape = Shape::Entries);

// The current picture number after reading: `BildChangeNr` (the setting's text) when it
// lies between 1 and the row count, else line 3; then held between 1 and the row count,
// so that a number beyond the list never reaches the selection. An empty list keeps it.
int currentNumberAfterRead(int lineNumber, const QString &bildChangeNr, int rowCount);

// lvw_ReadData without the window: readListFile and the current picture number.
ReadResult lvw_ReadData(const QString &path, const QString &pictureFolder, const QString &bildChangeNr,
                        Shape shape = Shape::Entries);

struct WriteResult
{
    bool ok = false;
    bool refused = false;  // the list had not loaded completely; the file was not touched
    Error error;
    // Over the list's own file (list.onDisk): the stamps the list keeps after the save.
    FileStamp onDisk;
    FileStamp beside;
    QString notice;        // to tell the user: the list went beside its file, or nowhere
};

// The whole file, written atomically: a failed write leaves the old file as it was.
// A list that is not loadedCompletely is refused and the file left untouched. Written over
// the list's own file (path equal to list.onDisk's), the save goes ahead only while that
// file is unchanged on disk; otherwise the list goes beside it (GuardedSave) and `notice`
// says where; into a folder that was missing when the list was read nothing is written.
WriteResult lvw_WriteData(const PictureList &list, const QString &path);
// The bytes lvw_WriteData writes: Windows-1252 when every text fits, else UTF-8 with its mark.
QByteArray encode(const PictureList &list);

struct BackupResult
{
    enum class Outcome { Copied, NoSource, Failed };
    Outcome outcome = Outcome::Failed;
    QString error;  // when Failed

    bool ok() const { return outcome == Outcome::Copied; }
    // The notice of "Wallpaper.ini sichern": the folder, a line break and what happened.
    QString notice(const QString &pictureFolder) const;
};

// "Wallpaper - Kopie.ini" as a byte copy of "Wallpaper.ini" in the picture folder. The old
// backup is replaced only by a complete copy, and stays when there is nothing to copy.
BackupResult KopieWallpaperINI(const QString &pictureFolder);

// The missing-pictures notice: the count directly followed by " Wallpaper im Ordnerpfad
// nicht gefunden:", the folder and one name a line.
QString missingPicturesMessage(const QStringList &missing, const QString &pictureFolder);

struct MissingReport
{
    bool show = false;     // show missingPicturesMessage (once per program run)
    bool rewrite = false;  // and then write the list without the missing entries
};
// Decides after a read; sets `alreadyReported` (FehlendeGemeldet) when it reports.
MissingReport missingReport(const ReadResult &read, bool &alreadyReported, bool picturesTabShown);

// Writes the list without the missing entries, after making the backup of the file that
// still lists them. Writes nothing when the backup fails.
WriteResult rewriteWithoutMissing(const PictureList &list, const QString &pictureFolder);

}  // namespace PictureListFile
