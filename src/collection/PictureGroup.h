#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "collection/SearchRows.h"
#include "platform/AtomicSave.h"
#include "platform/FileStamp.h"

// Picture groups: a named set of check marks in a file "<name>.grp", one entry text a
// line (CR LF, through the list-file codec), no header. The group name is the file's name without its
// folder and its last four characters; "Bildgruppe" means no group is loaded.
//
// Load (mnuBildgruppeLaden_Click), in the window: nothing on tab 2 or 5; QFileDialog
// with OpenFilter in the program folder; groupName() of the chosen path; read(); only
// when both succeed: every row unticked with "X" = "0", then ticksFor() ticked with
// "X" = "1"; the group panel and Gruppenname take the name; remember the path
// (GruppenDatei) for the import; staBarAktuell.
//
// Save (mnuBildgruppeSpeichern_Click): nothing on tab 2 or 5; QFileDialog with
// SaveFilter, proposed name proposedFileName(panel), in the program folder; savePath();
// when that file exists ask OverwriteQuestion (style 22, default button 2, title
// OverwriteTitle) and go on only when mayOverwrite(answer); write() the ticked entry
// texts in list order; the panel and Gruppenname take groupName(path); remember the path.
namespace PictureGroup {

inline const QString NoGroup = QStringLiteral("Bildgruppe");
inline const QString Extension = QStringLiteral(".grp");
// QFileDialog filters; "all files" is "*" here, as file names need no dot.
inline const QString OpenFilter = QStringLiteral("Bildgruppe (*.grp);;alle Dateien (*)");
inline const QString SaveFilter = QStringLiteral("Bildgruppe (*.grp)");
inline const QString OverwriteQuestion = QStringLiteral("Datei bereits vorhanden, überschreiben?");
inline const QString OverwriteTitle = QStringLiteral("Sicherheitshinweis");
inline const QString LoadErrorTitle = QStringLiteral("frmWallpapers_mnuBildgruppeLaden_Click");
inline const QString SaveErrorTitle = QStringLiteral("frmWallpapers_mnuBildgruppeSpeichern_Click");

// The file name without folder and without its last four characters; "" when the name
// is shorter than four characters (which the load refuses before changing anything).
QString groupName(const QString &path);
// A chosen save name whose last four characters are not exactly ".grp" gets ".grp"
// appended: "x.GRP" becomes "x.GRP.grp".
QString savePath(const QString &chosen);
// The proposed save name: the group panel's text and ".grp".
QString proposedFileName(const QString &groupPanel);
// Only "Ja" overwrites: "Nein", closing the box or a time-out keep the old file.
bool mayOverwrite(const QString &answer);

struct ReadResult
{
    bool ok = false;
    QString error;
    QStringList names;  // every line, as it stands
    FileStamp onDisk;   // the file as it was read
};
// Reads the whole file first, so that a file that cannot be read changes no check mark.
ReadResult read(const QString &path);

// Which rows the group ticks: every row whose entry text equals a line exactly
// (case-sensitive); two rows of one name are both ticked. One flag per row, row 1 first.
QList<bool> ticksFor(const SearchRows &rows, const QStringList &names);

// The group file of the ticked entry texts, in list order; written atomically, so a
// failed save leaves the old file whole.
AtomicSave::Result write(const QString &path, const QStringList &tickedNames);
QByteArray encode(const QStringList &tickedNames);

// Where the import rewrites the loaded group: the file it was loaded from or last saved
// to in this run (`knownPath`) when that file belongs to the group; otherwise
// "<program folder><name>.grp". "" when the name is no plain file name (a group name
// taken from a list file such as "../../x"): nothing is written then.
QString fileFor(const QString &groupName, const QString &knownPath, const QString &programFolder);
// The message for such a name.
QString notPlainNameMessage(const QString &groupName);

struct RewriteResult
{
    bool ok = false;
    QString error;
    QString notice;    // the group went beside its file, which had changed on disk
    FileStamp onDisk;  // the group file as written (or as it was, when it went beside)
};
// The import's rewrite of the loaded group: over `known` (the file as it was loaded or
// last saved) only while it is unchanged on disk, else beside it; another path is written
// as it stands.
RewriteResult rewrite(const QString &path, const QStringList &tickedNames, const FileStamp &known);

}  // namespace PictureGroup
