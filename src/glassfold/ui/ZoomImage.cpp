/*
 * Paints a picture stretched to the widget's current size on a dark ground, with an optional note
 * on top. The setters store their value and schedule a repaint; they leave the widget's size
 * alone.
 */
#include "glassfold/ui/ZoomImage.h"

#include <QPaintEvent>
#include <QPainter>

ZoomImage::ZoomImage(QWidget *parent)
    : QWidget(parent)
{
    // Qt no longer clears the background, so paintEvent must fill the whole exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ZoomImage::setPicture(const QImage &picture)
{
    m_picture = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    update();
}

void ZoomImage::setNote(const QString &note)
{
    m_note = note;
    update();
}

void ZoomImage::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.fillRect(event->rect(), QColor(0x19, 0x19, 0x19));
    if (!m_picture.isNull()) {
        p.save();
        paintPicture(p, event->rect());
        p.restore();
    }
    if (!m_note.isEmpty()) {
        // On a strip of its own over the picture's top edge.
        const QRect strip(0, 0, width(), p.fontMetrics().height() + 8);
        p.fillRect(strip, QColor(0x19, 0x19, 0x19));
        p.setPen(QColor(0xAE, 0xAE, 0xAE));
        p.drawText(strip.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, m_note);
    }
}

void ZoomImage::paintPicture(QPainter &p, const QRect &exposed)
{
    if (width() <= 0 || height() <= 0)
        return;
    // Set before scaling, so it counts in widget pixels and cuts off the widened edge below.
    p.setClipRect(exposed);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // A picture 4000 wide in a widget 1000 wide scales by 0.25: exposed x 100 to 300 maps to
    // source 400 to 1200, widened to 399 to 1201 for smoothing.
    p.scale(double(width()) / m_picture.width(), double(height()) / m_picture.height());
    // Only the source part under the exposed rectangle is drawn.
    const QRectF source = p.transform().inverted().mapRect(QRectF(exposed)).adjusted(-1, -1, 1, 1)
                              .intersected(QRectF(m_picture.rect()));
    p.drawImage(source, m_picture, source);
}
