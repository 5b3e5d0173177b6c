/*
 * Builds small TIFF blocks in memory, wraps them as JPEG files in a temporary folder and checks
 * the records, values and status that ExifReader makes of them. Load walks IFD0, the IFDs linked
 * behind it and then the Exif sub-IFD, appending records as it goes. Tag answers from the first
 * record with the wanted number, and Tag(0) gives the number of entries the IFDs announced. Damage
 * leads to a status, but what was read before it stays. Where a link needs the offset of an IFD,
 * the test builds once to fix the layout, sets the link and builds again.
 */
#include <QDir>
#include <algorithm>
#include <QFile>
#include <sys/stat.h>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "glassfold/core/ExifReader.h"
#include "QtPrinters.h"
#include "TestSupport.h"
#include "TiffBuilder.h"

namespace {

using Status = ExifReader::Status;

class ExifReaderTest : public ::testing::Test
{
protected:
    // Files without a name of their own all go to p.jpg, so a second write replaces the first; the
    // loops over cases and the test of repeated reading rely on that.
    QString write(const QByteArray &bytes, const QString &name = QStringLiteral("p.jpg"))
    {
        const QString path = dir.filePath(name);
        TestSupport::writeBytes(path, bytes);
        return path;
    }
    QTemporaryDir dir;
};

// With n = -1 the text ends at the first zero byte; a given n keeps the zeros. text("Canon\0", 6)
// therefore has six characters and text("Canon") five.
QVariant text(const char *s, int n = -1)
{
    return QString::fromLatin1(s, n);
}

// One entry of IFD0 in a file of the given order: what Tag answers for it.
struct ValueCase
{
    const char *name;
    // Adds exactly one entry, as the test takes the last record for the one under test.
    std::function<void(TiffBuilder &, int ifd)> add;
    QVariant intel;     // expected in a little-endian file
    QVariant motorola;  // expected in a big-endian file
};

const QList<ValueCase> &valueCases()
{
    // Up to 4 bytes sit in the entry's own value field, so a single byte 01 prints as all four,
    // 01000000. Longer byte and short lists print as many bytes as the count says, in decimal
    // without separators: three shorts of 8 are 08 00 08 00 08 00 in Intel order, whose first
    // three bytes give 808, and 00 08 00 08 00 08 in Motorola order, which gives 080. Long text
    // drops its last byte only in Intel order, so Canon with its closing zero has five characters
    // there and six in the other.
    static const QList<ValueCase> cases = {
        {"undefined 4 bytes are 4 characters",
         [](TiffBuilder &b, int i) { b.entry(i, 36864, 7, 4, "0230"); }, text("0230"), text("0230")},
        {"byte count 1 is 8 hex digits",
         [](TiffBuilder &b, int i) { b.entry(i, 1000, 1, 1, "\x01"); }, text("01000000"), text("01000000")},
        {"byte count 3 keeps the padding",
         [](TiffBuilder &b, int i) { b.entry(i, 1000, 1, 3, QByteArray("\x0A\xFF\x02", 3)); },
         text("0AFF0200"), text("0AFF0200")},
        {"sbyte like byte",
         [](TiffBuilder &b, int i) { b.entry(i, 1000, 6, 1, "\xFF"); }, text("FF000000"), text("FF000000")},
        {"byte count 6 is decimal bytes",
         [](TiffBuilder &b, int i) { b.entry(i, 1000, 1, 6, QByteArray("\x01\x02\x03\x0A\xC8\xFF", 6)); },
         text("12310200255"), text("12310200255")},
        {"short count 1",
         [](TiffBuilder &b, int i) { b.shorts(i, 1000, {6}); }, QVariant(qint64(6)), QVariant(qint64(6))},
        {"short count 2 sums",
         [](TiffBuilder &b, int i) { b.shorts(i, 1000, {100, 100}); }, QVariant(qint64(200)), QVariant(qint64(200))},
        {"sshort reads unsigned",
         [](TiffBuilder &b, int i) { b.shorts(i, 1000, {0xFFFF}, 8); }, QVariant(qint64(65535)), QVariant(qint64(65535))},
        {"short count 3 lists bytes, backwards in big-endian",
         [](TiffBuilder &b, int i) { b.shorts(i, 1000, {8, 8, 8}); }, text("808"), text("080")},
        {"long count 1 unsigned",
         [](TiffBuilder &b, int i) { b.longs(i, 1000, {4000000000u}); }, QVariant(qint64(4000000000)), QVariant(qint64(4000000000))},
        {"slong count 1 signed",
         [](TiffBuilder &b, int i) { b.longs(i, 1000, {quint32(-5)}, 9); }, QVariant(qint64(-5)), QVariant(qint64(-5))},
        {"long count 2 lists its first 2 bytes",
         [](TiffBuilder &b, int i) { b.longs(i, 1000, {1, 2}); }, text("10"), text("00")},
        {"rational not reduced",
         [](TiffBuilder &b, int i) { b.rational(i, 1000, 28, 10); }, text("28/10"), text("28/10")},
        {"rational unsigned",
         [](TiffBuilder &b, int i) { b.rational(i, 1000, 4000000000u, 1); }, text("4000000000/1"), text("4000000000/1")},
        {"srational signed",
         [](TiffBuilder &b, int i) { b.rational(i, 1000, quint32(-1), 3, 10); }, text("-1/3"), text("-1/3")},
        {"ascii drops its last byte only in little-endian files",
         [](TiffBuilder &b, int i) { b.ascii(i, 271, "Canon"); }, text("Canon"), text("Canon\0", 6)},
        {"ascii up to 4 bytes is 4 characters",
         [](TiffBuilder &b, int i) { b.ascii(i, 271, "abc"); }, text("abc\0", 4), text("abc\0", 4)},
        {"ascii reads Windows-1252",
         [](TiffBuilder &b, int i) { b.ascii(i, 33432, "\x80 Caf\xE9"); },
         QVariant(QStringLiteral("€ Café")), QVariant(QString(QStringLiteral("€ Café") + QChar(0)))},
        {"undefined longer than 4 follows the ascii rule",
         [](TiffBuilder &b, int i) { b.entry(i, 37500, 7, 6, QByteArray("AB\0CD\0", 6)); },
         text("AB\0CD", 5), text("AB\0CD\0", 6)},
        {"type 0 is empty", [](TiffBuilder &b, int i) { b.rawEntry(i, 1000, 0, 1, 7); }, QVariant(), QVariant()},
        {"type 11 is empty", [](TiffBuilder &b, int i) { b.rawEntry(i, 1000, 11, 1, 7); }, QVariant(), QVariant()},
        {"type 12 is empty", [](TiffBuilder &b, int i) { b.rawEntry(i, 1000, 12, 1, 7); }, QVariant(), QVariant()},
    };
    return cases;
}

}  // namespace

TEST_F(ExifReaderTest, ValuesByTypeInBothByteOrders)
{
    for (bool intel : {true, false}) {
        for (const ValueCase &c : valueCases()) {
            SCOPED_TRACE(std::string(c.name) + (intel ? " (II)" : " (MM)"));
            TiffBuilder b(intel);
            const int ifd0 = b.addIfd();
            b.shorts(ifd0, 274, {1});
            c.add(b, ifd0);
            ExifReader r;
            EXPECT_EQ(r.Load(write(TiffBuilder::jpeg(b.build()))), Status::Ok);
            const QVariant expected = intel ? c.intel : c.motorola;
            // Starts as false so that only Tag can make it true. It must do so for the types with
            // an empty answer too: ok does not tell whether there is a value.
            bool ok = false;
            const QVariant got = r.Tag(r.records().back().Tag, &ok);
            EXPECT_TRUE(ok);
            EXPECT_EQ(got.isValid(), expected.isValid());
            if (expected.isValid()) {
                // QVariant can compare numbers of different types as equal, so the type is checked
                // on its own.
                EXPECT_EQ(got.typeId(), expected.typeId());
                EXPECT_EQ(got, expected) << got.toString().toStdString();
            }
        }
    }
}

TEST_F(ExifReaderTest, OutsideValuesKeepTheirOffset)
{
    TiffBuilder b(true);
    const int ifd0 = b.addIfd();
    b.shorts(ifd0, 274, {1});
    b.rational(ifd0, 282, 72, 1);
    const QByteArray tiff = b.build();
    ExifReader r;
    ASSERT_EQ(r.Load(write(TiffBuilder::jpeg(tiff))), Status::Ok);
    ASSERT_EQ(r.records().size(), 2u);
    EXPECT_EQ(r.records()[0].Offset, 0);
    // The value lies right behind the IFD: 2 bytes of count, 2 entries of 12 bytes and 4 bytes of
    // link. With IFD0 at 8 that is 8 + 30 = 38, counted from the TIFF header, not from the start
    // of the file.
    EXPECT_EQ(r.records()[1].Offset, qint32(b.ifdOffset(ifd0) + 2 + 24 + 4));
    EXPECT_EQ(r.records()[1].Type, 5);
    EXPECT_EQ(r.records()[1].Count, 1);
    EXPECT_FALSE(r.records()[1].IsMakerNote);
}

TEST_F(ExifReaderTest, Ifd0ThenIfd1ThenExifSubIfdAndFirstRecordWins)
{
    for (bool intel : {true, false}) {
        TiffBuilder b(intel);
        const int ifd0 = b.addIfd();
        const int ifd1 = b.addIfd();
        // The false keeps this IFD out of the chain of links; only the pointer in IFD0 leads to
        // it.
        const int sub = b.addIfd(false);
        b.ascii(ifd0, 271, "Make0");
        b.rational(ifd0, 282, 300, 1);
        for (int k = 0; k < 7; ++k)
            b.shorts(ifd0, quint16(2000 + k), {1});
        b.setExifIfd(ifd0, sub);  // IFD0: 10 entries
        b.rational(ifd1, 282, 72, 1);
        b.shorts(ifd1, 259, {6});
        b.longs(ifd1, 513, {1234});
        b.shorts(ifd1, 40962, {11});
        b.shorts(ifd1, 3000, {1});
        b.shorts(ifd1, 3001, {1});  // IFD1: 6 entries
        b.shorts(sub, 40962, {22});
        b.rational(sub, 33437, 28, 10);
        for (int k = 0; k < 28; ++k)
            b.shorts(sub, quint16(4000 + k), {1});  // sub-IFD: 30 entries
        ExifReader r;
        ASSERT_EQ(r.Load(write(TiffBuilder::jpeg(b.build()))), Status::Ok);
        EXPECT_EQ(r.Tag(0), QVariant(qint64(46)));
        EXPECT_EQ(r.Tag(282), QVariant(QStringLiteral("300/1")));  // IFD0 over IFD1
        EXPECT_EQ(r.Tag(513), QVariant(qint64(1234)));              // only in IFD1
        EXPECT_EQ(r.Tag(40962), QVariant(qint64(11)));              // IFD1 over the sub-IFD
        EXPECT_EQ(r.Tag(33437), QVariant(QStringLiteral("28/10")));
        EXPECT_EQ(r.Tag(34665), QVariant(qint64(b.ifdOffset(sub))));
        EXPECT_FALSE(r.Tag(9999).isValid());
        EXPECT_EQ(r.records()[10].Tag, 282);  // IFD1 follows IFD0's ten
        // Index 16 is 10 + 6, the first record of the sub-IFD. IFD1's own 40962 stands before it,
        // which is why Tag answers 11 and not 22.
        EXPECT_EQ(r.records()[16].Tag, 40962);
        EXPECT_TRUE(r.loaded());
        EXPECT_FALSE(r.MakerNoteTag(37500).isValid());
        EXPECT_FALSE(r.MakerNoteTag().isValid());
    }
}

TEST_F(ExifReaderTest, FurtherLinkedIfdsComeBeforeTheSubIfdWhoseLinkIsNeverRead)
{
    TiffBuilder b(false);
    const int ifd0 = b.addIfd();
    const int ifd1 = b.addIfd();
    const int ifd2 = b.addIfd();
    const int sub = b.addIfd(false);
    const int behindSub = b.addIfd(false);
    b.setExifIfd(ifd0, sub);
    b.shorts(ifd1, 5000, {1});
    b.shorts(ifd2, 5000, {2});
    b.shorts(ifd2, 5001, {2});
    b.shorts(sub, 5001, {3});
    b.shorts(sub, 5002, {3});
    b.shorts(behindSub, 5003, {4});
    // The first build fixes the offsets that the link needs; the second one below writes the link
    // into the file. The link is a real one, so 5003 staying empty shows that the walk ignores it.
    b.build();
    b.setLink(sub, b.ifdOffset(behindSub));
    ExifReader r;
    ASSERT_EQ(r.Load(write(TiffBuilder::jpeg(b.build()))), Status::Ok);
    EXPECT_EQ(r.Tag(5000), QVariant(qint64(1)));
    EXPECT_EQ(r.Tag(5001), QVariant(qint64(2)));
    EXPECT_EQ(r.Tag(5002), QVariant(qint64(3)));
    EXPECT_FALSE(r.Tag(5003).isValid());
    // One entry each in IFD0 and IFD1, two each in IFD2 and the sub-IFD; the IFD behind the
    // sub-IFD would make it 7.
    EXPECT_EQ(r.Tag(0), QVariant(qint64(6)));
}

TEST_F(ExifReaderTest, WithoutSubIfdPointerTheWalkEndsAtTheFirstZeroLink)
{
    TiffBuilder b(true);
    const int ifd0 = b.addIfd();
    b.ascii(ifd0, 272, "Model");
    ExifReader r;
    EXPECT_EQ(r.Load(write(TiffBuilder::jpeg(b.build()))), Status::Ok);
    EXPECT_EQ(r.Tag(0), QVariant(qint64(1)));
}

TEST_F(ExifReaderTest, LoadAndPicFile)
{
    TiffBuilder b(true);
    b.ascii(b.addIfd(), 271, "First");
    const QString first = write(TiffBuilder::jpeg(b.build()), QStringLiteral("a.jpg"));
    TiffBuilder c(true);
    c.ascii(c.addIfd(), 271, "Second");
    const QString second = write(TiffBuilder::jpeg(c.build()), QStringLiteral("b.jpg"));

    {  // An empty path on a new object changes nothing; Tag answers empty.
        ExifReader r;
        EXPECT_EQ(r.Load(), Status::NoFileName);
        bool ok = false;
        EXPECT_FALSE(r.Tag(271, &ok).isValid());
        // Having no file name does not count as a failure here, so ok becomes true; after a Load
        // that found no Exif data it is false.
        EXPECT_TRUE(ok);
        EXPECT_FALSE(r.Tag(0).isValid());
    }
    {  // A second Load reads its own file again and appends; the first set still answers.
        ExifReader r;
        r.Load(first);
        EXPECT_EQ(r.Load(second), Status::Ok);
        EXPECT_EQ(r.Tag(0), QVariant(qint64(2)));
        EXPECT_EQ(r.Tag(271), QVariant(QStringLiteral("First")));
        // The record added by the second Load holds "First" as well, not the text from its own
        // file.
        EXPECT_EQ(r.records()[1].Value, QVariant(QStringLiteral("First")));
    }
    {  // Tag loads the file that picFile names.
        ExifReader r;
        // picFile only notes the name; the first Tag does the reading. The count of 1 below shows
        // that the later name led to no second Load.
        r.picFile(second);
        EXPECT_EQ(r.Tag(271), QVariant(QStringLiteral("Second")));
        // Once loaded, another name changes nothing.
        r.picFile(first);
        EXPECT_EQ(r.Tag(271), QVariant(QStringLiteral("Second")));
        EXPECT_EQ(r.Tag(0), QVariant(qint64(1)));
    }
}

TEST_F(ExifReaderTest, AFileWithoutExifIsReadOncePerLoadNotPerTag)
{
    const QString path = write(QByteArray("\x89PNG\r\n\x1A\n", 8) + QByteArray(5000, 'x'));
    ExifReader r;
    EXPECT_EQ(r.Load(path), Status::NoExifSegment);
    EXPECT_FALSE(r.loaded());
    // Were Tag to read the file again it would now find Exif data.
    TiffBuilder b(true);
    b.ascii(b.addIfd(), 271, "Later");
    write(TiffBuilder::jpeg(b.build()));
    bool ok = true;
    EXPECT_FALSE(r.Tag(271, &ok).isValid());
    EXPECT_FALSE(ok);
    EXPECT_FALSE(r.Tag(0).isValid());
    EXPECT_TRUE(r.records().empty());

    ExifReader viaTag;  // the same through picFile and Tag alone
    // A JPEG whose only segment is no APP1. Here the first Tag does the one read and its failure
    // is remembered: the next Tag answers the same although the file has Exif data by then.
    viaTag.picFile(write(QByteArray("\xFF\xD8\xFF\xDB\x00\x04\x00\x00", 8), QStringLiteral("n.jpg")));
    EXPECT_FALSE(viaTag.Tag(271, &ok).isValid());
    EXPECT_FALSE(ok);
    TestSupport::writeBytes(dir.filePath(QStringLiteral("n.jpg")), TiffBuilder::jpeg(b.build()));
    EXPECT_FALSE(viaTag.Tag(271, &ok).isValid());
    EXPECT_FALSE(ok);
}

TEST_F(ExifReaderTest, SegmentSearch)
{
    TiffBuilder b(true);
    b.ascii(b.addIfd(), 271, "Camera");
    const QByteArray tiff = b.build();
    // The length 0x20 = 32 counts its own 2 bytes, the 28 of the name and the 2 zeros, so the
    // segment is well formed and only its name is not that of Exif.
    const QByteArray xmp = QByteArray("\xFF\xE1\x00\x20", 4) + "http://ns.adobe.com/xap/1.0/" + QByteArray(2, '\0');
    struct Case
    {
        const char *name;
        QByteArray bytes;
        Status status;
        bool found;
    };
    // A file that ends before a needed byte gives OutOfRange, one that can be read but lacks the
    // marks gives NoExifSegment. The last case holds 17 bytes: 12 up to the zeros after the Exif
    // name, 4 of the TIFF header and only 1 of the 4 offset bytes. "\x10" and "Exif" are separate
    // literals because E is a hex digit and would be taken into the escape.
    const QList<Case> cases = {
        {"Exif behind a JFIF segment", TiffBuilder::jpeg(tiff, QByteArray("\xFF\xE0\x00\x10JFIF\0\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18)), Status::Ok, true},
        {"XMP in the first APP1 hides the Exif behind it", TiffBuilder::jpeg(tiff, xmp), Status::NoExifSegment, false},
        {"not a JPEG", QByteArray("\x89PNG\r\n\x1A\n", 8) + TiffBuilder::app1(tiff), Status::NoExifSegment, false},
        {"a text file", QByteArray("Exif is what this text is about"), Status::NoExifSegment, false},
        {"JPEG without FF E1", QByteArray("\xFF\xD8\xFF\xDB\x00\x43", 6) + QByteArray(80, '\x10'), Status::NoExifSegment, false},
        {"empty file", QByteArray(), Status::OutOfRange, false},
        {"one byte", QByteArray("\xFF", 1), Status::OutOfRange, false},
        {"cut inside the Exif name", QByteArray("\xFF\xD8\xFF\xE1\x00\x10" "Ex", 8), Status::OutOfRange, false},
        {"cut before the TIFF header", QByteArray("\xFF\xD8\xFF\xE1\x00\x10" "Exif\0\0", 12), Status::OutOfRange, false},
        {"cut inside the IFD0 offset", QByteArray("\xFF\xD8\xFF\xE1\x00\x10" "Exif\0\0II*\0\x08", 17), Status::OutOfRange, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ExifReader r;
        EXPECT_EQ(r.Load(write(c.bytes)), c.status);
        EXPECT_EQ(r.loaded(), c.found);
        bool ok = false;
        const QVariant make = r.Tag(271, &ok);
        EXPECT_EQ(ok, c.found);
        if (c.found) {
            EXPECT_EQ(make, QVariant(QStringLiteral("Camera")));
        }
        EXPECT_EQ(r.Tag(0).isValid(), c.found);
    }
    ExifReader missing;
    EXPECT_EQ(missing.Load(dir.filePath(QStringLiteral("missing.jpg"))), Status::CannotOpen);
    ExifReader folder;
    EXPECT_EQ(folder.Load(dir.path()), Status::CannotOpen);
    // A named pipe would block the open until someone writes to it.
    const QString fifo = dir.filePath(QStringLiteral("pipe.jpg"));
    // Nobody ever writes to this pipe, so a reader that waited for it would hang the test rather
    // than fail it.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ExifReader pipe;
    EXPECT_EQ(pipe.Load(fifo), Status::CannotOpen);
}

TEST_F(ExifReaderTest, ExifSegmentFarIntoTheFileIsFound)
{
    TiffBuilder b(false);
    b.ascii(b.addIfd(), 271, "Far");
    // A large comment segment first: the scan crosses several reads.
    QByteArray filler;
    // Each segment announces 0xFFF0 = 65520 bytes, of which 2 are the length itself, leaving
    // 0xFFEE of filling; five of them make 327610 bytes. The filling is all FF, the first byte of
    // a marker, so a scan for FF E1 meets a possible start at every byte.
    for (int i = 0; i < 5; ++i)
        filler += QByteArray("\xFF\xFE\xFF\xF0", 4) + QByteArray(0xFFEE, '\xFF');
    ExifReader r;
    EXPECT_EQ(r.Load(write(TiffBuilder::jpeg(b.build(), filler))), Status::Ok);
    EXPECT_EQ(r.Tag(271), QVariant(QString::fromLatin1("Far\0", 4)));
}

TEST_F(ExifReaderTest, BrokenDirectoriesEndTheWalkWithWhatWasRead)
{
    // IFD0 and IFD1 whole; IFD1's link points beyond the end of the file.
    auto layout = [](bool intel) {
        // IFD0 has 2 entries, IFD1 and the sub-IFD have 1 each. The counts below follow from that:
        // 3 when the walk stops behind IFD1, 2 when it stops behind IFD0.
        TiffBuilder b(intel);
        const int ifd0 = b.addIfd();
        const int ifd1 = b.addIfd();
        const int sub = b.addIfd(false);
        b.ascii(ifd0, 271, "Maker");
        b.setExifIfd(ifd0, sub);
        b.shorts(ifd1, 259, {6});
        b.rational(sub, 33437, 28, 10);
        return b;
    };
    for (bool intel : {true, false}) {
        SCOPED_TRACE(intel ? "II" : "MM");
        {
            TiffBuilder b = layout(intel);
            // The 1 is the index of IFD1. The sub-IFD comes after the chain, so a broken link
            // costs it too: its pointer is read, its 33437 is not.
            b.setLink(1, 0x00100000);
            ExifReader r;
            EXPECT_EQ(r.Load(write(TiffBuilder::jpeg(b.build()))), Status::OutOfRange);
            EXPECT_TRUE(r.loaded());
            EXPECT_EQ(r.Tag(259), QVariant(qint64(6)));
            EXPECT_EQ(r.Tag(34665).isValid(), true);
            EXPECT_FALSE(r.Tag(33437).isValid());
        }
        {  // IFD1 links back to IFD0: read once, then the walk ends.
            TiffBuilder b = layout(intel);
            b.build();
            b.setLink(1, b.ifdOffset(0));
            ExifReader r;
            EXPECT_EQ(r.Load(write(TiffBuilder::jpeg(b.build()))), Status::Loop);
            EXPECT_EQ(r.Tag(0), QVariant(qint64(3)));
            EXPECT_EQ(r.Tag(259), QVariant(qint64(6)));
        }
        {  // IFD0 links to itself.
            TiffBuilder b = layout(intel);
            b.build();
            b.setLink(0, b.ifdOffset(0));
            ExifReader r;
            EXPECT_EQ(r.Load(write(TiffBuilder::jpeg(b.build()))), Status::Loop);
            EXPECT_EQ(r.Tag(0), QVariant(qint64(2)));
        }
        {  // The sub-IFD pointer leads back to IFD0.
            TiffBuilder b(intel);
            const int ifd0 = b.addIfd();
            b.ascii(ifd0, 271, "Maker");
            // IFD0 starts at 8, right after the 8-byte TIFF header.
            b.longs(ifd0, 34665, {8});
            ExifReader r;
            EXPECT_EQ(r.Load(write(TiffBuilder::jpeg(b.build()))), Status::Loop);
            EXPECT_EQ(r.Tag(0), QVariant(qint64(2)));
        }
        {  // A link of 2^31 or more.
            TiffBuilder b = layout(intel);
            // The largest signed 32-bit number is 0x7FFFFFFF, so this link does not fit one and
            // gives Overflow, where a link that is merely too far gives OutOfRange.
            b.setLink(0, 0x80000000u);
            ExifReader r;
            EXPECT_EQ(r.Load(write(TiffBuilder::jpeg(b.build()))), Status::Overflow);
            EXPECT_EQ(r.Tag(271).isValid(), true);
        }
        {  // A value offset beyond the end: the records before it stay.
            TiffBuilder b(intel);
            const int ifd0 = b.addIfd();
            b.shorts(ifd0, 274, {3});
            b.rawEntry(ifd0, 282, 5, 1, 0x00FFFFF0);
            b.shorts(ifd0, 296, {2});
            ExifReader r;
            EXPECT_EQ(r.Load(write(TiffBuilder::jpeg(b.build()))), Status::OutOfRange);
            EXPECT_EQ(r.Tag(274), QVariant(qint64(3)));
            EXPECT_FALSE(r.Tag(282).isValid());
            EXPECT_EQ(r.records().back().Offset, 0x00FFFFF0);
            EXPECT_FALSE(r.Tag(296).isValid());  // never reached: blank
            // Tag(0) counts the 3 announced entries, though the walk stopped at the second.
            EXPECT_EQ(r.Tag(0), QVariant(qint64(3)));
        }
        {  // A huge count: the text keeps what the file holds, nothing more.
            TiffBuilder b(intel);
            const int ifd0 = b.addIfd();
            b.shorts(ifd0, 274, {3});
            // 0x7FFFFFFF is the largest count that fits a signed 32-bit number, so it is no
            // Overflow, and the end of the file has to limit the text.
            b.rawEntry(ifd0, 270, 2, 0x7FFFFFFF, 8);
            ExifReader r;
            const QByteArray file = TiffBuilder::jpeg(b.build());
            EXPECT_EQ(r.Load(write(file)), Status::OutOfRange);
            const QString value = r.Tag(270).toString();
            EXPECT_FALSE(value.isEmpty());
            EXPECT_LE(value.size(), file.size());
        }
        {  // A count of 2^31 or more fails the entry after its tag and type.
            TiffBuilder b(intel);
            const int ifd0 = b.addIfd();
            b.shorts(ifd0, 274, {3});
            // One more than the count in the block above, hence Overflow. Tag and type stand
            // before the count in an entry, which is why the record still has those two.
            b.rawEntry(ifd0, 270, 2, 0x80000000u, 8);
            ExifReader r;
            EXPECT_EQ(r.Load(write(TiffBuilder::jpeg(b.build()))), Status::Overflow);
            EXPECT_EQ(r.records().back().Tag, 270);
            EXPECT_EQ(r.records().back().Type, 2);
            EXPECT_FALSE(r.Tag(270).isValid());
            EXPECT_EQ(r.Tag(274), QVariant(qint64(3)));
        }
        {  // An IFD0 without entries makes no record list.
            TiffBuilder b(intel);
            b.addIfd();
            ExifReader r;
            // An IFD0 with no entries counts as damage, unlike an empty IFD1, yet the object is
            // loaded all the same; Tag tells of the missing records through ok.
            EXPECT_EQ(r.Load(write(TiffBuilder::jpeg(b.build()))), Status::OutOfRange);
            EXPECT_TRUE(r.loaded());
            EXPECT_FALSE(r.Tag(0).isValid());
            bool ok = true;
            r.Tag(271, &ok);
            EXPECT_FALSE(ok);
        }
        {  // An empty IFD1 is no damage.
            TiffBuilder b(intel);
            b.ascii(b.addIfd(), 271, "Maker");
            b.addIfd();
            ExifReader r;
            EXPECT_EQ(r.Load(write(TiffBuilder::jpeg(b.build()))), Status::Ok);
            EXPECT_EQ(r.Tag(0), QVariant(qint64(1)));
        }
        {  // A sub-IFD pointer that is no number.
            TiffBuilder b(intel);
            const int ifd0 = b.addIfd();
            b.ascii(ifd0, 34665, "abcdef");
            // Stands behind the bad pointer in the same IFD. It is missing afterwards, so the
            // pointer is turned into a number as soon as its entry is read, not at the end of the
            // IFD.
            b.shorts(ifd0, 274, {1});
            ExifReader r;
            EXPECT_EQ(r.Load(write(TiffBuilder::jpeg(b.build()))), Status::TypeError);
            EXPECT_FALSE(r.Tag(274).isValid());
        }
    }
}

TEST_F(ExifReaderTest, EntryCountBeyondTheFileReadsWhatIsThere)
{
    TiffBuilder b(true);
    const int ifd0 = b.addIfd();
    b.shorts(ifd0, 274, {3});
    b.shorts(ifd0, 296, {2});
    QByteArray tiff = b.build();
    // Bytes 8 and 9 are the entry count of IFD0. That many entries would take 65535 * 12 = 786420
    // bytes, so the record list must grow with what is read, not with the announced number.
    tiff.replace(8, 2, b.u16(65535));  // IFD0 claims 65535 entries
    ExifReader r;
    EXPECT_EQ(r.Load(write(TiffBuilder::jpeg(tiff))), Status::OutOfRange);
    EXPECT_EQ(r.Tag(274), QVariant(qint64(3)));
    EXPECT_EQ(r.Tag(296), QVariant(qint64(2)));
    EXPECT_EQ(r.Tag(0), QVariant(qint64(65535)));
    EXPECT_LT(r.records().size(), 10u);
}

TEST_F(ExifReaderTest, LongChainsOfSmallIfdsAreReadWhileLoopsAndOverlapsStop)
{
    // Hundreds of one-entry IFDs (18 bytes each) before the Exif IFD: sound, however many.
    constexpr int chained = 600;
    // LinkBack leads to the start of an IFD that was already read, which is a Loop. LinkIntoAnIfd
    // leads to bytes inside one, where no IFD starts, which is an Overlap.
    enum class Damage { None, LinkBack, LinkIntoAnIfd };
    const struct
    {
        Damage damage;
        Status status;
    } cases[] = {{Damage::None, Status::Ok}, {Damage::LinkBack, Status::Loop},
                 {Damage::LinkIntoAnIfd, Status::Overlap}};
    for (bool intel : {true, false}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(intel ? "II " : "MM ") + std::to_string(int(c.damage)));
            TiffBuilder b(intel);
            const int ifd0 = b.addIfd();
            b.ascii(ifd0, 271, "Maker");
            QList<int> chain;
            for (int k = 0; k < chained; ++k) {
                chain.append(b.addIfd());
                b.shorts(chain.last(), quint16(5000 + k), {1});
            }
            const int sub = b.addIfd(false);
            b.setExifIfd(ifd0, sub);
            b.shorts(sub, 34855, {100});
            b.build();
            if (c.damage == Damage::LinkBack)
                b.setLink(chain.last(), b.ifdOffset(chain[300]));
            else if (c.damage == Damage::LinkIntoAnIfd)
                b.setLink(chain.last(), b.ifdOffset(chain[300]) + 2);  // its first entry
            ExifReader r;
            EXPECT_EQ(r.Load(write(TiffBuilder::jpeg(b.build()))), c.status);
            // Number 5599 sits in the last chained IFD. The damage is in the link behind it, so
            // the whole chain is read in every case.
            EXPECT_EQ(r.Tag(5000 + chained - 1), QVariant(qint64(1)));
            if (c.damage == Damage::None) {
                EXPECT_EQ(r.Tag(34855), QVariant(qint64(100)));  // the ISO
                // 2 entries in IFD0, 600 in the chain and 1 in the sub-IFD make 603; with a
                // damaged link the last one is missing, which leaves 602.
                EXPECT_EQ(r.Tag(0), QVariant(qint64(2 + chained + 1)));
            } else {
                EXPECT_FALSE(r.Tag(34855).isValid());
                EXPECT_EQ(r.Tag(0), QVariant(qint64(2 + chained)));
            }
        }
    }
}

TEST_F(ExifReaderTest, CraftedFilesCannotBlowUpTimeOrMemory)
{
    // What a naive walk would make of these files (millions of records, gigabytes of text)
    // shows in the records and their texts, however busy the machine is.
    // Overlapping IFDs: an IFD of 4096 entries every 8 bytes, each linking to the next.
    // Walked naively that is millions of records from a 100 KB file.
    {
        TiffBuilder order(true);
        // IFD number i starts at 8 + 8 * i, and its 4096 entries take 49152 bytes, or 6144 blocks
        // of 8. Its link therefore lies in block i + 6144, right behind that block's own 2-byte
        // count.
        const int n = 4096, shift = 12 * n / 8;
        QByteArray tiff("II*\0\x08\0\0\0", 8);
        for (int j = 0; j < 12500; ++j) {
            tiff += order.u16(quint16(n));
            // Block 6144 holds the link of the first IFD: 16 + 8 * 0 = 16, where the second one
            // starts. Followed to the end, 12500 - 6144 = 6356 IFDs of 4096 entries would give
            // about 26 million records.
            tiff += order.u32(j >= shift ? quint32(16 + 8 * (j - shift)) : 0u);
            tiff += QByteArray(2, '\0');
        }
        ExifReader r;
        const Status st = r.Load(write(TiffBuilder::jpeg(tiff)));
        EXPECT_EQ(st, Status::Overlap);
        // 100008 / 12 + 256 = 8590, so hardly more records than the file has room for 12-byte
        // entries.
        EXPECT_LE(qint64(r.records().size()), tiff.size() / 12 + 256);
    }
    // Thousands of entries all pointing at the same large value.
    {
        TiffBuilder b(true);
        const int ifd0 = b.addIfd();
        // 4000 values of 40000 bytes would be 160 million characters. All start at offset 8, so
        // each one lies within the file and only their sum is too large.
        for (int k = 0; k < 4000; ++k)
            b.rawEntry(ifd0, quint16(10000 + k), 7, 40000, 8);
        QByteArray tiff = b.build() + QByteArray(40000, 'm');
        ExifReader r;
        EXPECT_EQ(r.Load(write(TiffBuilder::jpeg(tiff))), Status::TooLarge);
        qint64 chars = 0;
        for (const ExifEntry &e : r.records())
            chars += e.Value.toString().size();
        EXPECT_LE(chars, 3 * tiff.size() + 65536);
        // Intel order drops the last byte of a long value, hence 39999 and not 40000.
        EXPECT_EQ(r.Tag(10000).toString().size(), 39999);  // the first ones are whole
    }
}


TEST_F(ExifReaderTest, OnlyTheHeadOfALargePictureIsRead)
{
    TiffBuilder b(false);
    const int ifd0 = b.addIfd();
    const int sub = b.addIfd(false);
    b.ascii(ifd0, 271, "Maker");
    b.setExifIfd(ifd0, sub);
    b.rational(sub, 33437, 28, 10);
    QByteArray file = TiffBuilder::jpeg(b.build());
    // Goes in before the last 2 bytes, so the 8 MB lie behind the Exif segment, as picture data
    // would.
    file.insert(file.size() - 2, QByteArray(8 * 1024 * 1024, '\x11'));
    const QString path = write(file);
    // Taken after the file is written and just before the reading, so that only the reading lies
    // between the two counts. A negative answer means there is no such counter, and the test is
    // skipped.
    const qint64 before = TestSupport::bytesReadSoFar();
    if (before < 0)
        GTEST_SKIP() << "no /proc/self/io";
    ExifReader r;
    EXPECT_EQ(r.Load(path), Status::Ok);
    EXPECT_EQ(r.Tag(33437), QVariant(QStringLiteral("28/10")));
    EXPECT_LT(TestSupport::bytesReadSoFar() - before, 256 * 1024);
}

TEST_F(ExifReaderTest, DamageKeepsTheRecordsReadBeforeItAndTheWalkGoesOnWhereItCan)
{
    // A camera's layout: IFD0, the Exif IFD, then IFD1, which the walk reads before the
    // Exif IFD.
    struct Camera
    {
        TiffBuilder b;
        int ifd0, sub, ifd1;
    };
    const auto camera = [](bool intel, const std::function<void(Camera &)> &ifd0Extra = {}) {
        Camera c{TiffBuilder(intel), 0, 0, 0};
        c.ifd0 = c.b.addIfd();
        c.sub = c.b.addIfd(false);
        c.ifd1 = c.b.addIfd();
        c.b.ascii(c.ifd0, 271, "Canon");
        // Runs before the Exif pointer is added, so the extra entries stand between 271 and the
        // pointer. The pointer must still be read when the value of one of them is skipped.
        if (ifd0Extra)
            ifd0Extra(c);
        c.b.setExifIfd(c.ifd0, c.sub);
        c.b.rational(c.sub, 33434, 1, 250);
        c.b.rational(c.sub, 33437, 28, 10);
        c.b.shorts(c.sub, 34855, {400});
        c.b.ascii(c.sub, 36867, "2023:07:14 10:14:00");
        c.b.shorts(c.ifd1, 259, {6});
        c.b.longs(c.ifd1, 513, {1234});
        return c;
    };
    constexpr quint32 kHuge = 1024 * 1024;
    struct Case
    {
        const char *name;
        std::function<QByteArray(bool intel)> file;
        Status status;
    };
    const QList<Case> cases = {
        {"the Exif IFD's entry count runs into IFD1",
         [&](bool intel) {
             Camera c = camera(intel);
             QByteArray tiff = c.b.build();
             // The sub-IFD has 4 real entries. 44 of them would take 44 * 12 = 528 bytes, past its
             // own values and into IFD1, which lies behind it and has been read by then.
             tiff.replace(c.b.ifdOffset(c.sub), 2, c.b.u16(4 + 40));
             return TiffBuilder::jpeg(tiff);
         },
         Status::Overlap},
        {"values of 1 MB that share their bytes run past the read budget",
         [&](bool intel) {
             // One value and two more entries on the same bytes: the third is more than
             // the budget has left. The layout is built once to learn where the value lies.
             const auto shared = [&](quint32 at) {
                 return camera(intel, [&](Camera &cam) {
                     cam.b.entry(cam.ifd0, 700, 7, kHuge, QByteArray(int(kHuge), 'x'));
                     cam.b.rawEntry(cam.ifd0, 33723, 7, kHuge, at);
                     cam.b.rawEntry(cam.ifd0, 34377, 7, kHuge, at);
                 });
             };
             Camera first = shared(0);
             first.b.build();
             // Entry 1 is number 700, right after 271. Only the offsets in the two raw entries
             // differ between the builds, so the value lies at the same place in the second one.
             Camera d = shared(first.b.valueOffset(first.ifd0, 1));
             return TiffBuilder::jpeg(d.b.build());
         },
         Status::TooLarge},
    };
    for (bool intel : {true, false}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (intel ? " (II)" : " (MM)"));
            ExifReader r;
            EXPECT_EQ(r.Load(write(c.file(intel))), c.status);
            // Motorola order keeps the closing zero, so only the letters are compared.
            EXPECT_EQ(r.Tag(271).toString().left(5), QStringLiteral("Canon"));
            EXPECT_TRUE(r.Tag(34665).isValid());
            EXPECT_EQ(r.Tag(33434), QVariant(QStringLiteral("1/250")));
            EXPECT_EQ(r.Tag(33437), QVariant(QStringLiteral("28/10")));
            EXPECT_EQ(r.Tag(34855), QVariant(qint64(400)));
            EXPECT_EQ(r.Tag(36867).toString().left(19), QStringLiteral("2023:07:14 10:14:00"));
            EXPECT_EQ(r.Tag(513), QVariant(qint64(1234)));
            // Nothing is read twice: IFD1's entries once, the shared bytes at most twice.
            qint64 ifd1Entries = 0, chars = 0;
            for (const ExifEntry &e : r.records()) {
                ifd1Entries += e.Tag == 259 || e.Tag == 513;
                chars += e.Value.toString().size();
            }
            EXPECT_EQ(ifd1Entries, 2);
            // Two values of 1 MB and a little for the short texts; a third value would break this
            // limit.
            EXPECT_LE(chars, 2 * qint64(kHuge) + 4096);
            if (c.status == Status::TooLarge) {
                // The first value is whole; the one past the budget keeps its entry, no text.
                EXPECT_EQ(r.Tag(700).toString().size(), qint64(kHuge) - (intel ? 1 : 0));
                const auto skipped = std::find_if(r.records().begin(), r.records().end(),
                                                  [](const ExifEntry &e) { return e.Tag == 34377; });
                ASSERT_NE(skipped, r.records().end());
                EXPECT_EQ(skipped->Count, qint32(kHuge));
                EXPECT_FALSE(skipped->Value.isValid());
            }
        }
    }
}
