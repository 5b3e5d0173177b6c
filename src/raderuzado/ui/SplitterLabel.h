#pragma once
#include <QWidget>

// The splitter `lblScrollHorizontal` between the lists and the preview: a transparent
// strip with the west-east sizing pointer. It only reports the mouse; the window decides
// where things go. x is in pixels from the strip's own left edge.
class SplitterLabel : public QWidget
{
    Q_OBJECT
public:
    explicit SplitterLabel(QWidget *parent = nullptr);

Q_SIGNALS:
    void mouseDown(int x);
    void mouseMove(int x);
    void mouseUp(int x);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
