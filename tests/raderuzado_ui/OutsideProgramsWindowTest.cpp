// The associated program, Glassfold and the backup command.
#include "CollectionCommandsFixture.h"
#include "platform/ProcessRunner.h"
#include "fakes/FakeProcessRunner.h"
#include "fakes/FakeShell.h"

using TestSupport::readBytes;
using TestSupport::writeBytes;

// The runner records program calls instead of starting anything. It can be handed over only after
// `start()`, when the window exists, and before the first command that launches a program.
class OutsidePrograms : public CollectionCommandsFixture
{
protected:
    // The cast gives null if the state holds some other shell, and the test dereferences the
    // result directly.
    FakeShell *fakeShell() const { return dynamic_cast<FakeShell *>(state->shell.get()); }
    FakeProcessRunner runner;
};

TEST_F(OutsidePrograms, AssociatedProgramReadsThePictureListAndGlassfoldTheTabsList)
{
    sampleCollection();
    ASSERT_TRUE(start());
    window->exif().setProcessRunner(&runner);
    lvwBilder()->setSelectedItem(2);
    const QString picture = pictures + lvwBilder()->items().text(2, 1);

    // No program is associated yet, so the command must report that with the bare file name and
    // leave the runner untouched.
    window->programs().mnuAssoProgShow_Click();
    EXPECT_EQ(lastRequest().title, QStringLiteral("frmWallpapers_Ausgabebox_mnuAssoProgShow_Click"));
    EXPECT_EQ(lastRequest().prompt, QStringLiteral("Keine assoziierte Anwendung zu diesem Dateityp ermittelt.\r\n\r\n") +
                                        lvwBilder()->items().text(2, 1));
    EXPECT_TRUE(runner.calls.isEmpty());

    fakeShell()->associated = QStringLiteral("/usr/bin/bildbetrachter");
    // Switching to tab 3 shows that this command still takes its picture from the picture list,
    // whichever tab is in front.
    tabBilder()->setSelectedTab(3);
    window->programs().mnuAssoProgShow_Click();
    ASSERT_EQ(runner.calls.size(), 1);
    EXPECT_EQ(runner.calls[0].program, QStringLiteral("/usr/bin/bildbetrachter"));
    EXPECT_EQ(runner.calls[0].arguments, QStringList{picture});

    // Glassfold: nothing on the folder tab, the picture as its one argument on tab 1.
    tabBilder()->setSelectedTab(4);
    window->programs().mnuGlassfold_Click();
    // The count is still 1, from the associated program; tab 4 added no call.
    EXPECT_EQ(runner.calls.size(), 1);
    tabBilder()->setSelectedTab(1);
    window->programs().mnuGlassfold_Click();
    ASSERT_EQ(runner.calls.size(), 2);
    // Only the end is compared, since the folder in front of the name can differ between machines.
    EXPECT_TRUE(runner.calls[1].program.endsWith(QStringLiteral("glassfold")));
    EXPECT_EQ(runner.calls[1].arguments, QStringList{picture});
}

TEST_F(OutsidePrograms, BackupCopiesTheListStartsTheBackupProgramAndEnds)
{
    TestSupport::FakeCommands commands;
    // The command has to be findable for the backup step to reach the runner, which then merely
    // records it.
    commands.add(QStringLiteral("korvanta"));
    sampleCollection();
    ASSERT_TRUE(start());
    window->exif().setProcessRunner(&runner);
    // The bytes are taken beforehand because the command also closes the window.
    const QByteArray list = readBytes(listFile());
    window->programs().mnuBackup_Click();
    EXPECT_EQ(readBytes(pictures + QStringLiteral("Wallpaper - Kopie.ini")), list);
    ASSERT_EQ(runner.calls.size(), 1);
    EXPECT_TRUE(runner.calls[0].program.endsWith(QStringLiteral("/korvanta")));
    EXPECT_TRUE(runner.calls[0].arguments.isEmpty());
    EXPECT_TRUE(window->isUnloaded());
}

TEST_F(OutsidePrograms, WithoutTheListFileTheOldBackupStaysAndTheUserIsTold)
{
    ASSERT_TRUE(start());
    window->exif().setProcessRunner(&runner);
    // The list is removed after the start, so it is missing at the moment the backup is attempted.
    QFile::remove(listFile());
    writeBytes(pictures + QStringLiteral("Wallpaper - Kopie.ini"), "alt");
    window->programs().mnuBackup_Click();
    ASSERT_FALSE(seam->requests().isEmpty());
    EXPECT_TRUE(seam->requests().first().prompt.contains(QStringLiteral("keine Sicherungskopie")));
    // The earlier copy must keep its three bytes: a failed backup may not truncate or delete the
    // last good one. The window still closes.
    EXPECT_EQ(readBytes(pictures + QStringLiteral("Wallpaper - Kopie.ini")), QByteArray("alt"));
    EXPECT_TRUE(window->isUnloaded());
}
