#include "glassfold/core/ThumbnailLoader.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <cmath>
#include <optional>

#include "glassfold/core/ExifThumbnail.h"
#include "glassfold/core/ThumbnailCache.h"

namespace ThumbnailLoader {

namespace {

QImage toShown(const QImage &image, QSize shown)
{
    if (image.isNull() || !shown.isValid() || (image.width() <= shown.width() && image.height() <= shown.height()))
        return image;
    return image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The EXIF thumbnail when it shows the whole picture at least at the shown size.
QImage exifThumbnail(const QString &path, QSize natural, QSize shown)
{
    const QByteArray bytes = ExifThumbnail::fromFile(path);
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "jpeg");
    const QSize size = reader.size();
    // Cameras pad a 3:2 picture into a 4:3 thumbnail; such a one is not used.
    if (!size.isValid() || size.width() < shown.width() || size.height() < shown.height()
        || std::abs(double(size.width()) / size.height() - double(natural.width()) / natural.height()) > 0.02)
        return {};
    return reader.read();
}

}  // namespace

Thumbnail load(const Request &request)
{
    Thumbnail t;
    const QFileInfo info(request.path);
    if (!info.isFile() || info.size() <= 0)
        return t;
    QImageReader reader(request.path);
    reader.setAutoTransform(false);
    reader.setQuality(25);  // a thumbnail takes the decoder's faster, plainer path
    t.natural = reader.size();
    if (!t.natural.isValid()) {
        t.image = reader.read();
        t.natural = t.image.size();
        return t;
    }
    const QSize shown = request.shownSize ? request.shownSize(t.natural) : t.natural;
    std::optional<ThumbnailCache::Flavour> flavour;
    if (!request.cacheRoot.isEmpty())
        flavour = ThumbnailCache::flavourFor(request.cellSide);
    // A picture no larger than the cache's thumbnails is read directly.
    if (flavour && t.natural.width() <= flavour->size && t.natural.height() <= flavour->size)
        flavour.reset();
    if (flavour) {
        if (const auto hit = ThumbnailCache::read(request.cacheRoot, info, *flavour)) {
            t.image = toShown(hit->image, shown);
            return t;
        }
    }
    if (reader.format() == "jpeg" && shown.isValid()) {
        if (const QImage small = exifThumbnail(request.path, t.natural, shown); !small.isNull()) {
            t.image = toShown(small, shown);
            return t;
        }
    }
    if (flavour) {
        reader.setScaledSize(t.natural.scaled(flavour->size, flavour->size, Qt::KeepAspectRatio));
        const QImage thumb = reader.read();
        ThumbnailCache::write(request.cacheRoot, info, *flavour, thumb, t.natural);
        t.image = toShown(thumb, shown);
        return t;
    }
    if (shown.isValid() && shown.width() < t.natural.width() && shown.height() < t.natural.height())
        reader.setScaledSize(shown);
    t.image = reader.read();
    return t;
}

}  // namespace ThumbnailLoader
