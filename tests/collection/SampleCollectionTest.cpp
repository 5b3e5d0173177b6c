/*
 * Reads the picture list from the data folder, checks the fields and image of each entry, then
 * writes the same list to a temporary folder and compares the bytes with the original. The folder
 * comes from SUITE_DATA or, when that is unset or empty, from a path relative to the fixtures.
 */
#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "collection/PictureListFile.h"
#include "TestSupport.h"

// The sample collection shipped in data/ is what a newcomer sees first: every entry must
// load with its picture, and saving it must not change a byte.
TEST(SampleCollection, LoadsCompletelyAndSavesUnchanged)
{
    QString data = qEnvironmentVariable("SUITE_DATA");
    if (data.isEmpty())
        data = TestSupport::fixture(QStringLiteral("../../data"));
    // The slash belongs to the value because file and picture names are joined to it by plain
    // concatenation.
    const QString folder = QDir(data).absolutePath() + u'/';
    const QByteArray original = TestSupport::readBytes(folder + PictureListFile::FileName);
    ASSERT_FALSE(original.isEmpty()) << folder.toStdString();

    const PictureListFile::ReadResult r = PictureListFile::lvw_ReadData(folder + PictureListFile::FileName, folder, QStringLiteral("1"));
    ASSERT_EQ(r.status, PictureListFile::ReadResult::Status::Ok);
    EXPECT_TRUE(r.missing.isEmpty()) << r.missing.join(u',').toStdString();
    ASSERT_GE(r.list.entries.size(), 6);
    for (const PictureEntry &e : r.list.entries) {
        EXPECT_EQ(e.Parameter.size(), 4) << e.Wallpaper.toStdString();
        EXPECT_FALSE(e.Info.isEmpty());
        EXPECT_FALSE(e.geoLang.isEmpty());
        EXPECT_FALSE(e.geoBreite.isEmpty());
        QImageReader reader(folder + e.Wallpaper);
        EXPECT_EQ(reader.size(), QSize(1280, 800)) << e.Wallpaper.toStdString();
        EXPECT_FALSE(reader.read().isNull()) << reader.errorString().toStdString();
    }

    // Saving to a temporary folder keeps a failing run from altering the sample itself.
    QTemporaryDir dir;
    ASSERT_TRUE(PictureListFile::lvw_WriteData(r.list, dir.filePath(PictureListFile::FileName)).ok);
    EXPECT_EQ(TestSupport::readBytes(dir.filePath(PictureListFile::FileName)), original);
}
