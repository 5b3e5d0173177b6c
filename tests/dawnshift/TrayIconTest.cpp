// The hidden tray window: its menu, the commands behind the entries, and the same
// commands as they come from a later start.
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/ui/DialogSeam.h"
#include "common/ui/frmMsgKesp.h"
#include "dawnshift/core/ChangeLoop.h"
#include "dawnshift/core/Clock.h"
#include "dawnshift/core/PictureListReader.h"
#include "dawnshift/core/RandomSource.h"
#include "dawnshift/ui/frmTrayIcon.h"
#include "dawnshift/ui/TrayCommands.h"
#include "dawnshift/ui/TrayPrompts.h"
#include "DawnshiftTestUtil.h"
#include "platform/ProcessRunner.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "platform/WallpaperSetter.h"
#include "fakes/FakeProcessRunner.h"
#include "fakes/FakeShell.h"
#include "fakes/FakeWallpaperSetter.h"
#include "fakes/MemorySettingsStore.h"
#include "DawnshiftFakes.h"

namespace {

// Builds a complete Dawnshift without a desktop: a real picture folder and list on disk, settings
// in memory, fakes for clock, chance, programs and wallpaper, and on top of them the real loop and
// tray window. Tests trigger menu entries or send commands, move the clock and call tick() by
// hand, then look at what the fakes and the dialog seam recorded.
struct TrayFixture : ::testing::Test
{
    // Has to stand before the two paths below, whose initialisers use it; members are initialised
    // in the order of declaration.
    QTemporaryDir dir;
    // The closing slash matters, because file names are appended to this text directly.
    QString pictures = dir.path() + QStringLiteral("/Bilder/");
    QString paint = dir.path() + QStringLiteral("/malen");
    MemorySettingsStore settings{QStringLiteral("DawnshiftTray")};
    FakeWallpaperSetter setter;
    FakeProcessRunner runner;
    FakeShell shell;
    TrayPrompts prompts;
    FakeClock clock{QDateTime(QDate(2024, 3, 2), QTime(9, 0))};
    FakeRandom random;
    // Loop and tray hold plain pointers to the members above. Being declared after them, they are
    // destroyed first, the tray before the loop it uses. They are made in the constructor body
    // because the folder and settings must be filled by then.
    std::unique_ptr<ChangeLoop> loop;
    std::unique_ptr<frmTrayIcon> tray;
    // Already in place when the constructor body runs, so a dialog raised during loading or
    // starting would be recorded too.
    DialogSeam seam;

    TrayFixture()
    {
        // The call is static and not tied to this one store, so it clears what an earlier test
        // left. It has to come before the values are set below.
        MemorySettingsStore::clearAll();
        QDir().mkpath(pictures);
        QByteArray list = "3\r\nBildgruppe\r\n1\r\n";
        // The order fixes the picture numbers the tests rely on: "eins.jpg" is 1, "zwei.jpg" 2 and
        // "drei.jpg" 3. Each row is ticked.
        for (const char *name : {"eins.jpg", "zwei.jpg", "drei.jpg"}) {
            DawnshiftTest::writePicture(pictures + QString::fromLatin1(name), QSize(8, 8));
            list += QByteArray("\t") + name + "\tOO00\t\t1\r\n";
        }
        TestSupport::writeBytes(pictures + QStringLiteral("Wallpaper.ini"), list);
        // It only has to exist: the fake runner records the call and the script is not run.
        TestSupport::writeBytes(paint, "#!/bin/sh\n");
        settings.setValue(QStringLiteral("PfadBildOrdner"), pictures);
        // Long enough that a picture change in a test comes from the command under test and not
        // from the interval running out.
        settings.setValue(QStringLiteral("Intervall"), QStringLiteral("3600"));
        // With both limits empty the change loop uses the picture file itself, so the setter
        // receives paths in the picture folder. "letztes Wallpaper" converts even then, which a
        // test below depends on.
        settings.setValue(QStringLiteral("maxBildhohe"), QString());
        settings.setValue(QStringLiteral("maxBildbreite"), QString());
        settings.setValue(QStringLiteral("Bildbearbeitung 1"), paint);
        // This path is not created and stands for a program removed since. Number 2 is left unset,
        // and its entry stays out of the menu.
        settings.setValue(QStringLiteral("Bildbearbeitung 3"), dir.path() + QStringLiteral("/entfernt"));

        ChangeLoop::Services s;
        s.settings = &settings;
        s.setter = &setter;
        s.prompts = &prompts;
        s.clock = &clock;
        s.random = &random;
        s.cacheFolder = dir.path() + QStringLiteral("/cache/");
        loop = std::make_unique<ChangeLoop>(s);
        // Must come before start(), so that pictures change only when a test calls tick().
        loop->setTimersEnabled(false);
        frmTrayIcon::Setup setup;
        setup.loop = loop.get();
        setup.settings = &settings;
        setup.runner = &runner;
        setup.shell = &shell;
        setup.prompts = &prompts;
        tray = std::make_unique<frmTrayIcon>(setup);
        tray->Form_Load();
        loop->start();  // the first picture, "eins.jpg", is current
    }

    // Gives the menu as the user would see it: hidden entries are left out and separators become
    // "-", so one list comparison checks texts, order and visibility.
    QStringList captions() const
    {
        QStringList list;
        for (const QAction *a : tray->menu.mnuDatei->actions()) {
            if (a->isVisible())
                list << (a->isSeparator() ? QStringLiteral("-") : a->text());
        }
        return list;
    }
    // Needs at least one request, since last() on an empty list is an error. Fetch it again after
    // each command, because a new request makes another one the last.
    const DialogSeam::Request &lastRequest() const { return seam.requests().last(); }
};

}  // namespace

TEST_F(TrayFixture, TheMenuInItsOrder)
{
    // Both paint paths appear, the removed program too: whether it exists is checked on the click
    // and not while the menu is built.
    EXPECT_EQ(captions(),
              (QStringList{QStringLiteral("&Raderuzado"), QStringLiteral("Wallpaper reload"), QStringLiteral("-"),
                           QStringLiteral("letztes Wallpaper"), QStringLiteral("aktuelles Wallpaper..."),
                           QStringLiteral("&nächstes Wallpaper"), QStringLiteral("-"), QStringLiteral("pausieren"),
                           QStringLiteral("-"), paint, dir.path() + QStringLiteral("/entfernt"), QStringLiteral("-"),
                           QStringLiteral("neuer &Intervall..."), QStringLiteral("mit MS Fotos anzeigen"),
                           QStringLiteral("mit asso. Prog. anzeigen"), QStringLiteral("Bild-Nr. von Raderuzado übernehmen"),
                           QStringLiteral("-"), QStringLiteral("Exif &Tool"), QStringLiteral("&Hilfe"),
                           QStringLiteral("&Beenden")}));
    EXPECT_EQ(tray->windowTitle(), QStringLiteral("Dawnshifts"));
    EXPECT_FALSE(tray->isVisible());
    EXPECT_EQ(frmTrayIcon::Tip, QStringLiteral(" Dawnshift "));
    // Offscreen there is no tray: no icon, and Dawnshift goes on all the same.
    EXPECT_EQ(tray->trayIcon() != nullptr, QSystemTrayIcon::isSystemTrayAvailable());
    // Starting the loop has set exactly one wallpaper, which is the base for the later checks on
    // setter.paths.
    EXPECT_EQ(setter.paths, QStringList{pictures + QStringLiteral("eins.jpg")});
}

TEST_F(TrayFixture, ScreenshotOfTheMenu)
{
    const QString folder = qEnvironmentVariable("SUITE_SCREENSHOT_DIR");
    // An ordinary test run has no such folder and skips here; the test is there to produce
    // pictures for looking at.
    if (folder.isEmpty())
        GTEST_SKIP() << "SUITE_SCREENSHOT_DIR is not set";
    QDir().mkpath(folder);
    tray->menu.mnuPausieren->setChecked(true);
    // popup() returns at once, where exec() would wait for a choice that nobody makes.
    tray->menu.mnuDatei->popup(QPoint(50, 50));
    // Lets the pending show and layout events run before the menu is grabbed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(tray->menu.mnuDatei->grab().save(folder + QStringLiteral("/dawnshift-menu.png")));
    tray->menu.mnuDatei->hide();
    EXPECT_TRUE(frmTrayIcon::dawnshiftIcon().pixmap(64, 64).save(folder + QStringLiteral("/dawnshift-icon.png")));

    // The two messages of the list reader, as they stand at log-on.
    const struct
    {
        QString prompt;
        int style;
        int defaultButton;
        QString title;
        const char *file;
    } boxes[] = {
        {PictureListReader::missingMessage({QStringLiteral("Köln Dom.jpg"), QStringLiteral("Fehlt 2.jpg")}, pictures), 1, 0,
         PictureListReader::MissingTitle, "/dawnshift-missing.png"},
        {PictureListReader::unreachableQuestion(), 43, 5, PictureListReader::UnreachableTitle, "/dawnshift-unreachable.png"},
    };
    for (const auto &b : boxes) {
        // The box is shown directly and not through the seam, which would only record the request
        // and draw nothing.
        frmMsgKesp box;
        box.setUp(b.prompt, b.style, b.defaultButton, b.title, 1, MessageColors::ErrorBackOrange, MessageColors::Text);
        box.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(box.grab().save(folder + QString::fromLatin1(b.file)));
        box.hide();
    }
}

TEST_F(TrayFixture, PauseTwiceResumesAndChangesAtOnce)
{
    tray->menu.mnuPausieren->trigger();
    EXPECT_TRUE(loop->state().pubbPause);
    EXPECT_TRUE(tray->menu.mnuPausieren->isChecked());
    tray->menu.mnuPausieren->trigger();
    EXPECT_FALSE(loop->state().pubbPause);
    EXPECT_FALSE(tray->menu.mnuPausieren->isChecked());
    // The interval of 3600 is far from over, so the change to "zwei.jpg" comes from the second
    // click, which makes the next tick change the picture.
    clock.advance(1);
    loop->tick();
    EXPECT_EQ(setter.paths.last(), pictures + QStringLiteral("zwei.jpg"));
}

TEST_F(TrayFixture, NewIntervalFromTheInputBox)
{
    // A null text is the seam's answer for Cancel. It has to be queued before the trigger, because
    // the handler asks straight away.
    seam.answer(QString());  // cancelled
    tray->menu.mnuIntervall->trigger();
    EXPECT_EQ(lastRequest().kind, DialogSeam::Request::Input);
    EXPECT_EQ(lastRequest().title, QStringLiteral("Intervall in Sekunden"));
    EXPECT_EQ(lastRequest().defaultText, QStringLiteral("3600"));
    EXPECT_TRUE(lastRequest().prompt.endsWith(QStringLiteral("(Nur der Eintrag 0 schaltet den Intervall wieder ab!)")));
    // Cancel leaves the running interval as it was and is not taken for 0, which would end the
    // program.
    EXPECT_EQ(loop->state().Intervall, 3600);

    seam.answer(QStringLiteral("1"));
    tray->menu.mnuIntervall->trigger();
    // The entry "1" is raised to "2" before it is stored; 0 is the exception, because it has a
    // meaning of its own.
    EXPECT_EQ(settings.value(QStringLiteral("Intervall"), {}), QStringLiteral("2"));

    // The spy must exist before the trigger, as it counts only signals sent after its creation.
    QSignalSpy unloaded(tray.get(), &frmTrayIcon::unloaded);
    seam.answer(QStringLiteral("0"));
    tray->menu.mnuIntervall->trigger();
    // The 0 is stored as well as ending this run.
    EXPECT_EQ(settings.value(QStringLiteral("Intervall"), {}), QStringLiteral("0"));
    EXPECT_EQ(unloaded.size(), 1);  // Dawnshift ends
}

TEST_F(TrayFixture, CurrentPictureGoesToTheClipboard)
{
    tray->menu.mnuWallpaperAktuell->trigger();
    // Just the file name goes to the clipboard, without the folder.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("eins.jpg"));
    const DialogSeam::Request &r = lastRequest();
    EXPECT_EQ(r.title, QStringLiteral("aktuelles Wallpaper"));
    EXPECT_EQ(r.prompt, QStringLiteral("Der Name des aktuellen Raderuzado steht in der Zwischenablage und lautet:\r\n\r\n"
                                       "eins.jpg\r\n\r\nBild-Nr.: 1"));
    EXPECT_EQ(r.style, 1);
    // The command also stores the number it shows. It counts from 1, while the row in the loop's
    // list counts from 0.
    EXPECT_EQ(settings.value(QStringLiteral("BildChangeNr"), {}), QStringLiteral("1"));
}

TEST_F(TrayFixture, LastWallpaperDoesNothingBeforeASecondPass)
{
    // The number of requests before the click is kept, so the check proves that no message came
    // up, whatever was asked earlier.
    const qsizetype asked = seam.requests().size();
    tray->menu.mnuLastWallpaper->trigger();
    EXPECT_EQ(seam.requests().size(), asked);
    EXPECT_EQ(setter.paths.size(), 1);

    // The command by itself only marks the change as due; the tick carries it out. After it
    // "zwei.jpg" is current and "eins.jpg" is the last one.
    tray->runCommand(TrayCommands::Next);
    clock.advance(1);
    loop->tick();
    tray->menu.mnuLastWallpaper->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("eins.jpg"));
    EXPECT_EQ(lastRequest().title, QStringLiteral("letztes Wallpaper"));
    EXPECT_TRUE(lastRequest().prompt.endsWith(QStringLiteral("eins.jpg\r\n\r\nBild-Nr.: 1")));
}

TEST_F(TrayFixture, LastWallpaperThatCannotBeConvertedIsSetAsItIs)
{
    tray->runCommand(TrayCommands::Next);
    clock.advance(1);
    loop->tick();
    // The file is spoiled only after it has been shown, so the loop knows it as the last
    // wallpaper, but the conversion now finds no picture in it.
    TestSupport::writeBytes(pictures + QStringLiteral("eins.jpg"), "kein Bild");
    const qsizetype asked = seam.requests().size();
    tray->menu.mnuLastWallpaper->trigger();
    // Two messages are expected, the error and then the usual one. The earlier count doubles as
    // the index of the first new request.
    ASSERT_EQ(seam.requests().size(), asked + 2);
    const DialogSeam::Request &error = seam.requests()[asked];
    EXPECT_EQ(error.title, QStringLiteral("frmTrayIcon_mnuLastWallpaper_Click"));
    EXPECT_TRUE(error.prompt.startsWith(QStringLiteral("Fehler!\r\n")));
    // The path of the original file shows the fallback: no converted copy is involved.
    EXPECT_EQ(setter.paths.last(), pictures + QStringLiteral("eins.jpg"));
    EXPECT_EQ(lastRequest().title, QStringLiteral("letztes Wallpaper"));  // the command goes on
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("eins.jpg"));
}

TEST_F(TrayFixture, PaintPrograms)
{
    // An existing program gets the current picture as its own argument.
    tray->menu.mnuPaintprog[1]->trigger();
    ASSERT_EQ(runner.calls.size(), 1);
    EXPECT_EQ(runner.calls[0].program, paint);
    // The path is a separate list element and not part of a command line, so blanks in a folder
    // name need no quoting.
    EXPECT_EQ(runner.calls[0].arguments, QStringList{pictures + QStringLiteral("eins.jpg")});
    // Detached, so the paint program does not depend on Dawnshift staying open.
    EXPECT_TRUE(runner.calls[0].detached);

    // A removed program: asked; "Ja" shows "leer" for the rest of the run, nothing is stored.
    seam.answer(QStringLiteral("Ja"));
    // The index is the number in the setting's name: entry 3 belongs to "Bildbearbeitung 3".
    tray->menu.mnuPaintprog[3]->trigger();
    EXPECT_EQ(lastRequest().style, 21);
    EXPECT_EQ(lastRequest().defaultButton, 1);
    EXPECT_EQ(lastRequest().title, QStringLiteral("mnuPaintprog_Click"));
    EXPECT_TRUE(lastRequest().prompt.endsWith(
        QStringLiteral("\r\n\r\nBildbearbeitungsprogramm nicht gefunden, soll der Menüeintrag gelöscht werden ?")));
    EXPECT_EQ(tray->menu.mnuPaintprog[3]->text(), QStringLiteral("leer"));
    // The stored path survives the "Ja", so the entry is back after the next start.
    EXPECT_EQ(settings.value(QStringLiteral("Bildbearbeitung 3"), {}), dir.path() + QStringLiteral("/entfernt"));
    // Still the one call from the first half: the missing program was not started.
    EXPECT_EQ(runner.calls.size(), 1);
}

TEST_F(TrayFixture, APaintProgramPathIsShownAsItIs)
{
    // An "&" in a folder name must not turn into a shortcut mark (and vanish).
    const QString path = dir.path() + QStringLiteral("/Farbe & Form/<b>malen</b>");
    settings.setValue(QStringLiteral("Bildbearbeitung 2"), path);
    // The window from the fixture loaded its paint entries before this setting existed. It is
    // destroyed first, then a new one is loaded on the same loop.
    tray = nullptr;
    frmTrayIcon::Setup setup;
    setup.loop = loop.get();
    setup.settings = &settings;
    setup.runner = &runner;
    setup.shell = &shell;
    setup.prompts = &prompts;
    tray = std::make_unique<frmTrayIcon>(setup);
    tray->Form_Load();
    QAction *entry = tray->menu.mnuPaintprog[2];
    EXPECT_TRUE(entry->isVisible());
    // Qt drops a single "&" from iconText() and turns a doubled one into a plain "&". Getting the
    // path back unchanged therefore means that the caption was escaped.
    EXPECT_EQ(entry->iconText(), path);  // the caption without its shortcut marks
    EXPECT_EQ(entry->toolTip(), path);
}

TEST_F(TrayFixture, ANameThatLeadsOutOfThePictureFolderIsRefused)
{
    // The name is put straight into the loop's list, because the list reader would have sorted it
    // out as missing.
    loop->state().lvwBilder[0].Wallpaper = QStringLiteral("../../etc/passwd");
    // With a program on offer, the refusal below can only be due to the name and not to a missing
    // association.
    shell.associated = QStringLiteral("/usr/bin/true");
    tray->menu.mnuPaintprog[1]->trigger();
    tray->menu.mnuExiftool->trigger();
    tray->menu.mnuAssoProgShow->trigger();
    tray->menu.mnuMSfotos->trigger();
    EXPECT_TRUE(runner.calls.isEmpty());
    EXPECT_TRUE(shell.calls.isEmpty());
    // Each of the four commands has to report its refusal, so at least four requests are due; none
    // may fail silently.
    ASSERT_GE(seam.requests().size(), 4);
    EXPECT_TRUE(lastRequest().prompt.contains(QStringLiteral("../../etc/passwd")));
    EXPECT_EQ(lastRequest().style, 3);

    // A name that stays below the picture folder is refused too: a folder part of either kind is
    // too much.
    loop->state().lvwBilder[0].Wallpaper = QStringLiteral("Unterordner/bild.jpg");
    tray->menu.mnuExiftool->trigger();
    EXPECT_TRUE(runner.calls.isEmpty());
}

TEST_F(TrayFixture, AssociatedProgram)
{
    // A null text stands for a file type without a program. The user gets a message and nothing is
    // started.
    shell.associated = QString();
    tray->menu.mnuAssoProgShow->trigger();
    EXPECT_EQ(lastRequest().prompt, QStringLiteral("Keine assoziierte Anwendung zu diesem Dateityp ermittelt.\r\n\r\neins.jpg"));
    EXPECT_EQ(lastRequest().title, QStringLiteral("frmTrayIcon_mnuAssoProgShow_Click"));
    EXPECT_TRUE(runner.calls.isEmpty());

    // From here on the same click goes through the runner, with the program and the full picture
    // path kept apart.
    shell.associated = QStringLiteral("/usr/bin/eog");
    tray->menu.mnuAssoProgShow->trigger();
    ASSERT_EQ(runner.calls.size(), 1);
    EXPECT_EQ(runner.calls[0].program, QStringLiteral("/usr/bin/eog"));
    EXPECT_EQ(runner.calls[0].arguments, QStringList{pictures + QStringLiteral("eins.jpg")});
}

TEST_F(TrayFixture, HelpExplainsTheMouseButtons)
{
    // Triggers the entry and compares the whole text, including the two leading blanks that line
    // up the mouse buttons.
    tray->menu.mnuHilfe->trigger();
    EXPECT_EQ(lastRequest().prompt,
              QStringLiteral("  linke Maustaste = Exif-Fenster anzeigen\r\nrechte Maustaste = PopUp-Menü anzeigen"));
    EXPECT_EQ(lastRequest().title, QStringLiteral("Maustastensteuerung"));
}

TEST_F(TrayFixture, CommandsFromALaterStart)
{
    // A later start can also bring a bare number such as "30", which must not be mistaken for a
    // command.
    EXPECT_TRUE(TrayCommands::isCommand(QStringLiteral("Next")));
    EXPECT_FALSE(TrayCommands::isCommand(QStringLiteral("30")));
    // An unknown or empty command is turned down through the return value, so the caller can tell
    // it from one that was carried out.
    EXPECT_FALSE(tray->runCommand(QStringLiteral("unbekannt")));
    EXPECT_FALSE(tray->runCommand(QString()));

    EXPECT_TRUE(tray->runCommand(QStringLiteral("pause")));
    EXPECT_TRUE(tray->menu.mnuPausieren->isChecked());
    // The argument follows the command word after a blank. This takes the place of the input box
    // used by the menu entry.
    EXPECT_TRUE(tray->runCommand(QStringLiteral("interval 120")));
    EXPECT_EQ(loop->state().Intervall, 120);
    EXPECT_TRUE(seam.requests().isEmpty());  // given on the command line: no input box

    // The command reads its number from this setting: 3 is the third row, "drei.jpg". It takes
    // effect at once, without a tick.
    settings.setValue(QStringLiteral("BildChangeNr"), QStringLiteral("3"));
    EXPECT_TRUE(tray->runCommand(QStringLiteral("number")));
    EXPECT_EQ(loop->currentFileName(), QStringLiteral("drei.jpg"));
    EXPECT_TRUE(tray->runCommand(QStringLiteral("paint 1")));
    // The paint command uses the picture that is current now and no longer the one from the start.
    EXPECT_EQ(runner.calls.last().arguments, QStringList{pictures + QStringLiteral("drei.jpg")});

    QSignalSpy unloaded(tray.get(), &frmTrayIcon::unloaded);
    EXPECT_TRUE(tray->runCommand(QStringLiteral("quit")));
    EXPECT_EQ(unloaded.size(), 1);
    EXPECT_TRUE(loop->hasEnded());
    // Quitting keeps the stored interval, unlike the entry 0 in the input box, which also ends the
    // program but stores "0".
    EXPECT_EQ(settings.value(QStringLiteral("Intervall"), {}), QStringLiteral("120"));
    // The picture number is kept as well, still 3 for "drei.jpg".
    EXPECT_EQ(settings.value(QStringLiteral("BildChangeNr"), {}), QStringLiteral("3"));
}
