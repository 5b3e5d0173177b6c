/*
 * Paints the camera panel's small symbols as vector drawings on a 32 x 32 grid and returns them as
 * pixmaps. symbol() asks painterFor() for the drawing function that belongs to an index, while
 * online() passes the globe directly; both end in drawn(), which makes the pixmap, scales the grid
 * to the wanted side and runs the function on it. The drawing functions therefore work in grid
 * units and share nothing but the colour constants and the QPainter they are given. Several of
 * them start with plate(), which has to come first because it covers the area the later strokes
 * are drawn on.
 */
#include "raderuzado/ui/CameraSymbols.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <functional>

namespace {

// Drawn on a 32 x 32 grid, in the tool bar's colours.
const QColor Outline(0x35, 0x3b, 0x48);
const QColor Blue(0x2f, 0x6f, 0xb8);
const QColor Light(0xe8, 0xef, 0xf8);

using Painter = std::function<void(QPainter &)>;

// Leaves its outline pen and gradient brush set on the painter. A function that draws closed
// shapes afterwards has to choose its own brush, as metering() and hyperfocal() do with
// Qt::NoBrush.
void plate(QPainter &p)
{
    // The gradient runs from y 2 to y 30, exactly the height of the plate, so both end colours are
    // reached at its edges.
    QLinearGradient g(0, 2, 0, 30);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, Light);
    p.setPen(QPen(Outline, 1.4));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2, 2, 28, 28), 5, 5);
}

// Short bold letters on the plate ("P", "ISO", "WB", "AF").
void letters(QPainter &p, const QString &text, qreal size, const QColor &colour = Outline)
{
    plate(p);
    QFont f(QStringLiteral("Sans Serif"));
    f.setBold(true);
    // A pixel size is counted in grid units here, because the painter is already scaled: size 10
    // on a picture of side 64 comes out 20 logical pixels high. A point size would also depend on
    // the screen's resolution.
    f.setPixelSize(int(size));
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, text);
}

void exposureProgram(QPainter &p)  // the mode dial with its "P"
{
    p.setPen(QPen(Outline, 1.4));
    p.setBrush(QColor(0x55, 0x5d, 0x6b));
    p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
    // Twelve ticks stand 30 degrees apart. Angle 0 points right and, since y grows downwards, the
    // ticks run clockwise: i = 3 gives 90 degrees and a tick from (16, 27) to (16, 29).
    for (int i = 0; i < 12; ++i) {
        const qreal a = qDegreesToRadians(30.0 * i);
        p.setPen(QPen(QColor(0xc8, 0xcc, 0xd4), 1.2));
        p.drawLine(QPointF(16 + 11 * std::cos(a), 16 + 11 * std::sin(a)), QPointF(16 + 13 * std::cos(a), 16 + 13 * std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The white disc has radius 9 and the ticks begin at radius 11, so they stay visible on the
    // dark ring around it.
    p.drawEllipse(QPointF(16, 16), 9, 9);
    QFont f(QStringLiteral("Sans Serif"));
    f.setBold(true);
    f.setPixelSize(13);
    p.setFont(f);
    p.setPen(Blue);
    p.drawText(QRectF(7, 7, 18, 18), Qt::AlignCenter, QStringLiteral("P"));
}

void exposureMode(QPainter &p)  // automatic or by hand: "A" over "M"
{
    plate(p);
    p.setPen(QPen(Outline, 1.2));
    // The diagonal runs from lower left to upper right and parts the upper left letter field from
    // the lower right one.
    p.drawLine(QPointF(6, 26), QPointF(26, 6));
    QFont f(QStringLiteral("Sans Serif"));
    f.setBold(true);
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(Blue);
    p.drawText(QRectF(3, 3, 14, 14), Qt::AlignCenter, QStringLiteral("A"));
    p.setPen(QColor(0xc0, 0x39, 0x2b));
    p.drawText(QRectF(15, 15, 14, 14), Qt::AlignCenter, QStringLiteral("M"));
}

void metering(QPainter &p)  // the frame with the weighted centre
{
    plate(p);
    p.setPen(QPen(Outline, 1.3));
    // Without this the frame and the circle would be filled with the gradient that plate() left
    // behind.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6, 8, 20, 16));
    p.drawEllipse(QPointF(16, 16), 5.5, 5.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    p.drawEllipse(QPointF(16, 16), 2.2, 2.2);
}

void focalLength(QPainter &p)  // a lens barrel with the zoom arrows
{
    QLinearGradient g(0, 9, 0, 23);
    g.setColorAt(0, QColor(0x6b, 0x73, 0x80));
    g.setColorAt(1, QColor(0x2b, 0x30, 0x38));
    p.setPen(QPen(Outline, 1.2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(4, 9, 18, 14), 2, 2);
    p.setBrush(QColor(0x8e, 0xc5, 0xf0));
    // The front glass begins at x 21 and the barrel ends at x 22, so it must be drawn after the
    // barrel to overlap its edge.
    p.drawEllipse(QRectF(21, 8, 6, 16));
    p.setPen(QPen(QColor(0xd0, 0xd4, 0xda), 1));
    for (qreal x : {8.0, 11.0, 14.0})
        p.drawLine(QPointF(x, 10), QPointF(x, 22));
    p.setPen(QPen(Blue, 1.6));
    p.drawLine(QPointF(5, 28), QPointF(27, 28));
    p.drawLine(QPointF(5, 28), QPointF(8, 26));
    p.drawLine(QPointF(27, 28), QPointF(24, 26));
}

void aperture(QPainter &p)  // six blades around the opening
{
    p.setPen(QPen(Outline, 1.4));
    p.setBrush(QColor(0x3a, 0x40, 0x4a));
    p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
    QPolygonF opening;
    // The corners start at 30 degrees, which puts one at the bottom (i = 1, 90 degrees) and one at
    // the top (i = 4, 270 degrees), with upright sides left and right.
    for (int i = 0; i < 6; ++i) {
        const qreal a = qDegreesToRadians(60.0 * i + 30);
        opening << QPointF(16 + 6.5 * std::cos(a), 16 + 6.5 * std::sin(a));
    }
    p.setPen(QPen(QColor(0x9a, 0xa3, 0xb0), 1));
    // Each blade edge leaves a corner of the opening and meets radius 13 about 52 degrees (0.9
    // rad) further round. That slant is what makes the six lines look like overlapping blades.
    for (int i = 0; i < 6; ++i) {
        const qreal a = qDegreesToRadians(60.0 * i + 30);
        p.drawLine(opening[i], QPointF(16 + 13 * std::cos(a + 0.9), 16 + 13 * std::sin(a + 0.9)));
    }
    QRadialGradient light(QPointF(14.5, 14.5), 7);
    light.setColorAt(0, Qt::white);
    light.setColorAt(1, QColor(0x8e, 0xc5, 0xf0));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPolygon(opening);
}

void focusPoint(QPainter &p)  // the four corners of the field with its point
{
    plate(p);
    p.setPen(QPen(Outline, 1.8, Qt::SolidLine, Qt::FlatCap));
    const qreal a = 7, b = 25, l = 5;
    for (const QPointF &c : {QPointF(a, a), QPointF(b, a), QPointF(a, b), QPointF(b, b)}) {
        // The signs turn both arms towards the centre at 16: corner (7, 7) gets arms to (12, 7)
        // and (7, 12), corner (25, 25) gets arms to (20, 25) and (25, 20).
        const qreal dx = c.x() < 16 ? l : -l, dy = c.y() < 16 ? l : -l;
        p.drawLine(c, c + QPointF(dx, 0));
        p.drawLine(c, c + QPointF(0, dy));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc0, 0x39, 0x2b));
    p.drawEllipse(QPointF(16, 16), 3, 3);
}

void shutterSpeed(QPainter &p)  // a stop watch
{
    p.setPen(QPen(Outline, 1.4));
    p.setBrush(QColor(0x55, 0x5d, 0x6b));
    // The button ends at y 5.5 and the case starts at y 6.5; the two outlines, each 1.4 wide,
    // close the gap between them.
    p.drawRect(QRectF(13.5, 2, 5, 3.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 18), 11.5, 11.5);
    p.setPen(QPen(Outline, 1));
    for (int i = 0; i < 12; ++i) {
        const qreal a = qDegreesToRadians(30.0 * i);
        p.drawLine(QPointF(16 + 9 * std::cos(a), 18 + 9 * std::sin(a)), QPointF(16 + 10.5 * std::cos(a), 18 + 10.5 * std::sin(a)));
    }
    p.setPen(QPen(QColor(0xc0, 0x39, 0x2b), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 18), QPointF(21, 12));
    p.setPen(QPen(Outline, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 18), QPointF(16, 11));
}

void exposureCompensation(QPainter &p)  // plus and minus on the split square
{
    p.setPen(QPen(Outline, 1.4));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(2, 2, 28, 28), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x40, 0x4a));
    // The dark triangle fills the lower right half, so the plus in the upper left is drawn with
    // the dark pen and the minus with a white one.
    p.drawPolygon(QPolygonF({QPointF(29, 3), QPointF(29, 29), QPointF(3, 29)}));
    p.setPen(QPen(Outline, 2.2));
    p.drawLine(QPointF(6, 10), QPointF(14, 10));
    p.drawLine(QPointF(10, 6), QPointF(10, 14));
    p.setPen(QPen(Qt::white, 2.2));
    p.drawLine(QPointF(18, 22), QPointF(26, 22));
}

void hyperfocal(QPainter &p)  // the infinity sign
{
    plate(p);
    QPainterPath path;
    // Two loops, right then left, each starting and ending at (16, 16). The control points (20,
    // 23) and (12, 9) lie on one straight line through that centre, so the stroke crosses it
    // without a kink; moving only one of them would bend it.
    path.moveTo(16, 16);
    path.cubicTo(20, 9, 28, 10, 28, 16);
    path.cubicTo(28, 22, 20, 23, 16, 16);
    path.cubicTo(12, 9, 4, 10, 4, 16);
    path.cubicTo(4, 22, 12, 23, 16, 16);
    p.setPen(QPen(Blue, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void onlineGlobe(QPainter &p)
{
    QRadialGradient sea(QPointF(12, 11), 16);
    sea.setColorAt(0, QColor(0x8e, 0xc5, 0xf0));
    sea.setColorAt(1, Blue);
    p.setPen(QPen(Outline, 1.3));
    p.setBrush(sea);
    p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 16), 6, 13.5);
    p.drawLine(QPointF(16, 2.5), QPointF(16, 29.5));
    p.drawLine(QPointF(2.5, 16), QPointF(29.5, 16));
    // At 6.5 above or below the centre the globe is about 11.8 wide to each side, so lines from x
    // 5 to x 27 end just inside its outline.
    p.drawLine(QPointF(5, 9.5), QPointF(27, 9.5));
    p.drawLine(QPointF(5, 22.5), QPointF(27, 22.5));
}

// The case numbers are the icon positions, so their order has to follow the value labels. Any
// other index yields an empty function, which drawn() answers with a null pixmap.
Painter painterFor(int index)
{
    switch (index) {
    case 0: return exposureProgram;
    case 1: return exposureMode;
    case 2: return metering;
    case 3: return focalLength;
    case 4: return aperture;
    case 5: return focusPoint;
    case 6: return shutterSpeed;
    case 7: return [](QPainter &p) { letters(p, QStringLiteral("ISO"), 10); };
    case 8: return exposureCompensation;
    case 9: return hyperfocal;
    case 10: return [](QPainter &p) { letters(p, QStringLiteral("WB"), 12, Blue); };
    case 11: return [](QPainter &p) { letters(p, QStringLiteral("AF"), 13, QColor(0xc0, 0x39, 0x2b)); };
    default: return {};
    }
}

QPixmap drawn(const Painter &paint, int side, qreal devicePixelRatio)
{
    if (!paint || side <= 0)
        return QPixmap();
    // The pixmap is sized in device pixels: side 24 at a ratio of 1.5 gives 36 x 36. With the
    // ratio set before the painter is opened, the painter counts in logical pixels, and the scale
    // below becomes 24 / 32 = 0.75.
    QPixmap pm(QSize(side, side) * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap has undefined contents, so it must be cleared before a symbol that does not
    // cover the whole square is drawn.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(side / 32.0, side / 32.0);
    paint(p);
    return pm;
}

}  // namespace

namespace CameraSymbols {

QPixmap symbol(int index, int side, qreal devicePixelRatio)
{
    return drawn(painterFor(index), side, devicePixelRatio);
}

QPixmap online(int side, qreal devicePixelRatio)
{
    return drawn(onlineGlobe, side, devicePixelRatio);
}

}  // namespace CameraSymbols
