// Picture groups: loading a group ticks exactly its members, saving one writes the names
// of the ticked entries.
#include "raderuzado/ui/frmWallpapers.h"

#include <QFileDialog>
#include <QFileInfo>

#include "collection/PictureGroup.h"
#include "collection/SearchRows.h"
#include "common/ui/modMsgKesp.h"
#include "controls/TabStrip.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/WaitCursor.h"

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
    // value(0) yields an empty string for an empty filter list, where indexing with [0] would be
    // out of range.
    dialog.selectNameFilter(dialog.nameFilters().value(0));
    // The command asks its own question before it replaces a group.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!proposed.isEmpty())
        dialog.selectFile(proposed);
    // Cancelling and accepting without a file both return the empty string, so callers have a
    // single case to test.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

}  // namespace

// Nothing happens on tabs 2 and 5. Elsewhere the group is read completely, the ticks are set, and
// the name, path and file stamp are stored together, because the import later uses all three to
// decide whether and how to rewrite the group file.
void frmWallpapers::mnuBildgruppeLaden_Click()
{
    const int tab = tabBilder->selectedTab();
    if (tab == 2 || tab == 5)
        return;
    const QString path = chooseGroupFile(this, false, m_state.programFolder, QString());
    if (path.isEmpty())
        return;

    // False while the check marks change. Both outcomes of the read pass the line that sets it
    // back to true, before any error box opens.
    ListeBereit = false;
    PictureGroup::ReadResult read;
    {
        const WaitCursor hourglass;
        // The whole file first: one that cannot be read changes no check mark.
        read = PictureGroup::read(path);
        if (read.ok) {
            const QString name = PictureGroup::groupName(path);
            // The result counts from 0 and the list rows from 1: ticks[0] belongs to row 1,
            // ticks[1] to row 2. Rows whose value is false are unticked, so earlier marks do not
            // survive a load.
            const QList<bool> ticks = PictureGroup::ticksFor(ModelRows<ListViewModel>(lvwBilder->items()), read.names);
            for (int row = 1; row <= int(ticks.size()); ++row)
                lvwBilder->setEntryChecked(row, ticks[row - 1]);
            staBar->setPanelText(9, name);
            Gruppenname = name;
            GruppenDatei = path;
            // The import hands this stamp to its rewrite when the target path equals GruppenDatei,
            // so it must always belong to the file named there.
            m_groupOnDisk = read.onDisk;
        }
    }
    ListeBereit = true;
    if (!read.ok) {
        modMsgKesp::ErrorBox(this, kAccessError, read.error, PictureGroup::LoadErrorTitle);
        return;
    }
    staBarAktuell();
}

// The name in panel 9 supplies the proposed file name. A cancelled dialog or a refused overwrite
// leaves before anything is written or any group state changes.
void frmWallpapers::mnuBildgruppeSpeichern_Click()
{
    const int tab = tabBilder->selectedTab();
    if (tab == 2 || tab == 5)
        return;
    const QString chosen = chooseGroupFile(this, true, m_state.programFolder,
                                           PictureGroup::proposedFileName(staBar->panelText(9)));
    if (chosen.isEmpty())
        return;
    // From here on only this path counts: the existence test, the write and the stamp must all
    // mean the same file, even where it differs from the chosen one.
    const QString path = PictureGroup::savePath(chosen);
    const QFileInfo target(path);
    // exists() follows links and is false for a link whose target is gone; isSymLink() makes the
    // question appear for that case too.
    if (target.exists() || target.isSymLink()) {
        // Only "Ja" replaces the old group; closing the box keeps it.
        modMsgKesp::MsgKesp(this, PictureGroup::OverwriteQuestion, MsgButtons::YesNo | MsgIcon::Question,
                            MsgDefault::No, PictureGroup::OverwriteTitle, 1);
        if (!PictureGroup::mayOverwrite(modMsgKesp::LetzteAntwort()))
            return;
    }

    ListeBereit = false;
    AtomicSave::Result written;
    {
        const WaitCursor hourglass;
        const ListViewModel &items = lvwBilder->items();
        QStringList ticked;
        // With rows 1 and 3 of three ticked, the first-column texts of 1 and 3 are written in list
        // order. With no row ticked, write gets an empty list.
        for (int row = 1; row <= items.count(); ++row)
            if (items.isChecked(row))
                ticked.append(items.text(row, 1));
        written = PictureGroup::write(path, ticked);
    }
    ListeBereit = true;
    // After a failed write the panel, Gruppenname, GruppenDatei and the stamp keep describing the
    // previous group.
    if (!written.ok) {
        modMsgKesp::ErrorBox(this, kAccessError, path + QStringLiteral(": ") + written.error,
                             PictureGroup::SaveErrorTitle);
        return;
    }
    const QString name = PictureGroup::groupName(path);
    staBar->setPanelText(9, name);
    Gruppenname = name;
    GruppenDatei = path;
    // Taken after the write, so that the stamp describes the new file and not the one it replaced.
    m_groupOnDisk = FileStamp::of(path);
    staBarAktuell();
}
