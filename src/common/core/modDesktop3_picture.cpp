/*
 * Reports picture sizes in pixels, from a loaded image or straight from a file.
 */
#include <QImageReader>

#include "common/core/modDesktop3.h"

namespace modDesktop3 {

void PictureSizePixels(const QImage &Picture, float &Width, float &Height)
{
    // Both outputs keep their old values for a null picture, so the caller must set them
    // beforehand.
    if (Picture.isNull())
        return;
    Width = float(Picture.width());
    Height = float(Picture.height());
}

QSize PictureSizeFromFile(const QString &FileName)
{
    QImageReader reader(FileName.trimmed());
    // The content decides the format, so a wrong file extension does no harm.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);  // the size as stored, as the loader delivers it
    const QSize size = reader.size();
    return size.isValid() && !size.isEmpty() ? size : QSize();
}

}  // namespace modDesktop3
