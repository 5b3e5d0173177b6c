// The main window's stored outer place and size: kept through start and Exit under a
// window manager, and a title bar that always starts on a screen.
#include <gtest/gtest.h>

#include "common/core/ScreenPlacement.h"
#include "raderuzado/core/WindowLayout.h"
#include "WindowManagerFixture.h"

namespace {

struct PlaceCase
{
    const char *name;
    QRect stored;
    QRect expected;
};

// The second screen begins at x 1600 and 100 pixels lower, so a place with y 50 can be on the
// first screen's level and still above the second.
const QRect Left(0, 0, 1600, 1000);
const QRect Right(1600, 100, 1280, 900);

}  // namespace

// A place is changed when too little of its title bar is reachable, not when the body hangs over.
// At x -900 a 1000 wide window still shows 100 pixels and stays; at -990 it shows 10 and moves to
// 0. Right of both screens it is pulled back to 1600 + 1280 - 1000 = 1880. The size is kept even
// when it exceeds the screen.
TEST(WindowPlacement, TitleBarOnScreen)
{
    const PlaceCase cases[] = {
        {"on the screen", {100, 50, 1000, 600}, {100, 50, 1000, 600}},
        {"bottom beyond the screen, title on it", {100, 900, 1000, 600}, {100, 900, 1000, 600}},
        {"mostly left of the screen, title partly on it", {-900, 50, 1000, 600}, {-900, 50, 1000, 600}},
        {"title above the screen", {100, -60, 1000, 600}, {100, 0, 1000, 600}},
        {"title in the last pixels of the screen", {100, 990, 1000, 600}, {100, 400, 1000, 600}},
        {"far left and above", {-2000, -900, 1000, 600}, {0, 0, 1000, 600}},
        {"title only over the edge pixels", {-990, 50, 1000, 600}, {0, 50, 1000, 600}},
        {"on the second screen", {1700, 200, 1000, 600}, {1700, 200, 1000, 600}},
        {"above the second screen, beside the first", {1800, 50, 1000, 600}, {1800, 100, 1000, 600}},
        {"right of every screen", {3500, 300, 1000, 600}, {1880, 300, 1000, 600}},
        {"larger than the screen it lands on", {-50, -50, 2000, 1200}, {0, 0, 2000, 1200}},
    };
    for (const PlaceCase &c : cases)
        EXPECT_EQ(ScreenPlacement::titleBarOnScreen(c.stored, {Left, Right}), c.expected) << c.name;
    // With no screens known there is nothing to move towards, so the place comes back unchanged.
    EXPECT_EQ(ScreenPlacement::titleBarOnScreen({-5000, -5000, 800, 600}, {}), QRect(-5000, -5000, 800, 600));
}

// Unlike titleBarOnScreen(), a bottom beyond the screen moves the window too: y 900 becomes 1000 -
// 600 = 400. Sizes are cut per direction, to the screen the window stands on: 1415 becomes 1000 on
// the first and 900 on the second.
TEST(WindowPlacement, WholeOnScreenCutsWhatIsLargerThanTheScreen)
{
    const PlaceCase cases[] = {
        {"fits: as titleBarOnScreen", {100, 50, 1000, 600}, {100, 50, 1000, 600}},
        {"fits but the bottom is beyond the screen", {100, 900, 1000, 600}, {100, 400, 1000, 600}},
        {"taller than the screen", {100, 50, 1000, 1415}, {100, 0, 1000, 1000}},
        {"wider than the screen", {-50, 50, 1918, 600}, {0, 50, 1600, 600}},
        {"larger both ways, title above it", {-50, -50, 2000, 1200}, {0, 0, 1600, 1000}},
        {"taller than the second screen it stands on", {1700, 200, 1000, 1415}, {1700, 100, 1000, 900}},
    };
    for (const PlaceCase &c : cases)
        EXPECT_EQ(ScreenPlacement::wholeOnScreen(c.stored, {Left, Right}), c.expected) << c.name;
    EXPECT_EQ(ScreenPlacement::wholeOnScreen({-5000, -5000, 800, 600}, {}), QRect(-5000, -5000, 800, 600));
}

TEST_F(WindowUnderWindowManager, StoredOuterGeometryRoundTripsThroughThreeStarts)
{
    // Stored values are 15 to the pixel: 3000 and 1500 give the place (200, 100), and 9840 gives
    // the height 656.
    home.writeSettings("WindowState=0\nFormLeft=3000\nFormTop=1500\nFormWidth=16455\nFormHeight=9840\n");
    QRect first;
    for (int start = 1; start <= 3; ++start) {
        const std::optional<WindowManagerDisplay::Window> shown = startAndEnd();
        ASSERT_TRUE(shown) << "start " << start;
        // With a null frame the next comparison could not tell the outer place from the inner one.
        EXPECT_FALSE(shown->frame.isNull());
        const QRect stored = storedOuter();
        // What is stored is the outer frame the window manager drew.
        EXPECT_EQ(stored, shown->outer()) << "start " << start;
        if (start == 1) {
            // Place and height as stored; the width follows the preview's aspect ratio.
            EXPECT_EQ(stored.topLeft(), QPoint(200, 100));
            EXPECT_EQ(stored.height(), 656);
            first = stored;
        }
        // Comparing with the first start, not the previous one, also catches a small drift that
        // adds up, such as a frame's height added at each start.
        EXPECT_EQ(stored, first) << "start " << start;
    }
}

TEST_F(WindowUnderWindowManager, AWindowStoredAboveTheScreenStartsWithItsTitleBarOnIt)
{
    // At 15 to the pixel this is (-2000, -60), left of and above the screen. Only the place may
    // change, so the height is still 656 after Exit.
    home.writeSettings("WindowState=0\nFormLeft=-30000\nFormTop=-900\nFormWidth=16455\nFormHeight=9840\n");
    const std::optional<WindowManagerDisplay::Window> shown = startAndEnd();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->outer().topLeft(), QPoint(0, 0));
    EXPECT_EQ(storedOuter().topLeft(), QPoint(0, 0));
    EXPECT_EQ(storedOuter().height(), 656);
}
