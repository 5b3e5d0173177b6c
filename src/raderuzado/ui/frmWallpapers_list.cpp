// The picture list file "Wallpaper.ini": reading it into the picture list, writing it back,
// and its backup copy.
#include "raderuzado/ui/frmWallpapers.h"

#include <QApplication>

#include "collection/PictureListFile.h"
#include "common/ui/DialogColors.h"
#include "common/ui/modMsgKesp.h"
#include "controls/TabStrip.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/WaitCursor.h"

namespace {

// The list-index error of a current number beyond the list: it passes without a message.
constexpr int kIndexOutOfBounds = 35600;

}  // namespace

PictureList frmWallpapers::pictureList() const
{
    return listOf(lvwBilder);
}

PictureList frmWallpapers::listOf(const PictureListView *lvw) const
{
    PictureList list;
    list.rows = lvw->items().rows();  // the texts are shared, not copied
    list.Gruppenname = Gruppenname;
    list.AktuelleBildNr = AktuelleBildNr;
    list.loadedCompletely = m_listLoadedCompletely;
    if (lvw == lvwBilder) {
        list.kept = m_listKept;
        list.onDisk = m_listOnDisk;
        list.beside = m_listBeside;
    }
    return list;
}

void frmWallpapers::lvw_ReadData(PictureListView *lvw, const QString &sDataFile)
{
    using namespace PictureListFile;
    ListeBereit = false;
    lvwSuchliste->items().clear();
    lvwVerlauf->items().clear();
    lvw->items().setSortOrder(Qt::AscendingOrder);
    ReadResult read;
    {
        const WaitCursor hourglass;
        lvw->items().clear();
        read = PictureListFile::lvw_ReadData(sDataFile, m_state.PfadBildOrdner,
                                             m_state.settings->text(QStringLiteral("BildChangeNr")), Shape::Rows);
        // Until a read ends well, what is in the list is not the whole collection.
        m_listLoadedCompletely = read.list.loadedCompletely;
        m_listOnDisk = read.list.onDisk;
        m_listBeside = FileStamp();
        m_listKept = read.list.kept;
        if (read.status == ReadResult::Status::FileMissing) {
            ListeBereit = true;
            return;
        }
        Gruppenname = read.list.Gruppenname;
        AktuelleBildNr = read.list.AktuelleBildNr;
        lvw->setRows(std::move(read.list.rows));
        BildAnzahl = lvw->items().count();
    }
    if (read.status == ReadResult::Status::Failed) {
        ListeBereit = true;
        if (read.error.number != kIndexOutOfBounds)
            message(read.error.message(), MsgIcon::Exclamation, ReadErrorTitle, DialogColors::ErrorBackOrange);
        return;
    }
    // The current entry is selected.
    if (lvw->items().count() > 0) {
        lvw->clearSelection();
        if (AktuelleBildNr == 0)
            AktuelleBildNr = 1;
        lvw->setSelectedItem(AktuelleBildNr);
    }
    // Pictures that are gone: reported once a run, and then left out of the file at once.
    const MissingReport missing = missingReport(read, FehlendeGemeldet, tabBilder->selectedTab() == 1);
    if (missing.show)
        message(missingPicturesMessage(read.missing, m_state.PfadBildOrdner), MsgIcon::Information, MissingTitle,
                DialogColors::ErrorBackOrange);
    if (missing.rewrite) {
        const WaitCursor hourglass;
        const WriteResult written = rewriteWithoutMissing(pictureList(), m_state.PfadBildOrdner);
        listWritten(written);
    }
    ListeBereit = true;
    MonatListeLaden();
    staBarAktuell();
}

void frmWallpapers::lvw_WriteData(PictureListView *lvw, const QString &sDataFile)
{
    using namespace PictureListFile;
    ListeBereit = false;
    WriteResult written;
    {
        const WaitCursor hourglass;
        const PictureList list = listOf(lvw);
        written = PictureListFile::lvw_WriteData(list, sDataFile);
        if (written.ok) {
            BildAnzahl = list.BildAnzahl();
            // Without a selected row the file is whole; only the panel stays as it was.
            if (const int selected = lvwBilder->selectedItem())
                staBar->setPanelText(5, QStringLiteral("Bild ") + QString::number(selected));
            staBar->setPanelText(7, QString::number(lvwBilder->items().count()) + QStringLiteral(" Bilder"));
        }
    }
    ListeBereit = true;
    listWritten(written);
}

void frmWallpapers::listWritten(const PictureListFile::WriteResult &written)
{
    if (written.ok || !written.error.isSet()) {
        m_listOnDisk = written.onDisk;
        m_listBeside = written.beside;
    }
    if (written.ok) {
        if (!written.notice.isEmpty())
            message(written.notice, MsgIcon::Information, PictureListFile::FileName, DialogColors::ErrorBackOrange);
        return;
    }
    // A list whose folder was missing when it was read: only an empty list goes unsaid.
    if (!written.notice.isEmpty()) {
        if (lvwBilder->items().count() > 0 || !m_listKept.isEmpty())
            message(written.notice, MsgIcon::Exclamation, PictureListFile::FileName, DialogColors::ErrorBackOrange);
        return;
    }
    message(written.error.message(), MsgIcon::Exclamation, PictureListFile::WriteErrorTitle,
            DialogColors::ErrorBackOrange);
}

void frmWallpapers::KopieWallpaperINI()
{
    const PictureListFile::BackupResult backup = PictureListFile::KopieWallpaperINI(m_state.PfadBildOrdner);
    if (backup.outcome == PictureListFile::BackupResult::Outcome::Failed) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        modMsgKesp::ErrorBox(this, 75, backup.error, PictureListFile::BackupErrorTitle);
    }
}

void frmWallpapers::mnuWallpaperIniSave_Click()
{
    // Says what really happened: "kopiert" only when the copy exists.
    const PictureListFile::BackupResult backup = PictureListFile::KopieWallpaperINI(m_state.PfadBildOrdner);
    modMsgKesp::MsgKesp(this, backup.notice(m_state.PfadBildOrdner),
                        backup.ok() ? MsgIcon::Information : MsgIcon::Exclamation, MsgDefault::Ok,
                        PictureListFile::SaveCommandTitle, 1, DialogColors::Back, DialogColors::Text);
}
