// The window's layout: the preview keeps its aspect ratio, the window's width follows its
// height, and the splitter between the lists and the preview. The arithmetic is
// WindowLayout's, in twips; here it meets the screen's pixels.
#include "raderuzado/ui/LayoutCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "common/ui/modFormUtils.h"
#include "common/ui/OuterPlacement.h"
#include "raderuzado/core/WindowLayout.h"
#include "raderuzado/ui/DisplayCommands.h"
#include "raderuzado/ui/PictureBox.h"
#include "raderuzado/ui/PreviewBand.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/SplitterLabel.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "raderuzado/ui/WallpapersParts.h"

using modFormUtils::pixelsToTwipsX;
using modFormUtils::pixelsToTwipsY;
using modFormUtils::twipsToPixelsX;
using modFormUtils::twipsToPixelsY;

LayoutCommands::LayoutCommands(WallpapersParts &win) : win(win), m_state(win.state) {}

void LayoutCommands::connectEntries()
{
    connectLayoutHandlers();
    connectColumnHandlers();
    connectFontCommand();
}

void LayoutCommands::connectLayoutHandlers()
{
    // The designed places until the settings give the splitter its own.
    PreviewBand::Places p;
    p.tabWidth = twipsToPixelsX(WindowLayout::SplitterMinX, win.form);
    p.labelLeft = p.tabWidth;
    p.labelWidth = twipsToPixelsX(165, win.form);
    p.previewLeft = twipsToPixelsX(WindowLayout::SplitterMinX + WindowLayout::SplitterGap, win.form);
    p.previewWidth = twipsToPixelsX(7920, win.form);
    win.band->setPlaces(p);

    connect(win.band, &PreviewBand::resized, this, &LayoutCommands::Form_Resize);
    connect(win.lblScrollHorizontal, &SplitterLabel::mouseDown, this, [this] { lblScrollHorizontal_MouseDown(); });
    connect(win.lblScrollHorizontal, &SplitterLabel::mouseMove, this,
            [this](int x) { lblScrollHorizontal_MouseMove(pixelsToTwipsX(x, win.form)); });
    connect(win.lblScrollHorizontal, &SplitterLabel::mouseUp, this, [this] { lblScrollHorizontal_MouseUp(); });
    for (int i = 0; i < int(win.menus->mnuBildverhaeltnis.size()); ++i) {
        QAction *entry = win.menus->mnuBildverhaeltnis[size_t(i)];
        entry->setEnabled(true);
        connect(entry, &QAction::triggered, this, [this, i] { mnuBildverhaeltnis_Click(i); });
    }
}

int LayoutCommands::bandLeft() const
{
    return win.band->mapTo(win.form, QPoint(0, 0)).x();
}

std::optional<double> LayoutCommands::previewRatio() const
{
    return WindowLayout::ratioFromText(m_state.settings->text(QStringLiteral("Bildverhaeltnis")));
}

void LayoutCommands::Form_Resize()
{
    if (!win.band)
        return;
    PreviewBand::Places p = win.band->places();
    WindowLayout::ResizeInput in;
    in.minimized = win.form->isMinimized();
    in.maximized = win.form->isMaximized() || win.form->isFullScreen();
    // The middle band is what our layout leaves between the top band and the status bars;
    // the preview fills its height.
    const int bandHeight = pixelsToTwipsY(win.band->height(), win.form);
    in.innerWidth = pixelsToTwipsX(win.form->width(), win.form);
    in.innerHeight = WindowLayout::PreviewTop + bandHeight + in.staBarHeight + in.staExifHeight;
    in.tabWidth = pixelsToTwipsX(bandLeft() + p.tabWidth, win.form);
    in.previewHeight = bandHeight;
    in.previewWidth = pixelsToTwipsX(p.previewWidth, win.form);
    in.ratio = previewRatio();
    const WindowLayout::Resize r = WindowLayout::sizesAfterResize(in);
    if (!r.changed)
        return;
    if (r.previewWidth)
        p.previewWidth = twipsToPixelsX(*r.previewWidth, win.form);
    p.labelHeight = -1;  // as high as the preview
    win.band->setPlaces(p);

    const int checked = WindowLayout::checkedRatio(m_state.settings->text(QStringLiteral("Bildverhaeltnis")));
    for (int i = 0; i < int(win.menus->mnuBildverhaeltnis.size()); ++i)
        win.menus->mnuBildverhaeltnis[size_t(i)]->setChecked(i == checked);

    if (r.outerWidth)
        fitWindowWidth(*r.outerWidth);
    win.display->refreshPreviewSize();
}

void LayoutCommands::fitWindowWidth(int outerWidthTwips)
{
    if (win.placement->wanted().isValid()) {
        // Not placed yet: the width joins the outer rectangle that is placed with the frame.
        int outer = twipsToPixelsX(outerWidthTwips, win.form);
        if (const QScreen *s = win.form->screen())
            outer = std::min(outer, s->availableGeometry().width());
        win.placement->setWantedWidth(outer);
        return;
    }
    const int frame = win.form->isVisible() ? win.form->frameGeometry().width() - win.form->width() : 0;
    int target = twipsToPixelsX(outerWidthTwips, win.form) - frame;
    // Never wider than the screen: a tall window would otherwise reach past its edge.
    if (const QScreen *s = win.form->screen())
        target = std::min(target, s->availableGeometry().width() - frame);
    target = std::max(target, win.form->minimumWidth());
    m_wantedWidth = target;
    if (m_widthPending || std::abs(target - win.form->width()) <= 1)
        return;
    // After the running resize has ended: the window manager may still be sizing the window.
    m_widthPending = true;
    QTimer::singleShot(0, win.form, [this] {
        m_widthPending = false;
        if (win.form->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
            return;
        if (std::abs(m_wantedWidth - win.form->width()) > 1)
            win.form->resize(m_wantedWidth, win.form->height());
    });
}

void LayoutCommands::lblScrollHorizontal_MouseDown()
{
    ScrollAktiv = true;
}

void LayoutCommands::lblScrollHorizontal_MouseMove(double X)
{
    if (!ScrollAktiv)
        return;
    PreviewBand::Places p = win.band->places();
    const int left = bandLeft();
    const std::optional<WindowLayout::SplitterMove> move =
        WindowLayout::splitterMove(pixelsToTwipsX(left + p.labelLeft, win.form), X, pixelsToTwipsX(win.form->width(), win.form));
    if (!move)
        return;
    // Until the release the preview takes the window's right part, whatever its ratio.
    p.previewLeft = twipsToPixelsX(move->previewLeft, win.form) - left;
    p.previewWidth = twipsToPixelsX(move->previewWidth, win.form);
    p.tabWidth = twipsToPixelsX(move->tabWidth, win.form) - left;
    win.band->setPlaces(p);
}

void LayoutCommands::lblScrollHorizontal_MouseUp()
{
    PreviewBand::Places p = win.band->places();
    const int left = bandLeft();
    const WindowLayout::SplitterRelease r = WindowLayout::splitterRelease(
        pixelsToTwipsX(left + p.previewLeft, win.form), pixelsToTwipsY(win.band->height(), win.form),
        pixelsToTwipsX(p.previewWidth, win.form), pixelsToTwipsX(left + p.tabWidth, win.form), previewRatio(),
        win.form->isMaximized() || win.form->isFullScreen());
    p.labelLeft = twipsToPixelsX(r.labelLeft, win.form) - left;
    ScrollAktiv = false;
    if (r.previewWidth)
        p.previewWidth = twipsToPixelsX(*r.previewWidth, win.form);
    p.labelHeight = -1;
    win.band->setPlaces(p);
    if (r.outerWidth)
        fitWindowWidth(*r.outerWidth);
    win.display->refreshPreviewSize();
}

void LayoutCommands::mnuBildverhaeltnis_Click(int Index)
{
    const QString text = WindowLayout::ratioText(Index);
    if (!text.isEmpty())
        m_state.settings->setText(QStringLiteral("Bildverhaeltnis"), text);
    Form_Resize();
}

void LayoutCommands::applySplitterAtStart(double scrollLeft, double scrollHeight)
{
    // Measured from the window's edge: the layout must have placed the band first.
    if (!win.form->isVisible()) {
        win.form->layout()->activate();
        // The scroll area places its viewport and the bands only when it gets its size.
        if (auto *scroll = qobject_cast<QScrollArea *>(win.form->centralWidget())) {
            QResizeEvent resize(scroll->size(), scroll->size());
            QCoreApplication::sendEvent(scroll, &resize);
        }
        win.band->parentWidget()->layout()->activate();
    }
    const WindowLayout::SplitterStart s = WindowLayout::splitterAtStart(scrollLeft, scrollHeight);
    const int left = bandLeft();
    int labelLeft = twipsToPixelsX(s.labelLeft, win.form) - left;
    // A splitter stored on a wider screen stays where it can be reached.
    if (const QScreen *screen = win.form->screen())
        labelLeft = std::min(labelLeft, screen->availableGeometry().width() - twipsToPixelsX(2000, win.form));
    PreviewBand::Places p = win.band->places();
    p.labelLeft = labelLeft;
    p.labelHeight = twipsToPixelsY(s.labelHeight, win.form);
    if (s.tabWidth && labelLeft > 0) {
        p.tabWidth = labelLeft;
        // The preview starts where a release of the splitter puts it, so that a click on
        // the splitter without a drag moves nothing.
        p.previewLeft = labelLeft + twipsToPixelsX(WindowLayout::SplitterGap, win.form);
    }
    win.band->setPlaces(p);
}

int LayoutCommands::splitterLeftTwips() const
{
    return pixelsToTwipsX(bandLeft() + win.band->places().labelLeft, win.form);
}

int LayoutCommands::splitterHeightTwips() const
{
    return pixelsToTwipsY(win.lblScrollHorizontal->height(), win.form);
}
