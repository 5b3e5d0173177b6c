#include "raderuzado/ui/PreviewBand.h"

#include <algorithm>

#include "raderuzado/ui/PictureBox.h"
#include "raderuzado/ui/SplitterLabel.h"

PreviewBand::PreviewBand(QWidget *left, QWidget *parent) : QWidget(parent), leftColumn(left)
{
    leftColumn->setParent(this);
    imgBild = new PictureBox(this);
    lblScrollHorizontal = new SplitterLabel(this);
    lblScrollHorizontal->raise();  // above the preview's left edge, which it overlaps
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PreviewBand::setPlaces(const Places &places)
{
    m_places = places;
    placeAll();
}

void PreviewBand::placeAll()
{
    const int h = height();
    const Places &p = m_places;
    leftColumn->setGeometry(0, 0, std::max(0, p.tabWidth), h);
    const int labelHeight = p.labelHeight < 0 ? h : std::min(p.labelHeight, h);
    lblScrollHorizontal->setGeometry(p.labelLeft, 0, p.labelWidth, std::max(0, labelHeight));
    // A preview wider than what is left of the band (a maximised window, a wide ratio)
    // is cut at the band's edge; its picture is then fitted into the part that shows.
    const int width = std::clamp(p.previewWidth, 0, std::max(0, this->width() - p.previewLeft));
    imgBild->setGeometry(p.previewLeft, 0, width, h);
}

QSize PreviewBand::sizeHint() const
{
    return QSize(m_places.previewLeft + m_places.previewWidth, leftColumn->sizeHint().height());
}

QSize PreviewBand::minimumSizeHint() const
{
    return QSize(0, leftColumn->minimumSizeHint().height());
}

void PreviewBand::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeAll();
    Q_EMIT resized();
}
