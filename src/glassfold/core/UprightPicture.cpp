/*
 * Loads pictures upright, as their header's orientation asks, and helps with those too large to
 * decode in full. readHeader supplies the stored size and the orientation; size and the bounded
 * load swap width and height from it for quarter turns, and turned applies it to the decoded
 * pixels. For an oversized picture there are a test of the error text, a reduced size to try and
 * the messages for the user. Nothing is cached, so a call that needs the header reads it again.
 */
#include "glassfold/core/UprightPicture.h"

#include <QFileInfo>
#include <QImageReader>
#include <QTransform>
#include <algorithm>

#include "common/core/modDesktop2.h"
#include "platform/PictureAllocation.h"

namespace UprightPicture {

namespace {

// The header as the loader reads it: by content, so a PNG named ".jpg" still answers.
struct Header
{
    QSize stored;
    QImageIOHandler::Transformations orientation = QImageIOHandler::TransformationNone;
};

// Anything but a regular file gives an invalid size and no transformation, so callers can use the
// result without a separate error path.
Header readHeader(const QString &path)
{
    Header h;
    if (!QFileInfo(path).isFile())
        return h;
    QImageReader reader(path);
    // Has to come before size(), which already picks the decoder.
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
    // The Rotate90 bit is set in all four values that include a quarter turn, so 4000x3000 with a
    // 270 degree turn also gives 3000x4000.
    return h.orientation & QImageIOHandler::TransformationRotate90 ? h.stored.transposed() : h.stored;
}

QImage turned(const QImage &stored, QImageIOHandler::Transformations orientation)
{
    if (stored.isNull() || orientation == QImageIOHandler::TransformationNone)
        return stored;
    // Mirror and flip first, then a quarter turn clockwise: the order the EXIF values mean.
    QImage out = stored.mirrored(orientation & QImageIOHandler::TransformationMirror,
                                 orientation & QImageIOHandler::TransformationFlip);
    // A 270 degree turn has all three bits set: mirror and flip together make a half turn, and
    // this adds the last 90 degrees.
    if (orientation & QImageIOHandler::TransformationRotate90)
        out = out.transformed(QTransform().rotate(90));
    return out;
}

QImage load(const QString &path, QString &errText)
{
    const QImage stored = modDesktop2::LoadPictureEx(path, errText);
    if (stored.isNull())
        return stored;
    // The header is read only after a successful decode; if it gives no orientation, the picture
    // comes back as stored.
    return turned(stored, orientation(path.trimmed()));
}

QImage load(const QString &path, QString &errText, QSize bound)
{
    const Header h = readHeader(path.trimmed());
    const bool quarter = h.orientation & QImageIOHandler::TransformationRotate90;
    const QSize upright = quarter ? h.stored.transposed() : h.stored;
    QImage stored;
    // Without a usable bound or header size, or when the picture already fits, it is loaded in
    // full and not enlarged.
    if (bound.isValid() && !bound.isEmpty() && upright.isValid() && !upright.isEmpty()
        && (upright.width() > bound.width() || upright.height() > bound.height())) {
        // The decoder scales in the stored orientation; the turn comes afterwards.
        const QSize shown = upright.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        // Stored 6000x3000 with a quarter turn is 3000x6000 upright; a bound of 1000x1000 makes
        // that 500x1000, so the decoder is asked for 1000x500. On very thin pictures the short
        // side could scale to 0, hence the minimum of 1.
        stored = modDesktop2::LoadPictureScaled(path, errText, quarter ? shown.transposed() : shown);
    } else {
        stored = modDesktop2::LoadPictureEx(path, errText);
    }
    return stored.isNull() ? stored : turned(stored, h.orientation);
}

QSize largestWithinLimit(QSize natural)
{
    // Halving matches the steps a JPEG decoder scales by while it reads.
    QSize s = natural;
    // Stops at an eighth of each side, 8000x6000 ending at 1000x750 at the smallest. The result
    // may still exceed the limit after three steps.
    for (int i = 0; i < 3 && !PictureAllocation::fits(s); ++i)
        s = QSize(std::max(1, s.width() / 2), std::max(1, s.height() / 2));
    return s;
}

bool tooLarge(const QString &errText)
{
    // Recognises the cause by the end of the message, so the loader's error texts must keep the
    // status text last.
    return errText.endsWith(modDesktop2::GdipStatusText(modDesktop2::GdipOutOfMemory));
}

QString tooLargeText(QSize natural)
{
    return QStringLiteral("Das Bild ist zu groß, um es anzuzeigen (%1 x %2 Pixel).")
        .arg(natural.width())
        .arg(natural.height());
}

QString shownReducedText(QSize natural)
{
    return QStringLiteral("Das Bild ist zu groß, um es in voller Auflösung anzuzeigen (%1 x %2 Pixel); es wird verkleinert gezeigt.")
        .arg(natural.width())
        .arg(natural.height());
}

}  // namespace UprightPicture
