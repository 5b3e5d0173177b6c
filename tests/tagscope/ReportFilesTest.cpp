#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ReportFiles.h"
#include "TestSupport.h"

namespace {

// What ExifTool does to the report file of a run.
void fakeRun(ReportFiles &files, const QString &target)
{
    files.beforeRun(target);
    TestSupport::writeBytes(target, "---- IFD0 ----\nMake : New\n");
    files.afterRun(target);
}

}  // namespace

TEST(ReportFiles, DeletesOnlyWhatItsOwnRunCreated)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("IMG_0815.jpg"));
    TestSupport::writeBytes(picture, "jpeg");
    ReportFiles files(dir.path());

    const QString report = files.report(picture, QStringLiteral("de"));
    EXPECT_EQ(report, dir.filePath(QStringLiteral("IMG_0815.txt")));
    EXPECT_TRUE(files.outputFolder(picture, QStringLiteral("de")).isEmpty());
    fakeRun(files, report);
    EXPECT_TRUE(files.isOwn(report));
    EXPECT_FALSE(files.removeIfOwn(picture));
    EXPECT_TRUE(QFile::exists(picture));
    EXPECT_TRUE(files.removeIfOwn(report));
    EXPECT_FALSE(QFile::exists(report));
    EXPECT_FALSE(files.removeIfOwn(report));  // once only
}

TEST(ReportFiles, TheManagersCacheSurvivesEvenWhenARunOverwroteIt)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("Abend.jpg"));
    const QString cache = dir.filePath(QStringLiteral("Abend.txt"));
    TestSupport::writeBytes(cache, "---- IFD0 ----\nGer\xC3\xA4tehersteller : Canon\n");
    ReportFiles files(dir.path());
    EXPECT_EQ(ReportFiles::cachedReport(picture), cache);
    EXPECT_FALSE(files.removeIfOwn(cache));
    fakeRun(files, files.report(picture, QStringLiteral("de")));
    EXPECT_FALSE(files.isOwn(cache));
    EXPECT_FALSE(files.removeIfOwn(cache));
    EXPECT_TRUE(QFile::exists(cache));
}

TEST(ReportFiles, NeverAFileOfAnotherName)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("README"));
    const QString unrelated = dir.filePath(QStringLiteral("RE.txt"));
    TestSupport::writeBytes(picture, "picture");
    TestSupport::writeBytes(unrelated, "notes");
    {
        ReportFiles files(dir.path());
        const QString report = files.report(picture, QStringLiteral("de"));
        EXPECT_EQ(report, dir.filePath(QStringLiteral("README.txt")));
        fakeRun(files, report);
        EXPECT_FALSE(files.removeIfOwn(unrelated));
        EXPECT_TRUE(files.removeIfOwn(report));
    }
    EXPECT_EQ(TestSupport::readBytes(unrelated), QByteArray("notes"));
    EXPECT_TRUE(QFile::exists(picture));
}

TEST(ReportFiles, OtherLanguagesGoToThePrivateFolder)
{
    QTemporaryDir pictures;
    QTemporaryDir temp;
    const QString picture = pictures.filePath(QStringLiteral("IMG_0815.jpeg"));
    const QString cache = pictures.filePath(QStringLiteral("IMG_0815.txt"));
    TestSupport::writeBytes(cache, "German cache");
    QString privateFolder;
    {
        ReportFiles files(temp.path());
        const QString report = files.report(picture, QStringLiteral("en"));
        privateFolder = files.privateFolder();
        ASSERT_FALSE(privateFolder.isEmpty());
        EXPECT_TRUE(privateFolder.startsWith(temp.path()));
        EXPECT_EQ(files.outputFolder(picture, QStringLiteral("en")), privateFolder);
        EXPECT_EQ(report, QDir(privateFolder).filePath(QStringLiteral("IMG_0815.txt")));
        fakeRun(files, report);
        fakeRun(files, report);  // a second run in the same folder is ours as well
        EXPECT_TRUE(files.isOwn(report));
    }
    EXPECT_FALSE(QDir(privateFolder).exists());
    EXPECT_EQ(TestSupport::readBytes(cache), QByteArray("German cache"));
}

TEST(ReportFiles, TxtSaveKeepsThePrivateFolder)
{
    QTemporaryDir temp;
    QString report;
    {
        ReportFiles files(temp.path());
        report = files.report(QStringLiteral("/Fotos/a.jpg"), QStringLiteral("fr"));
        fakeRun(files, report);
        files.setKeepPrivateFolder(true);
    }
    EXPECT_TRUE(QFile::exists(report));
}

TEST(ReportFiles, APictureNamedLikeItsReportIsNeverOverwritten)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("notes.txt"));
    TestSupport::writeBytes(picture, "my notes");
    ReportFiles files(dir.path());
    EXPECT_TRUE(ReportFiles::cachedReport(picture).isEmpty());
    const QString report = files.report(picture, QStringLiteral("de"));
    EXPECT_NE(report, picture);
    EXPECT_TRUE(report.startsWith(files.privateFolder()));
    EXPECT_FALSE(files.outputFolder(picture, QStringLiteral("de")).isEmpty());
    EXPECT_FALSE(files.removeIfOwn(picture));
    EXPECT_EQ(TestSupport::readBytes(picture), QByteArray("my notes"));
}
