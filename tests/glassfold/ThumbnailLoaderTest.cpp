// The shared thumbnail cache and the decoding of one cell's picture.
#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "glassfold/core/ThumbnailCache.h"
#include "glassfold/core/ThumbnailLoader.h"
#include "OrientedPicture.h"
#include "QtPrinters.h"
#include "TestSupport.h"
#include "TiffBuilder.h"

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

// A 400x300 picture and the green 128x96 thumbnail the cache is given for it.
struct CacheCase
{
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/thumbnails");
    const QString picture = dir.path() + QStringLiteral("/a.jpg");
    const ThumbnailCache::Flavour flavour = *ThumbnailCache::flavourFor(100);
    QImage thumb{128, 96, QImage::Format_RGB32};
    CacheCase() { thumb.fill(Qt::green); }
    QString entry() const { return root + QStringLiteral("/normal/") + ThumbnailCache::fileNameOf(ThumbnailCache::uriOf(picture)); }
    bool store() const { return ThumbnailCache::write(root, QFileInfo(picture), flavour, thumb, {400, 300}); }
};

TEST(ThumbnailCache, WrittenThumbnailIsReadBackUntilThePictureChanges)
{
    const CacheCase c;
    const QString &root = c.root, &picture = c.picture;
    const auto flavour = c.flavour;
    ASSERT_TRUE(write(picture, jpegOf({400, 300}, Qt::blue)));
    ASSERT_TRUE(c.store());
    const QString file = c.entry();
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

// A full disk while an entry is written: no cut-off entry for other programs to show.
TEST(ThumbnailCache, AFullDiskLeavesNoEntry)
{
    const CacheCase c;
    ASSERT_TRUE(write(c.picture, jpegOf({400, 300}, Qt::blue)));
    ASSERT_TRUE(c.store());
    const qint64 size = QFileInfo(c.entry()).size();
    ASSERT_TRUE(QFile::remove(c.entry()));
    // Only the last byte does not fit.
    EXPECT_EQ(TestSupport::runWithFileSizeLimit(size - 1, [&] { return c.store() ? 0 : 1; }), 1);
    EXPECT_EQ(QDir(c.root + QStringLiteral("/normal")).entryList(QDir::Files | QDir::Hidden), QStringList());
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

// A picture edited after it was taken still carries its old EXIF thumbnail; the cell shows
// the picture itself, at every size, with and without the shared cache.
TEST(ThumbnailLoader, ShowsThePictureNotItsEmbeddedThumbnail)
{
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/thumbnails");
    const QString picture = dir.path() + QStringLiteral("/cam.jpg");
    ASSERT_TRUE(write(picture, withExifThumbnail(jpegOf({800, 600}, Qt::blue), jpegOf({160, 120}, Qt::red))));
    for (const QSize shown : {QSize(100, 75), QSize(160, 120), QSize(400, 300)}) {
        for (const QString &cache : {QString(), root}) {
            const auto t = ThumbnailLoader::load({picture, [shown](QSize) { return shown; }, cache, shown.width()});
            ASSERT_EQ(t.image.size(), shown);
            EXPECT_GT(QColor(t.image.pixel(shown.width() / 2, shown.height() / 2)).blue(), 200)
                << shown.width() << (cache.isEmpty() ? " without" : " with") << " the cache";
        }
    }
}

// Phone pictures stand upright in their cells, and the cache that other programs read gets
// them upright too.
TEST(ThumbnailLoader, PicturesAndCacheEntriesAreUpright)
{
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/thumbnails");
    for (const int orientation : {1, 3, 6, 8}) {
        const QString picture = dir.path() + QStringLiteral("/o%1.jpg").arg(orientation);
        OrientedPicture::write(picture, {300, 400}, orientation);
        for (const QString &cache : {QString(), root, root}) {  // direct, cold, warm
            const auto t = ThumbnailLoader::load({picture, [](QSize) { return QSize(75, 100); }, cache, 100});
            EXPECT_EQ(t.natural, QSize(300, 400)) << orientation;
            EXPECT_EQ(t.image.size(), QSize(75, 100)) << orientation;
            EXPECT_TRUE(OrientedPicture::isUpright(t.image)) << orientation;
        }
        const QImage entry(root + QStringLiteral("/normal/") + ThumbnailCache::fileNameOf(ThumbnailCache::uriOf(picture)));
        EXPECT_EQ(entry.size(), QSize(96, 128)) << orientation;
        EXPECT_TRUE(OrientedPicture::isUpright(entry)) << orientation;
    }
}

// An entry written by another program keeps its own shape; one turned against the picture
// (written from the stored pixels) is made anew, upright.
TEST(ThumbnailLoader, CacheEntriesOfOtherProgramsAreNeverStretched)
{
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/thumbnails");
    const QString picture = dir.path() + QStringLiteral("/a.jpg");
    ASSERT_TRUE(write(picture, jpegOf({800, 600}, Qt::blue)));
    const auto flavour = *ThumbnailCache::flavourFor(80);
    QImage other(128, 80, QImage::Format_RGB32);  // a little wider than the picture
    other.fill(Qt::yellow);
    ASSERT_TRUE(ThumbnailCache::write(root, QFileInfo(picture), flavour, other, {800, 600}));
    const auto kept = ThumbnailLoader::load({picture, [](QSize) { return QSize(80, 60); }, root, 80});
    EXPECT_EQ(kept.image.size(), QSize(80, 50));
    EXPECT_GT(QColor(kept.image.pixel(40, 25)).red(), 200);

    const QString phone = dir.path() + QStringLiteral("/p.jpg");
    OrientedPicture::write(phone, {300, 400}, 6);
    QImage sideways(128, 96, QImage::Format_RGB32);
    sideways.fill(Qt::yellow);
    ASSERT_TRUE(ThumbnailCache::write(root, QFileInfo(phone), flavour, sideways, {400, 300}));
    const auto upright = ThumbnailLoader::load({phone, [](QSize) { return QSize(60, 80); }, root, 80});
    EXPECT_EQ(upright.image.size(), QSize(60, 80));
    EXPECT_TRUE(OrientedPicture::isUpright(upright.image));
    const auto entry = ThumbnailCache::read(root, QFileInfo(phone), flavour);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->image.size(), QSize(96, 128));
}

namespace {

// A noisy picture, so that any other decoder setting (scale, DCT, upsampling) changes pixels.
QByteArray noisyJpeg(QSize stored, int orientation, bool gray, bool progressive)
{
    QImage image(stored, QImage::Format_RGB32);
    QRandomGenerator rng(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / stored.width(), int(rng.bounded(256)), y * 255 / stored.height()));
    if (gray)
        image = image.convertToFormat(QImage::Format_Grayscale8);
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    if (orientation == 1)
        return encoded;
    TiffBuilder b(true);
    b.shorts(b.addIfd(), 274, {quint16(orientation)});
    return TiffBuilder::splice(encoded, b.build());
}

// The decode as the loader has always set it up: by file name, upright, the fast path,
// at the given upright size.
QImage readerDecode(const QString &path, QSize upright)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    reader.setQuality(25);
    const bool quarter = reader.transformation() & QImageIOHandler::TransformationRotate90;
    reader.setScaledSize(quarter ? upright.transposed() : upright);
    return reader.read();
}

}  // namespace

// The JPEG read whole and decoded from memory gives exactly the pixels the file reader gave,
// in the cell and in the cache entry.
TEST(ThumbnailLoader, JpegsReadWholeDecodeToTheSamePixels)
{
    QTemporaryDir dir;
    struct Case
    {
        const char *name;
        int orientation;
        bool gray, progressive;
    };
    const Case cases[] = {{"a.jpg", 1, false, false}, {"b.JPG", 6, false, false}, {"c.jpeg", 8, false, true},
                          {"d.jpg", 3, true, false},  {"e", 6, false, false}};
    for (const Case &c : cases) {
        const QString picture = dir.path() + QLatin1Char('/') + QLatin1String(c.name);
        TestSupport::writeBytes(picture, noisyJpeg({1200, 900}, c.orientation, c.gray, c.progressive));
        const bool quarter = c.orientation == 6 || c.orientation == 8;
        const QSize natural = quarter ? QSize(900, 1200) : QSize(1200, 900);
        // Direct at a half and a fifth, and through the cache's two smallest flavours.
        for (const int side : {600, 240, 100, 200}) {
            const QSize shown = natural.scaled(side, side, Qt::KeepAspectRatio);
            const QString root = side < 240 ? dir.path() + QStringLiteral("/cache-%1").arg(c.name) : QString();
            const auto t = ThumbnailLoader::load({picture, [shown](QSize) { return shown; }, root, side});
            EXPECT_EQ(t.natural, natural) << c.name;
            if (root.isEmpty()) {
                EXPECT_EQ(t.image, readerDecode(picture, shown)) << c.name << " " << side;
                continue;
            }
            const auto flavour = *ThumbnailCache::flavourFor(side);
            const QImage thumb = readerDecode(picture, natural.scaled(flavour.size, flavour.size, Qt::KeepAspectRatio));
            EXPECT_EQ(t.image, thumb.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation)) << c.name << " " << side;
            const QImage entry(root + QLatin1Char('/') + QLatin1String(flavour.folder) + QLatin1Char('/')
                               + ThumbnailCache::fileNameOf(ThumbnailCache::uriOf(picture)));
            EXPECT_EQ(entry.convertToFormat(thumb.format()), thumb) << c.name << " " << side;
        }
    }
}

// Every cell is decoded once; the page fills from its top, and only its end goes largest
// file first, asking the sizes of those files alone.
TEST(ThumbnailLoader, DecodeOrderKeepsThePageAndSortsItsEnd)
{
    struct Case
    {
        int count, workers;
        std::vector<qint64> sizes;  // by cell; repeated when shorter
        std::vector<int> expectedTail;
    };
    const Case cases[] = {
        {216, 16, {3, 9, 5, 7}, {185, 189, 193, 197, 201, 205, 209, 213, 187, 191, 195, 199, 203, 207, 211, 215,
                                 186, 190, 194, 198, 202, 206, 210, 214, 184, 188, 192, 196, 200, 204, 208, 212}},
        {5, 4, {1, 4, 2, 4, 3}, {1, 3, 4, 2, 0}},   // a page shorter than the end: all of it
        {6, 1, {5, 5, 5, 5, 1, 2}, {5, 4}},        // one worker: its last two
        {7, 3, {8}, {1, 2, 3, 4, 5, 6}},           // equal sizes keep page order
        {1, 16, {1}, {0}},
        {0, 16, {1}, {}},
    };
    for (const Case &c : cases) {
        std::vector<int> asked;
        const auto order = ThumbnailLoader::decodeOrder(c.count, c.workers, [&](int cell) {
            asked.push_back(cell);
            return c.sizes[size_t(cell) % c.sizes.size()];
        });
        ASSERT_EQ(order.size(), size_t(c.count));
        const size_t head = size_t(c.count) - c.expectedTail.size();
        for (size_t k = 0; k < head; ++k)
            EXPECT_EQ(order[k], int(k)) << c.count;
        EXPECT_EQ(std::vector<int>(order.begin() + long(head), order.end()), c.expectedTail) << c.count;
        std::vector<int> tailCells = c.expectedTail;
        std::sort(tailCells.begin(), tailCells.end());
        std::sort(asked.begin(), asked.end());
        EXPECT_EQ(asked, c.expectedTail.size() > 1 ? tailCells : std::vector<int>()) << c.count;
    }
}

// A load that leaves the cache write to its caller writes nothing itself; the write it hands
// over stores the entry a plain load stores.
TEST(ThumbnailLoader, ACacheWriteLeftToTheCallerStoresTheSameEntry)
{
    QTemporaryDir dir;
    const QString picture = dir.path() + QStringLiteral("/p.jpg");
    OrientedPicture::write(picture, {300, 400}, 6);
    const auto shown = [](QSize) { return QSize(75, 100); };
    const QString now = dir.path() + QStringLiteral("/now"), later = dir.path() + QStringLiteral("/later");
    const auto plain = ThumbnailLoader::load({picture, shown, now, 100});
    EXPECT_FALSE(plain.cacheWrite);
    auto left = ThumbnailLoader::load({picture, shown, later, 100, true});
    EXPECT_EQ(left.image, plain.image);
    const QString name = QStringLiteral("/normal/") + ThumbnailCache::fileNameOf(ThumbnailCache::uriOf(picture));
    EXPECT_FALSE(QFileInfo::exists(later + name));
    ASSERT_TRUE(left.cacheWrite);
    left.cacheWrite();
    QFile a(now + name), b(later + name);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
    EXPECT_EQ(a.permissions(), b.permissions());
    // A warm load has nothing to write.
    EXPECT_FALSE(ThumbnailLoader::load({picture, shown, later, 100, true}).cacheWrite);
}
