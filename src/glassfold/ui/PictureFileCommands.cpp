// The picture file commands: delete, delete the list, rename, the clipboard.
#include "glassfold/ui/PictureFileCommands.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>

#include "common/core/MsgStyle.h"
#include "common/ui/DialogColors.h"
#include "common/ui/modMsgKesp.h"
#include "common/ui/SoundPlayer.h"
#include "glassfold/core/FileNameRules.h"
#include "glassfold/core/FolderListing.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/core/UprightPicture.h"
#include "glassfold/ui/GlassfoldFolderCommands.h"
#include "glassfold/ui/GlassfoldMenus.h"
#include "glassfold/ui/GlassfoldStatusBars.h"
#include "glassfold/ui/GlassfoldWindowParts.h"
#include "glassfold/ui/PicturePages.h"
#include "glassfold/ui/PictureZoom.h"
#include "glassfold/ui/StatusPanels.h"
#include "platform/PlainFileName.h"
#include "platform/Shell.h"

using modMsgKesp::MsgKesp;
namespace C = DialogColors;

namespace {
const QString Sound = QStringLiteral("Matsch.wav");
const QString CrLf = QStringLiteral("\r\n");
}  // namespace

// The commands look up the pages, folders, status bars and zoom when they run, so those pointers
// may still be null here but must be set before the first click.
PictureFileCommands::PictureFileCommands(GlassfoldWindowParts &parts)
    : m_parts(parts)
{
    GlassfoldMenus &menus = *parts.menus;
    parts.connect(menus.mnuBildLoeschen, [this] { mnuBildLoeschen_Click(); });
    parts.connect(menus.mnuBilderlisteLoeschen, [this] { mnuBilderlisteLoeschen_Click(); });
    parts.connect(menus.mnuBilDUmbenennen, [this] { mnuBilDUmbenennen_Click(); });
    parts.connect(menus.mnuBildKopieren, [this] { mnuBildKopieren_Click(); });
    parts.connect(menus.mnuBildNameCopy, [this] { mnuBildNameCopy_Click(); });
    parts.connect(menus.mnuClipboardClear, [this] { mnuClipboardClear_Click(); });
}

void PictureFileCommands::mnuBildLoeschen_Click()
{
    GlassfoldState &state = m_parts.state;
    // A copy, because the state's name is cleared further down.
    const QString name = state.AktuellerDateiname;
    if (name.isEmpty() || !isPlainFileName(name)) {
        MsgKesp(&m_parts.window, QStringLiteral("Kein Bild zum löschen markiert!"), MsgButtons::Ok | MsgIcon::Information,
                MsgDefault::Ok, QStringLiteral("Bildname unbekannt"), 1, C::ErrorBackOrange, C::Text);
        return;
    }
    // The trash asks nothing itself, so the question is ours.
    if (MsgKesp(&m_parts.window, name + CrLf + CrLf + QStringLiteral("In den Papierkorb verschieben?"),
                MsgButtons::YesNo | MsgIcon::Question, MsgDefault::Yes, QStringLiteral("Bild löschen"), 1,
                C::Back, C::Text)
        != QLatin1String("Ja"))
        return;
    const QString path = state.AktuellerPfad + name;
    QString error;
    // Success needs both: the trash reports no failure and nothing is left under the path. A file
    // that is still there counts as not deleted even if the call returned true, and then gets the
    // general text when no error was given.
    if (!m_parts.shell().moveToTrash(path, &error) || FileNameRules::taken(path)) {
        modMsgKesp::ErrorBox(&m_parts.window, 75, error.isEmpty() ? QStringLiteral("Das Bild wurde nicht gelöscht.") : error,
                             QStringLiteral("Glassfold_BildLoeschen_Click"));
        return;
    }
    // Only cells 0 to 215 are hidden: an index of 5 hides that cell, while 217, the cell used for
    // the single picture, and a negative index are left alone.
    if (const int shown = m_parts.pages->AktuellerBildIndex(); shown >= 0 && shown < 216)
        m_parts.pages->cell(shown)->hide();
    SoundPlayer::play(Sound);
    m_parts.status->staBarClear();
    // Has to come before followList(), so that the pages follow a list that no longer contains the
    // deleted picture.
    m_parts.folders->rereadLists();
    state.AktuellerDateiname.clear();  // gone, and nothing is selected in the new list
    m_parts.pages->followList();
}

void PictureFileCommands::mnuBilderlisteLoeschen_Click()
{
    const GlassfoldState &state = m_parts.state;
    // Three outcomes: "Ja" moves to the trash, "Nein" deletes at once, and anything else leaves
    // without touching a file. The default button is Exit.
    const QString answer = MsgKesp(
        &m_parts.window,
        QStringLiteral("<Ja> = Alle Bilder der Bilderliste in den Papierkorb verschieben?") + CrLf + CrLf
            + QStringLiteral("<Nein> = Alle Bilder der Bilderliste sofort löschen?"),
        MsgButtons::YesNoExit | MsgIcon::Information, MsgDefault::Exit, QStringLiteral("Sicherheitsabfrage"), 1,
        C::ErrorBack, C::Text);
    const bool toTrash = answer == QLatin1String("Ja");
    if (!toTrash && answer != QLatin1String("Nein"))
        return;
    // Deleting for good takes a second confirmation, with No as its default; the way through the
    // trash skips it.
    if (!toTrash
        && MsgKesp(&m_parts.window, QStringLiteral("Die Bilder werden endgültig gelöscht und kommen nicht in den Papierkorb.")
                             + CrLf + CrLf + QStringLiteral("Wirklich alle löschen?"),
                   MsgButtons::YesNo | MsgIcon::Exclamation, MsgDefault::No, QStringLiteral("Sicherheitsabfrage"), 1,
                   C::ErrorBack, C::Text)
               != QLatin1String("Ja"))
        return;
    m_parts.window.setCursor(Qt::WaitCursor);
    // Every entry listed now is handled in list order; one that fails is skipped.
    QStringList entries;
    // The names are copied out of the widget first, so the deletion loop works from a fixed list.
    for (int i = 0; i < m_parts.filBilder->count(); ++i)
        entries << m_parts.filBilder->item(i)->text();
    QStringList failed;
    for (const QString &name : entries) {
        const QString path = state.AktuellerPfad + name;
        // The order matters: a name that is not plain stops the evaluation before anything is
        // moved or removed. As with a single picture, the path must also be free afterwards for
        // the entry to count as gone.
        const bool gone = isPlainFileName(name)
                          && (toTrash ? m_parts.shell().moveToTrash(path) : QFile::remove(path)) && !FileNameRules::taken(path);
        if (!gone)
            failed << name;
    }
    // The display lets go of the old pictures before the lists are read again: the pages are
    // reset, the zoom forgets its picture and the single-picture cell is emptied.
    m_parts.pages->Grundstellung();
    m_parts.zoom->forgetPicture();
    m_parts.pages->cell(217)->clear();
    SoundPlayer::play(Sound);
    m_parts.folders->rereadLists();
    m_parts.window.unsetCursor();
    // Shown after the wait cursor has been taken back, and as one message for all failures instead
    // of one per file.
    if (!failed.isEmpty())
        MsgKesp(&m_parts.window, QStringLiteral("Nicht gelöscht:") + CrLf + failed.join(CrLf), MsgButtons::Ok | MsgIcon::Exclamation,
                MsgDefault::Ok, QStringLiteral("Glassfold_mnuBilderlisteLoeschen_Click"), 1, C::ErrorBack, C::Text);
    if (m_parts.ordnerGeoeffnet)
        m_parts.pages->mnuAktualisieren_Click();
}

void PictureFileCommands::mnuBilDUmbenennen_Click()
{
    GlassfoldState &state = m_parts.state;
    const QString current = state.AktuellerDateiname;
    if (current.isEmpty()) {
        MsgKesp(&m_parts.window, QStringLiteral("Kein Bild zum umbenennen markiert!"), MsgButtons::Ok | MsgIcon::Information,
                MsgDefault::Ok, QStringLiteral("Bildname unbekannt"), 1, C::ErrorBackOrange, C::Text);
        return;
    }
    // Repeats only while the entered name is refused, each time offering the current name again.
    // An empty answer, a failed rename and a successful one all leave the loop.
    for (;;) {
        const QString answer =
            modMsgKesp::InputKesp(&m_parts.window, QStringLiteral("Neuen Namen eingeben !"), current, current, C::Back, C::Text);
        if (answer.isEmpty())
            return;
        const QString name = FileNameRules::renamed(current, answer);
        QString problem;
        // The name is checked before it is joined to the folder path, so the test for an existing
        // file sees only names that can be listed.
        if (!isListableFileName(name))
            problem = QStringLiteral("Der Name darf kein \"/\", kein \"\\\" und kein Steuerzeichen (Tabulator, "
                                     "Zeilenumbruch) enthalten und nicht \".\" oder \"..\" sein!");
        else if (FileNameRules::taken(state.AktuellerPfad + name))
            problem = QStringLiteral("Dateinamen ist bereits vorhanden!");
        if (!problem.isEmpty()) {
            MsgKesp(&m_parts.window, name + CrLf + CrLf + problem, MsgButtons::Ok | MsgIcon::Exclamation, MsgDefault::Ok,
                    QStringLiteral("mnuBilDUmbenennen_Click"), 1, C::ErrorBackOrange, C::Text);
            continue;
        }
        // QFile::rename() does not overwrite: if a file of that name has appeared since the check,
        // it returns false and the old name stays in use.
        if (!QFile::rename(state.AktuellerPfad + current, state.AktuellerPfad + name)) {
            modMsgKesp::ErrorBox(&m_parts.window, 75, QStringLiteral("Pfad/Datei-Zugriffsfehler"),
                                 QStringLiteral("Glassfold_BilDUmbenennen_Click"));
            return;
        }
        // The lists are read again first, because the new name can be found in file1 only after
        // that.
        m_parts.folders->rereadLists();
        state.AktuellerDateiname = name;
        // The upper bound includes 217, so the tooltip of the single-picture cell is renewed as
        // well.
        if (const int shown = m_parts.pages->AktuellerBildIndex(); shown >= 0 && shown <= 217)
            m_parts.pages->cell(shown)->setToolTip(name);
        // Same form as in GlassfoldStatusBars::showPictureFile(), with two trailing blanks.
        m_parts.status->staBar->setPanelText(1, name + QStringLiteral("  "));
        // The new name may sort elsewhere: the list selects it, the single picture keeps it.
        const int at = FolderListing::indexOf(m_parts.file1, name);
        // The index can be negative when the new name is not in the list, for instance because its
        // new extension falls outside the filter.
        m_parts.pages->selectListEntry(at);
        // With one picture per page the page start has to move along: if the renamed file now
        // sorts at index 7, the page starts at 7 and still shows the same picture. A name missing
        // from the list leaves the start unchanged.
        if (m_parts.pages->BilderProSeite() == 1 && at >= 0) {
            m_parts.pages->setSeitenStart(at);
            m_parts.pages->cell(217)->setToolTip(name);
        }
        m_parts.pages->followList();
        return;
    }
}

void PictureFileCommands::mnuBildKopieren_Click()
{
    const GlassfoldState &state = m_parts.state;
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Cleared before anything is checked, so with no current picture, or one that cannot be
    // loaded, the clipboard ends up empty instead of keeping older content.
    clipboard->clear();
    if (state.AktuellerDateiname.isEmpty())
        return;
    QString errText;
    const QImage picture = UprightPicture::load(state.AktuellerPfad + state.AktuellerDateiname, errText);
    if (!picture.isNull())
        clipboard->setImage(picture);
}

void PictureFileCommands::mnuBildNameCopy_Click()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // Only the file name is copied, without its folder.
    clipboard->setText(m_parts.state.AktuellerDateiname);
}

void PictureFileCommands::mnuClipboardClear_Click()
{
    QGuiApplication::clipboard()->clear();
    SoundPlayer::play(Sound);
}
