/*
 * Decides where a window may stand by testing its top edge, taken as the title bar, against the
 * given screen areas. titleBarOnScreen moves a window only when no area holds that bar;
 * wholeOnScreen builds on its result and then shrinks the window through fitInside. Empty areas
 * are skipped throughout.
 */
#include "common/core/ScreenPlacement.h"

#include <algorithm>
#include <limits>

namespace ScreenPlacement {

namespace {

bool titleBarOn(const QRect &outer, const QRect &area)
{
    // QRect's bottom and right are inclusive, hence the + 1. With an area from 0 to 1079, a top of
    // 1040 still passes and 1041 does not.
    if (outer.top() < area.top() || outer.top() + TitleBarKeep > area.bottom() + 1)
        return false;
    const int overlap = std::min(outer.right(), area.right()) - std::max(outer.left(), area.left()) + 1;
    return overlap >= std::min(outer.width(), TitleBarKeep);
}

// Squared distance from a point to a rectangle (0 inside).
qint64 distance(const QPoint &p, const QRect &r)
{
    const qint64 dx = p.x() < r.left() ? r.left() - p.x() : (p.x() > r.right() ? p.x() - r.right() : 0);
    const qint64 dy = p.y() < r.top() ? r.top() - p.y() : (p.y() > r.bottom() ? p.y() - r.bottom() : 0);
    return dx * dx + dy * dy;
}

// The area the title bar lies on, else the one nearest to it; null without areas.
const QRect *areaOfTitleBar(const QRect &outer, const QList<QRect> &available, bool *on)
{
    const QRect *nearest = nullptr;
    qint64 best = std::numeric_limits<qint64>::max();
    // Nearness is measured from the middle of the top edge; at equal distance the earlier area in
    // the list wins.
    const QPoint title(outer.left() + outer.width() / 2, outer.top());
    *on = false;
    for (const QRect &area : available) {
        if (area.isEmpty())
            continue;
        if (titleBarOn(outer, area)) {
            *on = true;
            return &area;
        }
        if (const qint64 d = distance(title, area); d < best) {
            best = d;
            nearest = &area;
        }
    }
    return nearest;
}

}  // namespace

QRect titleBarOnScreen(const QRect &outer, const QList<QRect> &available)
{
    bool on = false;
    const QRect *nearest = areaOfTitleBar(outer, available, &on);
    if (on || !nearest)
        return outer;
    QRect r = outer;
    // The outer max wins, so a window wider than the area starts at its left edge. In an area from
    // 0 to 1919, a window 800 wide at 1900 moves to 1120.
    r.moveLeft(std::max(nearest->left(), std::min(outer.left(), nearest->right() + 1 - outer.width())));
    r.moveTop(std::max(nearest->top(), std::min(outer.top(), nearest->bottom() + 1 - outer.height())));
    return r;
}

QRect wholeOnScreen(const QRect &outer, const QList<QRect> &available)
{
    const QRect placed = titleBarOnScreen(outer, available);
    for (const QRect &area : available)
        if (!area.isEmpty() && titleBarOn(placed, area))
            return fitInside(placed, area);
    return placed;
}

QRect fitInside(const QRect &outer, const QRect &area)
{
    if (area.isEmpty())
        return outer;
    // The size is cut first because both moves below use it.
    QRect r(outer.topLeft(), outer.size().boundedTo(area.size()));
    r.moveLeft(std::max(area.left(), std::min(r.left(), area.right() + 1 - r.width())));
    r.moveTop(std::max(area.top(), std::min(r.top(), area.bottom() + 1 - r.height())));
    return r;
}

}  // namespace ScreenPlacement
