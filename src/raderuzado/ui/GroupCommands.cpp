// Picture groups: loading a group ticks exactly its members, saving one writes the names
// of the ticked entries.
#include "raderuzado/ui/GroupCommands.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>

#include "collection/PictureGroup.h"
#include "collection/SearchRows.h"
#include "common/ui/modMsgKesp.h"
#include "controls/TabStrip.h"
#include "raderuzado/ui/DisplayCommands.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/WaitCursor.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "raderuzado/ui/WallpapersParts.h"

namespace {

// The file errors of the group commands carry the path/file access number.
constexpr int kAccessError = 75;

// The window's file dialog in the program folder; "" when it was cancelled.
QString chooseGroupFile(QWidget *owner, bool save, const QString &folder, const QString &proposed)
{
    QFileDialog dialog(owner, save ? QStringLiteral("Bildgruppe speichern") : QStringLiteral("Bildgruppe laden"),
                       folder);
    dialog.setObjectName(save ? QStringLiteral("dlgBildgruppeSpeichern") : QStringLiteral("dlgBildgruppeLaden"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(save ? PictureGroup::SaveFilter : PictureGroup::OpenFilter);
    // value(0) gives an empty string when the filter list is empty, where an index of 0 would be
    // out of range.
    dialog.selectNameFilter(dialog.nameFilters().value(0));
    // The command asks its own question before it replaces a group.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Loading passes an empty proposal, so the dialog then opens with no file chosen in advance.
    if (!proposed.isEmpty())
        dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

}  // namespace

GroupCommands::GroupCommands(WallpapersParts &win) : win(win), m_state(win.state) {}

void GroupCommands::connectEntries()
{
    // Both pairs must have the same type for the braced list to compile, so a further entry needs
    // a handler of the same signature.
    for (auto [entry, handler] : {std::pair{win.menus->mnuBildgruppeLaden, &GroupCommands::mnuBildgruppeLaden_Click},
                                  std::pair{win.menus->mnuBildgruppeSpeichern, &GroupCommands::mnuBildgruppeSpeichern_Click}}) {
        entry->setEnabled(true);
        connect(entry, &QAction::triggered, this, handler);
    }
}

void GroupCommands::mnuBildgruppeLaden_Click()
{
    const int tab = win.tabBilder->selectedTab();
    // On these two tabs the command ends silently. On the others it works on lvwBilder, whichever
    // list is in front.
    if (tab == 2 || tab == 5)
        return;
    const QString path = chooseGroupFile(win.form, false, m_state.programFolder, QString());
    if (path.isEmpty())
        return;

    // No return may stand between here and the line that sets the flag again: a failed read is
    // therefore reported only after the block, when the wait cursor is gone too.
    win.ListeBereit = false;
    PictureGroup::ReadResult read;
    {
        const WaitCursor hourglass;
        // The whole file first: one that cannot be read changes no check mark.
        read = PictureGroup::read(path);
        if (read.ok) {
            const QString name = PictureGroup::groupName(path);
            // One tick per list row, counted from 0 while the rows count from 1: with three rows,
            // ticks[0] to ticks[2] go to rows 1 to 3. False is set as well as true, which removes
            // the ticks of the group before.
            const QList<bool> ticks = PictureGroup::ticksFor(ModelRows<ListViewModel>(win.lvwBilder->items()), read.names);
            for (int row = 1; row <= int(ticks.size()); ++row)
                win.lvwBilder->setEntryChecked(row, ticks[row - 1]);
            // Saving later reads this panel to propose a file name, so the text must stay the
            // group's name.
            win.staBar->setPanelText(9, name);
            win.Gruppenname = name;
            win.GruppenDatei = path;
            win.groupOnDisk = read.onDisk;
        }
    }
    win.ListeBereit = true;
    if (!read.ok) {
        modMsgKesp::ErrorBox(win.form, kAccessError, read.error, PictureGroup::LoadErrorTitle);
        return;
    }
    win.display->staBarAktuell();
}

void GroupCommands::mnuBildgruppeSpeichern_Click()
{
    const int tab = win.tabBilder->selectedTab();
    if (tab == 2 || tab == 5)
        return;
    const QString chosen = chooseGroupFile(win.form, true, m_state.programFolder,
                                           PictureGroup::proposedFileName(win.staBar->panelText(9)));
    if (chosen.isEmpty())
        return;
    // From here on only this path counts: the check for an old file must look at the name that is
    // written, not at the one chosen in the dialog.
    const QString path = PictureGroup::savePath(chosen);
    const QFileInfo target(path);
    // exists() follows a link and is false when its target is gone; isSymLink() makes the question
    // appear for such a link too.
    if (target.exists() || target.isSymLink()) {
        // Only "Ja" replaces the old group; closing the box keeps it.
        modMsgKesp::MsgKesp(win.form, PictureGroup::OverwriteQuestion, MsgButtons::YesNo | MsgIcon::Question,
                            MsgDefault::No, PictureGroup::OverwriteTitle, 1);
        if (!PictureGroup::mayOverwrite(modMsgKesp::LetzteAntwort()))
            return;
    }

    win.ListeBereit = false;
    AtomicSave::Result written;
    {
        const WaitCursor hourglass;
        // The names are collected in list order. With nothing ticked, an empty list still goes to
        // the write.
        const ListViewModel &items = win.lvwBilder->items();
        QStringList ticked;
        for (int row = 1; row <= items.count(); ++row)
            if (items.isChecked(row))
                ticked.append(items.text(row, 1));
        written = PictureGroup::write(path, ticked);
    }
    win.ListeBereit = true;
    // After a failed write the panel, group name, file and stamp keep their former values.
    if (!written.ok) {
        modMsgKesp::ErrorBox(win.form, kAccessError, path + QStringLiteral(": ") + written.error,
                             PictureGroup::SaveErrorTitle);
        return;
    }
    const QString name = PictureGroup::groupName(path);
    win.staBar->setPanelText(9, name);
    win.Gruppenname = name;
    win.GruppenDatei = path;
    // Taken after the write, so the stamp describes the new file and not the one it replaced.
    win.groupOnDisk = FileStamp::of(path);
    win.display->staBarAktuell();
}
