#include "tagscope/ui/ClickLabel.h"

#include <QMouseEvent>

ClickLabel::ClickLabel(QWidget *parent) : ElidedLabel(parent) {}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT mouseDown();
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    Q_EMIT mouseUp();
    QLabel::mouseReleaseEvent(event);
    // The thumbnail's pressed look moves it by a pixel: a release at its edge still counts.
    if (rect().adjusted(-2, -2, 2, 2).contains(event->position().toPoint()))
        Q_EMIT clicked();
}
