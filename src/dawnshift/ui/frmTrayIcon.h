#pragma once
#include <QString>
#include <QWidget>
#include <array>
#include "common/core/MsgStyle.h"

class ChangeLoop;
class ProcessRunner;
class QAction;
class QMenu;
class QSystemTrayIcon;
class SettingsStore;
class Shell;
class TrayPrompts;

// The tray menu mnuDatei and its entries, under the names they have always had.
struct TrayMenuEntries
{
    QMenu *mnuDatei = nullptr;
    QAction *mnuWallpapers = nullptr;
    QAction *mnuWallpaperReload = nullptr;
    QAction *mnuLastWallpaper = nullptr;
    QAction *mnuWallpaperAktuell = nullptr;
    QAction *mnuNext = nullptr;
    QAction *mnuPausieren = nullptr;
    std::array<QAction *, 10> mnuPaintprog{};  // 1 to 9 used
    QAction *mnuIntervall = nullptr;
    QAction *mnuMSfotos = nullptr;
    QAction *mnuAssoProgShow = nullptr;
    QAction *mnuWallpaperBildNr = nullptr;
    QAction *mnuExiftool = nullptr;
    QAction *mnuHilfe = nullptr;
    QAction *mnuExit = nullptr;
};

// Dawnshift's hidden window: the tray icon (tip " Dawnshift ") and its menu mnuDatei,
// whose commands steer the change loop. Never shown. Without a tray on the desktop it has
// no icon; the same commands then come from a later start (runCommand).
class frmTrayIcon : public QWidget
{
    Q_OBJECT
public:
    static inline const QString Tip = QStringLiteral(" Dawnshift ");

    struct Setup
    {
        ChangeLoop *loop = nullptr;
        SettingsStore *settings = nullptr;  // Raderuzado's
        ProcessRunner *runner = nullptr;
        Shell *shell = nullptr;
        TrayPrompts *prompts = nullptr;     // gets this window as its anchor
    };

    explicit frmTrayIcon(const Setup &setup, QWidget *parent = nullptr);
    ~frmTrayIcon() override;

    // RegistryLesen, then the tray icon where the desktop has a tray.
    void Form_Load();
    // Removes the tray icon and announces the end (`unloaded`).
    void Form_Unload();
    // The paint-program entries from the settings.
    void RegistryLesen();

    // A command word from a later start (see TrayCommands); false for an unknown one.
    bool runCommand(const QString &command);

    QSystemTrayIcon *trayIcon() const { return m_tray; }
    static QIcon dawnshiftIcon();

    // The tray menu and its entries.
    TrayMenuEntries menu;

    void mnuWallpapers_Click();
    void mnuWallpaperReload_Click();
    void mnuLastWallpaper_Click();
    void mnuWallpaperAktuell_Click();
    void mnuNext_Click();
    void mnuPausieren_Click();
    void mnuPaintprog_Click(int n);
    void mnuIntervall_Click();
    void mnuMSfotos_Click();
    void mnuAssoProgShow_Click();
    void mnuWallpaperBildNr_Click();
    void mnuExiftool_Click();
    void mnuHilfe_Click();
    void mnuExit_Click();

Q_SIGNALS:
    void unloaded();

private:
    void createMenu();
    // The current picture for another program; "" (after saying why) when the list's name
    // could lead out of the picture folder.
    QString pictureForProgram(const QString &title);
    void message(const QString &prompt, MsgStyle style, MsgDefault defaultButton, const QString &title,
                 const QColor &back);

    Setup m_setup;
    QSystemTrayIcon *m_tray = nullptr;
    std::array<QString, 10> m_paintPaths;  // as stored; 1 to 9 used
    bool m_unloaded = false;
};
