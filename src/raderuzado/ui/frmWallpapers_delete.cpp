// Deleting the selected pictures to the trash and renaming the selected picture; both
// change files on disk, so the list file is written at once afterwards.
#include "raderuzado/ui/frmWallpapers.h"

#include <QAction>
#include <QApplication>
#include <QFile>

#include "common/ui/DialogColors.h"
#include "common/ui/modMsgKesp.h"
#include "common/ui/SoundPlayer.h"
#include "platform/PlainFileName.h"
#include "raderuzado/core/DeleteRename.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/WaitCursor.h"
#include "raderuzado/ui/WallpaperMenus.h"

namespace {

// The rename's error box: style 3 on the orange tint.
void renameError(QWidget *owner, int number, const QString &description)
{
    // The number leads the text, so number 58 with a refusal reads "58 " followed by that refusal.
    modMsgKesp::MsgKesp(owner, QString::number(number) + u' ' + description, MsgIcon::Exclamation, MsgDefault::Ok,
                        DeleteRename::RenameErrorTitle, 1, DialogColors::ErrorBackOrange, DialogColors::Text);
}

}  // namespace

void frmWallpapers::connectDeleteCommands()
{
    // As with the copy commands, connectCommands must have run before this, since it disables all
    // entries.
    menus->mnuLoeschen->setEnabled(true);
    connect(menus->mnuLoeschen, &QAction::triggered, this, &frmWallpapers::mnuLoeschen_Click);
    menus->mnuUmbenennen->setEnabled(true);
    connect(menus->mnuUmbenennen, &QAction::triggered, this, &frmWallpapers::mnuUmbenennen_Click);
}

void frmWallpapers::saveAfterFileChange()
{
    // Removed rows can leave the current number beyond the end: 12 with 10 pictures left becomes
    // 10, and an emptied list gives 0. It is corrected before the save.
    AktuelleBildNr = std::clamp(AktuelleBildNr, 0, lvwBilder->items().count());
    saveListBeforeSwitch();
}

void frmWallpapers::mnuLoeschen_Click()
{
    using namespace DeleteRename;
    // The answer comes back as the button's text, and No is the default. Anything but "Ja" changes
    // no file and no row.
    const QString answer = modMsgKesp::MsgKesp(this, DeleteQuestion, MsgButtons::YesNo | MsgIcon::Question,
                                               MsgDefault::No, DeleteQuestionTitle, 1, DialogColors::Back,
                                               DialogColors::Text);
    if (answer == QStringLiteral("Ja")) {
        QList<int> rows = lvwBilder->selectedRows();
        // Highest row first, so that a removal does not shift the rows still waiting. Rows 2, 5
        // and 7 are handled as 7, 5, 2; the other way round, removing 2 would turn 5 into 4 and
        // the loop would hit the wrong picture.
        std::sort(rows.begin(), rows.end(), std::greater<>());
        ListViewModel &items = lvwBilder->items();
        // A stored name that leads out of the folder stops the command before any file moves.
        for (int row : std::as_const(rows)) {
            if (!isPlainFileName(items.text(row, 1))) {
                modMsgKesp::ErrorBox(this, 75, unsafeStoredName(items.text(row, 1)), DeleteErrorTitle);
                // This return skips the update at the end of the method, so it is done here.
                staBarAktuell();
                return;
            }
        }
        bool removed = false;
        QString failure;
        {
            // The inner block ends the hourglass before the list is saved and before an error box
            // can open.
            const WaitCursor hourglass;
            for (int row : std::as_const(rows)) {
                const TrashResult trashed = trashPicture(*m_state.shell, m_state.PfadBildOrdner, items.text(row, 1));
                // A picture still in place keeps its row: the list must not lose it.
                if (!trashed.pictureGone) {
                    // The first failure ends the pass but undoes nothing. If row 5 fails out of 7,
                    // 5 and 2, then 7 is gone while 5 and 2 keep both file and row.
                    failure = trashed.error;
                    break;
                }
                SoundPlayer::play(DeleteSound);
                QCoreApplication::processEvents();
                items.removeRows({row});
                removed = true;
            }
            clearPreview();
            StatusleistenLeeren();
        }
        // One save covers the whole pass, and only if a row went. It comes before the error box,
        // so the list file does not wait for the user to close it.
        if (removed)
            saveAfterFileChange();
        if (!failure.isEmpty())
            modMsgKesp::ErrorBox(this, 75, failure, DeleteErrorTitle);
    }
    staBarAktuell();
}

void frmWallpapers::mnuUmbenennen_Click()
{
    using namespace DeleteRename;
    const int row = lvwBilder->selectedItem();
    if (row <= 0)
        return;
    ListViewModel &items = lvwBilder->items();
    const QString oldName = items.text(row, 1);
    // The stored name becomes part of a path below, so it is checked before the user is asked for
    // a new one.
    if (!isPlainFileName(oldName)) {
        renameError(this, 75, unsafeStoredName(oldName));
        return;
    }
    const QString newName =
        modMsgKesp::InputKesp(this, RenamePrompt, RenameTitle, oldName, DialogColors::Back, DialogColors::Text);
    // An empty answer ends the command without a message and without a change.
    if (newName.isEmpty())
        return;
    // The unchanged name gets its own notice under the rename title; every other refusal goes
    // through renameError with number 58.
    const NameCheck check = checkNewName(m_state.PfadBildOrdner, oldName, newName);
    if (check == NameCheck::Same) {
        modMsgKesp::MsgKesp(this, SameName, MsgIcon::Exclamation, MsgDefault::Ok, RenameTitle, 1,
                            DialogColors::ErrorBackOrange, DialogColors::Text);
        return;
    }
    if (check != NameCheck::Ok) {
        renameError(this, 58, refusal(check, newName));
        return;
    }
    QFile file(m_state.PfadBildOrdner + oldName);
    // The file is renamed before the list, so a failure leaves the entry with its old name.
    // QFile::rename does not overwrite: it fails if a file with the new name exists.
    if (!file.rename(m_state.PfadBildOrdner + newName)) {
        renameError(this, 75, file.errorString());
        return;
    }
    showRenamedEntry(row, newName);
}

// Returns the row where the entry stands after sorting: an entry renamed in row 2 that sorts to
// row 9 gives 9. If the name is not found, the old row is returned and the selection stays as it
// was.
int frmWallpapers::showRenamedEntry(int row, const QString &newName)
{
    ListViewModel &items = lvwBilder->items();
    // Sorting off while the text changes, then on: the entry moves to its new place.
    items.setSorted(false);
    items.setText(row, 1, newName);
    items.setSorted(true);
    int shown = row;
    for (int r = 1; r <= items.count(); ++r) {
        if (items.text(r, 1) == newName) {
            lvwBilder->clearSelection();
            lvwBilder->setSelectedItem(r);
            lvwBilder->ensureVisible(r);
            shown = r;
            break;
        }
    }
    // Saved after the sort and the new selection, so the list is already in its final order.
    saveAfterFileChange();
    return shown;
}
