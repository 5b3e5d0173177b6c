// A window placed by its stored outer rectangle: kept until the window shows normal, then
// applied, and asked for in the meantime as the place the settings get.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "common/ui/OuterPlacement.h"
#include "common/ui/modFormUtils.h"

namespace {

bool waitFor(const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

// Where twips (left, top, width, height) land in pixels on this screen.
QRect pixels(QWidget &w, double left, double top, double width, double height)
{
    return QRect(modFormUtils::twipsToPixelsX(left, &w), modFormUtils::twipsToPixelsY(top, &w),
                 modFormUtils::twipsToPixelsX(width, &w), modFormUtils::twipsToPixelsY(height, &w));
}

}  // namespace

TEST(OuterPlacement, KeepsThePlaceUntilTheWindowShowsNormal)
{
    const struct
    {
        const char *what;
        bool maximisedFirst;
    } cases[] = {{"shown normal", false}, {"shown maximised, then normal", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget w;
        OuterPlacement placement(w);
        if (c.maximisedFirst)
            w.setWindowState(Qt::WindowMaximized);
        placement.applyTwips(1500, 1200, 6000, 4500);
        const QRect wanted = pixels(w, 1500, 1200, 6000, 4500);
        ASSERT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(wanted));
        EXPECT_EQ(placement.wanted(), wanted);
        EXPECT_EQ(placement.outerGeometry(), wanted);  // what a save before the show keeps

        w.show();
        if (c.maximisedFirst) {
            QCoreApplication::processEvents();
            EXPECT_EQ(placement.wanted(), wanted);  // waits for the normal state
            w.showNormal();
        }
        ASSERT_TRUE(waitFor([&] { return !placement.wanted().isValid(); }));
        // The frame stands where the outer rectangle was stored.
        EXPECT_TRUE(waitFor([&] { return w.frameGeometry() == wanted; }));
        EXPECT_EQ(placement.outerGeometry(), w.frameGeometry());
    }
}

TEST(OuterPlacement, AWindowLargerThanTheScreenIsCutToIt)
{
    QWidget w;
    OuterPlacement placement(w);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    placement.applyTwips(0, 0, 15 * (area.width() + 400), 15 * (area.height() + 300));
    EXPECT_TRUE(area.contains(placement.wanted()));
    EXPECT_EQ(placement.wanted().size(), area.size());
}
