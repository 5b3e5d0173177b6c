// ExifTool's text file in the EXIF tab and the camera panel, with the real ExifTool and
// with a stand-in for it; the bulk command and Tagscope.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>

#include "collection/PictureListFile.h"
#include "controls/CommandButton.h"
#include "controls/TabStrip.h"
#include "ExifFakeRunner.h"
#include "raderuzado/core/ExifTab.h"
#include "raderuzado/ui/CameraFrame.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "WindowFixture.h"

using TestSupport::writeBytes;

namespace {

// Counts the runs of the real ExifTool.
class CountingRunner : public LinuxProcessRunner
{
public:
    // Counts before handing on to the real runner, so a start that fails or times out is counted
    // too.
    ProcessResult run(const QString &program, const QStringList &arguments, const ProcessOptions &options) override
    {
        ++runs;
        return LinuxProcessRunner::run(program, arguments, options);
    }
    int runs = 0;
};

// Rows are numbered from 1, so 0 can mean "not found"; callers check for a row above 0 before they
// read it. An empty label finds the first row without a label, which is how the header line of a
// report is found.
int rowOf(const ListView &list, const QString &trimmedLabel)
{
    for (int row = 1; row <= list.items().count(); ++row)
        if (list.items().text(row, 1).trimmed() == trimmedLabel)
            return row;
    return 0;
}

}  // namespace

// Order in a test: list() first, then startWith(), because Form_Load() reads the list file and
// loads the current picture's tab at once. Clicks are played by select() followed by the window's
// own command.
class ExifTabWindow : public WindowFixture
{
protected:
    // Writes the list file and, unless makeFiles is false, a copy of the sample picture for each
    // name. QFile::copy does not overwrite, so a name given twice fails. The ASSERT only leaves
    // this helper: the list file is then not written, while the test itself goes on.
    void list(const QStringList &names, bool makeFiles = true)
    {
        PictureList l;
        for (const QString &name : names) {
            PictureEntry e;
            e.Wallpaper = name;
            e.checked = true;
            l.entries.append(e);
            if (makeFiles) {
                ASSERT_TRUE(QFile::copy(QStringLiteral(RADERUZADO_SAMPLES) + QStringLiteral("/Winterfeld.jpg"), pictures + name));
            }
        }
        // The current picture is row 1 of the list as the window sorts it, not the first name
        // given here. With "Eins.jpg" and "-Zwei.jpg" the start loads "-Zwei.jpg".
        l.AktuelleBildNr = 1;
        l.loadedCompletely = true;
        writeBytes(listFile(), PictureListFile::encode(l));
    }
    // Returns what Form_Load() returned, and shows the window only if that was true.
    bool startWith(ProcessRunner &runner)
    {
        makeWindow();
        // Must come between making the window and Form_Load(): the loading already asks for the
        // current picture's report, and a runner set later would miss that run.
        window->exif().setProcessRunner(&runner);
        const bool ok = window->Form_Load();
        if (ok)
            window->showWindow();
        return ok;
    }
    // Moves the selection only. The old one is cleared first so that exactly this row is selected;
    // the tests then call BildWahl() or ExifToolLaden() to load the picture.
    void select(int row)
    {
        lvwBilder()->clearSelection();
        lvwBilder()->setSelectedItem(row);
    }
    // Index from 0 into the panel's labels. The tests use 0 for the aperture, 1 for the exposure
    // time, 3 for ISO, 4 for the lens, 9 for the hyperfocal distance and 12 for the white balance.
    QString label(int index) { return fraKamera()->lblExif[size_t(index)]->text(); }
    // One line per row as "label:value", for searching the whole tab and for readable failure
    // messages.
    QString tabText() const
    {
        QString all;
        for (int row = 1; row <= lvwExifTool()->items().count(); ++row)
            all += lvwExifTool()->items().text(row, 1) + u':' + lvwExifTool()->items().text(row, 2) + u'\n';
        return all;
    }
};

// Writes known tags into a copy of the sample, lets the window read them back through ExifTool,
// and follows them into the tab, the date box and the panel. A click at the end shows how the list
// entry's own values mix with ExifTool's.
TEST_F(ExifTabWindow, TheRealExifToolRunsOnceAndItsValuesReachTheTabAndThePanel)
{
    // Without ExifTool on the PATH the test is skipped, not failed.
    if (QStandardPaths::findExecutable(QStringLiteral("exiftool")).isEmpty())
        GTEST_SKIP() << "exiftool is not installed";
    list({QStringLiteral("Getaggt.jpg")});
    const QString picture = pictures + QStringLiteral("Getaggt.jpg");
    // Waits for the end of the program and gives its exit code, so anything but 0 stops the test.
    // -overwrite_original keeps ExifTool from leaving a backup copy in the picture folder.
    ASSERT_EQ(QProcess::execute(QStringLiteral("exiftool"),
                                {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-Make=Testwerk"),
                                 QStringLiteral("-Model=Testwerk TX-1"), QStringLiteral("-FNumber=5.6"),
                                 QStringLiteral("-ExposureTime=0.004"), QStringLiteral("-ISO=200"),
                                 QStringLiteral("-Software=Raderuzado-Test"), QStringLiteral("-WhiteBalance=Manual"),
                                 QStringLiteral("-LensModel=Testlinse 50mm"), QStringLiteral("-DateTimeOriginal=2021:07:14 18:30:05"),
                                 picture}),
              0);
    const QString textFile = pictures + QStringLiteral("Getaggt.txt");
    // A text file already there would be reused without a run, and the count of 1 below would not
    // hold.
    QFile::remove(textFile);

    CountingRunner runner;
    ASSERT_TRUE(startWith(runner));  // the start loads the tab of the current picture
    EXPECT_TRUE(QFile::exists(textFile));
    EXPECT_EQ(runner.runs, 1);

    // The tab: German labels, repaired, key rows bold, values with every ":" after the first.
    const ListView &tab = *lvwExifTool();
    const int make = rowOf(tab, QStringLiteral("Gerätehersteller"));
    ASSERT_GT(make, 0) << tabText().toStdString();
    EXPECT_TRUE(tab.items().isBold(make));
    // The report line is split at its first ":", and the blank after it stays part of the value.
    EXPECT_EQ(tab.items().text(make, 2), QStringLiteral(" Testwerk"));
    // "ä" is the two bytes C3 A4 in UTF-8; read as Latin-1 they show as "Ã¤". An "Ã" in the tab
    // would therefore mean that the report was decoded wrongly.
    EXPECT_FALSE(tabText().contains(QStringLiteral("Ã")));
    // A header such as "---- IFD0 ----" has no label, so it stands in the value column beside an
    // empty first column.
    const int header = rowOf(tab, QString());
    ASSERT_GT(header, 0);
    EXPECT_TRUE(tab.items().text(header, 2).startsWith(QStringLiteral("---- ")));
    EXPECT_FALSE(tab.items().isBold(header));
    EXPECT_EQ(txtFotoErstellDatum()->text(), QStringLiteral("2021:07:14 18:30:05"));

    // ExifTool's values in the camera panel (the list's entry has none of its own).
    window->exif().ExifToolLaden();
    EXPECT_EQ(label(0), QStringLiteral("f/5.6"));
    // 0.004 s was written above; 1 / 0.004 = 250.
    EXPECT_EQ(label(1), QStringLiteral("1/250 s"));
    EXPECT_EQ(label(3), QStringLiteral("200"));
    EXPECT_EQ(label(4), QStringLiteral("Testlinse 50mm"));
    EXPECT_EQ(label(12), QStringLiteral("Manuell"));
    EXPECT_EQ(staExif()->panelText(2), QStringLiteral("Raderuzado-Test"));

    // A click: the list's own values win where both write, ExifTool's stay where only it writes.
    select(1);
    window->display().BildWahl();
    EXPECT_EQ(runner.runs, 1);  // the text file is reused
    // The entry has no aperture, but its empty value is still written behind the prefix and
    // replaces "f/5.6". White balance and software are not written from the entry, so ExifTool's
    // values stay.
    EXPECT_EQ(label(0), QStringLiteral("f/"));
    EXPECT_EQ(label(12), QStringLiteral("Manuell"));
    EXPECT_EQ(staExif()->panelText(2), QStringLiteral("Raderuzado-Test"));
}

// Plays a second click from inside the fake's run, as happens when events are handled during the
// wait. The second picture must wait for the first run to end, and must be the one shown
// afterwards.
TEST_F(ExifTabWindow, AClickWhileExifToolRunsIsLoadedAfterItNotInsideIt)
{
    list({QStringLiteral("Eins.jpg"), QStringLiteral("Zwei.jpg")});
    ExifFakeRunner runner;
    // With an empty function the fake writes no text file, so the first picture still needs a run
    // when it is clicked below. The start's run is recorded all the same, hence the clearing of
    // the calls.
    runner.report = {};  // nothing at the start
    ASSERT_TRUE(startWith(runner));
    runner.calls.clear();
    // Takes the default report from a fresh fake. It puts the picture's file name into "Software",
    // so the panel tells whose report is shown.
    runner.report = ExifFakeRunner().report;
    bool clicked = false;
    runner.whileRunning = [&](const QString &) {
        // The hook is called again in the run for the second picture; without this guard it would
        // click once more there.
        if (clicked)
            return;
        clicked = true;
        select(2);  // the user clicks the second picture while ExifTool works on the first
        window->display().BildWahl();
    };
    select(1);
    window->display().BildWahl();
    // A run started inside another would have raised this to 2.
    EXPECT_EQ(runner.deepest, 1);  // never one run inside another
    ASSERT_EQ(runner.runs(), 2);
    EXPECT_TRUE(runner.calls[1].arguments.last().endsWith(QStringLiteral("Zwei.jpg")));
    // The first picture's report was finished too, but the later click decides what is shown.
    EXPECT_EQ(staExif()->panelText(2), QStringLiteral("Zwei.jpg"));
    EXPECT_TRUE(tabText().contains(QStringLiteral("Zwei.jpg")));
    EXPECT_FALSE(tabText().contains(QStringLiteral("Eins.jpg")));
}

// Two cameras' reports shown one after the other: what only ExifTool fills shows the
// second picture's values, and nothing where its report has none.
TEST_F(ExifTabWindow, ThePanelNeverKeepsTheLastPicturesValues)
{
    list({QStringLiteral("Panasonic.jpg"), QStringLiteral("Sony.jpg")});
    // The stored reports are copied under the pictures' names, for example
    // "exiftool/Panasonic_DMC-TZ7_de.txt" as "Panasonic.txt". The window finds them as existing
    // text files. The pictures themselves are copies of the same sample and play no part in the
    // values.
    for (const char *camera : {"Panasonic", "Sony"})
        ASSERT_TRUE(QFile::copy(TestSupport::fixture(QStringLiteral("exiftool/%1_%2_de.txt")
                                                         .arg(QLatin1String(camera),
                                                              QLatin1String(camera[0] == 'P' ? "DMC-TZ7" : "DSC-W800"))),
                                pictures + QLatin1String(camera) + QStringLiteral(".txt")));
    ExifFakeRunner runner;
    ASSERT_TRUE(startWith(runner));
    // Row 1, row 2, then row 1 again: the middle step shows that the labels are emptied, the last
    // that they are filled again afterwards.
    const struct
    {
        int row;
        const char *hyperfocal;
        const char *whiteBalance;
        const char *date;
    } shown[] = {{1, "1,60 m", "Auto.", "2019:05:18 11:02:33"},
                 {2, "", "", "2020:08:02 17:45:10"},
                 {1, "1,60 m", "Auto.", "2019:05:18 11:02:33"}};
    for (const auto &s : shown) {
        select(s.row);
        window->display().BildWahl();
        // For row 2 the expected text is empty; "1,60 m" here would be left over from the picture
        // before.
        EXPECT_EQ(label(9), QString::fromUtf8(s.hyperfocal)) << s.row;
        EXPECT_EQ(label(12), QString::fromUtf8(s.whiteBalance)) << s.row;
        EXPECT_EQ(txtFotoErstellDatum()->text(), QString::fromUtf8(s.date)) << s.row;
    }
    EXPECT_EQ(runner.runs(), 0);  // both reports were there
}

// A run that times out must leave nothing that a later click could take for a complete report, and
// must not keep the window from starting.
TEST_F(ExifTabWindow, AHungExifToolIsEndedWithAMessageAndLeavesNoTextFile)
{
    list({QStringLiteral("Eins.jpg")});
    ExifFakeRunner runner;
    // Ends in the middle of a label, as a file does when its writer is stopped.
    runner.report = [](const QString &) { return QByteArray("---- IFD0 ----\r\nGeräteher"); };
    // The fake writes the cut report first and returns this result afterwards, so there really is
    // a partial file for the window to remove.
    runner.result = {ProcessStatus::TimedOut, -1, {}, {}, QStringLiteral("timed out")};
    ASSERT_TRUE(startWith(runner));
    EXPECT_EQ(titles().last(), QStringLiteral("ExifTool"));
    EXPECT_FALSE(QFile::exists(pictures + QStringLiteral("Eins.txt")));
    EXPECT_EQ(lvwExifTool()->items().count(), 0);
    // Null means that no override cursor is left, so the wait cursor does not outlast the failed
    // run.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ExifTabWindow, AMissingPictureIsReportedAndTheTabKeepsItsRows)
{
    list({QStringLiteral("Eins.jpg"), QStringLiteral("Zwei.jpg")});
    ExifFakeRunner runner;
    ASSERT_TRUE(startWith(runner));
    const int rows = lvwExifTool()->items().count();
    // Without rows from the first picture the comparison at the end would hold for an empty tab as
    // well.
    ASSERT_GT(rows, 0);
    // Deleted only after the start, so the list still has the row but its file is gone.
    QFile::remove(pictures + QStringLiteral("Zwei.jpg"));
    select(2);
    window->exif().ExifToolLaden();
    EXPECT_EQ(titles().last(), QStringLiteral("Zugriffsfehler"));
    EXPECT_EQ(seam->requests().last().style, 4);
    EXPECT_EQ(lvwExifTool()->items().count(), rows);
}

// The list sorts as Drei, Eins, Vier, Zwei. Drei has its text file from the start and Vier loses
// its picture, which leaves Eins and Zwei to be made.
TEST_F(ExifTabWindow, TextFilesForTheWholeListNeedAYesAndCountWhatWasMade)
{
    list({QStringLiteral("Eins.jpg"), QStringLiteral("Zwei.jpg"), QStringLiteral("Drei.jpg"), QStringLiteral("Vier.jpg")});
    ExifFakeRunner runner;
    ASSERT_TRUE(startWith(runner));  // "Drei.jpg", the first in order, has its file now
    QFile::remove(pictures + QStringLiteral("Vier.jpg"));
    // Selects Eins, so that a command walking through the list and moving the selection would be
    // noticed below.
    select(2);
    runner.calls.clear();

    seam->answer(QString());  // the question closed: no consent
    window->exif().mnuFotoTXT_Click();
    EXPECT_EQ(runner.runs(), 0);

    seam->answer(QStringLiteral("Ja"));
    window->exif().mnuFotoTXT_Click();
    EXPECT_EQ(runner.runs(), 2);  // Eins and Zwei; Vier is not there
    EXPECT_EQ(seam->requests().last().prompt, QStringLiteral("Fertig!\r\n\r\n 2 Textdateien erstellt."));
    EXPECT_EQ(lvwBilder()->selectedRows(), QList<int>{2});  // the selection as it was

    seam->answer(QStringLiteral("Ja"));
    window->exif().mnuFotoTXT_Click();
    // Still the two runs from before: the pictures that exist have their text files now, so the
    // second yes makes none.
    EXPECT_EQ(runner.runs(), 2);
    EXPECT_EQ(seam->requests().last().prompt, QStringLiteral("Fertig!\r\n\r\n 0 Textdateien erstellt."));
}

// Covers two ways a picture reaches another program: ExifTool, which the window waits for, and
// Tagscope, which is started and left alone. The leading "-" in the name shows that neither gets a
// bare file name.
TEST_F(ExifTabWindow, TagscopeGetsThePictureAsItsOnlyArgument)
{
    TestSupport::FakeCommands commands;
    commands.add(QStringLiteral("tagscope"));  // so that a Tagscope is there to start
    list({QStringLiteral("Eins.jpg"), QStringLiteral("-Zwei.jpg")});
    ExifFakeRunner runner;
    ASSERT_TRUE(startWith(runner));
    EXPECT_TRUE(action("mnuExifTool")->isEnabled());
    EXPECT_TRUE(cmdButton(15)->isEnabled());
    // ExifTool got the picture as an absolute path: a name starting with "-" is no option.
    ASSERT_EQ(runner.runs(), 1);
    EXPECT_EQ(runner.calls[0].arguments.mid(0, 6), ExifTab::arguments(pictures + QStringLiteral("-Zwei.jpg")).mid(0, 6));
    EXPECT_EQ(runner.calls[0].arguments.last(), pictures + QStringLiteral("-Zwei.jpg"));
    runner.calls.clear();

    select(1);  // "-Zwei.jpg" sorts first
    window->exif().mnuExifTool_Click();
    // calls is counted here instead of runs(), because runs() leaves out detached starts.
    ASSERT_EQ(runner.calls.size(), 1);
    EXPECT_TRUE(runner.calls[0].detached);
    EXPECT_EQ(runner.calls[0].program, ExifTab::tagscopeProgram());
    EXPECT_EQ(runner.calls[0].arguments, QStringList{pictures + QStringLiteral("-Zwei.jpg")});

    // Row 1 is still selected, yet on this tab Tagscope is started without a picture.
    tabBilder()->setSelectedTab(4);
    window->exif().mnuExifTool_Click();
    ASSERT_EQ(runner.calls.size(), 2);
    EXPECT_TRUE(runner.calls[1].arguments.isEmpty());
}

TEST_F(ExifTabWindow, LabelsAreShownWholeWhereTheTabHasRoom)
{
    list({QStringLiteral("Eins.jpg")});
    ExifFakeRunner runner;
    // English labels with one clearly longest, "Exposure Compensation", whose width the column is
    // measured against.
    runner.report = [](const QString &) {
        return QByteArray("---- EXIF ----\r\nExposure Time                   : 1/250\r\n"
                          "Exposure Compensation           : -2/3\r\n"
                          "Metering Mode                   : Center-weighted average\r\n");
    };
    ASSERT_TRUE(startWith(runner));
    tabBilder()->setSelectedTab(6);
    // Lets the tab change and the layout take effect before widths are read.
    QApplication::processEvents();
    ListView *tab = lvwExifTool();
    ASSERT_GT(rowOf(*tab, QStringLiteral("Exposure Time")), 0) << tabText().toStdString();
    const int longest = tab->fontMetrics().horizontalAdvance(QStringLiteral("Exposure Compensation"));
    // The column may be narrower in a tight window, so the check below means something only if the
    // label takes less than half the width.
    ASSERT_LT(2 * longest, tab->viewport()->width());  // room to spare
    EXPECT_GE(tab->colWidth(1), longest);
}
