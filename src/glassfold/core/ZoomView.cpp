/*
 * Computes, in twips, where the picture's viewport and its two scroll bars go and how far each bar
 * scrolls. The box is settled first; the bars are placed from it, and a range is the picture's
 * side minus the box's side, passed through rangeEnd. A layout can then go through confined, which
 * shrinks it to the free area and works out both ranges again. The functions keep no state between
 * calls.
 */
#include "glassfold/core/ZoomView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "glassfold/core/PictureFit.h"

namespace ZoomView {

namespace {
constexpr double WindowMinusViewHeight = 1120;
constexpr double WideBoxMargin = 350;
constexpr double WideBarMargin = 100;
constexpr double NaturalExtraHeight = 100;
constexpr double GrowMarginWidth = 100;
constexpr double GrowMarginHeight = 1100;
}  // namespace

int rangeEnd(double difference)
{
    const double r = std::nearbyint(difference);  // default rounding: halves to even
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // Clamped before the cast, because converting a double outside int's range is undefined
    // behaviour.
    return int(std::clamp(r, lo, hi));
}

Layout layout(double windowWidth, double windowHeight, double listWidth, Size picture, bool natural)
{
    Layout l;
    const double vh = windowHeight - WindowMinusViewHeight;
    // With vh 8000, a picture 8000 high lands here and gives vMax 0; one 7900 high with `natural`
    // also gets a box of 8000, but vMax -100.
    if (vh <= picture.height)
        l.box.height = vh;
    else
        l.box.height = picture.height + (natural ? NaturalExtraHeight : 0);
    l.vBarHeight = l.box.height;
    l.hBarTop = l.box.height;

    const double aw = windowWidth - listWidth;
    // With aw 10000, a picture 10000 wide gets a box of 9650, a bottom bar of 9900 and hMax 350;
    // one 9800 wide keeps its full width and hMax 0.
    if (aw <= picture.width) {
        l.box.width = aw - WideBoxMargin;
        l.vBarLeft = aw - WideBoxMargin;
        l.hBarWidth = aw - WideBarMargin;
    } else {
        l.box.width = picture.width;
        l.vBarLeft = l.box.width;
        l.hBarWidth = l.box.width;
    }
    l.hMax = rangeEnd(picture.width - l.box.width);
    l.vMax = rangeEnd(picture.height - l.box.height);
    return l;
}

Enlarged enlarged(double windowWidth, double windowHeight, Size start)
{
    const double dw = windowWidth - GrowMarginWidth - start.width;
    const double dh = windowHeight - GrowMarginHeight - start.height;
    // Both sides grow by the same amount, not the same factor, so the box changes shape: 6000 x
    // 4000 with gaps of 6000 and 3000 becomes 9000 x 7000. A negative gap shrinks the box, hence
    // the floor at 0 below.
    const double g = dw <= dh ? dw : dh;
    Enlarged e;
    e.box = {std::max(0.0, start.width + g), std::max(0.0, start.height + g)};
    // The picture fills the box along one side and keeps its proportions.
    const QSizeF shown = PictureFit::inside(QSizeF(start.width, start.height), QSizeF(e.box.width, e.box.height));
    e.picture = {std::round(shown.width()), std::round(shown.height())};
    e.layout.box = e.box;
    e.layout.hBarTop = e.box.height;
    e.layout.vBarHeight = e.box.height;
    e.layout.vBarLeft = e.box.width;
    e.layout.hBarWidth = e.box.width;
    e.layout.hMax = rangeEnd(e.picture.width - e.box.width);
    e.layout.vMax = rangeEnd(e.picture.height - e.box.height);
    return e;
}

Layout confined(Layout l, Size picture, const FreeArea &free)
{
    const double t = free.barThickness;
    // Across: the box, then the vertical bar beside it, then the list.
    l.box.width = std::max(0.0, std::min(l.box.width, free.right - t));
    l.vBarLeft = std::max(0.0, std::min(l.vBarLeft, free.right - t));
    l.hBarWidth = std::max(0.0, std::min(l.hBarWidth, free.right));
    // Down: the box and both bars end above the status bar.
    l.box.height = std::max(0.0, std::min(l.box.height, free.bottom - free.boxTop));
    l.vBarHeight = std::max(0.0, std::min(l.vBarHeight, free.bottom - free.vBarTop));
    l.hBarTop = std::max(0.0, std::min(l.hBarTop, free.bottom - t));
    // Taken from the shrunk box; with the old ranges the picture's far edge could not be scrolled
    // into view.
    l.hMax = rangeEnd(picture.width - l.box.width);
    l.vMax = rangeEnd(picture.height - l.box.height);
    return l;
}

Size zoomed(Size picture, bool larger)
{
    const double f = larger ? Step : 1 / Step;
    return {picture.width * f, picture.height * f};
}

int scrolled(int value, int change, int min, int max)
{
    // Added as long long, since two ints near the limit would overflow. Value 90 with change 20
    // and max 100 gives 100, not 110.
    const long long v = (long long)value + change;
    if (v < min || v > max)
        return change < 0 ? min : max;
    return int(v);
}

}  // namespace ZoomView
