/*
 * Converts between twips and pixels and keeps top-level windows on a screen. PositionForm gathers
 * the anchor, the work area and the form's outer size, shrinks a form that is too large through
 * FitToScreen, and leaves the final spot to placeBeside, which is pure arithmetic. frameOf
 * supplies the frame for windows the window system has not framed yet. Nothing is kept between
 * calls: each conversion depends on the screen of the widget passed in, so a value and its way
 * back need the same widget.
 */
#include "common/ui/modFormUtils.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>

#include "common/core/ScreenPlacement.h"

namespace {

const QScreen *screenOf(const QWidget *w)
{
    if (w) {
        if (QScreen *s = w->screen())
            return s;
    }
    return QGuiApplication::primaryScreen();
}

double dpiX(const QWidget *w)
{
    const QScreen *s = screenOf(w);
    return s ? s->logicalDotsPerInchX() : 96.0;
}

double dpiY(const QWidget *w)
{
    const QScreen *s = screenOf(w);
    return s ? s->logicalDotsPerInchY() : 96.0;
}

}  // namespace

namespace modFormUtils {

int twipsPerPixel(double logicalDpi)
{
    // The negated comparison also catches NaN, along with zero and negative values.
    if (!(logicalDpi > 0))
        return 15;
    // 120 dpi gives 12 and 110 dpi gives 13 (13.09 rounded). Above 2880 dpi the rounding would
    // reach 0, and twipsToPixels divides by this result.
    return std::max(1, int(std::lround(1440.0 / logicalDpi)));
}

int twipsToPixels(double twips, double logicalDpi)
{
    // The integer division drops the rest towards zero: at 96 dpi 100 twips are 6 pixels and -100
    // are -6. The way back is therefore lossy, 6 pixels being 90 twips.
    return int(std::lround(twips)) / twipsPerPixel(logicalDpi);
}

int pixelsToTwips(int pixels, double logicalDpi)
{
    return pixels * twipsPerPixel(logicalDpi);
}

int twipsToPixelsX(double twips, const QWidget *on) { return twipsToPixels(twips, dpiX(on)); }
int twipsToPixelsY(double twips, const QWidget *on) { return twipsToPixels(twips, dpiY(on)); }
int pixelsToTwipsX(int pixels, const QWidget *on) { return pixelsToTwips(pixels, dpiX(on)); }
int pixelsToTwipsY(int pixels, const QWidget *on) { return pixelsToTwips(pixels, dpiY(on)); }

QRect twipsRect(double left, double top, double width, double height, const QWidget *on)
{
    // Position and size are rounded separately, so the right edge can fall short of the converted
    // sum: left 10 and width 10 give 0 and 0 at 96 dpi, though 20 twips are 1 pixel.
    return QRect(twipsToPixelsX(left, on), twipsToPixelsY(top, on), twipsToPixelsX(width, on),
                 twipsToPixelsY(height, on));
}

QSize twipsSize(double width, double height, const QWidget *on)
{
    return QSize(twipsToPixelsX(width, on), twipsToPixelsY(height, on));
}

QPoint placeBeside(const QRect &anchor, const QSize &size, const QString &position, int gap,
                   const QRect &workArea)
{
    const int al = anchor.x(), at = anchor.y(), aw = anchor.width(), ah = anchor.height();
    const int w = size.width(), h = size.height();
    const QString where = position.toLower();
    // Both axes start centred, and a named side then replaces just one of them: "right" stays
    // centred vertically. The gap has no effect on a centred form.
    int x = al + (aw - w) / 2;
    int y = at + (ah - h) / 2;
    if (where == QLatin1String("right"))
        x = al + aw + gap;
    else if (where == QLatin1String("left"))
        x = al - w - gap;
    else if (where == QLatin1String("below"))
        y = at + ah + gap;
    else if (where == QLatin1String("above"))
        y = at - h - gap;

    // Right and bottom edge first, then left and top: a form larger than the work area
    // keeps its title bar on it.
    const int wl = workArea.x(), wt = workArea.y(), ww = workArea.width(), wh = workArea.height();
    // With a work area from 0 to 1920, a form 400 wide that wants to start at 1700 is pulled back
    // to 1520.
    if (x + w > wl + ww)
        x = wl + ww - w;
    if (y + h > wt + wh)
        y = wt + wh - h;
    if (x < wl)
        x = wl;
    if (y < wt)
        y = wt;
    return QPoint(x, y);
}

QMargins frameOf(const QWidget *window)
{
    // The handle is null until the native window exists, and all-zero margins are taken as not yet
    // reported, so both cases go on to the guess below.
    if (window && window->windowHandle()) {
        const QMargins known = window->windowHandle()->frameMargins();
        if (!known.isNull())
            return known;
    }
    if (!window || !window->isWindow() || (window->windowFlags() & Qt::FramelessWindowHint))
        return QMargins();
    // Not framed yet: a title bar about two lines of text high and thin borders.
    const int title = window->fontMetrics().height() * 2;
    return QMargins(4, title, 4, 4);
}

void FitToScreen(QWidget *window)
{
    if (!window)
        return;
    // pos() of a top-level window is the corner of its frame while size() leaves the frame out, so
    // the margins are added to get the rectangle the user sees.
    const QMargins frame = frameOf(window);
    const QRect outer(window->pos(), window->size().grownBy(frame));
    // No screen is found when the centre lies outside all of them; the window's own screen and
    // then the primary one stand in.
    const QScreen *screen = QGuiApplication::screenAt(outer.center());
    if (!screen)
        screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame's share is taken off first: an area of 1920 x 1040 with margins 4, 32, 4, 4 leaves
    // 1912 x 1004 for the contents. The minimum size is applied afterwards and so wins over the
    // screen.
    QSize client = window->size().boundedTo(area.size().shrunkBy(frame));
    client = client.expandedTo(window->minimumSize());
    if (client != window->size())
        window->resize(client);
    // Uses the reduced client size, not the old outer size, so that a window that has just shrunk
    // is not moved further than needed.
    const QRect fitted = ScreenPlacement::fitInside(QRect(outer.topLeft(), client.grownBy(frame)), area);
    if (fitted.topLeft() != outer.topLeft())
        window->move(fitted.topLeft());
}

void PositionForm(QWidget *form, const QWidget *anchor, const QString &position, int gap)
{
    if (!form)
        return;
    const QScreen *screen = nullptr;
    QRect anchorRect;
    if (anchor) {
        // The anchor may be a control inside a window; the form is placed beside the whole window,
        // frame included.
        const QWidget *win = anchor->window();
        anchorRect = win->frameGeometry();
        screen = QGuiApplication::screenAt(anchorRect.center());
        if (!screen)
            screen = win->screen();
    }
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QRect work;
    if (screen)
        work = screen->availableGeometry();
    if (!work.isValid() && screen)
        work = screen->geometry();
    if (!anchor)
        anchorRect = work;
    // Sized first, frame included, so that the place is reckoned for what shows.
    if (form->isWindow()) {
        const QSize outer = form->size().grownBy(frameOf(form));
        if (outer.width() > work.width() || outer.height() > work.height()) {
            // Moved before fitting because FitToScreen picks the screen from the window's own
            // position, which may still be on another screen than the anchor.
            form->move(work.topLeft());
            FitToScreen(form);
        }
    }
    form->move(placeBeside(anchorRect, form->frameGeometry().size(), position, gap, work));
}

}  // namespace modFormUtils
