#pragma once
#include <QIcon>
#include <QPixmap>

// The emblem of the EXIF windows: a lens with its aperture, drawn rather than shipped.
namespace ExifEmblem {

QPixmap pixmap(int size);
QIcon icon();

}  // namespace ExifEmblem
