/*
 * Computes the places of the file list and splitter after a resize, during a drag and on its
 * release. The functions only return values, which the caller has to apply.
 */
#include "glassfold/core/GlassfoldLayout.h"

#include "common/core/NumberText.h"

namespace GlassfoldLayout {

Resize sizesAfterResize(int innerWidth, int innerHeight, int listWidth, int staBarHeight, int staExifHeight)
{
    Resize r;
    r.listLeft = innerWidth - listWidth;
    r.splitterLeft = r.listLeft - SplitterWidth + Overlap;
    const int height = innerHeight - staBarHeight - staExifHeight;
    if (height >= 0)
        r.listHeight = height;
    return r;
}

std::optional<int> dragBarLeft(int splitterLeft, double pointerX, int innerWidth)
{
    const int x = splitterLeft + NumberText::whole(pointerX);
    // Both limits strict: the list keeps 500 twips, the pictures a third of the window.
    if (3.0 * x > innerWidth && x < innerWidth - RightKeep)
        return x;
    return std::nullopt;
}

Drop drop(int dragBarLeft, int innerWidth)
{
    Drop d;
    d.splitterLeft = dragBarLeft;
    // Mirrors the resize formula: x 6000 in 11000 gives list left 6020 and width 4980, from which
    // sizesAfterResize returns 6000 again.
    d.listLeft = d.splitterLeft + SplitterWidth - Overlap;
    d.listWidth = innerWidth - d.listLeft;
    return d;
}

}  // namespace GlassfoldLayout
