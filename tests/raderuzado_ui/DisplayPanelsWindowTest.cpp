// The preview of a chosen picture and the status panels around it, in the running window.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QThreadPool>

#include "collection/PictureListFile.h"
#include "controls/TabStrip.h"
#include "ExifFakeRunner.h"
#include "raderuzado/ui/CameraFrame.h"
#include "raderuzado/ui/InfoLines.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureBox.h"
#include "raderuzado/ui/PictureListView.h"
#include "WindowFixture.h"

using TestSupport::writeBytes;

namespace {

// Every field has a fixed value that the panel tests expect back, such as "54.6770" in the fifth
// EXIF panel, so a change here changes those expectations. The entry is ticked, which is why a
// list of three reads "3 mit Häkchen".
PictureEntry entry(const QString &name, const QString &parameter)
{
    PictureEntry e;
    e.Wallpaper = name;
    e.Parameter = parameter;
    e.Info = QStringLiteral("Info zu ") + name;
    e.geoLang = QStringLiteral("13.4330");
    e.geoBreite = QStringLiteral("54.6770");
    e.Datum = QStringLiteral("2021.08.21 20.12.00");
    e.Bhf = QStringLiteral("Sassnitz");
    e.KBS = QStringLiteral("195");
    e.Internet = QStringLiteral("https://example.org/") + name;
    e.checked = true;
    return e;
}

// Turns the event loop itself, because a decoded picture comes back to the window through it; a
// plain sleep would never see the end. Returns true at once when nothing is loading, and false
// when the picture is still loading after 20 seconds.
bool waitForPreview(frmWallpapers &w)
{
    QElapsedTimer t;
    t.start();
    while (w.display().previewLoading() && t.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return !w.display().previewLoading();
}

}  // namespace

// Runs the display commands on a window whose list and pictures each test writes itself. The order
// matters: `list` and `picture` put their files on disk first, `startQuietly` then loads them, and
// `choose` acts on the loaded list. Rows count from 1 and follow the list's sorting, not the order
// in which the entries were given.
class DisplayPanelsWindow : public WindowFixture
{
protected:
    // A list of these pictures (each made as a small JPEG unless `makeFiles` is false).
    void list(const QList<PictureEntry> &entries, bool makeFiles = true)
    {
        PictureList l;
        l.entries = entries;
        l.AktuelleBildNr = 1;
        l.loadedCompletely = true;
        if (makeFiles) {
            for (const PictureEntry &e : entries)
                picture(e.Wallpaper, QSize(320, 200));
        }
        // Goes through the program's own encoder, so that the window reads a list in the form it
        // writes itself.
        writeBytes(listFile(), PictureListFile::encode(l));
    }
    // The format is passed to the save and not taken from the name, so the letters of the
    // extension have no say in what is written. A failed save ends only this helper: the calling
    // test is marked as failed but runs on.
    void picture(const QString &name, QSize size, const char *format = "JPEG")
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(qRgb(40, 90, 160));
        ASSERT_TRUE(image.save(pictures + name, format)) << name.toStdString();
    }
    // Started with a fake ExifTool, so that no real one runs for these pictures.
    bool startQuietly()
    {
        makeWindow();
        // Has to stand between making the window and loading it, so that whatever the load does
        // with a picture already meets the fake.
        window->exif().setProcessRunner(&runner);
        const bool ok = window->Form_Load();
        // A failed load leaves the window hidden and gives false, which the tests stop at with
        // ASSERT_TRUE.
        if (ok)
            window->showWindow();
        QApplication::processEvents();
        return ok;
    }
    // Selects exactly one row and calls the command directly, without a mouse event. The selection
    // is cleared first because `setSelectedItem` adds to it and does not replace it.
    void choose(int row)
    {
        lvwBilder()->clearSelection();
        lvwBilder()->setSelectedItem(row);
        window->display().BildWahl();
    }
    PictureBox &preview() { return *imgBild(); }

    ExifFakeRunner runner;
};

// Only the window is made, Form_Load does not run: these captions must already be there after
// construction.
TEST_F(DisplayPanelsWindow, APanelsCaptionsBeforeAnythingIsShown)
{
    makeWindow();
    EXPECT_EQ(staExif()->panelText(2), QStringLiteral("Software:"));
    EXPECT_EQ(staExif()->panelText(7), QStringLiteral("Foto: Breite x Höhe"));
    EXPECT_EQ(staBar()->panelText(2), QStringLiteral("Bildgröße"));
    EXPECT_EQ(staInfo()->panelText(1), QStringLiteral(" "));
}

TEST_F(DisplayPanelsWindow, AChosenPictureFillsThePreviewThePanelsAndTheHistory)
{
    list({entry(QStringLiteral("A.jpg"), QStringLiteral("SM05")), entry(QStringLiteral("B.jpg"), QStringLiteral("WT01")),
          entry(QStringLiteral("C.jpg"), QStringLiteral("HM10"))});
    // The default camera and lens pictures must lie in the program folder before the start; the
    // pixmap sizes checked further down come from them.
    for (const QString &name : {QStringLiteral("Kamera_default.jpg"), QStringLiteral("Objektiv_default.jpg")})
        ASSERT_TRUE(QFile::copy(QStringLiteral(RADERUZADO_SAMPLES) + u'/' + name, program + name));
    ASSERT_TRUE(startQuietly());
    // The start may have put an entry of its own into the history. Emptied here, the count at the
    // end holds just the two calls of `choose`.
    lvwVerlauf()->items().clear();
    choose(2);
    EXPECT_TRUE(preview().hasPicture());
    const QString path = pictures + QStringLiteral("B.jpg");
    EXPECT_EQ(staBar()->panelText(1), path);
    // Compared through the same formatting function, since the decimal sign depends on the locale
    // the test runs in.
    EXPECT_EQ(staBar()->panelText(2), DisplayCommands::DATEIGROSS(QFileInfo(path).size()));
    EXPECT_EQ(staBar()->panelText(3), QStringLiteral("2021.08.21 20.12.00"));
    EXPECT_EQ(staBar()->panelText(4), QStringLiteral("WT01"));
    EXPECT_EQ(staBar()->panelText(5), QStringLiteral("Bild 2"));
    EXPECT_EQ(staBar()->panelText(6), QStringLiteral("1 markiert"));
    EXPECT_EQ(staBar()->panelText(7), QStringLiteral("3 Bilder"));
    EXPECT_EQ(staBar()->panelText(8), QStringLiteral("3 mit Häkchen"));
    // The coordinates bare, without "B " and "L ".
    EXPECT_EQ(staExif()->panelText(5), QStringLiteral("54.6770"));
    EXPECT_EQ(staExif()->panelText(6), QStringLiteral("13.4330"));
    // The size is that of the file `list` made, 320 x 200; the entry itself carries no size.
    EXPECT_EQ(staExif()->panelText(7), QStringLiteral("Foto: 320 x 200"));
    EXPECT_EQ(staExif()->panelText(3), QStringLiteral("Bhf: Sassnitz"));
    EXPECT_EQ(staExif4()->panelText(1), QStringLiteral("B.jpg"));
    EXPECT_EQ(lblWeb()->text(), QStringLiteral("https://example.org/B.jpg"));
    // The camera panel of an entry without EXIF fields: units only, default pictures.
    EXPECT_EQ(fraKamera()->lblExif[0]->text(), QStringLiteral("f/"));
    EXPECT_EQ(fraKamera()->lblExif[2]->text(), QStringLiteral(" mm"));
    EXPECT_EQ(fraKamera()->lblExif[10]->text(), QStringLiteral(" EV"));
    EXPECT_EQ(fraKamera()->lblExif[5]->text(), QStringLiteral(" "));
    EXPECT_EQ(fraKamera()->picKamera->pixmap().size(), QSize(111, 77));
    EXPECT_EQ(fraKamera()->picObjektiv->pixmap().size(), QSize(77, 111));

    // Every click adds to the history; the other show procedures add nothing.
    choose(2);
    // Row 3 is shown first and then the current picture, number 1. Neither may reach the history,
    // so it still holds B.jpg twice, while the path panel has moved on to A.jpg.
    window->display().WallpaperAnzeigen(3);
    window->parts().AktuelleBildNr = 1;
    window->display().WallpaperAktuell();
    ASSERT_EQ(lvwVerlauf()->items().count(), 2);
    EXPECT_EQ(lvwVerlauf()->items().text(2, 1), QStringLiteral("B.jpg"));
    EXPECT_EQ(staBar()->panelText(1), pictures + QStringLiteral("A.jpg"));
    // No override cursor may be left on the stack: one that is set and not restored would stay for
    // the whole program.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(DisplayPanelsWindow, WhileTheListIsNotReadyAClickShowsNothing)
{
    list({entry(QStringLiteral("A.jpg"), QStringLiteral("SM05")), entry(QStringLiteral("B.jpg"), QStringLiteral("WT01"))});
    ASSERT_TRUE(startQuietly());
    // The start may already have shown a picture, so both checks compare with the state before the
    // click and not with an empty window.
    const int history = lvwVerlauf()->items().count();
    const QString path = staBar()->panelText(1);
    window->parts().ListeBereit = false;
    choose(2);
    EXPECT_EQ(lvwVerlauf()->items().count(), history);
    EXPECT_EQ(staBar()->panelText(1), path);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(DisplayPanelsWindow, YesRemovesOnlyTheMissingPicturesEntry)
{
    list({entry(QStringLiteral("A.jpg"), QString()), entry(QStringLiteral("B.jpg"), QString()),
          entry(QStringLiteral("C.jpg"), QString())});
    ASSERT_TRUE(startQuietly());
    // Removed only after the start, so that the question comes from the command under test and not
    // from loading.
    QFile::remove(pictures + QStringLiteral("B.jpg"));
    // The order 1, 3, 2 leaves all three rows selected and row 2 as the current one. The command
    // has to go by the current row: going by the selection would take A and C out as well.
    for (int row : {1, 3, 2})
        lvwBilder()->setSelectedItem(row);  // three selected, B the current one
    ASSERT_EQ(lvwBilder()->selectedCount(), 3);
    seam->answer(QStringLiteral("Ja"));
    window->display().BildWahl();
    const DialogSeam::Request &question = seam->requests().last();
    EXPECT_EQ(question.title, QStringLiteral("lvwBilder_Click"));
    EXPECT_EQ(question.style, 22);
    EXPECT_EQ(question.defaultButton, 1);
    EXPECT_TRUE(question.prompt.contains(pictures + QStringLiteral("B.jpg")));
    ASSERT_EQ(lvwBilder()->items().count(), 2);
    EXPECT_EQ(lvwBilder()->items().text(1, 1), QStringLiteral("A.jpg"));
    EXPECT_EQ(lvwBilder()->items().text(2, 1), QStringLiteral("C.jpg"));
    EXPECT_TRUE(QFile::exists(pictures + QStringLiteral("C.jpg")));
    // The flag must be down again after the command, or it would still be in force for the next
    // removal.
    EXPECT_FALSE(window->parts().EntfernenOhneFrage);
    EXPECT_FALSE(preview().hasPicture());
}

TEST_F(DisplayPanelsWindow, NoOrNoAnswerKeepsTheEntry)
{
    list({entry(QStringLiteral("A.jpg"), QString()), entry(QStringLiteral("B.jpg"), QString())});
    ASSERT_TRUE(startQuietly());
    QFile::remove(pictures + QStringLiteral("B.jpg"));
    // The null string stands for a box that was left without an answer; it must count as "Nein"
    // and not as consent.
    for (const QString &answer : {QStringLiteral("Nein"), QString()}) {
        const int asked = int(seam->requests().size());
        seam->answer(answer);
        choose(2);
        EXPECT_EQ(lvwBilder()->items().count(), 2) << answer.toStdString();
        // ExifTool's step then reports the missing file itself.
        ASSERT_EQ(seam->requests().size(), asked + 2) << answer.toStdString();
        EXPECT_EQ(seam->requests().last().title, QStringLiteral("Zugriffsfehler"));
    }
}

TEST_F(DisplayPanelsWindow, FileSizesInAGermanLocale)
{
    // Keeps the default locale, which belongs to the whole process. It is put back at the end, and
    // since the checks in the loop are EXPECTs, a wrong text does not skip that.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The unit changes at powers of 1000, but the division is by 1024. So 999 stays in bytes, 1000
    // / 1024 gives 0,98 KB, 999999 / 1024 gives 976,56 KB, and 1000000 / 1048576 gives 0,95 MB.
    const std::pair<qint64, const char *> cases[] = {
        {999, "999 Byte"},     {1000, "0,98 KB"},    {1023, "1,00 KB"},
        {999999, "976,56 KB"}, {1000000, "0,95 MB"}, {1048576, "1,00 MB"},
    };
    for (const auto &[size, text] : cases)
        EXPECT_EQ(DisplayCommands::DATEIGROSS(size), QString::fromLatin1(text)) << size;
    QLocale::setDefault(before);
}

TEST_F(DisplayPanelsWindow, TheCurrentWallpaperIsShownOnlyWhenItIsThere)
{
    list({entry(QStringLiteral("A.jpg"), QStringLiteral("SM05")), entry(QStringLiteral("B.jpg"), QStringLiteral("WT01"))});
    ASSERT_TRUE(startQuietly());
    choose(1);
    const QString path = staBar()->panelText(1);
    // With two entries the valid numbers are 1 and 2. Tried are the values just outside at both
    // ends and a negative one; each must leave A.jpg on show and no wait cursor behind.
    for (int number : {0, 3, -1}) {
        window->parts().AktuelleBildNr = number;
        window->display().WallpaperAktuell();
        EXPECT_EQ(staBar()->panelText(1), path) << number;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << number;
    }
    // A missing file: the panels from the entry, the preview keeps its picture.
    QFile::remove(pictures + QStringLiteral("B.jpg"));
    // Number 2 is in range and only its file is gone, so the panels change to B's entry. The size
    // comes from the file and falls to 0 x 0; the preview still holds A from the call above.
    window->parts().AktuelleBildNr = 2;
    window->display().WallpaperAktuell();
    EXPECT_EQ(staBar()->panelText(4), QStringLiteral("WT01"));
    EXPECT_EQ(staExif()->panelText(7), QStringLiteral("Foto: 0 x 0"));
    EXPECT_TRUE(preview().hasPicture());
}

TEST_F(DisplayPanelsWindow, EveryPictureTypeLoadsWhateverItsExtensionsLetters)
{
    // No files from `list` here: both pictures are made below with their own format and size, so
    // that the size panel tells which of them was loaded.
    list({entry(QStringLiteral("Grafik.PNG"), QString()), entry(QStringLiteral("Foto.Jpeg"), QString())}, false);
    picture(QStringLiteral("Grafik.PNG"), QSize(64, 48), "PNG");
    picture(QStringLiteral("Foto.Jpeg"), QSize(80, 60), "JPEG");
    ASSERT_TRUE(startQuietly());
    choose(2);  // sorted: Grafik.PNG comes second
    EXPECT_TRUE(preview().hasPicture());
    EXPECT_EQ(staExif()->panelText(7), QStringLiteral("Foto: 64 x 48"));
}

TEST_F(DisplayPanelsWindow, ALargePictureDecodesOffTheWindowThreadAndTheNewestWins)
{
    // The two differ in their proportions, 3000 : 2000 = 1.5 and 320 : 160 = 2.0. The preview is
    // scaled, so its width alone would not tell which picture it holds, but the ratio does.
    list({entry(QStringLiteral("Gross.jpg"), QString()), entry(QStringLiteral("Klein.jpg"), QString())}, false);
    picture(QStringLiteral("Gross.jpg"), QSize(3000, 2000));
    picture(QStringLiteral("Klein.jpg"), QSize(320, 160));
    ASSERT_TRUE(startQuietly());
    // The start shows the current picture, and that may be the large one. Its decode has to end
    // first, or `previewLoading` below could speak of the start and not of the choice.
    ASSERT_TRUE(waitForPreview(*window));

    choose(1);
    // The panels are there at once; the picture follows.
    EXPECT_EQ(staExif()->panelText(7), QStringLiteral("Foto: 3000 x 2000"));
    EXPECT_TRUE(window->display().previewLoading());
    ASSERT_TRUE(waitForPreview(*window));
    ASSERT_TRUE(preview().hasPicture());
    EXPECT_LT(preview().pixmap().width(), 3000);  // decoded at the size it is shown
    // The tolerance is for whole pixels: scaling rounds width and height, so the ratio is seldom
    // exact.
    EXPECT_NEAR(double(preview().pixmap().width()) / preview().pixmap().height(), 1.5, 0.02);

    // A picture chosen while the large one decodes: the large one never shows, also once
    // its decode has ended and its result has come back to the window.
    choose(1);
    EXPECT_TRUE(window->display().previewLoading());
    choose(2);
    ASSERT_TRUE(waitForPreview(*window));
    // The wait above can end with the small picture while the large one is still being decoded.
    // Only when the pool is idle and the posted results are delivered has a late result had its
    // chance to overwrite the preview; without these steps the check could pass too early.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(20000));
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    EXPECT_NEAR(double(preview().pixmap().width()) / preview().pixmap().height(), 2.0, 0.02);
}

TEST_F(DisplayPanelsWindow, CountsFollowTheActiveListOnly)
{
    list({entry(QStringLiteral("A.jpg"), QString()), entry(QStringLiteral("B.jpg"), QString())});
    ASSERT_TRUE(startQuietly());
    window->display().staBarAktuell();
    const QString counts = staBar()->panelText(7);
    tabBilder()->setSelectedTab(3);
    // A marker text no count could produce: if it is still there after the call, the panel was not
    // written at all on this tab.
    staBar()->setPanelText(7, QStringLiteral("unverändert"));
    window->display().staBarAktuell();
    EXPECT_EQ(staBar()->panelText(7), QStringLiteral("unverändert"));
    // An empty search list: zeros, and the position panel as it was.
    tabBilder()->setSelectedTab(2);
    staBar()->setPanelText(5, QStringLiteral("Bild 9"));
    window->display().staBarAktuell();
    EXPECT_EQ(staBar()->panelText(5), QStringLiteral("Bild 9"));
    EXPECT_EQ(staBar()->panelText(6), QStringLiteral("0 markiert"));
    EXPECT_EQ(staBar()->panelText(7), QStringLiteral("0 Bilder"));
    EXPECT_EQ(staBar()->panelText(8), QStringLiteral("0 mit Häkchen"));
    // The text was taken while the picture list was in front, before any tab was changed, so it
    // shows that the zeros belong to the search list alone.
    EXPECT_EQ(counts, QStringLiteral("2 Bilder"));
}

// The window as a user sees it after a click on a sample picture, and its EXIF tab. With
// RADERUZADO_SCREENSHOTS naming a folder, the pictures are written there (PNG).
TEST_F(DisplayPanelsWindow, ScreenshotOfAChosenPictureAndItsExifTab)
{
    copySampleCollection();
    for (const QString &name : {QStringLiteral("Kamera_default.jpg"), QStringLiteral("Objektiv_default.jpg")})
        ASSERT_TRUE(QFile::copy(QStringLiteral(RADERUZADO_SAMPLES) + u'/' + name, program + name));
    ASSERT_TRUE(start());  // with the real ExifTool, when there is one
    choose(2);
    // A picture that is still decoding would be missing from the grab, so the preview has to be
    // finished first.
    ASSERT_TRUE(waitForPreview(*window));
    QApplication::processEvents();
    const QString folder = qEnvironmentVariable("RADERUZADO_SCREENSHOTS");
    const QPixmap shot = window->grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(preview().hasPicture());
    tabBilder()->setSelectedTab(6);
    // Lets the newly chosen tab lay itself out before it is grabbed.
    QApplication::processEvents();
    const QPixmap exif = window->grab();
    // Without the variable nothing is written, but the window and the tab are still drawn. The
    // folder must exist: saving does not create it, and a failed save fails the test.
    if (!folder.isEmpty()) {
        EXPECT_TRUE(shot.save(folder + QStringLiteral("/frmWallpapers_Bild.png")));
        EXPECT_TRUE(exif.save(folder + QStringLiteral("/frmWallpapers_Exif.png")));
    }
}
