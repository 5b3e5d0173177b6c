/*
 * Computes the positions and sizes of the main window's parts as plain numbers, without touching a
 * control. Heights come first: the preview height follows from the window, its width from the
 * height and the ratio, and the outer width from both. Dragging the splitter ignores the ratio,
 * and releasing it applies the ratio again. An empty optional means that no new value is given.
 */
#include "raderuzado/core/WindowLayout.h"

#include "common/core/NumberText.h"

#include <algorithm>
#include <limits>

namespace WindowLayout {

namespace {

std::optional<int> nonNegative(int value)
{
    // A window too small for its parts gives a negative size, which is turned into no value.
    return value >= 0 ? std::optional<int>(value) : std::nullopt;
}

std::optional<int> widthFor(std::optional<double> ratio, int height)
{
    if (!ratio)
        return std::nullopt;
    return nonNegative(NumberText::whole(*ratio * height));
}

}  // namespace

const std::array<Ratio, 4> &ratios()
{
    static const std::array<Ratio, 4> r = {{
        {1.25, QStringLiteral("1 : 1,&25")},
        {1.33, QStringLiteral("1 : 1,&33")},
        {1.6, QStringLiteral("1 : 1,&60")},
        {1.78, QStringLiteral("1 : 1,&78")},
    }};
    return r;
}

QString ratioText(int index)
{
    if (index < 0 || index >= int(ratios().size()))
        return QString();
    return NumberText::formatLocale(ratios()[size_t(index)].value);
}

int checkedRatio(const QString &settingText)
{
    // Texts are compared, not numbers, so the setting must be spelled exactly as the current
    // locale writes the ratio.
    for (int i = 0; i < int(ratios().size()); ++i)
        if (ratioText(i) == settingText)
            return i;
    return -1;
}

std::optional<double> ratioFromText(const QString &settingText)
{
    const std::optional<double> v = NumberText::parseLenient(settingText);
    // Zero and negative ratios count as none, so no width is derived from them.
    if (!v || *v <= 0)
        return std::nullopt;
    return v;
}

Resize sizesAfterResize(const ResizeInput &in)
{
    Resize r;
    if (in.minimized)
        return r;
    r.changed = true;
    r.previewHeight = nonNegative(in.innerHeight - PreviewTop - in.staBarHeight - in.staExifHeight);
    // When no new height or width results, the present one stands in, so the sizes derived from it
    // below still have a base. With a ratio of 1.6, a height of 500 gives a width of 800.
    const int previewHeight = r.previewHeight.value_or(in.previewHeight);
    r.previewWidth = widthFor(in.ratio, previewHeight);
    const int previewWidth = r.previewWidth.value_or(in.previewWidth);
    r.tabHeight = nonNegative(previewHeight - FrameHeight);
    if (r.tabHeight)
        r.listHeight = nonNegative(*r.tabHeight - ListHeightInset);
    r.splitterHeight = previewHeight;
    // The outer width is left empty for a maximized window.
    if (!in.maximized)
        r.outerWidth = in.tabWidth + previewWidth + RightMargin;
    r.infoWidth = in.innerWidth;
    r.staExifWidth = in.innerWidth;
    r.staExifTop = in.innerHeight - in.staBarHeight - in.staExifHeight;
    return r;
}

SplitterRange splitterRange(int innerWidth)
{
    // Both ends are allowed positions. In a very narrow window max falls below min, and
    // splitterMove then refuses each position.
    return {SplitterMinX + 1, innerWidth - SplitterRightKeep - 1};
}

std::optional<SplitterMove> splitterMove(int labelLeft, double X, int innerWidth)
{
    // X is an offset from the label's left edge, so the sum is the position in the window.
    const int x = NumberText::whole(labelLeft + X);
    const SplitterRange range = splitterRange(innerWidth);
    if (x < range.min || x > range.max)
        return std::nullopt;
    SplitterMove m;
    m.previewLeft = x;
    // While dragging, the preview takes the room up to the right margin whatever the ratio says.
    m.previewWidth = innerWidth - x - RightMargin;
    m.tabWidth = x - SplitterGap;
    return m;
}

SplitterRelease splitterRelease(int previewLeft, int previewHeight, int previewWidth, int tabWidth,
                                std::optional<double> ratio, bool maximized)
{
    SplitterRelease r;
    // Puts the label back into the gap that splitterMove leaves between the lists and the preview.
    r.labelLeft = previewLeft - SplitterGap;
    r.previewWidth = widthFor(ratio, previewHeight);
    r.tabHeight = nonNegative(previewHeight - FrameHeight);
    if (r.tabHeight)
        r.listHeight = nonNegative(*r.tabHeight - ListHeightInset);
    // Without a ratio the dragged preview width is kept and counts towards the window's width.
    if (!maximized)
        r.outerWidth = tabWidth + r.previewWidth.value_or(previewWidth) + RightMargin;
    r.labelHeight = previewHeight;
    return r;
}

SplitterStart splitterAtStart(double scrollLeft, double scrollHeight)
{
    SplitterStart s;
    s.labelLeft = NumberText::whole(scrollLeft);
    s.labelHeight = NumberText::whole(scrollHeight);
    s.tabWidth = nonNegative(s.labelLeft);  // the lists start at the window's left edge
    s.previewLeft = s.labelLeft + PreviewOffsetAtStart;
    return s;
}

}  // namespace WindowLayout
