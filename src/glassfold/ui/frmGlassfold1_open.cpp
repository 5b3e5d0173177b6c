// Opening a folder, with or without the open dialog, and the remembered folders.
#include "glassfold/ui/frmGlassfold1.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>

#include "common/ui/DialogColors.h"
#include "common/ui/modMsgKesp.h"
#include "glassfold/core/FolderListing.h"
#include "glassfold/core/GlassfoldPages.h"
#include "glassfold/core/GlassfoldSettings.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/core/RememberedFolders.h"
#include "glassfold/ui/GlassfoldMenus.h"
#include "platform/SettingsStore.h"

namespace G = GlassfoldSettings;

namespace {

// The stored filter string in the form the file dialog takes: "Text (*.a *.b)".
QStringList dialogFilters()
{
    // The stored string alternates a text and its patterns, split by "|". From "Text
    // (*.a)|*.a;*.b" the text loses its own bracket and the patterns get spaces for semicolons,
    // giving "Text (*.a *.b)". A last text without patterns is left out.
    QStringList filters;
    const QStringList parts = FolderListing::filterString().split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString text = parts[i].trimmed();
        if (const int paren = text.indexOf(QLatin1String(" (")); paren >= 0)
            text.truncate(paren);
        filters << text + QStringLiteral(" (") + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '))
                       + QLatin1Char(')');
    }
    return filters;
}

}  // namespace

// There are three ways in. With m_ohneDialog set, the current folder is listed again; with
// m_verzeichnisOeffnen set, the folder in m_zuOeffnen is opened; otherwise the user picks a file
// and its folder is opened. All three first empty the page, then list the folder, select the named
// picture and show the page that starts with it.
void frmGlassfold1::mnuLaden_Click()
{
    setCursor(Qt::WaitCursor);
    m_ordnerGeoeffnet = true;
    // A fill still running is stopped before the cells are emptied, so that it doesn't put
    // pictures of the old folder into them.
    stopFill();
    for (int i = 0; i < GlassfoldPages::Cells; ++i) {
        QLabel *image = Image1[size_t(i)];
        image->hide();
        image->setScaledContents(true);
        setBorder(image, m_rahmenStil);
        image->setToolTip(QString());
        image->clear();
    }
    m_aktuellerBildIndex = 0;
    m_seitenStart = 0;
    staBarClear();
    unsetCursor();
    bool iconMode = false;
    if (!m_ohneDialog) {
        // The folder stays the listed one until another is listed in its place.
        const QString start = m_state.AktuellerPfad.isEmpty() ? m_state.ProgrammPfad : m_state.AktuellerPfad;
        if (m_verzeichnisOeffnen) {
            m_filterIndex = 1;
            m_verzeichnisOeffnen = false;
            m_state.AktuellerPfad = m_zuOeffnen;
        } else {
            std::optional<OpenChoice> choice;
            // A function set in openDialog takes the place of the built-in dialog and gets the
            // same starting folder.
            if (openDialog) {
                choice = openDialog(start);
            } else {
                QFileDialog dialog(this, QStringLiteral("Bilder laden"), start);
                dialog.setNameFilters(dialogFilters());
                dialog.setFileMode(QFileDialog::ExistingFile);
                if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
                    choice = OpenChoice{dialog.selectedFiles().first(),
                                        int(dialogFilters().indexOf(dialog.selectedNameFilter())) + 1};
            }
            if (!choice)
                return;  // cancelled: the page stays empty, the lists keep their folder
            m_dialogFileName = choice->file;
            // Filter numbers start at 1. A filter the dialog names but the list lacks gives
            // indexOf -1, thus 0, and falls back to 1 here.
            m_filterIndex = choice->filterIndex < 1 ? 1 : choice->filterIndex;
            const QFileInfo chosen(choice->file);
            m_state.AktuellerPfad = chosen.absolutePath();
            // File names are appended to the folder directly, so it must end in a slash: "/pics"
            // becomes "/pics/", while the root "/" stays as it is.
            if (!m_state.AktuellerPfad.endsWith(QLatin1Char('/')))
                m_state.AktuellerPfad += QLatin1Char('/');
        }
        QCoreApplication::processEvents();
        setCursor(Qt::WaitCursor);
        VerzPfadMerken(m_state.AktuellerPfad);
        // For a remembered folder no file was chosen, so this is still the name from the last
        // dialog. The lookup further down clears it if the folder has no such file.
        m_state.AktuellerDateiname = QFileInfo(m_dialogFileName).fileName();
        iconMode = m_state.AktuellerDateiname.endsWith(QLatin1String(".ico"), Qt::CaseSensitive);
        m_settings.setValue(G::Pfad.name, m_state.AktuellerPfad);
    }
    // The flag counts for one call, so the next open asks for a file again.
    m_ohneDialog = false;
    const QString pattern = FolderListing::patternFor(m_filterIndex);
    if (iconMode || m_filterIndex == FolderListing::IconFilter)
        setIconMode();
    filBilder->show();
    picScrollH->show();
    // The folder is listed once; both lists show that listing.
    m_file1 = FolderListing::list(m_state.AktuellerPfad, pattern);
    filBilder->clear();
    filBilder->addItems(m_file1);
    QCoreApplication::processEvents();
    // The named picture is the selected entry; a name the folder lacks names no picture.
    const int named = FolderListing::indexOf(m_file1, m_state.AktuellerDateiname);
    if (named < 0)
        m_state.AktuellerDateiname.clear();
    // A file found at row 12 makes the page start at 12. A name not found gives -1, which starts
    // at 0 and selects nothing.
    m_seitenStart = std::max(0, named);
    selectListEntry(named);
    // The list and the splitter have just been shown, so the layout is done before the page is
    // filled.
    Form_Resize();
    mnuBilder_Click(m_bilderProSeite);
    unsetCursor();
    // Files that no text can name cannot be shown: they are named once, not passed over.
    const QList<QByteArray> unreadable = FolderListing::undecodableNames(m_state.AktuellerPfad, pattern);
    if (!unreadable.isEmpty()) {
        constexpr qsizetype shown = 20;
        QString text = QStringLiteral("Nicht angezeigt, weil der Dateiname Zeichen außerhalb der Zeichenkodierung des "
                                      "Systems enthält; bitte umbenennen:");
        // At most 20 names are listed: with 23 such files the text ends in "... und 3 weitere".
        for (qsizetype i = 0; i < unreadable.size() && i < shown; ++i)
            text += QStringLiteral("\r\n") + QFile::decodeName(unreadable[i]);
        if (unreadable.size() > shown)
            text += QStringLiteral("\r\n... und %1 weitere").arg(unreadable.size() - shown);
        modMsgKesp::MsgKesp(this, text, MsgIcon::Exclamation, MsgDefault::Ok, QStringLiteral("Glassfold_mnuLaden_Click"),
                            1, DialogColors::vbColor(0xC0E0FF), DialogColors::vbColor(0x352300));
    }
}

// Icons get a dark background, no frames and a full page of cells. The cells are only prepared
// here; the caller fills them later, so this must run before the page is shown. The frame style
// and its check marks are changed together, or the menu would disagree with the cells. The method
// itself writes no setting.
void frmGlassfold1::setIconMode()
{
    setBackground(DialogColors::vbColor(0x191919));
    setListColour(DialogColors::vbColor(0xAEAEAE));
    menus->mnuBildRahmen->setChecked(false);
    m_rahmenStil = 0;
    menus->mnuBildRahmen3d->setEnabled(false);
    m_bilderProSeite = GlassfoldPages::Cells;
    for (int i = 0; i < GlassfoldPages::Cells; ++i)
        setBorder(Image1[size_t(i)], 0);
}

// The menu captions are themselves the list of remembered folders. They are read out, reordered by
// remember(), and written back to the menu and the settings in the same slots, so the two stay
// equal. A slot with an empty caption is hidden.
void frmGlassfold1::VerzPfadMerken(const QString &sa)
{
    RememberedFolders::Captions c;
    for (int i = 0; i < RememberedFolders::Count; ++i)
        c[size_t(i)] = menus->mnuVerzPfadeMerken[size_t(i)]->text();
    RememberedFolders::remember(c, sa);
    for (int i = 0; i < RememberedFolders::Count; ++i) {
        QAction *entry = menus->mnuVerzPfadeMerken[size_t(i)];
        entry->setText(c[size_t(i)]);
        entry->setVisible(!c[size_t(i)].isEmpty());
        m_settings.setValue(G::numbered(G::Verzeichnispfad, i), c[size_t(i)]);
    }
}

// A folder that has a file to show is opened at once. If it has none, the user may drop the entry,
// and the current folder stays the same either way.
void frmGlassfold1::mnuVerzPfadeMerken_Click(int Index)
{
    if (Index < 0 || Index >= RememberedFolders::Count)
        return;
    QAction *entry = menus->mnuVerzPfadeMerken[size_t(Index)];
    // The current folder changes only when this one is listed: the file commands build
    // their paths from it.
    const QString folder = entry->text();
    if (FolderListing::hasNormalFile(folder)) {
        // Both fields must be set before the call: mnuLaden_Click reads the folder from
        // m_zuOeffnen when it finds the flag, and lowers the flag again.
        m_verzeichnisOeffnen = true;
        m_zuOeffnen = folder;
        mnuLaden_Click();
        return;
    }
    const QString answer = modMsgKesp::MsgKesp(
        this,
        QStringLiteral("Ordner leer oder nicht mehr erreichbar!\r\n") + folder
            + QStringLiteral("\r\n\r\nSoll der Menüeintrag entfernen werden?"),
        MsgButtons::YesNo | MsgIcon::Question, MsgDefault::No, QStringLiteral("Kein Zugriff auf Ordner möglich"), 1,
        DialogColors::vbColor(0xC0E0FF), DialogColors::vbColor(0x352300));
    if (answer == QLatin1String("Ja")) {
        m_verzeichnisOeffnen = false;
        // Only this slot is emptied, in the menu and in the settings alike. The entries after it
        // don't move up, so their numbers still match their setting keys.
        entry->setText(QString());
        entry->setVisible(false);
        m_settings.setValue(G::numbered(G::Verzeichnispfad, Index), QString());
    } else if (answer == QLatin1String("Nein")) {
        m_verzeichnisOeffnen = false;
    }
}
