// The layout when the size changes, and the splitter between the pictures and the list.
#include "glassfold/ui/frmGlassfold1.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

#include "common/ui/modFormUtils.h"
#include "glassfold/core/GlassfoldLayout.h"
#include "glassfold/ui/GlassfoldStatusBars.h"
#include "glassfold/ui/GlassfoldWindowParts.h"
#include "glassfold/ui/PicturePages.h"
#include "glassfold/ui/StatusPanels.h"
#include "platform/SettingsStore.h"

using namespace modFormUtils;

namespace {
// Both heights are in twips, as are the list width and the splitter positions. They are converted
// to pixels just before a widget is placed.
constexpr int StaExifHeight = 315;
constexpr int StaBarHeight = 270;
}  // namespace

// Layout and dragging both measure the width here, so their positions refer to the same area and
// unit.
int frmGlassfold1::innerWidthTwips() const
{
    return pixelsToTwipsX(m_parts->area->width(), this);
}

void frmGlassfold1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmGlassfold1::Form_Resize()
{
    // A resize can arrive before the pages exist, and a minimized window has no useful size. In
    // both cases the last layout stays.
    if (isMinimized() || !m_pages)
        return;
    GlassfoldWindowParts &parts = *m_parts;
    const QWidget *area = parts.area;
    const int W = innerWidthTwips();
    const int H = pixelsToTwipsY(area->height(), this);
    // The two bars are docked at the top and the bottom edge.
    m_status->staExif->setGeometry(0, 0, area->width(), twipsToPixelsY(StaExifHeight, this));
    const int barHeight = twipsToPixelsY(StaBarHeight, this);
    m_status->staBar->setGeometry(0, area->height() - barHeight, area->width(), barHeight);
    const GlassfoldLayout::Resize r =
        GlassfoldLayout::sizesAfterResize(W, H, parts.listWidth, StaBarHeight, StaExifHeight);
    // The splitter's place is kept in twips because picScrollH_MouseMove adds to it while
    // dragging.
    m_splitterLeft = r.splitterLeft;
    const int top = twipsToPixelsY(GlassfoldLayout::ListTop, this);
    QListWidget *filBilder = parts.filBilder;
    QFrame *picScrollH = parts.picScrollH;
    // When the calculation gives no height, the list keeps the one it has.
    const int height = r.listHeight ? twipsToPixelsY(*r.listHeight, this) : filBilder->height();
    filBilder->setGeometry(twipsToPixelsX(r.listLeft, this), top, twipsToPixelsX(parts.listWidth, this), height);
    // The conversion may round a narrow width down to 0 pixels. At least one is kept, or the
    // splitter could be neither seen nor grabbed.
    picScrollH->setGeometry(twipsToPixelsX(r.splitterLeft, this), top,
                            std::max(1, twipsToPixelsX(GlassfoldLayout::SplitterWidth, this)), height);
    picScrollHB->setGeometry(twipsToPixelsX(m_dragBarLeft, this), top,
                             std::max(1, twipsToPixelsX(GlassfoldLayout::DragBarWidth, this)), height);
    picScrollH->raise();
    picScrollHB->raise();
    // The pages are told last, when the list and the splitter already have their new places.
    m_pages->windowResized();
}

// The splitter's three mouse events are handled here and stopped; everything else goes on to the
// base class.
bool frmGlassfold1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_parts->picScrollH) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            picScrollH_MouseDown();
            return true;
        case QEvent::MouseMove:
            // The x position is relative to the splitter, which stays put during the drag while
            // only the drag bar moves, so the origin doesn't shift under the mouse.
            picScrollH_MouseMove(pixelsToTwipsX(int(static_cast<QMouseEvent *>(event)->position().x()), this));
            return true;
        case QEvent::MouseButtonRelease:
            picScrollH_MouseUp();
            return true;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmGlassfold1::picScrollH_MouseDown()
{
    m_splitterAktiv = true;
    picScrollHB->show();
    picScrollHB->raise();
}

void frmGlassfold1::picScrollH_MouseMove(double xTwips)
{
    if (!m_splitterAktiv)
        return;
    // Without a value the bar stays at its last accepted place.
    if (const auto x = GlassfoldLayout::dragBarLeft(m_splitterLeft, xTwips, innerWidthTwips())) {
        m_dragBarLeft = *x;
        picScrollHB->move(twipsToPixelsX(*x, this), picScrollHB->y());
    }
}

// The drop turns the bar's position into a list width, which is saved and then laid out by
// Form_Resize. The width must be stored before that call, as the layout reads it from there.
void frmGlassfold1::picScrollH_MouseUp()
{
    if (!m_splitterAktiv)
        return;
    const GlassfoldLayout::Drop d = GlassfoldLayout::drop(m_dragBarLeft, innerWidthTwips());
    m_parts->listWidth = d.listWidth;
    m_parts->settings.setValue(QStringLiteral("filBilderWidth"), QString::number(d.listWidth));
    picScrollHB->hide();
    m_splitterAktiv = false;
    Form_Resize();
}
