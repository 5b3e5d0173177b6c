#pragma once
#include <QImage>
#include <QWidget>

// The picture of the single view. It paints its picture scaled to its own size through the
// painter's transform, so a zoomed picture never exists as a scaled copy: only the part
// inside the viewport is drawn.
class ZoomImage : public QWidget
{
public:
    explicit ZoomImage(QWidget *parent);
    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
