// The folder list (one file per computer) and the switch between picture folders.
#include "raderuzado/ui/FolderCommands.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QMenu>

#include "collection/FolderListFile.h"
#include "collection/PictureListFile.h"
#include "common/core/modDesktop3.h"
#include "common/ui/DialogColors.h"
#include "common/ui/modMsgKesp.h"
#include "common/ui/modOrdner.h"
#include "controls/ListView.h"
#include "controls/TabStrip.h"
#include "raderuzado/core/FolderSwitch.h"
#include "raderuzado/ui/DisplayCommands.h"
#include "raderuzado/ui/ImportCommands.h"
#include "raderuzado/ui/LayoutCommands.h"
#include "raderuzado/ui/ListFileCommands.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/WaitCursor.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "raderuzado/ui/WallpapersParts.h"

FolderCommands::FolderCommands(WallpapersParts &win) : win(win), m_state(win.state) {}

void FolderCommands::connectEntries()
{
    const auto bind = [this](QAction *entry, void (FolderCommands::*handler)()) {
        entry->setEnabled(true);
        connect(entry, &QAction::triggered, this, handler);
    };
    bind(win.menus->mnuBildPfad, &FolderCommands::mnuBildPfad_Click);
    bind(win.menus->mnuOrdnerListeKill, &FolderCommands::mnuOrdnerListeKill_Click);
    bind(win.menus->mnuOrdnerPfadKill, &FolderCommands::mnuOrdnerPfadKill_Click);
    bind(win.menus->mnuListToOtherFolder, &FolderCommands::mnuListToOtherFolder_Click);
    bind(win.menus->mnuOrdnerAuslagern, &FolderCommands::mnuOrdnerAuslagern_Click);
    connect(win.lvwOrdner, &ListView::mouseUp, this, &FolderCommands::lvwOrdner_MouseUp);
}

QList<FolderListFile::Entry> FolderCommands::folderEntries() const
{
    QList<FolderListFile::Entry> entries;
    const ListViewModel &items = win.lvwOrdner->items();
    for (int row = 1; row <= items.count(); ++row)
        entries.append({items.text(row, 1), items.text(row, 2)});
    return entries;
}

FolderListFile::FolderList FolderCommands::folderList() const
{
    FolderListFile::FolderList list;
    list.entries = folderEntries();
    list.loadedCompletely = m_folderListComplete;
    list.readFrom = m_folderListReadFrom;
    list.onDisk = m_folderListOnDisk;
    list.beside = m_folderListBeside;
    return list;
}

void FolderCommands::showError(const ErrorReport &error)
{
    BoxMessage m;
    m.prompt = error.number ? QString::number(error.number) + u' ' + error.description : error.description;
    m.style = MsgIcon::Stop;
    m.title = error.title;
    m.back = 0xC0C0FF;
    win.showBox(m);
}

void FolderCommands::OrdnerlisteLaden()
{
    const WaitCursor hourglass;
    m_state.OrdnerlistePfad = m_state.settings->text(QStringLiteral("Ordnerliste"));
    const QString file = FolderSwitch::folderListFile(*m_state.settings, modDesktop3::ComputerName());
    const FolderListFile::ReadResult read = FolderListFile::read(file);
    // The list is not emptied first; what was read before a failure stays.
    for (const FolderListFile::Entry &e : read.list.entries)
        win.lvwOrdner->items().addRow({e.name, e.path});
    m_folderListReadFrom = file;
    m_folderListComplete = read.list.loadedCompletely;
    m_folderListOnDisk = read.list.onDisk;
    m_folderListBeside = FileStamp();
    if (read.error.isSet())
        showError(read.error);
}

void FolderCommands::OrdnerlisteSpeichern()
{
    const WaitCursor hourglass;
    m_state.OrdnerlistePfad = m_state.settings->text(QStringLiteral("Ordnerliste"));
    FolderListFile::FolderList list = folderList();
    const QString file = FolderSwitch::folderListFile(*m_state.settings, modDesktop3::ComputerName());
    // A list that did not load completely is never written over the file it came from, and
    // a file that changed on disk since it was read is never overwritten.
    const FolderListFile::WriteResult written = FolderListFile::write(list, file);
    if (written.ok || !written.notice.isEmpty()) {
        m_folderListOnDisk = written.onDisk;
        m_folderListBeside = written.beside;
    }
    if (!written.notice.isEmpty() && (written.ok || !list.entries.isEmpty()))
        win.message(written.notice, written.ok ? MsgStyle(MsgIcon::Information) : MsgStyle(MsgIcon::Exclamation),
                FolderListFile::WriteErrorTitle, DialogColors::ErrorBackOrange);
    else if (!written.ok && !written.refused)
        showError(written.error);
}

void FolderCommands::showPicturesTab()
{
    win.tabBilder->setSelectedTab(1);
    for (int tab = 1; tab <= ListTabs::TabCount; ++tab)
        win.tabBilder->setBold(tab, tab == 1);
}

bool FolderCommands::saveListBeforeSwitch()
{
    // A list that did not load completely is not written: its file is the whole truth.
    if (!win.listLoadedCompletely)
        return true;
    PictureListFile::WriteResult saved;
    {
        const WaitCursor hourglass;
        saved = PictureListFile::lvw_WriteData(win.listFile->pictureList(), m_state.PfadBildOrdner + PictureListFile::FileName);
    }
    if (saved.ok)
        win.BildAnzahl = win.lvwBilder->items().count();
    if (FolderSwitch::goOnAfterSave(saved)) {
        win.listFile->listWritten(saved);
        return true;
    }
    // The edits still in the list would be lost with the switch: it stops here.
    win.listFile->listWritten(saved);
    return false;
}

void FolderCommands::mnuBildPfad_Click()
{
    // Not from the search list, the history or the month list.
    const FolderSwitch::Start start = FolderSwitch::start(win.tabBilder->selectedTab(), OrdnerAusListe, win.listFile->pictureList());
    if (!start.run)
        return;
    // The picture tab, and the new list comes in its file order.
    showPicturesTab();
    win.layoutCommands->resetSortForFolderSwitch();
    // The folder: from the chooser, or as the folder list's click has set it.
    QString folder;
    if (OrdnerAusListe) {
        OrdnerAusListe = false;
        folder = FolderSwitch::targetFolder(m_state.PfadBildOrdner, VorherigerPfad, false);
    } else {
        if (start.saveList && !saveListBeforeSwitch())
            return;
        VorherigerPfad = m_state.PfadBildOrdner;
        bool cancelled = false;
        folder = FolderSwitch::targetFolder(modOrdner::BrowseForFolder(FolderSwitch::ChooserTitle, VorherigerPfad),
                                            VorherigerPfad, true, &cancelled);
        if (cancelled) {
            m_state.PfadBildOrdner = VorherigerPfad;
            return;
        }
    }
    const FolderSwitch::Plan plan = FolderSwitch::plan(folder, folderEntries());
    if (plan.outcome == FolderSwitch::Plan::Outcome::FolderMissing) {
        m_state.PfadBildOrdner = VorherigerPfad;
        win.showBox(plan.message);
        return;
    }
    // The new folder: history emptied, folder stored and listed, preview cleared.
    win.lvwVerlauf->items().clear();
    m_state.PfadBildOrdner = plan.PfadBildOrdner;
    m_state.settings->setText(QStringLiteral("PfadBildOrdner"), m_state.PfadBildOrdner);
    if (plan.addEntry)
        win.lvwOrdner->items().addRow({plan.addEntry->name, plan.addEntry->path});
    win.display->clearPreview();
    // A folder without a list starts an empty one; otherwise its list is read.
    if (plan.outcome == FolderSwitch::Plan::Outcome::NewList) {
        win.staBar->setPanelText(9, FolderSwitch::GroupPanelText);
        win.BildAnzahl = 0;
        win.Gruppenname = FolderSwitch::GroupPanelText;
        win.AktuelleBildNr = 1;
        win.lvwBilder->items().clear();
        win.listLoadedCompletely = true;  // a new list: it may become the folder's file
        win.listOnDisk = FileStamp::of(m_state.PfadBildOrdner + PictureListFile::FileName);
        win.listBeside = FileStamp();
        win.listKept.clear();
        win.ListeBereit = true;
        m_state.settings->setText(QStringLiteral("BildChangeNr"), QStringLiteral("1"));
        win.importer->mnuAutoImport_Click();
        win.display->WallpaperAktuell();
    } else {
        win.listFile->lvw_ReadData(win.lvwBilder, m_state.PfadBildOrdner + PictureListFile::FileName);
        win.display->WallpaperAktuell();
    }
    win.staBar->setPanelText(9, FolderSwitch::GroupPanelText);
}

void FolderCommands::lvwOrdner_MouseUp(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton) {
        win.menus->mnuOrdnerliste->setDefaultAction(win.menus->mnuOrdnerPfadKill);
        win.menus->mnuOrdnerliste->popup(QCursor::pos());
        return;
    }
    if (Button != Qt::LeftButton)
        return;
    const int row = win.lvwOrdner->selectedItem();
    if (row == 0)
        return;  // a click beside the entries chooses no folder
    showPicturesTab();
    OrdnerAusListe = true;
    VorherigerPfad = m_state.PfadBildOrdner;
    if (FolderSwitch::folderListClickSaves(win.listFile->pictureList()) && !saveListBeforeSwitch()) {
        OrdnerAusListe = false;
        return;
    }
    m_state.PfadBildOrdner = win.lvwOrdner->items().text(row, 2);
    mnuBildPfad_Click();
}

void FolderCommands::mnuOrdnerListeKill_Click()
{
    win.lvwOrdner->items().clear();
}

void FolderCommands::mnuOrdnerPfadKill_Click()
{
    if (const int row = win.lvwOrdner->selectedItem())
        win.lvwOrdner->items().removeRow(row);
}

void FolderCommands::mnuListToOtherFolder_Click()
{
    const QString folder = modOrdner::BrowseForFolder(FolderSwitch::ChooserTitle, m_state.PfadBildOrdner);
    if (folder.isEmpty())
        return;
    FolderSwitch::ListCopy copy;
    {
        const WaitCursor hourglass;
        copy = FolderSwitch::listToOtherFolder(win.tabBilder->selectedTab(), win.listFile->pictureList(), folder);
    }
    // Written into the picture folder itself: that file is now the one the list stands for.
    if (copy.outcome == FolderSwitch::ListCopy::Outcome::Copied &&
        FileStamp::of(m_state.PfadBildOrdner + PictureListFile::FileName).path ==
            FileStamp::of(QDir(folder).filePath(PictureListFile::FileName)).path) {
        win.listOnDisk = FileStamp::of(m_state.PfadBildOrdner + PictureListFile::FileName);
        win.listBeside = FileStamp();
    }
    if (copy.notice)
        win.showBox(*copy.notice);
    else if (copy.error.isSet())
        showError(copy.error);
    // On the other tabs nothing was written, and nothing is reported as copied.
}

void FolderCommands::mnuOrdnerAuslagern_Click()
{
    win.tabBilder->setSelectedTab(4);
    for (int tab = 1; tab <= ListTabs::TabCount; ++tab)
        win.tabBilder->setBold(tab, tab == 4);
    const QString stored = m_state.settings->text(QStringLiteral("Ordnerliste"));
    // Only "Ja" goes on: a box closed without an answer is no consent.
    if (!FolderSwitch::moveAgreed(win.showBox(FolderSwitch::moveQuestion(stored))))
        return;
    const QString folder =
        modOrdner::BrowseForFolder(FolderSwitch::ChooserTitle, stored.isEmpty() ? m_state.PfadBildOrdner : stored);
    if (folder.isEmpty())
        return;
    FolderListFile::FolderList list = folderList();
    FolderSwitch::Move moved;
    {
        const WaitCursor hourglass;
        moved = FolderSwitch::moveFolderList(list, folder, modDesktop3::ComputerName(), *m_state.settings);
    }
    if (!moved.ok) {
        showError(moved.error);
        return;
    }
    m_state.OrdnerlistePfad = m_state.settings->text(QStringLiteral("Ordnerliste"));
    m_folderListOnDisk = FileStamp::of(moved.newFile);
    m_folderListBeside = FileStamp();
    win.showBox(*moved.notice);
}
