// The window's settings at start (RegistryLesen) and the image-editor slot captions.
#include "raderuzado/ui/frmWallpapers.h"

#include <QAction>
#include <QFontDatabase>
#include <QLayout>
#include <QSplitter>

#include "common/ui/OuterPlacement.h"
#include "controls/ListView.h"
#include "controls/PlainText.h"
#include "controls/TabStrip.h"
#include "raderuzado/core/WindowLayout.h"
#include "raderuzado/ui/CameraFrame.h"
#include "raderuzado/ui/LayoutCommands.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/OutsideProgramCommands.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/WallpaperMenus.h"

void frmWallpapers::RegistryLesen()
{
    const MainWindowSettings m = readMainWindowSettings(*m_state.settings);
    // Window state and place; a value that is no number leaves that edge as it is.
    applyGeometry(m.FormLeft, m.FormTop, m.FormWidth, m.FormHeight);
    if (m.WindowState == 2)
        setWindowState(windowState() | Qt::WindowMaximized);
    else if (m.WindowState == 0)
        setWindowState(windowState() & ~Qt::WindowMaximized);
    // Tab 1, marked, with the focus in the picture list.
    win.tabBilder->setSelectedTab(1);
    for (int tab = 1; tab <= ListTabs::TabCount; ++tab)
        win.tabBilder->setBold(tab, tab == 1);
    win.lvwBilder->setFocus();
    // Grid lines ("aus" is off).
    win.menus->mnuGitterlinien->setChecked(m.Gitterlinien);
    for (ListView *list : {static_cast<ListView *>(win.lvwBilder), static_cast<ListView *>(win.lvwSuchliste), win.lvwVerlauf,
                           win.lvwOrdner, win.lvwMonat})
        list->setGridLines(m.Gitterlinien);
    // 4., 5., 7. and 13. The check marks of the options.
    win.menus->mnuRegisterMonatParameter->setChecked(m.RegisterMonatParameter);
    win.menus->mnuMinimierenVorWallpaper->setChecked(m.MinimierenVorWallpaper);
    win.menus->mnuBildZufaellig->setChecked(m.BildZufaellig);
    win.menus->mnuVerlaufSuche->setChecked(m.VerlaufSuche);
    // The group name of the list file.
    win.staBar->setPanelText(9, win.Gruppenname);
    // The program font of the lists and the camera panel's values. A font this system
    // does not know leaves the font as it is.
    QFont listFont = win.lvwBilder->font();
    if (QFontDatabase::hasFamily(m.ProgSchriftName))
        listFont.setFamily(m.ProgSchriftName);
    if (m.ProgSchriftSize && *m.ProgSchriftSize > 0)
        listFont.setPointSizeF(*m.ProgSchriftSize);
    for (ListView *list : win.listTabs->lists())
        list->setFont(listFont);
    win.fraKamera->setValueFont(listFont);
    // The splitter; the left column and the preview follow it.
    if (m.ScrollLeft)
        win.layoutCommands->applySplitterAtStart(*m.ScrollLeft, m.ScrollHeight.value_or(0));
    // The image-editor slots.
    for (int n = 1; n <= 7; ++n) {
        QAction *slot = win.menus->mnuPaintprog[size_t(n)];
        slot->setText(m.Bildbearbeitung[size_t(n - 1)]);
        slot->setVisible(slot->text() != QLatin1String("leer"));
    }
    win.programs->EBVaktuell();
    // The current picture: BildChangeNr, or the first when it lies beyond the list.
    win.AktuelleBildNr = currentNumberAtStart(m.BildChangeNr, win.AktuelleBildNr, win.lvwBilder->items().count(), win.BildAnzahl);
}

void frmWallpapers::applyGeometry(std::optional<double> left, std::optional<double> top,
                                  std::optional<double> width, std::optional<double> height)
{
    win.placement->applyTwips(left, top, width, height);
}

QRect frmWallpapers::outerGeometry() const
{
    return win.placement->outerGeometry();
}

