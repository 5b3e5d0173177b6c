// The searches of the picture list (Suchen, F2, F3, F4), the search list and the history.
// What to find, and where, is decided in raderuzado_core (Search, SearchList, History);
// the handlers here ask, select, show and report.
#include "raderuzado/ui/SearchCommands.h"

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
#include "raderuzado/ui/DisplayCommands.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/SurfaceCommands.h"
#include "raderuzado/ui/WaitCursor.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "raderuzado/ui/WallpapersParts.h"

namespace {

using PictureRows = ModelRows<ListViewModel>;

}  // namespace

// Only references are kept, so win and its state must outlive this object.
SearchCommands::SearchCommands(WallpapersParts &win) : win(win), m_state(win.state) {}

void SearchCommands::connectEntries()
{
    // An entry is enabled in the same step that gives it a handler, so a bound entry never does
    // nothing when clicked.
    const auto bind = [this](QAction *entry, void (SearchCommands::*handler)()) {
        entry->setEnabled(true);
        connect(entry, &QAction::triggered, this, handler);
    };
    bind(win.menus->mnuSuchen, &SearchCommands::mnuSuchen_Click);
    bind(win.menus->mnuWeiterSuchen, &SearchCommands::mnuWeiterSuchen_Click);
    bind(win.menus->mnuSuchenAlle, &SearchCommands::mnuSuchenAlle_Click);
    bind(win.menus->mnuSuchliste, &SearchCommands::mnuSuchliste_Click);
    bind(win.menus->mnuSuchlisteNeu1, &SearchCommands::mnuSuchlisteNeu1_Click);
    bind(win.menus->mnuVerlaufLeeren, &SearchCommands::mnuVerlaufLeeren_Click);
    bind(win.menus->mnuVerlaufCopy, &SearchCommands::mnuVerlaufCopy_Click);
    // The handler toggles the tick itself, as a click on the entry does; the tick the
    // menu already gave it is taken back first.
    win.menus->mnuVerlaufSuche->setEnabled(true);
    // Example: a click on the unticked entry arrives with checked = true, the tick goes back to
    // false, and mnuVerlaufSuche_Click then toggles from false. setChecked does not emit
    // triggered, so this does not call itself again.
    connect(win.menus->mnuVerlaufSuche, &QAction::triggered, this, [this](bool checked) {
        win.menus->mnuVerlaufSuche->setChecked(!checked);
        mnuVerlaufSuche_Click();
    });
    connect(win.lvwMonat, &ListView::itemClick, this, [this](int) { lvwMonat_ItemClick(); });
    // List columns count from 1 and the Widths table from 0, hence c - 1.
    for (int c = 1; c <= int(MonthList::Headers.size()); ++c)
        win.lvwMonat->setColWidth(c, modFormUtils::twipsToPixelsX(MonthList::Widths[c - 1], win.form));
}

// Carries out an outcome in a fixed order: clear the selection, mark the hits of F4, show a single
// hit, reopen the parameter window, then message and counts. Each step depends on its own field of
// the outcome, so one that is not asked for is simply passed over.
void SearchCommands::applySearch(const Search::Outcome &outcome, bool countsBeforeMessage)
{
    WaitCursor hourglass;
    if (outcome.clearSelection)
        win.lvwBilder->clearSelection();
    if (!outcome.marked.isEmpty()) {
        // F4: every hit selected in one go, the last one in view.
        QItemSelection selection;
        // Each marked row becomes a range from its first to its last column. Applying one
        // collected selection tells the views once instead of once per hit.
        const ListViewModel &model = win.lvwBilder->items();
        for (int row : outcome.marked)
            selection.select(model.indexOf(row), model.indexOf(row, model.columns()));
        win.lvwBilder->setFocus();
        // Select without Clear adds to what is already selected; old rows go only if
        // clearSelection was set above.
        win.lvwBilder->selectionModel()->select(selection, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        win.lvwBilder->ensureVisible(outcome.marked.constLast());
    }
    // Rows count from 1, so a hit of 0 means there is no single row to show.
    if (outcome.hit > 0) {
        win.lvwBilder->setFocus();
        win.lvwBilder->ensureVisible(outcome.hit);
        win.lvwBilder->setSelectedItem(outcome.hit);
        if (outcome.appendHistory)
            win.lvwVerlauf->items().addRow({outcome.historyText});
        // The hourglass ends before the picture is shown. The release further down serves the
        // outcomes that have no hit.
        hourglass.release();
        win.display->WallpaperAnzeigen(outcome.hit);
    }
    hourglass.release();
    if (outcome.reopenParameter) {
        // The editor that started the search opens again on the found entry.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmParameter"))
                w->close();
        // Lets the events caused by closing the window run before the menu entry opens it again.
        QCoreApplication::processEvents();
        if (win.menus->mnuParameter->isEnabled())
            win.menus->mnuParameter->trigger();
    }
    // The counts are refreshed at most once. The parameter decides only on which side of the
    // message this happens: before it for F4, after it for the other searches.
    if (countsBeforeMessage && outcome.refreshCounts)
        win.display->staBarAktuell();
    if (outcome.hasMessage())
        win.message(outcome.messageText, MsgIcon::Information, outcome.messageTitle, DialogColors::Back);
    if (!countsBeforeMessage && outcome.refreshCounts)
        win.display->staBarAktuell();
}

// Searches without asking: the text is Suchtext from the program state, which holds the command
// line at the start. An outcome marked as ended changes nothing in the list.
void SearchCommands::Suchen()
{
    // Begins a new search; a leftover position belongs to the previous one.
    win.WeitersuchenStart = 0;
    win.surface->markTab(1, false);
    const Search::Outcome outcome =
        Search::Suchen(PictureRows(win.lvwBilder->items()), m_state.Suchtext, win.WeitersuchenStart, m_state.ParameterSuche);
    if (!outcome.ended)
        applySearch(outcome);
}

// Asks for the text, offering the last one as the default, and looks for the first hit. The
// history switch goes along so that the core can decide whether the hit is entered in the history.
void SearchCommands::mnuSuchen_Click()
{
    win.WeitersuchenStart = 0;
    win.surface->markTab(1, true);
    const QString input = modMsgKesp::InputKesp(win.form, Search::SuchenPrompt, Search::SuchenTitle, win.WeitersuchenText,
                                                DialogColors::Back, DialogColors::Text);
    const Search::Outcome outcome = Search::firstHit(PictureRows(win.lvwBilder->items()), input, win.WeitersuchenText,
                                                     win.WeitersuchenStart, win.menus->mnuVerlaufSuche->isChecked());
    if (!outcome.ended)
        applySearch(outcome);
}

// Goes on with the remembered text and position and does not ask. SucheAusVerlauf tells the core
// whether a click in the history is being carried out.
void SearchCommands::mnuWeiterSuchen_Click()
{
    const Search::Outcome outcome = Search::nextHit(PictureRows(win.lvwBilder->items()), win.WeitersuchenText,
                                                    win.WeitersuchenStart, win.menus->mnuVerlaufSuche->isChecked(),
                                                    SucheAusVerlauf);
    applySearch(outcome);
}

void SearchCommands::mnuSuchenAlle_Click()
{
    win.surface->markTab(1, false);
    const QString input = modMsgKesp::InputKesp(win.form, Search::SuchenPrompt, Search::AlleInputTitle, win.WeitersuchenText,
                                                DialogColors::Back, DialogColors::Text);
    const Search::Outcome outcome = Search::markAll(PictureRows(win.lvwBilder->items()), input, win.WeitersuchenText);
    // With true the status bar already counts the new selection when the message appears.
    if (!outcome.ended)
        applySearch(outcome, true);
}

// --- the search list

void SearchCommands::mnuSuchliste_Click()
{
    // Tab 2 with an empty list that does not sort while it fills.
    win.surface->markTab(2, true);
    ListViewModel &found = win.lvwSuchliste->items();
    // Emptied before the question is asked, so an empty answer leaves the search list empty.
    found.clear();
    found.setSorted(false);
    // The search text; an empty answer ends the command.
    win.WeitersuchenText = modMsgKesp::InputKesp(win.form, Search::SuchenPrompt, Search::SuchlisteTitle, win.WeitersuchenText,
                                             DialogColors::Back, DialogColors::Text);
    if (win.WeitersuchenText.isEmpty())
        return;
    // Each matching entry once, unselected, ticked, "X" = "1".
    WaitCursor hourglass;
    const ListViewModel &pictures = win.lvwBilder->items();
    const QList<int> hits = SearchList::mnuSuchliste(PictureRows(pictures), win.WeitersuchenText);
    // The rows are built aside and appended in one call, so the list is not updated for every hit.
    std::vector<ListRow> rows;
    rows.reserve(size_t(hits.size()));
    for (int hit : hits) {
        ListRow r;
        r.texts = SearchList::searchListRow(pictures.row(hit).texts);
        r.checked = true;
        rows.push_back(std::move(r));
    }
    win.lvwSuchliste->clearSelection();
    found.appendRows(std::move(rows));
    // It sorts once, by its present column and direction.
    found.setSorted(true);
    // The status bar counts the new list.
    win.display->staBarAktuell();
}

void SearchCommands::SuchlisteEntfernen()
{
    WaitCursor hourglass;
    // Rows below a removed one move up: taking out row 2 first would turn the former row 5 into
    // row 4. The loop therefore relies on the order in which the core function returns the rows.
    for (int row : SearchList::SuchlisteEntfernen(win.lvwSuchliste->selectedRows()))
        win.lvwSuchliste->items().removeRow(row);
    win.display->clearPreview();
    win.display->StatusleistenLeeren();
    // Released before the counting, as the removal itself is done.
    hourglass.release();
    win.display->staBarAktuell();
}

// --- the history

void SearchCommands::lvwVerlauf_MouseUp(Qt::MouseButton Button)
{
    // The right button only opens the history menu and searches nothing; buttons other than left
    // and right are ignored.
    if (Button == Qt::RightButton) {
        win.surface->showContextMenu(win.menus->mnuVerlauf, win.menus->mnuVerlaufLeeren);
        return;
    }
    if (Button != Qt::LeftButton)
        return;
    // A click beside the entries finds nothing.
    const int selected = win.lvwVerlauf->selectedItem();
    if (selected < 1)
        return;
    // The clicked text is looked up in the picture list, and the remembered search text and
    // position are handed over with it.
    WaitCursor hourglass;
    const Search::Outcome outcome = Search::VerlaufKlick(
        PictureRows(win.lvwBilder->items()), win.lvwVerlauf->items().text(selected, 1), win.WeitersuchenText, win.WeitersuchenStart);
    // Raised just around applySearch, so that code running while the hit is shown can tell that
    // the search came from the history. It has to drop again afterwards, or later searches would
    // count as history clicks.
    SucheAusVerlauf = true;
    applySearch(outcome);
    SucheAusVerlauf = false;
    // Tab 1; the Exif switch stays as it is.
    win.surface->markTab(1, false);
}

// Copies the whole history in display order, whatever is selected; History::clipboardText turns
// the entries into one text.
void SearchCommands::mnuVerlaufCopy_Click()
{
    QStringList entries;
    const ListViewModel &history = win.lvwVerlauf->items();
    for (int row = 1, n = history.count(); row <= n; ++row)
        entries.append(history.text(row, 1));
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(History::clipboardText(entries));
}

void SearchCommands::mnuVerlaufLeeren_Click()
{
    win.lvwVerlauf->items().clear();
}

// The core function gets the present tick and the settings and returns the new tick, which the
// menu then shows. The connected lambda has to restore the old tick first, otherwise the switch
// would be toggled twice.
void SearchCommands::mnuVerlaufSuche_Click()
{
    const bool ticked = History::toggleVerlaufSuche(*m_state.settings, win.menus->mnuVerlaufSuche->isChecked());
    win.menus->mnuVerlaufSuche->setChecked(ticked);
    // Runs straight after the toggle, so the changed switch does not wait for the end of the
    // program.
    m_state.settings->store().sync();
}
