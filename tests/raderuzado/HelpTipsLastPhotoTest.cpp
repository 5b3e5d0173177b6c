// The tips file, the help pages and version notice, and the editor's "last photo's data".
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "platform/ProgramFolder.h"
#include "raderuzado/core/HelpCommands.h"
#include "raderuzado/core/ParameterLastPhoto.h"
#include "raderuzado/core/TipsOfDay.h"

using TestSupport::writeBytes;

TEST(TipsOfDay, StartsOnTheFirstTipAndComesBackToItAfterTheLast)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(TipsOfDay::FileName);
    // Windows-1252, an empty line in the middle that is a tip of its own.
    writeBytes(file, "Erster Tipp \xFC\r\n\r\nDritter\r\n");
    TipsOfDay tips;
    ASSERT_TRUE(tips.load(file));
    // Two line ends in a row make the empty second tip; the line end after "Dritter" does not open
    // a fourth.
    EXPECT_EQ(tips.count(), 3);
    EXPECT_EQ(tips.current(), QStringLiteral("Erster Tipp ü"));
    tips.next();
    // An empty tip is still a tip: current() holds an empty text here, while with no tips at all
    // it holds no value.
    EXPECT_EQ(tips.current(), QString());
    tips.next();
    EXPECT_EQ(tips.current(), QStringLiteral("Dritter"));
    tips.next();
    // Numbers count from 1, and with three tips the third step leads from 3 back to 1.
    EXPECT_EQ(tips.number(), 1);
    EXPECT_EQ(tips.current(), QStringLiteral("Erster Tipp ü"));
    // Loading again begins with the first tip.
    tips.next();
    ASSERT_TRUE(tips.load(file));
    EXPECT_EQ(tips.number(), 1);
}

TEST(TipsOfDay, MissingOrEmptyFilesGiveNoTip)
{
    QTemporaryDir dir;
    TipsOfDay tips;
    EXPECT_FALSE(tips.load(QString()));
    EXPECT_FALSE(tips.load(dir.filePath(QStringLiteral("fehlt.ini"))));
    EXPECT_FALSE(tips.current().has_value());
    // A folder of that name is no tips file.
    QDir(dir.path()).mkdir(TipsOfDay::FileName);
    EXPECT_FALSE(tips.load(dir.filePath(TipsOfDay::FileName)));

    const QString empty = dir.filePath(QStringLiteral("leer.ini"));
    writeBytes(empty, "");
    // An empty file loads successfully and yet has no tip, so a caller has to look at current() as
    // well as at the result of load. Stepping on must also cope with a count of zero.
    EXPECT_TRUE(tips.load(empty));
    tips.next();
    EXPECT_FALSE(tips.current().has_value());
    EXPECT_EQ(TipsOfDay::missingFileText(),
              QStringLiteral("Die Datei TipOfDay.ini wurde nicht gefunden? \r\n\r\nTextdatei mit dem Namen TipOfDay.ini "
                             "unter Verwendung von NotePad mit 1 Tip pro Zeile erstellen. Dann im selben Verzeichnis "
                             "wie die Anwendung ablegen. "));
}

TEST(HelpCommands, ATopicIsAPageOfTheHelpFolderOrElseTheStartPage)
{
    QTemporaryDir dir;
    // Ends in a slash because helpPage appends "help/raderuzado/" to it directly.
    const QString program = dir.path() + u'/';
    EXPECT_EQ(HelpCommands::helpPage(program, QString()), QString());  // no help pages at all
    const QString folder = program + QStringLiteral("help/raderuzado/");
    ASSERT_TRUE(QDir().mkpath(folder));
    writeBytes(folder + QStringLiteral("index.html"), "<html></html>");
    writeBytes(folder + QStringLiteral("schnellstart.html"), "<html></html>");
    // This file really exists, and "../../geheim.html" leads from the help folder exactly to it.
    // The last check thus shows that the topic is turned down for where it points, not because
    // nothing is there.
    writeBytes(program + QStringLiteral("geheim.html"), "<html></html>");
    EXPECT_EQ(HelpCommands::helpPage(program, QString()), folder + QStringLiteral("index.html"));
    EXPECT_EQ(HelpCommands::helpPage(program, HelpCommands::QuickStartTopic), folder + QStringLiteral("schnellstart.html"));
    // An unknown topic falls back to the start page. The empty result is left for the case at the
    // top, where there are no pages to show.
    EXPECT_EQ(HelpCommands::helpPage(program, QStringLiteral("fehlt.html")), folder + QStringLiteral("index.html"));
    // A topic never leads out of the help folder.
    EXPECT_EQ(HelpCommands::helpPage(program, QStringLiteral("../../geheim.html")), folder + QStringLiteral("index.html"));
}

TEST(HelpCommands, TheShippedHelpHasItsQuickStartPage)
{
    // Works on the data that ships with the program, so a help page or tips file that was renamed
    // or left out fails here.
    const QString data = ProgramFolder::shippedDataPath() + u'/';
    EXPECT_EQ(HelpCommands::helpPage(data, HelpCommands::QuickStartTopic),
              data + QStringLiteral("help/raderuzado/schnellstart.html"));
    TipsOfDay tips;
    ASSERT_TRUE(tips.load(data + TipsOfDay::FileName));
    // A lower limit and not an exact count, so tips can be added without touching the test.
    EXPECT_GE(tips.count(), 10);
}

TEST(HelpCommands, VersionNoticeAndPageSettings)
{
    EXPECT_EQ(HelpCommands::versionNotice(QStringLiteral("2.14.3")), QStringLiteral("aktuelle Version: 2.14.3"));
    // Missing parts are filled with zeros, so the notice shows three numbers even for a bare "3".
    EXPECT_EQ(HelpCommands::versionNotice(QStringLiteral("3")), QStringLiteral("aktuelle Version: 3.0.0"));
    EXPECT_EQ(HelpCommands::settingKey(HelpCommands::Page::Download), QStringLiteral("Update"));
    EXPECT_EQ(HelpCommands::settingKey(HelpCommands::Page::Donation), QStringLiteral("Spende"));
}

// One text with two expected results, because both functions work on the same original text
// independently of each other.
struct TidyCase {
    const char *text;
    const char *program;
    const char *mode;
};

class TidyWording : public ::testing::TestWithParam<TidyCase>
{};

// A word that is found, in whatever letter case, replaces the whole text, and later words search
// only what is left. For the program Blende comes before Zeit: "Zeitautomatik mit Blende" becomes
// "Blende", where Zeit finds nothing more. For the mode Auto comes before Manuell: "Automatisch
// manuell" becomes "Auto". Changing the order of the words changes these results. Text without a
// hit comes back unchanged.
TEST_P(TidyWording, EachWordLooksAtTheTextTheOneBeforeLeft)
{
    const TidyCase &c = GetParam();
    EXPECT_EQ(ParameterLastPhoto::tidyProgram(QString::fromUtf8(c.text)), QString::fromUtf8(c.program));
    EXPECT_EQ(ParameterLastPhoto::tidyExposureMode(QString::fromUtf8(c.text)), QString::fromUtf8(c.mode));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TidyWording,
    ::testing::Values(TidyCase{"Blendenpriorität", "Blende", "Blendenpriorität"},
                      TidyCase{"Zeitautomatik mit Blende", "Blende", "Auto"},
                      TidyCase{"MANUELL", "Manuell", "Manuell"},
                      TidyCase{"Automatisch manuell", "Manuell", "Auto"},
                      TidyCase{"Verschlusszeit", "Zeit", "Verschlusszeit"},
                      TidyCase{"Normal", "Normal", "Normal"},
                      TidyCase{"", "", ""}));

TEST(ParameterLastPhoto, KeptValuesComeBackButNeverOverACoordinate)
{
    // The boxes cover the different cases: Ort is replaced, GeoBreit is already filled, GeoLang is
    // empty, and Focusfeld has no kept value.
    ParameterRecord::Boxes boxes;
    boxes.Focusfeld = QStringLiteral("Mitte");
    boxes.Ort = QStringLiteral("Alt");
    boxes.GeoBreit = QStringLiteral("51,1");
    boxes.Messmodus = QStringLiteral("Andere");
    boxes.Info = QStringLiteral("bleibt");
    ParameterRecord::LastPhoto kept;
    kept.Ort = QStringLiteral("Kassel");
    kept.GeoBreit = QStringLiteral("50,0");
    kept.GeoLang = QStringLiteral("9,4");
    kept.Bhf = QStringLiteral("Wilhelmshöhe");
    kept.Messmodus = QStringLiteral("Spot");
    const ParameterRecord::Boxes after = ParameterLastPhoto::apply(boxes, kept);
    EXPECT_EQ(after.Focusfeld, QString());  // an empty kept value empties the box
    EXPECT_EQ(after.Ort, QStringLiteral("Kassel"));
    // Each coordinate is judged by itself: the filled latitude box keeps 51,1 although 50,0 was
    // kept, while the empty longitude box takes 9,4.
    EXPECT_EQ(after.GeoBreit, QStringLiteral("51,1"));
    EXPECT_EQ(after.GeoLang, QStringLiteral("9,4"));
    EXPECT_EQ(after.Bhf, QStringLiteral("Wilhelmshöhe"));
    EXPECT_EQ(after.Messmodus, QStringLiteral("Spot"));
    // Info was not set in the kept record either, but unlike Focusfeld it is not emptied: it is
    // not among the values taken over.
    EXPECT_EQ(after.Info, QStringLiteral("bleibt"));

    // Before any OK nothing is kept: the metering box over "Andere" empties; other wording stays.
    boxes.Messmodus = QStringLiteral("Andere Messung");
    // With nothing kept, the metering box is not simply emptied as Focusfeld is; its own wording
    // decides.
    EXPECT_EQ(ParameterLastPhoto::apply(boxes, {}).Messmodus, QStringLiteral("Andere Messung"));
    boxes.Messmodus = QStringLiteral("Andere");
    EXPECT_EQ(ParameterLastPhoto::apply(boxes, {}).Messmodus, QString());
}
