// The command surface (tool buttons, the Copy drop-down, the copy buttons, opening a main
// menu) and the events of the picture list, the search list and the history list.
#include "raderuzado/ui/frmWallpapers.h"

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
#include "raderuzado/ui/InfoLines.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/ToolButtonRow.h"
#include "raderuzado/ui/WallpaperMenus.h"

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

void frmWallpapers::connectCommandSurface()
{
    // Each tool button carries the menu entry it runs, and is there when that entry is.
    toolBar->carry(menus->entries());
    connect(toolBar, &ToolButtonRow::buttonClick, this, &frmWallpapers::cmdButton_Click);
    connect(toolBar, &ToolButtonRow::buttonMouseEnter, this, &frmWallpapers::cmdButton_MouseEnter);
    connect(toolBar, &ToolButtonRow::dropDownClick, this, &frmWallpapers::cmdButton_DropDownClick);

    // The Copy drop-down's items follow the entries they run.
    const QList<QAction *> items = cmdButton[ToolButtonRow::CopyButton]->menu()->actions();
    const QList<QAction *> itemEntries = {menus->mnuKopieren,         menus->mnuKopierenExif,
                                          menus->mnuKopierenKoordinaten, menus->mnuKopierenGUID,
                                          menus->mnuKopierenBildInfo, menus->mnuKopierenBildname,
                                          menus->mnuKopierenExifInstagram};
    for (qsizetype i = 0; i < items.size() && i < itemEntries.size(); ++i) {
        QAction *item = items[i];
        QAction *entry = itemEntries[i];
        if (!entry)
            continue;
        item->setEnabled(entry->isEnabled());
        connect(entry, &QAction::changed, item, [item, entry] { item->setEnabled(entry->isEnabled()); });
    }

    for (int i = 0; i < 3; ++i) {
        cmdCopy[size_t(i)]->setIcon(ToolButtonRow::copySymbol());
        cmdCopy[size_t(i)]->setEnabled(true);
    }
    connect(infoLines, &InfoLines::copyClick, this, &frmWallpapers::cmdCopy_Click);

    // Every main menu but "&Bearbeiten" brings the picture list to the front when it opens.
    connect(menus->mnuDatei, &QMenu::aboutToShow, this, &frmWallpapers::mnuDatei_Click);
    connect(menus->mnuBild, &QMenu::aboutToShow, this, &frmWallpapers::mnuBild_Click);
    connect(menus->mnuBildbearbeitung, &QMenu::aboutToShow, this, &frmWallpapers::mnuBildbearbeitung_Click);
    connect(menus->mnuSuch, &QMenu::aboutToShow, this, &frmWallpapers::mnuSuch_Click);
    connect(menus->mnuOptionen, &QMenu::aboutToShow, this, &frmWallpapers::mnuOptionen_Click);
    connect(menus->mnuExtras, &QMenu::aboutToShow, this, &frmWallpapers::mnuExtras_Click);
    connect(menus->mnuFragezeichen, &QMenu::aboutToShow, this, &frmWallpapers::mnuFragezeichen_Click);

    const auto bind = [this](QAction *entry, void (frmWallpapers::*handler)()) {
        entry->setEnabled(true);
        connect(entry, &QAction::triggered, this, handler);
    };
    bind(menus->mnuHaekchenAlle, &frmWallpapers::mnuHaekchenAlle_Click);
    bind(menus->mnuHaekchenMarkiertAlle, &frmWallpapers::mnuHaekchenMarkiertAlle_Click);
    bind(menus->mnuHaekchenOhne, &frmWallpapers::mnuHaekchenOhne_Click);
    bind(menus->mnuHaekchenMarkiertOhne, &frmWallpapers::mnuHaekchenMarkiertOhne_Click);
    bind(menus->mnuHaekchenUmkehren, &frmWallpapers::mnuHaekchenUmkehren_Click);
    bind(menus->mnuHaekchenMarkiertUmkehren, &frmWallpapers::mnuHaekchenMarkiertUmkehren_Click);

    connect(lvwBilder, &ListView::doubleClick, this, &frmWallpapers::lvwBilder_DblClick);
    connect(lvwBilder, &ListView::itemCheck, this, &frmWallpapers::lvwBilder_ItemCheck);
    connect(lvwBilder, &ListView::keyDown, this, [this](int key, Qt::KeyboardModifiers) { lvwBilder_KeyDown(key); });
    connect(lvwBilder, &ListView::keyUp, this, &frmWallpapers::lvwBilder_KeyUp);
    connect(lvwBilder, &ListView::mouseDown, this, &frmWallpapers::lvwBilder_MouseDown);
    connect(lvwBilder, &ListView::mouseUp, this, [this](Qt::MouseButton) { lvwBilder_MouseUp(); });
    connect(lvwSuchliste, &ListView::itemCheck, this, &frmWallpapers::lvwSuchliste_ItemCheck);
    connect(lvwSuchliste, &ListView::itemClick, this, [this](int) { lvwSuchliste_ItemClick(); });
    connect(lvwSuchliste, &ListView::keyDown, this,
            [this](int key, Qt::KeyboardModifiers) { lvwSuchliste_KeyDown(key); });
    connect(lvwSuchliste, &ListView::keyUp, this, &frmWallpapers::lvwSuchliste_KeyUp);
    connect(lvwSuchliste, &ListView::mouseDown, this, &frmWallpapers::lvwSuchliste_MouseDown);
    connect(lvwVerlauf, &ListView::mouseUp, this, &frmWallpapers::lvwVerlauf_MouseUp);
    // The history works from the keyboard too: Enter finds the entry's picture.
    connect(lvwVerlauf, &ListView::keyUp, this, [this](int key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            lvwVerlauf_MouseUp(Qt::LeftButton);
    });
    new KeyboardContextMenu(lvwBilder, [this](QPoint at) { showContextMenu(menus->mnuBild, menus->mnuParameter, at); });
    new KeyboardContextMenu(lvwSuchliste, [this](QPoint at) {
        showContextMenu(menus->mnuSuchlisteNeu, menus->mnuSuchlisteNeu1, at);
    });
    new KeyboardContextMenu(lvwVerlauf, [this](QPoint at) {
        showContextMenu(menus->mnuVerlauf, menus->mnuVerlaufLeeren, at);
    });
    new ShiftWatch(this, [this] {
        if (m_shiftOnList) {
            m_shiftOnList = false;
            ListeBereit = true;
        }
    });
}

void frmWallpapers::runEntry(QAction *entry)
{
    if (entry && entry->isEnabled())
        entry->trigger();
}

void frmWallpapers::cmdButton_Click(int Index)
{
    // The list of the selected tab gets the focus; the Exif tab keeps it where it is.
    const int tab = tabBilder->selectedTab();
    if (tab >= 1 && tab <= 5)
        listTabs->list(tab)->setFocus();
    if (Index < 0 || Index >= ToolButtonRow::ButtonCount)
        return;
    // An image-editor slot's button: its own caption decides, not the setting.
    if (ToolButtonRow::slotOfButton(Index) && cmdButton[size_t(Index)]->text() == Leer)
        return;
    // The entry the button carries.
    QAction *entry = cmdButton[size_t(Index)]->defaultAction();
    if (Index == kWallpaperButton && entry->isEnabled() && menus->mnuMinimierenVorWallpaper->isChecked())
        showMinimized();
    runEntry(entry);
}

void frmWallpapers::cmdButton_DropDownClick(int Index, int Item, const QString &)
{
    if (Index != ToolButtonRow::CopyButton)
        return;
    switch (Item) {
    case 1: runEntry(menus->mnuKopieren); break;
    case 2: runEntry(menus->mnuKopierenExif); break;
    case 3: runEntry(menus->mnuKopierenKoordinaten); break;
    case kGuidItem: {
        // Always the picture list's entry, whatever tab is shown; without one the clipboard
        // stays empty and nothing is said.
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        if (const int row = lvwBilder->selectedItem(); row > 0)
            clipboard->setText(ClipboardTexts::guidText(lvwBilder->items().text(row, ClipboardTexts::GuidColumn)));
        break;
    }
    case 5: runEntry(menus->mnuKopierenBildInfo); break;
    case 6: runEntry(menus->mnuKopierenBildname); break;
    case 7: runEntry(menus->mnuKopierenExifInstagram); break;
    default: break;
    }
}

void frmWallpapers::cmdButton_MouseEnter(int Index)
{
    // The tooltip names the slot's program as it is now.
    if (const int slot = ToolButtonRow::slotOfButton(Index)) {
        QAction *entry = menus->mnuPaintprog[size_t(slot)];
        entry->setToolTip(PlainText::toolTip(slotButtonCaption(entry->text())));
    }
}

void frmWallpapers::cmdCopy_Click(int Index)
{
    QString text;
    switch (Index) {
    case 0: text = staInfo->panelText(1); break;
    case 1: text = staExif4->panelText(1); break;
    case 2: text = lblWeb->text(); break;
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
    lvwBilder->setFocus();
}

void frmWallpapers::menuOpenSteps()
{
    markTab(1, true);
}

void frmWallpapers::markTab(int tab, bool exifSwitchOn)
{
    tabBilder->setSelectedTab(tab);
    for (int t = 1; t <= ListTabs::TabCount; ++t)
        tabBilder->setBold(t, t == tab);
    if (exifSwitchOn)
        tabBilder->setTabOn(6, true);
}

void frmWallpapers::showContextMenu(QMenu *menu, QAction *defaultEntry, std::optional<QPoint> at)
{
    menu->setDefaultAction(defaultEntry);
    // The default entry is this pop-up's only: "&Wallpaper" in the menu bar shows none.
    connect(menu, &QMenu::aboutToHide, menu, [menu] { menu->setDefaultAction(nullptr); }, Qt::SingleShotConnection);
    menu->popup(at.value_or(QCursor::pos()));
}

void frmWallpapers::followShiftState()
{
    // Shift held on a list keeps the previews off; once it is up again, wherever that
    // happened, they come back.
    if (m_shiftOnList && !(QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier)) {
        m_shiftOnList = false;
        ListeBereit = true;
    }
}

// --- the picture list

void frmWallpapers::lvwBilder_DblClick()
{
    runEntry(menus->mnuParameter);
}

void frmWallpapers::lvwBilder_ItemCheck(int row, bool checked)
{
    lvwBilder->items().setText(row, PictureListView::XColumn, checked ? QStringLiteral("1") : QStringLiteral("0"));
    staBarAktuell();
}

void frmWallpapers::lvwBilder_KeyDown(int KeyCode)
{
    if (KeyCode == Qt::Key_Up || KeyCode == Qt::Key_Down) {
        lblWeb->setText(WebLabel);
    } else if (KeyCode == Qt::Key_Shift) {
        m_shiftOnList = true;
        ListeBereit = false;
    }
}

void frmWallpapers::lvwBilder_KeyUp(int KeyCode)
{
    if (KeyCode == Qt::Key_Shift) {
        m_shiftOnList = false;
        ListeBereit = true;
    } else if (KeyCode == Qt::Key_Delete) {
        runEntry(menus->mnuEntfernen);
        normalPointer();
    }
    followShiftState();
    BildWahl();
}

void frmWallpapers::lvwBilder_MouseDown(Qt::MouseButton Button)
{
    lblWeb->setText(WebLabel);
    if (Button == Qt::RightButton)
        showContextMenu(menus->mnuBild, menus->mnuParameter);
}

void frmWallpapers::lvwBilder_MouseUp()
{
    followShiftState();
    BildWahl();
}

// --- the search list

void frmWallpapers::lvwSuchliste_ItemCheck(int row, bool checked)
{
    // Its own entry only: the picture list keeps its tick.
    lvwSuchliste->items().setText(row, PictureListView::XColumn, checked ? QStringLiteral("1") : QStringLiteral("0"));
    staBarAktuell();
}

void frmWallpapers::lvwSuchliste_ItemClick()
{
    // The same picture, shown through the picture list.
    lvwBilder->clearSelection();
    QCoreApplication::processEvents();
    // Read after the events ran: the search list may have changed meanwhile.
    const int selected = lvwSuchliste->selectedItem();
    if (selected < 1)
        return;
    const QString name = lvwSuchliste->items().text(selected, 1);
    const ListViewModel &pictures = lvwBilder->items();
    for (int row = 1, n = pictures.count(); row <= n; ++row) {
        if (pictures.row(row).texts.value(0) == name) {
            lvwBilder->setSelectedItem(row);
            lvwBilder->ensureVisible(row);
            m_shiftOnList = false;
            ListeBereit = true;
            BildWahl();
            return;
        }
    }
}

void frmWallpapers::lvwSuchliste_KeyDown(int KeyCode)
{
    if (KeyCode == Qt::Key_Shift) {
        m_shiftOnList = true;
        ListeBereit = false;
    }
}

void frmWallpapers::lvwSuchliste_KeyUp(int KeyCode)
{
    if (KeyCode == Qt::Key_Shift) {
        m_shiftOnList = false;
        ListeBereit = true;
    } else if (KeyCode == Qt::Key_Delete) {
        SuchlisteEntfernen();
        normalPointer();
    }
}

void frmWallpapers::lvwSuchliste_MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton)
        showContextMenu(menus->mnuSuchlisteNeu, menus->mnuSuchlisteNeu1);
}
