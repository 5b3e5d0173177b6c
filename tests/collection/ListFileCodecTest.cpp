#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "collection/ListFileCodec.h"
#include "platform/FileStamp.h"
#include "platform/PlainFileName.h"
#include "TestSupport.h"

using TestSupport::readBytes;
using TestSupport::writeBytes;

TEST(ListFileCodec, LinesEndAtCrLfOrLoneCrAndALoneLfStaysInItsLine)
{
    struct Case { QByteArray bytes; QStringList lines; };
    const Case cases[] = {
        {"a\r\nb\rc\nd\r\n", {"a", "b", "c d"}},       // LF inside a line of a CR file
        {"eins\nzwei\n", {"eins", "zwei"}},             // no CR at all: written on Linux
        {"x\r\n\r\ny", {"x", "", "y"}},
        {"K\xF6ln\r\n", {QStringLiteral("Köln")}},
        {"\xEF\xBB\xBF\xC5\x81\xC3\xB3" "d\xC5\xBA.jpg\r\n", {QStringLiteral("Łódź.jpg")}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ListFileCodec::decodeLines(c.bytes), c.lines) << c.bytes.toStdString();
}

TEST(ListFileCodec, WritesWindows1252WhenEveryTextFitsElseUtf8WithItsMark)
{
    struct Case { QStringList lines; QByteArray bytes; };
    const Case cases[] = {
        {{QStringLiteral("Straße €"), QStringLiteral("a\nb")}, "Stra\xDF" "e \x80\r\na b\r\n"},
        {{QStringLiteral("Straße"), QStringLiteral("Łódź.jpg")},
         "\xEF\xBB\xBFStra\xC3\x9F" "e\r\n\xC5\x81\xC3\xB3" "d\xC5\xBA.jpg\r\n"},
    };
    for (const Case &c : cases) {
        const QByteArray bytes = ListFileCodec::encodeLines(c.lines);
        EXPECT_EQ(bytes, c.bytes);
        EXPECT_FALSE(bytes.contains('?'));
        QStringList back = c.lines;
        back.replaceInStrings(QStringLiteral("\n"), QStringLiteral(" "));
        EXPECT_EQ(ListFileCodec::decodeLines(bytes), back);
    }
}

TEST(ListFileCodec, OnlyRegularFilesAreRead)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("liste.dat"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const ListFileCodec::ReadResult r = ListFileCodec::readLines(fifo);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
}

TEST(GuardedSave, AFileThatChangedOnDiskIsNeverOverwritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Wallpaper.ini"));
    const FileStamp absent = FileStamp::of(path);

    // Still absent: written in place.
    GuardedSave::Result r = GuardedSave::write("mine", absent);
    ASSERT_EQ(r.outcome, GuardedSave::Result::Outcome::Written);
    EXPECT_EQ(readBytes(path), "mine");

    // A file that arrived after the list was read (a sync, a late share) stays as it is.
    const QString other = dir.filePath(QStringLiteral("Ordner.ini"));
    const FileStamp otherAbsent = FileStamp::of(other);
    writeBytes(other, "arrived");
    r = GuardedSave::write("list in memory", otherAbsent);
    ASSERT_EQ(r.outcome, GuardedSave::Result::Outcome::WrittenBeside);
    EXPECT_TRUE(r.newBeside);
    EXPECT_EQ(readBytes(other), "arrived");
    EXPECT_EQ(r.writtenTo, dir.filePath(QStringLiteral("Ordner (1).ini")));
    EXPECT_EQ(readBytes(r.writtenTo), "list in memory");

    // The next save goes to the same file beside it while that is unchanged.
    const GuardedSave::Result again = GuardedSave::write("list, later", otherAbsent, r.stamp);
    EXPECT_EQ(again.writtenTo, r.writtenTo);
    EXPECT_FALSE(again.newBeside);
    EXPECT_EQ(readBytes(other), "arrived");

    // A file changed in place since it was read.
    const FileStamp read = FileStamp::of(path);
    writeBytes(path, "changed by another program");
    r = GuardedSave::write("stale", read);
    EXPECT_EQ(r.outcome, GuardedSave::Result::Outcome::WrittenBeside);
    EXPECT_EQ(readBytes(path), "changed by another program");
}

TEST(GuardedSave, AFolderMissingWhenTheListWasReadIsNeverWrittenInto)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("share"));
    const FileStamp atStart = FileStamp::of(folder + QStringLiteral("/Wallpaper.ini"));
    ASSERT_TRUE(QDir().mkpath(folder));  // mounted later
    const GuardedSave::Result r = GuardedSave::write("empty", atStart);
    EXPECT_EQ(r.outcome, GuardedSave::Result::Outcome::FolderWasMissing);
    EXPECT_TRUE(QDir(folder).isEmpty());
}

// The one rule every name joined to a folder passes: dots inside a name are part of it.
TEST(FileName, OnlyPlainNamesArePlain)
{
    for (const char *name : {"a.jpg", ".x.jpg", "a..b.jpg", "Łódź.jpg", "Sonne...png", "..Mond.jpg", "x..png",
                             "a..jpg", "...", "Foto 1.jpg"}) {
        EXPECT_TRUE(isPlainFileName(QString::fromUtf8(name))) << name;
        EXPECT_TRUE(isPlainFileName(QLatin1String(name))) << name;
    }
    for (const char *name : {"", ".", "..", "../outside.jpg", "sub/a.jpg", "/etc/passwd", "sub\\a.jpg", "..\\x.jpg",
                             "/", "a/"}) {
        EXPECT_FALSE(isPlainFileName(QString::fromUtf8(name))) << name;
        EXPECT_FALSE(isPlainFileName(QLatin1String(name))) << name;
    }
    EXPECT_FALSE(isPlainFileName(QStringLiteral("a\0b.jpg")));
}

// A name given to a file is one the list can hold again: no field or line break in it.
TEST(FileName, NewNamesHoldNoControlCharacters)
{
    for (const char *name : {"a.jpg", " Abend .jpg", "\"Zitat\".png", "Łódź.jpg", "a\x7f.jpg"})
        EXPECT_TRUE(isListableFileName(QString::fromUtf8(name))) << name;
    for (const char *name : {"Abend\tTAB.jpg", "a\nb.jpg", "a\rb.jpg", "a\x1b.jpg", "\x01", "sub/a.jpg", ".."})
        EXPECT_FALSE(isListableFileName(QString::fromUtf8(name))) << name;
    EXPECT_FALSE(isListableFileName(QStringLiteral("a\0b.jpg")));
}
