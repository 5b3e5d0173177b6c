#pragma once
#include <QString>
#include <QStringList>
#include <memory>

class ProcessRunner;
class SettingsStore;

// Makes a picture file the desktop wallpaper the desktop's own way. Only the file changes:
// the style the user chose (zoom, centred, tiled) is left alone where the tool allows.
class WallpaperSetter
{
public:
    // Settings key (in the caller's program title) of the user's own command; the picture
    // path is appended to it as its own argument.
    static inline const QString CommandKey = QStringLiteral("WallpaperBefehl");
    static constexpr int DefaultTimeoutMs = 5000;

    virtual ~WallpaperSetter() = default;

    // True when the back-end accepted the file (its own exit status).
    virtual bool setWallpaper(const QString &path) = 0;
    virtual QString backendName() const = 0;
    // Why the last setWallpaper failed; empty after success.
    virtual QString lastError() const = 0;
    // How long a back-end command may take before it is killed and counts as failed.
    virtual void setTimeoutMs(int ms) { (void)ms; }

    // The back-end for this desktop: SUITE_WALLPAPER_BACKEND (gnome, cinnamon, mate, xfce,
    // kde, lxqt, lxde, sway, feh, command) when set, else the command of CommandKey
    // when the user set one, else by XDG_CURRENT_DESKTOP, else feh. settings may be null
    // (no command back-end then); runner null: an own Linux runner.
    static std::unique_ptr<WallpaperSetter> create(SettingsStore *settings, ProcessRunner *runner = nullptr);
    // The back-end name for a desktop list like "ubuntu:GNOME" (without override or command).
    static QString backendForDesktop(const QString &xdgCurrentDesktop);
    static QStringList backendNames();
};
