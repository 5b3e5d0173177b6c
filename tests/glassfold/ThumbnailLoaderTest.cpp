// The shared thumbnail cache, the EXIF thumbnail and the decoding of one cell's picture.
#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "glassfold/core/ExifThumbnail.h"
#include "glassfold/core/ThumbnailCache.h"
#include "glassfold/core/ThumbnailLoader.h"
#include "QtPrinters.h"

namespace {

QByteArray jpegOf(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

void le16(QByteArray &b, quint32 v)
{
    b.append(char(v & 0xFF)).append(char(v >> 8 & 0xFF));
}
void le32(QByteArray &b, quint32 v)
{
    le16(b, v & 0xFFFF);
    le16(b, v >> 16);
}

// A JPEG with an EXIF block whose second directory points at `thumb`.
QByteArray withExifThumbnail(const QByteArray &jpeg, const QByteArray &thumb)
{
    QByteArray tiff("II*\0", 4);
    le32(tiff, 8);
    le16(tiff, 0);   // IFD0: no entries
    le32(tiff, 14);  // IFD1 follows
    le16(tiff, 2);
    const quint32 data = 14 + 2 + 2 * 12 + 4;
    le16(tiff, 0x201), le16(tiff, 4), le32(tiff, 1), le32(tiff, data);
    le16(tiff, 0x202), le16(tiff, 4), le32(tiff, 1), le32(tiff, quint32(thumb.size()));
    le32(tiff, 0);
    tiff += thumb;
    QByteArray app1("\xFF\xE1", 2);
    const int length = 2 + 6 + int(tiff.size());
    app1.append(char(length >> 8)).append(char(length & 0xFF));
    app1 += QByteArray("Exif\0\0", 6) + tiff;
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QSize half(QSize natural)
{
    return natural / 2;
}

}  // namespace

TEST(ThumbnailCache, NamesAndFlavours)
{
    const QByteArray uri = ThumbnailCache::uriOf(QStringLiteral("/home/anna/Meine Bilder/a b.jpg"));
    EXPECT_EQ(uri, QByteArray("file:///home/anna/Meine%20Bilder/a%20b.jpg"));
    EXPECT_EQ(ThumbnailCache::fileNameOf(uri),
              QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex()) + ".png");
    EXPECT_STREQ(ThumbnailCache::flavourFor(17)->folder, "normal");
    EXPECT_STREQ(ThumbnailCache::flavourFor(128)->folder, "normal");
    EXPECT_STREQ(ThumbnailCache::flavourFor(129)->folder, "large");
    EXPECT_STREQ(ThumbnailCache::flavourFor(1024)->folder, "xx-large");
    EXPECT_FALSE(ThumbnailCache::flavourFor(1025));
}

TEST(ThumbnailCache, WrittenThumbnailIsReadBackUntilThePictureChanges)
{
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/thumbnails");
    const QString picture = dir.path() + QStringLiteral("/a.jpg");
    ASSERT_TRUE(write(picture, jpegOf({400, 300}, Qt::blue)));
    const auto flavour = *ThumbnailCache::flavourFor(100);
    QImage thumb(128, 96, QImage::Format_RGB32);
    thumb.fill(Qt::green);
    ASSERT_TRUE(ThumbnailCache::write(root, QFileInfo(picture), flavour, thumb, {400, 300}));
    const QString file = root + QStringLiteral("/normal/") + ThumbnailCache::fileNameOf(ThumbnailCache::uriOf(picture));
    ASSERT_TRUE(QFileInfo(file).isFile());
    EXPECT_EQ(QFileInfo(file).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    EXPECT_EQ(QImage(file).text(QStringLiteral("Thumb::URI")), QString::fromUtf8(ThumbnailCache::uriOf(picture)));
    const auto hit = ThumbnailCache::read(root, QFileInfo(picture), flavour);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->image.size(), QSize(128, 96));
    EXPECT_EQ(hit->natural, QSize(400, 300));

    // A newer picture makes the thumbnail stale.
    QFile f(picture);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_FALSE(ThumbnailCache::read(root, QFileInfo(picture), flavour));
}

TEST(ThumbnailLoader, DecodesAtTheShownSizeAndFillsTheCache)
{
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/thumbnails");
    const QString picture = dir.path() + QStringLiteral("/a.jpg");
    ASSERT_TRUE(write(picture, jpegOf({800, 600}, Qt::blue)));

    const auto direct = ThumbnailLoader::load({picture, half, QString(), 400});
    EXPECT_EQ(direct.natural, QSize(800, 600));
    EXPECT_EQ(direct.image.size(), QSize(400, 300));

    const auto cold = ThumbnailLoader::load({picture, [](QSize) { return QSize(80, 60); }, root, 80});
    EXPECT_EQ(cold.image.size(), QSize(80, 60));
    const QString cached = root + QStringLiteral("/normal/") + ThumbnailCache::fileNameOf(ThumbnailCache::uriOf(picture));
    ASSERT_TRUE(QFileInfo(cached).isFile());
    EXPECT_EQ(QImage(cached).size(), QSize(128, 96));
    const auto warm = ThumbnailLoader::load({picture, [](QSize) { return QSize(80, 60); }, root, 80});
    EXPECT_EQ(warm.natural, QSize(800, 600));
    EXPECT_EQ(warm.image.size(), QSize(80, 60));

    // A small picture and a file that is no picture leave the cache alone.
    const QString small = dir.path() + QStringLiteral("/s.jpg");
    ASSERT_TRUE(write(small, jpegOf({50, 40}, Qt::red)));
    EXPECT_EQ(ThumbnailLoader::load({small, [](QSize n) { return n; }, root, 80}).image.size(), QSize(50, 40));
    const QString text = dir.path() + QStringLiteral("/t.jpg");
    ASSERT_TRUE(write(text, "no picture"));
    EXPECT_TRUE(ThumbnailLoader::load({text, half, root, 80}).image.isNull());
    EXPECT_TRUE(ThumbnailLoader::load({dir.path(), half, root, 80}).image.isNull());
    EXPECT_EQ(QDir(root + QStringLiteral("/normal")).entryList(QDir::Files).size(), 1);
}

TEST(ThumbnailLoader, UsesTheExifThumbnailWhenItIsLargeEnough)
{
    QTemporaryDir dir;
    const QString picture = dir.path() + QStringLiteral("/cam.jpg");
    const QByteArray thumb = jpegOf({160, 120}, Qt::red);
    ASSERT_TRUE(write(picture, withExifThumbnail(jpegOf({800, 600}, Qt::blue), thumb)));
    EXPECT_EQ(ExifThumbnail::fromFile(picture), thumb);
    EXPECT_TRUE(ExifThumbnail::fromJpegBytes(jpegOf({80, 60}, Qt::blue)).isEmpty());
    EXPECT_TRUE(ExifThumbnail::fromJpegBytes(QByteArray("\xFF\xD8\xFF\xE1\x00\x10" "Exif\0\0II*\0\xFF\xFF", 18)).isEmpty());

    const auto small = ThumbnailLoader::load({picture, [](QSize) { return QSize(100, 75); }, QString(), 100});
    ASSERT_EQ(small.image.size(), QSize(100, 75));
    EXPECT_GT(QColor(small.image.pixel(50, 37)).red(), 200);  // from the embedded picture
    const auto large = ThumbnailLoader::load({picture, [](QSize) { return QSize(400, 300); }, QString(), 400});
    ASSERT_EQ(large.image.size(), QSize(400, 300));
    EXPECT_GT(QColor(large.image.pixel(200, 150)).blue(), 200);  // from the picture itself
}
