#pragma once
#include <QImage>
#include <QString>
#include <optional>

class QFileInfo;

// The thumbnail cache that desktop programs share: PNG files under
// $XDG_CACHE_HOME/thumbnails/<flavour>/, named by the MD5 of the picture's file URI,
// carrying the URI and the picture's modification time. A thumbnail whose URI, time or
// size does not match its picture is not used.
namespace ThumbnailCache {

struct Flavour
{
    const char *folder;  // "normal", "large", "x-large", "xx-large"
    int size;            // 128, 256, 512, 1024
};
// The smallest flavour whose thumbnails are at least `side` pixels; nothing above 1024.
std::optional<Flavour> flavourFor(int side);

// "$XDG_CACHE_HOME/thumbnails" (~/.cache/thumbnails when it is not set).
QString defaultRoot();
// The picture's URI as the cache names it, and the cache file's name for it.
QByteArray uriOf(const QString &absolutePath);
QString fileNameOf(const QByteArray &uri);

struct Hit
{
    QImage image;
    QSize natural;  // the picture's size when the thumbnail says so, else invalid
};
// The valid thumbnail of picture `info` in flavour f, or nothing.
std::optional<Hit> read(const QString &root, const QFileInfo &info, const Flavour &f);
// Stores thumb (at most f.size on its longer side) for picture `info` of size natural:
// written beside its final name and renamed, so a reader never sees half a file.
bool write(const QString &root, const QFileInfo &info, const Flavour &f, const QImage &thumb, QSize natural);

}  // namespace ThumbnailCache
