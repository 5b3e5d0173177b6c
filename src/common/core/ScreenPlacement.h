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

// As titleBarOnScreen, after a window larger than the area of its title bar (or the
// nearest area) has been cut to that area's width or height, standing at its edge.
QRect fitOnScreen(const QRect &outer, const QList<QRect> &available);

}  // namespace ScreenPlacement
