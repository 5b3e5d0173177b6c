// The command surfaces: which menu entries and tool buttons run what, and the tab strip.
#include "raderuzado/ui/SurfaceCommands.h"

#include <QAction>
#include <QMenu>

#include "controls/CommandButton.h"
#include "controls/TabStrip.h"
#include "raderuzado/ui/DisplayCommands.h"
#include "raderuzado/ui/HelpMenuCommands.h"
#include "raderuzado/ui/ListFileCommands.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/ToolButtonRow.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "raderuzado/ui/WallpapersParts.h"

void SurfaceCommands::tabBilder_Click()
{
    // The selected tab carries the mark; the month list switches the Exif tab off.
    for (int tab = 1; tab <= ListTabs::TabCount; ++tab)
        win.tabBilder->setBold(tab, false);
    win.tabBilder->setTabOn(6, true);
    const int selected = win.tabBilder->selectedTab();
    win.tabBilder->setBold(selected, true);
    if (selected == 5)
        win.tabBilder->setTabOn(6, false);
    win.display->staBarAktuell();
}

