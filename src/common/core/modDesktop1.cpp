/*
 * Hands a picture path to a wallpaper back-end and turns both a refusal and any exception into
 * false.
 */
#include "common/core/modDesktop1.h"

#include "platform/WallpaperSetter.h"

namespace modDesktop1 {

bool ActiveDesktopSetWallpaper(const QString &Path, WallpaperSetter &setter)
{
    try {
        return setter.setWallpaper(Path);
    } catch (...) {
        return false;
    }
}

bool ActiveDesktopSetWallpaper(const QString &Path, SettingsStore *settings)
{
    try {
        const std::unique_ptr<WallpaperSetter> setter = WallpaperSetter::create(settings);
        // A null setter gives false before the call.
        return setter && setter->setWallpaper(Path);
    } catch (...) {
        return false;
    }
}

}  // namespace modDesktop1
