// The lists' columns: widths and the picture list's column order across runs, grid lines,
// and sorting by a click on a column header.
#include "raderuzado/ui/LayoutCommands.h"

#include <QAction>
#include <QCoreApplication>

#include "common/ui/modFormUtils.h"
#include "controls/ListView.h"
#include "raderuzado/core/ColumnLayout.h"
#include "raderuzado/ui/DisplayCommands.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "raderuzado/ui/WallpapersParts.h"

namespace {

ListView *columnList(const ListTabs &tabs, ColumnLayout::List list)
{
    return tabs.list(int(list) + 1);  // the tabs stand in the enum's order
}

}  // namespace

void LayoutCommands::connectColumnHandlers()
{
    // The picture, search and month lists sort by their first column from the start; the
    // folder list only after its first header click.
    for (ListView *list : {static_cast<ListView *>(win.lvwBilder), static_cast<ListView *>(win.lvwSuchliste), win.lvwMonat}) {
        list->items().setSortKey(0);
        list->items().setSortOrder(Qt::AscendingOrder);
        list->items().setSorted(true);
    }
    connect(win.lvwBilder, &ListView::columnClick, this, &LayoutCommands::lvwBilder_ColumnClick);
    connect(win.lvwSuchliste, &ListView::columnClick, this, &LayoutCommands::lvwSuchliste_ColumnClick);
    connect(win.lvwOrdner, &ListView::columnClick, this, &LayoutCommands::lvwOrdner_ColumnClick);
    connect(win.lvwMonat, &ListView::columnClick, this, &LayoutCommands::lvwMonat_ColumnClick);
    win.menus->mnuGitterlinien->setEnabled(true);
    connect(win.menus->mnuGitterlinien, &QAction::triggered, this, &LayoutCommands::mnuGitterlinien_Click);
}

void LayoutCommands::resetSortForFolderSwitch()
{
    m_columnSort.resetKeysForFolderSwitch();
    for (ListView *list : {static_cast<ListView *>(win.lvwBilder), static_cast<ListView *>(win.lvwSuchliste), win.lvwVerlauf,
                           win.lvwMonat})
        list->items().setSortKey(0);
    for (ListView *list : {static_cast<ListView *>(win.lvwSuchliste), win.lvwMonat})
        for (int c = 2; c <= list->items().columns(); ++c)
            list->items().setHeaderIcon(c, QIcon());
}

void LayoutCommands::lvw_SpaltenfolgeSetzen(const QString &order)
{
    if (order.isEmpty())
        return;
    // A value that does not fit the columns leaves the designed order; it never stops the
    // start and never moves half the columns.
    const ColumnLayout::ColumnOrder parsed = ColumnLayout::parseColOrder(order, win.lvwBilder->items().columns());
    win.lvwBilder->setColOrder(parsed.positions);
    win.lvwSuchliste->setColOrder(parsed.positions);
}

std::optional<QString> LayoutCommands::lvw_SpaltenfolgeLesen() const
{
    return ColumnLayout::lvw_SpaltenfolgeLesen(win.lvwBilder->colOrder());
}

void LayoutCommands::lvw_SpaltenbreiteLaden()
{
    for (const ColumnLayout::WidthKey &key : ColumnLayout::restoreKeys()) {
        ListView *list = columnList(*win.listTabs, key.list);
        if (!list || key.column > list->items().columns())
            continue;
        if (const std::optional<double> twips = ColumnLayout::storedWidth(*m_state.settings, key)) {
            list->setColWidth(key.column, modFormUtils::twipsToPixelsX(*twips, win.form));
            m_loadedWidths.remember(key.key, *twips, list->colWidth(key.column));
        }
    }
}

void LayoutCommands::lvw_SpaltenbreiteSpeichern()
{
    for (const ColumnLayout::WidthKey &key : ColumnLayout::storeKeys()) {
        const ListView *list = columnList(*win.listTabs, key.list);
        if (!list || key.column > list->items().columns())
            continue;
        const int pixels = list->colWidth(key.column);
        const double twips = m_loadedWidths.toStore(key.key, pixels, modFormUtils::pixelsToTwipsX(pixels, win.form));
        m_state.settings->setText(key.key, ColumnLayout::widthText(twips));
    }
}

void LayoutCommands::mnuGitterlinien_Click()
{
    // The entry has toggled its check mark already; the lists and the setting follow it.
    const bool on = win.menus->mnuGitterlinien->isChecked();
    for (ListView *list : {static_cast<ListView *>(win.lvwBilder), static_cast<ListView *>(win.lvwSuchliste), win.lvwVerlauf,
                           win.lvwOrdner, win.lvwMonat})
        list->setGridLines(on);
    m_state.settings->setFlag(QStringLiteral("Gitterlinien"), on);
}

void LayoutCommands::lvwBilder_ColumnClick(int column)
{
    sortByColumn(win.lvwBilder, ColumnSort::SortList::Bilder, column);
}

void LayoutCommands::lvwSuchliste_ColumnClick(int column)
{
    sortByColumn(win.lvwSuchliste, ColumnSort::SortList::Suchliste, column);
}

void LayoutCommands::lvwOrdner_ColumnClick(int column)
{
    sortByColumn(win.lvwOrdner, ColumnSort::SortList::Ordner, column);
}

void LayoutCommands::lvwMonat_ColumnClick(int column)
{
    sortByColumn(win.lvwMonat, ColumnSort::SortList::Monat, column);
}

void LayoutCommands::sortByColumn(ListView *list, ColumnSort::SortList which, int column)
{
    ListViewModel &items = list->items();
    // Others change the lists' sorting too (loading a list file sorts ascending, the import
    // switches sorting off and on): the list's own state is the truth.
    if (items.sortOrder() == Qt::AscendingOrder)
        m_columnSort.setAscending(which);
    m_columnSort.setAutoSort(which, items.isSorted());
    m_columnSort.LetzterSortKey = LetzterSortKey;
    m_columnSort.SortUmkehren = SortUmkehren;

    const ColumnSort::Click click = m_columnSort.columnClick(which, column);
    LetzterSortKey = m_columnSort.LetzterSortKey;
    SortUmkehren = m_columnSort.SortUmkehren;
    const ColumnSort::ListState &state = m_columnSort.state(which);

    items.clearHeaderIcons();
    items.setSortOrder(state.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    items.setSortKey(state.key);
    items.setSorted(state.autoSort);
    for (const ColumnSort::HeaderIcon &icon : click.icons)
        items.setHeaderIcon(icon.column, ListView::arrowIcon(icon.icon == ColumnSort::Up));

    const bool folderList = which == ColumnSort::SortList::Ordner;
    if (folderList)
        QCoreApplication::processEvents();
    list->clearSelection();
    if (folderList)
        QCoreApplication::processEvents();
    if (items.count() == 0)
        return;
    list->setSelectedItem(1);
    list->ensureVisible(1);
    if (!click.showFirstEntry)
        return;
    if (which == ColumnSort::SortList::Bilder)
        win.display->WallpaperAnzeigen(1);
    else
        win.display->WallpaperAnzeigenSuchliste(1);
}
