#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/core/ExifToolText.h"
#include "tagscope/core/ReportFiles.h"
#include "TestSupport.h"

namespace {

// What ExifTool does in a run: it writes the part file the run names.
ReportFiles::Run fakeRun(ReportFiles &files, const QString &picture, const QByteArray &text = "---- IFD0 ----\nMake : New\n",
                         bool succeeded = true)
{
    const ReportFiles::Run run = files.prepare(picture);
    if (!run.report.isEmpty()) {
        EXPECT_EQ(ExifToolText::outputFile(run.target, picture), run.part);
        TestSupport::writeBytes(run.part, text);
        files.finish(run, succeeded);
    }
    return run;
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

}  // namespace

TEST(ReportFiles, TheReportGoesBesideThePictureAndOnlyOwnReportsAreDeleted)
{
    QTemporaryDir dir;
    QTemporaryDir temp;
    const QString picture = dir.filePath(QStringLiteral("IMG_0815.jpeg"));
    TestSupport::writeBytes(picture, "jpeg");
    ReportFiles files(temp.path());

    const ReportFiles::Run run = fakeRun(files, picture);
    EXPECT_EQ(run.report, dir.filePath(QStringLiteral("IMG_0815.txt")));
    EXPECT_EQ(QFileInfo(run.part).absolutePath(), dir.path());  // renamed in the same folder
    EXPECT_EQ(filesIn(dir.path()), (QStringList{"IMG_0815.jpeg", "IMG_0815.txt"}));
    EXPECT_TRUE(files.privateFolder().isEmpty());
    EXPECT_TRUE(files.isOwn(run.report));
    fakeRun(files, picture);  // a second run over our own report: still ours
    EXPECT_TRUE(files.isOwn(run.report));
    EXPECT_FALSE(files.removeIfOwn(picture));
    EXPECT_TRUE(QFile::exists(picture));
    EXPECT_TRUE(files.removeIfOwn(run.report));
    EXPECT_FALSE(QFile::exists(run.report));
    EXPECT_FALSE(files.removeIfOwn(run.report));  // once only
}

TEST(ReportFiles, AReportOfAnotherProgramIsReplacedButNeverDeleted)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("Abend.jpg"));
    const QString cache = dir.filePath(QStringLiteral("Abend.txt"));
    TestSupport::writeBytes(cache, "---- ExifTool ----\r\nExifTool-Version : 12.57\r\n");
    ReportFiles files(dir.path());
    EXPECT_EQ(ReportFiles::cachedReport(picture), cache);
    EXPECT_FALSE(files.removeIfOwn(cache));
    const ReportFiles::Run run = fakeRun(files, picture);
    EXPECT_EQ(run.report, cache);
    EXPECT_EQ(TestSupport::readBytes(cache), QByteArray("---- IFD0 ----\nMake : New\n"));
    EXPECT_FALSE(files.isOwn(cache));
    EXPECT_FALSE(files.removeIfOwn(cache));
    EXPECT_TRUE(QFile::exists(cache));
}

// A text file that is no ExifTool report, or no regular file, or the picture itself:
// the run goes to the private folder, which goes with the window.
TEST(ReportFiles, AnyOtherFileAtTheReportsPlaceIsNeverTouched)
{
    struct Case {
        const char *picture;
        const char *occupant;  // file at the report's place; nullptr: the picture itself
        QByteArray text;
    };
    const Case cases[] = {
        {"Abend.jpg", "Abend.txt", "my notes\r\n---- not a report ----\r\n"},
        {"Abend.jpg", "Abend.txt", "---- IFD0 ----"},  // no line end: not what ExifTool writes
        {"notes.txt", nullptr, "my notes"},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        QTemporaryDir temp;
        const QString picture = dir.filePath(QString::fromLatin1(c.picture));
        const QString occupant = c.occupant ? dir.filePath(QString::fromLatin1(c.occupant)) : picture;
        TestSupport::writeBytes(occupant, c.text);
        if (occupant != picture)
            TestSupport::writeBytes(picture, "jpeg");
        QString folder;
        {
            ReportFiles files(temp.path());
            const ReportFiles::Run run = fakeRun(files, picture);
            folder = files.privateFolder();
            ASSERT_FALSE(folder.isEmpty()) << c.picture;
            EXPECT_TRUE(run.report.startsWith(folder));
            EXPECT_TRUE(QFile::exists(run.report));
            EXPECT_FALSE(files.removeIfOwn(occupant));
            files.removePrivateFolder();
            EXPECT_FALSE(QDir(folder).exists());
        }
        EXPECT_EQ(TestSupport::readBytes(occupant), c.text);
        EXPECT_EQ(filesIn(dir.path()).size(), occupant == picture ? 1 : 2);
        EXPECT_TRUE(filesIn(temp.path()).isEmpty());
    }

    // A folder that could not be read as a file is no report either.
    QTemporaryDir dir;
    QTemporaryDir temp;
    QDir(dir.path()).mkdir(QStringLiteral("Abend.txt"));
    ReportFiles files(temp.path());
    EXPECT_TRUE(files.prepare(dir.filePath(QStringLiteral("Abend.jpg"))).report.startsWith(temp.path()));
}

TEST(ReportFiles, AFailedOrEmptyRunLeavesNoFileAndTheOldReportAsItWas)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("Abend.jpg"));
    TestSupport::writeBytes(picture, "jpeg");
    ReportFiles files(dir.path());
    fakeRun(files, picture, "---- IFD0 ----\nMake : Failed\n", false);
    fakeRun(files, picture, QByteArray(""));  // a full disk: ExifTool wrote nothing
    EXPECT_EQ(filesIn(dir.path()), QStringList{"Abend.jpg"});

    const ReportFiles::Run good = fakeRun(files, picture);
    fakeRun(files, picture, "", true);
    fakeRun(files, picture, "---- IFD0 ----\nMake : Failed\n", false);
    EXPECT_EQ(filesIn(dir.path()), (QStringList{"Abend.jpg", "Abend.txt"}));
    EXPECT_EQ(TestSupport::readBytes(good.report), QByteArray("---- IFD0 ----\nMake : New\n"));

    // An empty text file holds nothing: a run may replace it.
    QFile::remove(good.report);
    TestSupport::writeBytes(good.report, "");
    EXPECT_EQ(fakeRun(files, picture).report, good.report);
    EXPECT_EQ(TestSupport::readBytes(good.report), QByteArray("---- IFD0 ----\nMake : New\n"));
}

TEST(ReportFiles, ARunThatEndsAfterTheWindowClosedLeavesNoFolder)
{
    QTemporaryDir dir;
    QTemporaryDir temp;
    const QString picture = dir.filePath(QStringLiteral("notes.txt"));  // its report cannot go beside it
    TestSupport::writeBytes(picture, "my notes");
    ReportFiles files(temp.path());
    const ReportFiles::Run run = files.prepare(picture);
    ASSERT_FALSE(run.report.isEmpty());
    files.removePrivateFolder();
    // ExifTool makes the folder again for its output.
    QDir().mkpath(QFileInfo(run.part).absolutePath());
    TestSupport::writeBytes(run.part, "---- IFD0 ----\n");
    EXPECT_FALSE(files.finish(run, true));
    EXPECT_TRUE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}
