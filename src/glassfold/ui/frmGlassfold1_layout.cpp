// The layout when the size changes, and the splitter between the pictures and the list.
#include "glassfold/ui/frmGlassfold1.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

#include "common/ui/modFormUtils.h"
#include "glassfold/core/GlassfoldLayout.h"
#include "glassfold/ui/StatusPanels.h"
#include "platform/SettingsStore.h"

using namespace modFormUtils;

namespace {
constexpr int StaExifHeight = 315;
constexpr int StaBarHeight = 270;
}  // namespace

int frmGlassfold1::innerWidthTwips() const
{
    return pixelsToTwipsX(m_area->width(), this);
}

int frmGlassfold1::innerHeightTwips() const
{
    return pixelsToTwipsY(m_area->height(), this);
}

void frmGlassfold1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmGlassfold1::Form_Resize()
{
    if (isMinimized())
        return;
    const int W = innerWidthTwips();
    const int H = innerHeightTwips();
    // The two bars are docked at the top and the bottom edge.
    staExif->setGeometry(0, 0, m_area->width(), twipsToPixelsY(StaExifHeight, this));
    const int barHeight = twipsToPixelsY(StaBarHeight, this);
    staBar->setGeometry(0, m_area->height() - barHeight, m_area->width(), barHeight);
    const GlassfoldLayout::Resize r = GlassfoldLayout::sizesAfterResize(W, H, m_listWidth, StaBarHeight, StaExifHeight);
    m_splitterLeft = r.splitterLeft;
    const int top = twipsToPixelsY(GlassfoldLayout::ListTop, this);
    const int height = r.listHeight ? twipsToPixelsY(*r.listHeight, this) : filBilder->height();
    filBilder->setGeometry(twipsToPixelsX(r.listLeft, this), top, twipsToPixelsX(m_listWidth, this), height);
    picScrollH->setGeometry(twipsToPixelsX(r.splitterLeft, this), top,
                            std::max(1, twipsToPixelsX(GlassfoldLayout::SplitterWidth, this)), height);
    picScrollHB->setGeometry(twipsToPixelsX(m_dragBarLeft, this), top,
                             std::max(1, twipsToPixelsX(GlassfoldLayout::DragBarWidth, this)), height);
    picScrollH->raise();
    picScrollHB->raise();
    // A new size lays the page out again once the burst of size changes is over.
    if (m_ordnerGeoeffnet && m_bilderProSeite != 1)
        m_refill->start();
    fitSinglePicture();
}

bool frmGlassfold1::eventFilter(QObject *watched, QEvent *event)
{
    if (pageEvent(watched, event) || singleViewEvent(watched, event))
        return true;
    if (watched == picScrollH) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            picScrollH_MouseDown();
            return true;
        case QEvent::MouseMove:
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
    if (const auto x = GlassfoldLayout::dragBarLeft(m_splitterLeft, xTwips, innerWidthTwips())) {
        m_dragBarLeft = *x;
        picScrollHB->move(twipsToPixelsX(*x, this), picScrollHB->y());
    }
}

void frmGlassfold1::picScrollH_MouseUp()
{
    if (!m_splitterAktiv)
        return;
    const GlassfoldLayout::Drop d = GlassfoldLayout::drop(m_dragBarLeft, innerWidthTwips());
    m_listWidth = d.listWidth;
    m_settings.setValue(QStringLiteral("filBilderWidth"), QString::number(m_listWidth));
    picScrollHB->hide();
    m_splitterAktiv = false;
    Form_Resize();
}
