// Runs the real ExifTool (Debian's libimage-exiftool-perl) on a picture the test makes.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "controls/ListView.h"
#include "tagscope/ui/ClickLabel.h"
#include "TagscopeWindowSupport.h"

// Walks one picture through the window's whole life: tag it, show it in German, switch to English,
// close. Each step relies on the files the step before left in the folder.
TEST(ExifToolIntegration, RealRunsWriteReadAndCleanUp)
{
    const QString exiftool = ProcessRunner::findProgram(QStringLiteral("exiftool"));
    if (exiftool.isEmpty())
        GTEST_SKIP() << "exiftool is not installed";

    TagscopeHarness h;
    QDir(h.pictures.path()).mkdir(QStringLiteral("Urlaub 2023"));
    // The blank in the folder and the extra dot in the name are deliberate: only the last suffix
    // may be replaced, so the report is IMG.1.txt, not IMG.txt.
    const QString picture = h.makePicture(QStringLiteral("Urlaub 2023/IMG.1.jpeg"));
    LinuxProcessRunner runner;
    ProcessOptions blocking;
    blocking.eventsWhileWaiting = false;
    // "-overwrite_original" keeps ExifTool from leaving a backup copy, which would upset the
    // folder listings below. The "#" writes the raw number, and 0 is the automatic white balance.
    const ProcessResult tagged = runner.run(
        exiftool,
        {"-overwrite_original", "-Make=Canon", "-Model=Canon EOS 80D", "-FocalLength=35", "-FNumber=5.6",
         "-ISO=200", "-WhiteBalance#=0", picture},
        blocking);
    ASSERT_TRUE(tagged.succeeded()) << tagged.errorText.toStdString();

    // Runner, program and language are set before open(), so that the first query already runs the
    // real tool in German.
    h.state.runner = std::make_unique<LinuxProcessRunner>();
    h.state.exiftool = exiftool;
    h.state.settings->setValue(QStringLiteral("TagscopeSprache"), QStringLiteral("de"));
    h.open();
    frmExifTool &w = *h.window;
    w.CommandAbfrage(picture);

    // German: ExifTool writes the picture's own text file, under the suite's name rule.
    const QString german = h.pictures.filePath(QStringLiteral("Urlaub 2023/IMG.1.txt"));
    ASSERT_EQ(w.ExifTextDatei, german);
    ASSERT_TRUE(QFile::exists(german));
    const ListViewModel &items = w.ui.lvwExifTool->items();
    ASSERT_GT(items.count(), 10);
    // Rows count from 1, so 0 can mean that the tag was not found.
    int make = 0;
    for (int row = 1; row <= items.count(); ++row) {
        if (items.text(row, 1).trimmed() == QStringLiteral("Gerätehersteller"))
            make = row;
    }
    ASSERT_GT(make, 0);
    EXPECT_TRUE(items.isBold(make));
    // The list keeps the blank after the report's colon, while the labels below show their values
    // without it.
    EXPECT_EQ(items.text(make, 2), QStringLiteral(" Canon"));
    EXPECT_EQ(w.ui.lblExif[5]->text(), QStringLiteral("Canon EOS 80D"));
    EXPECT_EQ(w.ui.lblExif[0]->text(), QStringLiteral("f/5.6"));
    EXPECT_EQ(w.ui.lblExif[3]->text(), QStringLiteral("200"));
    EXPECT_EQ(w.ui.lblExif[10]->text(), QStringLiteral("Automatisch"));

    // English: the report replaces the German one beside the picture, and no part file stays.
    w.ui.cboSprache->setCurrentIndex(1);
    w.cboSprache_Click();
    EXPECT_EQ(w.ExifTextDatei, german);
    EXPECT_TRUE(TestSupport::readBytes(german).contains("Camera Model Name"));
    // Hidden files are listed as well, so a leftover part file would show even with a dot name.
    EXPECT_EQ(QDir(h.pictures.filePath(QStringLiteral("Urlaub 2023"))).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"IMG.1.jpeg", "IMG.1.txt"}));
    EXPECT_EQ(w.ui.lblExif[5]->text(), QStringLiteral("Canon EOS 80D"));
    // The changed wording proves that the labels were filled again from the new report.
    EXPECT_EQ(w.ui.lblExif[10]->text(), QStringLiteral("Auto"));

    // Copied before close(), so the check does not depend on what the window keeps afterwards.
    const QString english = w.ExifTextDatei;
    w.close();
    EXPECT_FALSE(QFile::exists(english));
    EXPECT_EQ(QDir(h.pictures.filePath(QStringLiteral("Urlaub 2023"))).entryList(QDir::Files),
              QStringList{"IMG.1.jpeg"});
}
