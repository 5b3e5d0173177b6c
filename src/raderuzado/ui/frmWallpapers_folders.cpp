// The folder list (one file per computer) and the switch between picture folders.
#include "raderuzado/ui/frmWallpapers.h"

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
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/WaitCursor.h"
#include "raderuzado/ui/WallpaperMenus.h"

void frmWallpapers::connectFolderHandlers()
{
    const auto bind = [this](QAction *entry, void (frmWallpapers::*handler)()) {
        entry->setEnabled(true);
        connect(entry, &QAction::triggered, this, handler);
    };
    bind(menus->mnuBildPfad, &frmWallpapers::mnuBildPfad_Click);
    bind(menus->mnuOrdnerListeKill, &frmWallpapers::mnuOrdnerListeKill_Click);
    bind(menus->mnuOrdnerPfadKill, &frmWallpapers::mnuOrdnerPfadKill_Click);
    bind(menus->mnuListToOtherFolder, &frmWallpapers::mnuListToOtherFolder_Click);
    bind(menus->mnuOrdnerAuslagern, &frmWallpapers::mnuOrdnerAuslagern_Click);
    connect(lvwOrdner, &ListView::mouseUp, this, &frmWallpapers::lvwOrdner_MouseUp);
}

QList<FolderListFile::Entry> frmWallpapers::folderEntries() const
{
    QList<FolderListFile::Entry> entries;
    const ListViewModel &items = lvwOrdner->items();
    for (int row = 1; row <= items.count(); ++row)
        entries.append({items.text(row, 1), items.text(row, 2)});
    return entries;
}

QString frmWallpapers::showBox(const BoxMessage &m)
{
    if (m_sessionEnding || m_state.unattended)
        return message(m.prompt, m.style, m.title, DialogColors::vbColor(m.back));  // to the error output
    // The box never waits under the hourglass.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    modMsgKesp::MsgKesp(this, m.prompt, m.style, m.defaultButton, m.title, m.seconds, DialogColors::vbColor(m.back),
                        DialogColors::vbColor(m.fore));
    return modMsgKesp::LetzteAntwort();
}

void frmWallpapers::showError(const ErrorReport &error)
{
    BoxMessage m;
    m.prompt = error.number ? QString::number(error.number) + u' ' + error.description : error.description;
    m.style = MsgIcon::Stop;
    m.title = error.title;
    m.back = 0xC0C0FF;
    showBox(m);
}

void frmWallpapers::OrdnerlisteLaden()
{
    const WaitCursor hourglass;
    m_state.OrdnerlistePfad = m_state.settings->text(QStringLiteral("Ordnerliste"));
    const QString file = FolderSwitch::folderListFile(*m_state.settings, modDesktop3::ComputerName());
    const FolderListFile::ReadResult read = FolderListFile::read(file);
    // The list is not emptied first; what was read before a failure stays.
    for (const FolderListFile::Entry &e : read.list.entries)
        lvwOrdner->items().addRow({e.name, e.path});
    m_folderListReadFrom = file;
    m_folderListComplete = read.list.loadedCompletely;
    m_folderListOnDisk = read.list.onDisk;
    m_folderListBeside = FileStamp();
    if (read.error.isSet())
        showError(read.error);
}

void frmWallpapers::OrdnerlisteSpeichern()
{
    const WaitCursor hourglass;
    m_state.OrdnerlistePfad = m_state.settings->text(QStringLiteral("Ordnerliste"));
    FolderListFile::FolderList list;
    list.entries = folderEntries();
    list.loadedCompletely = m_folderListComplete;
    list.readFrom = m_folderListReadFrom;
    list.onDisk = m_folderListOnDisk;
    list.beside = m_folderListBeside;
    const QString file = FolderSwitch::folderListFile(*m_state.settings, modDesktop3::ComputerName());
    // A list that did not load completely is never written over the file it came from, and
    // a file that changed on disk since it was read is never overwritten.
    const FolderListFile::WriteResult written = FolderListFile::write(list, file);
    if (written.ok || !written.notice.isEmpty()) {
        m_folderListOnDisk = written.onDisk;
        m_folderListBeside = written.beside;
    }
    if (!written.notice.isEmpty() && (written.ok || !list.entries.isEmpty()))
        message(written.notice, written.ok ? MsgStyle(MsgIcon::Information) : MsgStyle(MsgIcon::Exclamation),
                FolderListFile::WriteErrorTitle, DialogColors::ErrorBackOrange);
    else if (!written.ok && !written.refused)
        showError(written.error);
}

void frmWallpapers::showPicturesTab()
{
    tabBilder->setSelectedTab(1);
    for (int tab = 1; tab <= ListTabs::TabCount; ++tab)
        tabBilder->setBold(tab, tab == 1);
}

bool frmWallpapers::saveListBeforeSwitch()
{
    // A list that did not load completely is not written: its file is the whole truth.
    if (!m_listLoadedCompletely)
        return true;
    PictureListFile::WriteResult saved;
    {
        const WaitCursor hourglass;
        saved = PictureListFile::lvw_WriteData(pictureList(), m_state.PfadBildOrdner + PictureListFile::FileName);
    }
    if (saved.ok)
        BildAnzahl = lvwBilder->items().count();
    if (FolderSwitch::goOnAfterSave(saved)) {
        listWritten(saved);
        return true;
    }
    // The edits still in the list would be lost with the switch: it stops here.
    listWritten(saved);
    return false;
}

void frmWallpapers::mnuBildPfad_Click()
{
    // Not from the search list, the history or the month list.
    const FolderSwitch::Start start = FolderSwitch::start(tabBilder->selectedTab(), OrdnerAusListe, pictureList());
    if (!start.run)
        return;
    // The picture tab, and the new list comes in its file order.
    showPicturesTab();
    resetSortForFolderSwitch();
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
        showBox(plan.message);
        return;
    }
    // The new folder: history emptied, folder stored and listed, preview cleared.
    lvwVerlauf->items().clear();
    m_state.PfadBildOrdner = plan.PfadBildOrdner;
    m_state.settings->setText(QStringLiteral("PfadBildOrdner"), m_state.PfadBildOrdner);
    if (plan.addEntry)
        lvwOrdner->items().addRow({plan.addEntry->name, plan.addEntry->path});
    clearPreview();
    // A folder without a list starts an empty one; otherwise its list is read.
    if (plan.outcome == FolderSwitch::Plan::Outcome::NewList) {
        staBar->setPanelText(9, FolderSwitch::GroupPanelText);
        BildAnzahl = 0;
        Gruppenname = FolderSwitch::GroupPanelText;
        AktuelleBildNr = 1;
        lvwBilder->items().clear();
        m_listLoadedCompletely = true;  // a new list: it may become the folder's file
        m_listOnDisk = FileStamp::of(m_state.PfadBildOrdner + PictureListFile::FileName);
        m_listBeside = FileStamp();
        m_listKept.clear();
        ListeBereit = true;
        m_state.settings->setText(QStringLiteral("BildChangeNr"), QStringLiteral("1"));
        mnuAutoImport_Click();
        WallpaperAktuell();
    } else {
        lvw_ReadData(lvwBilder, m_state.PfadBildOrdner + PictureListFile::FileName);
        WallpaperAktuell();
    }
    staBar->setPanelText(9, FolderSwitch::GroupPanelText);
}

void frmWallpapers::lvwOrdner_MouseUp(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton) {
        menus->mnuOrdnerliste->setDefaultAction(menus->mnuOrdnerPfadKill);
        menus->mnuOrdnerliste->popup(QCursor::pos());
        return;
    }
    if (Button != Qt::LeftButton)
        return;
    const int row = lvwOrdner->selectedItem();
    if (row == 0)
        return;  // a click beside the entries chooses no folder
    showPicturesTab();
    OrdnerAusListe = true;
    VorherigerPfad = m_state.PfadBildOrdner;
    if (FolderSwitch::folderListClickSaves(pictureList()) && !saveListBeforeSwitch()) {
        OrdnerAusListe = false;
        return;
    }
    m_state.PfadBildOrdner = lvwOrdner->items().text(row, 2);
    mnuBildPfad_Click();
}

void frmWallpapers::mnuOrdnerListeKill_Click()
{
    lvwOrdner->items().clear();
}

void frmWallpapers::mnuOrdnerPfadKill_Click()
{
    if (const int row = lvwOrdner->selectedItem())
        lvwOrdner->items().removeRow(row);
}

void frmWallpapers::mnuListToOtherFolder_Click()
{
    const QString folder = modOrdner::BrowseForFolder(FolderSwitch::ChooserTitle, m_state.PfadBildOrdner);
    if (folder.isEmpty())
        return;
    FolderSwitch::ListCopy copy;
    {
        const WaitCursor hourglass;
        copy = FolderSwitch::listToOtherFolder(tabBilder->selectedTab(), pictureList(), folder);
    }
    // Written into the picture folder itself: that file is now the one the list stands for.
    if (copy.outcome == FolderSwitch::ListCopy::Outcome::Copied &&
        FileStamp::of(m_state.PfadBildOrdner + PictureListFile::FileName).path ==
            FileStamp::of(QDir(folder).filePath(PictureListFile::FileName)).path) {
        m_listOnDisk = FileStamp::of(m_state.PfadBildOrdner + PictureListFile::FileName);
        m_listBeside = FileStamp();
    }
    if (copy.notice)
        showBox(*copy.notice);
    else if (copy.error.isSet())
        showError(copy.error);
    // On the other tabs nothing was written, and nothing is reported as copied.
}

void frmWallpapers::mnuOrdnerAuslagern_Click()
{
    tabBilder->setSelectedTab(4);
    for (int tab = 1; tab <= ListTabs::TabCount; ++tab)
        tabBilder->setBold(tab, tab == 4);
    const QString stored = m_state.settings->text(QStringLiteral("Ordnerliste"));
    // Only "Ja" goes on: a box closed without an answer is no consent.
    if (!FolderSwitch::moveAgreed(showBox(FolderSwitch::moveQuestion(stored))))
        return;
    const QString folder =
        modOrdner::BrowseForFolder(FolderSwitch::ChooserTitle, stored.isEmpty() ? m_state.PfadBildOrdner : stored);
    if (folder.isEmpty())
        return;
    FolderListFile::FolderList list;
    list.entries = folderEntries();
    list.loadedCompletely = m_folderListComplete;
    list.readFrom = m_folderListReadFrom;
    list.onDisk = m_folderListOnDisk;
    list.beside = m_folderListBeside;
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
    showBox(*moved.notice);
}
