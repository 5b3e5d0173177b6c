// The EXIF reader reads a file's EXIF segment to its end and not much more, and still
// finds values that lie beyond the segment.
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include "glassfold/core/ExifReader.h"
#include "QtPrinters.h"
#include "TestSupport.h"
#include "TiffBuilder.h"

namespace {

// A camera's segment: a maker note of `makerNote` bytes, then more values behind it, up to
// the segment's end; 8 MB of picture data follow.
struct CameraFile
{
    QByteArray bytes;
    qint64 segmentEnd = 0;
    qint64 pictureAt = 0;  // where the picture data begins
};

CameraFile cameraFile(int makerNote, const QByteArray &valueBeyond = {})
{
    TiffBuilder b(true);
    const int ifd0 = b.addIfd();
    const int sub = b.addIfd(false);
    b.ascii(ifd0, 271, "Canon");
    b.setExifIfd(ifd0, sub);
    b.entry(sub, 37500, 7, quint32(makerNote), QByteArray(makerNote, '\x5A'));
    b.ascii(sub, 42036, "EF24-105mm f/4L IS USM");  // behind the maker note
    b.rational(sub, 33437, 28, 10);
    const qint64 tiffStart = 2 + 10;
    if (!valueBeyond.isEmpty()) {
        // An offset past the segment's end, into the picture data.
        const qint64 beyond = tiffStart + b.build().size() + 12 + 1000;
        b.rawEntry(sub, 37510, 7, quint32(valueBeyond.size()), quint32(beyond - tiffStart));
    }
    CameraFile f;
    const QByteArray tiff = b.build();
    f.bytes = TiffBuilder::jpeg(tiff);
    f.segmentEnd = tiffStart + tiff.size();
    f.pictureAt = f.segmentEnd;
    QByteArray picture(8 * 1024 * 1024, '\x11');
    if (!valueBeyond.isEmpty())
        picture.replace(1000, valueBeyond.size(), valueBeyond);
    f.bytes.insert(f.segmentEnd, picture);
    return f;
}

}  // namespace

TEST(ExifSegmentRead, ALargeSegmentIsReadToItsEndAndNoFurther)
{
    QTemporaryDir dir;
    for (const int makerNote : {200, 3000, 36000}) {
        SCOPED_TRACE(makerNote);
        const CameraFile file = cameraFile(makerNote);
        const QString path = dir.filePath(QStringLiteral("IMG_%1.JPG").arg(makerNote));
        TestSupport::writeBytes(path, file.bytes);
        const qint64 before = TestSupport::bytesReadSoFar();
        if (before < 0)
            GTEST_SKIP() << "no /proc/self/io";
        ExifReader r;
        ASSERT_EQ(r.Load(path), ExifReader::Status::Ok);
        const qint64 read = TestSupport::bytesReadSoFar() - before;
        EXPECT_EQ(r.Tag(271), QVariant(QStringLiteral("Canon")));
        EXPECT_EQ(r.Tag(42036), QVariant(QStringLiteral("EF24-105mm f/4L IS USM")));
        EXPECT_EQ(r.Tag(33437), QVariant(QStringLiteral("28/10")));
        // The segment, or the first few KiB when it is smaller (and this process's look at
        // its own counter).
        EXPECT_LE(read, std::max<qint64>(file.segmentEnd, 4096) + 1024);
    }
}

TEST(ExifSegmentRead, AValueBeyondTheSegmentIsStillRead)
{
    QTemporaryDir dir;
    const CameraFile file = cameraFile(6000, QByteArray("Kommentar hinter dem Segment", 29));
    const QString path = dir.filePath(QStringLiteral("IMG_1.JPG"));
    TestSupport::writeBytes(path, file.bytes);
    ExifReader r;
    ASSERT_EQ(r.Load(path), ExifReader::Status::Ok);
    EXPECT_EQ(r.Tag(37510), QVariant(QStringLiteral("Kommentar hinter dem Segment")));
    EXPECT_EQ(r.Tag(42036), QVariant(QStringLiteral("EF24-105mm f/4L IS USM")));
}
