/*
 * Paints the current frame of a source, centred on black. A frameChanged signal just requests a
 * repaint; paintEvent fetches the picture itself, so several changes before one repaint cost one
 * drawing. The source is not owned here.
 */
#include "lensdeck/ui/PreviewBox.h"

#include <QPainter>

#include "lensdeck/core/FrameSource.h"

PreviewBox::PreviewBox(QWidget *parent) : QWidget(parent)
{
    // Qt need not clear the background first, because paintEvent fills the whole box; without that
    // fill, old pixels could stay.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewBox::setSource(FrameSource *source)
{
    // The old source is cut off first, or its frames would go on causing repaints.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (m_source)
        connect(m_source, &FrameSource::frameChanged, this, qOverload<>(&QWidget::update));
    update();
}

void PreviewBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const QImage frame = m_source ? m_source->currentFrame() : QImage();
    if (frame.isNull())
        return;
    // A 1280 x 720 frame in a 640 x 480 box becomes 640 x 360, with 60 black rows above and below.
    const QSize fitted = frame.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, frame);
}
