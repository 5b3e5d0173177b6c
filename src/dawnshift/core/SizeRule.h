#pragma once
#include <QSize>
#include <QSizeF>
#include <QString>

// How the chosen picture is sized before it becomes the wallpaper, from Raderuzado's four
// maximum-size settings as Dawnshift applies them.
namespace SizeRule {

// Who sets the picture: the change loop, or the tray commands "letztes Wallpaper" and
// "Wallpaper reload". They differ where the limits are empty and where a side comes out 0.
enum class Variant { ChangeLoop, LastWallpaper, Reload };

struct Limits
{
    QString height;  // "maxBildhohe": empty is no limit
    QString width;   // "maxBildbreite"
    bool heightProportional = false;  // "maxBildhochProportional" is 1
    bool widthProportional = false;   // "maxBildbreitProportional" is 1
};

// Largest wallpaper when no limit was ever set.
inline constexpr int DefaultWidth = 3840;
inline constexpr int DefaultHeight = 2160;

struct Decision
{
    bool convert = false;  // false: the picture file itself is set
    QSize size;            // when converting; a side of 0 follows the other's proportion
};

// measured: the picture's size in pixels (empty when it could not be measured).
// - Both limits empty: the file itself (the "letztes Wallpaper" command converts it all the
//   same, at its own size).
// - A proportional flag only enlarges: a picture lower (narrower) than its limit is scaled
//   up to it keeping its proportions; a larger one keeps its size.
// - Plain limits cut each side on its own; the proportions are not kept. In the change
//   loop a side that comes out 0 becomes 3840 or 2160.
// - Both limits 0 (what missing settings read as): a picture larger than 3840 x 2160 is
//   reduced to fit inside it keeping its proportions; a smaller one is set as it is.
Decision decide(const QSizeF &measured, const Limits &limits, Variant variant);

}  // namespace SizeRule
