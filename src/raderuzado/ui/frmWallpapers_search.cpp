// The searches of the picture list (Suchen, F2, F3, F4), the search list and the history.
// What to find, and where, is decided in raderuzado_core (Search, SearchList, History);
// the handlers here ask, select, show and report.
#include "raderuzado/ui/frmWallpapers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelection>

#include "common/ui/DialogColors.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"
#include "controls/TabStrip.h"
#include "raderuzado/core/History.h"
#include "raderuzado/core/MonthList.h"
#include "raderuzado/core/Search.h"
#include "raderuzado/core/SearchList.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/WaitCursor.h"
#include "raderuzado/ui/WallpaperMenus.h"

namespace {

using PictureRows = ModelRows<ListViewModel>;

}  // namespace

void frmWallpapers::connectSearchCommands()
{
    // Enables an entry and ties it to a handler without arguments; Qt drops the checked value that
    // triggered() carries.
    const auto bind = [this](QAction *entry, void (frmWallpapers::*handler)()) {
        entry->setEnabled(true);
        connect(entry, &QAction::triggered, this, handler);
    };
    bind(menus->mnuSuchen, &frmWallpapers::mnuSuchen_Click);
    bind(menus->mnuWeiterSuchen, &frmWallpapers::mnuWeiterSuchen_Click);
    bind(menus->mnuSuchenAlle, &frmWallpapers::mnuSuchenAlle_Click);
    bind(menus->mnuSuchliste, &frmWallpapers::mnuSuchliste_Click);
    bind(menus->mnuSuchlisteNeu1, &frmWallpapers::mnuSuchlisteNeu1_Click);
    bind(menus->mnuVerlaufLeeren, &frmWallpapers::mnuVerlaufLeeren_Click);
    bind(menus->mnuVerlaufCopy, &frmWallpapers::mnuVerlaufCopy_Click);
    // The handler toggles the tick itself, as a click on the entry does; the tick the
    // menu already gave it is taken back first.
    menus->mnuVerlaufSuche->setEnabled(true);
    // Example: the entry is unticked and is clicked. Qt ticks it and passes true, this sets it
    // back to false, and the handler then toggles from false to true. Without the step back the
    // handler would start from true and undo the click. setChecked() does not emit triggered(), so
    // nothing runs twice.
    connect(menus->mnuVerlaufSuche, &QAction::triggered, this, [this](bool checked) {
        menus->mnuVerlaufSuche->setChecked(!checked);
        mnuVerlaufSuche_Click();
    });
    connect(lvwMonat, &ListView::itemClick, this, [this](int) { lvwMonat_ItemClick(); });
    // List columns count from 1 and the table from 0, so column 1 takes Widths[0]. The widths are
    // in twips and are converted for this window.
    for (int c = 1; c <= int(MonthList::Headers.size()); ++c)
        lvwMonat->setColWidth(c, modFormUtils::twipsToPixelsX(MonthList::Widths[c - 1], this));
}

// Carries out what a search decided, in a fixed order: selection, marked rows, single hit, editor,
// then message and counts. countsBeforeMessage settles whether the status bar is refreshed before
// the message box opens or after it is closed; only one of the two refreshes runs.
void frmWallpapers::applySearch(const Search::Outcome &outcome, bool countsBeforeMessage)
{
    WaitCursor hourglass;
    if (outcome.clearSelection)
        lvwBilder->clearSelection();
    if (!outcome.marked.isEmpty()) {
        // F4: every hit selected in one go, the last one in view.
        QItemSelection selection;
        const ListViewModel &model = lvwBilder->items();
        // Each hit adds a range from its first to its last column. Collecting them first means the
        // selection model changes once and not once per hit.
        for (int row : outcome.marked)
            selection.select(model.indexOf(row), model.indexOf(row, model.columns()));
        lvwBilder->setFocus();
        // Select adds to what is already selected, so earlier rows drop out only if clearSelection
        // was handled above.
        lvwBilder->selectionModel()->select(selection, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        lvwBilder->ensureVisible(outcome.marked.constLast());
    }
    // Rows count from 1; a hit of 0 means there is no single picture to show.
    if (outcome.hit > 0) {
        lvwBilder->setFocus();
        lvwBilder->ensureVisible(outcome.hit);
        lvwBilder->setSelectedItem(outcome.hit);
        if (outcome.appendHistory)
            lvwVerlauf->items().addRow({outcome.historyText});
        hourglass.release();
        WallpaperAnzeigen(outcome.hit);
    }
    // Needed for outcomes without a hit, so that the editor or the message box does not come up
    // under the hourglass.
    hourglass.release();
    if (outcome.reopenParameter) {
        // The editor that started the search opens again on the found entry.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmParameter"))
                w->close();
        // Lets events left over from the close run before the editor is opened anew.
        QCoreApplication::processEvents();
        if (menus->mnuParameter->isEnabled())
            menus->mnuParameter->trigger();
    }
    if (countsBeforeMessage && outcome.refreshCounts)
        staBarAktuell();
    if (outcome.hasMessage())
        message(outcome.messageText, MsgIcon::Information, outcome.messageTitle, DialogColors::Back);
    if (!countsBeforeMessage && outcome.refreshCounts)
        staBarAktuell();
}

// Searches for m_state.Suchtext without asking, for callers that have set the text beforehand,
// such as the command line. The start is reset so that an earlier search is not continued.
void frmWallpapers::Suchen()
{
    WeitersuchenStart = 0;
    markTab(1, false);
    const Search::Outcome outcome =
        Search::Suchen(PictureRows(lvwBilder->items()), m_state.Suchtext, WeitersuchenStart, m_state.ParameterSuche);
    if (!outcome.ended)
        applySearch(outcome);
}

void frmWallpapers::mnuSuchen_Click()
{
    WeitersuchenStart = 0;
    markTab(1, true);
    // WeitersuchenText is shared by the search commands, so the box offers the text last used by
    // any of them.
    const QString input = modMsgKesp::InputKesp(this, Search::SuchenPrompt, Search::SuchenTitle, WeitersuchenText,
                                                DialogColors::Back, DialogColors::Text);
    const Search::Outcome outcome = Search::firstHit(PictureRows(lvwBilder->items()), input, WeitersuchenText,
                                                     WeitersuchenStart, menus->mnuVerlaufSuche->isChecked());
    if (!outcome.ended)
        applySearch(outcome);
}

// Goes on with the stored text and start position and asks for nothing.
void frmWallpapers::mnuWeiterSuchen_Click()
{
    const Search::Outcome outcome = Search::nextHit(PictureRows(lvwBilder->items()), WeitersuchenText,
                                                    WeitersuchenStart, menus->mnuVerlaufSuche->isChecked(),
                                                    SucheAusVerlauf);
    applySearch(outcome);
}

void frmWallpapers::mnuSuchenAlle_Click()
{
    markTab(1, false);
    const QString input = modMsgKesp::InputKesp(this, Search::SuchenPrompt, Search::AlleInputTitle, WeitersuchenText,
                                                DialogColors::Back, DialogColors::Text);
    const Search::Outcome outcome = Search::markAll(PictureRows(lvwBilder->items()), input, WeitersuchenText);
    // With true the status bar already counts the marked rows while the message box is open.
    if (!outcome.ended)
        applySearch(outcome, true);
}

// --- the search list

void frmWallpapers::mnuSuchliste_Click()
{
    // Tab 2 with an empty list that does not sort while it fills.
    markTab(2, true);
    ListViewModel &found = lvwSuchliste->items();
    found.clear();
    found.setSorted(false);
    // The search text; an empty answer ends the command.
    WeitersuchenText = modMsgKesp::InputKesp(this, Search::SuchenPrompt, Search::SuchlisteTitle, WeitersuchenText,
                                             DialogColors::Back, DialogColors::Text);
    // The answer has replaced WeitersuchenText by now, so an empty one also empties the text
    // offered by the next search.
    if (WeitersuchenText.isEmpty())
        return;
    // Each matching entry once, unselected, ticked, "X" = "1".
    WaitCursor hourglass;
    const ListViewModel &pictures = lvwBilder->items();
    // The hits are row numbers of the picture list, so that list must not change until the rows
    // below are built.
    const QList<int> hits = SearchList::mnuSuchliste(PictureRows(pictures), WeitersuchenText);
    std::vector<ListRow> rows;
    rows.reserve(size_t(hits.size()));
    for (int hit : hits) {
        ListRow r;
        r.texts = SearchList::searchListRow(pictures.row(hit).texts);
        r.checked = true;
        rows.push_back(std::move(r));
    }
    lvwSuchliste->clearSelection();
    found.appendRows(std::move(rows));
    // It sorts once, by its present column and direction.
    found.setSorted(true);
    // The status bar counts the new list.
    staBarAktuell();
}

void frmWallpapers::SuchlisteEntfernen()
{
    WaitCursor hourglass;
    // Each removal renumbers the rows below it: once row 2 is gone, the old row 5 is row 4. The
    // rows are therefore removed exactly in the order SearchList returns them. The picture list
    // keeps its entries.
    for (int row : SearchList::SuchlisteEntfernen(lvwSuchliste->selectedRows()))
        lvwSuchliste->items().removeRow(row);
    // The preview and the status bar may still describe a removed entry. They are emptied first,
    // and staBarAktuell then fills in the counts again.
    clearPreview();
    StatusleistenLeeren();
    hourglass.release();
    staBarAktuell();
}

// --- the history

void frmWallpapers::lvwVerlauf_MouseUp(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton) {
        showContextMenu(menus->mnuVerlauf, menus->mnuVerlaufLeeren);
        return;
    }
    if (Button != Qt::LeftButton)
        return;
    // A click beside the entries finds nothing.
    const int selected = lvwVerlauf->selectedItem();
    if (selected < 1)
        return;
    WaitCursor hourglass;
    const Search::Outcome outcome = Search::VerlaufKlick(
        PictureRows(lvwBilder->items()), lvwVerlauf->items().text(selected, 1), WeitersuchenText, WeitersuchenStart);
    // mnuWeiterSuchen_Click hands this flag to Search::nextHit. It is set only while the outcome
    // is applied; left on, later continued searches would count as coming from the history.
    SucheAusVerlauf = true;
    applySearch(outcome);
    SucheAusVerlauf = false;
    // Tab 1; the Exif switch stays as it is.
    markTab(1, false);
}

void frmWallpapers::mnuVerlaufCopy_Click()
{
    QStringList entries;
    const ListViewModel &history = lvwVerlauf->items();
    // Rows count from 1, so an empty history skips the loop and passes an empty list on.
    for (int row = 1, n = history.count(); row <= n; ++row)
        entries.append(history.text(row, 1));
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(History::clipboardText(entries));
}

void frmWallpapers::mnuVerlaufLeeren_Click()
{
    lvwVerlauf->items().clear();
}

void frmWallpapers::mnuVerlaufSuche_Click()
{
    // Takes the tick as it was before the click, which the connected lambda has restored, and
    // returns the new state. The sync below stores the choice at once instead of at the end of the
    // program.
    const bool ticked = History::toggleVerlaufSuche(*m_state.settings, menus->mnuVerlaufSuche->isChecked());
    menus->mnuVerlaufSuche->setChecked(ticked);
    m_state.settings->store().sync();
}
