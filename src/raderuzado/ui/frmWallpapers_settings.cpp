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
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureListView.h"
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
    tabBilder->setSelectedTab(1);
    for (int tab = 1; tab <= ListTabs::TabCount; ++tab)
        tabBilder->setBold(tab, tab == 1);
    lvwBilder->setFocus();
    // Grid lines ("aus" is off).
    menus->mnuGitterlinien->setChecked(m.Gitterlinien);
    for (ListView *list : {static_cast<ListView *>(lvwBilder), static_cast<ListView *>(lvwSuchliste), lvwVerlauf,
                           lvwOrdner, lvwMonat})
        list->setGridLines(m.Gitterlinien);
    // 4., 5., 7. and 13. The check marks of the options.
    menus->mnuRegisterMonatParameter->setChecked(m.RegisterMonatParameter);
    menus->mnuMinimierenVorWallpaper->setChecked(m.MinimierenVorWallpaper);
    menus->mnuBildZufaellig->setChecked(m.BildZufaellig);
    menus->mnuVerlaufSuche->setChecked(m.VerlaufSuche);
    // The group name of the list file.
    staBar->setPanelText(9, Gruppenname);
    // The program font of the lists and the camera panel's values. A font this system
    // does not know leaves the font as it is.
    QFont listFont = lvwBilder->font();
    if (QFontDatabase::hasFamily(m.ProgSchriftName))
        listFont.setFamily(m.ProgSchriftName);
    if (m.ProgSchriftSize && *m.ProgSchriftSize > 0)
        listFont.setPointSizeF(*m.ProgSchriftSize);
    for (ListView *list : listTabs->lists())
        list->setFont(listFont);
    fraKamera->setValueFont(listFont);
    // The splitter; the left column and the preview follow it.
    if (m.ScrollLeft)
        applySplitterAtStart(*m.ScrollLeft, m.ScrollHeight.value_or(0));
    // The image-editor slots.
    for (int n = 1; n <= 7; ++n) {
        QAction *slot = menus->mnuPaintprog[size_t(n)];
        slot->setText(m.Bildbearbeitung[size_t(n - 1)]);
        slot->setVisible(slot->text() != QLatin1String("leer"));
    }
    EBVaktuell();
    // The current picture: BildChangeNr, or the first when it lies beyond the list.
    AktuelleBildNr = currentNumberAtStart(m.BildChangeNr, AktuelleBildNr, lvwBilder->items().count(), BildAnzahl);
}

void frmWallpapers::applyGeometry(std::optional<double> left, std::optional<double> top,
                                  std::optional<double> width, std::optional<double> height)
{
    m_placement->applyTwips(left, top, width, height);
}

QRect frmWallpapers::outerGeometry() const
{
    return m_placement->outerGeometry();
}

QString frmWallpapers::slotButtonCaption(const QString &slotCaption)
{
    if (slotCaption == QLatin1String("leer"))
        return slotCaption;
    // After the last folder separator ("\" in settings carried over from Windows).
    const qsizetype cut = std::max(slotCaption.lastIndexOf(u'/'), slotCaption.lastIndexOf(u'\\'));
    return slotCaption.mid(cut + 1).remove(QStringLiteral(".exe"));
}

void frmWallpapers::EBVaktuell()
{
    // The slot's button shows the entry's button caption and tooltip (ToolButtonRow::carry).
    for (int n = 1; n <= 7; ++n) {
        QAction *entry = menus->mnuPaintprog[size_t(n)];
        const QString caption = slotButtonCaption(entry->text());
        entry->setIconText(caption);
        entry->setToolTip(PlainText::toolTip(caption));  // a path from the settings
    }
}
