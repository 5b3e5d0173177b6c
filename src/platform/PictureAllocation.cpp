#include "platform/PictureAllocation.h"

#include <QImageReader>

namespace PictureAllocation {

void apply()
{
    QImageReader::setAllocationLimit(LimitMb);
}

bool fits(QSize pixels)
{
    // The limit in force, as the decoders read it; 0 means none.
    const qint64 limitMb = QImageReader::allocationLimit();
    return pixels.isValid() && (limitMb <= 0 || qint64(pixels.width()) * pixels.height() * 4 <= limitMb * 1024 * 1024);
}

}  // namespace PictureAllocation
