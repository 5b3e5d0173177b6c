/*
 * Checks the procedures that deal with paths, processes, the shell and the wallpaper. Where a
 * procedure would act on the desktop, a fake is passed in that records the calls and gives a
 * preset answer, so a test sees both what was asked and how the answer is passed on. Other tests
 * work with real temporary files, real child processes and the event loop. Settings and
 * environment variables outlive a single test, so the test that changes them tidies up at its end.
 */
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <csignal>

#include "common/core/modBetriebsystem.h"
#include "common/core/modDesktop1.h"
#include "common/core/modDesktop3.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "platform/WallpaperSetter.h"
#include "TestSupport.h"
#include "fakes/FakeProcessRunner.h"
#include "fakes/FakeShell.h"
#include "fakes/FakeWallpaperSetter.h"
#include "fakes/MemorySettingsStore.h"

using namespace modDesktop3;

// The path is cut after its last "/", which stays with the folder, so folder and file name joined
// give the path again. Without a "/" everything is file name.
TEST(PathProcedures, PartsOfAPath)
{
    const struct {
        const char *path, *fileName, *folder;
    } cases[] = {
        {"/home/u/Fotos/x.jpg", "x.jpg", "/home/u/Fotos/"},
        {"x.jpg", "x.jpg", ""},
        {"/home/u/Fotos/", "", "/home/u/Fotos/"},
        {"/x.jpg", "x.jpg", "/"},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FileNameFromPath(QString::fromUtf8(c.path)), QString::fromUtf8(c.fileName)) << c.path;
        EXPECT_EQ(FolderFromPath(QString::fromUtf8(c.path)), QString::fromUtf8(c.folder)) << c.path;
    }
}

// The last part counts as a folder whether or not a "/" follows, whereas FolderFromPath would cut
// off a last part that has none.
TEST(PathProcedures, LastFolderName)
{
    const std::pair<const char *, const char *> cases[] = {
        {"/home/u/Fotos/Sommer/", "Sommer"},
        {"/home/u/Größe 2/", "Größe 2"},
        {"/Fotos/", "Fotos"},
        {"/home/u/Sommer", "Sommer"},  // without its final "/" it still names the folder
        {"/", ""},                     // the root has no name
        {"", ""},
    };
    for (const auto &[path, name] : cases)
        EXPECT_EQ(LastFolderName(QString::fromUtf8(path)), QString::fromUtf8(name)) << path;
}

TEST(SystemProcedures, NewGuidTextForm)
{
    // Upper-case digits in groups of 8, 4, 4, 4 and 12, joined by underscores instead of the usual
    // hyphens. With 32 digits, 4 underscores and 2 braces the text has 38 characters.
    static const QRegularExpression form(
        QStringLiteral("^\\{[0-9A-F]{8}_[0-9A-F]{4}_[0-9A-F]{4}_[0-9A-F]{4}_[0-9A-F]{12}\\}$"));
    QSet<QString> seen;
    for (int i = 0; i < 50; ++i) {
        const QString guid = NewGuidText();
        EXPECT_EQ(guid.size(), 38);
        EXPECT_TRUE(form.match(guid).hasMatch()) << guid.toStdString();
        seen.insert(guid);
    }
    // A set keeps equal texts only once, so a single repetition would leave fewer than 50.
    EXPECT_EQ(seen.size(), 50);
}

TEST(SystemProcedures, ComputerNameAndShortPathName)
{
    EXPECT_EQ(ComputerName(), QSysInfo::machineHostName());
    // The comparison above would also hold if both names were empty; this rules that out.
    EXPECT_FALSE(ComputerName().trimmed().isEmpty());

    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/mit Leerzeichen.jpg");
    TestSupport::writeBytes(file, "x");
    // An existing file or folder comes back unchanged, with its blank and its final "/". A missing
    // one gives an empty text.
    EXPECT_EQ(modBetriebsystem::ShortPathName(file), file);
    EXPECT_EQ(modBetriebsystem::ShortPathName(dir.path() + u'/'), dir.path() + u'/');
    EXPECT_EQ(modBetriebsystem::ShortPathName(dir.path() + QStringLiteral("/fehlt.jpg")), QString());
    EXPECT_EQ(modBetriebsystem::ShortPathName(QString()), QString());
}

// Waiting keeps the window alive, ends, gives up after its time-out and refuses to nest.
TEST(WaitForProcess, EndsKeepsEventsRunningAndTimesOut)
{
    LinuxProcessRunner runner;
    QTemporaryDir flags;
    // This file is the signal between test and child: the shell loops until it exists, and only
    // the timer below writes it. If the wait held up the events, the child would never end and the
    // wait would run into its time-out.
    const QString seen = flags.filePath(QStringLiteral("seen"));
    // The program runs until the events below have run during the wait.
    qint64 pid = 0;
    // With "sh -c" the first argument after the script becomes $0, so the path reaches the script
    // without being quoted into it.
    ASSERT_TRUE(runner.startDetached(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while [ ! -e \"$0\" ]; do sleep 0.02; done"), seen},
                                     QString(), &pid));
    int ticks = 0;
    bool nestedTried = false;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // Both conditions must hold before the child may end. Otherwise it could be gone before
        // the nested wait was tried, and there would be nothing to refuse.
        if (++ticks >= 5 && nestedTried)
            TestSupport::writeBytes(seen, "1");
    });
    ticker.start(20);
    // A second wait started from an event handler during the first is refused.
    ProcessResult nested;
    // This fires inside the outer wait below, which runs the events. The nested call has to return
    // at once with Busy, because the outer wait cannot go on until this handler is done.
    QTimer::singleShot(50, [&] {
        nested = WaitForProcess(pid, runner);
        nestedTried = true;
    });
    // The minute is only an upper limit; the child normally ends soon after the fifth tick, at
    // about 100 ms.
    const ProcessResult done = WaitForProcess(pid, runner, 60000);
    EXPECT_EQ(done.status, ProcessStatus::Finished);
    EXPECT_GE(ticks, 5);
    EXPECT_EQ(nested.status, ProcessStatus::Busy);

    qint64 slow = 0;
    // It would outlast the test: a wait for its end would hang.
    ASSERT_TRUE(runner.startDetached(QStringLiteral("sleep"), {QStringLiteral("600")}, QString(), &slow));
    // After 300 ms the child is still asleep, so the wait gives up. The child is then ended by
    // signal, or it would run on for ten minutes.
    EXPECT_EQ(WaitForProcess(slow, runner, 300).status, ProcessStatus::TimedOut);
    ::kill(pid_t(slow), SIGTERM);

    // Process number 0, the value pid and slow start with above, is reported as a program that did
    // not start.
    EXPECT_EQ(WaitForProcess(0, runner).status, ProcessStatus::FailedToStart);
}

TEST(WaitForProcess, WaitsThroughTheRunnerWithItsTimeOut)
{
    FakeProcessRunner fake;
    // No process with this number is needed: the fake only notes which one it was asked to wait
    // for.
    WaitForProcess(4711, fake);
    EXPECT_EQ(fake.waitedPids, QList<qint64>{4711});
}

TEST(ShellProcedures, CreateShortcutSplitsItsArguments)
{
    FakeShell shell;
    // The arguments go in as one text and must arrive as a list. The quotes keep the blank inside
    // the file name and are themselves removed, which leaves two entries.
    EXPECT_TRUE(CreateShortcut(QStringLiteral("/usr/bin/dawnshift"), QStringLiteral("/tmp/x/Dawnshift.desktop"),
                               QStringLiteral("\"/home/u/Mein Bild.jpg\" 25"), QStringLiteral("Hintergrund"),
                               QStringLiteral("/home/u/"), QStringLiteral("CTRL+ALT+D"), shell));
    ASSERT_EQ(shell.shortcuts.size(), 1);
    const ShortcutSpec &entry = shell.shortcuts.first().second;
    EXPECT_EQ(shell.shortcuts.first().first, QStringLiteral("/tmp/x/Dawnshift.desktop"));
    EXPECT_EQ(entry.target, QStringLiteral("/usr/bin/dawnshift"));
    EXPECT_EQ(entry.arguments, (QStringList{QStringLiteral("/home/u/Mein Bild.jpg"), QStringLiteral("25")}));
    EXPECT_EQ(entry.description, QStringLiteral("Hintergrund"));
    EXPECT_EQ(entry.workingDirectory, QStringLiteral("/home/u/"));

    // From here the fake shell refuses, and the procedure has to hand that on as false.
    shell.answer = false;
    EXPECT_FALSE(CreateShortcut(QStringLiteral("/usr/bin/x"), QStringLiteral("/tmp/x/y.desktop"), {}, {}, {}, {}, shell));
    EXPECT_FALSE(CreateShortcut(QString(), QStringLiteral("/tmp/x/y.desktop"), {}, {}, {}, {}, shell));
}

TEST(ShellProcedures, GetAssociatedProgram)
{
    FakeShell shell;
    shell.associated = QStringLiteral("/usr/bin/eog");
    EXPECT_EQ(GetAssociatedProgram(QStringLiteral("/home/u/a.jpg"), shell), QStringLiteral("/usr/bin/eog"));
    // A program is its own "associated program": that counts as none.
    shell.associated = QStringLiteral("/Home/U/Tool");
    // The two paths differ only in upper and lower case and still count as the same program.
    EXPECT_EQ(GetAssociatedProgram(QStringLiteral("/home/u/tool"), shell), QString());
    shell.associated.clear();
    EXPECT_EQ(GetAssociatedProgram(QStringLiteral("/home/u/a.xyz"), shell), QString());
}

TEST(ShellProcedures, HelpPagesOfAProgram)
{
    // The program is named "Hilfetest" in the calls below, but its help folder is in lower case.
    // The pages are real files below the program folder.
    const QString folder = ProgramFolder::path() + QStringLiteral("help/hilfetest/");
    QDir().mkpath(folder);
    TestSupport::writeBytes(folder + QStringLiteral("index.html"), "<html></html>");
    TestSupport::writeBytes(folder + QStringLiteral("Suche.html"), "<html></html>");
    // This page really exists one level above the help folder. Without it, "../geheim" would fall
    // back to index.html merely because the file was missing, and the case would show nothing.
    TestSupport::writeBytes(ProgramFolder::path() + QStringLiteral("help/geheim.html"), "<html></html>");
    const std::pair<const char *, const char *> cases[] = {
        {"", "index.html"},
        {"Suche", "Suche.html"},
        {"Suche.html", "Suche.html"},
        {"Fehlt", "index.html"},
        {"../geheim", "index.html"},  // a topic never leaves the program's help folder
    };
    // A topic may come with or without its ending; an empty or unknown one leads to the index
    // page.
    for (const auto &[topic, page] : cases)
        EXPECT_EQ(HelpPagePath(QStringLiteral("Hilfetest"), QString::fromUtf8(topic)), folder + QString::fromUtf8(page))
            << topic;
    EXPECT_EQ(HelpPagePath(QStringLiteral("OhneHilfe"), QStringLiteral("Suche")), QString());

    FakeShell shell;
    EXPECT_TRUE(ShowHelp(QStringLiteral("Suche"), shell, QStringLiteral("Hilfetest")));
    EXPECT_FALSE(ShowHelp(QString(), shell, QStringLiteral("OhneHilfe")));
    // One entry for two calls: the program without help pages got false and nothing was opened for
    // it.
    EXPECT_EQ(shell.calls, QStringList{QStringLiteral("openDocument ") + folder + QStringLiteral("Suche.html")});
}

TEST(ActiveDesktopSetWallpaper, AnswersWhatTheDesktopSaid)
{
    FakeWallpaperSetter setter;
    EXPECT_TRUE(modDesktop1::ActiveDesktopSetWallpaper(QStringLiteral("/home/u/a b.jpg"), setter));
    setter.answer = false;
    EXPECT_FALSE(modDesktop1::ActiveDesktopSetWallpaper(QStringLiteral("/home/u/c.jpg"), setter));
    // Both paths reach the setter in order and unchanged, the refused one included.
    EXPECT_EQ(setter.paths, (QStringList{QStringLiteral("/home/u/a b.jpg"), QStringLiteral("/home/u/c.jpg")}));
}

TEST(ActiveDesktopSetWallpaper, ThroughTheUsersCommand)
{
    // The variable is removed for the length of this test and put back at the end if it had a
    // value.
    const QByteArray oldBackend = qgetenv("SUITE_WALLPAPER_BACKEND");
    qunsetenv("SUITE_WALLPAPER_BACKEND");
    TestSupport::FakeCommands commands;
    // Two commands to choose from by the setting: the first succeeds, the second ends with exit
    // code 1.
    commands.add(QStringLiteral("setzen"), 0);
    commands.add(QStringLiteral("scheitern"), 1);
    QTemporaryDir dir;
    const QString picture = dir.path() + QStringLiteral("/Mein Bild.jpg");
    TestSupport::writeBytes(picture, QByteArray(100, 'x'));
    MemorySettingsStore settings(QStringLiteral("Raderuzado"));
    settings.setValue(WallpaperSetter::CommandKey, QStringLiteral("setzen --modus zoom"));
    EXPECT_TRUE(modDesktop1::ActiveDesktopSetWallpaper(picture, &settings));
    // The setting is split at its blanks and the picture is added as the last argument. The blank
    // in the picture's own name does not split it.
    EXPECT_EQ(commands.argsOf(QStringLiteral("setzen")), (QStringList{QStringLiteral("--modus"), QStringLiteral("zoom"), picture}));
    settings.setValue(WallpaperSetter::CommandKey, QStringLiteral("scheitern"));
    EXPECT_FALSE(modDesktop1::ActiveDesktopSetWallpaper(picture, &settings));
    // A file that is not there is refused before any command runs.
    settings.setValue(WallpaperSetter::CommandKey, QStringLiteral("setzen"));
    EXPECT_FALSE(modDesktop1::ActiveDesktopSetWallpaper(dir.path() + QStringLiteral("/fehlt.jpg"), &settings));
    // Still the three arguments of the first call. Another run would have been given the bare
    // command and the missing file instead.
    EXPECT_EQ(commands.argsOf(QStringLiteral("setzen")).size(), 3);
    // The stored values are shared between stores, so they are cleared for the tests that follow.
    MemorySettingsStore::clearAll();
    if (!oldBackend.isEmpty())
        qputenv("SUITE_WALLPAPER_BACKEND", oldBackend);
}
