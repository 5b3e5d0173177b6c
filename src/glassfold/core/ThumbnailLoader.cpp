#include "glassfold/core/ThumbnailLoader.h"

#include <QFileInfo>
#include <QImageReader>
#include <optional>

#include "glassfold/core/ThumbnailCache.h"

namespace ThumbnailLoader {

namespace {

// Down to the shown size in the thumbnail's own shape: a cache entry another program wrote
// may be shaped a little differently, and is never stretched to ours.
QImage toShown(const QImage &image, QSize shown)
{
    if (image.isNull() || !shown.isValid() || (image.width() <= shown.width() && image.height() <= shown.height()))
        return image;
    return image.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// A cache entry turned against the picture (landscape for a portrait picture, or the other
// way) was written from the stored pixels without their orientation; it is made anew.
bool turnedAgainst(QSize thumb, QSize natural)
{
    const auto shape = [](QSize s) { return s.width() > s.height() ? 1 : s.width() < s.height() ? -1 : 0; };
    return shape(thumb) * shape(natural) < 0;
}

}  // namespace

Thumbnail load(const Request &request)
{
    Thumbnail t;
    const QFileInfo info(request.path);
    if (!info.isFile() || info.size() <= 0)
        return t;
    QImageReader reader(request.path);
    reader.setAutoTransform(true);  // upright by the picture's EXIF orientation
    reader.setQuality(25);          // a thumbnail takes the decoder's faster, plainer path
    const QSize stored = reader.size();
    if (!stored.isValid()) {
        t.image = reader.read();
        t.natural = t.image.size();
        return t;
    }
    // The decoder scales in the stored orientation and turns afterwards.
    const bool quarter = reader.transformation() & QImageIOHandler::TransformationRotate90;
    t.natural = quarter ? stored.transposed() : stored;
    const auto asStored = [quarter](QSize upright) { return quarter ? upright.transposed() : upright; };
    const QSize shown = request.shownSize ? request.shownSize(t.natural) : t.natural;
    std::optional<ThumbnailCache::Flavour> flavour;
    if (!request.cacheRoot.isEmpty())
        flavour = ThumbnailCache::flavourFor(request.cellSide);
    // A picture no larger than the cache's thumbnails is read directly.
    if (flavour && t.natural.width() <= flavour->size && t.natural.height() <= flavour->size)
        flavour.reset();
    if (flavour) {
        if (const auto hit = ThumbnailCache::read(request.cacheRoot, info, *flavour);
            hit && !turnedAgainst(hit->image.size(), t.natural)) {
            t.image = toShown(hit->image, shown);
            return t;
        }
        reader.setScaledSize(asStored(t.natural.scaled(flavour->size, flavour->size, Qt::KeepAspectRatio)));
        const QImage thumb = reader.read();
        ThumbnailCache::write(request.cacheRoot, info, *flavour, thumb, t.natural);
        t.image = toShown(thumb, shown);
        return t;
    }
    if (shown.isValid() && shown.width() < t.natural.width() && shown.height() < t.natural.height())
        reader.setScaledSize(asStored(shown));
    t.image = reader.read();
    return t;
}

}  // namespace ThumbnailLoader
