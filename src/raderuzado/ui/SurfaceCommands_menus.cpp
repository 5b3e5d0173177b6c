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

void SurfaceCommands::connectCommands()
{
    // Entries whose commands are not part of this program yet stay visible but disabled,
    // so that nothing pretends to work.
    for (QAction *entry : win.menus->entries())
        entry->setEnabled(false);
    for (CommandButton *button : win.cmdButton)
        button->setEnabled(false);
    for (CommandButton *button : win.cmdCopy)
        button->setEnabled(false);

    // Exit and the storage location are the window's own (see its constructor).
    win.menus->mnuBeenden->setEnabled(true);
    win.menus->mnuEinstellungen->setEnabled(true);
    const auto bindTo = [](QAction *entry, auto *feature, auto handler) {
        entry->setEnabled(true);
        QObject::connect(entry, &QAction::triggered, feature, handler);
    };
    bindTo(win.menus->mnuFAQ, win.help.get(), &HelpMenuCommands::mnuFAQ_Click);
    bindTo(win.menus->mnuWallpaperIniSave, win.listFile.get(), &ListFileCommands::mnuWallpaperIniSave_Click);
    bindTo(win.menus->mnuInfo, win.help.get(), &HelpMenuCommands::mnuInfo_Click);
    // The tool buttons follow their menu entries (connectCommandSurface).

    connect(win.tabBilder, &TabStrip::tabClick, this, &SurfaceCommands::tabBilder_Click);
}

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

