#pragma once
#include <QList>
#include <QString>
#include <optional>

#include "collection/FolderListFile.h"
#include "collection/PictureList.h"
#include "collection/PictureListFile.h"
#include "common/core/BoxMessage.h"

class RaderuzadoSettings;

// The decisions of switching picture folders ("&Ordnerpfad öffnen...", the tool button
// "Öffnen...", a click in the folder list), of saving the picture list into another folder
// and of moving the folder list file, as data: the window runs the steps these give,
// with its chooser and message boxes in between.
namespace FolderSwitch {

inline const QString ChooserTitle = QStringLiteral("Ordnerpfad auswählen");
inline const QString GroupPanelText = QStringLiteral("Bildgruppe");  // staBar panel 9 after a switch

// The folder list file of this computer: the folder of the setting Ordnerliste (default:
// the data folder), read afresh each time the file is read or written.
QString folderListFile(const RaderuzadoSettings &settings, const QString &computerName);

// Steps before the chooser (mnuBildPfad_Click steps 1 to 4).
struct Start
{
    bool run = false;         // false on the tabs "Suchliste", "Verlauf" and "Monat": nothing at all
    bool saveList = false;    // write the current folder's "Wallpaper.ini" first
    bool askFolder = false;   // open the chooser (the folder list has given its folder)
};
// tab: the selected tab 1..6; fromFolderList: OrdnerAusListe.
Start start(int tab, bool fromFolderList, const PictureList &current);

// Start of the folder list's left click (lvwOrdner_MouseUp): it saves the list itself
// before it hands over to the switch with OrdnerAusListe set.
bool folderListClickSaves(const PictureList &current);

// After the save: go on when the list was written, or when it was refused because it had
// not loaded completely (its file is then the whole truth). A save that failed stops the
// switch, so that the edits still in the list are not dropped; the window reports it.
bool goOnAfterSave(const PictureListFile::WriteResult &saved);

// The folder to open: the chosen one, or the previous one when the chooser gave none
// ("" after Cancel, or "/" alone). `cancelled` is set when the menu's chooser was
// cancelled: the switch ends there, the list has been saved, nothing else changes.
QString targetFolder(const QString &chosen, const QString &previous, bool fromChooser, bool *cancelled = nullptr);

// Steps 5 to 11 for the folder to open.
struct Plan
{
    enum class Outcome {
        ReadList,   // the folder has "Wallpaper.ini": lvw_ReadData, then WallpaperAktuell
        NewList,    // none: empty list, BildAnzahl 0, Gruppenname "Bildgruppe", AktuelleBildNr 1,
                    // setting BildChangeNr "1", the import, then WallpaperAktuell
        FolderMissing  // the folder is not there: stay in the previous folder, show `message`
    };
    Outcome outcome = Outcome::ReadList;
    QString PfadBildOrdner;  // also the setting PfadBildOrdner
    std::optional<FolderListFile::Entry> addEntry;  // append to lvwOrdner
    BoxMessage message;      // FolderMissing
};
Plan plan(const QString &folder, const QList<FolderListFile::Entry> &folderList, bool folderExists,
          bool listFileExists);
// The same, asking the file system.
Plan plan(const QString &folder, const QList<FolderListFile::Entry> &folderList);

// --- "Bilderliste in anderen Ordner speichern..." (mnuListToOtherFolder_Click)

inline const QString ListToOtherFolderErrorTitle = QStringLiteral("frmWallpapers_mnuListToOtherFolder_Click");

struct ListCopy
{
    enum class Outcome { Copied, NotPicturesTab, Refused, Failed };
    Outcome outcome = Outcome::Failed;
    std::optional<BoxMessage> notice;  // "Bilderliste kopiert nach:" only when copied
    ErrorReport error;                 // Failed and Refused: the error box to show
};
// Backs up the chosen folder's own "Wallpaper.ini" to "Wallpaper - Kopie.ini", then writes
// the list there. Writes nothing on tabs other than "Bilder", and nothing over a file
// whose backup failed.
ListCopy listToOtherFolder(int tab, const PictureList &list, const QString &folder);

// --- "Ordnerliste auslagern..." (mnuOrdnerAuslagern_Click)

inline const QString MoveErrorTitle = QStringLiteral("frmWallpapers_mnuOrdnerAuslagern_Click");

// "Ordnerpfad ändern?" with the folder the setting holds now.
BoxMessage moveQuestion(const QString &storedFolder);
// Only "Ja" goes on: a box closed without a button is no consent.
bool moveAgreed(const QString &answer);

struct Move
{
    bool ok = false;
    QString newFile;
    std::optional<BoxMessage> notice;  // "Neuer Ordnerpfad:" when ok
    ErrorReport error;
};
// Writes the folder list into the new folder first; only when that worked the setting
// Ordnerliste takes the new folder, so the setting never points at a folder without the
// list. The file in the former folder stays.
Move moveFolderList(const FolderListFile::FolderList &list, const QString &newFolder, const QString &computerName,
                    RaderuzadoSettings &settings);

}  // namespace FolderSwitch
