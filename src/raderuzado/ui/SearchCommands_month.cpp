// The month list (tab 5): the pictures taken in the current calendar month of any year,
// and its click, which finds the picture in the picture list.
#include "raderuzado/ui/SearchCommands.h"

#include <QAction>
#include <QApplication>
#include <QDate>

#include "controls/ListView.h"
#include "raderuzado/core/MonthList.h"
#include "raderuzado/core/Search.h"
#include "raderuzado/ui/ExifCommands.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "raderuzado/ui/WallpapersParts.h"

void SearchCommands::MonatListeLaden()
{
    ListViewModel &month = win.lvwMonat->items();
    month.clear();
    month.setSortOrder(Qt::AscendingOrder);
    QCoreApplication::processEvents();
    // The picture list is read after the events ran, as it is now.
    const QList<QStringList> found =
        MonthList::MonatListeLaden(ModelRows<ListViewModel>(win.lvwBilder->items()), QDate::currentDate());
    std::vector<ListRow> rows;
    rows.reserve(size_t(found.size()));
    for (const QStringList &texts : found) {
        ListRow r;
        r.texts = texts;
        rows.push_back(std::move(r));
    }
    month.appendRows(std::move(rows));
}

void SearchCommands::MonatBildAnzeigen()
{
    const int selected = win.lvwMonat->selectedItem();
    if (selected < 1)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Search::Outcome outcome =
        Search::MonatBildAnzeigen(ModelRows<ListViewModel>(win.lvwBilder->items()), win.lvwMonat->items().text(selected, 1),
                                  win.WeitersuchenText, win.WeitersuchenStart, win.menus->mnuVerlaufSuche->isChecked());
    // The month tab stays selected.
    applySearch(outcome);
    QApplication::restoreOverrideCursor();
}

void SearchCommands::lvwMonat_ItemClick()
{
    MonatBildAnzeigen();
    win.exif->ExifKamera();
}
