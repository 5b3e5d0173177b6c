#pragma once
#include <QObject>
#include <QPoint>
#include <QString>
#include <optional>

class QAction;
class QMenu;
struct WallpapersParts;
struct RaderuzadoState;

// The command surface of the main window: which menu entries and tool buttons run what,
// the tab strip, the copy buttons, and the picture and search lists' clicks and keys.
class SurfaceCommands : public QObject
{
public:
    explicit SurfaceCommands(WallpapersParts &win);

    // Connects the feature's menu entries and controls to its procedures.
    void connectEntries();

    void tabBilder_Click();
    void cmdButton_Click(int Index);
    void cmdButton_DropDownClick(int Index, int Item, const QString &Caption);
    void cmdButton_MouseEnter(int Index);
    void cmdCopy_Click(int Index);
    void lvwBilder_DblClick();
    void lvwBilder_ItemCheck(int row, bool checked);
    void lvwBilder_KeyDown(int KeyCode);
    void lvwBilder_KeyUp(int KeyCode);
    void lvwBilder_MouseDown(Qt::MouseButton Button);
    void lvwBilder_MouseUp();
    void lvwSuchliste_ItemCheck(int row, bool checked);
    void lvwSuchliste_ItemClick();
    void lvwSuchliste_KeyDown(int KeyCode);
    void lvwSuchliste_KeyUp(int KeyCode);
    void lvwSuchliste_MouseDown(Qt::MouseButton Button);
    void menuOpenSteps();
    // Tab `tab` selected and the only one marked; optionally the Exif switch on.
    void markTab(int tab, bool exifSwitchOn);
    // At the pointer, or at `at` (global) when the keyboard asked for the menu.
    void showContextMenu(QMenu *menu, QAction *defaultEntry, std::optional<QPoint> at = std::nullopt);
    // Opening any main menu but "&Bearbeiten": tab 1 to the front.
    void mnuDatei_Click() { menuOpenSteps(); }
    void mnuBild_Click() { menuOpenSteps(); }
    void mnuBildbearbeitung_Click() { menuOpenSteps(); }
    void mnuSuch_Click() { menuOpenSteps(); }
    void mnuOptionen_Click() { menuOpenSteps(); }
    void mnuExtras_Click() { menuOpenSteps(); }
    void mnuFragezeichen_Click() { menuOpenSteps(); }

private:
    WallpapersParts &win;
    RaderuzadoState &m_state;
    // A menu entry's command, when it is there to run.
    static void runEntry(QAction *entry);
    // The Shift key went up somewhere else: the previews come back.
    void followShiftState();
};
