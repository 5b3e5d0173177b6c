// The six check-mark commands of the menu "&Wallpaper". They act on the picture list,
// whatever tab is shown, and keep column "X" in step with every tick.
#include "raderuzado/ui/frmWallpapers.h"

#include <QApplication>
#include <QSet>

#include "raderuzado/ui/PictureListView.h"

namespace {

enum Treatment { Tick, Clear, Invert };

}  // namespace

void frmWallpapers::applyCheckMarks(bool onlySelected, int treatment)
{
    // No picture is shown for the entries on the way.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ListeBereit = false;
    // Each entry decides once: one cleared here is not ticked again in this pass.
    const QList<int> selected = onlySelected ? lvwBilder->selectedRows() : QList<int>();
    const QSet<int> chosen(selected.cbegin(), selected.cend());
    ListViewModel &rows = lvwBilder->items();
    for (int row = 1, n = rows.count(); row <= n; ++row) {
        if (onlySelected && !chosen.contains(row))
            continue;
        bool ticked = treatment == Tick;
        if (treatment == Invert)
            ticked = !rows.isChecked(row);
        lvwBilder->setEntryChecked(row, ticked);
    }
    // The counts follow, and the lists take clicks again.
    staBarAktuell();
    ListeBereit = true;
    m_shiftOnList = false;
    QApplication::restoreOverrideCursor();
}

void frmWallpapers::mnuHaekchenAlle_Click()
{
    applyCheckMarks(false, Tick);
}

void frmWallpapers::mnuHaekchenMarkiertAlle_Click()
{
    applyCheckMarks(true, Tick);
}

void frmWallpapers::mnuHaekchenOhne_Click()
{
    applyCheckMarks(false, Clear);
}

void frmWallpapers::mnuHaekchenMarkiertOhne_Click()
{
    applyCheckMarks(true, Clear);
}

void frmWallpapers::mnuHaekchenUmkehren_Click()
{
    applyCheckMarks(false, Invert);
}

void frmWallpapers::mnuHaekchenMarkiertUmkehren_Click()
{
    applyCheckMarks(true, Invert);
}
