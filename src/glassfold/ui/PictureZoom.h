#pragma once
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include "glassfold/core/ZoomView.h"

class QFrame;
class QMainWindow;
class QScrollBar;
class ZoomImage;
struct GlassfoldWindowParts;

// The single-picture view over the page (Picture2 with Image2 and its scroll bars):
// enlarged or natural size, zoom steps, scrolling and closing. Its commands run whole, with
// no events run inside them: a click or key that comes meanwhile meets the finished view.
class PictureZoom : public QObject
{
    Q_OBJECT

public:
    explicit PictureZoom(GlassfoldWindowParts &parts);
    ~PictureZoom() override;

    void mnuBildVergroessern_Click();
    void mnuOriginalgroesse_Click();
    void mnuZoom0_Click();
    void mnuZoomPlus_Click();
    void mnuZoomMinus_Click();
    void Picture2_KeyDown(int KeyCode);
    bool EinzelansichtOffen() const;
    // The picture is gone (its list was deleted): the view keeps nothing of it.
    void forgetPicture();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadZoomPicture(QSize bound);
    void ensureZoomDetail();
    void zoomStep(bool larger);
    void zoomLayout(bool natural);
    void Finish(const ZoomView::Layout &l);
    ZoomView::FreeArea zoomFreeArea() const;
    void HScroll1_Change();
    void VScroll1_Change();
    void Image2_MouseDown(Qt::MouseButton Button, QPoint at);
    void closeSingleView();

    GlassfoldWindowParts &m_parts;
    QMainWindow &m_window;
    QFrame *Picture2 = nullptr;
    ZoomImage *Image2 = nullptr;
    QScrollBar *HScroll1 = nullptr;
    QScrollBar *VScroll1 = nullptr;
    QImage m_zoomPicture;         // the view's picture, decoded no larger than shown so far
    QString m_zoomPath;           // its file
    QSize m_zoomNatural;          // its own size, pixels: zoom 0 starts from it
    ZoomView::Size m_image2Size;  // Image2's size, twips
};
