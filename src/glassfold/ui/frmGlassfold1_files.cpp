// The picture file commands: delete, delete the list, rename, the clipboard.
#include "glassfold/ui/frmGlassfold1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QListWidget>

#include "common/ui/DialogColors.h"
#include "common/ui/SoundPlayer.h"
#include "common/core/MsgStyle.h"
#include "common/ui/modMsgKesp.h"
#include "glassfold/core/FileNameRules.h"
#include "glassfold/core/FolderListing.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/core/UprightPicture.h"
#include "glassfold/ui/GlassfoldMenus.h"
#include "glassfold/ui/StatusPanels.h"
#include "glassfold/ui/ZoomImage.h"
#include "platform/PlainFileName.h"
#include "platform/Shell.h"

using modMsgKesp::MsgKesp;
namespace C = DialogColors;

namespace {
const QString Sound = QStringLiteral("Matsch.wav");
const QString CrLf = QStringLiteral("\r\n");
}  // namespace

// Each menu entry is enabled together with its connection. Run this once per window: a second call
// would connect the commands again, and each click would then delete or rename twice.
void frmGlassfold1::connectFileCommands()
{
    // The member pointer is captured by value because the connected lambda outlives this function.
    const auto on = [this](QAction *a, void (frmGlassfold1::*command)()) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this, command] { (this->*command)(); });
    };
    on(menus->mnuBildLoeschen, &frmGlassfold1::mnuBildLoeschen_Click);
    on(menus->mnuBilderlisteLoeschen, &frmGlassfold1::mnuBilderlisteLoeschen_Click);
    on(menus->mnuBilDUmbenennen, &frmGlassfold1::mnuBilDUmbenennen_Click);
    on(menus->mnuBildKopieren, &frmGlassfold1::mnuBildKopieren_Click);
    on(menus->mnuBildNameCopy, &frmGlassfold1::mnuBildNameCopy_Click);
    on(menus->mnuClipboardClear, &frmGlassfold1::mnuClipboardClear_Click);
}

// The shell is created on first use and then kept by the window, so later calls return the same
// object. The reference is good for as long as m_shell holds it.
Shell &frmGlassfold1::shell()
{
    if (!m_shell)
        m_shell = Shell::create();
    return *m_shell;
}

// Both lists are filled from one listing, so position i in m_file1 and row i in the list name the
// same file; paging and clicks rely on that. Clearing the list also drops its selection, and the
// page itself isn't touched, so callers bring it up to date afterwards. Without a folder nothing
// changes.
void frmGlassfold1::rereadLists()
{
    if (m_state.AktuellerPfad.isEmpty())
        return;
    m_file1 = FolderListing::list(m_state.AktuellerPfad, FolderListing::patternFor(m_filterIndex));
    filBilder->clear();
    filBilder->addItems(m_file1);
}

// After the list changed under the page: the page is filled anew from its start when its
// cells no longer show the entries from there on, so that clicks and paging, which count
// in list positions, meet the pictures they show.
void frmGlassfold1::followList()
{
    if (!m_ordnerGeoeffnet)
        return;
    bool follows = true;
    // Cell 217 holds the single picture, the cells below 216 the thumbnails. If the page start now
    // lies past the end of the list, as when the last entry was deleted, the single picture counts
    // as not following.
    if (m_bilderProSeite == 1) {
        follows = m_seitenStart < m_file1.size() && Image1[217]->toolTip() == m_file1[m_seitenStart];
    } else {
        for (int j = 0; follows && j < 216 && j < m_bilderAufSeite; ++j) {
            const int i = m_seitenStart + j;
            // A cell past the end of the list must have an empty tool tip. With a, b, c on the
            // page and b deleted, the list reads a, c: cell 1 still says b where c is expected, so
            // the page is filled again.
            follows = Image1[size_t(j)]->toolTip() == (i < m_file1.size() ? m_file1[i] : QString());
        }
    }
    if (!follows)
        BilderAnzeigen();
}

// The steps after a successful delete depend on their order: the lists are read again first, then
// the name is cleared, and only then is the page compared with the new list. A refusal or a
// failure returns before anything on the page or in the lists has changed.
void frmGlassfold1::mnuBildLoeschen_Click()
{
    const QString name = m_state.AktuellerDateiname;
    if (name.isEmpty() || !isPlainFileName(name)) {
        MsgKesp(this, QStringLiteral("Kein Bild zum löschen markiert!"), MsgButtons::Ok | MsgIcon::Information,
                MsgDefault::Ok, QStringLiteral("Bildname unbekannt"), 1, C::ErrorBackOrange, C::Text);
        return;
    }
    // The trash asks nothing itself, so the question is ours.
    if (MsgKesp(this, name + CrLf + CrLf + QStringLiteral("In den Papierkorb verschieben?"),
                MsgButtons::YesNo | MsgIcon::Question, MsgDefault::Yes, QStringLiteral("Bild löschen"), 1,
                C::Back, C::Text)
        != QLatin1String("Ja"))
        return;
    const QString path = m_state.AktuellerPfad + name;
    QString error;
    // Success needs both halves: the trash reports no failure, and the name is no longer taken in
    // the folder. An error box without a text of its own gets the general message.
    if (!shell().moveToTrash(path, &error) || FileNameRules::taken(path)) {
        modMsgKesp::ErrorBox(this, 75, error.isEmpty() ? QStringLiteral("Das Bild wurde nicht gelöscht.") : error,
                             QStringLiteral("Glassfold_BildLoeschen_Click"));
        return;
    }
    // The thumbnail disappears at once, before the folder is read again. The range leaves out cell
    // 217, so the single picture isn't hidden here.
    if (m_aktuellerBildIndex >= 0 && m_aktuellerBildIndex < 216)
        Image1[size_t(m_aktuellerBildIndex)]->hide();
    SoundPlayer::play(Sound);
    staBarClear();
    rereadLists();
    m_state.AktuellerDateiname.clear();  // gone, and nothing is selected in the new list
    followList();
}

// The first question has three ways out: "Ja" moves the files to the trash, "Nein" deletes them
// for good after a second question, and any other answer ends the command with nothing touched.
// The dangerous choices are never the default: the first box defaults to leaving, the second to
// no.
void frmGlassfold1::mnuBilderlisteLoeschen_Click()
{
    const QString answer = MsgKesp(
        this,
        QStringLiteral("<Ja> = Alle Bilder der Bilderliste in den Papierkorb verschieben?") + CrLf + CrLf
            + QStringLiteral("<Nein> = Alle Bilder der Bilderliste sofort löschen?"),
        MsgButtons::YesNoExit | MsgIcon::Information, MsgDefault::Exit, QStringLiteral("Sicherheitsabfrage"), 1,
        C::ErrorBack, C::Text);
    const bool toTrash = answer == QLatin1String("Ja");
    if (!toTrash && answer != QLatin1String("Nein"))
        return;
    if (!toTrash
        && MsgKesp(this, QStringLiteral("Die Bilder werden endgültig gelöscht und kommen nicht in den Papierkorb.")
                             + CrLf + CrLf + QStringLiteral("Wirklich alle löschen?"),
                   MsgButtons::YesNo | MsgIcon::Exclamation, MsgDefault::No, QStringLiteral("Sicherheitsabfrage"), 1,
                   C::ErrorBack, C::Text)
               != QLatin1String("Ja"))
        return;
    setCursor(Qt::WaitCursor);
    // Every entry listed now is handled in list order; one that fails is skipped.
    QStringList entries;
    for (int i = 0; i < filBilder->count(); ++i)
        entries << filBilder->item(i)->text();
    QStringList failed;
    for (const QString &name : entries) {
        const QString path = m_state.AktuellerPfad + name;
        // The conditions run from left to right, so a name that isn't plain is never joined to the
        // folder and handed to a delete. As with the single delete, the file counts as gone only
        // when its name is free afterwards.
        const bool gone = isPlainFileName(name)
                          && (toTrash ? shell().moveToTrash(path) : QFile::remove(path)) && !FileNameRules::taken(path);
        if (!gone)
            failed << name;
    }
    Grundstellung();
    // The zoomed picture and the single one are emptied along with the page, since both may still
    // show a file that has just been deleted.
    m_zoomPicture = QImage();
    m_zoomPath.clear();
    m_zoomNatural = QSize();
    Image2->setPicture(QImage());
    Image2->setNote(QString());
    Image1[217]->clear();
    SoundPlayer::play(Sound);
    // The folder is read again instead of just emptying the list, so files that could not be
    // deleted turn up in it again.
    rereadLists();
    unsetCursor();
    if (!failed.isEmpty())
        MsgKesp(this, QStringLiteral("Nicht gelöscht:") + CrLf + failed.join(CrLf), MsgButtons::Ok | MsgIcon::Exclamation,
                MsgDefault::Ok, QStringLiteral("Glassfold_mnuBilderlisteLoeschen_Click"), 1, C::ErrorBack, C::Text);
    if (m_ordnerGeoeffnet)
        mnuAktualisieren_Click();
}

// The question repeats until the user gives a usable name or leaves it empty, which cancels. The
// file on disk is renamed first, and the lists, the cell and the status bar follow only after that
// has worked.
void frmGlassfold1::mnuBilDUmbenennen_Click()
{
    const QString current = m_state.AktuellerDateiname;
    if (current.isEmpty()) {
        MsgKesp(this, QStringLiteral("Kein Bild zum umbenennen markiert!"), MsgButtons::Ok | MsgIcon::Information,
                MsgDefault::Ok, QStringLiteral("Bildname unbekannt"), 1, C::ErrorBackOrange, C::Text);
        return;
    }
    for (;;) {
        const QString answer =
            modMsgKesp::InputKesp(this, QStringLiteral("Neuen Namen eingeben !"), current, current, C::Back, C::Text);
        if (answer.isEmpty())
            return;
        // The checks below look at the name as renamed() returns it, not at the raw answer,
        // because that is the name the file would get.
        const QString name = FileNameRules::renamed(current, answer);
        QString problem;
        if (!isListableFileName(name))
            problem = QStringLiteral("Der Name darf kein \"/\", kein \"\\\" und kein Steuerzeichen (Tabulator, "
                                     "Zeilenumbruch) enthalten und nicht \".\" oder \"..\" sein!");
        else if (FileNameRules::taken(m_state.AktuellerPfad + name))
            problem = QStringLiteral("Dateinamen ist bereits vorhanden!");
        if (!problem.isEmpty()) {
            MsgKesp(this, name + CrLf + CrLf + problem, MsgButtons::Ok | MsgIcon::Exclamation, MsgDefault::Ok,
                    QStringLiteral("mnuBilDUmbenennen_Click"), 1, C::ErrorBackOrange, C::Text);
            continue;
        }
        // QFile::rename doesn't overwrite an existing file, so a name that became taken since the
        // check above makes the rename fail and ends up in this error box.
        if (!QFile::rename(m_state.AktuellerPfad + current, m_state.AktuellerPfad + name)) {
            modMsgKesp::ErrorBox(this, 75, QStringLiteral("Pfad/Datei-Zugriffsfehler"),
                                 QStringLiteral("Glassfold_BilDUmbenennen_Click"));
            return;
        }
        rereadLists();
        QApplication::processEvents();
        m_state.AktuellerDateiname = name;
        // The picture is unchanged, so its cell only needs the new name. If b.jpg becomes c.jpg
        // between a.jpg and d.jpg, followList finds each cell in place and loads nothing; if it
        // becomes z.jpg, the positions shift and the page is filled again.
        if (m_aktuellerBildIndex >= 0 && m_aktuellerBildIndex < int(Image1.size()))
            Image1[size_t(m_aktuellerBildIndex)]->setToolTip(name);
        staBar->setPanelText(1, name + QStringLiteral("  "));
        // The new name may sort elsewhere: the list selects it, the single picture keeps it.
        const int at = FolderListing::indexOf(m_file1, name);
        selectListEntry(at);
        if (m_bilderProSeite == 1 && at >= 0) {
            m_seitenStart = at;
            Image1[217]->setToolTip(name);
        }
        followList();
        return;
    }
}

// The clipboard is emptied before anything else, so when no picture is current or the file can't
// be loaded it ends up empty and doesn't keep older content. The picture is read from the file
// again, which gives its full size and not the thumbnail's.
void frmGlassfold1::mnuBildKopieren_Click()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    if (m_state.AktuellerDateiname.isEmpty())
        return;
    QString errText;
    const QImage picture = UprightPicture::load(m_state.AktuellerPfad + m_state.AktuellerDateiname, errText);
    if (!picture.isNull())
        clipboard->setImage(picture);
}

// The bare file name is copied, without the folder.
void frmGlassfold1::mnuBildNameCopy_Click()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(m_state.AktuellerDateiname);
}

void frmGlassfold1::mnuClipboardClear_Click()
{
    QGuiApplication::clipboard()->clear();
    SoundPlayer::play(Sound);
}
