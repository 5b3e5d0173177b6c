// Geometry of the single-picture view, in twips.
#include <gtest/gtest.h>

#include "glassfold/core/ZoomView.h"

using ZoomView::Size;

// Checks the functions that size the enlarged picture, its box and the scroll bars. enlarged() and
// layout() turn window and picture sizes into a geometry, zoomed() supplies the next picture size,
// rangeEnd() makes a scroll bar maximum of the hidden twips, and scrolled() moves a bar's value
// within its range. The tests pass every size in as a number, so no window is needed.
TEST(ZoomView, EnlargedViewGrowsByTheSmallerGapAndKeepsTheProportions)
{
    const auto e = ZoomView::enlarged(12000, 9000, Size{5000, 3750});
    EXPECT_DOUBLE_EQ(e.box.width, 9150);   // dw 6900, dh 4150: both grow by 4150
    EXPECT_DOUBLE_EQ(e.box.height, 7900);
    EXPECT_NEAR(e.picture.width, 9150, 1);  // 4:3 inside the box, not stretched to it
    EXPECT_NEAR(e.picture.height, 6863, 1);
    EXPECT_EQ(e.layout.hMax, 0);
    EXPECT_DOUBLE_EQ(e.layout.hBarTop, 7900);
    EXPECT_DOUBLE_EQ(e.layout.vBarLeft, 9150);
    // A start larger than the window shrinks.
    const auto s = ZoomView::enlarged(4000, 3000, Size{5000, 5000});
    // Here dw is 4000 - 5000 - 100 = -1100 and dh is 3000 - 5000 - 1100 = -3100. The smaller one
    // counts, so both sides lose 3100.
    EXPECT_DOUBLE_EQ(s.box.width, 1900);
    EXPECT_DOUBLE_EQ(s.box.height, 1900);
}

TEST(ZoomView, LayoutTable)
{
    struct Case
    {
        const char *what;
        Size picture;
        bool natural;
        Size box;
        double vBarLeft, hBarWidth;
        int hMax, vMax;
    };
    // Window 12000 x 9000, file list 3525: the free width is 8475, the free height 7880.
    const Case cases[] = {
        {"small at natural size", {3000, 2000}, true, {3000, 2100}, 3000, 3000, 0, -100},
        {"small after a zoom step", {3000, 2000}, false, {3000, 2000}, 3000, 3000, 0, 0},
        {"exactly as high counts as too high", {3000, 7880}, true, {3000, 7880}, 3000, 3000, 0, 0},
        {"exactly as wide counts as too wide", {8475, 2000}, false, {8125, 2000}, 8125, 8375, 350, 0},
        {"wider and higher", {20000, 15000}, false, {8125, 7880}, 8125, 8375, 11875, 7120},
    };
    // A picture that is too wide gets a box of 8475 - 350 = 8125, and hMax is the hidden rest:
    // 20000 - 8125 = 11875. The 100 twips added at natural size are dropped once the height is
    // used up, so 7880 gives a box of 7880 and not 7980.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto l = ZoomView::layout(12000, 9000, 3525, c.picture, c.natural);
        EXPECT_DOUBLE_EQ(l.box.width, c.box.width);
        EXPECT_DOUBLE_EQ(l.box.height, c.box.height);
        EXPECT_DOUBLE_EQ(l.hBarTop, c.box.height);
        EXPECT_DOUBLE_EQ(l.vBarHeight, c.box.height);
        EXPECT_DOUBLE_EQ(l.vBarLeft, c.vBarLeft);
        EXPECT_DOUBLE_EQ(l.hBarWidth, c.hBarWidth);
        EXPECT_EQ(l.hMax, c.hMax);
        EXPECT_EQ(l.vMax, c.vMax);
    }
}

TEST(ZoomView, RangesBeyondSixteenBitsStayWhole)
{
    // 6000 pixels after 20 steps: far past 32767 twips; every part stays reachable.
    Size p{90000, 60000};
    for (int i = 0; i < 20; ++i)
        p = ZoomView::zoomed(p, true);
    const auto l = ZoomView::layout(12000, 9000, 3525, p, false);
    EXPECT_EQ(l.hMax, ZoomView::rangeEnd(p.width - 8125));
    EXPECT_GT(l.hMax, 1000000);
    // Cutting off the fraction would make 3 of 3.5, and rounding halves up would make 3 of 2.5, so
    // the pair pins the rule.
    EXPECT_EQ(ZoomView::rangeEnd(2.5), 2);  // halves to even
    EXPECT_EQ(ZoomView::rangeEnd(3.5), 4);
}

TEST(ZoomView, ZoomStepsKeepTheProportions)
{
    // Zooming out has to undo zooming in exactly. Adding 10 percent and then taking off 10
    // percent, for instance, would leave 3960 of 4000.
    const Size z = ZoomView::zoomed(ZoomView::zoomed(Size{4000, 3000}, true), false);
    EXPECT_NEAR(z.width, 4000, 1e-9);
    EXPECT_NEAR(z.height, 3000, 1e-9);
    const Size up = ZoomView::zoomed(Size{4000, 3000}, true);
    EXPECT_DOUBLE_EQ(up.width / up.height, 4000.0 / 3000.0);
}

TEST(ZoomView, ScrollKeysStopAtTheEnds)
{
    struct Case
    {
        int value, change, min, max, expected;
    };
    const Case cases[] = {
        {9700, 4000, 0, 10000, 10000},  // Page Down 300 short of the end
        {0, -300, 0, 5000, 0},          // Left at the start
        {200, -300, 0, 5000, 0},
        {600, 300, 0, 5000, 900},
        {0, 300, 0, 0, 0},              // nothing to scroll
    };
    // The sum is held inside the range: 9700 + 4000 = 13700 becomes 10000, and 200 - 300 = -100
    // becomes 0.
    for (const Case &c : cases)
        EXPECT_EQ(ZoomView::scrolled(c.value, c.change, c.min, c.max), c.expected) << c.value << " " << c.change;
}
