// The wallpaper commands of the window: setting the wallpaper, the start-up changer's
// settings, save as, the maximum size, the print preview and the full-screen view. The
// window only hands its lists to WallpaperCommands and follows up on what a command decided.
#include "raderuzado/ui/frmWallpapers.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include "controls/ListView.h"
#include "controls/TabStrip.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PictureBox.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/WallpaperMenus.h"

namespace {

// A click on a widget that has no click signal of its own (the preview).
class ClickWatch : public QObject
{
public:
    ClickWatch(QWidget *widget, std::function<void()> clicked) : QObject(widget), m_clicked(std::move(clicked))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const auto *widget = static_cast<QWidget *>(watched);
            if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint()))
                m_clicked();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_clicked;
};

QStringList entryTexts(const ListView *list)
{
    QStringList texts;
    const ListViewModel &items = list->items();
    texts.reserve(items.count());
    for (int row = 1, n = items.count(); row <= n; ++row)
        texts.append(items.text(row, 1));
    return texts;
}

}  // namespace

void frmWallpapers::connectWallpaperHandlers()
{
    wallpaperCommands = std::make_unique<WallpaperCommands>(m_state, this);

    const auto bind = [this](QAction *entry, void (frmWallpapers::*handler)()) {
        entry->setEnabled(true);
        connect(entry, &QAction::triggered, this, handler);
    };
    bind(menus->mnuAnzeigen, &frmWallpapers::mnuAnzeigen_Click);
    bind(menus->mnuAnzeigeIntervall, &frmWallpapers::mnuAnzeigeIntervall_Click);
    bind(menus->mnuBildZufaellig, &frmWallpapers::mnuBildZufaellig_Click);
    bind(menus->mnuMinimierenVorWallpaper, &frmWallpapers::mnuMinimierenVorWallpaper_Click);
    bind(menus->mnuRegisterMonatParameter, &frmWallpapers::mnuRegisterMonatParameter_Click);
    bind(menus->mnuVerknuepfung, &frmWallpapers::mnuVerknuepfung_Click);
    bind(menus->mnuDawnshiftBildNr, &frmWallpapers::mnuDawnshiftBildNr_Click);
    bind(menus->mnuBildSpeichernUnter, &frmWallpapers::mnuBildSpeichernUnter_Click);
    bind(menus->mnuBildSkalierung, &frmWallpapers::mnuBildSkalierung_Click);
    bind(menus->mnuDrucken, &frmWallpapers::mnuDrucken_Click);
    bind(menus->mnuVollbildanzeige, &frmWallpapers::mnuVollbildanzeige_Click);
    new ClickWatch(imgBild, [this] { imgBild_Click(); });
}

WallpaperCommands::ListSelection frmWallpapers::wallpaperSelection() const
{
    WallpaperCommands::ListSelection selection;
    selection.tab = tabBilder->selectedTab();
    if (const ListView *list = listTabs->list(selection.tab)) {
        selection.entryNumber = list->selectedItem();
        if (selection.entryNumber > 0)
            selection.entryText = list->items().text(selection.entryNumber, 1);
    }
    return selection;
}

// --- the wallpaper

void frmWallpapers::mnuAnzeigen_Click()
{
    const WallpaperCommands::ListSelection selection = wallpaperSelection();
    wallpaperCommands->Hintergrundbild(selection, AktuelleBildNr);
    // The list keeps the focus on the tabs that hold pictures.
    if (selection.tab != 4 && selection.tab != 6)
        listTabs->list(selection.tab)->setFocus();
}

// --- the start-up changer

void frmWallpapers::mnuAnzeigeIntervall_Click()
{
    // Dawnshift reads the list file when it starts; a list that did not load completely
    // is refused by the write itself.
    wallpaperCommands->mnuAnzeigeIntervall_Click(tabBilder->selectedTab(), [this] {
        lvw_WriteData(lvwBilder, m_state.PfadBildOrdner + QStringLiteral("Wallpaper.ini"));
    });
}

void frmWallpapers::mnuBildZufaellig_Click()
{
    wallpaperCommands->mnuBildZufaellig_Click(menus->mnuBildZufaellig);
}

void frmWallpapers::mnuMinimierenVorWallpaper_Click()
{
    wallpaperCommands->mnuMinimierenVorWallpaper_Click(menus->mnuMinimierenVorWallpaper);
}

void frmWallpapers::mnuRegisterMonatParameter_Click()
{
    wallpaperCommands->mnuRegisterMonatParameter_Click(menus->mnuRegisterMonatParameter);
}

void frmWallpapers::mnuVerknuepfung_Click()
{
    wallpaperCommands->mnuVerknuepfung_Click();
}

void frmWallpapers::mnuDawnshiftBildNr_Click()
{
    tabBilder->setSelectedTab(1);
    for (int tab = 1; tab <= ListTabs::TabCount; ++tab)
        tabBilder->setBold(tab, tab == 1);
    const int count = lvwBilder->items().count();
    const StartupChanger::PictureNumber n = wallpaperCommands->mnuDawnshiftBildNr_Click(AktuelleBildNr, count);
    AktuelleBildNr = n.AktuelleBildNr;
    if (n.BildAnzahl)
        BildAnzahl = *n.BildAnzahl;
    lvwBilder->clearSelection();
    if (AktuelleBildNr >= 1 && AktuelleBildNr <= count) {
        lvwBilder->setSelectedItem(AktuelleBildNr);
        lvwBilder->ensureVisible(AktuelleBildNr);
    }
    WallpaperAktuell();
}

// --- save as and the maximum size

void frmWallpapers::mnuBildSpeichernUnter_Click()
{
    // Always the picture list's entry, whatever tab is shown.
    const int selected = lvwBilder->selectedItem();
    wallpaperCommands->mnuBildSpeichernUnter_Click(selected > 0 ? lvwBilder->items().text(selected, 1) : QString());
}

void frmWallpapers::mnuBildSkalierung_Click()
{
    wallpaperCommands->mnuBildSkalierung_Click();
}

void frmWallpapers::mnuDrucken_Click()
{
    // Always the picture list's entry, whatever tab is shown.
    const int selected = lvwBilder->selectedItem();
    wallpaperCommands->mnuDrucken_Click(selected > 0 ? lvwBilder->items().text(selected, 1) : QString());
}

// --- full screen

void frmWallpapers::imgBild_Click()
{
    const int tab = tabBilder->selectedTab();
    const ListView *list = listTabs->list(tab);
    if (!list)
        return;
    const int selected = list->selectedItem();
    if (const std::optional<int> shown = wallpaperCommands->imgBild_Click(tab, entryTexts(list), selected))
        showAfterFullScreen(tab, selected, *shown);
}

void frmWallpapers::mnuVollbildanzeige_Click()
{
    const int tab = tabBilder->selectedTab();
    const ListView *list = listTabs->list(tab);
    if (!list)
        return;
    const int selected = list->selectedItem();
    if (const std::optional<int> shown = wallpaperCommands->mnuVollbildanzeige_Click(tab, entryTexts(list), selected))
        showAfterFullScreen(tab, selected, *shown);
}

void frmWallpapers::showAfterFullScreen(int tab, int startedFrom, int shown)
{
    ListView *list = listTabs->list(tab);
    // Only the entry the view started from loses its mark; other marked entries keep theirs.
    if (startedFrom > 0)
        list->setSelected(startedFrom, false);
    list->setFocus();
    list->setSelectedItem(shown);
    list->ensureVisible(shown);
    switch (tab) {
    case 1: WallpaperAnzeigen(shown); break;
    case 2: WallpaperAnzeigenSuchliste(shown); break;
    case 5: lvwMonat_ItemClick(); break;
    default: break;
    }
}
