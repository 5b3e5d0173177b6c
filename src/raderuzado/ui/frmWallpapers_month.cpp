// The month list (tab 5): the pictures taken in the current calendar month of any year,
// and its click, which finds the picture in the picture list.
#include "raderuzado/ui/frmWallpapers.h"

#include <QAction>
#include <QApplication>
#include <QDate>

#include "controls/ListView.h"
#include "raderuzado/core/MonthList.h"
#include "raderuzado/core/Search.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/WallpaperMenus.h"

void frmWallpapers::MonatListeLaden()
{
    ListViewModel &month = lvwMonat->items();
    month.clear();
    month.setSortOrder(Qt::AscendingOrder);
    QCoreApplication::processEvents();
    // The picture list is read after the events ran, as it is now.
    const QList<QStringList> found =
        MonthList::MonatListeLaden(ModelRows<ListViewModel>(lvwBilder->items()), QDate::currentDate());
    std::vector<ListRow> rows;
    rows.reserve(size_t(found.size()));
    for (const QStringList &texts : found) {
        ListRow r;
        r.texts = texts;
        rows.push_back(std::move(r));
    }
    month.appendRows(std::move(rows));
}

void frmWallpapers::MonatBildAnzeigen()
{
    const int selected = lvwMonat->selectedItem();
    if (selected < 1)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Search::Outcome outcome =
        Search::MonatBildAnzeigen(ModelRows<ListViewModel>(lvwBilder->items()), lvwMonat->items().text(selected, 1),
                                  WeitersuchenText, WeitersuchenStart, menus->mnuVerlaufSuche->isChecked());
    // The month tab stays selected.
    applySearch(outcome);
    QApplication::restoreOverrideCursor();
}

void frmWallpapers::lvwMonat_ItemClick()
{
    MonatBildAnzeigen();
    ExifKamera();
}
