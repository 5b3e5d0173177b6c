// The start-up changer's settings: the interval input, the options, the autostart entry
// and F5's picture number.
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "platform/DesktopEntry.h"
#include "platform/ProcessRunner.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "raderuzado/core/RaderuzadoSettings.h"
#include "raderuzado/core/StartupChanger.h"
#include "TestSupport.h"
#include "fakes/FakeProcessRunner.h"
#include "fakes/FakeShell.h"
#include "fakes/MemorySettingsStore.h"

using namespace StartupChanger;

// Only an answer that is exactly "1" after trimming is raised to 2. "01" and "1.0" give 1, so this
// rule looks at the text and not at the number. Other answers go by their leading number, with
// halves rounded to even: 2.5 gives 2 and 3.5 gives 4. A blank answer gives no value, which is not
// the same as 0: "abc" gives 0, the entry that switches the interval off.
TEST(StartupChanger, IntervalInput)
{
    struct Case
    {
        const char *answer;
        std::optional<int> interval;
    };
    const Case cases[] = {
        {"", std::nullopt},  // Exit
        {"   ", std::nullopt},
        {"1", 2},
        {" 1 ", 2},
        {"01", 1},
        {"1.0", 1},
        {"2.5", 2},
        {"3.5", 4},
        {"600", 600},
        {"90 Sekunden", 90},
        {"abc", 0},
        {"0", 0},
        {"-30", -30},
        {"99999999999", 2147483647},
    };
    for (const Case &c : cases)
        EXPECT_EQ(intervalFromAnswer(QString::fromUtf8(c.answer)), c.interval) << c.answer;
    EXPECT_EQ(intervalPrompt(),
              QStringLiteral("Nach Ablauf welcher Zeitspanne (Sek.) soll das Wallpaper gewechselt werden?\r\n\r\n"
                             "(Nur der Eintrag 0 schaltet den Intervall wieder ab!)"));
    EXPECT_EQ(intervalOffNotice().prompt, QStringLiteral("Der Intervall ist ausgeschaltet"));
    EXPECT_EQ(intervalOffNotice().style, 1);
}

// The second argument is the interval in force until now. It comes back when the stored text is no
// number: "oft" with 45 gives 45, so a damaged entry does not switch a running interval off.
TEST(StartupChanger, StoredIntervalThatIsNoNumberKeepsThePrevious)
{
    MemorySettingsStore::clearAll();
    MemorySettingsStore store(QStringLiteral("Raderuzado"));
    RaderuzadoSettings settings(store, QStringLiteral("/p/"));
    EXPECT_EQ(storedInterval(settings, 0), 0);
    store.setValue(QStringLiteral("Intervall"), QStringLiteral("300"));
    EXPECT_EQ(storedInterval(settings, 0), 300);
    store.setValue(QStringLiteral("Intervall"), QStringLiteral("oft"));
    EXPECT_EQ(storedInterval(settings, 45), 45);
}

// toggle takes the present state from the caller, stores the opposite and returns it. The same run
// is made for three keys, as each has to be written with "True" and "False".
TEST(StartupChanger, ToggleRunTwiceRestoresTheStoredText)
{
    MemorySettingsStore::clearAll();
    MemorySettingsStore store(QStringLiteral("Raderuzado"));
    RaderuzadoSettings settings(store, QStringLiteral("/p/"));
    for (const QString &key : {BildZufaelligKey, MinimierenVorWallpaperKey, RegisterMonatParameterKey}) {
        EXPECT_TRUE(toggle(settings, key, false));
        EXPECT_EQ(store.value(key, QString()), QStringLiteral("True"));
        EXPECT_FALSE(toggle(settings, key, true));
        EXPECT_EQ(store.value(key, QString()), QStringLiteral("False"));
    }
}

// The fake runner only records what it is asked to start, so no process runs. The folder passed in
// does not exist, and the program is still called by its bare name and detached from the caller.
TEST(StartupChanger, DawnshiftIsStartedWithoutArguments)
{
    FakeProcessRunner runner;
    EXPECT_TRUE(startDawnshift(runner, QStringLiteral("/nirgends/")));
    ASSERT_EQ(runner.calls.size(), 1);
    EXPECT_EQ(runner.calls[0].program, QStringLiteral("dawnshift"));
    EXPECT_TRUE(runner.calls[0].arguments.isEmpty());
    EXPECT_TRUE(runner.calls[0].detached);
}

// Goes the whole way: writes the entry, reads it back and runs its Exec line, so a wrongly quoted
// path would show up as a failed start and not only as a different text.
TEST(StartupChanger, AutostartEntryStartsDawnshiftFoundOnPath)
{
    TestSupport::FakeCommands commands;
    commands.add(QStringLiteral("dawnshift"), 0, QStringLiteral("touch '%1/ran'").arg(commands.dir()));
    QTemporaryDir program;
    XdgShell shell;
    ASSERT_TRUE(createAutostart(shell, program.path() + u'/'));
    const QString entry = Shell::autostartPath(QStringLiteral("dawnshift"));
    ASSERT_TRUE(QFileInfo::exists(entry));
    const QByteArray text = TestSupport::readBytes(entry);
    EXPECT_EQ(DesktopEntry::value(text, QStringLiteral("Name")), QStringLiteral("Dawnshift"));
    EXPECT_EQ(DesktopEntry::value(text, QStringLiteral("Comment")), QStringLiteral("Dawnshift"));
    // The folder was passed with a slash at the end, but the entry holds it without one.
    EXPECT_EQ(DesktopEntry::value(text, QStringLiteral("Path")), program.path());
    // The Exec line names Dawnshift by its full path: beside our executable when it was
    // built there, else the one on PATH.
    const QStringList exec = DesktopEntry::splitExec(DesktopEntry::value(text, QStringLiteral("Exec")));
    ASSERT_EQ(exec, QStringList{commands.dir() + QStringLiteral("/dawnshift")});
    // The first part of the split line is the program and the others are its arguments.
    QProcess run;
    run.start(exec.first(), exec.mid(1));
    ASSERT_TRUE(run.waitForFinished(30000));
    EXPECT_EQ(run.exitCode(), 0);
    EXPECT_TRUE(QFileInfo::exists(commands.dir() + QStringLiteral("/ran")));

    // A second run replaces the entry.
    EXPECT_TRUE(createAutostart(shell, program.path() + u'/'));
}

TEST(StartupChanger, NoAutostartEntryWithoutDawnshift)
{
    const QByteArray oldPath = qgetenv("PATH");
    // With no folder to search, Dawnshift cannot be found. The checks up to the restoring of PATH
    // are EXPECT, so that a failure does not end the test early and leave later ones without their
    // commands.
    qputenv("PATH", "/nonexistent");
    qputenv("SUITE_PROGRAM_DIR", "");  // not the Dawnshift built beside the tests either
    FakeShell shell;
    EXPECT_FALSE(createAutostart(shell, QStringLiteral("/p/")));
    // The search for the program comes before the shell is used, so when it fails nothing has been
    // written.
    EXPECT_TRUE(shell.calls.isEmpty());
    qputenv("PATH", oldPath);
    qunsetenv("SUITE_PROGRAM_DIR");
    EXPECT_EQ(autostartQuestion().style, 12);
    EXPECT_EQ(autostartQuestion().prompt, QStringLiteral("Verknüpfung im Autostartordner anlegen ?"));
    EXPECT_EQ(autostartFailed().prompt, QStringLiteral("Fehler beim der Erstellen einer Verknüpfung im Autostart-Ordner!"));
}

// A stored number from 1 up to the row count is taken over, and 2.5 counts as 2. Zero, a negative
// number or text without a number keeps the current number, raised to 1 if that is 0. BildAnzahl
// has a value only when the stored number was beyond the list: 21 with 20 rows gives number 1 and
// BildAnzahl 20, and with an empty list 5 gives 1 and 0.
TEST(StartupChanger, DawnshiftNumberRule)
{
    struct Case
    {
        const char *stored;  // nullptr: absent
        int current;
        int rows;
        int expected;
        std::optional<int> bildAnzahl;
    };
    const Case cases[] = {
        {"12", 3, 20, 12, std::nullopt},
        {"20", 3, 20, 20, std::nullopt},  // Dawnshift showed the last picture
        {"21", 3, 20, 1, 20},             // one beyond the list: back to 1
        {nullptr, 3, 20, 1, std::nullopt},  // absent counts as 1
        {"0", 7, 20, 7, std::nullopt},    // 0 keeps the current number
        {"0", 0, 20, 1, std::nullopt},    // ... and 0 becomes 1
        {"-4", 5, 20, 5, std::nullopt},
        {"abc", 0, 20, 1, std::nullopt},
        {"2.5", 9, 20, 2, std::nullopt},
        {"5", 3, 0, 1, 0},                // empty list
    };
    for (const Case &c : cases) {
        // An absent entry must stay distinct from one that holds no number: with the current
        // number 7, absent gives 1 but "0" gives 7.
        const std::optional<QString> stored = c.stored ? std::optional<QString>(QString::fromUtf8(c.stored)) : std::nullopt;
        const PictureNumber n = dawnshiftNumber(stored, c.current, c.rows);
        EXPECT_EQ(n.AktuelleBildNr, c.expected) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(n.BildAnzahl, c.bildAnzahl) << (c.stored ? c.stored : "absent");
    }
}

TEST(StartupChanger, TheRealRunnerStartsDawnshiftFromPath)
{
    TestSupport::FakeCommands commands;
    commands.add(QStringLiteral("dawnshift"), 0, QStringLiteral("touch '%1/ran'").arg(commands.dir()));
    ASSERT_EQ(ProcessRunner::findProgram(QStringLiteral("dawnshift")), commands.dir() + QStringLiteral("/dawnshift"));
    LinuxProcessRunner runner;
    QTemporaryDir program;
    ASSERT_TRUE(startDawnshift(runner, program.path() + u'/'));
    // The program runs detached and there is no process object to wait for, so the test looks for
    // the file it leaves behind, for 30 seconds at the longest.
    const QDeadlineTimer deadline(30000);
    while (!QFileInfo::exists(commands.dir() + QStringLiteral("/ran")) && !deadline.hasExpired())
        QThread::msleep(20);  // a look at the file every 20 ms
    EXPECT_TRUE(QFileInfo::exists(commands.dir() + QStringLiteral("/ran")));
}
