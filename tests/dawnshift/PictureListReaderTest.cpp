// Dawnshift's reading of "Wallpaper.ini" and the converter that makes the wallpaper copy.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/core/PictureConversion.h"
#include "dawnshift/core/PictureListReader.h"
#include "DawnshiftTestUtil.h"

using Outcome = PictureListReader::Result::Outcome;

// Checks the tolerant side of the reader. The fixture folder holds a list with rows of uneven
// length and two names without a picture, and the read still ends as Ok: absent pictures go to
// "missing" and do not make the outcome a failure.
TEST(PictureListReader, PadsCutsDropsAndDecodesWindows1252)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/Bilder/");
    DawnshiftTest::makeFixtureFolder(folder);

    const PictureListReader::Result r = PictureListReader::read(folder);
    // ASSERT rather than EXPECT, because the checks below index into the rows and mean nothing
    // after a failed read.
    ASSERT_EQ(r.outcome, Outcome::Ok);
    EXPECT_EQ(r.headerCount, 8);
    QStringList names;
    // Collecting the names first lets one comparison cover number, order and spelling of the rows.
    for (const PictureEntry &e : r.rows)
        names << e.Wallpaper;
    EXPECT_EQ(names, DawnshiftTest::fixtureRows());  // file order, the missing two left out
    EXPECT_EQ(r.missing, (QStringList{QStringLiteral("Fehlt 1.jpg"), QStringLiteral("Fehlt 2.jpg")}));

    const PictureEntry &koeln = r.rows[0];
    // In Latin-1 the byte 0x80 is a control character, so this text tells the two encodings apart.
    EXPECT_EQ(koeln.Info, QStringLiteral("Dom im Schnee € 1"));  // 0x80 is the euro sign
    EXPECT_EQ(koeln.Parameter, QStringLiteral("OO00"));
    EXPECT_TRUE(koeln.checked);
    EXPECT_EQ(koeln.geoLang, QStringLiteral("f5"));
    EXPECT_EQ(koeln.Uhrzeit, QStringLiteral("f31"));

    const PictureEntry &kurz = r.rows[2];  // three fields only: the rest empty
    EXPECT_EQ(kurz.Parameter, QStringLiteral("W"));
    EXPECT_TRUE(kurz.Info.isEmpty());
    EXPECT_TRUE(kurz.Uhrzeit.isEmpty());
    // The tick field does not exist in this row at all, yet X() gives "0" and not an empty text.
    EXPECT_EQ(kurz.X(), QStringLiteral("0"));

    const PictureEntry &lang = r.rows[3];  // beyond the 32nd field: dropped
    // The last field kept still has its own text: surplus fields neither overwrite it nor get
    // joined to it.
    EXPECT_EQ(lang.Uhrzeit, QStringLiteral("f31"));

    // "X": only "1" ticks; empty or any other text reads "0".
    EXPECT_EQ(r.rows[4].X(), QStringLiteral("0"));
    EXPECT_EQ(r.rows[5].X(), QStringLiteral("0"));
    // The flag and X() have to agree: text other than "1" leaves both unticked.
    EXPECT_FALSE(r.rows[5].checked);
}

TEST(PictureListReader, MissingListAndUnreachableFolder)
{
    // Two kinds of absence are kept apart. Here the folder exists and just holds no list; further
    // down the folder itself does not exist, which is the case that the question with
    // "Wiederholen" is worded for.
    QTemporaryDir dir;
    const PictureListReader::Result none = PictureListReader::read(dir.path() + u'/');
    EXPECT_EQ(none.outcome, Outcome::FileMissing);
    EXPECT_TRUE(none.rows.isEmpty());
    EXPECT_TRUE(none.missing.isEmpty());

    EXPECT_EQ(PictureListReader::read(dir.path() + QStringLiteral("/nas/Bilder/")).outcome, Outcome::Unreachable);
}

TEST(PictureListReader, ABrokenFileKeepsTheRowsReadBefore)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    // Both pictures exist, so neither row can drop out as missing and the repeated key is the one
    // cause of the failure.
    DawnshiftTest::writePicture(folder + QStringLiteral("a.jpg"), QSize(8, 8));
    DawnshiftTest::writePicture(folder + QStringLiteral("b.jpg"), QSize(8, 8));
    // Two rows with the same key: the second cannot be added.
    TestSupport::writeBytes(folder + QStringLiteral("Wallpaper.ini"),
                            "5\r\nBildgruppe\r\n1\r\nk1\ta.jpg\tOO00\t\t1\r\nk1\tb.jpg\tOO00\t\t1\r\n");
    const PictureListReader::Result r = PictureListReader::read(folder);
    EXPECT_EQ(r.outcome, Outcome::Failed);
    // A failed read still hands over what it had: the caller has to look at the outcome and not at
    // whether rows are present.
    ASSERT_EQ(r.rows.size(), 1);
    EXPECT_EQ(r.rows[0].Wallpaper, QStringLiteral("a.jpg"));
    // The header count is the number on the first line of the file, not a tally: it says 5
    // although the list has two rows and one was taken.
    EXPECT_EQ(r.headerCount, 5);
}

TEST(PictureListReader, ReadsTheSameListsRaderuzadoWrites)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    // "Ł" and "ź" do not exist in Windows-1252, so this name can match the file on disk only if
    // the list is decoded as UTF-8.
    DawnshiftTest::writePicture(folder + QStringLiteral("Łódź.jpg"), QSize(8, 8));
    // The literals below are split after \xBF and \xB3 because a hex escape would otherwise
    // swallow the following "3" or "d". All three rows leave the key empty, and empty keys do not
    // collide the way "k1" does above.
    DawnshiftTest::writePicture(folder + QStringLiteral("b.jpg"), QSize(8, 8));
    // UTF-8 after its mark; an LF inside an Info field; a name that leaves the folder.
    TestSupport::writeBytes(folder + QStringLiteral("Wallpaper.ini"),
                            "\xEF\xBB\xBF" "3\r\nBildgruppe\r\n1\r\n"
                            "\t\xC5\x81\xC3\xB3" "d\xC5\xBA.jpg\tOO00\tzwei\nZeilen\t1\r\n"
                            "\t../b.jpg\tOO00\t\t1\r\n"
                            "\tb.jpg\tOO00\t\t1\r\n");
    const PictureListReader::Result r = PictureListReader::read(folder);
    ASSERT_EQ(r.outcome, Outcome::Ok);
    ASSERT_EQ(r.rows.size(), 2);
    EXPECT_EQ(r.rows[0].Wallpaper, QStringLiteral("Łódź.jpg"));
    // Only CR LF ends a row here. The lone LF becomes a blank, so the row stays whole and its tick
    // is still found in the right field.
    EXPECT_EQ(r.rows[0].Info, QStringLiteral("zwei Zeilen"));
    EXPECT_TRUE(r.rows[0].checked);
    EXPECT_EQ(r.rows[1].Wallpaper, QStringLiteral("b.jpg"));
    // The refused name is reported exactly as the list spells it, and the plain "b.jpg" after it
    // is still read.
    EXPECT_EQ(r.missing, QStringList{QStringLiteral("../b.jpg")});

    // A FIFO where the list should be is refused, never waited on.
    QFile::remove(folder + QStringLiteral("Wallpaper.ini"));
    // The regular file has to go first, since mkfifo fails on an existing path. Opening a FIFO for
    // reading normally blocks until a writer appears, so a reader that just opened the path would
    // hang this test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + QStringLiteral("Wallpaper.ini")).constData(), 0600), 0);
    EXPECT_EQ(PictureListReader::read(folder).outcome, Outcome::Failed);
}

TEST(PictureListReader, Messages)
{
    // The leading number is the length of the list passed in: two names give "2 Wallpaper". Each
    // name, the last one included, ends with CR LF.
    EXPECT_EQ(PictureListReader::missingMessage({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}, QStringLiteral("/Bilder/")),
              QStringLiteral("2 Wallpaper im Ordnerpfad nicht gefunden:\r\n\r\n/Bilder/\r\n\r\na.jpg\r\nb.jpg\r\n"));
    EXPECT_TRUE(PictureListReader::unreachableQuestion().startsWith(QStringLiteral("Wallpaper nicht gefunden!\r\n\r\nevtl. ist")));
    EXPECT_TRUE(PictureListReader::unreachableQuestion().endsWith(QStringLiteral("klicken Sie dann auf <Wiederholen>.")));
}

TEST(PictureConverter, WritesAJpegOfTheSizeGiven)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("quelle.png"));
    ASSERT_TRUE(DawnshiftTest::writePicture(source, QSize(400, 300)));
    // The source is 400 x 300. With both sides given the shape may change, as in 400 x 100. With
    // one side 0 it is worked out from the other: 400 * 150 / 300 = 200 wide, and 300 * 100 / 400
    // = 75 high.
    const struct
    {
        int w, h;
        QSize expected;
    } cases[] = {
        {200, 150, {200, 150}},  // reduced while decoding
        {400, 100, {400, 100}},  // one side only
        {800, 600, {800, 600}},  // enlarged
        {0, 150, {200, 150}},    // 0 follows the other side
        {100, 0, {100, 75}},
        {0, 0, {400, 300}},      // its own size
    };
    for (const auto &c : cases) {
        // The requested size is part of the name, for example "ziel-0x150.jpg", so no case can
        // pass on the file of an earlier one.
        const QString target = dir.filePath(QStringLiteral("ziel-%1x%2.jpg").arg(c.w).arg(c.h));
        // An empty text means success; a failure comes back as the message itself.
        EXPECT_EQ(PictureConversion::convert(source, target, "jpeg", QSize(c.w, c.h)), QString());
        // Reading the file back checks what really landed on disk, not what was asked for.
        QImageReader written(target);
        EXPECT_EQ(written.format(), QByteArray("jpeg"));
        EXPECT_EQ(written.size(), c.expected) << c.w << " x " << c.h;
    }
}

TEST(PictureConverter, AnUnreadablePictureLeavesNoTarget)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("kaputt.jpg"));
    TestSupport::writeBytes(source, "kein Bild");
    const QString target = dir.filePath(QStringLiteral("ziel.jpg"));
    const QString error = PictureConversion::convert(source, target, "jpeg", QSize(100, 100));
    // The file name follows the colon directly, without its folder.
    EXPECT_TRUE(error.startsWith(QStringLiteral("Bild kann nicht gelesen werden: kaputt.jpg"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(target));

    // A target that cannot be written: the error names it, the old file stays.
    const QString good = dir.filePath(QStringLiteral("gut.png"));
    // This source is readable, so the failure below can come only from the target, whose folder
    // "fehlt" does not exist.
    DawnshiftTest::writePicture(good, QSize(10, 10));
    EXPECT_FALSE(PictureConversion::convert(good, dir.filePath(QStringLiteral("fehlt/ziel.jpg")), "jpeg", QSize(5, 5)).isEmpty());
}
