// The lists' columns: widths and the picture list's column order across runs, grid lines,
// and sorting by a click on a column header.
#include "raderuzado/ui/frmWallpapers.h"

#include <QAction>
#include <QCoreApplication>

#include "common/ui/modFormUtils.h"
#include "controls/ListView.h"
#include "raderuzado/core/ColumnLayout.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/WallpaperMenus.h"

namespace {

ListView *columnList(const ListTabs &tabs, ColumnLayout::List list)
{
    return tabs.list(int(list) + 1);  // the tabs stand in the enum's order
}

}  // namespace

void frmWallpapers::connectColumnHandlers()
{
    // The picture, search and month lists sort by their first column from the start; the
    // folder list only after its first header click.
    for (ListView *list : {static_cast<ListView *>(lvwBilder), static_cast<ListView *>(lvwSuchliste), lvwMonat}) {
        list->items().setSortKey(0);
        list->items().setSortOrder(Qt::AscendingOrder);
        list->items().setSorted(true);
    }
    connect(lvwBilder, &ListView::columnClick, this, &frmWallpapers::lvwBilder_ColumnClick);
    connect(lvwSuchliste, &ListView::columnClick, this, &frmWallpapers::lvwSuchliste_ColumnClick);
    connect(lvwOrdner, &ListView::columnClick, this, &frmWallpapers::lvwOrdner_ColumnClick);
    connect(lvwMonat, &ListView::columnClick, this, &frmWallpapers::lvwMonat_ColumnClick);
    menus->mnuGitterlinien->setEnabled(true);
    connect(menus->mnuGitterlinien, &QAction::triggered, this, &frmWallpapers::mnuGitterlinien_Click);
}

void frmWallpapers::resetSortForFolderSwitch()
{
    m_columnSort.resetKeysForFolderSwitch();
    for (ListView *list : {static_cast<ListView *>(lvwBilder), static_cast<ListView *>(lvwSuchliste), lvwVerlauf,
                           lvwMonat})
        list->items().setSortKey(0);
    for (ListView *list : {static_cast<ListView *>(lvwSuchliste), lvwMonat})
        for (int c = 2; c <= list->items().columns(); ++c)
            list->items().setHeaderIcon(c, QIcon());
}

void frmWallpapers::lvw_SpaltenfolgeSetzen(const QString &order)
{
    if (order.isEmpty())
        return;
    // A value that does not fit the columns leaves the designed order; it never stops the
    // start and never moves half the columns.
    const ColumnLayout::ColumnOrder parsed = ColumnLayout::parseColOrder(order, lvwBilder->items().columns());
    lvwBilder->setColOrder(parsed.positions);
    lvwSuchliste->setColOrder(parsed.positions);
}

std::optional<QString> frmWallpapers::lvw_SpaltenfolgeLesen() const
{
    return ColumnLayout::lvw_SpaltenfolgeLesen(lvwBilder->colOrder());
}

void frmWallpapers::lvw_SpaltenbreiteLaden()
{
    for (const ColumnLayout::WidthKey &key : ColumnLayout::restoreKeys()) {
        ListView *list = columnList(*listTabs, key.list);
        if (!list || key.column > list->items().columns())
            continue;
        if (const std::optional<double> twips = ColumnLayout::storedWidth(*m_state.settings, key)) {
            list->setColWidth(key.column, modFormUtils::twipsToPixelsX(*twips, this));
            m_loadedWidths.remember(key.key, *twips, list->colWidth(key.column));
        }
    }
}

void frmWallpapers::lvw_SpaltenbreiteSpeichern()
{
    for (const ColumnLayout::WidthKey &key : ColumnLayout::storeKeys()) {
        const ListView *list = columnList(*listTabs, key.list);
        if (!list || key.column > list->items().columns())
            continue;
        const int pixels = list->colWidth(key.column);
        const double twips = m_loadedWidths.toStore(key.key, pixels, modFormUtils::pixelsToTwipsX(pixels, this));
        m_state.settings->setText(key.key, ColumnLayout::widthText(twips));
    }
}

void frmWallpapers::mnuGitterlinien_Click()
{
    // The entry has toggled its check mark already; the lists and the setting follow it.
    const bool on = menus->mnuGitterlinien->isChecked();
    for (ListView *list : {static_cast<ListView *>(lvwBilder), static_cast<ListView *>(lvwSuchliste), lvwVerlauf,
                           lvwOrdner, lvwMonat})
        list->setGridLines(on);
    m_state.settings->setFlag(QStringLiteral("Gitterlinien"), on);
}

void frmWallpapers::lvwBilder_ColumnClick(int column)
{
    sortByColumn(lvwBilder, ColumnSort::SortList::Bilder, column);
}

void frmWallpapers::lvwSuchliste_ColumnClick(int column)
{
    sortByColumn(lvwSuchliste, ColumnSort::SortList::Suchliste, column);
}

void frmWallpapers::lvwOrdner_ColumnClick(int column)
{
    sortByColumn(lvwOrdner, ColumnSort::SortList::Ordner, column);
}

void frmWallpapers::lvwMonat_ColumnClick(int column)
{
    sortByColumn(lvwMonat, ColumnSort::SortList::Monat, column);
}

void frmWallpapers::sortByColumn(ListView *list, ColumnSort::SortList which, int column)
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
        WallpaperAnzeigen(1);
    else
        WallpaperAnzeigenSuchliste(1);
}
