// The window's layout: the preview keeps its aspect ratio, the window's width follows its
// height, and the splitter between the lists and the preview. The arithmetic is
// WindowLayout's, in twips; here it meets the screen's pixels.
#include "raderuzado/ui/frmWallpapers.h"

#include <QAction>
#include <QCoreApplication>
#include <QLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "common/ui/OuterPlacement.h"
#include "common/ui/modFormUtils.h"
#include "raderuzado/core/WindowLayout.h"
#include "raderuzado/ui/PictureBox.h"
#include "raderuzado/ui/PreviewBand.h"
#include "raderuzado/ui/SplitterLabel.h"
#include "raderuzado/ui/WallpaperMenus.h"

using modFormUtils::pixelsToTwipsX;
using modFormUtils::pixelsToTwipsY;
using modFormUtils::twipsToPixelsX;
using modFormUtils::twipsToPixelsY;

void frmWallpapers::connectLayoutHandlers()
{
    // The designed places until the settings give the splitter its own.
    PreviewBand::Places p;
    p.tabWidth = twipsToPixelsX(WindowLayout::SplitterMinX, this);
    p.labelLeft = p.tabWidth;
    p.labelWidth = twipsToPixelsX(165, this);
    p.previewLeft = twipsToPixelsX(WindowLayout::SplitterMinX + WindowLayout::SplitterGap, this);
    p.previewWidth = twipsToPixelsX(7920, this);
    m_band->setPlaces(p);

    connect(m_band, &PreviewBand::resized, this, &frmWallpapers::Form_Resize);
    connect(lblScrollHorizontal, &SplitterLabel::mouseDown, this, [this] { lblScrollHorizontal_MouseDown(); });
    connect(lblScrollHorizontal, &SplitterLabel::mouseMove, this,
            [this](int x) { lblScrollHorizontal_MouseMove(pixelsToTwipsX(x, this)); });
    connect(lblScrollHorizontal, &SplitterLabel::mouseUp, this, [this] { lblScrollHorizontal_MouseUp(); });
    for (int i = 0; i < int(menus->mnuBildverhaeltnis.size()); ++i) {
        QAction *entry = menus->mnuBildverhaeltnis[size_t(i)];
        entry->setEnabled(true);
        connect(entry, &QAction::triggered, this, [this, i] { mnuBildverhaeltnis_Click(i); });
    }
}

void frmWallpapers::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

int frmWallpapers::bandLeft() const
{
    return m_band->mapTo(this, QPoint(0, 0)).x();
}

std::optional<double> frmWallpapers::previewRatio() const
{
    return WindowLayout::ratioFromText(m_state.settings->text(QStringLiteral("Bildverhaeltnis")));
}

void frmWallpapers::Form_Resize()
{
    if (!m_band)
        return;
    PreviewBand::Places p = m_band->places();
    WindowLayout::ResizeInput in;
    in.minimized = isMinimized();
    in.maximized = isMaximized() || isFullScreen();
    // The middle band is what our layout leaves between the top band and the status bars;
    // the preview fills its height.
    const int bandHeight = pixelsToTwipsY(m_band->height(), this);
    in.innerWidth = pixelsToTwipsX(width(), this);
    in.innerHeight = WindowLayout::PreviewTop + bandHeight + in.staBarHeight + in.staExifHeight;
    in.tabWidth = pixelsToTwipsX(bandLeft() + p.tabWidth, this);
    in.previewHeight = bandHeight;
    in.previewWidth = pixelsToTwipsX(p.previewWidth, this);
    in.ratio = previewRatio();
    const WindowLayout::Resize r = WindowLayout::sizesAfterResize(in);
    if (!r.changed)
        return;
    if (r.previewWidth)
        p.previewWidth = twipsToPixelsX(*r.previewWidth, this);
    p.labelHeight = -1;  // as high as the preview
    m_band->setPlaces(p);

    const int checked = WindowLayout::checkedRatio(m_state.settings->text(QStringLiteral("Bildverhaeltnis")));
    for (int i = 0; i < int(menus->mnuBildverhaeltnis.size()); ++i)
        menus->mnuBildverhaeltnis[size_t(i)]->setChecked(i == checked);

    if (r.outerWidth)
        fitWindowWidth(*r.outerWidth);
    refreshPreviewSize();
}

void frmWallpapers::fitWindowWidth(int outerWidthTwips)
{
    if (m_placement->wanted().isValid()) {
        // Not placed yet: the width joins the outer rectangle that is placed with the frame.
        int outer = twipsToPixelsX(outerWidthTwips, this);
        if (const QScreen *s = screen())
            outer = std::min(outer, s->availableGeometry().width());
        m_placement->setWantedWidth(outer);
        return;
    }
    const int frame = isVisible() ? frameGeometry().width() - width() : 0;
    int target = twipsToPixelsX(outerWidthTwips, this) - frame;
    // Never wider than the screen: a tall window would otherwise reach past its edge.
    if (const QScreen *s = screen())
        target = std::min(target, s->availableGeometry().width() - frame);
    target = std::max(target, minimumWidth());
    m_wantedWidth = target;
    if (m_widthPending || std::abs(target - width()) <= 1)
        return;
    // After the running resize has ended: the window manager may still be sizing the window.
    m_widthPending = true;
    QTimer::singleShot(0, this, [this] {
        m_widthPending = false;
        if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
            return;
        if (std::abs(m_wantedWidth - width()) > 1)
            resize(m_wantedWidth, height());
    });
}

void frmWallpapers::lblScrollHorizontal_MouseDown()
{
    ScrollAktiv = true;
}

void frmWallpapers::lblScrollHorizontal_MouseMove(double X)
{
    if (!ScrollAktiv)
        return;
    PreviewBand::Places p = m_band->places();
    const int left = bandLeft();
    const std::optional<WindowLayout::SplitterMove> move =
        WindowLayout::splitterMove(pixelsToTwipsX(left + p.labelLeft, this), X, pixelsToTwipsX(width(), this));
    if (!move)
        return;
    // Until the release the preview takes the window's right part, whatever its ratio.
    p.previewLeft = twipsToPixelsX(move->previewLeft, this) - left;
    p.previewWidth = twipsToPixelsX(move->previewWidth, this);
    p.tabWidth = twipsToPixelsX(move->tabWidth, this) - left;
    m_band->setPlaces(p);
}

void frmWallpapers::lblScrollHorizontal_MouseUp()
{
    PreviewBand::Places p = m_band->places();
    const int left = bandLeft();
    const WindowLayout::SplitterRelease r = WindowLayout::splitterRelease(
        pixelsToTwipsX(left + p.previewLeft, this), pixelsToTwipsY(m_band->height(), this),
        pixelsToTwipsX(p.previewWidth, this), pixelsToTwipsX(left + p.tabWidth, this), previewRatio(),
        isMaximized() || isFullScreen());
    p.labelLeft = twipsToPixelsX(r.labelLeft, this) - left;
    ScrollAktiv = false;
    if (r.previewWidth)
        p.previewWidth = twipsToPixelsX(*r.previewWidth, this);
    p.labelHeight = -1;
    m_band->setPlaces(p);
    if (r.outerWidth)
        fitWindowWidth(*r.outerWidth);
    refreshPreviewSize();
}

void frmWallpapers::mnuBildverhaeltnis_Click(int Index)
{
    const QString text = WindowLayout::ratioText(Index);
    if (!text.isEmpty())
        m_state.settings->setText(QStringLiteral("Bildverhaeltnis"), text);
    Form_Resize();
}

void frmWallpapers::applySplitterAtStart(double scrollLeft, double scrollHeight)
{
    // Measured from the window's edge: the layout must have placed the band first.
    if (!isVisible()) {
        layout()->activate();
        // The scroll area places its viewport and the bands only when it gets its size.
        if (auto *scroll = qobject_cast<QScrollArea *>(centralWidget())) {
            QResizeEvent resize(scroll->size(), scroll->size());
            QCoreApplication::sendEvent(scroll, &resize);
        }
        m_band->parentWidget()->layout()->activate();
    }
    const WindowLayout::SplitterStart s = WindowLayout::splitterAtStart(scrollLeft, scrollHeight);
    const int left = bandLeft();
    int labelLeft = twipsToPixelsX(s.labelLeft, this) - left;
    // A splitter stored on a wider screen stays where it can be reached.
    if (const QScreen *screen = this->screen())
        labelLeft = std::min(labelLeft, screen->availableGeometry().width() - twipsToPixelsX(2000, this));
    PreviewBand::Places p = m_band->places();
    p.labelLeft = labelLeft;
    p.labelHeight = twipsToPixelsY(s.labelHeight, this);
    if (s.tabWidth && labelLeft > 0) {
        p.tabWidth = labelLeft;
        // The preview starts where a release of the splitter puts it, so that a click on
        // the splitter without a drag moves nothing.
        p.previewLeft = labelLeft + twipsToPixelsX(WindowLayout::SplitterGap, this);
    }
    m_band->setPlaces(p);
}

int frmWallpapers::splitterLeftTwips() const
{
    return pixelsToTwipsX(bandLeft() + m_band->places().labelLeft, this);
}

int frmWallpapers::splitterHeightTwips() const
{
    return pixelsToTwipsY(lblScrollHorizontal->height(), this);
}
