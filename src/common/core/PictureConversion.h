#pragma once
#include <QByteArray>
#include <QSize>
#include <QString>

// Writes a picture file as another file, type and size: the reader decodes straight to
// the smaller size where the picture is reduced (no full-size intermediate picture), the
// writer uses the quality given. The target is written atomically, so a failure leaves no
// half file and an existing target as it was.
namespace PictureConversion {

// QImageWriter's name of a type ("jpeg", "png", "heif", ...).
bool canWrite(const QByteArray &format);

// size: a side of 0 follows the other side's proportion, both 0 keep the picture's own
// size; otherwise the picture is scaled to exactly that size. quality: 0 to 100, -1 the
// writer's default. Returns "" on success, else what went wrong (German).
QString convert(const QString &source, const QString &target, const QByteArray &format, QSize size,
                int quality = -1);

// The size convert() gives a picture of size `own` for a requested size (see above).
QSize targetSize(QSize own, QSize requested);

}  // namespace PictureConversion
