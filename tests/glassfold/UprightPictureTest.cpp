// Fitting a picture without changing its shape, and turning a picture by its orientation.
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "OrientedPicture.h"
#include "glassfold/core/PictureFit.h"
#include "glassfold/core/UprightPicture.h"

TEST(PictureFit, InsideAndShrunkKeepTheShape)
{
    struct Case
    {
        QSizeF picture, area, inside, shrunk;
    };
    // The expected sizes follow the smaller of the two side ratios. For 1280x800 in 1807x1010
    // these are 1.41 and 1.2625, so inside() is to give 1616x1010, while shrunk() never enlarges
    // and stays at 1280x800. A zero side in the picture or the area has to give 0x0.
    const Case cases[] = {
        {{800, 1200}, {1807, 1010}, {673.33, 1010}, {673.33, 1010}},   // portrait, higher than the area
        {{1280, 800}, {1807, 1010}, {1616, 1010}, {1280, 800}},       // fits: shrunk keeps it
        {{4000, 1000}, {1807, 1010}, {1807, 451.75}, {1807, 451.75}},  // wide: the width binds
        {{100, 100}, {300, 200}, {200, 200}, {100, 100}},
        {{0, 100}, {300, 200}, {0, 0}, {0, 0}},
        {{100, 100}, {0, 200}, {0, 0}, {0, 0}},
    };
    for (const Case &c : cases) {
        const QSizeF in = PictureFit::inside(c.picture, c.area);
        const QSizeF sh = PictureFit::shrunk(c.picture, c.area);
        // The tolerance absorbs the rounding in the table: 800 * 1010 / 1200 is 673.333...,
        // written there as 673.33.
        EXPECT_NEAR(in.width(), c.inside.width(), 0.01) << c.picture.width() << "x" << c.picture.height();
        EXPECT_NEAR(in.height(), c.inside.height(), 0.01) << c.picture.width() << "x" << c.picture.height();
        EXPECT_NEAR(sh.width(), c.shrunk.width(), 0.01) << c.picture.width() << "x" << c.picture.height();
        EXPECT_NEAR(sh.height(), c.shrunk.height(), 0.01) << c.picture.width() << "x" << c.picture.height();
    }
    // Half the free space goes before the picture: (300 - 100) / 2 = 100 and (200 - 50) / 2 = 75.
    EXPECT_EQ(PictureFit::centred({100, 50}, {300, 200}), QRectF(100, 75, 100, 50));
}

TEST(UprightPicture, SizeAndPixelsFollowTheOrientation)
{
    QTemporaryDir dir;
    // The four orientations without mirroring. 6 and 8 are quarter turns, and as the sides differ,
    // a forgotten swap would show up as 80x120.
    for (const int orientation : {1, 3, 6, 8}) {
        const QString path = dir.filePath(QStringLiteral("o%1.jpg").arg(orientation));
        OrientedPicture::write(path, {120, 80}, orientation);
        EXPECT_EQ(UprightPicture::size(path), QSize(120, 80)) << orientation;
        // Fresh for each picture, so the check for an empty error cannot be upset by an earlier
        // pass.
        QString error;
        const QImage image = UprightPicture::load(path, error);
        EXPECT_EQ(image.size(), QSize(120, 80)) << orientation;
        EXPECT_TRUE(OrientedPicture::isUpright(image)) << orientation;
        EXPECT_TRUE(error.isEmpty());
    }
    EXPECT_FALSE(UprightPicture::size(dir.filePath(QStringLiteral("missing.jpg"))).isValid());
    QString error;
    EXPECT_TRUE(UprightPicture::load(dir.filePath(QStringLiteral("missing.jpg")), error).isNull());
    EXPECT_FALSE(error.isEmpty());
}

// Every one of the eight orientations turns the pixels as the decoder's own turning does.
TEST(UprightPicture, TurnedMatchesTheDecoderForAllEightOrientations)
{
    QTemporaryDir dir;
    QImage stored(60, 40, QImage::Format_RGB32);
    // Red grows to the right and green downwards, so no two of the eight orientations give the
    // same picture. The factors keep the colours in range: at most 59 * 4 = 236 and 39 * 6 = 234.
    for (int y = 0; y < stored.height(); ++y)
        for (int x = 0; x < stored.width(); ++x)
            stored.setPixel(x, y, qRgb(x * 4, y * 6, (x < 20 && y < 10) ? 255 : 0));
    // The counter is a quint16 because the braces passed to shorts() allow no narrowing from an
    // int variable.
    for (quint16 orientation = 1; orientation <= 8; ++orientation) {
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        stored.save(&buffer, "JPEG", 100);
        TiffBuilder b(false);
        b.shorts(b.addIfd(), 274, {orientation});
        const QString path = dir.filePath(QStringLiteral("t%1.jpg").arg(orientation));
        TestSupport::writeBytes(path, TiffBuilder::splice(encoded, b.build()));
        QImageReader plain(path);
        // The pixels to turn are read back from the file, not taken from the drawn image, since
        // JPEG is lossy even at quality 100 and the comparison below is exact.
        const QImage asStored = plain.read().convertToFormat(QImage::Format_RGB32);
        QImageReader turning(path);
        turning.setAutoTransform(true);
        const QImage expected = turning.read().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(UprightPicture::turned(asStored, UprightPicture::orientation(path)), expected) << orientation;
    }
}
