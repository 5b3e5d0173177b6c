/*
 * Decides whether a picture is converted and at what size, through a chain of cases in which the
 * first match returns: no limit texts, the height flag, the width flag, two limits of 0, and last
 * the plain cut of each side. The sizes stay doubles until the return, so rounding to whole pixels
 * happens once.
 */
#include "dawnshift/core/SizeRule.h"

#include <algorithm>
#include <cmath>

#include "common/core/NumberText.h"

namespace SizeRule {

namespace {

// A limit text's number; below 0 counts as 0.
double limitValue(const QString &text)
{
    return std::max(0.0, NumberText::leadingNumber(text));
}

// Halves go to the even neighbour in the default rounding mode: 2.5 becomes 2, 3.5 becomes 4.
QSize rounded(double w, double h)
{
    return QSize(static_cast<int>(std::nearbyint(w)), static_cast<int>(std::nearbyint(h)));
}

}  // namespace

Decision decide(const QSizeF &measured, const Limits &limits, Variant variant)
{
    double w = std::max(0.0, measured.width());
    double h = std::max(0.0, measured.height());
    const QString heightText = limits.height.trimmed();
    const QString widthText = limits.width.trimmed();

    if (heightText.isEmpty() && widthText.isEmpty()) {
        if (variant == Variant::LastWallpaper)
            return {true, rounded(w, h)};
        return {false, rounded(w, h)};
    }

    const double heightLimit = limitValue(heightText);
    const double widthLimit = limitValue(widthText);

    // Asked before the width flag, which has no effect when both are on. 1000 x 500 with a height
    // limit of 1000 gives factor 0.5 and so 2000 x 1000; h > 0 keeps a zero out of the division.
    if (limits.heightProportional) {
        if (heightLimit > h && h > 0) {
            const double factor = h / heightLimit;
            h = heightLimit;
            w = w / factor;
        }
        return {true, rounded(w, h)};
    }
    if (limits.widthProportional) {
        if (widthLimit > w && w > 0) {
            const double factor = w / widthLimit;
            w = widthLimit;
            h = h / factor;
        }
        return {true, rounded(w, h)};
    }

    if (!heightText.isEmpty() && !widthText.isEmpty() && heightLimit == 0 && widthLimit == 0) {
        // No limit was ever set: keep the picture's shape and only keep it within 3840 x 2160.
        if (w > DefaultWidth || h > DefaultHeight) {
            // The tighter side decides: 7680 x 2160 gives min(0.5, 1) and so 3840 x 1080.
            const double scale = std::min(DefaultWidth / w, DefaultHeight / h);
            return {true, rounded(std::min<double>(DefaultWidth, w * scale), std::min<double>(DefaultHeight, h * scale))};
        }
        return {variant == Variant::LastWallpaper, rounded(w, h)};
    }

    if (!heightText.isEmpty() && heightLimit < h)
        h = heightLimit;
    if (!widthText.isEmpty() && widthLimit < w)
        w = widthLimit;
    // Height "0" beside an empty width turns 800 x 600 into 800 x 0; the loop makes that 800 x
    // 2160.
    if (variant == Variant::ChangeLoop) {
        if (w == 0)
            w = DefaultWidth;
        if (h == 0)
            h = DefaultHeight;
    }
    return {true, rounded(w, h)};
}

}  // namespace SizeRule
