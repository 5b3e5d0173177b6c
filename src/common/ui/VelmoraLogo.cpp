/*
 * Paints a small evening landscape with a name below it into a pixmap of the wanted size, using
 * only gradients, curves and text. The scene's measures are shares of the width or height, so it
 * scales with the size. Drawing goes from back to front, from the sky over sun and hills to the
 * band, the name and the outline, and this order decides what covers what.
 */
#include "common/ui/VelmoraLogo.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace VelmoraLogo {

QPixmap pixmap(const QSize &size, qreal devicePixelRatio)
{
    if (size.isEmpty())
        return QPixmap();
    // The pixmap holds device pixels while the painter counts logical ones: a size of 158 x 99 at
    // ratio 2 gives 316 x 198 pixels, still addressed as 0 to 158 and 0 to 99.
    QPixmap pm(size * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal w = size.width(), h = size.height();

    // Half a pixel inside the edge, so the one pixel wide outline drawn at the end lies wholly
    // within the picture.
    const QRectF card(0.5, 0.5, w - 1, h - 1);
    QPainterPath cardPath;
    cardPath.addRoundedRect(card, h * 0.09, h * 0.09);
    p.setClipPath(cardPath);

    // Sky from night blue to a warm horizon.
    const qreal horizon = h * 0.62;
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor(28, 46, 92));
    sky.setColorAt(0.55, QColor(98, 92, 150));
    sky.setColorAt(1, QColor(246, 170, 110));
    p.fillRect(QRectF(0, 0, w, horizon), sky);

    // The sun, half behind the hills, with a soft glow.
    const QPointF sun(w * 0.64, horizon - h * 0.2);
    QRadialGradient glow(sun, h * 0.42);
    glow.setColorAt(0, QColor(255, 220, 150, 200));
    glow.setColorAt(1, QColor(255, 220, 150, 0));
    p.fillRect(QRectF(0, 0, w, horizon), glow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 180));
    p.drawEllipse(sun, h * 0.11, h * 0.11);

    // Two ranges of hills.
    QPainterPath far;
    far.moveTo(0, horizon - h * 0.08);
    far.cubicTo(w * 0.2, horizon - h * 0.26, w * 0.35, horizon - h * 0.02, w * 0.5, horizon - h * 0.12);
    far.cubicTo(w * 0.7, horizon - h * 0.24, w * 0.85, horizon - h * 0.05, w, horizon - h * 0.14);
    far.lineTo(w, horizon);
    far.lineTo(0, horizon);
    far.closeSubpath();
    p.setBrush(QColor(70, 62, 110));
    p.drawPath(far);
    QPainterPath near;
    near.moveTo(0, horizon - h * 0.02);
    near.cubicTo(w * 0.25, horizon - h * 0.14, w * 0.45, horizon + h * 0.02, w, horizon - h * 0.04);
    near.lineTo(w, horizon);
    near.lineTo(0, horizon);
    near.closeSubpath();
    p.setBrush(QColor(40, 40, 78));
    p.drawPath(near);

    // The band with the name.
    QLinearGradient band(0, horizon, 0, h);
    band.setColorAt(0, QColor(30, 42, 80));
    band.setColorAt(1, QColor(18, 26, 54));
    p.fillRect(QRectF(0, horizon, w, h - horizon), band);
    p.setPen(QPen(QColor(246, 170, 110), std::max(1.0, h / 60.0)));
    p.drawLine(QPointF(w * 0.12, horizon + h * 0.035), QPointF(w * 0.88, horizon + h * 0.035));

    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setBold(true);
    // As large as the band's height allows, and smaller where the logo is narrow: the
    // name stays whole inside the rounded corners.
    const QString name = QStringLiteral("VELMORA");
    // Letter spacing grows with the font size, so the name is measured anew for each size. A
    // height of 100 starts at 20 pixels and goes down until the name takes at most 84% of the
    // width; if none fits, 4 pixels remain.
    for (int px = std::max(6, int(h * 0.2)); px >= 4; --px) {
        f.setPixelSize(px);
        f.setLetterSpacing(QFont::AbsoluteSpacing, px * 0.175);
        if (QFontMetricsF(f).horizontalAdvance(name) <= w * 0.84)
            break;
    }
    p.setFont(f);
    p.setPen(QColor(250, 244, 232));
    p.drawText(QRectF(0, horizon + h * 0.05, w, h - horizon - h * 0.05), Qt::AlignCenter, name);

    // The clip follows the same path as the outline and would cut off the outer half of its pen.
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(18, 26, 54), 1));
    p.drawPath(cardPath);
    return pm;
}

}  // namespace VelmoraLogo
