#pragma once
#include <QLabel>
#include <QPixmap>

// The preview `imgBild`: shows its picture whole and in its proportions, centred in the
// box, however the box is shaped. The picture is the label's pixmap, so clearing the label
// clears the preview.
class PictureBox : public QLabel
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QImage &image);
    bool hasPicture() const { return !pixmap().isNull(); }
    // Where the picture is drawn, in the box's coordinates; empty without a picture.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_scaled;  // the pixmap at the size it was last drawn
    qint64 m_scaledFrom = 0;
};
