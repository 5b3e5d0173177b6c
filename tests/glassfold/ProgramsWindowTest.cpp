// Paint programs and outside programs of the main window, offscreen.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/ui/DialogSeam.h"
#include "GlassfoldWindowFixture.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/core/PaintPrograms.h"
#include "glassfold/ui/frmGlassfold1.h"
#include "glassfold/ui/OutsidePrograms.h"
#include "platform/SettingsStore.h"

namespace {

// Works on one picture in a folder whose name contains blanks and on an empty file that plays the
// paint program. No program is launched through the replaced starter: it notes each launch in
// started, program first and arguments after it, and reports success.
class Programs : public GlassfoldWindowFixture
{
protected:
    void SetUp() override
    {
        makeFolders(QStringLiteral("Bilder mit Blank"));
        picture(QStringLiteral("b.png"));
        // The file only has to exist for the existence test, so opening it for writing, which
        // creates it empty, is enough.
        paint = dir.path() + QStringLiteral("/malen");
        QFile f(paint);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    std::unique_ptr<frmGlassfold1> start()
    {
        auto w = newWindow();
        w->programs().programStarter = [this](const QString &program, const QStringList &arguments) {
            started.append(QStringList{program} + arguments);
            return true;
        };
        openPicture(*w, QStringLiteral("b.png"));
        return w;
    }
    // An unset slot reads as "leer", the same text that a freed slot holds, so a test cannot tell
    // the two apart here.
    QString slot(int n) { return settings.value(QStringLiteral("Bildbearbeitung %1").arg(n), QStringLiteral("leer")); }
    QAction *entry(frmGlassfold1 &w, int n) { return w.findChild<QAction *>(QStringLiteral("mnuPaintprog%1").arg(n)); }

    QString paint;
    QList<QStringList> started;
};

}  // namespace

// An answer is read up to the first character that is no part of a number, with point or comma as
// decimal sign, and halves go to the even neighbour: 2.5 gives 2, 3,5 gives 4. Slots run from 1 to
// 20, so 0 and 21 give no value.
TEST(PaintPrograms, SlotNumbersAndFreeSlots)
{
    EXPECT_EQ(PaintPrograms::slotFromAnswer(QStringLiteral("7")), 7);
    EXPECT_EQ(PaintPrograms::slotFromAnswer(QStringLiteral("2.5")), 2);
    EXPECT_EQ(PaintPrograms::slotFromAnswer(QStringLiteral("3,5x")), 4);
    for (const char *bad : {"0", "21", "-1", "x", ""})
        EXPECT_FALSE(PaintPrograms::slotFromAnswer(QString::fromUtf8(bad))) << bad;
    QStringList captions(20, PaintPrograms::Free);
    // Indexes count from 0 and slots from 1: the first free caption is index 2, which is slot 3.
    captions[0] = captions[1] = captions[3] = captions[4] = QStringLiteral("/p ");
    EXPECT_EQ(PaintPrograms::firstFree(captions), 3);
    EXPECT_FALSE(PaintPrograms::firstFree(QStringList(20, QStringLiteral("/p "))));
    EXPECT_EQ(PaintPrograms::programPath(QStringLiteral("/usr/bin/gimp   ")), QStringLiteral("/usr/bin/gimp"));
}

TEST_F(Programs, AddStartAndRemoveAPaintProgram)
{
    // Slots 1, 2, 4 and 5 are taken before the window is built, so the added program has to land
    // in the gap at 3.
    for (int n : {1, 2, 4, 5})
        settings.setValue(QStringLiteral("Bildbearbeitung %1").arg(n), QStringLiteral("/x%1 ").arg(n));
    auto w = start();
    w->programs().programDialog = [this](const QString &) { return paint; };
    w->programs().mnuBildProgPfad_Click();
    EXPECT_EQ(slot(3), paint + QLatin1Char(' '));
    EXPECT_TRUE(entry(*w, 3)->isVisible());

    // The stored blank is trimmed for the existence test and the start; the picture is one
    // argument, blanks and all.
    w->programs().mnuPaintprog_Click(3);
    // Asserted, not just expected, because started[0] below would be out of range on an empty
    // list.
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0], (QStringList{paint, pictures + QStringLiteral("b.png")}));
    EXPECT_TRUE(entry(*w, 3)->isChecked());

    // A program that is gone: "Ja" frees the slot.
    {
        // The block ends this seam before the next one, with its own answers, is made.
        DialogSeam seam({QStringLiteral("Ja")});
        w->programs().mnuPaintprog_Click(1);
        ASSERT_EQ(seam.requests().size(), 1);
        EXPECT_EQ(slot(1), QStringLiteral("leer"));
    }
    // Still only the launch from slot 3: the missing program was asked about, not started.
    EXPECT_EQ(started.size(), 1);

    // The answer 2.5 is rounded to the even 2, so slot 2 is the one freed; 21 lies above the last
    // slot and must leave the others as they are.
    DialogSeam seam({QStringLiteral("2.5"), QStringLiteral("21"), QString()});
    w->programs().mnuBildProgLoeschen_Click();
    EXPECT_EQ(slot(2), QStringLiteral("leer"));
    EXPECT_FALSE(entry(*w, 2)->isVisible());
    w->programs().mnuBildProgLoeschen_Click();  // 21 names no slot
    EXPECT_EQ(seam.requests().last().title, QStringLiteral("Glassfold_BildProgLoeschen_Click"));
    EXPECT_EQ(slot(4), QStringLiteral("/x4 "));
}

TEST_F(Programs, NamesLeavingTheFolderNeverReachAProgram)
{
    // Slot 1 holds a program that exists, so the picture's name is the only thing left that can
    // stop the start.
    settings.setValue(QStringLiteral("Bildbearbeitung 1"), paint + QLatin1Char(' '));
    auto w = start();
    // Put straight into the state after start() has opened b.png, so both commands below meet a
    // name that climbs out of the folder.
    state.AktuellerDateiname = QStringLiteral("../../etc/passwd");
    DialogSeam seam;
    w->programs().mnuPaintprog_Click(1);
    w->programs().mnuAssoProgShow_Click();
    EXPECT_TRUE(started.isEmpty());
    ASSERT_EQ(seam.requests().size(), 2);
    EXPECT_TRUE(seam.requests()[1].prompt.startsWith(QStringLiteral("Keine assoziierte Anwendung")));
}

TEST_F(Programs, ContactPageOnlyWithAnAddress)
{
    auto w = start();
    DialogSeam seam;
    w->programs().mnuProblembericht_Click();
    ASSERT_EQ(seam.requests().size(), 1);
    EXPECT_TRUE(seam.requests()[0].prompt.contains(QStringLiteral("keine Adresse")));
    EXPECT_EQ(seam.requests()[0].title, QStringLiteral("Problembericht senden"));
}

TEST_F(Programs, LensdeckNotFoundSaysWhereItLooked)
{
    const QByteArray ownDir = qgetenv("SUITE_PROGRAM_DIR");
    // qgetenv returns an empty array both for an unset and for an empty variable, so whether it
    // was set is kept separately.
    const bool had = qEnvironmentVariableIsSet("SUITE_PROGRAM_DIR");
    const QString empty = dir.path() + QStringLiteral("/leer");
    QDir().mkpath(empty);
    qputenv("SUITE_PROGRAM_DIR", empty.toLocal8Bit());
    auto w = start();
    DialogSeam seam;
    w->programs().mnuLensdeck_Click();
    // Restored before the assertions, since a failing ASSERT leaves the test at once and would
    // pass the changed variable on to later tests.
    if (had)
        qputenv("SUITE_PROGRAM_DIR", ownDir);
    else
        qunsetenv("SUITE_PROGRAM_DIR");
    ASSERT_EQ(seam.requests().size(), 1);
    EXPECT_TRUE(seam.requests()[0].prompt.startsWith(QStringLiteral("Lensdeck nicht gefunden")));
    EXPECT_TRUE(seam.requests()[0].prompt.contains(empty + QStringLiteral("/lensdeck"))) << seam.requests()[0].prompt.toStdString();
    EXPECT_FALSE(w->unloadedAlready());
}

TEST_F(Programs, TheExifReaderOpensOverTheMainWindow)
{
    // Its stored place lies far from the main window.
    settings.setValue(QStringLiteral("ExifTop"), QStringLiteral("0"));
    settings.setValue(QStringLiteral("ExifLeft"), QStringLiteral("0"));
    auto w = start();
    w->move(30, 20);
    QRect placed;
    QTimer poll;
    // The reader is modal and holds mnuExif_Click() until it closes, so a timer has to find it
    // from inside its event loop, note its place and reject it. Without the reject the click would
    // not return.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            placed = d->frameGeometry();
            d->reject();
        }
    });
    poll.start(20);
    w->mnuExif_Click();
    // If no dialog came up, the rectangle is still the null one and the test stops here.
    ASSERT_TRUE(placed.isValid());
    // Two pixels of play, as the centre of a QRect is rounded to whole pixels.
    EXPECT_NEAR(placed.center().x(), w->frameGeometry().center().x(), 2);
    EXPECT_NEAR(placed.center().y(), w->frameGeometry().center().y(), 2);
}

TEST_F(Programs, VideosShareOneWindow)
{
    auto w = start();
    // An empty path is the cancelled dialog; it must not even create the player.
    w->programs().videoDialog = [](const QString &) { return QString(); };
    w->programs().mnuVideoAbspielen_Click();  // cancelled
    EXPECT_FALSE(w->programs().videoPlayer());
    int calls = 0;
    // The counter gives each click another file, v1.avi and then v2.avi, so the source checked at
    // the end shows that the second click reused the window and replaced the video.
    w->programs().videoDialog = [&](const QString &) -> QString { return dir.path() + QStringLiteral("/v%1.avi").arg(++calls); };
    w->programs().mnuVideoAbspielen_Click();
    w->programs().mnuVideoAbspielen_Click();
    EXPECT_EQ(w->findChildren<QWidget *>(QStringLiteral("Video")).size(), 1);
    ASSERT_TRUE(w->programs().videoPlayer());
    EXPECT_TRUE(w->programs().videoPlayer()->source().toLocalFile().endsWith(QStringLiteral("/v2.avi")));
}
