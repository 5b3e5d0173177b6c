// The command surfaces: which menu entries and tool buttons run what, and the tab strip.
#include "raderuzado/ui/frmWallpapers.h"

#include <QAction>
#include <QMenu>

#include "common/ui/frmInfo.h"
#include "controls/CommandButton.h"
#include "controls/TabStrip.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/ToolButtonRow.h"
#include "raderuzado/ui/WallpaperMenus.h"

void frmWallpapers::connectCommands()
{
    // Entries whose commands are not part of this program yet stay visible but disabled,
    // so that nothing pretends to work.
    for (QAction *entry : menus->entries())
        entry->setEnabled(false);
    for (CommandButton *button : cmdButton)
        button->setEnabled(false);
    for (CommandButton *button : cmdCopy)
        button->setEnabled(false);

    const auto bind = [this](QAction *entry, void (frmWallpapers::*handler)()) {
        entry->setEnabled(true);
        connect(entry, &QAction::triggered, this, handler);
    };
    bind(menus->mnuBeenden, &frmWallpapers::mnuBeenden_Click);
    bind(menus->mnuEinstellungen, &frmWallpapers::mnuEinstellungen_Click);
    bind(menus->mnuFAQ, &frmWallpapers::mnuFAQ_Click);
    bind(menus->mnuWallpaperIniSave, &frmWallpapers::mnuWallpaperIniSave_Click);
    bind(menus->mnuInfo, &frmWallpapers::mnuInfo_Click);
    // The tool buttons follow their menu entries (connectCommandSurface).

    connect(tabBilder, &TabStrip::tabClick, this, &frmWallpapers::tabBilder_Click);
}

void frmWallpapers::tabBilder_Click()
{
    // The selected tab carries the mark; the month list switches the Exif tab off.
    for (int tab = 1; tab <= ListTabs::TabCount; ++tab)
        tabBilder->setBold(tab, false);
    tabBilder->setTabOn(6, true);
    const int selected = tabBilder->selectedTab();
    tabBilder->setBold(selected, true);
    if (selected == 5)
        tabBilder->setTabOn(6, false);
    staBarAktuell();
}

void frmWallpapers::mnuInfo_Click()
{
    frmInfo::ShowAbout(this, *m_state.store);
}
