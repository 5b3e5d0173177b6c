// Opening a folder, with or without the open dialog, the remembered folders and the search.
#include "glassfold/ui/GlassfoldFolderCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <thread>

#include "common/ui/DialogColors.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"
#include "glassfold/core/FileNameSearch.h"
#include "glassfold/core/FolderListing.h"
#include "glassfold/core/GlassfoldPages.h"
#include "glassfold/core/GlassfoldSettings.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/core/GlassfoldWindowSettings.h"
#include "glassfold/core/RememberedFolders.h"
#include "glassfold/ui/DisplayOptions.h"
#include "glassfold/ui/FileListRows.h"
#include "glassfold/ui/GlassfoldMenus.h"
#include "glassfold/ui/GlassfoldStatusBars.h"
#include "glassfold/ui/PicturePages.h"
#include "glassfold/ui/Suchform.h"
#include "platform/SettingsStore.h"

namespace G = GlassfoldSettings;

namespace {

// The stored filter string in the form the file dialog takes: "Text (*.a *.b)".
QStringList dialogFilters()
{
    QStringList filters;
    const QStringList parts = FolderListing::filterString().split(QLatin1Char('|'), Qt::SkipEmptyParts);
    // Parts come in pairs, a text and its patterns: "Bilder (*.a)|*.a;*.b" becomes "Bilder (*.a
    // *.b)". A last part without a partner is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString text = parts[i].trimmed();
        // The stored text may already carry its patterns in parentheses. They are cut off, since
        // the dialog reads the patterns from the parentheses appended below.
        if (const int paren = text.indexOf(QLatin1String(" (")); paren >= 0)
            text.truncate(paren);
        filters << text + QStringLiteral(" (") + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '))
                       + QLatin1Char(')');
    }
    return filters;
}

// The folder's listing, and the size of the file list's rows for it, read off the
// window's thread: a large folder takes a while, and meanwhile the window draws itself and
// its timers run; input waits until the list is there.
FolderListing::Listing readAnswering(const QString &folder, const QString &pattern, const QFont &listFont,
                                     FileListRows::Guess &rows)
{
    FolderListing::Listing listing;
    // The loop exists before the thread starts, so the reader always has a living object to post
    // its quit to.
    QEventLoop loop;
    std::thread reader([&] {
        listing = FolderListing::read(folder, pattern);
        rows = FileListRows::guess(listing.names, listFont);
        // Queued, the quit runs on the window's thread once the loop is turning. A reader that
        // finishes before exec() is entered therefore still ends the loop; a direct call at that
        // moment would be lost and the wait would not end.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The quit is posted from inside the thread, which may still be running here. Joining ends it
    // before the captured locals go out of scope, and a std::thread destroyed while joinable would
    // terminate the program.
    reader.join();
    return listing;
}

// The names go into the list in parts, the window answering in between.
void fillAnswering(QListWidget *list, const QStringList &names)
{
    // 45000 names go in as 20000, 20000 and 5000, with events processed before the second and
    // third part. A list of up to 20000 is added in one call without pausing.
    constexpr qsizetype Part = 20000;
    for (qsizetype at = 0; at < names.size(); at += Part) {
        if (at > 0)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        list->addItems(at == 0 && names.size() <= Part ? names : names.mid(at, Part));
    }
}

}  // namespace

// Keeps a reference to the shared window parts, so they must outlive this object. The lambdas
// capture this, so it must also exist for as long as the entries can be triggered.
GlassfoldFolderCommands::GlassfoldFolderCommands(GlassfoldWindowParts &parts)
    : m_parts(parts)
{
    GlassfoldMenus &menus = *parts.menus;
    parts.connect(menus.mnuLaden, [this] { mnuLaden_Click(); });
    parts.connect(menus.mnuSuchen, [this] { mnuSuchen_Click(); });
    parts.connect(menus.mnuWeiterSuchen, [this] { mnuWeiterSuchen_Click(); });
    // The slot number is captured by value, so each entry reports its own index. The entries are
    // created disabled and become usable here.
    for (size_t i = 0; i < menus.mnuVerzPfadeMerken.size(); ++i) {
        QAction *a = menus.mnuVerzPfadeMerken[i];
        a->setEnabled(true);
        QObject::connect(a, &QAction::triggered, &parts.window, [this, i] { mnuVerzPfadeMerken_Click(int(i)); });
    }
}

// The state's folder and file name must be set beforehand. The flag makes the next mnuLaden_Click
// skip its whole dialog step, which also leaves the remembered folders and the stored path
// untouched; that call resets the flag.
void GlassfoldFolderCommands::openNamed()
{
    m_ohneDialog = true;
    m_parts.filterIndex = 1;
    mnuLaden_Click();
}

// Lists on the window's thread and in one go, unlike mnuLaden_Click, and leaves page, selection
// and search position to the caller. file1 and the list widget are replaced together because a row
// number in one is used as an index into the other.
void GlassfoldFolderCommands::rereadLists()
{
    if (m_parts.state.AktuellerPfad.isEmpty())
        return;
    m_parts.file1 = FolderListing::list(m_parts.state.AktuellerPfad, FolderListing::patternFor(m_parts.filterIndex));
    m_parts.filBilder->clear();
    m_parts.filBilder->addItems(m_parts.file1);
}

// Fills the menu captions, which from then on are the working copy of the remembered folders:
// VerzPfadMerken and the click handler read the paths back from them. A slot without a path is
// hidden.
void GlassfoldFolderCommands::read(const GlassfoldWindowSettings &s)
{
    for (int n = 0; n < G::RememberedFolderCount; ++n) {
        QAction *folder = m_parts.menus->mnuVerzPfadeMerken[size_t(n)];
        folder->setText(s.Verzeichnispfad[n]);
        folder->setVisible(!folder->text().isEmpty());
    }
}

// Opens a folder by one of three ways: m_ohneDialog takes the state as it stands,
// m_verzeichnisOeffnen takes the folder in m_zuOeffnen, and otherwise the dialog asks. The ways
// join again for listing, filling, selecting and layout. Both flags count for one opening and are
// reset on the way through.
void GlassfoldFolderCommands::mnuLaden_Click()
{
    QMainWindow &window = m_parts.window;
    GlassfoldState &state = m_parts.state;
    window.setCursor(Qt::WaitCursor);
    m_parts.ordnerGeoeffnet = true;
    m_parts.pages->emptyPage(m_parts.options->RahmenStil());
    m_parts.status->staBarClear();
    window.unsetCursor();
    bool iconMode = false;
    if (!m_ohneDialog) {
        // The folder stays the listed one until another is listed in its place.
        const QString start = state.AktuellerPfad.isEmpty() ? state.ProgrammPfad : state.AktuellerPfad;
        if (m_verzeichnisOeffnen) {
            m_parts.filterIndex = 1;
            m_verzeichnisOeffnen = false;
            state.AktuellerPfad = m_zuOeffnen;
        } else {
            // Stays empty when the dialog is cancelled, which is how the cancel is told from a
            // choice below.
            std::optional<OpenChoice> choice;
            if (openDialog) {
                choice = openDialog(start);
            } else {
                QFileDialog dialog(&window, QStringLiteral("Bilder laden"), start);
                dialog.setNameFilters(dialogFilters());
                dialog.setFileMode(QFileDialog::ExistingFile);
                if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
                    choice = OpenChoice{dialog.selectedFiles().first(),
                                        int(dialogFilters().indexOf(dialog.selectedNameFilter())) + 1};
            }
            if (!choice)
                return;  // cancelled: the page stays empty, the lists keep their folder
            m_dialogFileName = choice->file;
            // The filter index counts from 1. The third filter is found at 2 and gives 3; a filter
            // that is not found gives -1 + 1 = 0, which is raised to 1 here.
            m_parts.filterIndex = choice->filterIndex < 1 ? 1 : choice->filterIndex;
            const QFileInfo chosen(choice->file);
            state.AktuellerPfad = chosen.absolutePath();
            // absolutePath() ends without a slash except for a root folder: "/x/a.png" gives "/x",
            // which becomes "/x/", while "/" stays as it is.
            if (!state.AktuellerPfad.endsWith(QLatin1Char('/')))
                state.AktuellerPfad += QLatin1Char('/');
        }
        window.setCursor(Qt::WaitCursor);
        VerzPfadMerken(state.AktuellerPfad);
        // After a remembered folder this is the name from the last use of the dialog, or empty if
        // there was none. It is looked up in the new listing below and cleared when the folder
        // does not have it.
        state.AktuellerDateiname = QFileInfo(m_dialogFileName).fileName();
        iconMode = state.AktuellerDateiname.endsWith(QLatin1String(".ico"), Qt::CaseSensitive);
        m_parts.settings.setValue(G::Pfad.name, state.AktuellerPfad);
    }
    // Reset after the dialog step rather than inside it, because the step is skipped while the
    // flag is set. The return on cancel cannot leave it set, as that path runs only with the flag
    // off.
    m_ohneDialog = false;
    const QString pattern = FolderListing::patternFor(m_parts.filterIndex);
    // The file's ending counts only after the dialog step; for openNamed the filter index alone
    // decides. Nothing here switches icon mode off again.
    if (iconMode || m_parts.filterIndex == FolderListing::IconFilter)
        m_parts.options->setIconMode();
    QListWidget *filBilder = m_parts.filBilder;
    filBilder->show();
    m_parts.picScrollH->show();
    // The folder is listed once; both lists show that listing.
    m_parts.file1.clear();
    // Both lists are emptied before the read, since timers and painting go on during it: they
    // would otherwise meet the former folder's names beside the new path.
    filBilder->clear();
    FileListRows::Guess rows;
    FolderListing::Listing listing = readAnswering(state.AktuellerPfad, pattern, filBilder->font(), rows);
    // Only the names are moved out. The listing's undecodable names stay in place and are reported
    // at the end.
    m_parts.file1 = std::move(listing.names);
    // The guess has to reach the delegate before the first names do, because the rows are laid out
    // by it while the list fills. A list with another delegate is filled without it.
    if (auto *sizes = qobject_cast<FileListRows *>(filBilder->itemDelegate()))
        sizes->expect(m_parts.file1, rows);
    fillAnswering(filBilder, m_parts.file1);
    // The window's pending size and state arrive before the page is laid out for them.
    // No input runs here; a refill a size change starts is replaced by the layout below.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The named picture is the selected entry; a name the folder lacks names no picture.
    const int named = FolderListing::indexOf(m_parts.file1, state.AktuellerDateiname);
    // indexOf answers with a negative number for a missing name. The state then names no file, so
    // later commands do not build a path to one that is not in this folder.
    if (named < 0)
        state.AktuellerDateiname.clear();
    PicturePages &pages = *m_parts.pages;
    // Page start and selection are set before the layout and the page are built. With the picture
    // at 7 both get 7; without one the page starts at 0 while the selection is given the negative
    // number.
    pages.setSeitenStart(std::max(0, named));
    pages.selectListEntry(named);
    m_parts.relayout();
    pages.mnuBilder_Click(pages.BilderProSeite());
    window.unsetCursor();
    // Files that no text can name cannot be shown: they are named once, not passed over.
    const QList<QByteArray> &unreadable = listing.undecodable;
    // At most 20 names are written out so that the message stays readable: 23 such files give 20
    // lines and "... und 3 weitere".
    if (!unreadable.isEmpty()) {
        constexpr qsizetype shown = 20;
        QString text = QStringLiteral("Nicht angezeigt, weil der Dateiname Zeichen außerhalb der Zeichenkodierung des "
                                      "Systems enthält; bitte umbenennen:");
        for (qsizetype i = 0; i < unreadable.size() && i < shown; ++i)
            text += QStringLiteral("\r\n") + QFile::decodeName(unreadable[i]);
        if (unreadable.size() > shown)
            text += QStringLiteral("\r\n... und %1 weitere").arg(unreadable.size() - shown);
        modMsgKesp::MsgKesp(&m_parts.window, text, MsgIcon::Exclamation, MsgDefault::Ok, QStringLiteral("Glassfold_mnuLaden_Click"),
                            1, DialogColors::vbColor(0xC0E0FF), DialogColors::vbColor(0x352300));
    }
}

// Takes the present paths from the menu captions, lets remember() work sa into them, and writes
// all slots back to the menu and the settings, since more than one may have changed. Menu and
// settings thus stay in step.
void GlassfoldFolderCommands::VerzPfadMerken(const QString &sa)
{
    RememberedFolders::Captions c;
    for (int i = 0; i < RememberedFolders::Count; ++i)
        c[size_t(i)] = m_parts.menus->mnuVerzPfadeMerken[size_t(i)]->text();
    RememberedFolders::remember(c, sa);
    for (int i = 0; i < RememberedFolders::Count; ++i) {
        QAction *entry = m_parts.menus->mnuVerzPfadeMerken[size_t(i)];
        entry->setText(c[size_t(i)]);
        entry->setVisible(!c[size_t(i)].isEmpty());
        m_parts.settings.setValue(G::numbered(G::Verzeichnispfad, i), c[size_t(i)]);
    }
}

void GlassfoldFolderCommands::mnuVerzPfadeMerken_Click(int Index)
{
    if (Index < 0 || Index >= RememberedFolders::Count)
        return;
    QAction *entry = m_parts.menus->mnuVerzPfadeMerken[size_t(Index)];
    // The current folder changes only when this one is listed: the file commands build
    // their paths from it.
    const QString folder = entry->text();
    // A folder without a normal file, or one that cannot be reached, is not opened; the question
    // below offers to drop its entry instead.
    if (FolderListing::hasNormalFile(folder)) {
        m_verzeichnisOeffnen = true;
        // The path is handed over as a copy, because mnuLaden_Click rewrites the menu captions
        // through VerzPfadMerken.
        m_zuOeffnen = folder;
        mnuLaden_Click();
        return;
    }
    const QString answer = modMsgKesp::MsgKesp(
        &m_parts.window,
        QStringLiteral("Ordner leer oder nicht mehr erreichbar!\r\n") + folder
            + QStringLiteral("\r\n\r\nSoll der Menüeintrag entfernen werden?"),
        MsgButtons::YesNo | MsgIcon::Question, MsgDefault::No, QStringLiteral("Kein Zugriff auf Ordner möglich"), 1,
        DialogColors::vbColor(0xC0E0FF), DialogColors::vbColor(0x352300));
    // The answer is the caption of the pressed button, so these texts must match the ones the
    // message box uses. Removing empties this slot in menu and settings; the other entries keep
    // their places.
    if (answer == QLatin1String("Ja")) {
        m_verzeichnisOeffnen = false;
        entry->setText(QString());
        entry->setVisible(false);
        m_parts.settings.setValue(G::numbered(G::Verzeichnispfad, Index), QString());
    } else if (answer == QLatin1String("Nein")) {
        m_verzeichnisOeffnen = false;
    }
}

void GlassfoldFolderCommands::mnuSuchen_Click()
{
    {
        // The dialog works on the shared state, and the block destroys it before the search
        // starts, so the search reads the term from the state.
        Suchform dialog(m_parts.state, &m_parts.window);
        modFormUtils::PositionForm(&dialog, &m_parts.window, QStringLiteral("center"), 10);
        if (searchDialog)
            searchDialog(dialog);
        else
            dialog.exec();
    }
    const GlassfoldState &state = m_parts.state;
    // Without a term there is nothing to find: no message appears, and the position of the
    // previous search is kept.
    if (state.SuchBegriff.isEmpty())
        return;
    m_suchPosition = 0;
    searchFrom(0, state.SuchBegriff + QStringLiteral(" ist nicht vorhanden."));
}

// Starts one past the last hit, so that the same name is not found again: after a hit at 4 the
// search runs from 5. A miss leaves the raised position in place, and the next call starts one
// further on.
void GlassfoldFolderCommands::mnuWeiterSuchen_Click()
{
    ++m_suchPosition;
    searchFrom(m_suchPosition, QStringLiteral("Alles dursucht, Suche beendet."));
}

// Shared by both search commands, which differ in the start and in the text for a miss. A hit is
// an index into file1 and so also the row in the list: it becomes the page start, the selected
// entry and the position to continue from. On a miss the page and the selection stay as they are.
void GlassfoldFolderCommands::searchFrom(int from, const QString &notFound)
{
    QMainWindow &window = m_parts.window;
    const GlassfoldState &state = m_parts.state;
    PicturePages &pages = *m_parts.pages;
    window.setCursor(Qt::WaitCursor);
    const int hit = FileNameSearch::find(m_parts.file1, state.SuchBegriff, state.SuchGrossKlein, from);
    if (hit >= 0) {
        m_suchPosition = hit;
        pages.setSeitenStart(hit);
        pages.BilderAnzeigen();
        pages.selectListEntry(hit);
    }
    // While the page is still loading its pictures, the wait cursor is left on.
    if (!pages.SeiteLaedt())
        window.unsetCursor();
    if (hit < 0)
        modMsgKesp::MsgKesp(&m_parts.window, notFound, MsgIcon::Information, MsgDefault::Ok, QStringLiteral("velmora"), 1,
                            DialogColors::vbColor(0xF4EAE3), DialogColors::vbColor(0x352300));
}
