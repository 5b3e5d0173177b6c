#pragma once
#include <QPixmap>
#include <QSize>

// The maker's logo of the about box, drawn here: a small landscape at dusk in a rounded
// frame with the name beneath it.
namespace VelmoraLogo {

QPixmap pixmap(const QSize &size, qreal devicePixelRatio = 1.0);

}  // namespace VelmoraLogo
