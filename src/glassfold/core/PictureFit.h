#pragma once
#include <QRectF>
#include <QSizeF>

// Fitting a picture into a place without changing its shape: every view of the viewer
// (a single picture, the full screen, the slide show, the enlarged view) goes through here.
namespace PictureFit {

// The largest size of the picture's proportions inside `area`, larger or smaller than the
// picture itself; empty when the picture or the area is empty.
QSizeF inside(QSizeF picture, QSizeF area);

// As inside(), but never larger than the picture: one that fits keeps its own size.
QSizeF shrunk(QSizeF picture, QSizeF area);

// `size` centred in `area` (both in one unit, area at 0, 0).
QRectF centred(QSizeF size, QSizeF area);

}  // namespace PictureFit
