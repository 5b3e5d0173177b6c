#pragma once
#include <QString>

class SettingsStore;
class WallpaperSetter;

namespace modDesktop1 {

// Makes the picture file Path the desktop wallpaper; the wallpaper style the user chose
// stays as it is. True when the desktop accepted the file. Never throws.
bool ActiveDesktopSetWallpaper(const QString &Path, WallpaperSetter &setter);
// The same through the desktop's own back-end; settings (of the calling program, may be
// null) can name a command of the user's instead.
bool ActiveDesktopSetWallpaper(const QString &Path, SettingsStore *settings);

}  // namespace modDesktop1
