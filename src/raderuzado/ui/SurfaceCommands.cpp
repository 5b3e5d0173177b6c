// The command surface (tool buttons, the Copy drop-down, the copy buttons, opening a main
// menu), the tab strip and the events of the picture list, the search list and the history.
#include "raderuzado/ui/SurfaceCommands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <functional>

#include "controls/CommandButton.h"
#include "controls/PlainText.h"
#include "controls/TabStrip.h"
#include "raderuzado/core/ClipboardTexts.h"
#include "raderuzado/ui/DisplayCommands.h"
#include "raderuzado/ui/InfoLines.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/OutsideProgramCommands.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/SearchCommands.h"
#include "raderuzado/ui/ToolButtonRow.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "raderuzado/ui/WallpapersParts.h"

namespace {

constexpr int kWallpaperButton = 2;
constexpr int kGuidItem = 4;
const QString Leer = QStringLiteral("leer");
const QString WebLabel = QStringLiteral("Web:");

// Sets every pointer back to normal: the commands a key runs may leave the hourglass.
void normalPointer()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// Watches the whole program for the Shift key going up, wherever the focus is.
class ShiftWatch : public QObject
{
public:
    ShiftWatch(QObject *parent, std::function<void()> released) : QObject(parent), m_released(std::move(released))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Shift &&
            !static_cast<QKeyEvent *>(event)->isAutoRepeat())
            m_released();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_released;
};

// Opens a list's context menu from the keyboard (the menu key) as the right mouse
// button does, beside the list's current entry.
class KeyboardContextMenu : public QObject
{
public:
    KeyboardContextMenu(QWidget *list, std::function<void(QPoint)> open) : QObject(list), m_open(std::move(open))
    {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ContextMenu) {
            const auto *menuEvent = static_cast<QContextMenuEvent *>(event);
            if (menuEvent->reason() == QContextMenuEvent::Keyboard) {
                m_open(menuEvent->globalPos());
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QPoint)> m_open;
};

}  // namespace

SurfaceCommands::SurfaceCommands(WallpapersParts &win) : win(win), m_state(win.state) {}

void SurfaceCommands::connectEntries()
{
    connect(win.tabBilder, &TabStrip::tabClick, this, &SurfaceCommands::tabBilder_Click);
    // Each tool button carries the menu entry it runs, and is there when that entry is.
    win.toolBar->carry(win.menus->entries());
    connect(win.toolBar, &ToolButtonRow::buttonClick, this, &SurfaceCommands::cmdButton_Click);
    connect(win.toolBar, &ToolButtonRow::buttonMouseEnter, this, &SurfaceCommands::cmdButton_MouseEnter);
    connect(win.toolBar, &ToolButtonRow::dropDownClick, this, &SurfaceCommands::cmdButton_DropDownClick);

    // The Copy drop-down's items follow the entries they run.
    const QList<QAction *> items = win.cmdButton[ToolButtonRow::CopyButton]->menu()->actions();
    const QList<QAction *> itemEntries = {win.menus->mnuKopieren,         win.menus->mnuKopierenExif,
                                          win.menus->mnuKopierenKoordinaten, win.menus->mnuKopierenGUID,
                                          win.menus->mnuKopierenBildInfo, win.menus->mnuKopierenBildname,
                                          win.menus->mnuKopierenExifInstagram};
    for (qsizetype i = 0; i < items.size() && i < itemEntries.size(); ++i) {
        QAction *item = items[i];
        QAction *entry = itemEntries[i];
        if (!entry)
            continue;
        item->setEnabled(entry->isEnabled());
        connect(entry, &QAction::changed, item, [item, entry] { item->setEnabled(entry->isEnabled()); });
    }

    for (int i = 0; i < 3; ++i) {
        win.cmdCopy[size_t(i)]->setIcon(ToolButtonRow::copySymbol());
        win.cmdCopy[size_t(i)]->setEnabled(true);
    }
    connect(win.infoLines, &InfoLines::copyClick, this, &SurfaceCommands::cmdCopy_Click);

    // Every main menu but "&Bearbeiten" brings the picture list to the front when it opens.
    connect(win.menus->mnuDatei, &QMenu::aboutToShow, this, &SurfaceCommands::mnuDatei_Click);
    connect(win.menus->mnuBild, &QMenu::aboutToShow, this, &SurfaceCommands::mnuBild_Click);
    connect(win.menus->mnuBildbearbeitung, &QMenu::aboutToShow, this, &SurfaceCommands::mnuBildbearbeitung_Click);
    connect(win.menus->mnuSuch, &QMenu::aboutToShow, this, &SurfaceCommands::mnuSuch_Click);
    connect(win.menus->mnuOptionen, &QMenu::aboutToShow, this, &SurfaceCommands::mnuOptionen_Click);
    connect(win.menus->mnuExtras, &QMenu::aboutToShow, this, &SurfaceCommands::mnuExtras_Click);
    connect(win.menus->mnuFragezeichen, &QMenu::aboutToShow, this, &SurfaceCommands::mnuFragezeichen_Click);

    connect(win.lvwBilder, &ListView::doubleClick, this, &SurfaceCommands::lvwBilder_DblClick);
    connect(win.lvwBilder, &ListView::itemCheck, this, &SurfaceCommands::lvwBilder_ItemCheck);
    connect(win.lvwBilder, &ListView::keyDown, this, [this](int key, Qt::KeyboardModifiers) { lvwBilder_KeyDown(key); });
    connect(win.lvwBilder, &ListView::keyUp, this, &SurfaceCommands::lvwBilder_KeyUp);
    connect(win.lvwBilder, &ListView::mouseDown, this, &SurfaceCommands::lvwBilder_MouseDown);
    connect(win.lvwBilder, &ListView::mouseUp, this, [this](Qt::MouseButton) { lvwBilder_MouseUp(); });
    connect(win.lvwSuchliste, &ListView::itemCheck, this, &SurfaceCommands::lvwSuchliste_ItemCheck);
    connect(win.lvwSuchliste, &ListView::itemClick, this, [this](int) { lvwSuchliste_ItemClick(); });
    connect(win.lvwSuchliste, &ListView::keyDown, this,
            [this](int key, Qt::KeyboardModifiers) { lvwSuchliste_KeyDown(key); });
    connect(win.lvwSuchliste, &ListView::keyUp, this, &SurfaceCommands::lvwSuchliste_KeyUp);
    connect(win.lvwSuchliste, &ListView::mouseDown, this, &SurfaceCommands::lvwSuchliste_MouseDown);
    connect(win.lvwVerlauf, &ListView::mouseUp, win.search.get(), &SearchCommands::lvwVerlauf_MouseUp);
    // The history works from the keyboard too: Enter finds the entry's picture.
    connect(win.lvwVerlauf, &ListView::keyUp, this, [this](int key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            win.search->lvwVerlauf_MouseUp(Qt::LeftButton);
    });
    new KeyboardContextMenu(win.lvwBilder, [this](QPoint at) { showContextMenu(win.menus->mnuBild, win.menus->mnuParameter, at); });
    new KeyboardContextMenu(win.lvwSuchliste, [this](QPoint at) {
        showContextMenu(win.menus->mnuSuchlisteNeu, win.menus->mnuSuchlisteNeu1, at);
    });
    new KeyboardContextMenu(win.lvwVerlauf, [this](QPoint at) {
        showContextMenu(win.menus->mnuVerlauf, win.menus->mnuVerlaufLeeren, at);
    });
    new ShiftWatch(this, [this] {
        if (win.shiftOnList) {
            win.shiftOnList = false;
            win.ListeBereit = true;
        }
    });
}

void SurfaceCommands::runEntry(QAction *entry)
{
    if (entry && entry->isEnabled())
        entry->trigger();
}

void SurfaceCommands::cmdButton_Click(int Index)
{
    // The list of the selected tab gets the focus; the Exif tab keeps it where it is.
    const int tab = win.tabBilder->selectedTab();
    if (tab >= 1 && tab <= 5)
        win.listTabs->list(tab)->setFocus();
    if (Index < 0 || Index >= ToolButtonRow::ButtonCount)
        return;
    // An image-editor slot's button: its own caption decides, not the setting.
    if (ToolButtonRow::slotOfButton(Index) && win.cmdButton[size_t(Index)]->text() == Leer)
        return;
    // The entry the button carries.
    QAction *entry = win.cmdButton[size_t(Index)]->defaultAction();
    if (Index == kWallpaperButton && entry->isEnabled() && win.menus->mnuMinimierenVorWallpaper->isChecked())
        win.form->showMinimized();
    runEntry(entry);
}

void SurfaceCommands::cmdButton_DropDownClick(int Index, int Item, const QString &)
{
    if (Index != ToolButtonRow::CopyButton)
        return;
    switch (Item) {
    case 1: runEntry(win.menus->mnuKopieren); break;
    case 2: runEntry(win.menus->mnuKopierenExif); break;
    case 3: runEntry(win.menus->mnuKopierenKoordinaten); break;
    case kGuidItem: {
        // Always the picture list's entry, whatever tab is shown; without one the clipboard
        // stays empty and nothing is said.
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        if (const int row = win.lvwBilder->selectedItem(); row > 0)
            clipboard->setText(ClipboardTexts::guidText(win.lvwBilder->items().text(row, ClipboardTexts::GuidColumn)));
        break;
    }
    case 5: runEntry(win.menus->mnuKopierenBildInfo); break;
    case 6: runEntry(win.menus->mnuKopierenBildname); break;
    case 7: runEntry(win.menus->mnuKopierenExifInstagram); break;
    default: break;
    }
}

void SurfaceCommands::cmdButton_MouseEnter(int Index)
{
    // The tooltip names the slot's program as it is now.
    if (const int slot = ToolButtonRow::slotOfButton(Index)) {
        QAction *entry = win.menus->mnuPaintprog[size_t(slot)];
        entry->setToolTip(PlainText::toolTip(win.programs->slotButtonCaption(entry->text())));
    }
}

void SurfaceCommands::cmdCopy_Click(int Index)
{
    QString text;
    switch (Index) {
    case 0: text = win.staInfo->panelText(1); break;
    case 1: text = win.staExif4->panelText(1); break;
    case 2: text = win.lblWeb->text(); break;
    default: return;
    }
    // The clipboard is not cleared first: what else is on it stays, only its text changes.
    QClipboard *clipboard = QGuiApplication::clipboard();
    auto *data = new QMimeData;
    if (const QMimeData *old = clipboard->mimeData()) {
        for (const QString &format : old->formats())
            if (!format.startsWith(QLatin1String("text/plain")))
                data->setData(format, old->data(format));
    }
    data->setText(text);
    clipboard->setMimeData(data);
    win.lvwBilder->setFocus();
}

void SurfaceCommands::menuOpenSteps()
{
    markTab(1, true);
}

void SurfaceCommands::markTab(int tab, bool exifSwitchOn)
{
    win.tabBilder->setSelectedTab(tab);
    for (int t = 1; t <= ListTabs::TabCount; ++t)
        win.tabBilder->setBold(t, t == tab);
    if (exifSwitchOn)
        win.tabBilder->setTabOn(6, true);
}

void SurfaceCommands::showContextMenu(QMenu *menu, QAction *defaultEntry, std::optional<QPoint> at)
{
    menu->setDefaultAction(defaultEntry);
    // The default entry is this pop-up's only: "&Wallpaper" in the menu bar shows none.
    connect(menu, &QMenu::aboutToHide, menu, [menu] { menu->setDefaultAction(nullptr); }, Qt::SingleShotConnection);
    menu->popup(at.value_or(QCursor::pos()));
}

void SurfaceCommands::followShiftState()
{
    // Shift held on a list keeps the previews off; once it is up again, wherever that
    // happened, they come back.
    if (win.shiftOnList && !(QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier)) {
        win.shiftOnList = false;
        win.ListeBereit = true;
    }
}

// --- the picture list

void SurfaceCommands::lvwBilder_DblClick()
{
    runEntry(win.menus->mnuParameter);
}

void SurfaceCommands::lvwBilder_ItemCheck(int row, bool checked)
{
    win.lvwBilder->items().setText(row, PictureListView::XColumn, checked ? QStringLiteral("1") : QStringLiteral("0"));
    win.display->staBarAktuell();
}

void SurfaceCommands::lvwBilder_KeyDown(int KeyCode)
{
    if (KeyCode == Qt::Key_Up || KeyCode == Qt::Key_Down) {
        win.lblWeb->setText(WebLabel);
    } else if (KeyCode == Qt::Key_Shift) {
        win.shiftOnList = true;
        win.ListeBereit = false;
    }
}

void SurfaceCommands::lvwBilder_KeyUp(int KeyCode)
{
    if (KeyCode == Qt::Key_Shift) {
        win.shiftOnList = false;
        win.ListeBereit = true;
    } else if (KeyCode == Qt::Key_Delete) {
        runEntry(win.menus->mnuEntfernen);
        normalPointer();
    }
    followShiftState();
    win.display->BildWahl();
}

void SurfaceCommands::lvwBilder_MouseDown(Qt::MouseButton Button)
{
    win.lblWeb->setText(WebLabel);
    if (Button == Qt::RightButton)
        showContextMenu(win.menus->mnuBild, win.menus->mnuParameter);
}

void SurfaceCommands::lvwBilder_MouseUp()
{
    followShiftState();
    win.display->BildWahl();
}

// --- the search list

void SurfaceCommands::lvwSuchliste_ItemCheck(int row, bool checked)
{
    // Its own entry only: the picture list keeps its tick.
    win.lvwSuchliste->items().setText(row, PictureListView::XColumn, checked ? QStringLiteral("1") : QStringLiteral("0"));
    win.display->staBarAktuell();
}

void SurfaceCommands::lvwSuchliste_ItemClick()
{
    // The same picture, shown through the picture list.
    win.lvwBilder->clearSelection();
    QCoreApplication::processEvents();
    // Read after the events ran: the search list may have changed meanwhile.
    const int selected = win.lvwSuchliste->selectedItem();
    if (selected < 1)
        return;
    const QString name = win.lvwSuchliste->items().text(selected, 1);
    const ListViewModel &pictures = win.lvwBilder->items();
    for (int row = 1, n = pictures.count(); row <= n; ++row) {
        if (pictures.row(row).texts.value(0) == name) {
            win.lvwBilder->setSelectedItem(row);
            win.lvwBilder->ensureVisible(row);
            win.shiftOnList = false;
            win.ListeBereit = true;
            win.display->BildWahl();
            return;
        }
    }
}

void SurfaceCommands::lvwSuchliste_KeyDown(int KeyCode)
{
    if (KeyCode == Qt::Key_Shift) {
        win.shiftOnList = true;
        win.ListeBereit = false;
    }
}

void SurfaceCommands::lvwSuchliste_KeyUp(int KeyCode)
{
    if (KeyCode == Qt::Key_Shift) {
        win.shiftOnList = false;
        win.ListeBereit = true;
    } else if (KeyCode == Qt::Key_Delete) {
        win.search->SuchlisteEntfernen();
        normalPointer();
    }
}

void SurfaceCommands::lvwSuchliste_MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton)
        showContextMenu(win.menus->mnuSuchlisteNeu, win.menus->mnuSuchlisteNeu1);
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

