/*
 * Draws a round emblem at a requested size: two nested discs, a hexagonal opening and six lines
 * running out from its corners. Positions and radii are fractions of `size`, so the drawing keeps
 * its shape when scaled.
 */
#include "glassfold/ui/ExifEmblem.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "common/ui/DialogColors.h"

namespace ExifEmblem {

QPixmap pixmap(int size)
{
    QPixmap pm(size, size);
    // A new QPixmap starts with undefined content; without this the corners outside the disc could
    // show garbage.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(size * 0.06, size * 0.06, size * 0.88, size * 0.88);
    p.setPen(Qt::NoPen);
    p.setBrush(DialogColors::Text);
    p.drawEllipse(box);
    p.setBrush(DialogColors::GradientEnd);
    p.drawEllipse(box.adjusted(size * 0.1, size * 0.1, -size * 0.1, -size * 0.1));

    // Six aperture blades around a hexagonal opening.
    const QPointF c = box.center();
    const double r = size * 0.26;
    QPainterPath opening;
    for (int i = 0; i < 6; ++i) {
        const double a = qDegreesToRadians(60.0 * i + 15.0);
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            opening.moveTo(pt);
        else
            opening.lineTo(pt);
    }
    opening.closeSubpath();
    p.setBrush(DialogColors::Back);
    p.drawPath(opening);
    // At size 16 the width would be 0.5, so it is raised to 1; at 48 it is 1.5.
    p.setPen(QPen(DialogColors::Text, qMax(1.0, size / 32.0)));
    for (int i = 0; i < 6; ++i) {
        const double a = qDegreesToRadians(60.0 * i + 15.0);
        // The direction of the next corner. The line ends at 1.55 * 0.26 = 0.403 of `size`, inside
        // the outer ring, which spans 0.34 to 0.44.
        const double b = qDegreesToRadians(60.0 * i + 75.0);
        p.drawLine(QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a)),
                   QPointF(c.x() + 1.55 * r * std::cos(b), c.y() + 1.55 * r * std::sin(b)));
    }
    return pm;
}

QIcon icon()
{
    QIcon icon;
    for (int s : {16, 32, 48})
        icon.addPixmap(pixmap(s));
    return icon;
}

}  // namespace ExifEmblem
