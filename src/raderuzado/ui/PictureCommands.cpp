// Deleting the selected pictures to the trash and renaming the selected picture; both
// change files on disk, so the list file is written at once afterwards.
#include "raderuzado/ui/PictureCommands.h"

#include <QAction>
#include <QApplication>
#include <QFile>

#include "common/ui/DialogColors.h"
#include "common/ui/modMsgKesp.h"
#include "common/ui/SoundPlayer.h"
#include "platform/PlainFileName.h"
#include "raderuzado/core/DeleteRename.h"
#include "raderuzado/ui/DisplayCommands.h"
#include "raderuzado/ui/FolderCommands.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/WaitCursor.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "raderuzado/ui/WallpapersParts.h"

namespace {

// The rename's error box: style 3 on the orange tint.
void renameError(QWidget *owner, int number, const QString &description)
{
    // The number stands in front of the text: 58 and "abc" show as "58 abc".
    modMsgKesp::MsgKesp(owner, QString::number(number) + u' ' + description, MsgIcon::Exclamation, MsgDefault::Ok,
                        DeleteRename::RenameErrorTitle, 1, DialogColors::ErrorBackOrange, DialogColors::Text);
}

// The first row whose name is `text`; 0 when none is.
int rowOfText(const ListViewModel &items, const QString &text)
{
    // Compares exactly, upper and lower case included. Rows run from 1, which leaves 0 free to
    // mean not found.
    for (int row = 1, n = items.count(); row <= n; ++row)
        if (items.text(row, 1) == text)
            return row;
    return 0;
}

}  // namespace

// Only references are kept, so the window's parts and the state must outlive this object.
PictureCommands::PictureCommands(WallpapersParts &win) : win(win), m_state(win.state) {}

void PictureCommands::connectEntries()
{
    // To be called once, since a repeated connection would run each handler twice per click.
    connectDeleteCommands();
    connectClipboardCommands();
}

void PictureCommands::connectDeleteCommands()
{
    win.menus->mnuLoeschen->setEnabled(true);
    connect(win.menus->mnuLoeschen, &QAction::triggered, this, &PictureCommands::mnuLoeschen_Click);
    win.menus->mnuUmbenennen->setEnabled(true);
    connect(win.menus->mnuUmbenennen, &QAction::triggered, this, &PictureCommands::mnuUmbenennen_Click);

    const auto bind = [this](QAction *entry, void (PictureCommands::*handler)()) {
        entry->setEnabled(true);
        connect(entry, &QAction::triggered, this, handler);
    };
    bind(win.menus->mnuEntfernen, &PictureCommands::mnuEntfernen_Click);
    bind(win.menus->mnuCopyMarkBilder, &PictureCommands::mnuCopyMarkBilder_Click);
    bind(win.menus->mnuCopyMarkListenEintraege, &PictureCommands::mnuCopyMarkListenEintraege_Click);
    bind(win.menus->mnuCopyMarkNamen, &PictureCommands::mnuCopyMarkNamen_Click);
    bind(win.menus->mnuSpalteninhaltKill, &PictureCommands::mnuSpalteninhaltKill_Click);
    bind(win.menus->mnuHaekchenAlle, &PictureCommands::mnuHaekchenAlle_Click);
    bind(win.menus->mnuHaekchenMarkiertAlle, &PictureCommands::mnuHaekchenMarkiertAlle_Click);
    bind(win.menus->mnuHaekchenOhne, &PictureCommands::mnuHaekchenOhne_Click);
    bind(win.menus->mnuHaekchenMarkiertOhne, &PictureCommands::mnuHaekchenMarkiertOhne_Click);
    bind(win.menus->mnuHaekchenUmkehren, &PictureCommands::mnuHaekchenUmkehren_Click);
    bind(win.menus->mnuHaekchenMarkiertUmkehren, &PictureCommands::mnuHaekchenMarkiertUmkehren_Click);
}

void PictureCommands::saveAfterFileChange()
{
    // Deleting can leave the number beyond the end: with 10 as the number and 7 entries left it
    // becomes 7, and with an empty list 0.
    win.AktuelleBildNr = std::clamp(win.AktuelleBildNr, 0, win.lvwBilder->items().count());
    win.folders->saveListBeforeSwitch();
}

// Asks first, checks all selected names, then moves the pictures to the trash one at a time,
// taking each row out of the list once its file is gone. The list file is written once at the end,
// not after each picture.
void PictureCommands::mnuLoeschen_Click()
{
    using namespace DeleteRename;
    const QString answer = modMsgKesp::MsgKesp(win.form, DeleteQuestion, MsgButtons::YesNo | MsgIcon::Question,
                                               MsgDefault::No, DeleteQuestionTitle, 1, DialogColors::Back,
                                               DialogColors::Text);
    // Any other answer skips to the status bar update at the end.
    if (answer == QStringLiteral("Ja")) {
        QList<int> rows = win.lvwBilder->selectedRows();
        // Highest row first: removing row 7 leaves rows 5 and 2 where they were, so the remaining
        // numbers stay right.
        std::sort(rows.begin(), rows.end(), std::greater<>());
        ListViewModel &items = win.lvwBilder->items();
        // A stored name that leads out of the folder stops the command before any file moves.
        for (int row : std::as_const(rows)) {
            if (!isPlainFileName(items.text(row, 1))) {
                modMsgKesp::ErrorBox(win.form, 75, unsafeStoredName(items.text(row, 1)), DeleteErrorTitle);
                win.display->staBarAktuell();
                return;
            }
        }
        bool removed = false;
        QString failure;
        {
            // The hourglass lives as long as this block, so it is gone before the list is saved
            // and an error box opens.
            const WaitCursor hourglass;
            QStringList names;
            // The names are copied before the first delete, because row numbers can shift while
            // events are processed below; the name then still tells which entry is meant.
            for (int row : std::as_const(rows))
                names.append(items.text(row, 1));
            for (qsizetype i = 0; i < names.size(); ++i) {
                const TrashResult trashed = trashPicture(*m_state.shell, m_state.PfadBildOrdner, names[i]);
                // A picture still in place keeps its row: the list must not lose it.
                if (!trashed.pictureGone) {
                    // The first failure ends the loop. The pictures after it stay untouched, and
                    // those already deleted are still saved below.
                    failure = trashed.error;
                    break;
                }
                SoundPlayer::play(DeleteSound);
                // The list is repainted as it shrinks; input waits until the command ends.
                // A timer may still sort the list, so the row is found again by its name.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                // The remembered row is tried first. If it lies past the end or now holds another
                // name, the entry is searched by name, and 0 means there is no row left to remove.
                // The end is tested first, so no text is read beyond the list.
                int row = rows[i];
                if (row > items.count() || items.text(row, 1) != names[i])
                    row = rowOfText(items, names[i]);
                if (row > 0)
                    items.removeRows({row});
                // Set even when no row was found, since the file itself has gone.
                removed = true;
            }
            win.display->clearPreview();
            win.display->StatusleistenLeeren();
        }
        // Saved before the error box opens, so a partly finished delete is already recorded while
        // the message waits for its answer.
        if (removed)
            saveAfterFileChange();
        if (!failure.isEmpty())
            modMsgKesp::ErrorBox(win.form, 75, failure, DeleteErrorTitle);
    }
    win.display->staBarAktuell();
}

// Renames the file first and the list entry only after that has worked. Every refusal or failure
// returns before the list is touched, so entry and file keep the same name.
void PictureCommands::mnuUmbenennen_Click()
{
    using namespace DeleteRename;
    const int row = win.lvwBilder->selectedItem();
    if (row <= 0)
        return;
    ListViewModel &items = win.lvwBilder->items();
    const QString oldName = items.text(row, 1);
    // Checked before the name is joined to the folder path, and before the user is asked to type
    // anything.
    if (!isPlainFileName(oldName)) {
        renameError(win.form, 75, unsafeStoredName(oldName));
        return;
    }
    const QString newName =
        modMsgKesp::InputKesp(win.form, RenamePrompt, RenameTitle, oldName, DialogColors::Back, DialogColors::Text);
    // An empty answer ends the command without a message.
    if (newName.isEmpty())
        return;
    const NameCheck check = checkNewName(m_state.PfadBildOrdner, oldName, newName);
    // The unchanged name gets its own box without a number; the other refusals share number 58.
    if (check == NameCheck::Same) {
        modMsgKesp::MsgKesp(win.form, SameName, MsgIcon::Exclamation, MsgDefault::Ok, RenameTitle, 1,
                            DialogColors::ErrorBackOrange, DialogColors::Text);
        return;
    }
    if (check != NameCheck::Ok) {
        renameError(win.form, 58, refusal(check, newName));
        return;
    }
    QFile file(m_state.PfadBildOrdner + oldName);
    // QFile::rename() does not overwrite: if a file of the new name exists by now, it returns
    // false and the old file stays.
    if (!file.rename(m_state.PfadBildOrdner + newName)) {
        renameError(win.form, 75, file.errorString());
        return;
    }
    showRenamedEntry(row, newName);
}

int PictureCommands::showRenamedEntry(int row, const QString &newName)
{
    ListViewModel &items = win.lvwBilder->items();
    // Sorting off while the text changes, then on: the entry moves to its new place.
    items.setSorted(false);
    items.setText(row, 1, newName);
    items.setSorted(true);
    // The old row is the answer if the search below does not find the new name.
    int shown = row;
    for (int r = 1; r <= items.count(); ++r) {
        if (items.text(r, 1) == newName) {
            // Cleared first, so that the renamed entry ends up as the only selected one.
            win.lvwBilder->clearSelection();
            win.lvwBilder->setSelectedItem(r);
            win.lvwBilder->ensureVisible(r);
            shown = r;
            break;
        }
    }
    // Comes after the sorting has been switched on again, so the list is in its final order when
    // it is saved.
    saveAfterFileChange();
    return shown;
}
