/*
 * Drives the ExifTool window through its handlers and widgets and checks the list, the camera
 * panel, the settings and the files left on disk. A typical test prepares a picture and its
 * scripted report, opens the window, passes the path to CommandAbfrage and compares what is shown
 * with what the fakes recorded. Many tests then close the window, since that is when its own
 * reports are removed and some settings are written. Whatever must be in force from the start,
 * such as a stored language or sort, is put into the settings before open(). List rows and columns
 * count from 1.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <gtest/gtest.h>

#include "common/ui/DialogSeam.h"
#include "common/core/ScreenPlacement.h"
#include "common/ui/modFormUtils.h"
#include "controls/CaptionTextBox.h"
#include "controls/ListView.h"
#include "tagscope/ui/ClickLabel.h"
#include "TagscopeWindowSupport.h"

namespace {

// "tag TAB value CR LF" for every line of a report, straight from its bytes.
QByteArray copyOfEveryLine(const QByteArray &report)
{
    // Builds the expected clipboard text without going through the list, so a mistake in filling
    // the list cannot hide in the comparison. Splitting at the line feed leaves an empty last
    // piece after a final line end, which the empty check drops.
    QByteArray out;
    for (QByteArray line : report.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        // Only the first colon separates, so a value such as 10:11:12 stays whole. The blanks
        // around it stay too: "Make : Canon" becomes "Make ", a tab, " Canon". A group header has
        // no colon and goes into the value column, behind a leading tab.
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            out += '\t' + line;
        else
            out += line.left(colon) + '\t' + line.mid(colon + 1);
        out += "\r\n";
    }
    return out;
}

}  // namespace

TEST(frmExifTool, StartsWithoutCommandLineEmpty)
{
    TagscopeHarness h;
    h.open();
    // An empty command line is a normal start: no picture, no rows and no ExifTool run.
    h.window->CommandAbfrage(QString());
    EXPECT_EQ(h.window->ui.lvwExifTool->items().count(), 0);
    EXPECT_TRUE(h.window->ui.txtBildpfad->text().isEmpty());
    EXPECT_TRUE(h.exiftool->calls.isEmpty());
}

TEST(frmExifTool, FirstStartUsesTheDefaults)
{
    TagscopeHarness h;
    h.open();
    frmExifTool &w = *h.window;
    EXPECT_EQ(w.ui.cboSprache->currentText(), QStringLiteral("en"));
    EXPECT_EQ(w.ui.cboSprache->count(), 15);
    EXPECT_FALSE(w.ui.chkExiftool->isChecked());
    EXPECT_FALSE(w.ui.chkTXT->isChecked());
    EXPECT_FALSE(w.ui.chkSort->isChecked());
    EXPECT_EQ(w.ui.lvwExifTool->colWidth(1), modFormUtils::twipsToPixelsX(2000, &w));
    // The designed place and size, as far as the screen has room for them (this test screen
    // is lower than the designed window): the window stays whole on it.
    const QRect area = w.screen()->availableGeometry();
    const QMargins frame = modFormUtils::frameOf(&w);
    // At 96 dpi the designed 10920 x 12360 twips are 728 x 824 pixels. size() leaves out the
    // window frame, so the frame is taken off the screen area before width and height are each
    // limited to it.
    const QSize designed(modFormUtils::twipsToPixelsX(10920, &w), modFormUtils::twipsToPixelsY(12360, &w));
    EXPECT_EQ(w.size(), designed.boundedTo(area.size().shrunkBy(frame)));
    const QRect outer(w.pos(), w.size().grownBy(frame));
    // The designed corner is 100, 100 twips. The outer rectangle, frame included, is moved from
    // there only as far as the area demands, so the expected value goes through the same fitting.
    EXPECT_EQ(outer, ScreenPlacement::fitInside(QRect(QPoint(modFormUtils::twipsToPixelsX(100, &w),
                                                             modFormUtils::twipsToPixelsY(100, &w)),
                                                      outer.size()),
                                               area));
    EXPECT_TRUE(area.contains(outer));
    EXPECT_EQ(h.state.settings->value(QStringLiteral("ProgrammName")), QStringLiteral("T a g s c o p e"));
    EXPECT_EQ(h.state.settings->value(QStringLiteral("ErscheinungsJahr")), QStringLiteral("2023"));
    EXPECT_EQ(w.ui.lvwExifTool->items().headerText(1), QStringLiteral("Lable"));
}

TEST(frmExifTool, ExistingReportIsShownWithoutRunningAndSurvivesTheExit)
{
    TagscopeHarness h;
    const QString picture = h.makePicture(QStringLiteral("IMG_0815.jpg"));
    const QString cache = h.pictures.filePath(QStringLiteral("IMG_0815.txt"));
    // The German text lies under the picture's base name before the window opens, which makes it a
    // report from an earlier start.
    QFile::copy(TestSupport::fixture(QStringLiteral("tagscope/IMG_0815_de.txt")), cache);
    h.open();
    // The path comes in quotes, as a command line passes it, and has to appear without them in the
    // path box.
    h.window->CommandAbfrage(QLatin1Char('"') + picture + QLatin1Char('"'));

    frmExifTool &w = *h.window;
    EXPECT_TRUE(h.exiftool->calls.isEmpty());
    EXPECT_EQ(w.ui.txtBildpfad->text(), picture);
    EXPECT_EQ(w.ExifTextDatei, cache);
    ASSERT_EQ(w.ui.lvwExifTool->items().count(), 73);
    EXPECT_TRUE(w.ui.optExif[2]->isChecked());  // the stored group, "Exif" by default
    EXPECT_EQ(w.ui.lblExif[5]->text(), QStringLiteral("Canon EOS 80D"));
    // The last figure is the product of the first two: 35.0 x 1.6 = 56.
    EXPECT_EQ(w.ui.lblExif[2]->text(), QStringLiteral("35.0 mm x 1.6 = 56 mm KB"));
    EXPECT_FALSE(w.ui.imgFoto->pixmap().isNull());

    const QByteArray before = TestSupport::readBytes(cache);
    // "TXT save" is off by default, yet the report survives, because this window did not write it.
    // The bytes are compared as well, since a rewritten file would still exist.
    w.close();
    EXPECT_EQ(TestSupport::readBytes(cache), before);
    EXPECT_EQ(h.folderFiles(), (QStringList{"IMG_0815.jpg", "IMG_0815.txt"}));
}

// The report goes beside the picture in the chosen language, through a part file; "TXT
// save" keeps it for the next start, which then runs nothing.
TEST(frmExifTool, ReportGoesBesideThePictureInEveryLanguage)
{
    struct Case {
        const char *language;
        bool keep;
    };
    for (const Case c : {Case{"en", true}, Case{"en", false}, Case{"de", true}, Case{"de", false}}) {
        SCOPED_TRACE(std::string(c.language) + (c.keep ? " kept" : " not kept"));
        // A fresh harness for each case, so no settings, files or recorded calls carry over from
        // the case before.
        TagscopeHarness h;
        // Both settings go in before open(), because the window takes its language and its "TXT
        // save" state from them.
        h.state.settings->setValue(QStringLiteral("TagscopeSprache"), QString::fromLatin1(c.language));
        h.state.settings->setValue(QStringLiteral("TXTcheck"), c.keep ? QStringLiteral("1") : QStringLiteral("0"));
        const QString picture = h.makePicture(QStringLiteral("IMG_0815.jpeg"));
        const QString report = h.pictures.filePath(QStringLiteral("IMG_0815.txt"));
        h.open();
        h.window->CommandAbfrage(picture);

        ASSERT_EQ(h.exiftool->calls.size(), 1);
        const QStringList &args = h.exiftool->calls[0].arguments;
        EXPECT_EQ(h.exiftool->calls[0].program, QStringLiteral("/opt/exiftool/exiftool"));
        ASSERT_EQ(args.size(), 8);
        EXPECT_EQ(args.mid(0, 6), (QStringList{"-lang", QString::fromLatin1(c.language), "-a", "-u", "-g1", "-w!"}));
        // %d and %f are ExifTool's codes for the picture's folder and its name without extension.
        // The run therefore writes a file starting with ".IMG_0815.txt." in that folder, and the
        // folder listing below shows that only the final name is left once the run has succeeded.
        EXPECT_TRUE(args[6].startsWith(QStringLiteral("%d.%f.txt."))) << args[6].toStdString();
        EXPECT_EQ(args[7], picture);
        EXPECT_EQ(h.window->ExifTextDatei, report);
        EXPECT_EQ(TestSupport::readBytes(report), h.exiftool->reports.value(QString::fromLatin1(c.language)));
        EXPECT_EQ(h.window->ui.lvwExifTool->items().count(), 73);
        EXPECT_EQ(h.folderFiles(), (QStringList{"IMG_0815.jpeg", "IMG_0815.txt"}));
        // The private folder is only needed when the place beside the picture is taken, so here it
        // must not have been made.
        EXPECT_TRUE(h.state.reports->privateFolder().isEmpty());

        h.window->close();
        // Closing decides the fate of the window's own report: kept with "TXT save", removed
        // without it. The temporary folder must be empty in both cases.
        EXPECT_EQ(QFile::exists(report), c.keep);
        EXPECT_TRUE(QDir(h.temp.path()).isEmpty());

        // The next start shows the kept report and runs nothing.
        h.exiftool->calls.clear();
        h.open();
        h.window->CommandAbfrage(picture);
        EXPECT_EQ(h.exiftool->calls.size(), c.keep ? 0 : 1);
        EXPECT_EQ(h.window->ui.lvwExifTool->items().count(), 73);
    }
}

TEST(frmExifTool, NotesBesideThePictureAreNeverReplacedAndTheirStandInGoesWithTheWindow)
{
    TagscopeHarness h;
    h.state.settings->setValue(QStringLiteral("TXTcheck"), QStringLiteral("1"));
    const QString picture = h.makePicture(QStringLiteral("Abend.jpg"));
    const QString notes = h.pictures.filePath(QStringLiteral("Abend.txt"));
    // Text that is no report at all. Because the file is not empty, it counts as an existing
    // report and the start runs nothing.
    TestSupport::writeBytes(notes, "Einkaufen: Brot\r\n");
    h.open();
    h.window->CommandAbfrage(picture);  // shown as it is, as the cache it stands for
    EXPECT_TRUE(h.exiftool->calls.isEmpty());
    // Asking for a run explicitly does start ExifTool. The name beside the picture is taken by
    // foreign text, so the result goes into the private folder and is shown from there.
    h.window->cmdExif_Click();
    ASSERT_EQ(h.exiftool->calls.size(), 1);
    // Read while the window is open, so that the same path can be checked for removal after the
    // close.
    const QString folder = h.state.reports->privateFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(h.window->ExifTextDatei.startsWith(folder));
    EXPECT_EQ(h.window->ui.lvwExifTool->items().count(), 73);
    h.window->close();
    EXPECT_EQ(TestSupport::readBytes(notes), QByteArray("Einkaufen: Brot\r\n"));
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_TRUE(QDir(h.temp.path()).isEmpty());
}

TEST(frmExifTool, AFailedRunLeavesNoTextFile)
{
    TagscopeHarness h;
    const QString picture = h.makePicture(QStringLiteral("Abend.jpg"));
    // The run reports success but its file is empty. The file's content has to be checked too, as
    // the exit code alone would let this through.
    h.exiftool->reports[QStringLiteral("en")] = QByteArray("");  // a full disk
    h.open();
    h.window->CommandAbfrage(picture);
    EXPECT_EQ(h.folderFiles(), QStringList{"Abend.jpg"});
    EXPECT_EQ(h.window->ui.lvwExifTool->items().count(), 0);

    h.exiftool->reports[QStringLiteral("en")] = "---- IFD0 ----\r\nMake : Canon\r\n";
    // The opposite failure: the text is complete but the exit code is 1. The result must be thrown
    // away although it looks usable.
    h.exiftool->result.exitCode = 1;
    h.window->cmdExif_Click();
    EXPECT_EQ(h.folderFiles(), QStringList{"Abend.jpg"});

    // An empty text file left by such a run is no cache: the next start runs ExifTool.
    TestSupport::writeBytes(h.pictures.filePath(QStringLiteral("Abend.txt")), "");
    h.exiftool->result.exitCode = 0;
    h.exiftool->calls.clear();
    // The empty file was put there by the test, not by the window, and is still replaced. Only
    // text with content beside the picture is protected from a run.
    h.window->CommandAbfrage(picture);
    EXPECT_EQ(h.exiftool->calls.size(), 1);
    EXPECT_EQ(TestSupport::readBytes(h.pictures.filePath(QStringLiteral("Abend.txt"))),
              QByteArray("---- IFD0 ----\r\nMake : Canon\r\n"));
}

TEST(frmExifTool, ChoosingALanguageRunsAgainAndRemovesOnlyOwnReports)
{
    TagscopeHarness h;
    const QString picture = h.makePicture(QStringLiteral("IMG_0815.jpg"));
    const QString report = h.pictures.filePath(QStringLiteral("IMG_0815.txt"));
    h.open();
    h.window->CommandAbfrage(picture);  // English, beside the picture
    ASSERT_EQ(TestSupport::readBytes(report), h.exiftool->reports.value(QStringLiteral("en")));

    // Overwrites what the English report put into the panel, so the distance expected after the
    // later German run cannot be a leftover.
    h.window->ui.lblExif[11]->setText(QStringLiteral("kept"));
    // With no German entry the runner succeeds without writing a file, so the old report goes and
    // no new one takes its place.
    h.exiftool->reports.remove(QStringLiteral("de"));  // this run writes nothing
    h.window->ui.cboSprache->setCurrentIndex(0);  // "de"
    // Setting the index and calling the handler together make one further run: one from the start
    // plus this one gives the two calls expected below.
    h.window->cboSprache_Click();
    EXPECT_FALSE(QFile::exists(report));  // ours, and "TXT save" is off
    EXPECT_EQ(h.state.settings->value(QStringLiteral("TagscopeSprache")), QStringLiteral("de"));
    ASSERT_EQ(h.exiftool->calls.size(), 2);
    EXPECT_EQ(h.exiftool->calls[1].arguments[1], QStringLiteral("de"));

    // The same language again, now with a report to write. The handler runs even though the choice
    // has not changed, and the result is back under the name that became free.
    h.exiftool->reports[QStringLiteral("de")] = TestSupport::readBytes(TestSupport::fixture(QStringLiteral("tagscope/IMG_0815_de.txt")));
    h.window->cboSprache_Click();
    EXPECT_EQ(h.window->ExifTextDatei, report);
    EXPECT_EQ(h.window->ui.lvwExifTool->items().count(), 73);
    EXPECT_EQ(h.window->ui.lblExif[11]->text(), QStringLiteral("11.65 m"));

    // A report that was there before this start is replaced by a run but never deleted.
    h.window->close();
    // Closing removed the window's own report, so this file is put there from outside. It has to
    // exist before open() to count as one from before this start.
    TestSupport::writeBytes(report, h.exiftool->reports.value(QStringLiteral("de")));
    h.open();
    h.window->CommandAbfrage(picture);
    h.window->ui.cboSprache->setCurrentIndex(1);  // "en"
    h.window->cboSprache_Click();
    // The run may replace it because its content is a report, unlike free notes. Having replaced
    // it does not make it the window's own, so it outlasts the close with "TXT save" off.
    EXPECT_EQ(TestSupport::readBytes(report), h.exiftool->reports.value(QStringLiteral("en")));
    h.window->close();
    EXPECT_TRUE(QFile::exists(report));
}

TEST(frmExifTool, TypedLanguageIsCheckedBeforeExifToolSeesIt)
{
    TagscopeHarness h;
    const QString picture = h.makePicture(QStringLiteral("IMG_0815.jpg"));
    // An existing report keeps the start from running ExifTool, so the calls counted below come
    // from the button alone.
    QFile::copy(TestSupport::fixture(QStringLiteral("tagscope/IMG_0815_de.txt")), h.pictures.filePath(QStringLiteral("IMG_0815.txt")));
    h.open();
    h.window->CommandAbfrage(picture);
    // Answers message boxes in place of a user and records each request. It has to exist before
    // the click that opens one.
    DialogSeam seam({QStringLiteral("Ok")});
    // With its leading dash this would reach ExifTool as an option instead of a language code. The
    // check stops it before any run, and the message quotes the typed text.
    h.window->ui.cboSprache->setEditText(QStringLiteral("-k"));
    h.window->cmdExif_Click();
    EXPECT_TRUE(h.exiftool->calls.isEmpty());
    ASSERT_EQ(seam.requests().size(), 1);
    EXPECT_TRUE(seam.requests()[0].prompt.contains(QStringLiteral("\"-k\"")));

    // A code that is not in the list, but well formed, runs and is not stored.
    h.window->ui.cboSprache->setEditText(QStringLiteral("cs"));
    h.window->cmdExif_Click();
    ASSERT_EQ(h.exiftool->calls.size(), 1);
    EXPECT_EQ(h.exiftool->calls[0].arguments[1], QStringLiteral("cs"));
    // The fallback is "en", so this holds whether the key is missing or holds the default. It
    // fails if "cs" was stored.
    EXPECT_EQ(h.state.settings->value(QStringLiteral("TagscopeSprache"), QStringLiteral("en")), QStringLiteral("en"));
}

TEST(frmExifTool, MissingPictureOnTheCommandLineIsReported)
{
    TagscopeHarness h;
    h.open();
    DialogSeam seam({QStringLiteral("Ok")});
    // The folder exists but the file was never made. The message has to come before anything is
    // run or listed.
    h.window->CommandAbfrage(h.pictures.filePath(QStringLiteral("gone.jpg")));
    ASSERT_EQ(seam.requests().size(), 1);
    EXPECT_EQ(seam.requests()[0].title, QStringLiteral("frmExifTool_CommandAbfrage"));
    EXPECT_EQ(seam.requests()[0].style, 4);
    EXPECT_EQ(h.window->ui.lvwExifTool->items().count(), 0);
    EXPECT_TRUE(h.exiftool->calls.isEmpty());
}

TEST(frmExifTool, HeaderClicksSortBothWaysAndListSortRestoresTheFileOrder)
{
    TagscopeHarness h;
    const QString picture = h.makePicture(QStringLiteral("IMG_0815.jpg"));
    h.open();
    h.window->CommandAbfrage(picture);
    frmExifTool &w = *h.window;
    ListViewModel &items = w.ui.lvwExifTool->items();
    ASSERT_EQ(items.count(), 73);

    // The first click on an unsorted list sorts descending and ticks the sort box, which also
    // stores the setting at once. The second click only turns the direction round.
    w.lvwExifTool_ColumnClick();
    EXPECT_TRUE(w.ui.chkSort->isChecked());
    EXPECT_TRUE(items.isSorted());
    EXPECT_EQ(items.sortOrder(), Qt::DescendingOrder);
    EXPECT_TRUE(items.hasHeaderIcon(1));
    EXPECT_EQ(h.state.settings->value(QStringLiteral("ExiftoolSort")), QStringLiteral("1"));
    // Group headers have an empty tag, the smallest value there is. They therefore end the
    // descending list and lead the ascending one, while "Y Resolution" is at the opposite end.
    EXPECT_EQ(items.text(1, 1).trimmed(), QStringLiteral("Y Resolution"));
    EXPECT_EQ(items.text(items.count(), 1), QString());  // header rows, empty tag, come last

    w.lvwExifTool_ColumnClick();
    EXPECT_EQ(items.sortOrder(), Qt::AscendingOrder);
    EXPECT_EQ(items.text(items.count(), 1).trimmed(), QStringLiteral("Y Resolution"));
    EXPECT_EQ(items.text(1, 1), QString());

    // The camera panel and the copy walk the sorted order.
    DialogSeam seam({QStringLiteral("Ja")});
    // In ascending order the last row is "Y Resolution", so a copy that ends with it has followed
    // the sorted rows and not the file.
    w.cmdCopy_Click();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith(
        QStringLiteral("Y Resolution                    \t 96\r\n")));

    // Clearing the box is enough to bring back the report's own order, whose first row is the
    // ExifTool group header with its text in column 2.
    w.ui.chkSort->setChecked(false);
    EXPECT_FALSE(items.isSorted());
    EXPECT_FALSE(items.hasHeaderIcon(1));
    EXPECT_EQ(items.text(1, 2), QStringLiteral("---- ExifTool ----"));
    EXPECT_EQ(h.state.settings->value(QStringLiteral("ExiftoolSort")), QStringLiteral("0"));
}

TEST(frmExifTool, StoredListSortSortsFromTheFirstFill)
{
    TagscopeHarness h;
    // Stored before open(), so that the box is already ticked when the first report fills the
    // list.
    h.state.settings->setValue(QStringLiteral("ExiftoolSort"), QStringLiteral("1"));
    const QString picture = h.makePicture(QStringLiteral("IMG_0815.jpg"));
    h.open();
    EXPECT_TRUE(h.window->ui.chkSort->isChecked());
    EXPECT_TRUE(h.window->ui.lvwExifTool->items().hasHeaderIcon(2));
    h.window->CommandAbfrage(picture);
    // The largest tag is last, so a stored sort starts ascending, whereas the first header click
    // on an unsorted list gives descending.
    EXPECT_EQ(h.window->ui.lvwExifTool->items().text(h.window->ui.lvwExifTool->items().count(), 1).trimmed(),
              QStringLiteral("Y Resolution"));
}

TEST(frmExifTool, GroupButtonsJumpAndRememberOnlyFoundGroups)
{
    TagscopeHarness h;
    const QString picture = h.makePicture(QStringLiteral("IMG_0815.jpg"));
    h.open();
    h.window->CommandAbfrage(picture);
    frmExifTool &w = *h.window;

    w.ui.optExif[4]->click();  // Iptc
    EXPECT_EQ(h.state.settings->value(QStringLiteral("optExif")), QStringLiteral("4"));
    w.ui.optExif[0]->click();
    EXPECT_EQ(h.state.settings->value(QStringLiteral("optExif")), QStringLiteral("0"));
    // The jump also moves the selection: button 0 goes to the very first row.
    EXPECT_EQ(w.ui.lvwExifTool->selectedItem(), 1);

    // A report without the ExifIFD group: the jump finds nothing and stores nothing.
    TestSupport::writeBytes(w.ExifTextDatei, "---- File ----\nFile Type : JPEG\n---- Composite ----\nImage Size : 64x48\n");
    // Reads the changed file again without a run. Two group headers and two values make the four
    // rows, and bare line feeds are accepted as line ends.
    w.cmdAnzeigen_Click();
    ASSERT_EQ(w.ui.lvwExifTool->items().count(), 4);
    // The button is pressed but its group is absent, so the stored value stays at the "0" of the
    // last successful jump. The next click shows that a failed jump does not stop later ones from
    // being stored.
    w.ui.optExif[2]->click();
    EXPECT_EQ(h.state.settings->value(QStringLiteral("optExif")), QStringLiteral("0"));
    w.ui.optExif[5]->click();
    EXPECT_EQ(h.state.settings->value(QStringLiteral("optExif")), QStringLiteral("5"));
}

TEST(frmExifTool, CopyTextsAreByteExact)
{
    TagscopeHarness h;
    const QString picture = h.makePicture(QStringLiteral("IMG_0815.jpg"));
    h.open();
    h.window->CommandAbfrage(picture);
    frmExifTool &w = *h.window;
    QClipboard *clipboard = QGuiApplication::clipboard();

    {
        // Each answer has a block of its own, so each seam starts with no recorded requests and is
        // gone before the next one is made.
        DialogSeam seam({QStringLiteral("Ja")});
        w.cmdCopy_Click();
        ASSERT_EQ(seam.requests().size(), 1);
        const DialogSeam::Request &r = seam.requests()[0];
        EXPECT_EQ(r.prompt, QStringLiteral("Ja: Copy all\r\nNein: Copy selected rows"));
        EXPECT_EQ(r.style, 32);
        EXPECT_EQ(r.defaultButton, 1);
        EXPECT_EQ(r.title, QStringLiteral("Exif copy"));
        EXPECT_EQ(clipboard->text().toUtf8(), copyOfEveryLine(h.exiftool->reports.value(QStringLiteral("en"))));
    }
    {
        // Filling the list or a group jump may have left a row selected, which would otherwise
        // slip into the copy.
        w.ui.lvwExifTool->clearSelection();
        // Row 1 is the ExifTool group header, so rows 2 and 4 are the version number and the file
        // name. Row 3 between them must not appear.
        w.ui.lvwExifTool->setSelected(2, true);
        w.ui.lvwExifTool->setSelected(4, true);
        DialogSeam seam({QStringLiteral("Nein")});
        w.cmdCopy_Click();
        EXPECT_EQ(clipboard->text().toUtf8(), QByteArray("ExifTool Version Number         \t 12.57\r\n"
                                                         "File Name                       \t IMG_0815.jpg\r\n"));
    }
    {
        w.ui.lvwExifTool->clearSelection();
        DialogSeam seam({QStringLiteral("Nein")});
        w.cmdCopy_Click();
        // Copying with nothing selected leaves an empty clipboard text. The two rows from the
        // block before would still be there if the copy had simply done nothing.
        EXPECT_EQ(clipboard->text(), QString());
    }
    // The third button and a dialog closed without an answer both count as cancel. The marker text
    // is set anew each time, so even an emptied clipboard would be noticed.
    for (const QString &answer : {QStringLiteral("Exit"), QString()}) {
        clipboard->setText(QStringLiteral("untouched"));
        DialogSeam seam({answer});
        w.cmdCopy_Click();
        EXPECT_EQ(clipboard->text(), QStringLiteral("untouched"));
    }
}

TEST(frmExifTool, FileButtonDeletesOnlyTheOwnReportOfTheOldPicture)
{
    TagscopeHarness h;
    h.state.settings->setValue(QStringLiteral("TagscopeSprache"), QStringLiteral("de"));
    // A name without an extension. Cutting a fixed four characters would turn README into RE, and
    // the report would land on the unrelated RE.txt made below; the right name is README.txt.
    const QString first = h.makePicture(QStringLiteral("README"));
    const QString second = h.makePicture(QStringLiteral("Zweites.jpg"));
    TestSupport::writeBytes(h.pictures.filePath(QStringLiteral("RE.txt")), "unrelated");
    h.open();
    h.window->CommandAbfrage(first);
    EXPECT_EQ(h.window->ExifTextDatei, h.pictures.filePath(QStringLiteral("README.txt")));
    h.window->ui.lblExif[11]->setText(QStringLiteral("11.65 m"));

    // chooseFile takes the place of the file dialog, and an empty path means that it was
    // cancelled. Neither the picture nor its report may be touched then.
    h.window->chooseFile = [](const QString &) { return QString(); };
    h.window->cmdDatei_Click();  // cancelled: nothing changes
    EXPECT_EQ(h.window->ui.txtBildpfad->text(), first);
    EXPECT_TRUE(QFile::exists(h.pictures.filePath(QStringLiteral("README.txt"))));

    // The second picture gets a report with a maker only, so panel fields filled from the first
    // picture must turn empty.
    h.exiftool->reports[QStringLiteral("de")] = "---- IFD0 ----\nMake : X\n";
    h.window->chooseFile = [&](const QString &) { return second; };
    h.window->cmdDatei_Click();
    EXPECT_EQ(h.window->ui.txtBildpfad->text(), second);
    EXPECT_FALSE(QFile::exists(h.pictures.filePath(QStringLiteral("README.txt"))));
    EXPECT_EQ(h.window->ui.lblExif[0]->text(), QString());
    EXPECT_EQ(h.window->ui.lblExif[11]->text(), QString());  // the second picture has none
    h.window->close();
    // Both reports were the window's own and "TXT save" is off: README.txt went with the change of
    // picture and Zweites.txt with the close. What the test put there is all that is left.
    EXPECT_EQ(h.folderFiles(), (QStringList{"RE.txt", "README", "Zweites.jpg"}));
    EXPECT_EQ(TestSupport::readBytes(h.pictures.filePath(QStringLiteral("RE.txt"))), QByteArray("unrelated"));
}

TEST(frmExifTool, MakerLinkAndThumbnail)
{
    TagscopeHarness h;
    const QString picture = h.makePicture(QStringLiteral("IMG_0815.jpg"));
    h.open();
    h.window->CommandAbfrage(picture);
    // Label 4 is no link. After both clicks the single recorded address comes from label 5.
    h.window->lblExif_Click(4);
    h.window->lblExif_Click(5);
    EXPECT_EQ(h.shell->calls, QStringList{"openAddress https://www.canon.com"});

    // Free text in the label must not be turned into an address, so the count of shell calls stays
    // at one.
    h.window->ui.lblExif[5]->setText(QStringLiteral("evil.example/x?y Model"));
    h.window->lblExif_Click(5);
    EXPECT_EQ(h.shell->calls.size(), 1);

    // With a program known for the picture, the window starts it through the runner and passes the
    // picture as the only argument. The shell is used for opening only when no such program is
    // known.
    h.shell->associated = QStringLiteral("/usr/bin/viewer");
    h.window->imgFoto_Click();
    EXPECT_EQ(h.exiftool->detached, QStringList{"/usr/bin/viewer"});
    EXPECT_EQ(h.exiftool->calls.last().arguments, QStringList{picture});

    h.shell->associated.clear();
    h.window->imgFoto_Click();
    EXPECT_TRUE(h.shell->calls.last().startsWith(QStringLiteral("openDocument ") + h.pictures.path()));

    h.shell->calls.clear();
    // A path of blanks counts as no picture, so the click does nothing.
    h.window->ui.txtBildpfad->setText(QStringLiteral("   "));
    h.window->imgFoto_Click();
    EXPECT_TRUE(h.shell->calls.isEmpty());
}

TEST(frmExifTool, CameraPictureComesFromTheProgramFolder)
{
    TagscopeHarness h;
    QImage camera(111, 77, QImage::Format_RGB32);
    camera.fill(Qt::red);
    // The file name carries "Canon" twice, although the panel shows the model as "Canon EOS 80D".
    // It is saved before the report is read, because filling the panel is what loads it.
    camera.save(h.state.programFolder + QStringLiteral("Canon Canon EOS 80D.jpg"), "JPG");
    const QString picture = h.makePicture(QStringLiteral("IMG_0815.jpg"));
    h.open();
    h.window->CommandAbfrage(picture);
    EXPECT_FALSE(h.window->ui.picKamera->pixmap().isNull());
    // No lens picture was put into the folder, and a missing one leaves its label empty.
    EXPECT_TRUE(h.window->ui.picObjektiv->pixmap().isNull());
}

TEST(frmExifTool, SortedListStillPrefersTheStandardGroups)
{
    TagscopeHarness h;
    // Sorting pulls rows away from their group headers and puts equal tags from different groups
    // side by side. The panel must still choose by group and not take whichever row comes first.
    h.state.settings->setValue(QStringLiteral("ExiftoolSort"), QStringLiteral("1"));
    h.exiftool->reports[QStringLiteral("en")] =
        TestSupport::readBytes(TestSupport::fixture(QStringLiteral("tagscope/Nikon_D750_en.txt")));
    const QString picture = h.makePicture(QStringLiteral("DSC_0042.jpg"));
    h.open();
    h.window->CommandAbfrage(picture);
    ASSERT_TRUE(h.window->ui.lvwExifTool->items().isSorted());
    EXPECT_EQ(h.window->ui.lblExif[3]->text(), QStringLiteral("100"));
    EXPECT_EQ(h.window->ui.lblExif[0]->text(), QStringLiteral("f/0.64"));
    EXPECT_EQ(h.window->ui.lblExif[9]->text(), QStringLiteral("Manual"));
    EXPECT_EQ(h.window->ui.lblExif[5]->text(), QStringLiteral("NIKON D750"));
}

// Values from a report are text: markup in them is shown as it stands and loads nothing
// (rendered as rich text, the <img> below would read /dev/zero for ever).
TEST(frmExifTool, ReportValuesAreShownAsPlainText)
{
    TagscopeHarness h;
    h.exiftool->reports[QStringLiteral("en")] =
        "---- IFD0 ----\r\nMake                            : <b>X</b>\r\n"
        "Camera Model Name               : <img src=\"/dev/zero\">\r\n"
        "---- ExifIFD ----\r\nISO                             : <h1>100</h1>\r\n"
        "---- Composite ----\r\nLens ID                         : <a href=\"file:///etc\">L</a>\r\n";
    const QString picture = h.makePicture(QStringLiteral("Abend.jpg"));
    h.open();
    h.window->CommandAbfrage(picture);
    frmExifTool &w = *h.window;
    // An assertion that ends the test, because label 5 holds the <img> and the window is painted
    // further down. With Qt's default AutoText, such a value would be taken for rich text.
    ASSERT_EQ(w.ui.lblExif[5]->textFormat(), Qt::PlainText);
    EXPECT_EQ(w.ui.lblExif[5]->text(), QStringLiteral("<b>X</b> <img src=\"/dev/zero\">"));
    EXPECT_EQ(w.ui.lblExif[3]->text(), QStringLiteral("<h1>100</h1>"));
    for (QLabel *label : std::initializer_list<QLabel *>{w.ui.lblExif[0], w.ui.lblExif[3], w.ui.lblExif[4], w.ui.lblExif[5],
                                                         w.ui.lblExif[11], w.ui.imgFoto, w.ui.picKamera, w.ui.picObjektiv})
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // Laid out and painted as the characters they are.
    const QLabel *iso = w.ui.lblExif[3];
    // Without its margins, the label must be as wide as the raw characters "<h1>100</h1>".
    // Rendered as markup, only "100" would be measured, in a heading's font.
    EXPECT_EQ(iso->sizeHint().width() - iso->contentsMargins().left() - iso->contentsMargins().right()
                  - 2 * iso->margin(),
              iso->fontMetrics().horizontalAdvance(iso->text()));
    w.show();
    EXPECT_FALSE(w.grab().isNull());
}

TEST(frmExifTool, TheValueColumnTakesTheFreeWidth)
{
    TagscopeHarness h;
    const QString picture = h.makePicture(QStringLiteral("IMG_0815.jpg"));
    h.open();
    // Shown before the report is read, and events are processed afterwards, so the list has its
    // real size when the widths are compared.
    h.window->show();
    h.window->CommandAbfrage(picture);
    QApplication::processEvents();
    const ListView &list = *h.window->ui.lvwExifTool;
    // At least the stored width (wider where the labels need it, see below).
    EXPECT_GE(list.colWidth(1), modFormUtils::twipsToPixelsX(2000, h.window.get()));
    // The two columns fill the viewport exactly: no gap on the right and nothing to scroll
    // sideways.
    EXPECT_EQ(list.colWidth(1) + list.colWidth(2), list.viewport()->width());
    EXPECT_GT(list.colWidth(2), list.colWidth(1));

    // The sum has to follow a later resize too, not only the first fill.
    h.window->resize(h.window->width() + 200, h.window->height());
    QApplication::processEvents();
    EXPECT_EQ(list.colWidth(1) + list.colWidth(2), list.viewport()->width());
}

TEST(frmExifTool, SettingsAreWrittenAtExit)
{
    TagscopeHarness h;
    h.open();
    h.window->ui.lvwExifTool->setColWidth(1, 300);
    h.window->ui.chkExiftool->setChecked(true);
    // The check box is stored as soon as it changes, so this is tested before the close.
    EXPECT_EQ(h.state.settings->value(QStringLiteral("ExiftoolCheck")), QStringLiteral("1"));
    h.window->close();
    // Widths are kept in twips: at 96 dpi, 300 pixels are 4500. The harness still owns the window
    // after close(), so it can serve for the conversion.
    EXPECT_EQ(h.state.settings->value(QStringLiteral("ExiftoolHeader1")),
              QString::number(modFormUtils::pixelsToTwipsX(300, h.window.get())));
    EXPECT_TRUE(h.state.settings->contains(QStringLiteral("ExiftoolWidth")));
}

// Two cameras' reports one after the other: the panel shows the second picture's values
// only, its f-number rather than the aperture value, its maker named after the model, and
// no 35 mm part it does not have.
TEST(frmExifTool, ThePanelShowsOnlyTheShownPicturesValues)
{
    TagscopeHarness h;
    const QString first = h.makePicture(QStringLiteral("P1000123.jpg"));
    const QString second = h.makePicture(QStringLiteral("IMG_20130412_101112.jpg"));
    h.exiftool->reports[QStringLiteral("en")] =
        TestSupport::readBytes(TestSupport::fixture(QStringLiteral("exiftool/Panasonic_DMC-TZ7_en.txt")));
    h.open();
    h.window->CommandAbfrage(first);
    EXPECT_EQ(h.window->ui.lblExif[5]->text(), QStringLiteral("Panasonic DMC-TZ7"));
    // The product is rounded: 4.1 x 6.1 = 25.01, shown as 25.
    EXPECT_EQ(h.window->ui.lblExif[2]->text(), QStringLiteral("4.1 mm x 6.1 = 25 mm KB"));
    EXPECT_EQ(h.window->ui.lblExif[10]->text(), QStringLiteral("Auto"));
    EXPECT_EQ(h.window->ui.lblExif[11]->text(), QStringLiteral("1.60 m"));

    // Replaced before the file button is pressed, because the run for the second picture takes
    // place inside that click.
    h.exiftool->reports[QStringLiteral("en")] =
        TestSupport::readBytes(TestSupport::fixture(QStringLiteral("exiftool/Motorola_XT912_en.txt")));
    h.window->chooseFile = [&](const QString &) { return second; };
    h.window->cmdDatei_Click();
    // Lists all twelve labels, since the empty ones matter most: "Auto" in label 10 and "1.60 m"
    // in label 11 belonged to the first picture. Label 2 stops at the factor, without working out
    // a product from 4.6 x 7.5.
    const struct
    {
        int label;
        const char *text;
    } shown[] = {
        {0, "f/2.4"}, {1, "1/30 sec"}, {2, "4.6 mm x 7.5"}, {3, "100"}, {4, ""}, {5, "Motorola XT912"},
        {6, ""},      {7, ""},         {8, ""},             {9, ""},    {10, ""}, {11, ""},
    };
    for (const auto &s : shown)
        EXPECT_EQ(h.window->ui.lblExif[size_t(s.label)]->text(), QString::fromUtf8(s.text)) << "lblExif(" << s.label << ")";
    h.window->close();
}

TEST(frmExifTool, WhatCannotBeOpenedIsSaid)
{
    TagscopeHarness h;
    // One seam for the whole test, so the request counts below run on from 1 to 3.
    DialogSeam seam;
    const QString picture = h.makePicture(QStringLiteral("IMG_0815.jpg"));
    h.open();
    h.window->CommandAbfrage(picture);
    // From here on the fake shell refuses what it is asked to open and gives this reason, which
    // the messages have to repeat beside the target.
    h.shell->answer = false;
    h.shell->problem = QStringLiteral("no browser");
    // The maker's page, and the picture's folder when no program shows the picture.
    h.window->lblExif_Click(5);
    ASSERT_EQ(seam.requests().size(), 1);
    EXPECT_TRUE(seam.requests().last().prompt.contains(QStringLiteral("https://www.canon.com")));
    EXPECT_TRUE(seam.requests().last().prompt.contains(QStringLiteral("no browser")));
    h.window->imgFoto_Click();
    ASSERT_EQ(seam.requests().size(), 2);
    EXPECT_TRUE(seam.requests().last().prompt.contains(h.pictures.path()));
    // Handed on, failed afterwards.
    ASSERT_TRUE(h.state.shell->openFailed);
    h.state.shell->openFailed(picture, QStringLiteral("xdg-open found no program"));
    ASSERT_EQ(seam.requests().size(), 3);
    EXPECT_TRUE(seam.requests().last().prompt.contains(QStringLiteral("xdg-open found no program")));
}

TEST(frmExifTool, EscapeThatClosesTheLanguageListClosesOnlyTheList)
{
    TagscopeHarness h;
    h.open();
    h.window->show();
    // A widget only gets the keyboard focus in an active window, so this comes before setFocus().
    QApplication::setActiveWindow(h.window.get());
    QComboBox *languages = h.window->ui.cboSprache;
    languages->setFocus();
    languages->showPopup();
    QApplication::processEvents();
    QWidget *popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    // An open list is a window of its own, and keys go to the widget with the focus inside it. If
    // none has it, the list window itself takes the key.
    QWidget *target = popup->focusWidget() ? popup->focusWidget() : popup;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    // The list may already be gone after the press, so the release is sent as well: neither half
    // may reach the main window and close it.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(h.window->isVisible());
    // A second Escape, with no list open, is the End button's.
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent to the combo box itself. With no list open it has no use for the key, which travels on
    // to the window and ends it.
    QApplication::sendEvent(languages, &again);
    QApplication::processEvents();
    EXPECT_FALSE(h.window->isVisible());
}

TEST(frmExifTool, LabelsAreShownWholeWhereTheListHasRoom)
{
    TagscopeHarness h;
    const QString picture = h.makePicture(QStringLiteral("IMG_0815.jpg"));
    h.open();
    h.window->show();
    h.window->CommandAbfrage(picture);
    QApplication::processEvents();
    const ListView &list = *h.window->ui.lvwExifTool;
    const int need = list.colContentWidth(1);
    // Makes sure the test means something: if the labels fitted the stored width, the check below
    // would hold without any widening.
    ASSERT_GT(need, modFormUtils::twipsToPixelsX(2000, h.window.get()));  // the stored width cuts them
    // The labels get what they need, but no more than half the list is demanded. With a need of
    // 260 and a list 600 wide the column must reach 260; in a list 400 wide, 200 is enough.
    EXPECT_GE(list.colWidth(1), std::min(need, list.width() / 2));
    EXPECT_GT(list.colWidth(2), 0);
}

TEST(frmExifTool, AWindowStoredLargerThanItsScreenOpensWholeOnIt)
{
    TagscopeHarness h;
    // Width and height are twice the designed 10920 x 12360 twips: at 96 dpi, 1456 x 1648 pixels.
    // Left and top push the window further out, so both its size and its place have to be
    // corrected.
    for (const auto &[key, value] : {std::pair{TagscopeSettings::ExiftoolTop, "6000"}, {TagscopeSettings::ExiftoolLeft, "9000"},
                                     {TagscopeSettings::ExiftoolHeight, "24720"}, {TagscopeSettings::ExiftoolWidth, "21840"}})
        TagscopeSettings::setValue(*h.state.settings, key, QString::fromLatin1(value));
    h.open();
    h.window->show();
    QApplication::processEvents();
    const QRect area = h.window->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(h.window->geometry()));
    // geometry() leaves out the title bar and borders, so the height is checked once more with the
    // frame.
    EXPECT_LE(h.window->frameGeometry().height(), area.height());
}
