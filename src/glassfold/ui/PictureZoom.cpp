// The single-picture view over the page: enlarged or natural size, zoom steps, scrolling
// and closing.
#include "glassfold/ui/PictureZoom.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

#include "common/ui/modFormUtils.h"
#include "glassfold/core/GlassfoldPages.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/core/UprightPicture.h"
#include "glassfold/core/ZoomView.h"
#include "glassfold/ui/GlassfoldMenus.h"
#include "glassfold/ui/GlassfoldPlacement.h"
#include "glassfold/ui/GlassfoldStatusBars.h"
#include "glassfold/ui/GlassfoldWindowParts.h"
#include "glassfold/ui/PicturePages.h"
#include "glassfold/ui/StatusPanels.h"
#include "glassfold/ui/ZoomImage.h"

using namespace modFormUtils;

namespace {
// All in twips, 1440 to the inch: at 96 dpi 15 make a pixel, so the bars are 16 pixels thick and
// the vertical one starts 2 pixels above the box.
constexpr double BoxTop = 330;
constexpr double VBarTop = 300;
constexpr double BarThickness = 240;
constexpr double EnlargedStart = 5000;
}  // namespace

// Image2 is a child of Picture2, so the box clips the part of the picture that sticks out. The
// bars are the box's siblings and can therefore lie on top of it. Everything stays hidden until
// Finish places and shows it.
PictureZoom::PictureZoom(GlassfoldWindowParts &parts)
    : m_parts(parts)
    , m_window(parts.window)
{
    Picture2 = new QFrame(parts.area);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAutoFillBackground(true);
    QPalette p = Picture2->palette();
    p.setColor(QPalette::Window, QColor(0x19, 0x19, 0x19));
    p.setColor(QPalette::WindowText, QColor(0xAE, 0xAE, 0xAE));
    Picture2->setPalette(p);
    Picture2->setFocusPolicy(Qt::StrongFocus);
    Picture2->installEventFilter(this);
    Picture2->hide();
    Image2 = new ZoomImage(Picture2);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->installEventFilter(this);
    Image2->hide();
    HScroll1 = new QScrollBar(Qt::Horizontal, parts.area);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    // Bar values and steps are twips, like the ranges Finish sets. Picture2_KeyDown uses the same
    // steps for the keys.
    HScroll1->setSingleStep(300);
    HScroll1->setPageStep(2000);
    HScroll1->hide();
    VScroll1 = new QScrollBar(Qt::Vertical, parts.area);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setSingleStep(300);
    VScroll1->setPageStep(4000);
    VScroll1->hide();
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });

    GlassfoldMenus *menus = parts.menus;
    menus->mnuBildVergroessern->setEnabled(true);
    menus->mnuOriginalgroesse->setEnabled(true);
    connect(menus->mnuBildVergroessern, &QAction::triggered, this, [this] { mnuBildVergroessern_Click(); });
    connect(menus->mnuOriginalgroesse, &QAction::triggered, this, [this] { mnuOriginalgroesse_Click(); });
    for (QAction *a : {menus->mnuZoomMinus, menus->mnuZoom0, menus->mnuZoomPlus})
        a->setEnabled(true);
    connect(menus->mnuZoomMinus, &QAction::triggered, this, [this] { mnuZoomMinus_Click(); });
    connect(menus->mnuZoom0, &QAction::triggered, this, [this] { mnuZoom0_Click(); });
    connect(menus->mnuZoomPlus, &QAction::triggered, this, [this] { mnuZoomPlus_Click(); });
}

PictureZoom::~PictureZoom() = default;

bool PictureZoom::EinzelansichtOffen() const
{
    // Asks whether the box would show within the window, so the answer does not depend on the
    // window itself being on screen.
    return Picture2 && Picture2->isVisibleTo(&m_window);
}

// An empty bound asks for the whole picture. The caller must have set m_zoomPath and m_zoomNatural
// for the same file. The result stays in m_zoomPicture, and the caller hands it to Image2, which
// is left empty here.
void PictureZoom::loadZoomPicture(QSize bound)
{
    // Copies of a QImage share their pixels, so this member has to let go as well as Image2 before
    // the memory is freed.
    m_zoomPicture = QImage();
    Image2->setPicture(QImage());  // the old picture goes before the new one is decoded
    Image2->setNote(QString());
    if (m_zoomPath.isEmpty())
        return;
    QString errText;
    m_zoomPicture = UprightPicture::load(m_zoomPath, errText, bound);
    if (m_zoomPicture.isNull() && UprightPicture::tooLarge(errText)) {
        // Too large to decode whole: a half, quarter or eighth as large as the limit
        // allows, drawn at the size asked for, and the view says so.
        const QSize within = UprightPicture::largestWithinLimit(m_zoomNatural);
        // An unchanged size would only repeat the decode that just failed; the picture then stays
        // null and the note says it is too large.
        if (within != m_zoomNatural)
            m_zoomPicture = UprightPicture::load(m_zoomPath, errText, within);
        Image2->setNote(m_zoomPicture.isNull() ? UprightPicture::tooLargeText(m_zoomNatural)
                                               : UprightPicture::shownReducedText(m_zoomNatural));
    }
    // The view draws in this format; converted in place, so the picture is held once.
    m_zoomPicture.convertTo(QImage::Format_ARGB32_Premultiplied);
    // The header gave no size, so the decoded picture's own size becomes the natural one. It stays
    // empty when decoding failed too.
    if (m_zoomNatural.isEmpty())
        m_zoomNatural = m_zoomPicture.size();
}

void PictureZoom::ensureZoomDetail()
{
    // A picture decoded for a smaller view is decoded again when a step shows it larger.
    if (m_zoomPicture.isNull() || m_zoomPicture.size() == m_zoomNatural || !Image2->note().isEmpty())
        return;
    // Decoded pixels are compared with device pixels: 9000 twips are 600 pixels at 96 dpi, and a
    // ratio of 1.5 makes that 900. A picture already large enough in both directions is kept, so
    // zooming out decodes nothing.
    const qreal ratio = m_window.devicePixelRatioF();
    const QSize wanted(int(twipsToPixelsX(m_image2Size.width, &m_window) * ratio),
                       int(twipsToPixelsY(m_image2Size.height, &m_window) * ratio));
    if (m_zoomPicture.width() >= wanted.width() && m_zoomPicture.height() >= wanted.height())
        return;
    // Once either side reaches the natural size, a bound would ask for an upscaled picture, so the
    // whole one is loaded. Otherwise the bound covers the wanted size in the picture's own
    // proportions: 4000x3000 wanted at 2000x1400 is decoded at 2000x1500.
    const bool whole = wanted.width() >= m_zoomNatural.width() || wanted.height() >= m_zoomNatural.height();
    loadZoomPicture(whole ? QSize() : m_zoomNatural.scaled(wanted, Qt::KeepAspectRatioByExpanding));
    Image2->setPicture(m_zoomPicture);
}

void PictureZoom::mnuBildVergroessern_Click()
{
    m_window.setCursor(Qt::WaitCursor);
    m_zoomPath = m_parts.pages->currentPicturePath();
    m_zoomNatural = m_zoomPath.isEmpty() ? QSize() : UprightPicture::size(m_zoomPath);
    // The window's size as far as the free area allows: the grown picture and its bars
    // stay left of the list and above the status bar.
    const QRect outer = m_parts.placement->outerGeometry();
    const ZoomView::FreeArea free = zoomFreeArea();
    // With free.right at 15000 the width is capped at 14860, and with free.bottom at 9000 the
    // height is capped at 9770. A smaller window counts with its own size.
    const double width = std::min<double>(pixelsToTwipsX(outer.width(), &m_window), free.right - BarThickness + 100);
    const double height = std::min<double>(pixelsToTwipsY(outer.height(), &m_window), free.bottom - BoxTop + 1100);
    // Called a second time with the decoded size when the header gave none. An empty size starts
    // from 0 by 0.
    const auto enlarged = [&](QSize natural) {
        // Fitted into the 5000-twips square as a thumbnail is fitted into its cell.
        QSize start(0, 0);
        if (!natural.isEmpty()) {
            start = GlassfoldPages::fit(pixelsToTwipsX(natural.width(), &m_window), pixelsToTwipsY(natural.height(), &m_window),
                                        int(EnlargedStart), m_parts.menus->mnuAlleBilderGleichGross->isChecked());
        }
        return ZoomView::enlarged(width, height, {double(start.width()), double(start.height())});
    };
    // Decoded at the size it is shown; a header without a size leaves the decoder to tell.
    const bool known = !m_zoomNatural.isEmpty();
    ZoomView::Enlarged e = enlarged(m_zoomNatural);
    const qreal ratio = m_window.devicePixelRatioF();
    const QSize shown(int(twipsToPixelsX(e.picture.width, &m_window) * ratio), int(twipsToPixelsY(e.picture.height, &m_window) * ratio));
    // Expanding keeps both sides at least as large as shown. An unknown size, or one that rounds
    // down to zero pixels, decodes the whole picture.
    loadZoomPicture(known && !shown.isEmpty() ? m_zoomNatural.scaled(shown, Qt::KeepAspectRatioByExpanding) : QSize());
    if (!known)
        e = enlarged(m_zoomPicture.size());
    // Finish sizes Image2 and confines the layout from this member, so it must be set before the
    // call.
    m_image2Size = e.picture;
    Image2->setPicture(m_zoomPicture);
    Finish(e.layout);
}

void PictureZoom::mnuOriginalgroesse_Click()
{
    m_zoomPath = m_parts.pages->currentPicturePath();
    m_zoomNatural = m_zoomPath.isEmpty() ? QSize() : UprightPicture::size(m_zoomPath);
    // Decoded whole at once, so the check for detail inside mnuZoom0_Click normally finds nothing
    // left to load.
    loadZoomPicture(QSize());
    mnuZoom0_Click();
    m_window.unsetCursor();
}

void PictureZoom::mnuZoom0_Click()
{
    m_window.setCursor(Qt::WaitCursor);
    // Starts from the file's own size, not from the decoded picture, which may be smaller: an
    // enlarged view decoded at 900 pixels still goes to 4000 when the file has 4000.
    // ensureZoomDetail reads the new size, so it runs after this.
    m_image2Size = ZoomView::Size{double(pixelsToTwipsX(m_zoomNatural.width(), &m_window)),
                                  double(pixelsToTwipsY(m_zoomNatural.height(), &m_window))};
    ensureZoomDetail();
    // ensureZoomDetail hands over a picture only when it loads one. After mnuOriginalgroesse_Click
    // or a closed view Image2 holds none, so it is set here in either case.
    Image2->setPicture(m_zoomPicture);
    zoomLayout(true);
}

void PictureZoom::mnuZoomPlus_Click()
{
    zoomStep(true);
}

void PictureZoom::mnuZoomMinus_Click()
{
    zoomStep(false);
}

void PictureZoom::zoomStep(bool larger)
{
    m_window.setCursor(Qt::WaitCursor);
    // Hidden until Finish shows them again, so no half-finished step is seen while the picture is
    // decoded and laid out.
    for (QWidget *w : std::initializer_list<QWidget *>{VScroll1, HScroll1, Image2, Picture2})
        w->hide();
    // The size changes first: both the detail check and the layout work from the new one.
    m_image2Size = ZoomView::zoomed(m_image2Size, larger);
    ensureZoomDetail();
    zoomLayout(false);
}

void PictureZoom::zoomLayout(bool natural)
{
    const QRect outer = m_parts.placement->outerGeometry();
    Finish(ZoomView::layout(pixelsToTwipsX(outer.width(), &m_window), pixelsToTwipsY(outer.height(), &m_window), m_parts.listWidth,
                            m_image2Size, natural));
}

ZoomView::FreeArea PictureZoom::zoomFreeArea() const
{
    // Measured from the placed controls, so the frame a window manager adds counts too.
    ZoomView::FreeArea free;
    const QFrame *splitter = m_parts.picScrollH;
    // The right limit is the splitter's left edge while the splitter shows, otherwise the full
    // width of the area.
    free.right = pixelsToTwipsX(splitter->isVisibleTo(&m_window) ? splitter->x() : m_parts.area->width(), &m_window);
    free.bottom = pixelsToTwipsY(m_parts.status->staBar->y(), &m_window);
    free.boxTop = BoxTop;
    free.vBarTop = VBarTop;
    free.barThickness = BarThickness;
    return free;
}

// Last step of every command that opens or resizes the view: it confines the layout to the free
// area, places box, bars and picture, scrolls back to the top left corner and takes the wait
// cursor away.
void PictureZoom::Finish(const ZoomView::Layout &laid)
{
    const ZoomView::Layout l = ZoomView::confined(laid, m_image2Size, zoomFreeArea());
    Picture2->setGeometry(twipsRect(0, BoxTop, l.box.width, l.box.height, &m_window));
    VScroll1->setGeometry(twipsRect(l.vBarLeft, VBarTop, BarThickness, l.vBarHeight, &m_window));
    HScroll1->setGeometry(twipsRect(0, l.hBarTop, l.hBarWidth, BarThickness, &m_window));
    Image2->resize(twipsToPixelsX(m_image2Size.width, &m_window), twipsToPixelsY(m_image2Size.height, &m_window));
    {
        // Without the blockers each changed value would run a change handler, moving the picture
        // and taking the focus in the middle of the layout. The move to 0, 0 below does their
        // work.
        const QSignalBlocker bh(HScroll1), bv(VScroll1);
        VScroll1->setValue(0);
        HScroll1->setValue(0);
        // A picture smaller than the box can give a negative maximum; it becomes 0, which leaves
        // the bar nothing to scroll.
        HScroll1->setRange(0, std::max(0, l.hMax));
        VScroll1->setRange(0, std::max(0, l.vMax));
    }
    Image2->move(0, 0);
    for (QWidget *w : std::initializer_list<QWidget *>{VScroll1, HScroll1, Image2, Picture2})
        w->show();
    // The bars reach over the box's lower edge; they stay on top of it.
    Picture2->raise();
    VScroll1->raise();
    HScroll1->raise();
    // The keys arrive through the event filter on Picture2, so the box needs the focus.
    Picture2->setFocus();
    m_window.unsetCursor();
}

void PictureZoom::HScroll1_Change()
{
    // The picture moves against the bar: at 96 dpi a value of 3000 twips puts its left edge at
    // -200 pixels. The other coordinate is kept, so the two bars work independently.
    Image2->move(-twipsToPixelsX(HScroll1->value(), &m_window), Image2->y());
    Picture2->setFocus();
}

void PictureZoom::VScroll1_Change()
{
    Image2->move(Image2->x(), -twipsToPixelsY(VScroll1->value(), &m_window));
    Picture2->setFocus();
}

void PictureZoom::Picture2_KeyDown(int KeyCode)
{
    if (!EinzelansichtOffen())
        return;
    // Moves the bar, not the picture: the bar's valueChanged then shifts Image2, so keys and mouse
    // take the same path. From 1000, Page Down asks for 4000 more, with the bar's limits passed
    // along.
    const auto step = [](QScrollBar *bar, int change) {
        bar->setValue(ZoomView::scrolled(bar->value(), change, bar->minimum(), bar->maximum()));
    };
    switch (KeyCode) {
    case Qt::Key_Backspace: mnuZoomMinus_Click(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: mnuZoom0_Click(); break;
    case Qt::Key_Escape: closeSingleView(); break;
    case Qt::Key_Space: mnuZoomPlus_Click(); break;
    case Qt::Key_PageUp: step(VScroll1, -VScroll1->pageStep()); break;
    case Qt::Key_PageDown: step(VScroll1, VScroll1->pageStep()); break;
    case Qt::Key_Left: step(HScroll1, -HScroll1->singleStep()); break;
    case Qt::Key_Up: step(VScroll1, -VScroll1->singleStep()); break;
    case Qt::Key_Right: step(HScroll1, HScroll1->singleStep()); break;
    case Qt::Key_Down: step(VScroll1, VScroll1->singleStep()); break;
    default: break;
    }
}

void PictureZoom::Image2_MouseDown(Qt::MouseButton Button, QPoint at)
{
    if (Button == Qt::LeftButton)
        closeSingleView();
    else if (Button == Qt::RightButton)
        m_parts.menus->mnuZoom->popup(at);
}

// Path and size go together with the pixels, so a later load finds no file and returns at once.
// The view is not hidden here.
void PictureZoom::forgetPicture()
{
    m_zoomPicture = QImage();
    m_zoomPath.clear();
    m_zoomNatural = QSize();
    Image2->setPicture(QImage());
    Image2->setNote(QString());
}

// Only Image2 gives up its picture; m_zoomPicture, the path and the natural size stay until the
// next load or forgetPicture.
void PictureZoom::closeSingleView()
{
    VScroll1->hide();
    HScroll1->hide();
    Image2->hide();
    Image2->setPicture(QImage());
    Picture2->hide();
}

bool PictureZoom::eventFilter(QObject *watched, QEvent *event)
{
    // Every key press on the box ends here, also one that Picture2_KeyDown has no use for.
    if (watched == Picture2 && event->type() == QEvent::KeyPress) {
        Picture2_KeyDown(static_cast<QKeyEvent *>(event)->key());
        return true;
    }
    // Only presses on the picture itself count; one on the bare box beside it neither closes the
    // view nor opens the menu.
    if (watched == Image2 && event->type() == QEvent::MouseButtonPress) {
        const auto *m = static_cast<QMouseEvent *>(event);
        Image2_MouseDown(m->button(), m->globalPosition().toPoint());
        return true;
    }
    return QObject::eventFilter(watched, event);
}
