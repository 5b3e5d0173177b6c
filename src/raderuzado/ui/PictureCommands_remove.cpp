// Commands on the selected rows: removing picture-list entries, copying the selected
// pictures into a folder, copying rows or names to the clipboard, and the column editor.
#include "raderuzado/ui/PictureCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QProgressDialog>

#include "collection/PictureListFile.h"
#include "collection/SearchRows.h"
#include "common/ui/DialogColors.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"
#include "common/ui/modOrdner.h"
#include "controls/TabStrip.h"
#include "raderuzado/core/Removal.h"
#include "raderuzado/ui/DisplayCommands.h"
#include "raderuzado/ui/frmSpalteLeer.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/WaitCursor.h"
#include "raderuzado/ui/WallpapersParts.h"

namespace {

// Background of the copy report when no picture failed; otherwise mnuCopyMarkBilder_Click uses
// orange.
constexpr QColor CopiedBack = DialogColors::vbColor(0xC0FFC0);

// The list whose selected rows the clipboard commands copy: tabs 1, 2 and 5.
ListView *copySource(const ListTabs &tabs, int tab)
{
    // Any other tab gives nullptr. Both callers then go on with an empty text, so the earlier
    // clipboard content is gone even when there was nothing to copy.
    return tab == 1 || tab == 2 || tab == 5 ? tabs.list(tab) : nullptr;
}

void putOnClipboard(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

}  // namespace

// EntfernenOhneFrage lets a caller skip the question for a single run. Without it the answer comes
// from a Yes/No box whose default is No, and that answer is also kept in LetzteAntwort.
void PictureCommands::mnuEntfernen_Click()
{
    QString answer;
    if (!win.EntfernenOhneFrage) {
        answer = modMsgKesp::MsgKesp(win.form, Removal::Question, MsgButtons::YesNo | MsgIcon::Question, MsgDefault::No,
                                     Removal::QuestionTitle, 1);
        modMsgKesp::LetzteAntwort() = answer;
    }
    // When the question was skipped the answer is still empty, so mayRemove needs the flag as well
    // as the answer to decide.
    if (Removal::mayRemove(win.EntfernenOhneFrage, answer)) {
        const WaitCursor hourglass;
        // Entries only: the picture files stay where they are.
        win.lvwBilder->items().removeRows(Removal::removalOrder(win.lvwBilder->selectedRows()));
        // The preview and the status texts may belong to a row that has just gone, so both are
        // emptied along with the removal.
        win.imgBild->clear();
        win.display->StatusleistenLeeren();
    }
    // Reset whether or not rows were removed: the permission holds for one call, and the next one
    // asks again unless the flag is set anew.
    win.EntfernenOhneFrage = false;
    win.display->staBarAktuell();
}

void PictureCommands::mnuCopyMarkBilder_Click()
{
    // An empty path ends the command before any file is touched.
    const QString target = modOrdner::BrowseForFolder(Removal::CopyFolderTitle, m_state.PfadBildOrdner);
    if (target.isEmpty())
        return;
    const ListViewModel &items = win.lvwBilder->items();
    // The selected rows are read once, before the loop, so the number of steps and the progress
    // maximum agree.
    const QList<int> rows = win.lvwBilder->selectedRows();

    Removal::CopyReport report;
    // Set beforehand because with no selected row the loop never runs, and the report would have
    // no folder to name.
    report.targetFolder = target;
    {
        // The inner block destroys the hourglass and the progress dialog before the report box
        // opens.
        const WaitCursor hourglass;
        // The null button text gives the dialog no cancel button; the loop works through all the
        // rows.
        QProgressDialog progress(QStringLiteral("Bilder werden kopiert ..."), QString(), 0, int(rows.size()), win.form);
        progress.setWindowTitle(Removal::CopyTitle);
        progress.setWindowModality(Qt::WindowModal);
        // A copy expected to take less than half a second shows no dialog.
        progress.setMinimumDuration(500);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const int row = rows[i];
            win.lvwBilder->ensureVisible(row);
            // The value is the number of pictures already done: with 4 rows it goes 0, 1, 2, 3,
            // and the line after the loop sets 4. For a modal dialog setValue also processes
            // events, which lets the window repaint between two pictures.
            progress.setValue(int(i));
            // One picture at a time, so that the window shows how far the copy is.
            const Removal::CopyReport one =
                Removal::mnuCopyMarkBilder(m_state.PfadBildOrdner, {items.text(row, 1)}, target);
            // The counts and failures add up over all the pictures, while the folder is simply the
            // one reported last.
            report.targetFolder = one.targetFolder;
            report.copied += one.copied;
            report.skipped += one.skipped;
            report.failed += one.failed;
        }
        progress.setValue(progress.maximum());
    }
    // Skipped pictures do not make the copy incomplete; only failures change the icon and the
    // colour.
    const bool complete = report.failed.isEmpty();
    modMsgKesp::MsgKesp(win.form, report.message(), complete ? MsgIcon::Information : MsgIcon::Exclamation, MsgDefault::Ok,
                        Removal::CopyTitle, 1, complete ? CopiedBack : DialogColors::ErrorBackOrange,
                        DialogColors::Text);
}

// The selected tab is used twice: it picks the list to read, and it goes on to the core function
// that builds the text from the selected rows.
void PictureCommands::mnuCopyMarkListenEintraege_Click()
{
    const int tab = win.tabBilder->selectedTab();
    QString text;
    {
        const WaitCursor hourglass;
        if (ListView *list = copySource(*win.listTabs, tab))
            text = Removal::mnuCopyMarkListenEintraege(ModelRows<ListViewModel>(list->items()), list->selectedRows(),
                                                       tab);
        putOnClipboard(text);
    }
}

void PictureCommands::mnuCopyMarkNamen_Click()
{
    const int tab = win.tabBilder->selectedTab();
    QString text;
    {
        const WaitCursor hourglass;
        if (ListView *list = copySource(*win.listTabs, tab))
            text = Removal::mnuCopyMarkNamen(ModelRows<ListViewModel>(list->items()), list->selectedRows(), tab);
        putOnClipboard(text);
    }
}

// Runs in a fixed order: backup, then the modal column editor on the picture list, then the status
// bar. Only the outcome Failed stops it; any other result of the backup opens the editor.
void PictureCommands::mnuSpalteninhaltKill_Click()
{
    // The backup is the only way back from a bulk edit: without it the editor stays shut.
    const PictureListFile::BackupResult backup = PictureListFile::KopieWallpaperINI(m_state.PfadBildOrdner);
    if (backup.outcome == PictureListFile::BackupResult::Outcome::Failed) {
        modMsgKesp::ErrorBox(win.form, 75, backup.error, PictureListFile::BackupErrorTitle);
        return;
    }
    frmSpalteLeer dialog(*win.lvwBilder, m_state.programFolder, win.form);
    dialog.adjustSize();  // its own size, so that it can be centred
    modFormUtils::PositionForm(&dialog, win.form, QStringLiteral("center"), 10);
    dialog.exec();
    // exec() returns when the editor closes, so the counts are taken from the list as it is after
    // the edit.
    win.display->staBarAktuell();
}
