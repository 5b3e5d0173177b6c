// The picture list file "Wallpaper.ini": reading it into the picture list, writing it back,
// and its backup copy.
#include "raderuzado/ui/ListFileCommands.h"

#include <QAction>

#include <QApplication>

#include "collection/PictureListFile.h"
#include "common/ui/DialogColors.h"
#include "common/ui/modMsgKesp.h"
#include "controls/TabStrip.h"
#include "raderuzado/ui/DisplayCommands.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/SearchCommands.h"
#include "raderuzado/ui/WaitCursor.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "raderuzado/ui/WallpapersParts.h"

namespace {

// The list-index error of a current number beyond the list: it passes without a message.
constexpr int kIndexOutOfBounds = 35600;

}  // namespace

// Both members are references: `win` binds to the parts passed in and `m_state` to their state, so
// those must outlive this object.
ListFileCommands::ListFileCommands(WallpapersParts &win) : win(win), m_state(win.state) {}

void ListFileCommands::connectEntries()
{
    win.menus->mnuWallpaperIniSave->setEnabled(true);
    connect(win.menus->mnuWallpaperIniSave, &QAction::triggered, this, &ListFileCommands::mnuWallpaperIniSave_Click);
}

PictureList ListFileCommands::pictureList() const
{
    return listOf(win.lvwBilder);
}

// Takes the rows of the given list, but the group name, current number and load flag come from the
// window whichever list is passed.
PictureList ListFileCommands::listOf(const PictureListView *lvw) const
{
    PictureList list;
    list.rows = lvw->items().rows();  // the texts are shared, not copied
    list.Gruppenname = win.Gruppenname;
    list.AktuelleBildNr = win.AktuelleBildNr;
    list.loadedCompletely = win.listLoadedCompletely;
    // Only the picture list carries the kept entries and the two file stamps; for another list
    // these stay at their defaults in the returned value.
    if (lvw == win.lvwBilder) {
        list.kept = win.listKept;
        list.onDisk = win.listOnDisk;
        list.beside = win.listBeside;
    }
    return list;
}

// `ListeBereit` is false from the first line until the read is over, and each way out sets it back
// to true, so a new early return must do the same. The search and history lists are emptied along
// with the target, before it is known whether the file can be read.
void ListFileCommands::lvw_ReadData(PictureListView *lvw, const QString &sDataFile)
{
    using namespace PictureListFile;
    win.ListeBereit = false;
    win.lvwSuchliste->items().clear();
    win.lvwVerlauf->items().clear();
    lvw->items().setSortOrder(Qt::AscendingOrder);
    ReadResult read;
    {
        // The inner block ends the hourglass before a message can appear further down.
        const WaitCursor hourglass;
        lvw->items().clear();
        read = PictureListFile::lvw_ReadData(sDataFile, m_state.PfadBildOrdner,
                                             m_state.settings->text(QStringLiteral("BildChangeNr")), Shape::Rows);
        // Until a read ends well, what is in the list is not the whole collection.
        win.listLoadedCompletely = read.list.loadedCompletely;
        win.listOnDisk = read.list.onDisk;
        // A read starts with an empty stamp here; `listWritten` fills it after a save.
        win.listBeside = FileStamp();
        win.listKept = read.list.kept;
        // With the file missing, the list stays empty while the group name, current number and
        // `BildAnzahl` keep their earlier values. Nothing is said, and the month list is not
        // loaded.
        if (read.status == ReadResult::Status::FileMissing) {
            win.ListeBereit = true;
            return;
        }
        win.Gruppenname = read.list.Gruppenname;
        win.AktuelleBildNr = read.list.AktuelleBildNr;
        // The rows are moved out of `read`, so from here on the list holds them and the count must
        // be taken from there.
        lvw->setRows(std::move(read.list.rows));
        win.BildAnzahl = lvw->items().count();
    }
    // Rows that came with a failed read have already been put in the list and stay there.
    // Selection, the report of missing pictures and the month list are skipped.
    if (read.status == ReadResult::Status::Failed) {
        win.ListeBereit = true;
        if (read.error.number != kIndexOutOfBounds)
            win.message(read.error.message(), MsgIcon::Exclamation, ReadErrorTitle, DialogColors::ErrorBackOrange);
        return;
    }
    // The current entry is selected.
    if (lvw->items().count() > 0) {
        lvw->clearSelection();
        // Rows count from 1, so a current number of 0 becomes the first row. With an empty list
        // this step is skipped and the number stays as it was.
        if (win.AktuelleBildNr == 0)
            win.AktuelleBildNr = 1;
        lvw->setSelectedItem(win.AktuelleBildNr);
    }
    // Pictures that are gone: reported once a run, and then left out of the file at once.
    const MissingReport missing = missingReport(read, FehlendeGemeldet, win.tabBilder->selectedTab() == 1);
    if (missing.show)
        win.message(missingPicturesMessage(read.missing, m_state.PfadBildOrdner), MsgIcon::Information, MissingTitle,
                DialogColors::ErrorBackOrange);
    // `pictureList()` collects the window's fields and the list's rows, so the rewrite has to come
    // after they are set above. `listWritten` then takes over the new stamps, which would
    // otherwise still describe the file as it was read.
    if (missing.rewrite) {
        const WaitCursor hourglass;
        const WriteResult written = rewriteWithoutMissing(pictureList(), m_state.PfadBildOrdner);
        listWritten(written);
    }
    // Set only after a possible rewrite, and before the month list and the status bar are brought
    // up to date.
    win.ListeBereit = true;
    win.search->MonatListeLaden();
    win.display->staBarAktuell();
}

// Writes a snapshot of the list and updates the picture count and status panels only on success.
// `listWritten` runs last, with the hourglass gone and the list ready again, because it may open a
// message box.
void ListFileCommands::lvw_WriteData(PictureListView *lvw, const QString &sDataFile)
{
    using namespace PictureListFile;
    win.ListeBereit = false;
    WriteResult written;
    {
        const WaitCursor hourglass;
        const PictureList list = listOf(lvw);
        written = PictureListFile::lvw_WriteData(list, sDataFile);
        if (written.ok) {
            win.BildAnzahl = list.BildAnzahl();
            // Without a selected row the file is whole; only the panel stays as it was.
            if (const int selected = win.lvwBilder->selectedItem())
                win.staBar->setPanelText(5, QStringLiteral("Bild ") + QString::number(selected));
            win.staBar->setPanelText(7, QString::number(win.lvwBilder->items().count()) + QStringLiteral(" Bilder"));
        }
    }
    win.ListeBereit = true;
    listWritten(written);
}

void ListFileCommands::listWritten(const PictureListFile::WriteResult &written)
{
    // A failure that carries no error still brings stamps to keep; one with an error leaves both
    // stamps as they were.
    if (written.ok || !written.error.isSet()) {
        win.listOnDisk = written.onDisk;
        win.listBeside = written.beside;
    }
    // Success ends here, with or without a notice; a failure goes on to either its notice or its
    // error text, never both.
    if (written.ok) {
        if (!written.notice.isEmpty())
            win.message(written.notice, MsgIcon::Information, PictureListFile::FileName, DialogColors::ErrorBackOrange);
        return;
    }
    // A list whose folder was missing when it was read: only an empty list goes unsaid.
    if (!written.notice.isEmpty()) {
        if (win.lvwBilder->items().count() > 0 || !win.listKept.isEmpty())
            win.message(written.notice, MsgIcon::Exclamation, PictureListFile::FileName, DialogColors::ErrorBackOrange);
        return;
    }
    win.message(written.error.message(), MsgIcon::Exclamation, PictureListFile::WriteErrorTitle,
            DialogColors::ErrorBackOrange);
}

// Reports only the outcome `Failed`; any other outcome passes silently, unlike the menu command
// below, which shows a box each time.
void ListFileCommands::KopieWallpaperINI()
{
    const PictureListFile::BackupResult backup = PictureListFile::KopieWallpaperINI(m_state.PfadBildOrdner);
    if (backup.outcome == PictureListFile::BackupResult::Outcome::Failed) {
        // Qt keeps override cursors on a stack and one call removes only the top one. With two
        // hourglasses nested, a single restore would leave the error box under a waiting cursor,
        // so the loop runs until the stack is empty.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        modMsgKesp::ErrorBox(win.form, 75, backup.error, PictureListFile::BackupErrorTitle);
    }
}

void ListFileCommands::mnuWallpaperIniSave_Click()
{
    // Says what really happened: "kopiert" only when the copy exists.
    const PictureListFile::BackupResult backup = PictureListFile::KopieWallpaperINI(m_state.PfadBildOrdner);
    modMsgKesp::MsgKesp(win.form, backup.notice(m_state.PfadBildOrdner),
                        backup.ok() ? MsgIcon::Information : MsgIcon::Exclamation, MsgDefault::Ok,
                        PictureListFile::SaveCommandTitle, 1, DialogColors::Back, DialogColors::Text);
}
