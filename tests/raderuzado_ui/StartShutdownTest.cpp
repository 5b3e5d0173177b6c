// The main window's start, its list and its end, in this process.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>

#include "common/ui/DialogColors.h"
#include "controls/CommandButton.h"
#include "controls/TabStrip.h"
#include "raderuzado/ui/CameraFrame.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "WindowFixture.h"
#include "fakes/FakeSingleInstance.h"

using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

// A small list in the file's own bytes: umlauts and "€" in Windows-1252, an unticked row,
// a "2" that loads unticked and is written back as "0".
QByteArray threeEntryFile()
{
    // Three entries, the group name, and 2 as the current number.
    QByteArray f = "3\r\nBildgruppe\r\n2\r\n";
    // The text is split after \xfc because a hex escape takes every hex digit that follows:
    // "\xfcber" would also swallow the b and the e. The 4 tabs here and the 27 behind them make
    // the 31 of a full row.
    f += QByteArray("\tA.jpg\tSM05\tAbendrot \xfc" "ber dem Meer \x80\t1") + QByteArray(27, '\t') + "\r\n";
    f += QByteArray("\tB.jpg\tWT01\tWinter\t0") + QByteArray(27, '\t') + "\r\n";
    f += QByteArray("\tC.jpg\t\t\t2") + QByteArray(27, '\t') + "\r\n";
    return f;
}

}  // namespace

// Each test writes the list and the settings first, starts the window and, where saving matters,
// ends it and reads the files again. Loops that start several windows destroy each one before the
// next round.
class StartShutdown : public WindowFixture
{
protected:
    // The files for threeEntryFile; without them the start would report the entries as missing and
    // rewrite the list.
    void threePictures()
    {
        for (const char *name : {"A.jpg", "B.jpg", "C.jpg"})
            writeBytes(pictures + QString::fromLatin1(name), "x");
    }
};

TEST_F(StartShutdown, ShowsTheSampleCollectionAndWritesItBackByteExact)
{
    copySampleCollection();
    // Read before the start, as the window itself may write the file.
    const QByteArray before = readBytes(listFile());
    ASSERT_TRUE(start());
    const int rows = lvwBilder()->items().count();
    // Every line ends with \r\n and three of them are the header, so a file with 6 line ends, as
    // in threeEntryFile, has 3 rows.
    EXPECT_EQ(rows, before.count("\r\n") - 3);
    EXPECT_EQ(lvwBilder()->items().text(1, 1), QStringLiteral("Abendstimmung an der Küste.jpg"));
    EXPECT_EQ(tabBilder()->count(), 6);
    EXPECT_EQ(tabBilder()->selectedTab(), 1);
    EXPECT_TRUE(tabBilder()->isBold(1));
    EXPECT_EQ(staBar()->panelText(9), QStringLiteral("Bildgruppe"));
    EXPECT_TRUE(window->parts().ListeBereit);

    exitCommand();
    EXPECT_TRUE(window->isUnloaded());
    // Loading and saving without a change must give the same bytes, or each exit would alter the
    // list of the user.
    EXPECT_EQ(readBytes(listFile()), before);
    EXPECT_EQ(storedSetting(QStringLiteral("WindowState")), QStringLiteral("0"));
    EXPECT_FALSE(storedSetting(QStringLiteral("FormWidth")).isEmpty());
    EXPECT_FALSE(storedSetting(QStringLiteral("ScrollLeft")).isEmpty());
    // The current number goes to the settings; the list file keeps its own third line, as the
    // comparison above shows.
    EXPECT_EQ(storedSetting(QStringLiteral("BildChangeNr")), QString::number(window->parts().AktuelleBildNr));
    EXPECT_EQ(storedSetting(QStringLiteral("ProgrammName")), QStringLiteral("W a l l p a p e r s"));
    EXPECT_TRUE(seam->requests().isEmpty());
}

TEST_F(StartShutdown, TicksAndColumnXStayInStep)
{
    threePictures();
    writeBytes(listFile(), threeEntryFile());
    ASSERT_TRUE(start());
    PictureListView &list = *lvwBilder();
    ASSERT_EQ(list.items().count(), 3);
    EXPECT_EQ(list.items().text(1, 3), QStringLiteral("Abendrot über dem Meer €"));
    // The third row shows the "2" of the file already turned into "0", to agree with its missing
    // tick.
    const std::pair<bool, const char *> expected[] = {{true, "1"}, {false, "0"}, {false, "0"}};
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(list.items().isChecked(row), expected[row - 1].first) << row;
        EXPECT_EQ(list.items().text(row, PictureListView::XColumn), QString::fromLatin1(expected[row - 1].second)) << row;
    }
    // The user's tick reaches column "X" and the file.
    list.items().setData(list.items().indexOf(2), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(list.items().text(2, PictureListView::XColumn), QStringLiteral("1"));
    exitCommand();
    const QByteArray after = readBytes(listFile());
    // The row was written with "0"; the tick reaches the file at the exit without any other step.
    EXPECT_TRUE(after.contains("\tB.jpg\tWT01\tWinter\t1\t"));
    EXPECT_TRUE(after.contains("\tC.jpg\t\t\t0\t"));
    // ü and € are still one byte each, so the text went through Unicode and back to Windows-1252
    // unharmed.
    EXPECT_TRUE(after.contains("\xfc" "ber dem Meer \x80"));
}

TEST_F(StartShutdown, CurrentNumberComesFromTheSettingWhenItFits)
{
    threePictures();
    writeBytes(listFile(), threeEntryFile());  // line 3 says 2
    struct Case
    {
        const char *bildChangeNr;
        int current;
    };
    for (const Case c : {Case{"3", 3}, Case{"4", 1}, Case{"", 2}}) {
        setting(QStringLiteral("BildChangeNr"), QString::fromLatin1(c.bildChangeNr));
        ASSERT_TRUE(start());
        EXPECT_EQ(window->parts().AktuelleBildNr, c.current) << c.bildChangeNr;
        EXPECT_EQ(lvwBilder()->selectedItem(), c.current) << c.bildChangeNr;
        window.reset();
    }
}

// Whatever a broken file still holds must survive. The start reports the failed load and remembers
// it in listLoadedCompletely, and the exit then refuses to write and says so in a second box.
TEST_F(StartShutdown, AFailedLoadIsReportedAndTheFileIsNeverOverwritten)
{
    threePictures();
    // The three files are a header that promises three rows and has none, an empty file, and one
    // whose second and third rows have a K before the leading tab while the first row is good.
    for (const QByteArray &broken : {QByteArray("3\r\nBildgruppe\r\n"), QByteArray(),
                                     threeEntryFile().replace("\tB.jpg", "K\tB.jpg").replace("\tC.jpg", "K\tC.jpg")}) {
        writeBytes(listFile(), broken);
        // A new seam per round, so that titles() begins with the boxes of this start.
        seam = std::make_unique<DialogSeam>();
        ASSERT_TRUE(start());
        EXPECT_FALSE(window->parts().listLoadedCompletely);
        // The list counts as ready even after a failed load, so readiness alone says nothing about
        // whether it may be saved.
        EXPECT_TRUE(window->parts().ListeBereit);
        ASSERT_EQ(titles().value(0), QStringLiteral("lvw_ReadData_Error"));
        const DialogSeam::Request read = seam->requests().first();
        EXPECT_EQ(read.style, 3);
        EXPECT_EQ(read.back, DialogColors::ErrorBackOrange);
        EXPECT_TRUE(read.prompt.endsWith(QStringLiteral("\r\n\r\nLaden Sie den Ordner neu, und klicken Sie danach auf das 2. Icon.")));
        exitCommand();
        EXPECT_EQ(readBytes(listFile()), broken);
        // value() gives an empty title when there was no second box, so the check fails instead of
        // reading past the end.
        EXPECT_EQ(titles().value(1), QStringLiteral("lvw_WriteData_Error"));
        window.reset();
    }
}

TEST_F(StartShutdown, MissingPicturesAreReportedOnceAndLeaveTheFileAfterABackup)
{
    threePictures();
    writeBytes(listFile(), threeEntryFile());
    // One file goes after the list was written, so exactly one of the three entries has no
    // picture.
    QFile::remove(pictures + QStringLiteral("B.jpg"));
    ASSERT_TRUE(start());
    ASSERT_EQ(titles(), QStringList{QStringLiteral("Wallpaper nicht gefunden")});
    EXPECT_TRUE(seam->requests().first().prompt.startsWith(QStringLiteral("1 Wallpaper im Ordnerpfad nicht gefunden:\r\n\r\n") + pictures));
    EXPECT_TRUE(seam->requests().first().prompt.endsWith(QStringLiteral("B.jpg\r\n")));
    // The copy holds the old bytes with all three entries, so the dropped row can still be fetched
    // from there.
    EXPECT_EQ(readBytes(pictures + QStringLiteral("Wallpaper - Kopie.ini")), threeEntryFile());
    // Read without an exit in between: the start itself has already rewritten the list, with the
    // count lowered from 3 to 2.
    const QByteArray rewritten = readBytes(listFile());
    EXPECT_TRUE(rewritten.startsWith("2\r\n"));
    EXPECT_FALSE(rewritten.contains("B.jpg"));
    EXPECT_EQ(lvwBilder()->items().count(), 2);
}

TEST_F(StartShutdown, ASecondStartNamesTheRunningOneAndTouchesNothing)
{
    copySampleCollection();
    const QByteArray list = readBytes(listFile());
    const QByteArray settings = readBytes(settingsFile);
    // Not start(): the fake must be told that another program runs before Form_Load asks it.
    makeWindow();
    auto &instance = static_cast<FakeSingleInstance &>(*state->instance);
    instance.primaryAnswer = false;
    // Form_Load answers false and has by then woken the running program, shown the notice and left
    // the list empty.
    EXPECT_FALSE(window->Form_Load());
    EXPECT_EQ(instance.sent, QStringList{SingleInstance::Activate});
    ASSERT_EQ(seam->requests().size(), 1);
    const DialogSeam::Request notice = seam->requests().first();
    EXPECT_EQ(notice.prompt, QStringLiteral("Raderuzado läuft bereits!"));
    EXPECT_EQ(notice.title, QStringLiteral("Hinweis"));
    EXPECT_EQ(notice.style, 3);
    EXPECT_EQ(notice.back, DialogColors::ErrorBackOrange);
    EXPECT_EQ(lvwBilder()->items().count(), 0);
    // Both ways of ending are tried, as both would save after a normal start. The list here is
    // empty, and writing it would wipe out the one the running program uses.
    window->close();
    window->endSession();
    EXPECT_EQ(readBytes(listFile()), list);
    EXPECT_EQ(readBytes(settingsFile), settings);
}

TEST_F(StartShutdown, TheRunningWindowComesForwardWhenAnotherStartAsks)
{
    ASSERT_TRUE(start());
    window->showMinimized();
    // Plays the message that a second start sends, the same one the test before this one finds in
    // sent.
    static_cast<FakeSingleInstance &>(*state->instance).receive(SingleInstance::Activate);
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(StartShutdown, TheCommandLineBecomesTheSearchText)
{
    copySampleCollection();
    // Quotation marks around an argument are dropped, several arguments are joined with one space,
    // and no argument gives an empty text.
    for (const auto &[arguments, text] : std::initializer_list<std::pair<QStringList, QString>>{
             {{QStringLiteral("\"abend\"")}, QStringLiteral("abend")},
             {{QStringLiteral("Berg"), QStringLiteral("see")}, QStringLiteral("Berg see")},
             {{}, QString()}}) {
        ASSERT_TRUE(start(arguments));
        EXPECT_EQ(state->Suchtext, text);
        window.reset();
    }
}

TEST_F(StartShutdown, EndOfSessionSavesLikeExit)
{
    copySampleCollection();
    ASSERT_TRUE(start());
    ASSERT_GT(lvwBilder()->items().count(), 0);
    // Takes away one tick, so that the file must differ from the sample if the end of the session
    // really saves.
    lvwBilder()->setEntryChecked(1, false);
    window->endSession();
    EXPECT_TRUE(window->isUnloaded());
    // Column X follows the Info text, which ends in "(Beispielbild)" here; the 0 is the removed
    // tick.
    EXPECT_TRUE(readBytes(listFile()).contains("(Beispielbild)\t0\t13.4330\t"));
    EXPECT_EQ(lvwBilder()->entries().first().X(), QStringLiteral("0"));
    EXPECT_EQ(storedSetting(QStringLiteral("WindowState")), QStringLiteral("0"));
}

TEST_F(StartShutdown, AMaximisedWindowKeepsItsNormalGeometry)
{
    // The settings count 15 units to a pixel, so this is a window of 1000 x 600.
    setting(QStringLiteral("FormWidth"), QStringLiteral("15000"));
    setting(QStringLiteral("FormHeight"), QStringLiteral("9000"));
    ASSERT_TRUE(start());
    window->showMaximized();
    exitCommand();
    // 2 stands for maximised, where the other tests find 0 for a normal window.
    EXPECT_EQ(storedSetting(QStringLiteral("WindowState")), QStringLiteral("2"));
    // The stored width is that of the normal window and not of the full screen, so the window can
    // go back to it after the next start.
    EXPECT_EQ(storedSetting(QStringLiteral("FormWidth")), QStringLiteral("15000"));
}

TEST_F(StartShutdown, WindowSettingsAreReadByTheirWords)
{
    struct Case
    {
        const char *key;
        const char *value;
        // A pointer to a member, so that the table can name a menu entry before any window exists;
        // it is applied to the menus of the current window in the loop.
        QAction *WallpaperMenus::*entry;
        bool checked;
    };
    // Each setting knows one exact word, and case counts. "aus" switches the grid lines off while
    // "Aus" leaves them on; "True" switches the random picture on while "true" does not. For
    // VerlaufSuche the word is "0", so "aus" leaves it ticked.
    const Case cases[] = {
        {"Gitterlinien", "aus", &WallpaperMenus::mnuGitterlinien, false},
        {"Gitterlinien", "Aus", &WallpaperMenus::mnuGitterlinien, true},
        {"Gitterlinien", "ein", &WallpaperMenus::mnuGitterlinien, true},
        {"BildZufaellig", "true", &WallpaperMenus::mnuBildZufaellig, false},
        {"BildZufaellig", "True", &WallpaperMenus::mnuBildZufaellig, true},
        {"RegisterMonatParameter", "false", &WallpaperMenus::mnuRegisterMonatParameter, true},
        {"RegisterMonatParameter", "False", &WallpaperMenus::mnuRegisterMonatParameter, false},
        {"MinimierenVorWallpaper", "0", &WallpaperMenus::mnuMinimierenVorWallpaper, true},
        {"VerlaufSuche", "0", &WallpaperMenus::mnuVerlaufSuche, false},
        {"VerlaufSuche", "aus", &WallpaperMenus::mnuVerlaufSuche, true},
    };
    for (const Case &c : cases) {
        setting(QString::fromLatin1(c.key), QString::fromLatin1(c.value));
        ASSERT_TRUE(start());
        EXPECT_EQ((menus()->*c.entry)->isChecked(), c.checked) << c.key << " = " << c.value;
        // The menu tick and the list itself must agree, so the grid lines are checked on both.
        if (QByteArray(c.key) == "Gitterlinien") {
            EXPECT_EQ(lvwBilder()->gridLines(), c.checked) << c.value;
        }
        window.reset();
    }
}

TEST_F(StartShutdown, ImageEditorSlotsShowTheirProgramsAndHideEmptyOnes)
{
    // Slots 1 and 3 are filled and slot 2 is left empty between them, to show that a gap does not
    // move the later ones up.
    setting(QStringLiteral("Bildbearbeitung 1"), QStringLiteral("/usr/bin/gimp.exe"));
    setting(QStringLiteral("Bildbearbeitung 3"), QStringLiteral("/opt/Paint.EXE"));
    ASSERT_TRUE(start());
    EXPECT_TRUE(mnuPaintprog(1)->isVisible());
    EXPECT_FALSE(mnuPaintprog(2)->isVisible());
    // The button shows the file name without its folder and without ".exe". The ending is matched
    // in small letters only, so "Paint.EXE" below keeps it.
    EXPECT_EQ(cmdButton(8)->text(), QStringLiteral("gimp"));
    // An empty slot hides its menu entry, but its button has the text "leer".
    EXPECT_EQ(cmdButton(14)->text(), QStringLiteral("leer"));
    EXPECT_EQ(cmdButton(17)->text(), QStringLiteral("Paint.EXE"));
}

TEST_F(StartShutdown, OnlyCommandsThatWorkAreEnabled)
{
    ASSERT_TRUE(start());
    QStringList enabled;
    // Collected by object name, so that a failure below can say which command is off.
    for (QAction *entry : menus()->entries())
        if (entry->isEnabled())
            enabled.append(entry->objectName());
    // Built commands are on.
    for (const char *on : {"mnuBeenden", "mnuEinstellungen", "mnuInfo", "mnuWallpaperIniSave", "mnuParameter", "mnuLoeschen",
                            "mnuUmbenennen", "mnuGlassfold"})
        EXPECT_TRUE(enabled.contains(QLatin1String(on))) << on;
    EXPECT_TRUE(cmdButton(3)->isEnabled());  // "Parameter"
    EXPECT_TRUE(cmdButton(11)->isEnabled());  // "Beenden"
    // These counts fix the make-up of the window; adding a menu, a panel or a label means changing
    // the number here too.
    EXPECT_EQ(menus()->mainMenus().size(), 8);
    EXPECT_EQ(cmdButton(12)->dropDownCount(), 7);
    EXPECT_EQ(staBar()->panelCount(), 9);
    EXPECT_EQ(staExif()->panelCount(), 7);
    EXPECT_EQ(fraKamera()->lblExif.size(), 14u);
}

TEST_F(StartShutdown, TheBackupCommandSaysWhatHappened)
{
    ASSERT_TRUE(start());
    // There is no list file yet, so the command has nothing to copy and its message must not claim
    // a copy.
    window->listFile().mnuWallpaperIniSave_Click();
    writeBytes(listFile(), threeEntryFile());
    // The same command again, now with a list file: the message names the folder and both file
    // names, and the copy has the same bytes.
    window->listFile().mnuWallpaperIniSave_Click();
    ASSERT_EQ(seam->requests().size(), 2);
    EXPECT_EQ(seam->requests()[0].title, QStringLiteral("Wallpaper.ini sichern"));
    EXPECT_FALSE(seam->requests()[0].prompt.contains(QStringLiteral("kopiert nach")));
    EXPECT_EQ(seam->requests()[1].prompt, pictures + QStringLiteral("\r\nWallpaper.ini kopiert nach Wallpaper - Kopie.ini"));
    EXPECT_EQ(readBytes(pictures + QStringLiteral("Wallpaper - Kopie.ini")), threeEntryFile());
}

TEST_F(StartShutdown, TheFirstStartAsksForTheStoragePlaceOnce)
{
    // "False" is what makes the next start count as the first; the start itself turns it into
    // "True".
    setting(QStringLiteral("FirstStart"), QStringLiteral("False"));
    QString shownTitle;
    // The storage dialog is modal: close it from the event loop as the user's Exit would.
    QTimer poll;
    // start() does not return while the modal dialog is open, so the dialog has to be closed from
    // inside its own event loop, where timers still run.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            shownTitle = dialog->windowTitle();
            dialog->close();
            // Stops after one dialog, so the timer would not close a second one.
            poll.stop();
        }
    });
    // Has to run before start(), which blocks until the dialog is closed.
    poll.start(10);
    ASSERT_TRUE(start());
    EXPECT_EQ(shownTitle, QStringLiteral("Speicherort"));
    EXPECT_EQ(storedSetting(QStringLiteral("FirstStart")), QStringLiteral("True"));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(StartShutdown, TheFirstStartShowsTheWindowWhereItStays)
{
    setting(QStringLiteral("FirstStart"), QStringLiteral("False"));
    // Stays empty until a dialog was seen, so a start without one fails at its own check instead
    // of comparing against a made-up rectangle.
    std::optional<QRect> behindDialog;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            // Taken before the dialog is closed, as this is the place where the user first sees
            // the window.
            behindDialog = window->geometry();
            dialog->close();
            poll.stop();
        }
    });
    poll.start(10);
    ASSERT_TRUE(start());
    // Lets moves and resizes that are still waiting take effect before the place is compared.
    QApplication::processEvents();
    ASSERT_TRUE(behindDialog);
    EXPECT_EQ(window->geometry(), *behindDialog);
}

TEST_F(StartShutdown, AWindowLargerThanItsScreenOpensWholeOnIt)
{
    // What a larger screen or a smaller scale left behind: 1916 x 1624 at 600, 380.
    setting(QStringLiteral("FormLeft"), QStringLiteral("9000"));
    setting(QStringLiteral("FormTop"), QStringLiteral("5700"));
    setting(QStringLiteral("FormWidth"), QStringLiteral("28740"));
    setting(QStringLiteral("FormHeight"), QStringLiteral("24360"));
    copySampleCollection();
    ASSERT_TRUE(start());
    QApplication::processEvents();
    const QRect area = window->screen()->availableGeometry();
    // The frame is measured with its title bar, since a window whose content fits could still have
    // its title bar off the screen.
    EXPECT_TRUE(area.contains(window->frameGeometry()))
        << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height();
    // It could be made as small as the screen: nothing holds it larger.
    EXPECT_LE(window->minimumSizeHint().height(), area.height());
    EXPECT_LE(window->minimumSizeHint().width(), area.width());
}

TEST_F(StartShutdown, ActivationGivesThePictureListTheFocus)
{
    ASSERT_TRUE(start());
    // Puts the focus elsewhere first, or the check would hold without Form_Activate doing
    // anything.
    lvwVerlauf()->setFocus();
    window->Form_Activate();
    // Asks the window for its own focus widget, which it keeps even when it is not the active
    // window; QApplication::focusWidget() would need it to be active.
    EXPECT_EQ(window->focusWidget(), lvwBilder());
}
