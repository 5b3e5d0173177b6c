#pragma once
#include <QWidget>

class PictureBox;
class SplitterLabel;

// The window's middle band: the left column (camera panel above the list tabs), the
// splitter and the preview, side by side and each as high as the band. The window
// decides the places (pixels from the band's left edge); the band only puts the three
// there, and cuts off what would reach past its right edge.
class PreviewBand : public QWidget
{
    Q_OBJECT
public:
    PreviewBand(QWidget *leftColumn, QWidget *parent = nullptr);

    struct Places
    {
        int tabWidth = 0;     // the left column
        int labelLeft = 0;    // the splitter
        int labelWidth = 0;
        int labelHeight = -1; // -1: the band's height
        int previewLeft = 0;
        int previewWidth = 0;
    };
    const Places &places() const { return m_places; }
    void setPlaces(const Places &places);

    QWidget *leftColumn = nullptr;
    SplitterLabel *lblScrollHorizontal = nullptr;
    PictureBox *imgBild = nullptr;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void resized();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeAll();

    Places m_places;
};
