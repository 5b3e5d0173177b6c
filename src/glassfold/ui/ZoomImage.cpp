#include "glassfold/ui/ZoomImage.h"

#include <QPaintEvent>
#include <QPainter>

ZoomImage::ZoomImage(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ZoomImage::setPicture(const QImage &picture)
{
    m_picture = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    update();
}

void ZoomImage::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.fillRect(event->rect(), QColor(0x19, 0x19, 0x19));
    if (m_picture.isNull() || width() <= 0 || height() <= 0)
        return;
    p.setClipRect(event->rect());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(double(width()) / m_picture.width(), double(height()) / m_picture.height());
    // Only the source part under the exposed rectangle is drawn.
    const QRectF source = p.transform().inverted().mapRect(QRectF(event->rect())).adjusted(-1, -1, 1, 1)
                              .intersected(QRectF(m_picture.rect()));
    p.drawImage(source, m_picture, source);
}
