// The six check-mark commands of the menu "&Wallpaper". They act on the picture list,
// whatever tab is shown, and keep column "X" in step with every tick.
#include "raderuzado/ui/PictureCommands.h"

#include <QApplication>
#include <QSet>

#include "raderuzado/ui/DisplayCommands.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/WallpapersParts.h"

namespace {

enum Treatment { Tick, Clear, Invert };

}  // namespace

void PictureCommands::applyCheckMarks(bool onlySelected, int treatment)
{
    // No picture is shown for the entries on the way.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    win.ListeBereit = false;
    // Each entry decides once: one cleared here is not ticked again in this pass.
    const QList<int> selected = onlySelected ? win.lvwBilder->selectedRows() : QList<int>();
    const QSet<int> chosen(selected.cbegin(), selected.cend());
    ListViewModel &rows = win.lvwBilder->items();
    for (int row = 1, n = rows.count(); row <= n; ++row) {
        if (onlySelected && !chosen.contains(row))
            continue;
        bool ticked = treatment == Tick;
        if (treatment == Invert)
            ticked = !rows.isChecked(row);
        win.lvwBilder->setEntryChecked(row, ticked);
    }
    // The counts follow, and the lists take clicks again.
    win.display->staBarAktuell();
    win.ListeBereit = true;
    win.shiftOnList = false;
    QApplication::restoreOverrideCursor();
}

void PictureCommands::mnuHaekchenAlle_Click()
{
    applyCheckMarks(false, Tick);
}

void PictureCommands::mnuHaekchenMarkiertAlle_Click()
{
    applyCheckMarks(true, Tick);
}

void PictureCommands::mnuHaekchenOhne_Click()
{
    applyCheckMarks(false, Clear);
}

void PictureCommands::mnuHaekchenMarkiertOhne_Click()
{
    applyCheckMarks(true, Clear);
}

void PictureCommands::mnuHaekchenUmkehren_Click()
{
    applyCheckMarks(false, Invert);
}

void PictureCommands::mnuHaekchenMarkiertUmkehren_Click()
{
    applyCheckMarks(true, Invert);
}
