// The wallpaper commands of the window: setting the wallpaper, the start-up changer's
// settings, save as, the maximum size, the print preview and the full-screen view. The
// window only hands its lists to WallpaperCommands and follows up on what a command decided.
#include "raderuzado/ui/WallpaperHandlers.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include "controls/ListView.h"
#include "controls/TabStrip.h"
#include "raderuzado/ui/DisplayCommands.h"
#include "raderuzado/ui/ListFileCommands.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PictureBox.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/SearchCommands.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "raderuzado/ui/WallpapersParts.h"

namespace {

// A click on a widget that has no click signal of its own (the preview).
class ClickWatch : public QObject
{
public:
    // The widget becomes the parent, so the watcher is deleted along with it and whoever creates
    // one need not keep the pointer.
    ClickWatch(QWidget *widget, std::function<void()> clicked) : QObject(widget), m_clicked(std::move(clicked))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A click counts when the left button is let go inside the widget. After a press on the
        // widget Qt sends it the release even if the mouse has moved off, so a drag that ends
        // outside fails the rect() test.
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const auto *widget = static_cast<QWidget *>(watched);
            if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint()))
                m_clicked();
        }
        // The base class answers false, so the widget still gets the event after the callback has
        // run.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_clicked;
};

// Copies column 1 of the list into plain strings. Rows count from 1 but the result from 0, so row
// 3 ends up at index 2; an empty list gives an empty result.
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

WallpaperHandlers::WallpaperHandlers(WallpapersParts &win) : win(win), m_state(win.state) {}

// Has to run once the menus and the preview exist in win, and before a handler is called: the
// handlers use wallpaperCommands without a check, and it is null until then.
void WallpaperHandlers::connectEntries()
{
    wallpaperCommands = std::make_unique<WallpaperCommands>(m_state, win.form);

    // Enables an entry in the same step that gives it its handler. The checked flag that triggered
    // carries is dropped, since the handlers take no argument.
    const auto bind = [this](QAction *entry, void (WallpaperHandlers::*handler)()) {
        entry->setEnabled(true);
        connect(entry, &QAction::triggered, this, handler);
    };
    bind(win.menus->mnuAnzeigen, &WallpaperHandlers::mnuAnzeigen_Click);
    bind(win.menus->mnuAnzeigeIntervall, &WallpaperHandlers::mnuAnzeigeIntervall_Click);
    bind(win.menus->mnuBildZufaellig, &WallpaperHandlers::mnuBildZufaellig_Click);
    bind(win.menus->mnuMinimierenVorWallpaper, &WallpaperHandlers::mnuMinimierenVorWallpaper_Click);
    bind(win.menus->mnuRegisterMonatParameter, &WallpaperHandlers::mnuRegisterMonatParameter_Click);
    bind(win.menus->mnuVerknuepfung, &WallpaperHandlers::mnuVerknuepfung_Click);
    bind(win.menus->mnuDawnshiftBildNr, &WallpaperHandlers::mnuDawnshiftBildNr_Click);
    bind(win.menus->mnuBildSpeichernUnter, &WallpaperHandlers::mnuBildSpeichernUnter_Click);
    bind(win.menus->mnuBildSkalierung, &WallpaperHandlers::mnuBildSkalierung_Click);
    bind(win.menus->mnuDrucken, &WallpaperHandlers::mnuDrucken_Click);
    bind(win.menus->mnuVollbildanzeige, &WallpaperHandlers::mnuVollbildanzeige_Click);
    new ClickWatch(win.imgBild, [this] { imgBild_Click(); });
}

// Entry numbers start at 1; with 0 or less nothing is selected and no text is read. A tab without
// a list leaves the entry fields as ListSelection sets them up.
WallpaperCommands::ListSelection WallpaperHandlers::wallpaperSelection() const
{
    WallpaperCommands::ListSelection selection;
    selection.tab = win.tabBilder->selectedTab();
    if (const ListView *list = win.listTabs->list(selection.tab)) {
        selection.entryNumber = list->selectedItem();
        if (selection.entryNumber > 0)
            selection.entryText = list->items().text(selection.entryNumber, 1);
    }
    return selection;
}

// --- the wallpaper

void WallpaperHandlers::mnuAnzeigen_Click()
{
    const WallpaperCommands::ListSelection selection = wallpaperSelection();
    wallpaperCommands->Hintergrundbild(selection, win.AktuelleBildNr);
    // The list keeps the focus on the tabs that hold pictures.
    if (selection.tab != 4 && selection.tab != 6)
        win.listTabs->list(selection.tab)->setFocus();
}

// --- the start-up changer

void WallpaperHandlers::mnuAnzeigeIntervall_Click()
{
    // Dawnshift reads the list file when it starts; a list that did not load completely
    // is refused by the write itself.
    wallpaperCommands->mnuAnzeigeIntervall_Click(win.tabBilder->selectedTab(), [this] {
        // The write is passed as a callback, so the command settles whether it happens. Folder and
        // file name are joined without a separator, so PfadBildOrdner has to end in one.
        win.listFile->lvw_WriteData(win.lvwBilder, m_state.PfadBildOrdner + QStringLiteral("Wallpaper.ini"));
    });
}

void WallpaperHandlers::mnuBildZufaellig_Click()
{
    // Qt flips a checkable entry before it emits triggered, so the command finds the new state in
    // the action it is handed. The next two handlers work the same way.
    wallpaperCommands->mnuBildZufaellig_Click(win.menus->mnuBildZufaellig);
}

void WallpaperHandlers::mnuMinimierenVorWallpaper_Click()
{
    wallpaperCommands->mnuMinimierenVorWallpaper_Click(win.menus->mnuMinimierenVorWallpaper);
}

void WallpaperHandlers::mnuRegisterMonatParameter_Click()
{
    wallpaperCommands->mnuRegisterMonatParameter_Click(win.menus->mnuRegisterMonatParameter);
}

void WallpaperHandlers::mnuVerknuepfung_Click()
{
    wallpaperCommands->mnuVerknuepfung_Click();
}

void WallpaperHandlers::mnuDawnshiftBildNr_Click()
{
    win.tabBilder->setSelectedTab(1);
    // Tabs count from 1 up to and including TabCount; the loop leaves tab 1 as the only bold one.
    for (int tab = 1; tab <= ListTabs::TabCount; ++tab)
        win.tabBilder->setBold(tab, tab == 1);
    // The count goes to the command and afterwards bounds the number it returns: with 10 entries,
    // 0 or 11 leaves the list with no selection and unscrolled.
    const int count = win.lvwBilder->items().count();
    const StartupChanger::PictureNumber n = wallpaperCommands->mnuDawnshiftBildNr_Click(win.AktuelleBildNr, count);
    win.AktuelleBildNr = n.AktuelleBildNr;
    // An empty optional means the command has no new total, and the shared one stays.
    if (n.BildAnzahl)
        win.BildAnzahl = *n.BildAnzahl;
    win.lvwBilder->clearSelection();
    if (win.AktuelleBildNr >= 1 && win.AktuelleBildNr <= count) {
        win.lvwBilder->setSelectedItem(win.AktuelleBildNr);
        win.lvwBilder->ensureVisible(win.AktuelleBildNr);
    }
    // Runs even when the number was out of range, after the shared number and the selection are
    // settled.
    win.display->WallpaperAktuell();
}

// --- save as and the maximum size

void WallpaperHandlers::mnuBildSpeichernUnter_Click()
{
    // Always the picture list's entry, whatever tab is shown.
    const int selected = win.lvwBilder->selectedItem();
    // With nothing selected the command still runs and gets a null string.
    wallpaperCommands->mnuBildSpeichernUnter_Click(selected > 0 ? win.lvwBilder->items().text(selected, 1) : QString());
}

void WallpaperHandlers::mnuBildSkalierung_Click()
{
    wallpaperCommands->mnuBildSkalierung_Click();
}

void WallpaperHandlers::mnuDrucken_Click()
{
    // Always the picture list's entry, whatever tab is shown.
    const int selected = win.lvwBilder->selectedItem();
    wallpaperCommands->mnuDrucken_Click(selected > 0 ? win.lvwBilder->items().text(selected, 1) : QString());
}

// --- full screen

void WallpaperHandlers::imgBild_Click()
{
    const int tab = win.tabBilder->selectedTab();
    const ListView *list = win.listTabs->list(tab);
    if (!list)
        return;
    const int selected = list->selectedItem();
    // An empty result means there is nothing to follow up. Otherwise it holds the entry number to
    // show, counted from 1 like the selection, while the texts handed over count from 0.
    if (const std::optional<int> shown = wallpaperCommands->imgBild_Click(tab, entryTexts(list), selected))
        showAfterFullScreen(tab, selected, *shown);
}

// Takes the same path as a click on the preview, but through the command's own procedure for the
// menu.
void WallpaperHandlers::mnuVollbildanzeige_Click()
{
    const int tab = win.tabBilder->selectedTab();
    const ListView *list = win.listTabs->list(tab);
    if (!list)
        return;
    const int selected = list->selectedItem();
    if (const std::optional<int> shown = wallpaperCommands->mnuVollbildanzeige_Click(tab, entryTexts(list), selected))
        showAfterFullScreen(tab, selected, *shown);
}

// Both callers have already returned if the tab has no list, so it is used unchecked here. Started
// from entry 3 and left at 7, the view takes the mark off 3 and selects 7.
void WallpaperHandlers::showAfterFullScreen(int tab, int startedFrom, int shown)
{
    ListView *list = win.listTabs->list(tab);
    // Only the entry the view started from loses its mark; other marked entries keep theirs.
    if (startedFrom > 0)
        list->setSelected(startedFrom, false);
    list->setFocus();
    list->setSelectedItem(shown);
    list->ensureVisible(shown);
    switch (tab) {
    case 1: win.display->WallpaperAnzeigen(shown); break;
    case 2: win.display->WallpaperAnzeigenSuchliste(shown); break;
    // This call gets no entry number, unlike the two above, so the selection has to be set before
    // the switch.
    case 5: win.search->lvwMonat_ItemClick(); break;
    default: break;
    }
}
