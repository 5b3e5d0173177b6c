// The pictures a view decodes ahead: which are kept, at what size, and what a failed one says.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "glassfold/core/PicturesAhead.h"
#include "OrientedPicture.h"
#include "QtPrinters.h"

namespace {

class PicturesAheadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (int i = 0; i < 5; ++i)
            OrientedPicture::write(path(i), QSize(400 + 20 * i, 300), i % 2 ? 6 : 1);
    }
    QString path(int i) const { return dir.filePath(QStringLiteral("p%1.jpg").arg(i)); }
    QStringList paths(std::initializer_list<int> which) const
    {
        QStringList l;
        for (int i : which)
            l << path(i);
        return l;
    }
    // Every wanted picture decoded.
    static bool allReady(const PicturesAhead &ahead, const QStringList &wanted)
    {
        return QTest::qWaitFor(
            [&] {
                for (const QString &p : wanted)
                    if (!ahead.ready(p))
                        return false;
                return true;
            },
            10000);
    }

    QTemporaryDir dir;
    const PicturesAhead::Sizer natural = [](QSize) { return QSize(); };
};

}  // namespace

TEST_F(PicturesAheadTest, KeepsOnlyTheNearPicturesAndAtMostThree)
{
    PicturesAhead ahead;
    ahead.want(paths({0, 1, 2, 3}), natural, QStringLiteral("a"));
    ASSERT_TRUE(allReady(ahead, paths({0, 1, 2})));
    EXPECT_FALSE(ahead.ready(path(3)));  // a fourth is not kept
    EXPECT_EQ(ahead.decodedPaths(), paths({0, 1, 2}));
    const qint64 kept = ahead.ready(path(2))->image.cacheKey();

    // One step on: the picture left behind twice goes, the one kept is not decoded again.
    ahead.want(paths({2, 3, 1}), natural, QStringLiteral("a"));
    EXPECT_FALSE(ahead.ready(path(0)));
    ASSERT_TRUE(allReady(ahead, paths({2, 3, 1})));
    EXPECT_EQ(ahead.ready(path(2))->image.cacheKey(), kept);
    EXPECT_EQ(ahead.decodedPaths(), paths({2, 3, 1}));

    // Another sizing: decoded anew.
    ahead.want(paths({2}), [](QSize) { return QSize(100, 100); }, QStringLiteral("b"));
    EXPECT_EQ(ahead.wait(path(2)).image.size(), QSize(100, 100));
    EXPECT_EQ(ahead.decodedPaths(), paths({2}));
    EXPECT_TRUE(ahead.wait(path(4)).image.isNull());  // not wanted: nothing to wait for
}

TEST_F(PicturesAheadTest, ShowsTheSameUprightPictureAtTheShownSize)
{
    struct Case
    {
        int file;
        QSize shown;     // what the sizer asks for
        QSize decoded;
    } cases[] = {
        {0, QSize(), QSize(400, 300)},             // its own size
        {0, QSize(200, 150), QSize(200, 150)},     // reduced
        {0, QSize(201, 149), QSize(201, 149)},     // to the pixel the view draws
        {0, QSize(800, 600), QSize(400, 300)},     // never enlarged
        {1, QSize(210, 150), QSize(210, 150)},     // stored sideways
        {1, QSize(), QSize(420, 300)},
    };
    for (const Case &c : cases) {
        QSize asked;
        const PicturesAhead::Picture p = PicturesAhead::decode(path(c.file), [&](QSize n) {
            asked = n;
            return c.shown;
        });
        const QSize upright = c.file == 1 ? QSize(420, 300) : QSize(400, 300);
        EXPECT_EQ(asked, upright);
        EXPECT_EQ(p.natural, upright);
        EXPECT_EQ(p.image.size(), c.decoded) << c.shown.width() << "x" << c.shown.height();
        EXPECT_TRUE(OrientedPicture::isUpright(p.image)) << c.shown.width() << "x" << c.shown.height();
        EXPECT_TRUE(p.errText.isEmpty());
    }
}

TEST_F(PicturesAheadTest, AFileThatCannotBeShownGivesTheLoadersText)
{
    const QString missing = dir.filePath(QStringLiteral("gone.jpg"));
    PicturesAhead ahead;
    ahead.want({missing, path(0)}, natural, QString());
    const PicturesAhead::Picture p = ahead.wait(missing);
    EXPECT_TRUE(p.image.isNull());
    EXPECT_FALSE(p.natural.isValid());
    EXPECT_EQ(p.errText, QStringLiteral("Datei nicht vorhanden/verfügbar"));
    EXPECT_FALSE(ahead.wait(path(0)).image.isNull());  // the next one is not held up
}

TEST_F(PicturesAheadTest, SaysWhenAWantedPictureIsReady)
{
    PicturesAhead ahead;
    QStringList said;
    QObject::connect(&ahead, &PicturesAhead::decoded, [&](const QString &p) { said << p; });
    ahead.want(paths({0, 1}), natural, QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return said.size() == 2; }, 10000));
    EXPECT_EQ(said, paths({0, 1}));
}
