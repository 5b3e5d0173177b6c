/*
 * Turns presses, moves and releases on the strip into Qt signals carrying the rounded x position,
 * and keeps no state between them.
 */
#include "raderuzado/ui/SplitterLabel.h"

#include <QMouseEvent>

SplitterLabel::SplitterLabel(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::SplitHCursor);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

void SplitterLabel::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT mouseDown(qRound(event->position().x()));
    event->accept();
}

// By default Qt delivers moves only while a button is held.
void SplitterLabel::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT mouseMove(qRound(event->position().x()));
    event->accept();
}

void SplitterLabel::mouseReleaseEvent(QMouseEvent *event)
{
    Q_EMIT mouseUp(qRound(event->position().x()));
    event->accept();
}
