/*
 * Drives the real full-screen view and slide show windows with key events and checks their labels,
 * status bar and stored settings. The fixture writes three small pictures to a temporary folder
 * and hands the windows the shared state and the file list. A DialogSeam holds the answers to
 * message boxes and records the requests, so it has to exist before the key that raises a
 * question. A step may show its picture later, when the decode arrives, so tests wait for that
 * before they look at it. The slide show moves only when a test sets its clock and calls tick.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "common/ui/DialogSeam.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/ui/StatusPanels.h"
#include "glassfold/ui/frmDiashow.h"
#include "glassfold/ui/frmGlassfoldVollbild.h"
#include "platform/SettingsStore.h"
#include "fakes/MemorySettingsStore.h"

namespace {
// A fresh object, and so a fresh folder and state, serves each test. The pictures are 160 by 120,
// which the size checks below rely on.
class FullScreenWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Called on the class rather than on one store: it drops what an earlier test saved before
        // any window reads its settings.
        MemorySettingsStore::clearAll();
        // The closing slash is needed because folder and file name are simply joined.
        state.AktuellerPfad = dir.path() + QStringLiteral("/");
        for (const QString &n : files) {
            QImage img(160, 120, QImage::Format_RGB32);
            img.fill(Qt::red);
            // A failed assertion here keeps the test body from running on missing files.
            ASSERT_TRUE(img.save(state.AktuellerPfad + n));
        }
        // The middle entry, so that one step in either direction raises no question.
        state.AktuellerDateiname = files.at(1);
    }
    // Object name and widget type must both fit, otherwise the result is null.
    template <class T> T *find(QWidget *w, const char *name) { return w->findChild<T *>(QLatin1String(name)); }
    // A step shows its picture when the decode arrives.
    static bool shown(const frmGlassfoldVollbild *w)
    {
        // qWaitFor keeps the event loop turning, which lets the decode deliver its picture. It
        // gives up after 10 seconds and returns false, so callers assert the result.
        return QTest::qWaitFor([w] { return !w->BildLaedt(); }, 10000);
    }

    QTemporaryDir dir;
    QStringList files{"a.png", "b.png", "c.png"};
    GlassfoldState state;
    MemorySettingsStore settings{QStringLiteral("Glassfold")};
};
}  // namespace

TEST_F(FullScreenWindows, ViewStartsOnTheCurrentPictureFittedAndWrapsOnlyWhenAsked)
{
    // The window deletes itself when it closes; the QPointer turns null then and shows that it
    // happened.
    QPointer<frmGlassfoldVollbild> w = new frmGlassfoldVollbild(state, files, false);
    w->Form_Load();
    EXPECT_EQ(w->DateiIndex(), 1);
    auto *staBar = find<StatusPanels>(w, "staBar");
    EXPECT_EQ(staBar->panelText(1), QStringLiteral("b.png  "));
    EXPECT_EQ(staBar->panelText(4), state.AktuellerPfad);
    auto *image = find<QLabel>(w, "Image1");
    // The pictures are 4:3, and the tolerance leaves room for rounding to whole pixels.
    EXPECT_NEAR(double(image->width()) / image->height(), 4.0 / 3.0, 0.02);  // proportions kept

    // The answers are used up in order: "Ok" for the first question, and the empty string, a box
    // closed without a button, for the second.
    DialogSeam seam({QStringLiteral("Ok"), QString()});
    // The view is driven by key releases. This one goes from entry 1 to 2 and asks nothing.
    QTest::keyRelease(w, Qt::Key_Right);
    EXPECT_EQ(w->DateiIndex(), 2);
    QTest::keyRelease(w, Qt::Key_Right);  // "Ok": the first again
    ASSERT_EQ(seam.requests().size(), 1);
    EXPECT_EQ(seam.requests()[0].title, QStringLiteral("Bilder im Ordner"));
    EXPECT_EQ(seam.requests()[0].style, 13);  // OK and Exit, exclamation
    EXPECT_TRUE(seam.requests()[0].prompt.startsWith(QStringLiteral("Dies ist das letzte Bild")));
    EXPECT_EQ(w->DateiIndex(), 0);
    QTest::keyRelease(w, Qt::Key_Left);  // closed without a button: stays on the first
    EXPECT_EQ(w->DateiIndex(), 0);
    EXPECT_EQ(staBar->panelText(1), QStringLiteral("a.png  "));
    // Stepping has changed the window's index and status bar, but the shared state still names the
    // picture the view started on.
    EXPECT_EQ(state.AktuellerDateiname, QStringLiteral("b.png"));
    QTest::keyRelease(w, Qt::Key_Escape);
    QApplication::processEvents();
    // A deferred deletion waits for control to return to an event loop, and the test runs none, so
    // it is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

TEST_F(FullScreenWindows, ViewTakesTheKeyboardBackAfterItsQuestionAndWritesTheDateInItsForm)
{
    // One-digit hour and minute, so the expected text also proves the leading zeros.
    const QDateTime changed(QDate(2026, 12, 18), QTime(5, 1, 48));
    QFile file(state.AktuellerPfad + files.at(2));
    // The file has to be open for its time to be set; nothing is written to it.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(changed, QFileDevice::FileModificationTime));
    file.close();
    QWidget main;  // the main window, which a window manager activates when the box closes
    main.show();
    // Each kind of answer gets its own window, because the keyboard has to come back whether the
    // view wraps or stays.
    for (const QString &answer : {QStringLiteral("Ok"), QStringLiteral("Exit"), QString()}) {
        QPointer<frmGlassfoldVollbild> w = new frmGlassfoldVollbild(state, files, false, &main);
        w->Form_Load();
        // Activation comes from the window system some time after the call, so it must be waited
        // for before focus means anything.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QTest::keyRelease(w, Qt::Key_Right);  // c.png, the last
        EXPECT_EQ(find<StatusPanels>(w, "staBar")->panelText(3),
                  QStringLiteral("letzte Änderung: 18.12.2026 05:01:48"));
        DialogSeam seam({answer});
        // Puts the main window in front, as after a closed box. The key below still reaches the
        // view, since QTest sends it to the widget directly.
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        QTest::keyRelease(w, Qt::Key_Right);  // past the last: the question
        ASSERT_EQ(seam.requests().size(), 1);
        // Being active is not enough: the focus must lie on the view itself for its keys to work.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w)) << answer.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), w.data()) << answer.toStdString();
        delete w;
    }
}

TEST_F(FullScreenWindows, ViewOfAnEmptyListOrAMissingFile)
{
    // A name missing from the list: the view reports it once, starts at entry 0 and can still be
    // stepped.
    state.AktuellerDateiname = QStringLiteral("x.png");
    DialogSeam seam;
    auto *w = new frmGlassfoldVollbild(state, files, false);
    w->Form_Load();
    EXPECT_EQ(seam.requests().size(), 1);  // the missing file is reported
    EXPECT_EQ(w->DateiIndex(), 0);
    QTest::keyRelease(w, Qt::Key_Right);
    EXPECT_EQ(w->DateiIndex(), 1);
    delete w;
    // The same seam stays in place, so an unchanged count of one request shows that the empty list
    // raised no message.
    auto *empty = new frmGlassfoldVollbild(state, {}, false);
    empty->Form_Load();
    EXPECT_EQ(seam.requests().size(), 1);  // nothing to show, nothing to report
    EXPECT_EQ(empty->DateiIndex(), -1);
    EXPECT_FALSE(find<QLabel>(empty, "Image1")->isVisible());
    delete empty;
}

// With an interval on the command line the show starts from Form_Load, without the box and without
// a click on OK.
TEST_F(FullScreenWindows, SlideShowRunsFromTheCommandLineAndEscapeEndsItAtAnyMoment)
{
    state.CmdIntervall = QStringLiteral("3");
    state.CmdBildwechsel = QStringLiteral("0");
    state.CmdDauerlauf = QStringLiteral("1");
    state.CmdStatusleiste = QStringLiteral("1");
    // Starts at the first picture, so "a.png" is expected although the state names "b.png".
    state.CmdErstesBild = QStringLiteral("1");
    // The window reads this variable through a reference, so assigning to it moves the time on, in
    // seconds. It has to stay alive as long as the window calls the clock.
    double clock = 100;
    QPointer<frmDiashow> w = new frmDiashow(state, files, settings);
    w->setClock([&clock] { return clock; });
    w->Form_Load();
    w->tick();
    EXPECT_EQ(w->run().phase(), SlideShow::Run::Phase::Waiting);
    EXPECT_TRUE(find<QLabel>(w, "Picture1")->isVisible());
    EXPECT_EQ(find<StatusPanels>(w, "staBar")->panelText(1), QStringLiteral("a.png  "));
    // The "1" from the command line is stored in the form the settings use.
    EXPECT_EQ(settings.value(QStringLiteral("DiaDauerlauf"), QString()), QStringLiteral("ein"));
    // Space takes effect when the running interval ends: 3 seconds from 100 are over at 104, and
    // the next tick goes to Held instead of the next picture.
    QTest::keyClick(w, Qt::Key_Space);
    clock = 104;
    w->tick();
    EXPECT_EQ(w->run().phase(), SlideShow::Run::Phase::Held);
    QApplication::processEvents();  // held: the window still answers
    QTest::keyClick(w, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

// With neither settings nor command line the box opens with its defaults, and OK starts the show.
// Enter during the show brings the box back, and Enter in the box resumes.
TEST_F(FullScreenWindows, SlideShowBoxFirstUseAndEnterBringsItBack)
{
    auto *w = new frmDiashow(state, files, settings);
    double clock = 100;
    w->setClock([&clock] { return clock; });
    w->Form_Load();
    auto *interval = find<QLineEdit>(w, "txtIntervall");
    EXPECT_EQ(interval->text(), QStringLiteral("3"));
    EXPECT_EQ(find<QLineEdit>(w, "txtMillisek")->text(), QStringLiteral("300"));
    w->cmdOK_Click();
    clock = 101;
    w->tick();
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(w->run().phase(), SlideShow::Run::Phase::Waiting);  // honoured after the interval
    // The 3 seconds are over even when counted from the tick at 101, so the Enter key pressed
    // meanwhile now counts.
    clock = 104.5;
    w->tick();
    EXPECT_EQ(w->run().phase(), SlideShow::Run::Phase::Box);
    // The show began with the state's current picture, and the box remembers the one it came back
    // at.
    EXPECT_EQ(w->run().startName(), QStringLiteral("b.png"));
    EXPECT_TRUE(find<QWidget>(w, "fraDiabox")->isVisible());
    // The interval is selected, so typing replaces it at once.
    EXPECT_EQ(interval->selectedText(), QStringLiteral("3"));
    // Enter in the box starts again with the picture the box came back at.
    QTest::keyClick(interval, Qt::Key_Return);
    EXPECT_FALSE(find<QWidget>(w, "fraDiabox")->isVisible());
    w->tick();
    EXPECT_EQ(find<StatusPanels>(w, "staBar")->panelText(1), QStringLiteral("Name"));  // status bar off
    // The resumed show stands on "b.png" again rather than at the start of the list.
    EXPECT_EQ(w->run().index(), 1);
    delete w;
}

TEST_F(FullScreenWindows, DownShowsTheNaturalSizeWithTheFrameOptionAndSteppingKeepsIt)
{
    // The third argument turns on the frame around the picture in natural size; the other view
    // tests pass false.
    auto *w = new frmGlassfoldVollbild(state, files, true);
    w->Form_Load();
    auto *image = find<QLabel>(w, "Image1");
    auto *natural = find<QLabel>(w, "Image2");
    EXPECT_GT(image->width(), 160);  // fitted to the screen
    QTest::keyRelease(w, Qt::Key_Down);
    EXPECT_FALSE(w->Eingepasst());
    EXPECT_FALSE(image->isVisible());
    EXPECT_TRUE(natural->isVisible());
    // contentsRect leaves out the frame, so it is the area of the picture itself, while the whole
    // label is larger.
    EXPECT_EQ(natural->contentsRect().size(), QSize(160, 120));
    EXPECT_EQ(natural->frameShape(), QFrame::Box);
    QTest::keyRelease(w, Qt::Key_Right);
    // Without the wait the checks below could still see the previous picture.
    ASSERT_TRUE(shown(w));
    EXPECT_EQ(natural->contentsRect().size(), QSize(160, 120));
    // Compares the centres, which holds whatever the width of the frame.
    EXPECT_EQ(natural->geometry().center(), w->rect().center());
    QTest::keyRelease(w, Qt::Key_Up);
    EXPECT_TRUE(w->Eingepasst());
    EXPECT_TRUE(image->isVisible());
    EXPECT_FALSE(natural->isVisible());
    EXPECT_GT(image->width(), 160);
    delete w;
}

TEST_F(FullScreenWindows, APictureLargerThanTheScreenShowsFilledInEitherViewAndSmallerOnesAtTheirSize)
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // Larger in both directions, because a picture larger in one only is not shown filled.
    const QSize big = screen + QSize(200, 100);
    QImage img(big, QImage::Format_RGB32);
    img.fill(Qt::blue);
    // Overwrites the picture the view starts on; its neighbours stay small.
    ASSERT_TRUE(img.save(state.AktuellerPfad + files.at(1)));
    auto *w = new frmGlassfoldVollbild(state, files, false);
    w->Form_Load();
    // The expected positions are computed from the screen, so the window has to cover exactly
    // that.
    ASSERT_EQ(w->size(), screen);
    auto *fill = find<QLabel>(w, "Image3");
    auto *natural = find<QLabel>(w, "Image2");
    EXPECT_TRUE(fill->isVisible());
    EXPECT_FALSE(natural->isVisible());
    EXPECT_FALSE(find<QLabel>(w, "Image1")->isVisible());
    EXPECT_NEAR(double(fill->width()) / fill->height(), double(big.width()) / big.height(), 0.01);
    QTest::keyRelease(w, Qt::Key_Down);  // switches the view but leaves the fill picture
    EXPECT_FALSE(w->Eingepasst());
    EXPECT_TRUE(fill->isVisible());
    EXPECT_FALSE(natural->isVisible());
    // Stepping keeps the natural view; a smaller picture then sits in the middle at its own size.
    QTest::keyRelease(w, Qt::Key_Right);
    ASSERT_TRUE(shown(w));
    EXPECT_FALSE(fill->isVisible());
    EXPECT_TRUE(natural->isVisible());
    // Without a frame the label is as large as the picture, so its whole geometry can be compared.
    EXPECT_EQ(natural->geometry(),
              QRect(QPoint((screen.width() - 160) / 2, (screen.height() - 120) / 2), QSize(160, 120)));
    // Back on the large picture the natural view is still chosen, yet the fill label shows again.
    QTest::keyRelease(w, Qt::Key_Left);
    ASSERT_TRUE(shown(w));
    EXPECT_TRUE(fill->isVisible());
    QTest::keyRelease(w, Qt::Key_Up);
    EXPECT_TRUE(fill->isVisible());
    EXPECT_FALSE(natural->isVisible());
    delete w;
}

TEST_F(FullScreenWindows, QuickStepsEndOnThePictureOfTheirEntryWhateverDecodeArrivesLast)
{
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    // Size and colour both tell the entry: 160 by 120 red, 200 by 150 green, 240 by 180 blue. A
    // late decode of another entry would show in either.
    for (int i = 0; i < 3; ++i) {
        QImage img(160 + 40 * i, 120 + 30 * i, QImage::Format_RGB32);
        img.fill(colours[i]);
        ASSERT_TRUE(img.save(state.AktuellerPfad + files.at(i)));
    }
    auto *w = new frmGlassfoldVollbild(state, files, false);
    w->Form_Load();
    auto *image = find<QLabel>(w, "Image1");
    // The cases share one window, so each starts where the one before ended: 1 to 2, 1, 0, then 1,
    // 2, then 1. None of them runs past an end, so no question comes up.
    struct Case
    {
        std::vector<Qt::Key> keys;
        int entry;
    } cases[] = {{{Qt::Key_Right, Qt::Key_Left, Qt::Key_Left}, 0}, {{Qt::Key_Right, Qt::Key_Right}, 2}, {{Qt::Key_Left}, 1}};
    for (const Case &c : cases) {
        // The keys follow each other without a wait, so a new step can begin while an earlier
        // picture is still being decoded.
        for (Qt::Key k : c.keys)
            QTest::keyRelease(w, k);
        ASSERT_TRUE(shown(w));
        EXPECT_EQ(w->DateiIndex(), c.entry);
        EXPECT_EQ(find<StatusPanels>(w, "staBar")->panelText(1), files.at(c.entry) + QStringLiteral("  "));
        ASSERT_TRUE(image->isVisible());
        // The pixmap keeps the size of the file even in the fitted view, so it can identify the
        // picture.
        const QImage on = image->pixmap().toImage();
        EXPECT_EQ(on.size(), QSize(160 + 40 * c.entry, 120 + 30 * c.entry));
        // PNG stores colours without loss, so the pixel can be compared exactly.
        EXPECT_EQ(on.pixelColor(on.width() / 2, on.height() / 2), colours[c.entry]);
    }
    delete w;
}

// Both failures must end alike: one message naming the path, then the window goes away without any
// key.
TEST_F(FullScreenWindows, APictureThatCannotBeLoadedIsReportedAndTheViewCloses)
{
    struct Case
    {
        bool remove;
        // The message begins with this number: 481 for a file that holds no picture, 53 for one
        // that is missing. The blank behind it keeps "53" from matching a longer number.
        QString number;
    } cases[] = {{false, "481 "}, {true, "53 "}};
    for (const auto &c : cases) {
        const QString path = state.AktuellerPfad + files.at(1);
        QFile::remove(path);
        if (!c.remove) {
            // Local to this block, so the file is flushed and closed before the view tries to load
            // it.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("this is no picture at all");
        }
        DialogSeam seam({QStringLiteral("Ok")});
        QPointer<frmGlassfoldVollbild> w = new frmGlassfoldVollbild(state, files, false);
        w->Form_Load();
        ASSERT_EQ(seam.requests().size(), 1);
        EXPECT_EQ(seam.requests()[0].title, QStringLiteral("frmVollbild_Form_Load"));
        EXPECT_TRUE(seam.requests()[0].prompt.startsWith(c.number)) << seam.requests()[0].prompt.toStdString();
        // The message shows the path with the separators of the platform.
        EXPECT_TRUE(seam.requests()[0].prompt.contains(QDir::toNativeSeparators(path)));
        // The view asked for its own deletion while loading, and this carries it out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isNull());
    }
}

TEST_F(FullScreenWindows, PointerHiddenWhileViewingShownAtTheWrapQuestionEnterHidesItAgain)
{
    auto *w = new frmGlassfoldVollbild(state, files, false);
    w->Form_Load();
    EXPECT_EQ(w->cursor().shape(), Qt::BlankCursor);
    DialogSeam seam({QString()});  // the question closed without a button
    // The first Left goes from entry 1 to 0, the second runs past the start and asks.
    QTest::keyRelease(w, Qt::Key_Left);
    QTest::keyRelease(w, Qt::Key_Left);
    EXPECT_EQ(seam.requests().size(), 1);
    // The pointer stays visible after the box has closed, until Enter hides it.
    EXPECT_NE(w->cursor().shape(), Qt::BlankCursor);
    QTest::keyRelease(w, Qt::Key_Return);
    EXPECT_EQ(w->cursor().shape(), Qt::BlankCursor);
    delete w;
}

TEST_F(FullScreenWindows, SlideShowButtonsCarryPictures)
{
    auto *w = new frmDiashow(state, files, settings);
    // Checked before Form_Load, so the icons have to be set by the constructor.
    for (const char *name : {"cmdOK", "cmdExit"})
        EXPECT_FALSE(find<QPushButton>(w, name)->icon().isNull()) << name;
    delete w;
}

TEST_F(FullScreenWindows, SlideShowFlagsShowTickedAndGreyAsTheRunCountsThem)
{
    // A saved "ein" must come back as a full tick.
    settings.setValue(QStringLiteral("DiaDauerlauf"), QStringLiteral("ein"));
    auto *w = new frmDiashow(state, files, settings);
    w->Form_Load();
    EXPECT_EQ(find<QCheckBox>(w, "chkDauerlauf")->checkState(), Qt::Checked);
    auto *status = find<QCheckBox>(w, "chkStatusleiste");
    QTest::mouseClick(status, Qt::LeftButton);  // a click ticks, never greys
    EXPECT_EQ(status->checkState(), Qt::Checked);
    w->cmdOK_Click();
    EXPECT_TRUE(find<StatusPanels>(w, "staBar")->isVisible());
    delete w;

    // From the command line "2" greys a box, which Start saves as "ein" but the run leaves off.
    state.CmdIntervall = QStringLiteral("3");
    state.CmdStatusleiste = QStringLiteral("2");
    state.CmdErstesBild = QStringLiteral("1");
    // A second window on the same store, because the command line values are taken up while the
    // form loads.
    w = new frmDiashow(state, files, settings);
    w->Form_Load();
    // Looked up again, since the earlier pointer belonged to the deleted window.
    status = find<QCheckBox>(w, "chkStatusleiste");
    EXPECT_EQ(status->checkState(), Qt::PartiallyChecked);
    // "1" gives a full tick, unlike the "2" of the status bar.
    EXPECT_EQ(find<QCheckBox>(w, "chkStartBild")->checkState(), Qt::Checked);
    EXPECT_FALSE(find<StatusPanels>(w, "staBar")->isVisible());
    EXPECT_EQ(settings.value(QStringLiteral("DiaStatusleiste"), QString()), QStringLiteral("ein"));
    // From grey a click leads to ticked, not to empty.
    QTest::mouseClick(status, Qt::LeftButton);
    EXPECT_EQ(status->checkState(), Qt::Checked);
    delete w;
}
