// Draws the two default pictures of the camera panel: a camera (111 x 77) and a lens
// (77 x 111), on white like the panel, written as JPEG.
// Build: g++ -std=c++20 -fPIC make_default_pictures.cpp $(pkg-config --cflags --libs Qt6Gui) -o make_default_pictures
// Run:   ./make_default_pictures <data folder>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

const QColor Body(0x3a, 0x3f, 0x47);
const QColor BodyLight(0x5b, 0x62, 0x6d);
const QColor Metal(0xb8, 0xbe, 0xc6);
const QColor Glass(0x2c, 0x4a, 0x6e);

void lensFront(QPainter &p, QPointF c, double r)
{
    p.setPen(QPen(QColor(0x22, 0x25, 0x2a), 1.5));
    p.setBrush(Metal);
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(0x1d, 0x20, 0x24));
    p.drawEllipse(c, r * 0.82, r * 0.82);
    QRadialGradient g(c - QPointF(r * 0.2, r * 0.25), r * 0.7);
    g.setColorAt(0, QColor(0x8f, 0xb6, 0xe0));
    g.setColorAt(0.5, Glass);
    g.setColorAt(1, QColor(0x10, 0x18, 0x24));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r * 0.62, r * 0.62);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(c - QPointF(r * 0.25, r * 0.28), r * 0.13, r * 0.09);
}

QImage camera()
{
    QImage img(111, 77, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient body(0, 18, 0, 70);
    body.setColorAt(0, BodyLight);
    body.setColorAt(1, Body);
    // Prism hump and shutter button.
    QPainterPath hump;
    hump.moveTo(38, 20);
    hump.lineTo(44, 8);
    hump.lineTo(67, 8);
    hump.lineTo(73, 20);
    hump.closeSubpath();
    p.setPen(QPen(QColor(0x22, 0x25, 0x2a), 1.5));
    p.setBrush(body);
    p.drawPath(hump);
    p.setBrush(Metal);
    p.drawRoundedRect(QRectF(14, 13, 14, 6), 2, 2);
    // Body with its grip.
    p.setBrush(body);
    p.drawRoundedRect(QRectF(6, 18, 99, 52), 8, 8);
    p.setBrush(Body);
    p.drawRoundedRect(QRectF(6, 18, 20, 52), 8, 8);
    // Flash window and the lens.
    p.setBrush(QColor(0xe8, 0xec, 0xf0));
    p.drawRoundedRect(QRectF(80, 24, 16, 8), 2, 2);
    lensFront(p, QPointF(57, 45), 21);
    return img;
}

QImage lens()
{
    QImage img(77, 111, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient barrel(8, 0, 69, 0);
    barrel.setColorAt(0, Body);
    barrel.setColorAt(0.45, BodyLight);
    barrel.setColorAt(1, Body);
    p.setPen(QPen(QColor(0x22, 0x25, 0x2a), 1.5));
    // Mount, barrel and the ribbed zoom ring, seen from the side, front at the top.
    p.setBrush(Metal);
    p.drawRect(QRectF(16, 92, 45, 10));
    p.setBrush(barrel);
    p.drawRoundedRect(QRectF(10, 30, 57, 64), 4, 4);
    p.setBrush(QColor(0x26, 0x29, 0x2e));
    p.drawRect(QRectF(10, 48, 57, 22));
    p.setPen(QPen(QColor(0x4a, 0x50, 0x58), 1));
    for (int x = 13; x < 67; x += 4)
        p.drawLine(QPointF(x, 49), QPointF(x, 69));
    p.setPen(QPen(QColor(0xc0, 0x1e, 0x1e), 2));
    p.drawLine(QPointF(11, 80), QPointF(66, 80));
    // Front element seen from slightly above.
    p.setPen(QPen(QColor(0x22, 0x25, 0x2a), 1.5));
    p.setBrush(Metal);
    p.drawRoundedRect(QRectF(6, 14, 65, 20), 4, 4);
    p.setBrush(QColor(0x1d, 0x20, 0x24));
    p.drawEllipse(QRectF(10, 9, 57, 16));
    QRadialGradient g(QPointF(32, 14), 24);
    g.setColorAt(0, QColor(0x8f, 0xb6, 0xe0));
    g.setColorAt(0.6, Glass);
    g.setColorAt(1, QColor(0x10, 0x18, 0x24));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QRectF(16, 11, 45, 12));
    return img;
}

}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const bool ok = camera().save(folder + QStringLiteral("/Kamera_default.jpg"), "JPG", 92)
                    && lens().save(folder + QStringLiteral("/Objektiv_default.jpg"), "JPG", 92);
    return ok ? 0 : 1;
}
