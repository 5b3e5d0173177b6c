#pragma once
#include <QSize>
#include <QString>

// The reduced copy that becomes the wallpaper when a maximum size is set. It lies in the
// cache folder under a name of its own, new each time (a desktop that is handed the same
// file name again keeps showing the old picture), never beside the picture and never over
// one. A copy is kept while it is the wallpaper; the earlier ones go once another picture
// has been set.
namespace WallpaperCopy {

inline const QString Prefix = QStringLiteral("raderuzado-wallpaper-");
inline constexpr int Quality = 80;

// A name in cacheFolder (ending in "/") that no file has yet: the prefix, the picture's
// base name, a time stamp and ".jpg".
QString newPath(const QString &cacheFolder, const QString &picturePath);

// Writes the picture at `size` as a JPEG of the copy quality to a new path in cacheFolder
// (made when missing). Returns the copy's path, or "" with the reason in `error`.
QString write(const QString &picturePath, QSize size, const QString &cacheFolder, QString *error);

// Removes every copy of ours in cacheFolder except `keep` (empty: all of them).
void removeOthers(const QString &cacheFolder, const QString &keep);

}  // namespace WallpaperCopy
