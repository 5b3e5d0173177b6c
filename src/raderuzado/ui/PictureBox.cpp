/*
 * Draws the label's pixmap fitted into the contents area. pictureRect() works out the place anew
 * from the present size, and paintEvent() fills it with a scaled copy kept between paints. Both
 * take the pixmap from QLabel, which stays the only owner of the picture.
 */
#include "raderuzado/ui/PictureBox.h"

#include <QPainter>

#include "raderuzado/core/PictureDisplay.h"

PictureBox::PictureBox(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    // Ignored keeps a large pixmap's size hint from pushing the layout apart.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void PictureBox::setPicture(const QImage &image)
{
    if (image.isNull())
        clear();
    else
        setPixmap(QPixmap::fromImage(image));
}

QRect PictureBox::pictureRect() const
{
    const QPixmap pm = pixmap();
    if (pm.isNull())
        return QRect();
    const QRect box = contentsRect();
    const QSize shown = PictureDisplay::fitInside(pm.deviceIndependentSize().toSize(), box.size());
    QRect r(QPoint(0, 0), shown);
    r.moveCenter(box.center());
    return r;
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    const QPixmap pm = pixmap();
    if (pm.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect target = pictureRect();
    if (target.isEmpty())
        return;
    // Scaled once per size, smoothly, at the screen's own pixel density.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(target.size()) * ratio).toSize();
    // A new picture, box size or screen density makes the copy stale: a target of 400 by 300 at
    // ratio 1.5 needs 600 by 450 pixels.
    if (m_scaled.isNull() || m_scaledFrom != pm.cacheKey() || m_scaled.size() != pixels) {
        m_scaled = pm.size() == pixels ? pm : pm.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaled.setDevicePixelRatio(ratio);
        m_scaledFrom = pm.cacheKey();
    }
    painter.drawPixmap(target.topLeft(), m_scaled);
}
