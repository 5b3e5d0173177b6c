// Lensdeck's main window: start-up, photos on demand, on motion and at a set time,
// Skyferry, Glassfold and the end.
#include <QAction>
#include <QApplication>
#include <QCameraDevice>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "common/ui/frmMsgKesp.h"
#include "common/ui/modFormUtils.h"
#include "controls/CommandButton.h"
#include "lensdeck/core/GeneratedFrameSource.h"
#include "LensdeckWindowFixture.h"
#include "fakes/FakeProcessRunner.h"

namespace {

// `img` is a copy that detaches at the first changed pixel, so the caller's picture stays plain.
// The square covers 100 of the 3072 pixels of a 64 x 48 frame, enough for the motion test below to
// see a change.
QImage withSquare(QImage img)
{
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x)
            img.setPixelColor(x, y, Qt::white);
    return img;
}

}  // namespace

TEST_F(LensdeckWindowFixture, StartsWithTheSettingsAndSkyferryWhenFtpIsOn)
{
    settings.setValue(QStringLiteral("FTP-On"), QStringLiteral("1"));
    settings.setValue(QStringLiteral("LensdeckFilename"), QStringLiteral("1"));
    settings.setValue(QStringLiteral("LensdeckIntervall"), QStringLiteral("400"));
    runner.defaultResult = {ProcessStatus::Finished, 0, {}, {}, {}};
    frmLensdeck &w = load();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(QDir(program + QStringLiteral("PhotoTemp")).exists());
    ASSERT_EQ(runner.calls.size(), 1);
    EXPECT_EQ(runner.calls.first().program, QStringLiteral("/bin/true"));
    EXPECT_TRUE(runner.calls.first().arguments.isEmpty());
    EXPECT_TRUE(runner.calls.first().detached);
    // The start number can be chosen because static names are on (LensdeckFilename is "1").
    EXPECT_TRUE(child<QAction>(QStringLiteral("mnuStartBildNr"))->isEnabled());
    EXPECT_EQ(child<QTimer>(QStringLiteral("Timer1"))->interval(), 2000);
    // The start sets the interval but leaves the timer stopped; cmdVideo is what starts it.
    EXPECT_FALSE(child<QTimer>(QStringLiteral("Timer1"))->isActive());
    EXPECT_TRUE(seam->requests().isEmpty());
}

// A quit (a later start's "quit", the end of the session) that arrives at each place where
// the start lets events run: given as the event round it arrives in.
class LensdeckQuitWhileStarting : public LensdeckWindowFixture, public ::testing::WithParamInterface<int>
{
};

// The parameter is the event round in which the quit arrives. Whichever it is, Form_Load has to
// notice it on coming back from its events and return false before it starts Skyferry, shows the
// window or stores a place.
TEST_P(LensdeckQuitWhileStarting, EndsTheStartThereStartingAndWritingNothing)
{
    settings.setValue(QStringLiteral("FTP-On"), QStringLiteral("1"));
    window = std::make_unique<frmLensdeck>(setup());
    QSignalSpy unloaded(window.get(), &frmLensdeck::unloaded);
    // Each zero timer fires in a later round than the one that set it. With 3, the first round
    // sets a timer for 2, that one sets a timer for 1, and the third round delivers the quit.
    // `rounds` is captured by value because the call that set the timer has returned by then.
    std::function<void(int)> quitIn = [&](int rounds) {
        QTimer::singleShot(0, window.get(), [&, rounds] {
            if (rounds == 1)
                instance.receive(SingleInstance::Quit);
            else
                quitIn(rounds - 1);
        });
    };
    quitIn(GetParam());
    EXPECT_FALSE(window->Form_Load());
    EXPECT_TRUE(runner.calls.isEmpty());  // no Skyferry
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(settings.contains(QStringLiteral("LensdeckLeft")));
    // A cursor the start has put up must be taken back on this early way out too, or it would stay
    // for the whole application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The signal may have come during Form_Load already. wait() sees only a new one, so the count
    // is looked at first.
    EXPECT_TRUE(unloaded.count() == 1 || unloaded.wait(10000));
}

INSTANTIATE_TEST_SUITE_P(EveryPlaceEventsRun, LensdeckQuitWhileStarting, ::testing::Values(1, 2, 3));

TEST_F(LensdeckWindowFixture, ASecondStartSaysSoAndEndsWithoutTouchingTheFirst)
{
    instance.primaryAnswer = false;  // another Lensdeck answers
    window = std::make_unique<frmLensdeck>(setup());
    EXPECT_FALSE(window->Form_Load());
    EXPECT_EQ(instance.sent, QStringList{SingleInstance::Activate});
    ASSERT_EQ(seam->requests().size(), 1);
    EXPECT_EQ(seam->requests().first().prompt, QStringLiteral("Lensdeck läuft bereits!"));
    EXPECT_EQ(seam->requests().first().title, QStringLiteral("Hinweis"));
    // The running Skyferry belongs to the first Lensdeck; a quit from here would end that one's
    // uploads.
    EXPECT_TRUE(skyferry.sent.isEmpty());
    EXPECT_TRUE(runner.calls.isEmpty());
}

TEST_F(LensdeckWindowFixture, APhotoOnDemandLandsInThePictureFolderAndTheQueue)
{
    settings.setValue(QStringLiteral("FTP-On"), QStringLiteral("1"));
    load();
    QSignalSpy taken(window.get(), &frmLensdeck::photoTaken);
    // The clock stands still, so the button's photo and the menu's fall into the same second and
    // the second one gets "(2)". Both calls return with the photo written, so no wait is needed.
    child<CommandButton>(QStringLiteral("cmdFoto0"))->click();
    child<QAction>(QStringLiteral("mnuFoto"))->trigger();
    EXPECT_EQ(photos(), (QStringList{QStringLiteral("cam 16.12.2026 17-13-30 (2).jpg"), QStringLiteral("cam 16.12.2026 17-13-30.jpg")}));
    EXPECT_EQ(queued(), photos());
    EXPECT_EQ(taken.size(), 2);
    EXPECT_EQ(window->fotoName(), QStringLiteral("cam 16.12.2026 17-13-30 (2).jpg"));
    // The first in name order is the "(2)" file, the later of the two photos.
    EXPECT_EQ(QImage(pictures + photos().first()).size(), frame.size());
    EXPECT_TRUE(seam->requests().isEmpty());
}

TEST_F(LensdeckWindowFixture, AFailedSaveIsReportedAndTheFrameKept)
{
    load();
    QDir(pictures).removeRecursively();
    child<QAction>(QStringLiteral("mnuFoto"))->trigger();
    ASSERT_EQ(seam->requests().size(), 1);
    EXPECT_TRUE(seam->requests().first().prompt.startsWith(QStringLiteral("Fehler!\nSpeichern gescheitert")));
    EXPECT_EQ(seam->requests().first().title, QStringLiteral("Titel"));
    EXPECT_EQ(window->keptFrames(), 1);

    // The folder has to be back before the next photo. That one click then makes two files: the
    // kept frame under its own time, 17-13-30, and the new one as 17-13-32.
    QDir().mkpath(pictures);
    clock = clock.addSecs(2);
    child<QAction>(QStringLiteral("mnuFoto"))->trigger();
    EXPECT_EQ(photos().size(), 2);
    EXPECT_EQ(window->keptFrames(), 0);
}

TEST_F(LensdeckWindowFixture, NoPhotoStartsWhileAnotherIsUnderWay)
{
    load();
    int inner = 0;
    // Whatever runs while a photo is being finished (a timer tick) cannot start another.
    QObject::connect(window.get(), &frmLensdeck::photoTaken, window.get(), [&] {
        // The signal comes from inside mnuFoto_Click, so the call below is nested in the outer
        // photo and must return without taking one. If it took a photo, it would emit the signal
        // again and the calls would never end.
        ++inner;
        window->mnuFoto_Click();
    });
    window->mnuFoto_Click();
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(photos().size(), 1);
}

TEST_F(LensdeckWindowFixture, MotionTakesAPhotoAStillPictureDoesNot)
{
    // "0" does not switch the detector off: the changed picture at the end of this test does lead
    // to a photo with it.
    settings.setValue(QStringLiteral("Bewegungsdetektor"), QStringLiteral("0"));
    settings.setValue(QStringLiteral("LensdeckIntervall"), QStringLiteral("1"));
    load();
    auto *cmdVideo = child<CommandButton>(QStringLiteral("cmdVideo"));
    auto *Timer1 = child<QTimer>(QStringLiteral("Timer1"));
    QTest::mouseClick(cmdVideo, Qt::LeftButton);
    EXPECT_TRUE(cmdVideo->isChecked());
    EXPECT_TRUE(Timer1->isActive());
    EXPECT_EQ(Timer1->interval(), 1000);

    // The ticks are called by hand, so that `elapsed` and not the real time sets their distance.
    // They fall at 100000, 101000, 103000 and 104000 ms. The first has nothing to compare with,
    // the next two see the same picture, and the last sees the square.
    window->Timer1_Timer();  // first frame
    elapsed += 1000;
    window->Timer1_Timer();  // same picture: no photo
    EXPECT_TRUE(photos().isEmpty());
    elapsed += 2000;
    window->Timer1_Timer();
    still->setFrame(withSquare(frame));
    elapsed += 1000;
    window->Timer1_Timer();
    EXPECT_EQ(photos().size(), 1);

    QTest::mouseClick(cmdVideo, Qt::LeftButton);
    EXPECT_FALSE(cmdVideo->isChecked());
    EXPECT_FALSE(Timer1->isActive());
    // The keyboard switches it as well.
    cmdVideo->setFocus();
    QTest::keyClick(cmdVideo, Qt::Key_Space);
    EXPECT_TRUE(cmdVideo->isChecked());
    EXPECT_TRUE(Timer1->isActive());
}

TEST_F(LensdeckWindowFixture, TheTimedPhotoIsTakenOnceAtItsTime)
{
    settings.setValue(QStringLiteral("LensdeckAufnahmezeit"), QStringLiteral("1"));
    settings.setValue(QStringLiteral("LensdeckAufnahmezeitpunkt"), QStringLiteral("17:13:32"));
    load();
    EXPECT_TRUE(child<QTimer>(QStringLiteral("Timer2"))->isActive());
    // The ticks fall at 17:13:31.1, 32.2, 33.3, 34.4 and 35.5, so none hits 17:13:32 exactly. The
    // second one crosses it and takes the photo; the three after it must not take another.
    for (int i = 0; i < 5; ++i) {
        clock = clock.addMSecs(1100);
        window->Timer2_Timer();
    }
    EXPECT_EQ(photos().size(), 1);
}

TEST_F(LensdeckWindowFixture, StaticNamesAndTheStartNumber)
{
    settings.setValue(QStringLiteral("LensdeckFilename"), QStringLiteral("1"));
    // The numbers run in a ring from 1 to 3: the photos below get 1, then the chosen 3, then 1
    // again.
    settings.setValue(QStringLiteral("FTPdateinamen"), QStringLiteral("3"));
    load();
    window->mnuFoto_Click();
    EXPECT_EQ(window->fotoName(), QStringLiteral("cam lensdeck1.jpg"));
    // The answers are laid ready before the click, because mnuStartBildNr_Click returns only when
    // the asking is over.
    seam->answer(QStringLiteral("40"));  // refused, asked again
    seam->answer(QStringLiteral("3"));
    window->mnuStartBildNr_Click();
    // The question, the refusal of 40, and the question again. The first question offers 2, the
    // number after the photo just taken.
    ASSERT_EQ(seam->requests().size(), 3);
    EXPECT_EQ(seam->requests()[0].defaultText, QStringLiteral("2"));
    EXPECT_EQ(seam->requests()[1].prompt, QStringLiteral("Die Anzahl der möglichen Bildnummern muss zwischen 1 und 31 liegen!"));
    window->mnuFoto_Click();
    EXPECT_EQ(window->fotoName(), QStringLiteral("cam lensdeck3.jpg"));
    window->mnuFoto_Click();
    EXPECT_EQ(window->fotoName(), QStringLiteral("cam lensdeck1.jpg"));
}

TEST_F(LensdeckWindowFixture, NetworkMessageWritesTheBatchAndSendsByTheCommandOnceAMinute)
{
    TestSupport::FakeCommands commands;
    commands.add(QStringLiteral("lensdeck-sender"));
    settings.setValue(QStringLiteral("SMS-On"), QStringLiteral("1"));
    settings.setValue(QStringLiteral("SMS-IP1"), QStringLiteral("pc1"));
    settings.setValue(QStringLiteral("SMS-IP3"), QStringLiteral("pc3"));
    settings.setValue(QStringLiteral("SMS-Befehl"), QStringLiteral("lensdeck-sender --an %ADRESSE% %NACHRICHT%"));
    load();
    window->mnuFoto_Click();
    clock = clock.addSecs(1);
    // The first photo sent its messages at 100000 ms. This one comes at 130000, within the minute,
    // and sends none; the one at 161000 sends again, which makes two calls each for the two
    // addresses, four in all.
    elapsed += 30000;
    window->mnuFoto_Click();
    const QByteArray line = "Der Bewegungsmelder der Webcam cam hat eine Bewegung aufgezeichnet.\r\n";
    // The batch has one line for each address that is set: SMS-IP2 is empty and leaves no gap. The
    // comparison is by bytes, so the CR LF line ends count.
    EXPECT_EQ(TestSupport::readBytes(program + QStringLiteral("netsend.bat")), "net send pc1 " + line + "net send pc3 " + line);
    // Joining with "|" shows where one argument ends, so the test also proves that the message,
    // spaces and all, goes out as a single argument.
    QStringList sent;
    for (const FakeProcessRunner::Call &c : runner.calls)
        sent.append(c.arguments.join(u'|'));
    const QString msg = QString::fromLatin1(line).trimmed();
    EXPECT_EQ(sent, (QStringList{QStringLiteral("--an|pc1|") + msg, QStringLiteral("--an|pc3|") + msg}));
    elapsed += 31000;
    window->mnuFoto_Click();
    EXPECT_EQ(runner.calls.size(), 4);
}

TEST_F(LensdeckWindowFixture, WithoutACommandNoMessageIsSent)
{
    settings.setValue(QStringLiteral("SMS-On"), QStringLiteral("1"));
    settings.setValue(QStringLiteral("SMS-IP1"), QStringLiteral("pc1"));
    load();
    window->mnuFoto_Click();
    // The batch does not depend on SMS-Befehl and is written all the same. A missing command is no
    // error and raises no box, unlike a command without an address.
    EXPECT_TRUE(QFile::exists(program + QStringLiteral("netsend.bat")));
    EXPECT_TRUE(runner.calls.isEmpty());
    EXPECT_TRUE(seam->requests().isEmpty());
}

TEST_F(LensdeckWindowFixture, ViewingThePicturesStartsGlassfoldOnTheFirstJpegAndEnds)
{
    // b.jpg is written first, so that opening a.jpg shows that the name decides and not the order
    // in which the files came.
    TestSupport::writeBytes(pictures + QStringLiteral("b.jpg"), "x");
    TestSupport::writeBytes(pictures + QStringLiteral("a.jpg"), "x");
    // These two lie in the program folder and must be gone once the window has ended; the pictures
    // in the other folder are not touched by the test's checks.
    TestSupport::writeBytes(program + QStringLiteral("Bild.bmp"), "x");
    TestSupport::writeBytes(program + QStringLiteral("Bild1.gif"), "x");
    load();
    QSignalSpy unloaded(window.get(), &frmLensdeck::unloaded);
    child<QAction>(QStringLiteral("mnuBilderBetrachten"))->trigger();
    // FTP is off, so no Skyferry start stands before this call in the list.
    ASSERT_EQ(runner.calls.size(), 1);
    EXPECT_EQ(runner.calls.first().arguments, QStringList{pictures + QStringLiteral("a.jpg")});
    EXPECT_TRUE(!unloaded.isEmpty() || unloaded.wait(30000));
    EXPECT_FALSE(QFile::exists(program + QStringLiteral("Bild.bmp")));
    EXPECT_FALSE(QFile::exists(program + QStringLiteral("Bild1.gif")));
}

TEST_F(LensdeckWindowFixture, EndingClosesOnlySkyferryThroughItsChannel)
{
    load();
    QSignalSpy unloaded(window.get(), &frmLensdeck::unloaded);
    window->mnuBeenden_Click();
    EXPECT_TRUE(!unloaded.isEmpty() || unloaded.wait(30000));
    // The quit goes out although FTP is off and this window started no Skyferry. No outside
    // program is run for it, as the empty call list shows.
    EXPECT_EQ(skyferry.sent, QStringList{SingleInstance::Quit});
    EXPECT_TRUE(runner.calls.isEmpty());
    // The place is kept for the next start.
    EXPECT_TRUE(settings.contains(QStringLiteral("LensdeckLeft")));
}

TEST_F(LensdeckWindowFixture, TheUploadLogOpensInItsProgram)
{
    load();
    shell.associated = QStringLiteral("/usr/bin/mousepad");
    // The file is looked for before any program is started: without it, even a known program for
    // the type is not run.
    window->mnuFTPLogAnzeigen_Click();  // no log yet: a beep only
    EXPECT_TRUE(runner.calls.isEmpty());
    TestSupport::writeBytes(program + QStringLiteral("FTP-Upload.log"), "x\r\n");
    window->mnuFTPLogAnzeigen_Click();
    ASSERT_EQ(runner.calls.size(), 1);
    EXPECT_EQ(runner.calls.first().program, QStringLiteral("/usr/bin/mousepad"));
    EXPECT_EQ(runner.calls.first().arguments, QStringList{program + QStringLiteral("FTP-Upload.log")});
}

TEST_F(LensdeckWindowFixture, AfterTheOptionsTheSettingsAreReadAgainButNotTheCameraOrTheMessage)
{
    settings.setValue(QStringLiteral("FTP-On"), QStringLiteral("1"));
    settings.setValue(QStringLiteral("SMS-IP1"), QStringLiteral("pc1"));
    load();
    QTest::mouseClick(child<CommandButton>(QStringLiteral("cmdVideo")), Qt::LeftButton);
    // The dialog is closed as soon as it shows; meanwhile the user changed these.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        closer.stop();
        settings.setValue(QStringLiteral("FTP-On"), QStringLiteral("0"));
        settings.setValue(QStringLiteral("LensdeckIntervall"), QStringLiteral("1000"));
        settings.setValue(QStringLiteral("SMS-IP1"), QStringLiteral("pc9"));
        settings.setValue(QStringLiteral("LensdeckWebcamNr."), QStringLiteral("3"));
        dialog->close();
    });
    // Has to run before the click: mnuOptionen_Click returns only after the dialog has closed, and
    // the dialog's own event loop is what fires this timer.
    closer.start();
    window->mnuOptionen_Click();
    EXPECT_EQ(skyferry.sent, (QStringList{SingleInstance::Quit, SingleInstance::Quit}));
    // FTP-On was turned to "0" while the dialog was open, so the start that would follow the quit
    // is left out.
    EXPECT_EQ(runner.calls.size(), 1);  // only the start-up's Skyferry
    EXPECT_FALSE(window->config().FTPAktiv);
    // The tests here show 1, 400 and 1000 giving 1000, 2000 and 5000 ms: five times the value for
    // the larger two, while 1 ends at 1000 and not at 5.
    EXPECT_EQ(child<QTimer>(QStringLiteral("Timer1"))->interval(), 5000);
    // The detector was switched on before the dialog and keeps running with the new interval.
    EXPECT_TRUE(child<QTimer>(QStringLiteral("Timer1"))->isActive());
    // The store holds "pc9" and camera "3" by now, but the window keeps the values it read at its
    // start.
    EXPECT_EQ(window->config().NetSendIP1, QStringLiteral("pc1"));
    EXPECT_EQ(window->config().WebcamNr, 0);
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(LensdeckWindowFixture, TheWindowComesBackWhereItWasClosed)
{
    load();
    const QRect first = window->outerGeometry();
    // Moved away from the default place, so that a window which merely opened there again would
    // fail the test. `settings` outlives the first window and carries the place to the second.
    window->move(first.topLeft() + QPoint(-30, -20));
    window->mnuBeenden_Click();
    window.reset();
    load();
    EXPECT_EQ(window->outerGeometry().topLeft(), first.topLeft() + QPoint(-30, -20));
}

TEST_F(LensdeckWindowFixture, AMissingSkyferryIsAStartUpError)
{
    settings.setValue(QStringLiteral("FTP-On"), QStringLiteral("1"));
    // The program has to be changed before the window is created, so load() cannot be used here.
    frmLensdeck::Setup s = setup();
    s.skyferryProgram = dir.path() + QStringLiteral("/no-such-program");
    window = std::make_unique<frmLensdeck>(s);
    // A Skyferry that does not start is reported but does not fail the start: Form_Load still
    // returns true.
    EXPECT_TRUE(window->Form_Load());
    ASSERT_EQ(seam->requests().size(), 1);
    EXPECT_TRUE(seam->requests().first().prompt.endsWith(QStringLiteral("\nFehler beim Start des FTP-Programm")));
    EXPECT_EQ(seam->requests().first().title, QStringLiteral("frmLensdeck_Form_Load"));
    // The window runs on and takes photos.
    window->mnuFoto_Click();
    EXPECT_EQ(photos().size(), 1);
}

TEST_F(LensdeckWindowFixture, AFailureWhileNobodyWatchesGoesToTheLog)
{
    load();
    // With the window hidden a box could wait unseen and unanswered, so the same failure is
    // written to Lensdeck.log, stamped with the time of `clock`. The frame is kept just as it is
    // when a box reports it.
    window->hide();
    QDir(pictures).removeRecursively();
    window->mnuFoto_Click();
    EXPECT_TRUE(seam->requests().isEmpty());
    const QString log = QString::fromLatin1(TestSupport::readBytes(program + QStringLiteral("Lensdeck.log")));
    EXPECT_TRUE(log.startsWith(QStringLiteral("16.12.2026 17:13:30 - Speichern gescheitert"))) << log.toStdString();
    EXPECT_EQ(window->keptFrames(), 1);
}

TEST_F(LensdeckWindowFixture, WhileAPhotosErrorBoxWaitsLaterPhotosAreTakenAndTheirErrorsLogged)
{
    settings.setValue(QStringLiteral("LensdeckAufnahmezeit"), QStringLiteral("1"));
    settings.setValue(QStringLiteral("LensdeckAufnahmezeitpunkt"), QStringLiteral("17:13:32"));
    load();
    // Without the seam a box is a real modal dialog with its own event loop. The two timers below
    // fire in that loop, while the mnuFoto_Click that raised the box has not returned yet.
    seam.reset();  // the real box, waiting for its OK
    QDir(pictures).removeRecursively();

    bool shown = false;
    // A QPointer turns null when its box is deleted, so `watch` never compares with a box that is
    // gone.
    QPointer<QWidget> firstBox;
    QStringList photosWhileOpen;
    int otherBoxes = 0;
    // Any further box is noted and closed, so that a wrong one cannot hang the test.
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (box && firstBox && box != firstBox) {
            ++otherBoxes;
            box->close();
        }
    });
    QTimer user;
    user.setInterval(10);
    // The hand-set clock runs like this: at 17:13:30 the outer photo fails and its box opens; at
    // :32 the timed photo is due and writes both frames; at :37 another photo fails and must go to
    // the log. Closing the box then lets the outer click return.
    QObject::connect(&user, &QTimer::timeout, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box || shown)
            return;
        // Set before the steps below, so that no later tick repeats them.
        shown = true;
        firstBox = box;
        watch.start();
        // The folder is back; the timed photo falls due while nobody has answered yet.
        QDir().mkpath(pictures);
        clock = clock.addSecs(2);
        window->Timer2_Timer();
        // Read now, because the folder is removed again right below and would be empty by the end
        // of the test.
        photosWhileOpen = photos();
        // The folder goes again: a photo fails while the first box still waits.
        QDir(pictures).removeRecursively();
        clock = clock.addSecs(5);
        window->mnuFoto_Click();
        box->close();
    });
    user.start();
    window->mnuFoto_Click();
    user.stop();
    watch.stop();

    ASSERT_TRUE(shown) << "no box was shown";
    // The frame of the failed photo went with the timed one.
    EXPECT_EQ(photosWhileOpen,
              (QStringList{QStringLiteral("cam 16.12.2026 17-13-30.jpg"), QStringLiteral("cam 16.12.2026 17-13-32.jpg")}));
    EXPECT_EQ(otherBoxes, 0);
    const QString log = QString::fromLatin1(TestSupport::readBytes(program + QStringLiteral("Lensdeck.log")));
    EXPECT_TRUE(log.startsWith(QStringLiteral("16.12.2026 17:13:37 - Speichern gescheitert"))) << log.toStdString();
    // This is the frame of 17:13:37; the one of 17:13:30 was written together with the timed
    // photo.
    EXPECT_EQ(window->keptFrames(), 1);
}

TEST_F(LensdeckWindowFixture, TheNetworkMessagesBoxComesAfterItsPhotoAndHoldsNoLaterOneUp)
{
    settings.setValue(QStringLiteral("SMS-On"), QStringLiteral("1"));
    // A command but no SMS-IP: this is what raises the box about the missing address.
    settings.setValue(QStringLiteral("SMS-Befehl"), QStringLiteral("lensdeck-sender %ADRESSE% %NACHRICHT%"));
    settings.setValue(QStringLiteral("LensdeckAufnahmezeit"), QStringLiteral("1"));
    settings.setValue(QStringLiteral("LensdeckAufnahmezeitpunkt"), QStringLiteral("17:13:32"));
    load();
    seam.reset();
    QString prompt;
    QStringList photosWhileOpen;
    QTimer user;
    user.setInterval(10);
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto *box = qobject_cast<frmMsgKesp *>(QApplication::activeModalWidget());
        if (!box || !prompt.isEmpty())
            return;
        // The text also marks the box as seen: once it is filled, later ticks return above.
        prompt = box->txtMsgText->toPlainText();
        photosWhileOpen = photos();
        clock = clock.addSecs(2);
        window->Timer2_Timer();
        // Appended to the list read before, so the name of 17-13-30 stands there twice: once from
        // the moment the box came up and once after the timed photo, together with 17-13-32.
        photosWhileOpen += photos();
        box->close();
    });
    user.start();
    window->mnuFoto_Click();
    user.stop();
    EXPECT_EQ(prompt, QStringLiteral("Keine Adresse ausgewählt!"));
    // The box came once the photo was written, and the timed photo did not wait for it.
    EXPECT_EQ(photosWhileOpen, (QStringList{QStringLiteral("cam 16.12.2026 17-13-30.jpg"), QStringLiteral("cam 16.12.2026 17-13-30.jpg"),
                                            QStringLiteral("cam 16.12.2026 17-13-32.jpg")}));
}

TEST_F(LensdeckWindowFixture, WithoutACameraTheTestPictureIsShownButNeverPhotographed)
{
    settings.setValue(QStringLiteral("FTP-On"), QStringLiteral("1"));
    settings.setValue(QStringLiteral("Bewegungsdetektor"), QStringLiteral("0"));
    frmLensdeck::Setup s = setup();
    // With no camera and no source named, create() gives the generated picture, which the cast
    // below relies on.
    s.makeSource = [](int) { return FrameSource::create(QString(), QCameraDevice()); };
    window = std::make_unique<frmLensdeck>(s);
    ASSERT_TRUE(window->Form_Load());
    auto *source = qobject_cast<GeneratedFrameSource *>(window->frameSource());
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->currentFrame().isNull());  // the preview has its picture
    EXPECT_TRUE(child<QLabel>(QStringLiteral("lblStatus"))->text().startsWith(QStringLiteral("Keine Kamera gefunden.")));
    EXPECT_TRUE(child<QLabel>(QStringLiteral("lblStatus"))->isVisible());

    // The moving picture sets off no motion photo.
    child<CommandButton>(QStringLiteral("cmdVideo"))->click();
    // In each round the picture moves on five frames and one second passes before the tick. With a
    // camera's picture, a change like this is what sets off a photo, so the empty folder shows
    // that the generated one is left out.
    for (int i = 0; i < 6; ++i) {
        for (int f = 0; f < 5; ++f)
            source->advance();
        elapsed += 1000;
        window->Timer1_Timer();
    }
    EXPECT_TRUE(photos().isEmpty());
    EXPECT_TRUE(seam->requests().isEmpty());
    // A photo asked for says why there is none.
    child<CommandButton>(QStringLiteral("cmdFoto0"))->click();
    ASSERT_EQ(seam->requests().size(), 1);
    EXPECT_EQ(seam->requests().first().prompt, QStringLiteral("Fehler!\nKeine Kamera gefunden."));
    EXPECT_TRUE(photos().isEmpty());
    EXPECT_TRUE(queued().isEmpty());
}

TEST_F(LensdeckWindowFixture, EveryMenuItemHasAnAcceleratorOfItsOwn)
{
    load();
    auto *menu = window->findChild<QMenu *>(QStringLiteral("mnuDatei"));
    ASSERT_NE(menu, nullptr);
    QMap<QChar, QStringList> byLetter;
    for (const QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        // mnemonic() turns the letter after "&" into Alt plus that letter and is empty when the
        // text marks none. key() drops the Alt, so two items with the same letter land in the same
        // list.
        const QKeySequence mnemonic = QKeySequence::mnemonic(a->text());
        ASSERT_FALSE(mnemonic.isEmpty()) << a->text().toStdString();
        byLetter[QChar(mnemonic[0].key())].append(a->text());
    }
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it)
        EXPECT_EQ(it.value().size(), 1) << it.value().join(QStringLiteral(", ")).toStdString();
    // With one item to a letter, this is also the number of items; a new menu item needs a free
    // letter and a higher number here.
    EXPECT_EQ(byLetter.size(), 7);
}

TEST_F(LensdeckWindowFixture, APlaceKeptFromALargerScreenStillShowsTheWholeWindow)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The title bar's corner on this screen, the rest of the window beyond its right and
    // bottom edges.
    const QPoint kept = area.bottomRight() - QPoint(120, 60);
    // Stored in twips, the unit the window reads its place in, so that it comes back to the pixel
    // position `kept`. From there a strip of just 120 x 60 pixels of the window would lie on the
    // screen.
    settings.setValue(QStringLiteral("LensdeckLeft"), QString::number(modFormUtils::pixelsToTwipsX(kept.x(), nullptr)));
    settings.setValue(QStringLiteral("LensdeckTop"), QString::number(modFormUtils::pixelsToTwipsY(kept.y(), nullptr)));
    load();
    // A window larger than the screen could not lie inside it wherever it was put, so the check
    // below would mean nothing.
    ASSERT_LE(window->frameGeometry().width(), area.width());
    ASSERT_LE(window->frameGeometry().height(), area.height());
    // The frame can still change after the window is shown, as events arrive, so the check is
    // repeated for a while.
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(window->frameGeometry()); }, 5000))
        << window->frameGeometry().x() << "," << window->frameGeometry().y() << " in " << area.width() << "x"
        << area.height();
}

TEST_F(LensdeckWindowFixture, OnAScreenTooSmallForItThePictureAndItsButtonsShrinkInProportion)
{
    // About what a 1920 x 1080 screen offers at twice the scale, less the panel.
    const QRect area(0, 0, 700, 420);
    frmLensdeck::Setup s = setup();
    // Takes the place of the real screen's area, so the result does not depend on the machine the
    // test runs on.
    s.screenArea = area;
    s.makeSource = [](int) { return FrameSource::create(QString(), QCameraDevice()); };
    window = std::make_unique<frmLensdeck>(s);
    ASSERT_TRUE(window->Form_Load());
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(window->frameGeometry()); }, 5000))
        << window->frameGeometry().width() << "x" << window->frameGeometry().height();
    const QWidget *video = child<QWidget>(QStringLiteral("Video"));
    // The picture's full height of 480 alone exceeds the 420 there are, so it has to shrink.
    EXPECT_LT(video->height(), 480);
    // The tolerance leaves room for rounding to whole pixels: 401 x 300 gives 1.337 and still
    // passes.
    EXPECT_NEAR(double(video->width()) / video->height(), 4.0 / 3.0, 0.02);
    const QWidget *client = video->parentWidget();
    for (const char *name : {"cmdFoto0", "cmdVideo", "cmdFoto1"}) {
        const QWidget *b = child<QWidget>(QLatin1String(name));
        EXPECT_TRUE(client->rect().contains(b->geometry())) << name;
        // bottom() is the picture's last row, so a button may share that one row at most.
        EXPECT_GE(b->y(), video->geometry().bottom()) << name;
    }
    // The status line, too long for the narrower window, is cut with "…"; the tooltip has it whole.
    const QLabel *status = child<QLabel>(QStringLiteral("lblStatus"));
    EXPECT_TRUE(status->isVisible());
    EXPECT_LE(status->fontMetrics().horizontalAdvance(status->text()), status->width());
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("Keine Kamera gefunden."))) << status->text().toStdString();
    EXPECT_TRUE(status->text().endsWith(u'…')) << status->text().toStdString();
    // chopped(1) takes off the "…"; what is left must be the beginning of the whole text, so the
    // cut is at the end and nothing else was changed.
    EXPECT_TRUE(status->toolTip().startsWith(status->text().chopped(1)));
    EXPECT_TRUE(status->toolTip().endsWith(QStringLiteral("es werden keine Fotos aufgenommen.")));
}
