// The wallpaper commands as the main window runs them: the wallpaper, the start-up
// changer's settings, save as and the full-screen view.
#include <QAction>
#include <QApplication>
#include <QImageReader>
#include <QKeyEvent>

#include "controls/CaptionTextBox.h"
#include "platform/ProcessRunner.h"
#include "platform/Shell.h"
#include "platform/WallpaperSetter.h"
#include "raderuzado/core/WallpaperCopy.h"
#include "raderuzado/ui/frmJPEGkompression.h"
#include "raderuzado/ui/frmVollbild.h"
#include "raderuzado/ui/WallpaperCommands.h"
#include "WallpaperUiFixture.h"
#include "fakes/FakeProcessRunner.h"
#include "fakes/FakeShell.h"
#include "fakes/FakeWallpaperSetter.h"

using TestSupport::readBytes;

namespace {

// Calls the handlers of WallpaperCommands directly and checks what they leave behind: pictures
// set, processes started, settings stored, files written and boxes shown. SetUp builds a new
// command object for each test and gives it a recording setter, a recording runner and two dialog
// hooks. A test first queues answers in seam or fills chosenFile, chosenType and onDialog, then
// calls a handler, then reads the records. The requests in seam add up over a whole test, so later
// checks use a higher index or last(). Settings go in through store() and come back through
// setting(), which gives "<absent>" for a key that was not written.
QStringList filesIn(const QString &folder)
{
    // Hidden is in the filter so that a stray dot file also shows up when a test expects an
    // untouched folder. The result holds bare names without the path, and a folder that does not
    // exist gives an empty list, just like an empty one.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

class WallpaperCommandsTest : public WallpaperUiFixture
{
protected:
    void SetUp() override
    {
        // The base goes first because the lines below use its dir and *state.
        WallpaperUiFixture::SetUp();
        // The slash at the end is needed: the reduced copy's path is compared with cache +
        // WallpaperCopy::Prefix, joined as plain text.
        cache = dir.path() + QStringLiteral("/cache/");
        commands = std::make_unique<WallpaperCommands>(*state, &window);
        // The setter and the runner are handed over by address and stay owned by the fixture, so a
        // test can read their records after the call.
        commands->setWallpaperSetter(&setter);
        commands->setProcessRunner(&runner);
        commands->setCacheFolder(cache);
        // Takes the place of showing a dialog: the object name is recorded, then onDialog, if set,
        // plays the user on the live dialog. Without onDialog the dialog comes back untouched,
        // which counts as closed without OK.
        commands->showDialog = [this](QDialog &d) {
            shownDialogs << d.objectName();
            if (onDialog)
                onDialog(d);
        };
        // index carries a value in both directions and counts from 1. On entry it is the filter
        // offered, on return the type the user picked. An empty chosenFile stands for a cancelled
        // dialog.
        commands->saveFileDialog = [this](QWidget *, const QString &title, const QString &folder, const QString &name,
                                          const QStringList &filters, int &index) {
            // This has to read index before the next line overwrites it. Entry 1 of the dialog is
            // element 0 of filters, and value() gives an empty string for an index outside the
            // list.
            saveDialog = {title, folder, name, filters.value(index - 1)};
            index = chosenType;
            return chosenFile;
        };
    }

    // The parameters are in a different order from the result, which is {tab, entry, number}.
    // Without further arguments a test gets number 4 on tab 1.
    WallpaperCommands::ListSelection selection(const QString &entry, int number = 4, int tab = 1)
    {
        return {tab, entry, number};
    }

    QString cache;
    FakeWallpaperSetter setter;
    FakeProcessRunner runner;
    // Declared after setter and runner, so it is destroyed before the two objects whose addresses
    // it was given.
    std::unique_ptr<WallpaperCommands> commands;
    QStringList shownDialogs;
    std::function<void(QDialog &)> onDialog;
    QStringList saveDialog;  // title, folder, name, filter offered
    QString chosenFile;
    // Counts from 1. The tests below get a BMP from 1, a JPEG from 2 and a PNG from 4, while 3, 5,
    // 6 and 7 end in the error box.
    int chosenType = 2;
};

// --- the wallpaper

TEST_F(WallpaperCommandsTest, HintergrundbildSetsTheEntryAndTakesItsNumberOnTab1)
{
    picture(QStringLiteral("See.jpg"), {200, 100});
    // Passed by reference to the handler. It starts at 1 so that taking over 12 is visible.
    int current = 1;
    commands->Hintergrundbild(selection(QStringLiteral("See.jpg"), 12), current);
    EXPECT_EQ(setter.paths, QStringList{pictures + QStringLiteral("See.jpg")});
    EXPECT_EQ(current, 12);
    // The same entry with number 5, but on tab 2: current keeps the 12 from the call before.
    commands->Hintergrundbild(selection(QStringLiteral("See.jpg"), 5, 2), current);
    EXPECT_EQ(current, 12);
    EXPECT_TRUE(seam.requests().isEmpty());
    // No override cursor may be left over after the call, or the whole application would keep
    // showing it.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The limit of 200 with the proportional flag turns 400 x 300 into 200 x 150, since 300 * 200 /
// 400 = 150. The setter must get the copy in the cache folder, while the original keeps its bytes
// and neither the picture folder nor the program folder gains a file.
TEST_F(WallpaperCommandsTest, HintergrundbildWithLimitSetsAReducedCopy)
{
    picture(QStringLiteral("See.jpg"), {400, 300});
    // Read before the command runs, to compare the original byte by byte afterwards.
    const QByteArray bytes = readBytes(pictures + QStringLiteral("See.jpg"));
    store().setValue(QStringLiteral("maxBildbreite"), QStringLiteral("200"));
    store().setValue(QStringLiteral("maxBildbreitProportional"), QStringLiteral("1"));
    int current = 0;
    commands->Hintergrundbild(selection(QStringLiteral("See.jpg")), current);
    ASSERT_EQ(setter.paths.size(), 1);
    EXPECT_TRUE(setter.paths[0].startsWith(cache + WallpaperCopy::Prefix));
    EXPECT_EQ(QImageReader(setter.paths[0]).size(), QSize(200, 150));
    EXPECT_EQ(readBytes(pictures + QStringLiteral("See.jpg")), bytes);
    EXPECT_EQ(filesIn(pictures), QStringList{QStringLiteral("See.jpg")});
    EXPECT_TRUE(filesIn(program).isEmpty());
}

// The width has a limit, but the flag is set for the height, which has none. That combination ends
// in the error box, not in a picture scaled by width alone.
TEST_F(WallpaperCommandsTest, AFlagWithoutItsLimitShowsTheErrorBoxAndSetsNothing)
{
    picture(QStringLiteral("See.jpg"), {400, 300});
    store().setValue(QStringLiteral("maxBildbreite"), QStringLiteral("200"));
    store().setValue(QStringLiteral("maxBildhochProportional"), QStringLiteral("1"));
    // The selection carries number 4, so a 3 at the end shows that the number is not taken over
    // when setting the picture fails.
    int current = 3;
    commands->Hintergrundbild(selection(QStringLiteral("See.jpg")), current);
    EXPECT_TRUE(setter.paths.isEmpty());
    EXPECT_EQ(current, 3);
    ASSERT_EQ(titles(), QStringList{QStringLiteral("frmWallpapers_Hintergrundbild")});
    EXPECT_EQ(seam.requests()[0].style, 4);
    EXPECT_TRUE(seam.requests()[0].prompt.startsWith(QStringLiteral("13 ")));
    // The error path has to give the cursor back as well.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(WallpaperCommandsTest, TheToolButtonMinimisesFirstWhenTheOptionIsChecked)
{
    picture(QStringLiteral("See.jpg"), {20, 10});
    int current = 0;
    // The window is shown first so that the change from normal to minimised can be observed on it.
    window.show();
    commands->cmdWallpaper_Click(false, selection(QStringLiteral("See.jpg")), current);
    EXPECT_FALSE(window.isMinimized());
    commands->cmdWallpaper_Click(true, selection(QStringLiteral("See.jpg")), current);
    EXPECT_TRUE(window.isMinimized());
    // One picture for each click: minimising comes in addition to setting the wallpaper and does
    // not replace it.
    EXPECT_EQ(setter.paths.size(), 2);
    window.hide();
}

TEST_F(WallpaperCommandsTest, TabsWithoutPicturesDoNothing)
{
    // Both calls below pass a non-empty entry and a number, so it is the tab that stops them and
    // not an empty selection. They end quietly, without an error box.
    int current = 3;
    commands->Hintergrundbild(selection(QStringLiteral("x.jpg"), 1, 4), current);
    commands->Hintergrundbild(selection(QStringLiteral("x.jpg"), 1, 6), current);
    EXPECT_TRUE(setter.paths.isEmpty());
    EXPECT_TRUE(seam.requests().isEmpty());
}

// --- the start-up changer

TEST_F(WallpaperCommandsTest, IntervalOneBecomesTwoAndStartsDawnshift)
{
    int written = 0;
    seam.answer(QStringLiteral("1"));
    // The callback writes the list file. It runs once here, for tab 1, and the interval typed as 1
    // is stored as 2.
    commands->mnuAnzeigeIntervall_Click(1, [&] { ++written; });
    ASSERT_EQ(seam.requests().size(), 1);
    EXPECT_EQ(seam.requests()[0].title, QStringLiteral("Intervallzeit in Sekunden"));
    EXPECT_EQ(seam.requests()[0].defaultText, QStringLiteral("0"));
    EXPECT_EQ(setting(QStringLiteral("Intervall")), QStringLiteral("2"));
    EXPECT_EQ(written, 1);
    ASSERT_EQ(runner.calls.size(), 1);
    EXPECT_EQ(runner.calls[0].program, QStringLiteral("dawnshift"));
    // Detached means the changer's life is not tied to this program.
    EXPECT_TRUE(runner.calls[0].detached);

    // On the search list the list file is not written; the box offers the stored value.
    seam.answer(QStringLiteral("2.5"));
    commands->mnuAnzeigeIntervall_Click(2, [&] { ++written; });
    EXPECT_EQ(seam.requests()[1].defaultText, QStringLiteral("2"));
    // 2.5 ends up as the whole number 2. The changer is started again although the callback stays
    // unused on tab 2, so the runner has two calls and written is still 1.
    EXPECT_EQ(setting(QStringLiteral("Intervall")), QStringLiteral("2"));
    EXPECT_EQ(written, 1);
    EXPECT_EQ(runner.calls.size(), 2);
}

// Text that is not a number counts as 0, and 0 means off: the 0 is stored, a second box reports it
// and no process is started.
TEST_F(WallpaperCommandsTest, IntervalOffAndExit)
{
    seam.answer(QStringLiteral("abc"));
    commands->mnuAnzeigeIntervall_Click(1, {});
    EXPECT_EQ(setting(QStringLiteral("Intervall")), QStringLiteral("0"));
    ASSERT_EQ(seam.requests().size(), 2);
    EXPECT_EQ(seam.requests()[1].prompt, QStringLiteral("Der Intervall ist ausgeschaltet"));
    EXPECT_EQ(seam.requests()[1].title, QStringLiteral("Velmora"));
    EXPECT_TRUE(runner.calls.isEmpty());

    // Exit changes nothing.
    store().setValue(QStringLiteral("Intervall"), QStringLiteral("60"));
    int written = 0;
    // A null string stands for leaving the input box, which differs from an answer such as "abc":
    // the stored 60 survives, the callback does not run and nothing is started.
    seam.answer(QString());
    commands->mnuAnzeigeIntervall_Click(1, [&] { ++written; });
    EXPECT_EQ(setting(QStringLiteral("Intervall")), QStringLiteral("60"));
    EXPECT_EQ(written, 0);
    EXPECT_TRUE(runner.calls.isEmpty());
}

// The interval is stored even though the start fails. The first request is the input box, the
// second the report of the failure.
TEST_F(WallpaperCommandsTest, DawnshiftThatDoesNotStartIsReported)
{
    runner.defaultResult.status = ProcessStatus::FailedToStart;
    seam.answer(QStringLiteral("300"));
    // No callback is given although tab 1 would use one, so the handler has to cope with an empty
    // one.
    commands->mnuAnzeigeIntervall_Click(1, {});
    EXPECT_EQ(setting(QStringLiteral("Intervall")), QStringLiteral("300"));
    ASSERT_EQ(seam.requests().size(), 2);
    EXPECT_TRUE(seam.requests()[1].prompt.startsWith(QStringLiteral("Dawnshift konnte nicht gestartet werden.")));
}

// The handler must follow a mark that is already changed. If it flipped a checkable entry once
// more, the first click would leave it unchecked and store "False".
TEST_F(WallpaperCommandsTest, TogglesChangeMarkAndSettingTogether)
{
    QAction entry;
    entry.setCheckable(true);
    // As a menu click does: the mark changes first, then the handler runs.
    entry.trigger();
    commands->mnuBildZufaellig_Click(&entry);
    EXPECT_TRUE(entry.isChecked());
    EXPECT_EQ(setting(QStringLiteral("BildZufaellig")), QStringLiteral("True"));
    entry.trigger();
    commands->mnuBildZufaellig_Click(&entry);
    EXPECT_FALSE(entry.isChecked());
    EXPECT_EQ(setting(QStringLiteral("BildZufaellig")), QStringLiteral("False"));

    QAction plain;  // not checkable: it still follows
    // No trigger() came before this call, so the handler itself has to turn the mark on and store
    // "True".
    commands->mnuMinimierenVorWallpaper_Click(&plain);
    EXPECT_TRUE(plain.isChecked());
    EXPECT_EQ(setting(QStringLiteral("MinimierenVorWallpaper")), QStringLiteral("True"));
    // Now the action starts out checked. A different handler is called with it and has to keep to
    // the same rule, ending on "False".
    plain.trigger();
    commands->mnuRegisterMonatParameter_Click(&plain);
    EXPECT_EQ(setting(QStringLiteral("RegisterMonatParameter")), QStringLiteral("False"));
}

TEST_F(WallpaperCommandsTest, AutostartOnlyAfterOk)
{
    TestSupport::FakeCommands fake;
    // Added first because the shortcut's target is compared with what ProcessRunner::findProgram
    // gives for this name.
    fake.add(QStringLiteral("dawnshift"));
    // static_cast does not check the type, so the fixture's shell has to be a FakeShell.
    auto &shell = static_cast<FakeShell &>(*state->shell);
    // Closed or left with Exit: nothing is written.
    for (const QString &answer : {QString(), QStringLiteral("Exit")}) {
        seam.answer(answer);
        commands->mnuVerknuepfung_Click();
    }
    EXPECT_TRUE(shell.shortcuts.isEmpty());
    // Two titles for two rounds: after a refusal only the question was shown and no result box
    // followed it.
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Velmora"), QStringLiteral("Velmora")}));
    EXPECT_EQ(seam.requests()[0].prompt, QStringLiteral("Verknüpfung im Autostartordner anlegen ?"));
    EXPECT_EQ(seam.requests()[0].style, 12);

    seam.answer(QStringLiteral("Ok"));
    commands->mnuVerknuepfung_Click();
    ASSERT_EQ(shell.shortcuts.size(), 1);
    EXPECT_EQ(shell.shortcuts[0].first, QStringLiteral("dawnshift"));
    EXPECT_EQ(shell.shortcuts[0].second.target, ProcessRunner::findProgram(QStringLiteral("dawnshift")));
    EXPECT_EQ(shell.shortcuts[0].second.description, QStringLiteral("Dawnshift"));
    EXPECT_EQ(seam.requests().last().prompt, QStringLiteral("Verknüpfung angelegt!"));

    // From here the fake shell reports failure. The question is the same, but the last box must
    // carry the error text and not the success text.
    shell.answer = false;
    seam.answer(QStringLiteral("Ok"));
    commands->mnuVerknuepfung_Click();
    EXPECT_EQ(seam.requests().last().prompt, QStringLiteral("Fehler beim der Erstellen einer Verknüpfung im Autostart-Ordner!"));
    EXPECT_EQ(seam.requests().last().style, 3);
}

// The stored number has to lie within 1 and the picture count: 20 of 20 is kept, 21 of 20 starts
// over at 1. The first argument, 3, does not win over the stored number, and the count comes back
// unchanged.
TEST_F(WallpaperCommandsTest, F5TakesTheStoredNumber)
{
    EXPECT_EQ(commands->mnuDawnshiftBildNr_Click(0, 20).AktuelleBildNr, 1);  // absent counts as 1
    store().setValue(QStringLiteral("BildChangeNr"), QStringLiteral("20"));
    EXPECT_EQ(commands->mnuDawnshiftBildNr_Click(3, 20).AktuelleBildNr, 20);
    store().setValue(QStringLiteral("BildChangeNr"), QStringLiteral("21"));
    const StartupChanger::PictureNumber n = commands->mnuDawnshiftBildNr_Click(3, 20);
    EXPECT_EQ(n.AktuelleBildNr, 1);
    EXPECT_EQ(n.BildAnzahl, 20);
}

// --- save as

TEST_F(WallpaperCommandsTest, SaveAsPngWritesTheNewFileAndRemembersTheFolder)
{
    picture(QStringLiteral("IMG_1.jpg"), {120, 80});
    // The dot in the folder name is there on purpose: cutting the path at its first dot would lose
    // the file name. Only the ending of the file itself may change.
    QDir().mkpath(dir.path() + QStringLiteral("/Ziel.alt"));
    chosenFile = dir.path() + QStringLiteral("/Ziel.alt/IMG_1.jpeg");
    // The chosen type decides, not the typed ending: IMG_1.jpeg with type 4 becomes IMG_1.png.
    chosenType = 4;
    commands->mnuBildSpeichernUnter_Click(QStringLiteral("IMG_1.jpg"));
    // With no folder remembered yet, the dialog opens in the picture folder and offers the JPEG
    // filter.
    EXPECT_EQ(saveDialog, (QStringList{QStringLiteral("Bild speichern"), pictures, QStringLiteral("IMG_1.jpg"),
                                       QStringLiteral("JEPG (*.jpg)")}));
    const QString target = dir.path() + QStringLiteral("/Ziel.alt/IMG_1.png");
    EXPECT_EQ(QImageReader(target).format(), QByteArray("png"));
    EXPECT_EQ(QImageReader(target).size(), QSize(120, 80));
    EXPECT_EQ(setting(QStringLiteral("SpeichernUnter")), dir.path() + QStringLiteral("/Ziel.alt/"));
    EXPECT_TRUE(seam.requests().isEmpty());
    // The compression dialog belongs to JPEG, so a PNG is written without it.
    EXPECT_TRUE(shownDialogs.isEmpty());
    EXPECT_TRUE(filesIn(program).isEmpty());

    // The next dialog opens in that folder.
    chosenFile.clear();
    commands->mnuBildSpeichernUnter_Click(QStringLiteral("IMG_1.jpg"));
    EXPECT_EQ(saveDialog[1], dir.path() + QStringLiteral("/Ziel.alt/"));
}

TEST_F(WallpaperCommandsTest, SaveAsCancelledOrWithoutSelection)
{
    // chosenFile is still empty here, which is the cancelled dialog: no folder is remembered and
    // no box appears.
    commands->mnuBildSpeichernUnter_Click(QStringLiteral("IMG_1.jpg"));
    EXPECT_EQ(setting(QStringLiteral("SpeichernUnter")), QStringLiteral("<absent>"));
    EXPECT_TRUE(seam.requests().isEmpty());

    // Cleared so that an empty list afterwards proves the save dialog was not opened. With no
    // name, the error box comes instead.
    saveDialog.clear();
    commands->mnuBildSpeichernUnter_Click(QString());
    EXPECT_TRUE(saveDialog.isEmpty());
    EXPECT_EQ(titles(), QStringList{QStringLiteral("frmWallpapper_mnuBildSpeichernUnter_Click")});
}

TEST_F(WallpaperCommandsTest, SaveAsAsksBeforeReplacingAnyFileHiddenOnesToo)
{
    picture(QStringLiteral("IMG_1.jpg"), {120, 80});
    const QString hidden = pictures + QStringLiteral(".IMG_1.bmp");
    // The text is no picture, so it serves to show that the file is untouched after a refusal and
    // really replaced after "Ja".
    TestSupport::writeBytes(hidden, "old");
    // The typed name ends in .jpg, but type 1 turns it into .IMG_1.bmp. The question has to be
    // about that final name, since it is the file that would be lost.
    chosenFile = pictures + QStringLiteral(".IMG_1.jpg");
    chosenType = 1;
    // Closing the question counts the same as "Nein".
    for (const QString &answer : {QString(), QStringLiteral("Nein")}) {
        seam.answer(answer);
        commands->mnuBildSpeichernUnter_Click(QStringLiteral("IMG_1.jpg"));
        EXPECT_EQ(readBytes(hidden), QByteArray("old"));
    }
    ASSERT_EQ(seam.requests().size(), 2);
    EXPECT_EQ(seam.requests()[0].prompt, QStringLiteral("Soll die vorhandene Datei überschrieben werden?\r\n\r\n") + hidden);
    EXPECT_EQ(seam.requests()[0].defaultButton, 2);

    seam.answer(QStringLiteral("Ja"));
    commands->mnuBildSpeichernUnter_Click(QStringLiteral("IMG_1.jpg"));
    EXPECT_EQ(QImageReader(hidden).format(), QByteArray("bmp"));
}

// The order is compression dialog, then question, then writing. The question is asked only if the
// target exists, so the first save runs without it.
TEST_F(WallpaperCommandsTest, SaveAsJpegShowsTheDialogBeforeTheQuestion)
{
    picture(QStringLiteral("IMG_1.png"), {400, 300}, "PNG");
    chosenFile = pictures + QStringLiteral("IMG_1.jpg");
    chosenType = 2;
    // Closed without OK: the stored values, 1920 x 1080 at quality 100.
    commands->mnuBildSpeichernUnter_Click(QStringLiteral("IMG_1.png"));
    // The picture is 4:3 and 1920 x 1080 is 16:9: without OK both stored values are used as they
    // stand, and the ratio is not applied.
    EXPECT_EQ(shownDialogs, QStringList{QStringLiteral("frmJPEGkompression")});
    EXPECT_EQ(QImageReader(pictures + QStringLiteral("IMG_1.jpg")).size(), QSize(1920, 1080));

    // The file is there now: the dialog first, then the question, and "Nein" keeps it.
    const QByteArray before = readBytes(pictures + QStringLiteral("IMG_1.jpg"));
    onDialog = [](QDialog &d) {
        // static_cast is enough here because this test opens no other kind of dialog; a different
        // one would make the cast invalid.
        auto &jpeg = static_cast<frmJPEGkompression &>(d);
        // Marks the width as the box being typed in, so the height follows it: 200 * 300 / 400 =
        // 150.
        jpeg.txtWidth_GotFocus();
        jpeg.txtWidth->setText(QStringLiteral("200"));
        jpeg.cmdOK_Click();
    };
    seam.answer(QStringLiteral("Nein"));
    commands->mnuBildSpeichernUnter_Click(QStringLiteral("IMG_1.png"));
    EXPECT_EQ(shownDialogs.size(), 2);
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Sicherheitsabfrage")});
    EXPECT_EQ(readBytes(pictures + QStringLiteral("IMG_1.jpg")), before);

    // onDialog is still set, so this third save enters the width of 200 again before the question
    // comes.
    seam.answer(QStringLiteral("Ja"));
    commands->mnuBildSpeichernUnter_Click(QStringLiteral("IMG_1.png"));
    EXPECT_EQ(QImageReader(pictures + QStringLiteral("IMG_1.jpg")).size(), QSize(200, 150));
    EXPECT_EQ(setting(QStringLiteral("JPEGwidth")), QStringLiteral("200"));
}

TEST_F(WallpaperCommandsTest, SaveAsTypesThisSystemCannotWriteEndWithTheErrorText)
{
    picture(QStringLiteral("IMG_1.jpg"), {120, 80});
    // chosenFile is the source picture itself, so a type that failed halfway could damage it or
    // leave a second file beside it. The folder check at the end rules out the second file.
    for (int type : {3, 5, 6, 7}) {
        chosenFile = pictures + QStringLiteral("IMG_1.jpg");
        chosenType = type;
        commands->mnuBildSpeichernUnter_Click(QStringLiteral("IMG_1.jpg"));
    }
    // One box for each type: the error comes without an overwrite question before it.
    ASSERT_EQ(seam.requests().size(), 4);
    for (const DialogSeam::Request &r : seam.requests()) {
        EXPECT_TRUE(r.prompt.startsWith(QStringLiteral("Fehler!\r\n"))) << r.prompt.toStdString();
        EXPECT_EQ(r.title, QStringLiteral("Titel"));
        EXPECT_EQ(r.style, 4);
    }
    // Index 1 is the second pass of the loop, type 5.
    EXPECT_TRUE(seam.requests()[1].prompt.contains(QStringLiteral("HEIF")));
    EXPECT_EQ(filesIn(pictures), QStringList{QStringLiteral("IMG_1.jpg")});
}

// --- full screen

TEST_F(WallpaperCommandsTest, FullScreenEndsOnTheEntryLastShown)
{
    const QStringList entries = {QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")};
    onDialog = [](QDialog &d) {
        for (int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Escape}) {
            // The view is driven by key releases. sendEvent delivers them at once, so no event
            // loop has to run.
            QKeyEvent e(QEvent::KeyRelease, key, Qt::NoModifier);
            QApplication::sendEvent(&d, &e);
        }
    };
    EXPECT_EQ(commands->imgBild_Click(1, entries, 2), 1);  // 2 -> 3 -> 1 (wrapped)
    EXPECT_EQ(state->VollbildNr, 1);
    EXPECT_EQ(shownDialogs, QStringList{QStringLiteral("frmVollbild")});

    // The month list does not browse and leaves VollbildNr alone.
    EXPECT_EQ(commands->imgBild_Click(5, entries, 2), 2);
    // The same two Right keys are sent on tab 5, yet the start number 2 comes back and VollbildNr
    // keeps the 1 from the first call.
    EXPECT_EQ(state->VollbildNr, 1);

    // History, folders and EXIF data have no view.
    for (int tab : {3, 4, 6})
        EXPECT_EQ(commands->imgBild_Click(tab, entries, 1), std::nullopt);
    // Still one view for tab 1 and one for tab 5. The other tabs give nullopt, which a caller can
    // tell apart from a picture number.
    EXPECT_EQ(shownDialogs.size(), 2);
}

TEST_F(WallpaperCommandsTest, F11ExplainsTheKeysFirst)
{
    // Tab 3 has no view, so the explanation appears whatever the tab, and no dialog follows it.
    commands->mnuVollbildanzeige_Click(3, {}, 0);
    ASSERT_EQ(seam.requests().size(), 1);
    EXPECT_EQ(seam.requests()[0].prompt, QStringLiteral("Cursor-Tasten: vor/zurück blättern.\r\nESC-Taste: Exit"));
    EXPECT_EQ(seam.requests()[0].title, QStringLiteral("Vollbildanzeige"));
    EXPECT_EQ(seam.requests()[0].style, 1);
    EXPECT_TRUE(shownDialogs.isEmpty());
}
