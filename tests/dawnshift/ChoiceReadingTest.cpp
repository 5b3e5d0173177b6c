// The reading Dawnshift's change loop uses (name, code and tick, read piece by piece) gives
// what the full reading of the picture list gives, for every kind of list file.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include "collection/ListFileCodec.h"
#include "dawnshift/core/PictureListReader.h"
#include "DawnshiftTestUtil.h"

namespace {

// WriteOnly creates the file empty, or empties one that is there. The ASSERT returns from this
// helper only: the calling test goes on after a failure, marked as failed.
void touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

// Both readings of the folder agree in everything the choice and its messages use.
void expectSameReading(const QString &folder)
{
    // The folder is read twice, one reading after the other, so nothing may change it between
    // these two calls.
    const PictureListReader::Result full = PictureListReader::read(folder);
    const PictureListReader::ChoiceResult lean = PictureListReader::readForChoice(folder);
    EXPECT_EQ(lean.outcome, full.outcome);
    EXPECT_EQ(lean.headerCount, full.headerCount);
    EXPECT_EQ(lean.missing, full.missing);
    // Fatal on purpose: with fewer lean rows the loop below would index past their end.
    ASSERT_EQ(lean.rows.size(), full.rows.size());
    for (qsizetype i = 0; i < full.rows.size(); ++i) {
        // Adds the row index to a failure message, since the three comparisons below look the same
        // for every row.
        SCOPED_TRACE(i);
        // The full reading holds one object per row, the lean one is asked field by field; index i
        // has to mean the same row in both.
        EXPECT_EQ(lean.rows.wallpaper(i), full.rows[i].Wallpaper);
        EXPECT_EQ(lean.rows.parameter(i), full.rows[i].Parameter);
        EXPECT_EQ(lean.rows.checked(i), full.rows[i].checked);
    }
}

// Builds one list line of eight fields parted by tabs, without its line end, so that each case can
// add CR LF, CR, LF or nothing. With the default empty key the line starts with a tab:
// entry("a.jpg", "OO00", "1") gives "", "a.jpg", "OO00", "Info a.jpg", "1", "f5", "f6", "f7".
QByteArray entry(const QByteArray &name, const QByteArray &code, const QByteArray &x, const QByteArray &key = {})
{
    return key + '\t' + name + '\t' + code + "\tInfo " + name + '\t' + x + "\tf5\tf6\tf7";
}

}  // namespace

TEST(ChoiceReading, AgreesWithTheFullReadingOfTheListFile)
{
    const QByteArray crlf = "\r\n";
    // The first line says 9, more than the rows of any case that uses this header, so a header
    // count taken from the rows would show up as a difference.
    const QByteArray head = "9" + crlf + "Bildgruppe" + crlf + "2" + crlf;
    const struct
    {
        // Shown through SCOPED_TRACE when a comparison fails.
        const char *what;
        QByteArray file;
    } cases[] = {
        {"CR LF, missing, unticked and empty lines",
         head + entry("a.jpg", "OO00", "1") + crlf + crlf + entry("fehlt.jpg", "W", "1") + crlf +
             entry("b.jpg", "ST07", "0") + crlf + entry("c.jpg", "", "") + crlf + "\tkurz.jpg" + crlf},
        {"lone CR and a line without end", "3\rG\r1\r" + entry("a.jpg", "OO00", "1") + '\r' + entry("b.jpg", "W", "1")},
        {"LF only", "3\nG\n1\n" + entry("a.jpg", "OO00", "1") + '\n' + entry("b.jpg", "W", "x") + "\n\n"},
        {"LF inside a CR LF line", head + entry("a.jpg", "OO\n00", "1") + crlf + entry("b\nc.jpg", "W", "1") + crlf},
        {"Windows-1252 names", head + entry("K\xF6ln \x80.jpg", "S\xC4", "1") + crlf + entry("b.jpg", "W", "1") + crlf},
        {"UTF-8 after its mark", "\xEF\xBB\xBF" + head + entry("\xC5\x81\xC3\xB3" "d\xC5\xBA.jpg", "OO00", "1") + crlf +
                                     entry("K\xF6ln.jpg", "W", "1") + crlf},
        {"names that leave the folder", head + entry("../a.jpg", "W", "1") + crlf + entry(".", "W", "1") + crlf +
                                            entry("..", "W", "1") + crlf + entry("sub/b.jpg", "W", "1") + crlf +
                                            entry("", "W", "1") + crlf + entry("b.jpg", "W", "1") + crlf},
        {"keys, one twice", head + entry("a.jpg", "W", "1", "k1") + crlf + entry("b.jpg", "W", "1", "k2") + crlf +
                                entry("fehlt.jpg", "W", "1", "k1") + crlf + entry("c.jpg", "W", "1", "k1") + crlf +
                                entry("K\xF6ln \x80.jpg", "W", "1") + crlf},
        {"header only", head},
        {"two lines", "3\r\nG\r\n"},
        {"empty", ""},
        {"no count", "keine Zahl\r\nG\r\n1\r\n" + entry("a.jpg", "W", "1") + crlf},
    };
    // Each case gets a folder of its own, removed at the end of the turn, so no list file or
    // picture is left over for the next one.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        // The slash is needed because names are appended to the folder as they are.
        const QString folder = dir.path() + u'/';
        // "fehlt.jpg" is left out, so the rows naming it have no picture. "Köln €.jpg" is what the
        // bytes K F6 l n space 80 give in Windows-1252, and "Łódź.jpg" is the name in the UTF-8
        // case.
        for (const char *name : {"a.jpg", "b.jpg", "c.jpg", "kurz.jpg", "Köln €.jpg", "Łódź.jpg", "b c.jpg"})
            touch(folder + QString::fromUtf8(name));
        QDir().mkpath(folder + QStringLiteral("sub"));
        // Gives the row "sub/b.jpg" a real file, so the two readings have to agree on a path into
        // a subfolder that does exist.
        touch(folder + QStringLiteral("sub/b.jpg"));
        // Written as raw bytes, because line ends and encoding are what the cases are about.
        TestSupport::writeBytes(folder + QStringLiteral("Wallpaper.ini"), c.file);
        expectSameReading(folder);
    }
}

TEST(ChoiceReading, AgreesOnTheFixtureAMissingFileAndAFifo)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/Bilder/");
    DawnshiftTest::makeFixtureFolder(folder);
    expectSameReading(folder);
    // Agreement alone would also hold if both readings were wrong in the same way, so the first
    // row is checked against known values.
    const PictureListReader::ChoiceResult r = PictureListReader::readForChoice(folder);
    EXPECT_EQ(r.rows[0].Wallpaper, QStringLiteral("Köln Dom.jpg"));
    EXPECT_EQ(r.rows[0].Parameter, QStringLiteral("OO00"));

    // The folder stays and only the list goes: that is FileMissing. The subfolder "fehlt/" asked
    // for below was never made, which gives Unreachable instead.
    QFile::remove(folder + QStringLiteral("Wallpaper.ini"));
    expectSameReading(folder);
    EXPECT_EQ(PictureListReader::readForChoice(folder).outcome, PictureListReader::Result::Outcome::FileMissing);
    EXPECT_EQ(PictureListReader::readForChoice(folder + QStringLiteral("fehlt/")).outcome,
              PictureListReader::Result::Outcome::Unreachable);

    // mkfifo fails on a name already taken, so the list has to be removed first. Opening a FIFO
    // for reading normally waits for a writer, and none comes here: both readings have to return
    // with Failed instead of hanging.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + QStringLiteral("Wallpaper.ini")).constData(), 0600), 0);
    expectSameReading(folder);
    EXPECT_EQ(PictureListReader::readForChoice(folder).outcome, PictureListReader::Result::Outcome::Failed);
}

// Past the first few names the folder is listed instead of asked name by name: a folder,
// a link to a picture, a dangling link and a hidden picture are judged as before.
TEST(ChoiceReading, AgreesOnALongListInAListedFolder)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    QByteArray file = "400\r\nG\r\n1\r\n";
    for (int i = 0; i < 400; ++i) {
        // Every seventh name, from 0 on, carries two E9 bytes: number 7 becomes "Bild 7 été.jpg"
        // in Windows-1252. The file on disk is created under the decoded name, the list keeps the
        // bytes.
        const QByteArray name = "Bild " + QByteArray::number(i) + (i % 7 == 0 ? " \xE9t\xE9" : "") + ".jpg";
        if (i % 5 != 0)
            touch(folder + ListFileCodec::decode(name, ListFileCodec::Encoding::Cp1252));
        // Long lines: a file this large has the folder listed while it is read.
        file += entry(name, i % 3 ? "OO00" : "S", i % 4 ? "1" : "0") + '\t' + QByteArray(700, 'i') + "\r\n";
    }
    // A directory whose name looks like a picture's.
    QDir().mkpath(folder + QStringLiteral("Ordner.jpg"));
    touch(folder + QStringLiteral(".versteckt.jpg"));
    // "Bild 1.jpg" exists, as 1 is not a multiple of 5, so this link leads to a real file.
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("Bild 1.jpg"), folder + QStringLiteral("Verweis.jpg")));
    // A symbolic link can be made without its target, and "nirgends.jpg" is never created.
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("nirgends.jpg"), folder + QStringLiteral("Tot.jpg")));
    for (const char *name : {"Ordner.jpg", ".versteckt.jpg", "Verweis.jpg", "Tot.jpg"})
        file += entry(name, "W", "1") + "\r\n";
    // The filler alone gives 400 * 700 = 280000 bytes, above the 262144 asked for here. Fewer rows
    // or a shorter filler would trip this check before the test quietly stopped covering large
    // files.
    ASSERT_GT(file.size(), 256 * 1024);
    TestSupport::writeBytes(folder + QStringLiteral("Wallpaper.ini"), file);
    expectSameReading(folder);
    // 80 of the numbers 0 to 399 are multiples of 5 and got no file; the other 2 come from the
    // four special names added after the loop.
    EXPECT_EQ(PictureListReader::readForChoice(folder).missing.size(), 80 + 2);
}

// A file whose name is no valid UTF-8 is found by its own bytes only, not by the text its
// name reads as, however the folder is asked: the long list has it listed.
TEST(ChoiceReading, AgreesOnANameThatIsNoValidText)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    // E9 followed by a dot is no valid UTF-8 sequence. The path is put together as bytes, because
    // a QString could not carry this name unchanged.
    const QByteArray raw = QFile::encodeName(folder) + "Caf\xE9.jpg";
    QFile picture;
    // AutoCloseHandle hands the descriptor to the QFile, so close() below closes it as well.
    ASSERT_TRUE(picture.open(::open(raw.constData(), O_CREAT | O_WRONLY, 0600), QIODevice::WriteOnly, QFile::AutoCloseHandle));
    picture.close();
    const QString asRead = QFile::decodeName(QByteArray("Caf\xE9.jpg"));
    // The test means something only if the name does not survive decoding and encoding; otherwise
    // the text would lead to the file.
    ASSERT_NE(QFile::encodeName(asRead), QByteArray("Caf\xE9.jpg"));
    // The literal is split because a hex escape takes all hex digits that follow: "\xBF400" would
    // be read as one escape.
    QByteArray file = "\xEF\xBB\xBF" "400\r\nG\r\n1\r\n";
    for (int i = 0; i < 400; ++i) {
        // All numbered pictures exist here, so the row added after the loop is the only one that
        // can be missing.
        touch(folder + QStringLiteral("Bild %1.jpg").arg(i));
        file += entry("Bild " + QByteArray::number(i) + ".jpg", "OO00", "1") + '\t' + QByteArray(700, 'i') + "\r\n";
    }
    // Written in UTF-8 to match the mark at the start of the file.
    file += entry(asRead.toUtf8(), "W", "1") + "\r\n";
    TestSupport::writeBytes(folder + QStringLiteral("Wallpaper.ini"), file);
    expectSameReading(folder);
    EXPECT_EQ(PictureListReader::readForChoice(folder).missing, QStringList{asRead});
}
