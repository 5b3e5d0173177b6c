// The window's layout: the preview's fixed ratio, the window width that follows it, the
// splitter and its limits, the aspect-ratio menu.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "common/ui/modFormUtils.h"
#include "raderuzado/core/WindowLayout.h"
#include "raderuzado/ui/CameraFrame.h"
#include "raderuzado/ui/SplitterLabel.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "WindowFixture.h"

using modFormUtils::pixelsToTwipsX;
using modFormUtils::twipsToPixelsX;

namespace {

// One resize can lead to another: a new height changes the preview, and the window width then
// follows it in a later event. Several passes let such a chain finish before a test measures;
// measuring straight after `resize` could catch a layout halfway through.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

}  // namespace

// The commands and stored settings work in twips, while Qt widgets report pixels, so the helpers
// convert before they compare. Expected sizes are worked out again from the live widgets, which
// keeps the tests independent of screen size and font.
class LayoutSplitterWindow : public WindowFixture
{
protected:
    // The collection has to be in place before `start()`, which reads it. Failure comes back as a
    // bool because gtest's ASSERT macros need a void function; callers wrap the call in
    // `ASSERT_TRUE`.
    bool startWindow()
    {
        copySampleCollection();
        if (!start())
            return false;
        settle();
        return true;
    }

    QWidget &w() { return *window; }
    // `x()` alone is relative to the direct parent. Mapping to the window makes the edges of
    // differently nested widgets comparable.
    int leftOf(const QWidget *child) { return child->mapTo(window.get(), QPoint(0, 0)).x(); }
    int previewLeft() { return leftOf(imgBild()); }
    int tabRight() { return leftOf(fraKamera()) + fraKamera()->width(); }
    // The parsed ratio is dereferenced unchecked, so the setting must hold a text that
    // `ratioFromText` accepts. Neither this nor `expectedWidth()` may be called once a test has
    // stored an unknown text.
    double ratio() { return *WindowLayout::ratioFromText(state->settings->text(QStringLiteral("Bildverhaeltnis"))); }
    // tab strip + preview + 400 twips, in pixels: the width the window takes, but never
    // more than the screen has.
    int expectedWidth()
    {
        // The sum is formed in twips and converted back once. At 96 dpi a pixel is 15 twips: a tab
        // edge at 400 pixels gives 6000, a preview 300 high at ratio 1.33 gives 4500 * 1.33 =
        // 5985, and with 400 more the total is 12385 twips, about 826 pixels.
        const int previewTwips = qRound(ratio() * modFormUtils::pixelsToTwipsY(imgBild()->height(), window.get()));
        const int rule = twipsToPixelsX(pixelsToTwipsX(tabRight(), window.get()) + previewTwips + 400, window.get());
        return std::min(rule, window->screen()->availableGeometry().width());
    }
    // The preview as wide as its ratio wants, as far as the band shows it.
    void expectPreviewRatio(double r)
    {
        const QWidget *preview = imgBild();
        const double wanted = r * preview->height();
        // When the window is capped at the screen width, the parent cuts the preview off, so the
        // room right of its left edge is the upper bound. Two pixels of tolerance absorb the twip
        // rounding.
        EXPECT_NEAR(preview->width(), std::min(wanted, double(preview->parentWidget()->width() - preview->x())), 2.0);
    }
    // X is an offset in twips from the label's left edge, not a window position, hence the `x -
    // label` in the callers. The button stays down afterwards; the caller must send `MouseUp`
    // itself.
    void drag(double X)
    {
        window->layoutCommands().lblScrollHorizontal_MouseDown();
        window->layoutCommands().lblScrollHorizontal_MouseMove(X);
    }
    int labelLeftTwips() { return pixelsToTwipsX(leftOf(lblScrollHorizontal()), window.get()); }
};

TEST_F(LayoutSplitterWindow, ThePreviewKeepsItsRatioAndTheWindowWidthFollowsIt)
{
    ASSERT_TRUE(startWindow());
    expectPreviewRatio(ratio());
    EXPECT_NEAR(w().frameGeometry().width(), expectedWidth(), 2);
    EXPECT_EQ(lblScrollHorizontal()->height(), imgBild()->height());

    // Taller: the preview grows both ways and the window with it.
    const int height = imgBild()->height();
    // All 150 added pixels are expected to go to the preview, since the other parts keep their
    // height. At ratio 1.33 it should become about 200 pixels wider.
    w().resize(w().width(), w().height() + 150);
    settle();
    EXPECT_EQ(imgBild()->height(), height + 150);
    expectPreviewRatio(ratio());
    EXPECT_NEAR(w().frameGeometry().width(), expectedWidth(), 2);

    // Dragging the right border: the width snaps back.
    const int width = w().width();
    // Width depends on the height and the tab edge, so a change of width alone has nothing to hold
    // it and is undone.
    w().resize(width + 300, w().height());
    settle();
    EXPECT_NEAR(w().width(), width, 2);
}

TEST_F(LayoutSplitterWindow, TheSplitterMovesOnlyStrictlyInsideItsLimits)
{
    ASSERT_TRUE(startWindow());
    const int inner = pixelsToTwipsX(w().width(), window.get());
    const int label = labelLeftTwips();
    const int left = previewLeft();
    const int tab = tabRight();
    // Both limits are tried as exact positions, so a comparison with "or equal" would fail here.
    // The checks run before the release, which proves that the move itself is refused. As nothing
    // shifts, the offset from `label` stays valid in every round.
    for (const int x : {WindowLayout::SplitterMinX, inner - WindowLayout::SplitterRightKeep, 1000, inner}) {
        drag(x - label);
        EXPECT_EQ(previewLeft(), left) << x;
        EXPECT_EQ(tabRight(), tab) << x;
        window->layoutCommands().lblScrollHorizontal_MouseUp();
        settle();
    }

    const int x = WindowLayout::SplitterMinX + 1500;
    // The label is measured afresh because the move handler takes its distance from where the
    // label is now.
    const int labelNow = labelLeftTwips();
    drag(x - labelNow);
    // One position sets two edges: the preview begins at x, and the tab strip ends `SplitterGap`
    // twips before it.
    EXPECT_EQ(previewLeft(), twipsToPixelsX(x, window.get()));
    EXPECT_EQ(tabRight(), twipsToPixelsX(x - WindowLayout::SplitterGap, window.get()));
    EXPECT_EQ(labelLeftTwips(), labelNow);  // the label stays until the release
    EXPECT_TRUE(window->layoutCommands().ScrollAktiv);
    window->layoutCommands().lblScrollHorizontal_MouseUp();
    settle();
    EXPECT_FALSE(window->layoutCommands().ScrollAktiv);
    // On release the label jumps to the tab strip's right edge, not to x. The window width then
    // has to follow the shifted tab edge.
    EXPECT_EQ(leftOf(lblScrollHorizontal()), twipsToPixelsX(x - WindowLayout::SplitterGap, window.get()));
    EXPECT_NEAR(w().frameGeometry().width(), expectedWidth(), 2);

    // A release without a move changes nothing.
    const QRect preview = imgBild()->geometry();
    window->layoutCommands().lblScrollHorizontal_MouseDown();
    window->layoutCommands().lblScrollHorizontal_MouseUp();
    settle();
    EXPECT_EQ(imgBild()->geometry(), preview);
}

TEST_F(LayoutSplitterWindow, TheSplitterSurvivesARestart)
{
    ASSERT_TRUE(startWindow());
    const int x = WindowLayout::SplitterMinX + 900;
    drag(x - labelLeftTwips());
    window->layoutCommands().lblScrollHorizontal_MouseUp();
    settle();
    const int tab = tabRight();
    const int label = leftOf(lblScrollHorizontal());
    exitCommand();
    // The stored number is the label position in twips, so the gap is already taken off. Storing x
    // instead would shift the splitter by one gap at each restart.
    EXPECT_EQ(storedSetting(QStringLiteral("ScrollLeft")), QString::number(x - WindowLayout::SplitterGap));

    // Plain `start()` is used here so that the sample is not copied again between the two runs.
    ASSERT_TRUE(start());
    settle();
    EXPECT_EQ(tabRight(), tab);
    EXPECT_EQ(leftOf(lblScrollHorizontal()), label);
    EXPECT_EQ(previewLeft(), twipsToPixelsX(x, window.get()));
}

TEST_F(LayoutSplitterWindow, TheRatioMenuStoresTheRatioAndChecksItsEntry)
{
    ASSERT_TRUE(startWindow());
    EXPECT_TRUE(mnuBildverhaeltnis(1)->isChecked());  // 1.33 by default
    mnuBildverhaeltnis(2)->trigger();
    settle();
    EXPECT_EQ(storedSetting(QStringLiteral("Bildverhaeltnis")), WindowLayout::ratioText(2));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(mnuBildverhaeltnis(i)->isChecked(), i == 2) << i;
    // The literal 1.6 is used instead of `ratio()`, so a wrong value behind entry 2 is noticed
    // too: a preview 300 pixels high must be 480 wide.
    expectPreviewRatio(1.6);
    EXPECT_NEAR(w().frameGeometry().width(), expectedWidth(), 2);

    // A text that is no ratio of the menu checks nothing, and the preview keeps its width.
    state->settings->setText(QStringLiteral("Bildverhaeltnis"), QStringLiteral("breit"));
    const int width = imgBild()->width();
    // The text was set directly, without the menu, so the layout is run by hand to make the window
    // read it.
    window->layoutCommands().Form_Resize();
    EXPECT_EQ(imgBild()->width(), width);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(mnuBildverhaeltnis(i)->isChecked()) << i;
}

TEST_F(LayoutSplitterWindow, TheWindowNeverGrowsPastTheScreen)
{
    ASSERT_TRUE(startWindow());
    // A preview this tall would want more width than a usual screen has, which brings the cap into
    // play.
    w().resize(w().width(), w().screen()->availableGeometry().height() * 3);
    settle();
    EXPECT_LE(w().frameGeometry().width(), w().screen()->availableGeometry().width());
    expectPreviewRatio(ratio());
}

TEST_F(LayoutSplitterWindow, AMinimisedWindowIsLeftAlone)
{
    ASSERT_TRUE(startWindow());
    const QRect preview = imgBild()->geometry();
    w().setWindowState(Qt::WindowMinimized);
    // The handler is called directly, without waiting for the window system to deliver a resize.
    window->layoutCommands().Form_Resize();
    EXPECT_EQ(imgBild()->geometry(), preview);
}
