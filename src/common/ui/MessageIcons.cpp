/*
 * Paints the message box icons with vector shapes instead of loading image files. The pixmap
 * function prepares a transparent canvas and hands its painter to one of three drawing helpers.
 * These measure everything as fractions of the side length s, so an icon keeps its proportions at
 * any size.
 */
#include "common/ui/MessageIcons.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

void drawBubble(QPainter &p, qreal s, const QColor &top, const QColor &bottom, const QString &mark)
{
    // Rounded bubble in the upper part, tail towards the lower left.
    const QRectF body(s * 0.04, s * 0.04, s * 0.92, s * 0.72);
    QPainterPath path;
    path.addRoundedRect(body, s * 0.22, s * 0.22);
    QPainterPath tail;
    tail.moveTo(s * 0.24, s * 0.66);
    tail.lineTo(s * 0.16, s * 0.96);
    tail.lineTo(s * 0.50, s * 0.70);
    tail.closeSubpath();
    // The tail starts inside the body (0.66 and 0.70 against a lower edge at 0.76), so the union
    // is one shape and the outline does not cut across the joint.
    path = path.united(tail);

    QLinearGradient fill(0, 0, 0, s);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(bottom.darker(140), s / 32.0));
    p.setBrush(fill);
    p.drawPath(path);

    QFont f(QStringLiteral("DejaVu Serif"));
    f.setStyleHint(QFont::Serif);
    f.setBold(true);
    f.setPixelSize(int(s * 0.56));
    p.setFont(f);
    p.setPen(Qt::white);
    // Centred in the body alone, so the tail does not pull the mark downwards.
    p.drawText(body, Qt::AlignCenter, mark);
}

void drawTriangle(QPainter &p, qreal s)
{
    QPainterPath path;
    path.moveTo(s * 0.5, s * 0.05);
    path.lineTo(s * 0.97, s * 0.92);
    path.lineTo(s * 0.03, s * 0.92);
    path.closeSubpath();
    QLinearGradient fill(0, 0, 0, s);
    fill.setColorAt(0, QColor(255, 228, 92));
    fill.setColorAt(1, QColor(242, 182, 20));
    // Round joins keep the thick outline from running out into long spikes at the corners.
    p.setPen(QPen(QColor(150, 105, 0), s / 22.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);

    // The "!" as a tapered bar and a dot, so it does not hang on a font.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 0));
    QPainterPath bar;
    // The bar narrows from 0.11 to 0.05 of the side, evenly about the middle.
    bar.moveTo(s * 0.445, s * 0.32);
    bar.lineTo(s * 0.555, s * 0.32);
    bar.lineTo(s * 0.525, s * 0.64);
    bar.lineTo(s * 0.475, s * 0.64);
    bar.closeSubpath();
    p.drawPath(bar);
    p.drawEllipse(QPointF(s * 0.5, s * 0.76), s * 0.055, s * 0.055);
}

void drawStop(QPainter &p, qreal s)
{
    const QRectF disc(s * 0.04, s * 0.04, s * 0.92, s * 0.92);
    QLinearGradient fill(0, 0, 0, s);
    fill.setColorAt(0, QColor(240, 80, 70));
    fill.setColorAt(1, QColor(190, 20, 20));
    p.setPen(QPen(QColor(130, 10, 10), s / 30.0));
    p.setBrush(fill);
    p.drawEllipse(disc);
    p.setPen(QPen(Qt::white, s * 0.13, Qt::SolidLine, Qt::RoundCap));
    // The cross runs between 0.32 and 0.68 of the side; the round caps add half the pen width at
    // each end and still stay inside the disc.
    const qreal a = s * 0.32, b = s * 0.68;
    p.drawLine(QPointF(a, a), QPointF(b, b));
    p.drawLine(QPointF(b, a), QPointF(a, b));
}

}  // namespace

namespace MessageIcons {

QPixmap pixmap(int icon, int size, qreal devicePixelRatio)
{
    if (icon < 1 || icon > 4 || size <= 0)
        return QPixmap();
    // The canvas is sized in device pixels: size 32 at ratio 1.5 gives 48 by 48. Setting the ratio
    // before the painter starts lets the helpers go on drawing in units of 0 to 32.
    QPixmap pm(QSize(size, size) * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap has undefined content, so it must be cleared for the area around the icon to be
    // see-through.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal s = size;
    switch (icon) {
    case 1:
        drawBubble(p, s, QColor(90, 160, 235), QColor(25, 95, 190), QStringLiteral("i"));
        break;
    case 2:
        drawBubble(p, s, QColor(110, 175, 240), QColor(35, 105, 200), QStringLiteral("?"));
        break;
    case 3:
        drawTriangle(p, s);
        break;
    case 4:
        drawStop(p, s);
        break;
    }
    return pm;
}

}  // namespace MessageIcons
