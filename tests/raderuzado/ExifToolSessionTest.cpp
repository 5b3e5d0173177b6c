// One ExifTool kept open for "Fotos Exif-TXT erstellen..." and the table repair: the same
// text files as a run for every picture, for any file name.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/core/ExifToolText.h"
#include "platform/ProcessRunner.h"
#include "raderuzado/core/ExifToolLoader.h"
#include "raderuzado/core/ExifToolSession.h"
#include "raderuzado/core/TableRepair.h"
#include "TestSupport.h"
#include "fakes/FakeProcessRunner.h"

using TestSupport::readBytes;

namespace {

// Empty when exiftool is not on the PATH. Tests that need the program check this first and skip,
// and the helpers below rely on that check.
QString exiftool()
{
    return QStandardPaths::findExecutable(QStringLiteral("exiftool"));
}

// A small JPEG with a date taken.
QString jpeg(const QTemporaryDir &dir, const QString &name)
{
    // The name may hold dashes, blanks or a line break. The path is always built from the
    // temporary folder, so a leading dash never stands at the start of the argument.
    const QString path = dir.filePath(name);
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    image.save(path, "JPEG");
    // Waits for ExifTool to end, so the tags are in the file when the path is returned. No backup
    // copy may remain, since several tests count the files in the folder.
    QProcess::execute(exiftool(), {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                                   QStringLiteral("-Make=Canon"),
                                   QStringLiteral("-DateTimeOriginal=2019:05:12 10:11:12"), path});
    return path;
}

// Every run reads the picture and so moves its access time, which the report shows: that
// one line may differ between two runs, every other byte must not.
QByteArray withoutAccessTime(const QByteArray &report)
{
    // Splitting and joining again adds one line end after the last piece. Both reports pass
    // through here, so the comparison is not affected.
    QByteArray out;
    for (const QByteArray &line : report.split('\n'))
        if (!line.contains("Dateizugriffs"))
            out += line + '\n';
    return out;
}

// The report as a run of ExifTool for this one picture writes it.
QByteArray reportOfOwnRun(const QString &picture)
{
    // Borrows the text file's place: the report already there is read, replaced by a fresh one and
    // put back at the end.
    const QString text = ExifToolText::textFileName(picture);
    const QByteArray kept = readBytes(text);
    // With the old report gone, a run that fails gives empty bytes and cannot be mistaken for a
    // match with itself.
    QFile::remove(text);
    // The same options the loader uses, plus -q, so a difference in the text would come from the
    // way it was run.
    QProcess::execute(exiftool(), {QStringLiteral("-q"), QStringLiteral("-lang"), QStringLiteral("de"),
                                   QStringLiteral("-a"), QStringLiteral("-u"), QStringLiteral("-g1"),
                                   QStringLiteral("-w!"), QStringLiteral("txt"), picture});
    const QByteArray own = readBytes(text);
    // Puts the loader's own report back, so the folder holds what the batch left there.
    TestSupport::writeBytes(text, kept);
    return own;
}

}  // namespace

TEST(ExifToolSession, OnlyArgumentsThatFitOnALinePass)
{
    // Arguments for an open ExifTool are written one to a line. A line break would cut a name in
    // two, a leading # would make it a comment, and a leading blank would be lost; a blank at the
    // end is kept.
    const struct
    {
        // UTF-8 bytes. A literal is split before a "d" because that letter is a hex digit and
        // would be drawn into the escape.
        const char *argument;
        bool passes;
    } cases[] = {
        {"/b/Abend am See.jpg", true},
        {"/b/\xC5\x81\xC3\xB3" "d\xC5\xBA.jpg", true},  // Łódź.jpg
        {"/b/-minus.jpg", true},
        {"/b/blank at the end .jpg", true},
        {"%d.%f.txt.abc.part", true},
        {"/b/zwei\nZeilen.jpg", false},
        {"/b/wagen\rruecklauf.jpg", false},
        {"/b/tab\there.jpg", false},
        {"#kommentar", false},
        {" /b/vorne.jpg", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ExifToolSession::canPass({QStringLiteral("-a"), QString::fromUtf8(c.argument)}), c.passes)
            << c.argument;
}

TEST(ExifToolSession, OnlyTheLinuxRunnerGetsOne)
{
    FakeProcessRunner fake;
    LinuxProcessRunner real;
    // Callers have to expect a null result: a fake runner gets no session even with a usable path,
    // and the real one gets none for an empty path.
    EXPECT_EQ(ExifToolSession::forRunner(fake, QStringLiteral("/usr/bin/exiftool"), 1000), nullptr);
    EXPECT_EQ(ExifToolSession::forRunner(real, QString(), 1000), nullptr);
    // The test does not skip without exiftool, so making a session must not depend on the program
    // being installed.
    EXPECT_NE(ExifToolSession::forRunner(real, QStringLiteral("/usr/bin/exiftool"), 1000), nullptr);
}

TEST(ExifToolSession, TextFilesAreTheSameAsFromARunForEachPicture)
{
    if (exiftool().isEmpty())
        GTEST_SKIP() << "exiftool is not installed (libimage-exiftool-perl)";
    QTemporaryDir dir;
    // Four names can be passed to the open ExifTool and the last cannot. All five must still end
    // up with a report, whichever way they went.
    const QStringList pictures = {
        jpeg(dir, QStringLiteral("Abend am See.jpg")),
        jpeg(dir, QString::fromUtf8("\xC5\x81\xC3\xB3" "d\xC5\xBA.jpg")),
        jpeg(dir, QStringLiteral("-minus.jpg")),
        jpeg(dir, QStringLiteral("blank at the end .jpg")),
        jpeg(dir, QStringLiteral("zwei\nZeilen.jpg")),  // runs on its own
    };
    LinuxProcessRunner runner;
    ExifToolLoader loader(runner, dir.path() + QStringLiteral("/ohne/"));
    QList<std::pair<int, int>> progress;
    const ExifToolLoader::Batch batch = loader.createTextFiles(pictures, [&](int done, int total) {
        progress.append({done, total});
        return true;
    });
    EXPECT_EQ(batch.created, 5);
    // A picture handled by the open ExifTool counts as a run just like one with a process of its
    // own.
    EXPECT_EQ(batch.runs, 5);
    // One call before each of the five pictures and one at the end.
    EXPECT_EQ(progress.size(), 6);
    for (const QString &picture : pictures) {
        const QByteArray written = readBytes(ExifToolText::textFileName(picture));
        // Guards the comparison below, because two empty reports would be equal too.
        ASSERT_TRUE(written.startsWith("---- ExifTool ----")) << picture.toStdString();
        EXPECT_EQ(withoutAccessTime(written), withoutAccessTime(reportOfOwnRun(picture))) << picture.toStdString();
    }
    // No part file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 10);
}

TEST(ExifToolSession, CancelStopsBeforeTheNextPicture)
{
    if (exiftool().isEmpty())
        GTEST_SKIP() << "exiftool is not installed (libimage-exiftool-perl)";
    QTemporaryDir dir;
    const QString first = jpeg(dir, QStringLiteral("eins.jpg"));
    const QString second = jpeg(dir, QStringLiteral("zwei.jpg"));
    LinuxProcessRunner runner;
    ExifToolLoader loader(runner, dir.path() + QStringLiteral("/ohne/"));
    // Called with 0 it lets the first picture through; called with 1 it stops the batch.
    const ExifToolLoader::Batch batch = loader.createTextFiles({first, second}, [](int done, int) { return done < 1; });
    EXPECT_TRUE(batch.cancelled);
    EXPECT_TRUE(QFile::exists(ExifToolText::textFileName(first)));
    // The second picture must leave no text file, even if work on it had been prepared.
    EXPECT_FALSE(QFile::exists(ExifToolText::textFileName(second)));
}

TEST(ExifToolSession, TheRepairReadsTheDatesThroughOneExifTool)
{
    if (exiftool().isEmpty())
        GTEST_SKIP() << "exiftool is not installed (libimage-exiftool-perl)";
    QTemporaryDir dir;
    // Needs the slash at the end, since the names are joined to it without one.
    const QString folder = dir.path() + u'/';
    QList<PictureEntry> entries;
    for (const QString &name : {QStringLiteral("-erst.jpg"), QString::fromUtf8("\xC5\x81\xC3\xB3" "d\xC5\xBA.jpg")}) {
        jpeg(dir, name);
        PictureEntry e;
        // Only the name is set. The date stays empty, so whatever stands in it afterwards came
        // from the repair.
        e.Wallpaper = name;
        entries.append(e);
    }
    LinuxProcessRunner runner;
    const TableRepair::Report r =
        TableRepair::TabelleFixen(entries, folder, TableRepair::exifToolReader(runner), {}, false);
    // Stays 0 although both entries receive a date, so it must not be read as the number of dates
    // filled in.
    EXPECT_EQ(r.dates, 0);
    for (const PictureEntry &e : entries) {
        // The tag "2019:05:12 10:11:12" is stored with dots in place of the colons.
        EXPECT_EQ(e.Datum, QStringLiteral("2019.05.12 10.11.12")) << e.Wallpaper.toStdString();
        EXPECT_TRUE(QFile::exists(ExifToolText::textFileName(folder + e.Wallpaper)));
    }
}

TEST(ExifToolSession, PicturesSharingATextFileGetItWrittenOnce)
{
    if (exiftool().isEmpty())
        GTEST_SKIP() << "exiftool is not installed (libimage-exiftool-perl)";
    QTemporaryDir dir;
    const QString jpg = jpeg(dir, QStringLiteral("Abend.jpg"));
    const QString jpegFile = jpeg(dir, QStringLiteral("Abend.jpeg"));
    const QString other = jpeg(dir, QStringLiteral("Morgen.jpg"));
    LinuxProcessRunner runner;
    ExifToolLoader loader(runner, dir.path() + QStringLiteral("/ohne/"));
    const ExifToolLoader::Batch batch = loader.createTextFiles({jpg, jpegFile, other});
    // Three pictures need only two runs: "Abend.jpg" and "Abend.jpeg" both map to "Abend.txt", so
    // the second one finds its work done.
    EXPECT_EQ(batch.runs, 2);
    EXPECT_EQ(batch.created, 2);
    // The first of the two wrote it.
    EXPECT_TRUE(readBytes(dir.filePath(QStringLiteral("Abend.txt"))).contains(": Abend.jpg"));
    // Three pictures and two text files; a leftover part file would make it six.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 5);
}

TEST(ExifToolSession, TheRepairHandsTheNextPictureOverAndKeepsOnlyWhatItReads)
{
    if (exiftool().isEmpty())
        GTEST_SKIP() << "exiftool is not installed (libimage-exiftool-perl)";
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    QList<PictureEntry> entries;
    QStringList paths;
    // The first two share a text file, the third begins with a dash, and the last is the one that
    // must not be finished.
    for (const QString &name : {QStringLiteral("Abend.jpg"), QStringLiteral("Abend.jpeg"), QStringLiteral("-zwei.jpg"),
                                QStringLiteral("drei.jpg")}) {
        jpeg(dir, name);
        PictureEntry e;
        e.Wallpaper = name;
        entries.append(e);
        // Kept in the same order as the entries, so the reader can tell which picture comes next.
        paths.append(folder + name);
    }
    LinuxProcessRunner runner;
    // Stopped before the last picture, which was already handed over by then.
    int asked = 0;
    // The stop question is asked before each entry. The first three answers are false and the
    // fourth is true, so entries 0 to 2 are done and entry 3 is not.
    const TableRepair::Report r = TableRepair::TabelleFixen(
        entries, folder, TableRepair::exifToolReader(runner, paths), {}, false, TableRepair::newGuid,
        [&] { return ++asked > 3; });
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(r.dates, 0);
    // "Abend.jpeg" gets its date as well, although the shared text file was written for
    // "Abend.jpg".
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(entries[i].Datum, QStringLiteral("2019.05.12 10.11.12")) << i;
    EXPECT_TRUE(entries[3].Datum.isEmpty());
    // "Abend.jpg" wrote the text file both pictures share; nothing else is left behind.
    EXPECT_TRUE(readBytes(folder + QStringLiteral("Abend.txt")).contains(": Abend.jpg"));
    // The exact list shows that the picture handed over early left neither "drei.txt" nor a part
    // file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"-zwei.jpg", "-zwei.txt", "Abend.jpeg", "Abend.jpg", "Abend.txt", "drei.jpg"}));
}
