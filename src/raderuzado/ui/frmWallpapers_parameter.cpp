// The parameter editor for the selected picture (F7, the tool button, a double click, the
// import) and the direct code input (F9).
#include "raderuzado/ui/frmWallpapers.h"

#include <QAction>
#include <QApplication>
#include <QLabel>

#include "common/ui/DialogColors.h"
#include "common/ui/modMsgKesp.h"
#include "controls/ListView.h"
#include "controls/TabStrip.h"
#include "raderuzado/core/CurrentPicture.h"
#include "raderuzado/core/Search.h"
#include "raderuzado/ui/CameraFrame.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureBox.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "raderuzado/ui/frmParameter.h"

namespace {

using PictureRows = ModelRows<ListViewModel>;

const QString kEmptyListNotice = QStringLiteral("Mindestens ein Wallpaper muss in der Liste stehen und markiert sein");
const QString kNoticeTitle = QStringLiteral("Bedienungshinweis");
const QString kDirectTitle = QStringLiteral("Jahreszeit-Parameter eintragen");

// The prompt describes a code of one season letter, one time-of-day letter and a two-digit month,
// so WT00 reads W, T, 00. It is help text only: mnuParameterDirekteingabe_Click upper-cases the
// answer and stores it as typed.
QString directPrompt()
{
    return QStringLiteral("Jahreszeit OFSHW (ohne Früh,Som,Herb,Wint)\r\n"
                          "Tageszeit OMTAN (Morgen,Tag,Abend,Nacht)\r\n"
                          "Monat 00-12 (ohne,Jan.01-Dez.12)\r\n"
                          "Beispiel: WT00 (WinterTagOhneMonat)");
}

}  // namespace

void frmWallpapers::connectParameterCommands()
{
    // Must exist before either way into mnuParameter_Click is open, because that handler
    // dereferences it for each editor. It lives in the window, so it outlasts the single editor
    // dialogs.
    m_parameterMemory = std::make_unique<ParameterRecord::Memory>();
    // applySearch also asks whether this entry is enabled before it reopens the editor through it.
    menus->mnuParameter->setEnabled(true);
    connect(menus->mnuParameter, &QAction::triggered, this, &frmWallpapers::mnuParameter_Click);
    menus->mnuParameterDirekteingabe->setEnabled(true);
    connect(menus->mnuParameterDirekteingabe, &QAction::triggered, this,
            &frmWallpapers::mnuParameterDirekteingabe_Click);
    ImportParameterEditor = [this] { mnuParameter_Click(); };
}

// Picks the picture by tab. From the month list (tab 5) the name in the selected row is searched
// in the picture list, and applySearch selects the hit there. From any other tab the row already
// selected in the picture list is used.
void frmWallpapers::mnuParameter_Click()
{
    const int tab = tabBilder->selectedTab();
    if (tab == 5) {
        const int row = lvwMonat->selectedItem();
        m_state.Suchtext = row > 0 ? lvwMonat->items().text(row, 1) : QString();
        WeitersuchenStart = 0;
        markTab(1, false);
        const Search::Outcome outcome = Search::Suchen(PictureRows(lvwBilder->items()), m_state.Suchtext,
                                                       WeitersuchenStart, m_state.ParameterSuche);
        if (!outcome.ended)
            applySearch(outcome);
        // Nothing found: the search has said so, and no other picture is edited instead.
        if (outcome.hit <= 0)
            return;
    } else if (tab != 1) {
        markTab(1, false);
    }
    if (lvwBilder->items().count() == 0) {
        modMsgKesp::MsgKesp(this, kEmptyListNotice, MsgIcon::Exclamation, MsgDefault::Ok, kNoticeTitle, 1,
                            DialogColors::ErrorBackOrange, DialogColors::Text);
        return;
    }

    // Read only after the search above, which may have moved the selection. Row 0 means nothing is
    // selected: the editor then gets an empty entry, and the checks for row > 0 keep its result
    // out of the list.
    int row = lvwBilder->selectedItem();
    PictureEntry before = row > 0 ? lvwBilder->entry(row) : PictureEntry();
    {
        // The editor's callbacks hold row and before by reference, so both are declared outside
        // this block and outlive it.
        frmParameter editor(m_state, *m_parameterMemory, before, imgBild->pixmap(), this);
        editor.setExifLoader(&m_current->exifLoader());
        editor.OnlineIconShown = [this](bool shown) { fraKamera->imgOnline->setVisible(shown); };
        // A rename from the editor moves the entry at once; OK then finds it at its new row.
        editor.EntryRenamed = [this, &row, &before](const QString &, const QString &newName) {
            // The name has to follow the rename together with the row. With the old name left in
            // before, the comparison after exec() would fail and the confirmed fields would be
            // dropped.
            if (row > 0 && lvwBilder->items().text(row, 1) == before.Wallpaper) {
                row = showRenamedEntry(row, newName);
                before.Wallpaper = newName;
            }
        };
        if (editor.Form_Load()) {
            editor.exec();
            // exec() runs an event loop, so the list can change meanwhile. The fields are stored
            // only if the row still holds the picture the editor was opened for.
            if (editor.confirmed() && row > 0 && lvwBilder->items().text(row, 1) == before.Wallpaper) {
                const PictureEntry &after = editor.entry();
                // Fields count from 0 and list columns from 1, so field 0 goes to column 1. Column
                // X is left out and keeps the value the list has.
                for (int c = 0; c < PictureEntry::ColumnCount; ++c)
                    if (c != int(PictureEntry::Column::X))
                        lvwBilder->items().setText(row, c + 1, after.field(c));
                // Taken from the editor's boxes, so this has to happen before the block ends and
                // destroys the editor.
                const ParameterRecord::Panels p = ParameterRecord::panels(editor.boxes());
                staBar->setPanelText(4, p.parameter);
                staBar->setPanelText(3, p.datum);
                staExif->setPanelText(3, p.bhf);
                staExif->setPanelText(4, p.kbs);
                staExif->setPanelText(5, p.breite);
                staExif->setPanelText(6, p.laenge);
                staExif4->setPanelText(1, p.bildname);
                staInfo->setPanelText(1, p.info);
                lblWeb->setText(p.web);
            }
        }
    }
    // Runs after a cancelled editor too, so a rename made before the cancel still reaches the
    // file.
    lvw_WriteData(lvwBilder, m_state.PfadBildOrdner + PictureListFile::FileName);
    // Qt stacks override cursors and each call removes one, hence the loop until none is left.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    ExifKamera();
}

void frmWallpapers::mnuParameterDirekteingabe_Click()
{
    const QString answer = modMsgKesp::InputKesp(this, directPrompt(), kDirectTitle, m_state.LetzterParameter,
                                                 DialogColors::Back, DialogColors::Text);
    if (answer.isEmpty())
        return;
    // Without a selected row the answer is discarded: neither the list nor LetzterParameter
    // changes.
    const int row = lvwBilder->selectedItem();
    if (row <= 0) {
        modMsgKesp::MsgKesp(this, QStringLiteral("91 Objektvariable nicht festgelegt"), MsgIcon::Exclamation,
                            MsgDefault::Ok, QStringLiteral("frmWallpapers_mnuParameterDirekteingabe_Click"), 1,
                            DialogColors::ErrorBackOrange, DialogColors::Text);
        return;
    }
    const QString code = answer.toUpper();
    lvwBilder->items().setText(row, int(PictureEntry::Column::Parameter) + 1, code);
    staBar->setPanelText(4, code);
    m_state.LetzterParameter = code;
    // On another tab the new code stays in the list in memory until something else writes the
    // file.
    if (tabBilder->selectedTab() == 1) {
        lvw_WriteData(lvwBilder, m_state.PfadBildOrdner + PictureListFile::FileName);
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
}
