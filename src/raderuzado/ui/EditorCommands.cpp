// The parameter editor for the selected picture (F7, the tool button, a double click, the
// import) and the direct code input (F9).
#include "raderuzado/ui/EditorCommands.h"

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
#include "raderuzado/ui/ExifCommands.h"
#include "raderuzado/ui/frmParameter.h"
#include "raderuzado/ui/ListFileCommands.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureBox.h"
#include "raderuzado/ui/PictureCommands.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/SearchCommands.h"
#include "raderuzado/ui/SurfaceCommands.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "raderuzado/ui/WallpapersParts.h"

namespace {

using PictureRows = ModelRows<ListViewModel>;

const QString kEmptyListNotice = QStringLiteral("Mindestens ein Wallpaper muss in der Liste stehen und markiert sein");
const QString kNoticeTitle = QStringLiteral("Bedienungshinweis");
const QString kDirectTitle = QStringLiteral("Jahreszeit-Parameter eintragen");

QString directPrompt()
{
    return QStringLiteral("Jahreszeit OFSHW (ohne Früh,Som,Herb,Wint)\r\n"
                          "Tageszeit OMTAN (Morgen,Tag,Abend,Nacht)\r\n"
                          "Monat 00-12 (ohne,Jan.01-Dez.12)\r\n"
                          "Beispiel: WT00 (WinterTagOhneMonat)");
}

}  // namespace

EditorCommands::EditorCommands(WallpapersParts &win) : win(win), m_state(win.state) {}

void EditorCommands::connectEntries()
{
    // Must exist before the menu entry can fire, because mnuParameter_Click() dereferences it. It
    // is made once and handed to each editor, so its contents outlast a single dialog.
    m_parameterMemory = std::make_unique<ParameterRecord::Memory>();
    win.menus->mnuParameter->setEnabled(true);
    connect(win.menus->mnuParameter, &QAction::triggered, this, &EditorCommands::mnuParameter_Click);
    win.menus->mnuParameterDirekteingabe->setEnabled(true);
    connect(win.menus->mnuParameterDirekteingabe, &QAction::triggered, this,
            &EditorCommands::mnuParameterDirekteingabe_Click);
    // The import takes the same path as the menu. The function holds `this`, so it must not be
    // called after this object is gone.
    win.ImportParameterEditor = [this] { mnuParameter_Click(); };
}

// Settles which picture is meant, lets the editor work on a copy of its entry, writes confirmed
// values back to the list and panels, and finally saves the list file.
void EditorCommands::mnuParameter_Click()
{
    const int tab = win.tabBilder->selectedTab();
    // On tab 5 the picture is chosen in another list, so its name from column 1 is looked up in
    // the picture list first.
    if (tab == 5) {
        const int row = win.lvwMonat->selectedItem();
        m_state.Suchtext = row > 0 ? win.lvwMonat->items().text(row, 1) : QString();
        // Reset so that the search starts from the beginning and not where an earlier one stopped.
        win.WeitersuchenStart = 0;
        win.surface->markTab(1, false);
        const Search::Outcome outcome = Search::Suchen(PictureRows(win.lvwBilder->items()), m_state.Suchtext,
                                                       win.WeitersuchenStart, m_state.ParameterSuche);
        if (!outcome.ended)
            win.search->applySearch(outcome);
        // Nothing found: the search has said so, and no other picture is edited instead.
        if (outcome.hit <= 0)
            return;
    } else if (tab != 1) {
        win.surface->markTab(1, false);
    }
    if (win.lvwBilder->items().count() == 0) {
        modMsgKesp::MsgKesp(win.form, kEmptyListNotice, MsgIcon::Exclamation, MsgDefault::Ok, kNoticeTitle, 1,
                            DialogColors::ErrorBackOrange, DialogColors::Text);
        return;
    }

    // Read only now, because applying the search result above may have changed the selection. With
    // no row selected the editor opens on an empty entry and nothing is written back.
    int row = win.lvwBilder->selectedItem();
    PictureEntry before = row > 0 ? win.lvwBilder->entry(row) : PictureEntry();
    {
        // The inner block destroys the editor before the list is saved. `row` and `before` are
        // declared outside it because the rename handler changes them by reference.
        frmParameter editor(m_state, *m_parameterMemory, before, win.imgBild->pixmap(), win.form);
        editor.setExifLoader(&win.current->exifLoader());
        editor.OnlineIconShown = [this](bool shown) { win.fraKamera->imgOnline->setVisible(shown); };
        // A rename from the editor moves the entry at once; OK then finds it at its new row.
        editor.EntryRenamed = [this, &row, &before](const QString &, const QString &newName) {
            // Both values must change together: if "a.jpg" in row 4 becomes "z.jpg" and moves to
            // row 9, row is then 9 and before.Wallpaper "z.jpg", and the same test after OK still
            // finds the entry.
            if (row > 0 && win.lvwBilder->items().text(row, 1) == before.Wallpaper) {
                row = win.pictures->showRenamedEntry(row, newName);
                before.Wallpaper = newName;
            }
        };
        if (editor.Form_Load()) {
            editor.exec();
            // The name is compared once more so that the values cannot land on another picture if
            // the rows have shifted while the dialog was open.
            if (editor.confirmed() && row > 0 && win.lvwBilder->items().text(row, 1) == before.Wallpaper) {
                const PictureEntry &after = editor.entry();
                // Field c belongs to list column c + 1. Column X is left out and keeps what the
                // list holds.
                for (int c = 0; c < PictureEntry::ColumnCount; ++c)
                    if (c != int(PictureEntry::Column::X))
                        win.lvwBilder->items().setText(row, c + 1, after.field(c));
                // The panels are filled straight from the editor's boxes, so they show the new
                // values without the picture being chosen again.
                const ParameterRecord::Panels p = ParameterRecord::panels(editor.boxes());
                win.staBar->setPanelText(4, p.parameter);
                win.staBar->setPanelText(3, p.datum);
                win.staExif->setPanelText(3, p.bhf);
                win.staExif->setPanelText(4, p.kbs);
                win.staExif->setPanelText(5, p.breite);
                win.staExif->setPanelText(6, p.laenge);
                win.staExif4->setPanelText(1, p.bildname);
                win.staInfo->setPanelText(1, p.info);
                win.lblWeb->setText(p.web);
            }
        }
    }
    // Saved after a cancelled dialog as well, since a rename changes the list at once and does not
    // wait for OK.
    win.listFile->lvw_WriteData(win.lvwBilder, m_state.PfadBildOrdner + PictureListFile::FileName);
    // Qt keeps override cursors on a stack and each call removes one, so it takes a loop to get
    // back to the normal cursor.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    win.exif->ExifKamera();
}

void EditorCommands::mnuParameterDirekteingabe_Click()
{
    const QString answer = modMsgKesp::InputKesp(win.form, directPrompt(), kDirectTitle, m_state.LetzterParameter,
                                                 DialogColors::Back, DialogColors::Text);
    // An empty answer leaves the list, the panel and LetzterParameter untouched.
    if (answer.isEmpty())
        return;
    const int row = win.lvwBilder->selectedItem();
    if (row <= 0) {
        modMsgKesp::MsgKesp(win.form, QStringLiteral("91 Objektvariable nicht festgelegt"), MsgIcon::Exclamation,
                            MsgDefault::Ok, QStringLiteral("frmWallpapers_mnuParameterDirekteingabe_Click"), 1,
                            DialogColors::ErrorBackOrange, DialogColors::Text);
        return;
    }
    // Small letters are accepted: "wt00" is stored as "WT00" in the list, the panel and
    // LetzterParameter, which is handed to the next input box.
    const QString code = answer.toUpper();
    win.lvwBilder->items().setText(row, int(PictureEntry::Column::Parameter) + 1, code);
    win.staBar->setPanelText(4, code);
    m_state.LetzterParameter = code;
    if (win.tabBilder->selectedTab() == 1) {
        win.listFile->lvw_WriteData(win.lvwBilder, m_state.PfadBildOrdner + PictureListFile::FileName);
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
}
