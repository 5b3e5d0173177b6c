#include "glassfold/core/UprightPicture.h"

#include <QFileInfo>
#include <QImageReader>
#include <QTransform>

#include "common/core/modDesktop2.h"

namespace UprightPicture {

namespace {

// The header as the loader reads it: by content, so a PNG named ".jpg" still answers.
struct Header
{
    QSize stored;
    QImageIOHandler::Transformations orientation = QImageIOHandler::TransformationNone;
};

Header readHeader(const QString &path)
{
    Header h;
    if (!QFileInfo(path).isFile())
        return h;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    h.stored = reader.size();
    h.orientation = reader.transformation();
    return h;
}

}  // namespace

QImageIOHandler::Transformations orientation(const QString &path)
{
    return readHeader(path).orientation;
}

QSize size(const QString &path)
{
    const Header h = readHeader(path);
    if (!h.stored.isValid() || h.stored.isEmpty())
        return QSize();
    return h.orientation & QImageIOHandler::TransformationRotate90 ? h.stored.transposed() : h.stored;
}

QImage turned(const QImage &stored, QImageIOHandler::Transformations orientation)
{
    if (stored.isNull() || orientation == QImageIOHandler::TransformationNone)
        return stored;
    // Mirror and flip first, then a quarter turn clockwise: the order the EXIF values mean.
    QImage out = stored.mirrored(orientation & QImageIOHandler::TransformationMirror,
                                 orientation & QImageIOHandler::TransformationFlip);
    if (orientation & QImageIOHandler::TransformationRotate90)
        out = out.transformed(QTransform().rotate(90));
    return out;
}

QImage load(const QString &path, QString &errText)
{
    const QImage stored = modDesktop2::LoadPictureEx(path, errText);
    if (stored.isNull())
        return stored;
    return turned(stored, orientation(path.trimmed()));
}

}  // namespace UprightPicture
