/*
 * Works out the steps of changing the picture folder and hands them back as values for the caller
 * to carry out: whether to run, save and ask, which folder applies, and whether its list is read
 * or begun anew. Two functions write files themselves: listToOtherFolder() puts the picture list
 * into another folder, and moveFolderList() writes the folder list to a new place and then points
 * the setting there. A picture list that was not loaded completely is not saved, because that
 * would lose the pictures it lacks.
 */
#include "raderuzado/core/FolderSwitch.h"

#include <QDir>
#include <QFileInfo>

#include "raderuzado/core/RaderuzadoSettings.h"

namespace FolderSwitch {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString NotLoadedCompletely =
    QStringLiteral("Die Bilderliste wurde nicht vollständig geladen und wird deshalb nicht gespeichert.");

}  // namespace

// The setting holds only the folder; the file name comes from the computer name, so computers
// sharing a folder keep separate lists.
QString folderListFile(const RaderuzadoSettings &settings, const QString &computerName)
{
    return FolderListFile::filePath(settings.text(QStringLiteral("Ordnerliste")), computerName);
}

Start start(int tab, bool fromFolderList, const PictureList &current)
{
    Start s;
    // On these tabs no switch takes place, and Start goes back untouched.
    if (tab == 2 || tab == 3 || tab == 5)
        return s;
    s.run = true;
    // A click in the folder list already names the folder, so nothing is asked. Whether that click
    // saves is answered by folderListClickSaves().
    s.saveList = !fromFolderList && current.loadedCompletely;
    s.askFolder = !fromFolderList;
    return s;
}

bool folderListClickSaves(const PictureList &current)
{
    return current.loadedCompletely;
}

// A refused save does not hold up the switch, since the stored file was left as it was; only a
// write that failed does.
bool goOnAfterSave(const PictureListFile::WriteResult &saved)
{
    return saved.ok || saved.refused;
}

// Both an empty choice and "/" keep the previous folder, but only an empty answer from the chooser
// counts as cancelled: "/" from the chooser gives previous with *cancelled false. cancelled may be
// null.
QString targetFolder(const QString &chosen, const QString &previous, bool fromChooser, bool *cancelled)
{
    const bool none = chosen.isEmpty() || chosen == u"/";
    if (cancelled)
        *cancelled = fromChooser && chosen.isEmpty();
    return none ? previous : chosen;
}

// Decides from its arguments alone, without touching the disk; the overload below looks up the two
// facts. A missing folder returns early and so is never proposed as a new entry.
Plan plan(const QString &folder, const QList<FolderListFile::Entry> &folderList, bool folderExists,
          bool listFileExists)
{
    Plan p;
    p.PfadBildOrdner = folder;
    if (!folderExists) {
        p.outcome = Plan::Outcome::FolderMissing;
        p.message.prompt = QStringLiteral("Ordner nicht gefunden:") + kCrLf + kCrLf + folder;
        p.message.style = MsgIcon::Exclamation;
        p.message.title = QStringLiteral("Ordnerpfad öffnen");
        return p;
    }
    const FolderListFile::Entry entry = FolderListFile::entryFor(folder);
    if (!FolderListFile::contains(folderList, entry))
        p.addEntry = entry;
    p.outcome = listFileExists ? Plan::Outcome::ReadList : Plan::Outcome::NewList;
    return p;
}

Plan plan(const QString &folder, const QList<FolderListFile::Entry> &folderList)
{
    // An empty folder counts as missing. The list file is looked for only when the folder exists,
    // because QDir("") would mean the current directory.
    const bool exists = !folder.isEmpty() && QFileInfo(folder).isDir();
    const bool listFile = exists && QFileInfo(QDir(folder).filePath(PictureListFile::FileName)).isFile();
    return plan(folder, folderList, exists, listFile);
}

ListCopy listToOtherFolder(int tab, const PictureList &list, const QString &folder)
{
    ListCopy c;
    if (tab != 1) {
        c.outcome = ListCopy::Outcome::NotPicturesTab;
        return c;
    }
    QString dir = folder;
    if (!dir.endsWith(u'/'))
        dir += u'/';
    // Checked before the backup, so that a refused copy leaves the target folder untouched.
    if (!list.loadedCompletely) {
        c.outcome = ListCopy::Outcome::Refused;
        c.error = {0, NotLoadedCompletely, ListToOtherFolderErrorTitle};
        return c;
    }
    // The backup comes first, and its failure ends the copy, so a list already in that folder is
    // not overwritten without one.
    const PictureListFile::BackupResult backup = PictureListFile::KopieWallpaperINI(dir);
    if (backup.outcome == PictureListFile::BackupResult::Outcome::Failed) {
        c.error = {75, backup.error, ListToOtherFolderErrorTitle};
        return c;
    }
    const PictureListFile::WriteResult written = PictureListFile::lvw_WriteData(list, dir + PictureListFile::FileName);
    if (!written.ok) {
        // The write can refuse too; it then gets the same text and number 0 as the check above,
        // while a real failure keeps its own number and description.
        c.outcome = written.refused ? ListCopy::Outcome::Refused : ListCopy::Outcome::Failed;
        c.error = written.refused ? ErrorReport{0, NotLoadedCompletely, ListToOtherFolderErrorTitle}
                                  : ErrorReport{written.error.number, written.error.description,
                                                ListToOtherFolderErrorTitle};
        return c;
    }
    c.outcome = ListCopy::Outcome::Copied;
    BoxMessage notice;
    notice.prompt = QStringLiteral("Bilderliste kopiert nach:") + kCrLf + dir;
    notice.title = QStringLiteral("Bilderliste");
    c.notice = notice;
    return c;
}

BoxMessage moveQuestion(const QString &storedFolder)
{
    BoxMessage m;
    m.prompt = QStringLiteral("Ordnerpfad ändern?") + kCrLf + kCrLf + storedFolder;
    m.style = MsgButtons::YesNo | MsgIcon::Question;
    // No is preselected, so that a hasty Enter leaves the path as it is.
    m.defaultButton = MsgDefault::No;
    m.title = QStringLiteral("Ordnerauswahl");
    return m;
}

bool moveAgreed(const QString &answer)
{
    // Any other answer, an empty one included, counts as no.
    return answer == u"Ja";
}

// The list is written before the setting changes, so after a failed write the setting still names
// the old folder with its file. The old file is not removed here.
Move moveFolderList(const FolderListFile::FolderList &list, const QString &newFolder, const QString &computerName,
                    RaderuzadoSettings &settings)
{
    Move m;
    QString dir = newFolder;
    if (!dir.endsWith(u'/'))
        dir += u'/';
    m.newFile = FolderListFile::filePath(dir, computerName);
    const FolderListFile::WriteResult written = FolderListFile::write(list, m.newFile);
    if (!written.ok) {
        m.error = written.error;
        m.error.title = MoveErrorTitle;
        // write() refuses only when the new file is the one the partly read list came from. It
        // gives no error text then, so number and description are filled in here.
        if (written.refused) {
            m.error.number = 0;
            m.error.description = QStringLiteral("Die Ordnerliste wurde nicht vollständig gelesen und bleibt unverändert: ")
                                  + m.newFile;
        }
        return m;
    }
    settings.setText(QStringLiteral("Ordnerliste"), dir);
    m.ok = true;
    BoxMessage notice;
    notice.prompt = QStringLiteral("Neuer Ordnerpfad:") + kCrLf + kCrLf + m.newFile;
    notice.title = QStringLiteral("Ordnerliste");
    m.notice = notice;
    return m;
}

}  // namespace FolderSwitch
