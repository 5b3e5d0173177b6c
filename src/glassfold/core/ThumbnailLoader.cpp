#include "glassfold/core/ThumbnailLoader.h"

#include <QFileInfo>
#include <QImageReader>

namespace ThumbnailLoader {

Thumbnail load(const QString &path, const std::function<QSize(QSize natural)> &shownSize)
{
    Thumbnail t;
    const QFileInfo info(path);
    if (!info.isFile() || info.size() <= 0)
        return t;
    QImageReader reader(path);
    reader.setAutoTransform(false);
    t.natural = reader.size();
    if (t.natural.isValid()) {
        const QSize shown = shownSize ? shownSize(t.natural) : t.natural;
        if (shown.isValid() && shown.width() < t.natural.width() && shown.height() < t.natural.height())
            reader.setScaledSize(shown);
    }
    t.image = reader.read();
    if (!t.image.isNull() && !t.natural.isValid())
        t.natural = t.image.size();
    return t;
}

}  // namespace ThumbnailLoader
