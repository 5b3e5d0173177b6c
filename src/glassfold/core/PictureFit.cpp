/*
 * Scales a picture by the smaller of the two side ratios, which keeps its shape and fits both
 * sides, and centres a size by halving what is left over.
 */
#include "glassfold/core/PictureFit.h"

#include <algorithm>

namespace PictureFit {

QSizeF inside(QSizeF picture, QSizeF area)
{
    if (picture.width() <= 0 || picture.height() <= 0 || area.width() <= 0 || area.height() <= 0)
        return QSizeF(0, 0);
    // For 4000 by 3000 in 1920 by 1080 the ratios are 0.48 and 0.36, so the height binds and the
    // result is 1440 by 1080.
    const double q = std::min(area.width() / picture.width(), area.height() / picture.height());
    // The side that binds is the area's own, not a product that rounding may leave short.
    if (area.width() / picture.width() <= area.height() / picture.height())
        return QSizeF(area.width(), picture.height() * q);
    return QSizeF(picture.width() * q, area.height());
}

QSizeF shrunk(QSizeF picture, QSizeF area)
{
    // An empty picture must not take this shortcut; inside() turns it into 0 by 0.
    if (picture.width() <= area.width() && picture.height() <= area.height() && picture.width() > 0
        && picture.height() > 0)
        return picture;
    return inside(picture, area);
}

QRectF centred(QSizeF size, QSizeF area)
{
    return QRectF((area.width() - size.width()) / 2, (area.height() - size.height()) / 2, size.width(),
                  size.height());
}

}  // namespace PictureFit
