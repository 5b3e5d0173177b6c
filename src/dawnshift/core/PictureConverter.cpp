/*
 * Reads the picture's size, works out the target size, decodes, scales where still needed, and
 * writes a JPEG through an atomic save. Each failure returns at once with a message, and the
 * target is not touched before the picture has been fully decoded.
 */
#include "PictureConverter.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>

#include "AtomicSave.h"

namespace PictureConverter {

QString ConvertEx(const QString &source, const QString &target, int width, int height, int quality)
{
    QImageReader reader(source);
    // The content decides the format, so a PNG named ".jpg" is still read.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);  // the size as measured, as the wallpaper step measured it
    const QSize own = reader.size();
    // An unknown size counts as unreadable. A side of 0 must stop here too, since the proportions
    // below divide by the picture's own sides.
    if (!own.isValid() || own.isEmpty())
        return QStringLiteral("Bild kann nicht gelesen werden: ") + QFileInfo(source).fileName() +
               (reader.errorString().isEmpty() ? QString() : QStringLiteral(" (") + reader.errorString() + u')');

    // Negative sides count as 0. A 4000 x 3000 picture with width 1000 and height 0 becomes 1000 x
    // 750. The product is formed in 64 bits against overflow, and a side is at least 1: 4000 x 2
    // at width 1000 would otherwise get height 0. With both sides given, the proportions are not
    // kept.
    QSize size(std::max(0, width), std::max(0, height));
    if (size.width() == 0 && size.height() == 0)
        size = own;
    else if (size.width() == 0)
        size.setWidth(std::max(1, int(qint64(own.width()) * size.height() / own.height())));
    else if (size.height() == 0)
        size.setHeight(std::max(1, int(qint64(own.height()) * size.width() / own.width())));

    // Decoding straight to a smaller size saves most of the work for large photographs.
    const bool reduces = size.width() <= own.width() && size.height() <= own.height();
    if (reduces && size != own)
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull())
        return QStringLiteral("Bild kann nicht gelesen werden: ") + QFileInfo(source).fileName() + QStringLiteral(" (") +
               reader.errorString() + u')';
    // Reached when a side is enlarged, or when the decoder did not deliver exactly the size asked
    // for.
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.hasAlphaChannel())
        image = image.convertToFormat(QImage::Format_RGB32);  // JPEG has no transparency

    // The save callback can only return false, so the writer's own text is carried out here and
    // preferred in the message.
    QString writeError;
    const AtomicSave::Result saved = AtomicSave::write(target, [&](QIODevice &out) {
        QImageWriter writer(&out, "jpg");
        writer.setQuality(quality);
        if (!writer.write(image)) {
            writeError = writer.errorString();
            return false;
        }
        return true;
    });
    if (!saved.ok)
        return QStringLiteral("Bild kann nicht gespeichert werden: ") + target + QStringLiteral(" (") +
               (writeError.isEmpty() ? saved.error : writeError) + u')';
    return {};
}

}  // namespace PictureConverter
