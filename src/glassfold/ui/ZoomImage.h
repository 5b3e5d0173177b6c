#pragma once
#include <QImage>
#include <QWidget>

class QPainter;

// The picture of the single view. It paints its picture scaled to its own size through the
// painter's transform, so a zoomed picture never exists as a scaled copy: only the part
// inside the viewport is drawn.
class ZoomImage : public QWidget
{
public:
    explicit ZoomImage(QWidget *parent);
    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }
    // A line over the picture's corner, in plain text: why the picture is not shown as asked.
    void setNote(const QString &note);
    const QString &note() const { return m_note; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintPicture(QPainter &p, const QRect &exposed);

private:
    QImage m_picture;
    QString m_note;
};
