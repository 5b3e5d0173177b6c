/*
 * Checks the rows that ExifShortTable and ExifFullTable make from a picture, and the ExifWords
 * functions that turn raw values into display text. The table tests build a TIFF block in memory,
 * mostly through cameraTiff, wrap it as a JPEG, write it to a temporary folder and let the table
 * code read it back from disk. Row positions are part of what is tested, so adding or moving a
 * table row shifts the indexes used here.
 */
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "glassfold/core/ExifFullTable.h"
#include "glassfold/core/ExifShortTable.h"
#include "glassfold/core/ExifWords.h"
#include "QtPrinters.h"
#include "TestSupport.h"
#include "TiffBuilder.h"

namespace {

// A picture laid out as cameras do: IFD0, a thumbnail IFD1, the Exif sub-IFD and an
// Interoperability IFD behind the sub-IFD's pointer.
QByteArray cameraTiff(bool intel, std::function<void(TiffBuilder &, int ifd0, int sub)> more = {})
{
    TiffBuilder b(intel);
    const int ifd0 = b.addIfd();
    const int ifd1 = b.addIfd();
    const int sub = b.addIfd(false);
    // No entry points at this IFD, as tag 40965 is written as 0 below. Its "R98" must not turn up
    // in the InteroperabilityIndex row.
    const int interop = b.addIfd(false);
    b.ascii(ifd0, 271, "Canon");
    b.ascii(ifd0, 272, "Canon EOS 5D");
    b.rational(ifd0, 282, 300, 1);
    b.rational(ifd0, 283, 300, 1);
    b.shorts(ifd0, 296, {2});
    b.shorts(ifd0, 531, {2});
    b.setExifIfd(ifd0, sub);
    // IFD1 repeats tags 282 and 296 of IFD0 and adds 259, 513 and 514 of its own. The full table
    // test needs both: 300/1 against 72/1 shows which IFD wins, 5120 shows that IFD1 is read at
    // all.
    b.rational(ifd1, 282, 72, 1);
    b.shorts(ifd1, 296, {2});
    b.shorts(ifd1, 259, {6});
    b.longs(ifd1, 513, {5120});
    b.longs(ifd1, 514, {4000});
    b.rational(sub, 33434, 1, 250);
    b.rational(sub, 33437, 28, 10);
    b.shorts(sub, 34850, {3});
    b.shorts(sub, 34855, {400});
    b.entry(sub, 36864, 7, 4, "0221");
    b.ascii(sub, 36867, "2023:07:14 18:30:05");
    b.shorts(sub, 37383, {5});
    b.rational(sub, 37386, 50, 1);
    b.shorts(sub, 40961, {1});
    b.longs(sub, 40965, {0});  // pointer to the interoperability IFD, not followed
    b.ascii(interop, 1, "R98");
    // Runs after the standard entries and before build(), so that a test can put a second copy of
    // a sub-IFD tag into IFD0.
    if (more)
        more(b, ifd0, sub);
    return b.build();
}

class ExifTablesTest : public ::testing::Test
{
protected:
    // Calls with the default name write to the same p.jpg, so the rows must be read before the
    // next call.
    QString write(const QByteArray &bytes, const QString &name = QStringLiteral("p.jpg"))
    {
        const QString path = dir.filePath(name);
        TestSupport::writeBytes(path, bytes);
        return path;
    }
    QTemporaryDir dir;
};

// nth counts from 0 among rows with the same caption; && stops before the decrement when the
// caption differs. Without a match the test is marked as failed and goes on with a null string,
// since a fatal ASSERT can't be used in a function that returns a value.
QString valueOf(const QList<ExifTableRow> &rows, const QString &caption, int nth = 0)
{
    for (const ExifTableRow &r : rows) {
        if (r.caption == caption && nth-- == 0)
            return r.value;
    }
    ADD_FAILURE() << "no row " << caption.toStdString();
    return {};
}

}  // namespace

TEST(ExifWords, FNumber)
{
    // 25/100 and 35/100 are both ties at one decimal and go to the even digit, 0.2 and 0.4.
    // Formatting the double 0.35 would not do, as it lies just below the tie and gives 0.3. Text
    // that isn't two numbers around one slash, or has a zero denominator, gives an empty string.
    const QList<std::pair<const char *, const char *>> cases = {
        {"28/10", "2.8"}, {"80/10", "8.0"}, {"220/10", "22.0"}, {"4/1", "4.0"}, {"9/5", "1.8"},
        {"25/100", "0.2"}, {"35/100", "0.4"}, {"56/10", "5.6"}, {"-1/3", "-0.3"},
        {"4000000000/1", "4000000000.0"}, {"", ""}, {" ", ""}, {"2.8", ""}, {"28/0", ""},
        {"28/10/2", ""}, {"a/b", ""}, {"28/", ""},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(ExifWords::fNumberText(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

TEST(ExifWords, WordTables)
{
    // Blanks around the code are ignored, so " 2 " finds Standard, but "02" finds nothing although
    // it is the same number.
    const QList<std::pair<const char *, const char *>> programs = {
        {"0", "unbekannt"}, {"1", "Manuell"}, {"2", "Standard"}, {"3", "Blende"}, {"4", "Zeit"},
        {"5", "Kreativ"}, {"6", "Sport"}, {"7", "Portrait"}, {"8", "Landschaft"}, {" 2 ", "Standard"},
        {"9", ""}, {"02", ""}, {"", ""}, {"-1", ""}, {"2/1", ""},
    };
    for (const auto &[in, out] : programs)
        EXPECT_EQ(ExifWords::exposureProgramWord(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
    const QList<std::pair<const char *, const char *>> modes = {
        {"0", "Unbekannt"}, {"1", "Durchschnitt"}, {"2", "Mitte"}, {"3", "Spot"}, {"4", "Multispot"},
        {"5", "All"}, {"6", "Teilweise"}, {"255", "andere"}, {"7", ""}, {"254", ""}, {"0255", ""},
    };
    for (const auto &[in, out] : modes)
        EXPECT_EQ(ExifWords::meteringModeWord(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
    EXPECT_EQ(ExifWords::exposureTimeText(QStringLiteral("1/250")), QStringLiteral("1/250 sec"));
    // 4000000000 is above the largest signed 32-bit number, 2147483647, so a conversion through
    // int would show.
    EXPECT_EQ(ExifWords::valueText(QVariant(qint64(4000000000))), QStringLiteral("4000000000"));
    EXPECT_EQ(ExifWords::valueText(QVariant()), QString());
}

TEST_F(ExifTablesTest, ShortTableRowsCaptionsBoldAndFormattedValues)
{
    for (bool intel : {true, false}) {
        SCOPED_TRACE(intel ? "II" : "MM");
        const QList<ExifTableRow> rows = ExifShortTable::rows(write(TiffBuilder::jpeg(cameraTiff(intel))));
        ASSERT_EQ(rows.size(), 37);
        const QStringList captions = {
            "Make", "Model", "XResolution", "ResolutionUnit", "Software", "YCbCrPositioning", "ISO",
            "Verschlusszeit", "Blende", "ExposureProgram", "ExifVersion", "DateTime", "DateTimeDigitized",
            "DateTimeOriginal", "ComponentsConfiguration", "CompressedBitsPerPixel", "BrightnessValue",
            "ExposureBiasValue", "MaxApertureValue", "MeteringMode", "LightSource", "Flash", "FocalLength",
            "MakerNote", "FlashPixVersion", "ColorSpace", "ExifImageWidth", "ExifImageHeight",
            "InteroperabilityIndex", "InteroperabilityVersion", "FileSource", "SceneType", "ExposureProgram",
            "WhitePoint", "SensingMethod", "ExifOffset", "Copyright"};
        // Counted from 1, while i counts from 0, hence the i + 1 below.
        const QList<int> boldRows = {1, 2, 5, 7, 8, 9, 10, 14, 20, 23};
        for (int i = 0; i < 37; ++i) {
            EXPECT_EQ(rows[i].caption, captions[i]);
            EXPECT_EQ(rows[i].bold, boldRows.contains(i + 1)) << i + 1;
        }
        // Big-endian files keep the terminating zero of ASCII values, so Make is six characters
        // there and five in little-endian ones. ExifVersion has four bytes and no terminator, so
        // it is the same in both orders.
        const QString nul = intel ? QString() : QString(QChar(0));
        EXPECT_EQ(rows[0].value, "Canon" + nul);
        EXPECT_EQ(rows[2].value, "300/1");
        EXPECT_EQ(rows[6].value, "400");
        EXPECT_EQ(rows[7].value, "1/250 sec");
        EXPECT_EQ(rows[8].value, "2.8");
        EXPECT_EQ(rows[9].value, "Blende");
        EXPECT_EQ(rows[10].value, "0221");
        EXPECT_EQ(rows[13].value, "2023:07:14 18:30:05" + nul);
        EXPECT_EQ(rows[19].value, "All");
        EXPECT_EQ(rows[22].value, "50/1");
        EXPECT_EQ(rows[28].value, "");  // the interoperability IFD is not read
        // ExposureProgram has two rows: index 9 shows the word for code 3, index 32 the bare
        // number.
        EXPECT_EQ(rows[32].value, "3");
        // The offset of the sub-IFD depends on how the builder lays out the block, so only its
        // presence is checked.
        EXPECT_FALSE(rows[35].value.isEmpty());
        EXPECT_EQ(rows[4].value, "");
    }
}

TEST_F(ExifTablesTest, ShortTableEdgeValues)
{
    const auto with = [&](std::function<void(TiffBuilder &, int, int)> more) {
        return ExifShortTable::rows(write(TiffBuilder::jpeg(cameraTiff(true, more))));
    };
    // The first record wins, so an earlier IFD0 entry overrides the sub-IFD's.
    auto rows = with([](TiffBuilder &b, int ifd0, int) {
        b.rational(ifd0, 33437, 4, 1);
        b.shorts(ifd0, 34850, {9});
        b.shorts(ifd0, 37383, {255});
    });
    EXPECT_EQ(rows[8].value, "4.0");
    // Code 9 has no word, so the word row is empty while the second ExposureProgram row still
    // shows the number.
    EXPECT_EQ(rows[9].value, "");
    EXPECT_EQ(rows[32].value, "9");
    EXPECT_EQ(rows[19].value, "andere");
    rows = with([](TiffBuilder &b, int ifd0, int) { b.shorts(ifd0, 37383, {7}); });
    EXPECT_EQ(rows[19].value, "");

    // Exif data without exposure time or f-number.
    TiffBuilder b(true);
    b.ascii(b.addIfd(), 271, "Phone");
    rows = ExifShortTable::rows(write(TiffBuilder::jpeg(b.build())));
    // The unit is added even to an empty exposure time as long as the file has Exif data.
    EXPECT_EQ(rows[7].value, " sec");
    EXPECT_EQ(rows[8].value, "");

    // No Exif data at all: every value empty, " sec" included.
    for (const QByteArray &bytes : {QByteArray("\x89PNG\r\n\x1A\n", 8), QByteArray("\xFF\xD8\xFF\xD9", 4)}) {
        rows = ExifShortTable::rows(write(bytes));
        ASSERT_EQ(rows.size(), 37);
        for (const ExifTableRow &r : rows)
            EXPECT_EQ(r.value, QString()) << r.caption.toStdString();
    }
    // A missing file counts as one without Exif data, so there is no " sec" either.
    rows = ExifShortTable::rows(dir.filePath(QStringLiteral("missing.jpg")));
    EXPECT_EQ(rows[7].value, QString());
}

TEST_F(ExifTablesTest, FullTableRows)
{
    const QString folder = dir.path() + u'/';
    write(TiffBuilder::jpeg(cameraTiff(false)), QStringLiteral("cam.jpg"));
    const QList<ExifTableRow> rows = ExifFullTable::rows(folder, QStringLiteral("cam.jpg"));
    // 2 file rows, 5 blank rows, 5 headings and 112 tags.
    ASSERT_EQ(rows.size(), 124);
    EXPECT_EQ(rows[0], (ExifTableRow{"Pfad", folder, false}));
    EXPECT_EQ(rows[1], (ExifTableRow{"Bildname", "cam.jpg", true}));
    const ExifTableRow blank{" ", " ", false};
    // These row numbers count from 1; each blank row stands directly before a heading, such as row
    // 21 (index 20) before the heading at index 21.
    for (int r : {3, 21, 61, 68, 89})
        EXPECT_EQ(rows[r - 1], blank) << r;
    EXPECT_EQ(rows[3], (ExifTableRow{"IFD0 Tags", " ", true}));
    EXPECT_EQ(rows[21], (ExifTableRow{"ExifSubIFD Tags", " ", true}));
    EXPECT_EQ(rows[61], (ExifTableRow{"Interoperability IFD Tags", " ", true}));
    EXPECT_EQ(rows[68], (ExifTableRow{"IFD1 Tags", " ", true}));
    EXPECT_EQ(rows[89], (ExifTableRow{"Misc Tags", " ", true}));
    int bold = 0;
    for (const ExifTableRow &r : rows)
        bold += r.bold;
    EXPECT_EQ(bold, 6);

    // Captions as they stand, including the odd ones.
    EXPECT_EQ(rows[5].caption, "(Make)");
    EXPECT_EQ(rows[75].caption, "SamplePerPixel");
    EXPECT_EQ(rows[84].caption, "YCbCrCoeffecients");
    EXPECT_EQ(rows[78].caption, "XResolution2");
    EXPECT_EQ(rows[123].caption, "SubjectLocation2");
    EXPECT_EQ(rows[104].caption, "IPTC_NAA");

    // Values untranslated; IFD0 wins over IFD1, IFD1-only tags show.
    EXPECT_EQ(valueOf(rows, "(Make)"), QString("Canon") + QChar(0));
    EXPECT_EQ(valueOf(rows, "XResolution"), "300/1");
    EXPECT_EQ(valueOf(rows, "XResolution2"), "300/1");
    EXPECT_EQ(valueOf(rows, "ResolutionUnit2"), "2");
    EXPECT_EQ(valueOf(rows, "JPEGInterchangeFormat"), "5120");
    EXPECT_EQ(valueOf(rows, "Compression"), "6");
    // The full table shows the stored number and fractions where the short one shows Blende, 2.8
    // and 1/250 sec.
    EXPECT_EQ(valueOf(rows, "ExposureProgram"), "3");
    EXPECT_EQ(valueOf(rows, "FNumber"), "28/10");
    EXPECT_EQ(valueOf(rows, "ExposureTime"), "1/250");
    EXPECT_EQ(valueOf(rows, "InteroperabilityIndex"), "");
    EXPECT_EQ(valueOf(rows, "ExifInteroperabilityOffset"), "0");
    EXPECT_TRUE(valueOf(rows, "ExifOffset").contains(QRegularExpression("^[0-9]+$")));

    // A picture without Exif data: file rows filled, the 112 tag values empty.
    write(QByteArray("GIF89a", 6), QStringLiteral("x.gif"));
    const QList<ExifTableRow> none = ExifFullTable::rows(folder, QStringLiteral("x.gif"));
    ASSERT_EQ(none.size(), 124);
    EXPECT_EQ(none[1].value, "x.gif");
    int empty = 0;
    // Blank rows and headings hold a single space, not an empty string, so they aren't counted:
    // 124 - 2 - 5 - 5 = 112.
    for (const ExifTableRow &r : none)
        empty += r.value.isEmpty();
    EXPECT_EQ(empty, 112);
}
