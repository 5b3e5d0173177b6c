// Outside programs: the associated program (F8), the desktop's file manager, Glassfold
// and the backup command.
#include "raderuzado/ui/OutsideProgramCommands.h"

#include <QAction>
#include <QApplication>

#include "collection/PictureListFile.h"
#include "common/ui/DialogColors.h"
#include "common/ui/modMsgKesp.h"
#include "controls/ListView.h"
#include "controls/TabStrip.h"
#include "platform/FileManager.h"
#include "platform/ProcessRunner.h"
#include "raderuzado/core/CurrentPicture.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "raderuzado/ui/WallpapersParts.h"

namespace {

const QString kAssociatedTitle = QStringLiteral("frmWallpapers_Ausgabebox_mnuAssoProgShow_Click");
const QString kNoAssociation = QStringLiteral("Keine assoziierte Anwendung zu diesem Dateityp ermittelt.");
const QString kFileManagerTitle = QStringLiteral("frmWallpapers_mnuMSfotos_Click");
const QString kNothingToBackUp =
    QStringLiteral("Im Bildordner steht keine Wallpaper.ini: es wurde keine Sicherungskopie angelegt.");

}  // namespace

// Enables the four entries and ties each to its handler. It must run only once: a second call
// would connect every entry again, and one click would then run its handler twice.
void OutsideProgramCommands::connectOutsideCommands()
{
    const std::pair<QAction *, void (OutsideProgramCommands::*)()> commands[] = {
        {win.menus->mnuAssoProgShow, &OutsideProgramCommands::mnuAssoProgShow_Click},
        {win.menus->mnuMSfotos, &OutsideProgramCommands::mnuMSfotos_Click},
        {win.menus->mnuGlassfold, &OutsideProgramCommands::mnuGlassfold_Click},
        {win.menus->mnuBackup, &OutsideProgramCommands::mnuBackup_Click},
    };
    for (const auto &[entry, handler] : commands) {
        entry->setEnabled(true);
        connect(entry, &QAction::triggered, this, handler);
    }
}

// Works on the row selected in the picture list, whatever tab is shown. The program is looked up
// by the picture's full path and gets that path as its only argument.
void OutsideProgramCommands::mnuAssoProgShow_Click()
{
    // Rows count from 1, so 0 or less means that nothing is selected and the command ends without
    // a message.
    const int row = win.lvwBilder->selectedItem();
    if (row <= 0)
        return;
    const QString name = win.lvwBilder->items().text(row, 1);
    const QString picture = m_state.PfadBildOrdner + name;
    const QString program = m_state.shell->associatedProgram(picture);
    // An empty answer stands for no association; the box then shows the bare file name under the
    // message, not the whole path.
    if (program.isEmpty()) {
        modMsgKesp::MsgKesp(win.form, kNoAssociation + QStringLiteral("\r\n\r\n") + name, MsgIcon::Exclamation,
                            MsgDefault::Ok, kAssociatedTitle, 1, DialogColors::ErrorBackOrange, DialogColors::Text);
        return;
    }
    if (!win.current->processRunner().startDetached(program, {picture}))
        modMsgKesp::ErrorBox(win.form, 53, QStringLiteral("Datei nicht gefunden: ") + program, kAssociatedTitle);
}

void OutsideProgramCommands::mnuMSfotos_Click()
{
    const int row = win.lvwBilder->selectedItem();
    if (row <= 0)
        return;
    const QString picture = m_state.PfadBildOrdner + win.lvwBilder->items().text(row, 1);
    // The reason is read from the same shell object right after the failed call and goes on its
    // own line below the path.
    if (!FileManager::showItem(picture, *m_state.shell))
        modMsgKesp::ErrorBox(win.form, 53,
                             QStringLiteral("Dateimanager nicht gestartet: ") + picture + QStringLiteral("\r\n") +
                                 m_state.shell->openProblem(),
                             kFileManagerTitle);
}

void OutsideProgramCommands::mnuGlassfold_Click()
{
    // Failures are passed over without a word: a missing viewer starts nothing.
    const int tab = win.tabBilder->selectedTab();
    // Tabs 1, 2, 3 and 5 go on. Tab 4, for one, ends the command before any list is asked for.
    if (tab != 1 && tab != 2 && tab != 3 && tab != 5)
        return;
    // The row comes from the shown tab's own list, unlike the two commands above, which read the
    // picture list.
    ListView *list = win.listTabs->list(tab);
    const int row = list->selectedItem();
    if (row <= 0)
        return;
    const QString viewer = ProcessRunner::findProgram(QStringLiteral("glassfold"));
    if (!viewer.isEmpty())
        win.current->processRunner().startDetached(viewer, {m_state.PfadBildOrdner + list->items().text(row, 1)});
}

// Copies the list file, reports a failed or needless copy, starts the backup program and ends this
// one. The outcome of the copy only decides which message appears: the last two steps follow in
// every case.
void OutsideProgramCommands::mnuBackup_Click()
{
    // The old backup is replaced only by a complete new copy.
    const PictureListFile::BackupResult backup = PictureListFile::KopieWallpaperINI(m_state.PfadBildOrdner);
    if (backup.outcome == PictureListFile::BackupResult::Outcome::NoSource)
        modMsgKesp::MsgKesp(win.form, kNothingToBackUp, MsgIcon::Exclamation, MsgDefault::Ok,
                            PictureListFile::SaveCommandTitle, 1, DialogColors::ErrorBackOrange, DialogColors::Text);
    else if (backup.outcome == PictureListFile::BackupResult::Outcome::Failed)
        modMsgKesp::ErrorBox(win.form, 75, backup.error, PictureListFile::BackupErrorTitle);
    // Without the program nothing is started, but the exit below still takes place.
    const QString backupProgram = ProcessRunner::findProgram(QStringLiteral("korvanta"));
    if (!backupProgram.isEmpty())
        win.current->processRunner().startDetached(backupProgram, {});
    // Last, because the steps above still need the window for their messages and the runner for
    // the start.
    win.exitProgram();
}
