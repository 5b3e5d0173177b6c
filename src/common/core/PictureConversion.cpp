/*
 * Converts a picture in one pass: it checks that the target type can be written, reads the size
 * from the header, works out the wanted size, decodes, scales what the decoder did not, and saves
 * through AtomicSave. Each step that fails returns its message at once, so the target is not
 * touched before the picture is complete in memory.
 */
#include "common/core/PictureConversion.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>

#include "platform/AtomicSave.h"
#include "platform/PictureAllocation.h"

namespace PictureConversion {

namespace {

constexpr qint64 LargestPixels = PictureAllocation::LargestPixels;

QString readError(const QString &source, const QString &why)
{
    return QStringLiteral("Bild kann nicht gelesen werden: ") + QFileInfo(source).fileName() +
           (why.isEmpty() ? QString() : QStringLiteral(" (") + why + u')');
}

}  // namespace

bool canWrite(const QByteArray &format)
{
    return QImageWriter::supportedImageFormats().contains(format.toLower());
}

// Negative sides count as 0. A 4000 x 3000 picture asked for 0 x 600 gets the width 4000 * 600 /
// 3000 = 800. The product is taken in 64 bits, and a very narrow picture keeps at least one pixel.
QSize targetSize(QSize own, QSize requested)
{
    const int w = std::max(0, requested.width());
    const int h = std::max(0, requested.height());
    if (own.isEmpty() || (w == 0 && h == 0))
        return own;
    if (w == 0)
        return QSize(std::max(1, int(qint64(own.width()) * h / own.height())), h);
    if (h == 0)
        return QSize(w, std::max(1, int(qint64(own.height()) * w / own.width())));
    return QSize(w, h);
}

QString convert(const QString &source, const QString &target, const QByteArray &format, QSize size, int quality)
{
    if (!canWrite(format))
        return QStringLiteral("Das Bildformat %1 kann auf diesem System nicht geschrieben werden.")
            .arg(QString::fromLatin1(format.toUpper()));

    QImageReader reader(source);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);  // as stored: the size the header reports is the size measured
    const QSize own = reader.size();
    if (!own.isValid() || own.isEmpty())
        return readError(source, QFileInfo::exists(source) ? reader.errorString() : QStringLiteral("Datei nicht vorhanden"));
    const QSize wanted = targetSize(own, size);
    // Tested before decoding, so an oversized request costs no pixel memory.
    if (qint64(wanted.width()) * wanted.height() > LargestPixels)
        return QStringLiteral("Die Bildgröße %1 x %2 ist zu groß.").arg(wanted.width()).arg(wanted.height());

    // The decoder scales only when neither side grows; other sizes are decoded in full and scaled
    // below.
    if (wanted != own && wanted.width() <= own.width() && wanted.height() <= own.height())
        reader.setScaledSize(wanted);
    QImage image = reader.read();
    if (image.isNull())
        return readError(source, reader.errorString());
    if (image.size() != wanted)
        image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QByteArray type = format.toLower();
    if ((type == "jpeg" || type == "jpg") && image.hasAlphaChannel())
        image = image.convertToFormat(QImage::Format_RGB32);  // JPEG has no transparency

    QString writeError;
    const AtomicSave::Result saved = AtomicSave::write(target, [&](QIODevice &out) {
        QImageWriter writer(&out, type);
        if (quality >= 0)
            writer.setQuality(std::clamp(quality, 0, 100));
        if (!writer.write(image)) {
            // The lambda can only return a bool, so the writer's reason leaves through writeError,
            // which is preferred to saved.error in the message.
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

}  // namespace PictureConversion
