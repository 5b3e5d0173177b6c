#pragma once
#include <QList>
#include <QRect>

// Where a window's outer rectangle may stand at start, for every program's main window.
namespace ScreenPlacement {

// The stored outer rectangle (pixels) stays as it is while its title bar lies on one of
// the available screen areas: its top edge inside the area with room for TitleBarKeep
// pixels below it, and at least TitleBarKeep pixels of its width (or all of a narrower
// window) over the area. Otherwise it moves, keeping its size, into the area nearest to
// its title bar: as far inside as the area allows, top-left first. No area: unchanged.
inline constexpr int TitleBarKeep = 40;
QRect titleBarOnScreen(const QRect &outer, const QList<QRect> &available);

// titleBarOnScreen, and then no larger than the area its title bar stands on (moved inside
// it): a window stored on a larger screen, or at a smaller scale, fits the one it opens on.
QRect wholeOnScreen(const QRect &outer, const QList<QRect> &available);

// The outer rectangle made no larger than the area and moved, as little as it takes, inside
// it (top-left first). An empty area changes nothing.
QRect fitInside(const QRect &outer, const QRect &area);

}  // namespace ScreenPlacement
