/*
 * Checks window placement at two levels. The arithmetic runs on plain rectangles with fixed
 * numbers, so it does not depend on the machine's screen. PositionForm and FitToScreen then run on
 * real widgets, with the expected positions worked out from the primary screen's available area.
 * At both levels a window that would leave the work area is moved back inside it.
 */
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include "common/core/ScreenPlacement.h"
#include "common/ui/modFormUtils.h"

using namespace modFormUtils;

// With a gap of 10, "right" starts at 100 + 600 + 10 = 710 and is centred on the other axis at 100
// + (400 - 200) / 2 = 200. The position word ignores case, and an unknown one such as "mitte"
// centres the box.
TEST(PositionForm, PlacesBesideTheAnchorAndClampsToTheWorkArea)
{
    const QRect work(0, 0, 1920, 1040);
    const QRect anchor(100, 100, 600, 400);
    const QSize box(300, 200);
    struct Case
    {
        QRect anchor;
        QSize size;
        const char *position;
        QRect work;
        QPoint expected;
    };
    const Case cases[] = {
        {anchor, box, "center", work, {250, 200}},
        {anchor, box, "right", work, {710, 200}},
        {anchor, box, "RIGHT", work, {710, 200}},
        {anchor, box, "Right", work, {710, 200}},
        {anchor, box, "left", work, {0, 200}},  // -210 clamped to the left edge
        {anchor, box, "below", work, {250, 510}},
        {anchor, box, "above", work, {250, 0}},  // -110 clamped to the top
        {anchor, box, "", work, {250, 200}},
        {anchor, box, "mitte", work, {250, 200}},
        {QRect(800, 400, 600, 400), box, "left", work, {490, 500}},
        {QRect(800, 100, 600, 400), box, "above", QRect(0, 0, 1920, 1040), {950, 0}},
        // At the right edge: flush with the work area, over the anchor.
        {QRect(1400, 100, 520, 400), box, "right", work, {1620, 200}},
        // Larger than the work area: its title bar stays on it.
        {anchor, QSize(2000, 1200), "center", work, {0, 0}},
        // A second monitor's work area.
        {QRect(2000, 50, 600, 400), box, "above", QRect(1920, 30, 1280, 1000), {2150, 30}},
        {QRect(2900, 300, 300, 300), box, "right", QRect(1920, 30, 1280, 1000), {2900, 350}},
    };
    // The left and top edges win when the box cannot fit: centring 2000x1200 gives (-600, -300),
    // which becomes (0, 0) and not 1920 - 2000 = -80. On the second monitor 2900 + 300 + 10 = 3210
    // is held at 1920 + 1280 - 300 = 2900.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(placeBeside(c.anchor, c.size, QString::fromLatin1(c.position), 10, c.work), c.expected);
    }
}

TEST(PositionForm, TwipsThroughTheLogicalDpi)
{
    // An inch has 1440 twips, so 96 dpi gives 1440 / 96 = 15 twips per pixel.
    EXPECT_EQ(twipsPerPixel(96), 15);
    EXPECT_EQ(twipsPerPixel(120), 12);
    EXPECT_EQ(twipsPerPixel(144), 10);
    EXPECT_EQ(twipsToPixels(4965, 96), 331);
    EXPECT_EQ(twipsToPixels(1905, 96), 127);
    EXPECT_EQ(twipsToPixels(14.6, 96), 1);  // rounded to 15 twips first
    EXPECT_EQ(twipsToPixels(29, 96), 1);    // the remainder is dropped
    // 6090 / 12 is 507.5, cut to 507.
    EXPECT_EQ(twipsToPixels(6090, 120), 507);
    EXPECT_EQ(pixelsToTwips(331, 96), 4965);
}

TEST(PositionForm, MovesTheWindowOnTheAnchorsScreen)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect work = screen->availableGeometry();
    QWidget anchor;
    anchor.setGeometry(work.x() + 20, work.y() + 30, 400, 300);
    QWidget form;
    form.resize(200, 100);
    PositionForm(&form, &anchor, QStringLiteral("center"), 10);
    EXPECT_EQ(form.pos(), QPoint(work.x() + 120, work.y() + 130));
    PositionForm(&form, &anchor, QStringLiteral("left"), 10);
    EXPECT_EQ(form.pos(), QPoint(work.x(), work.y() + 130));
    PositionForm(&form, &anchor, QStringLiteral("below"), 10);
    // Without a clamp the form lands 30 + 300 + 10 = 340 below the area's top. QRect::bottom() is
    // y + height - 1, hence the + 1 in the limit for a low screen.
    EXPECT_EQ(form.pos().y(), std::min(work.y() + 340, work.bottom() + 1 - 100));
}

TEST(FitToScreen, ARectangleShrinksToTheAreaAndMovesInside)
{
    const QRect area(0, 30, 1366, 738);
    const struct
    {
        const char *name;
        QRect outer;
        QRect expected;
    } cases[] = {
        {"inside already", {100, 100, 800, 600}, {100, 100, 800, 600}},
        {"too tall at its place", {1, 20, 1262, 855}, {1, 30, 1262, 738}},
        {"too wide and too tall", {600, 380, 1916, 1624}, {0, 30, 1366, 738}},
        {"past the right and bottom edges", {1000, 600, 800, 400}, {566, 368, 800, 400}},
        {"above and left of the area", {-200, -50, 300, 200}, {0, 30, 300, 200}},
    };
    // For the rectangle past both edges, x becomes 1366 - 800 = 566 and y becomes 30 + 738 - 400 =
    // 368, with the size kept.
    for (const auto &c : cases)
        EXPECT_EQ(ScreenPlacement::fitInside(c.outer, area), c.expected) << c.name;
    // A null area leaves nothing to fit into, so the rectangle comes back unchanged.
    EXPECT_EQ(ScreenPlacement::fitInside({5, 5, 10, 10}, QRect()), QRect(5, 5, 10, 10));
}

TEST(FitToScreen, AWindowLargerThanItsScreenEndsInsideItsAvailableArea)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    QWidget window;
    window.setMinimumSize(50, 50);
    window.move(area.left() + area.width() / 2, area.top() + area.height() / 2);
    window.resize(area.width() * 2, area.height() * 2);
    FitToScreen(&window);
    // pos() includes the window frame but size() does not, so the frame's margins are added before
    // the comparison with the area.
    const QRect outer(window.pos(), window.size().grownBy(frameOf(&window)));
    EXPECT_TRUE(area.contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
    // A window that fits stays as it is.
    window.resize(200, 150);
    window.move(area.topLeft() + QPoint(40, 60));
    FitToScreen(&window);
    EXPECT_EQ(window.size(), QSize(200, 150));
    EXPECT_EQ(window.pos(), area.topLeft() + QPoint(40, 60));
}
