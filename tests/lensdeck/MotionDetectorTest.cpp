// The motion detector: the interval rule, the pixel count and the pairs of frames.
#include <QImage>
#include <gtest/gtest.h>

#include "lensdeck/core/MotionDetector.h"
#include "TestSupport.h"

namespace {

QImage frame(QColor colour, int w = 64, int h = 48)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

}  // namespace

TEST(MotionDetector, IntervalRule)
{
    const std::pair<int, int> cases[] = {{-5, 500},  {0, 500},     {1, 1000},    {359, 1000}, {360, 2000},
                                         {999, 2000}, {1000, 5000}, {86400, 5000}};
    for (const auto &[seconds, ms] : cases)
        EXPECT_EQ(MotionDetector::timerIntervalMs(seconds), ms) << seconds;
}

TEST(MotionDetector, IdenticalFramesNeverCountAndOnePixelCounts)
{
    const QImage a = frame(QColor(10, 120, 200));
    const QByteArray ra = MotionDetector::reduce(a);
    ASSERT_EQ(ra.size(), 64 * 48);
    EXPECT_EQ(MotionDetector::countDifferences(ra, MotionDetector::reduce(a.copy()), 0), 0);

    QImage b = a.copy();
    b.setPixelColor(5, 5, Qt::white);
    EXPECT_EQ(MotionDetector::countDifferences(ra, MotionDetector::reduce(b), 0), 1);
    // A shade too small for the palette is no motion (camera noise).
    QImage c = a.copy();
    c.setPixelColor(5, 5, QColor(12, 121, 199));
    EXPECT_EQ(MotionDetector::countDifferences(ra, MotionDetector::reduce(c), 0), 0);
    // Each channel goes to its nearest of the levels 0, 51, ... 255.
    EXPECT_EQ(MotionDetector::reduce(frame(QColor(25, 26, 255), 1, 1)), QByteArray(1, char(0 * 36 + 1 * 6 + 5)));
    EXPECT_EQ(MotionDetector::reduce(frame(QColor(230, 229, 76), 1, 1)), QByteArray(1, char(5 * 36 + 4 * 6 + 1)));
}

TEST(MotionDetector, CountStopsPastThresholdOrCapAndMissingBytesCount)
{
    const QByteArray a(200000, 'a');
    const QByteArray b(200000, 'b');
    EXPECT_EQ(MotionDetector::countDifferences(a, b, 10), 11);
    EXPECT_EQ(MotionDetector::countDifferences(a, b, 100000), 100001);
    EXPECT_EQ(MotionDetector::countDifferences(a, b, 500000), 100001);
    // A shorter second array: each missing byte counts; a longer one's tail does not.
    EXPECT_EQ(MotionDetector::countDifferences(QByteArray("abcd"), QByteArray("ab"), 100), 2);
    EXPECT_EQ(MotionDetector::countDifferences(QByteArray("ab"), QByteArray("abcd"), 100), 0);
}

TEST(MotionDetector, PairsOfFramesOnceEveryCheckInterval)
{
    MotionDetector d;
    const QImage still = frame(Qt::darkGreen);
    QImage moved = still.copy();
    for (int x = 0; x < 10; ++x)
        moved.setPixelColor(x, 0, Qt::white);

    using K = MotionDetector::Tick;
    // Check interval 1 s, 1000 ms ticks.
    EXPECT_EQ(d.tick(0, still, 1, 5).kind, K::FirstFrame);
    MotionDetector::Tick t = d.tick(1000, moved, 1, 5);
    EXPECT_EQ(t.kind, K::Compared);
    EXPECT_EQ(t.differences, 6);  // stopped past the threshold
    EXPECT_TRUE(t.motion);
    EXPECT_EQ(d.tick(2000, still, 1, 5).kind, K::Waiting);  // not more than 1 s after
    EXPECT_EQ(d.tick(3000, still, 1, 5).kind, K::FirstFrame);
    t = d.tick(4000, still, 1, 5);
    EXPECT_EQ(t.kind, K::Compared);
    EXPECT_FALSE(t.motion);

    // Threshold 0: one differing pixel takes a photo; identical frames never do.
    MotionDetector z;
    QImage one = still.copy();
    one.setPixelColor(3, 3, Qt::white);
    z.tick(0, still, 0, 0);
    EXPECT_TRUE(z.tick(500, one, 0, 0).motion);
    z.tick(1000, still, 0, 0);
    EXPECT_FALSE(z.tick(1500, still, 0, 0).motion);
}
