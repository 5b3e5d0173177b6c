// The real program in its own processes: the end by SIGTERM and the second start.
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <csignal>
#include <sys/resource.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "ProgramHome.h"
#include "TestSupport.h"

using TestSupport::readBytes;
using TestSupport::writeBytes;

TEST(RaderuzadoProcess, SigtermSavesTheListAndTheWindowState)
{
    ProgramHome home;
    const QByteArray list = readBytes(home.listFile());
    auto p = home.start();
    ASSERT_TRUE(home.waitUntilRunning(*p)) << p->readAllStandardError().toStdString();
    QFile::remove(home.listFile());  // only a save can bring it back
    ::kill(pid_t(p->processId()), SIGTERM);
    ASSERT_TRUE(endsWithin(*p, 60000));
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0);
    EXPECT_EQ(readBytes(home.listFile()), list);
    const QByteArray settings = readBytes(home.settingsFile());
    for (const char *key : {"WindowState=0", "FormWidth=", "FormHeight=", "ScrollLeft=", "BildChangeNr="})
        EXPECT_TRUE(settings.contains(key)) << key;
}

TEST(RaderuzadoProcess, ASecondStartEndsAtOnceAndTouchesNothing)
{
    ProgramHome home;
    auto first = home.start();
    ASSERT_TRUE(home.waitUntilRunning(*first)) << first->readAllStandardError().toStdString();
    const QByteArray list = readBytes(home.listFile());
    const QByteArray settings = readBytes(home.settingsFile());

    auto second = home.start({QStringLiteral("abend")});
    ASSERT_TRUE(endsWithin(*second, 60000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_TRUE(QString::fromLocal8Bit(second->readAllStandardError()).contains(QStringLiteral("Raderuzado läuft bereits!")));
    EXPECT_EQ(readBytes(home.listFile()), list);
    EXPECT_EQ(readBytes(home.settingsFile()), settings);
    EXPECT_EQ(first->state(), QProcess::Running);

    ::kill(pid_t(first->processId()), SIGTERM);
    ASSERT_TRUE(endsWithin(*first, 60000));
    EXPECT_EQ(readBytes(home.listFile()), list);
}

TEST(RaderuzadoProcess, AListThatFailedToLoadSurvivesTheEnd)
{
    ProgramHome home;
    const QByteArray broken = "7\r\nBildgruppe\r\n";
    writeBytes(home.listFile(), broken);
    auto p = home.start();
    ASSERT_TRUE(home.waitUntilRunning(*p)) << p->readAllStandardError().toStdString();
    ::kill(pid_t(p->processId()), SIGTERM);
    ASSERT_TRUE(endsWithin(*p, 60000));
    EXPECT_EQ(readBytes(home.listFile()), broken);
    const QString errors = QString::fromLocal8Bit(p->readAllStandardError());
    EXPECT_TRUE(errors.contains(QStringLiteral("lvw_ReadData_Error"))) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("lvw_WriteData_Error"))) << errors.toStdString();
}

// The disk fills while Raderuzado runs: the end cannot save the list, so the list on
// disk keeps every byte and the end says why.
TEST(RaderuzadoProcess, AFullDiskKeepsTheListThroughTheEnd)
{
    ProgramHome home;
    const QByteArray list = readBytes(home.listFile());  // a few entries, well under any write buffer
    // Ignored here, ignored in the program: a write past the limit then fails with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    auto p = home.start();
    ASSERT_TRUE(home.waitUntilRunning(*p)) << p->readAllStandardError().toStdString();
    const rlimit full{10, 10};
    ASSERT_EQ(::prlimit(pid_t(p->processId()), RLIMIT_FSIZE, &full, nullptr), 0);
    ::kill(pid_t(p->processId()), SIGTERM);
    ASSERT_TRUE(endsWithin(*p, 10000));
    EXPECT_EQ(readBytes(home.listFile()), list);
    EXPECT_EQ(QDir(home.pictures()).entryList({QStringLiteral("Wallpaper*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Wallpaper.ini")});
    const QString errors = QString::fromLocal8Bit(p->readAllStandardError());
    EXPECT_TRUE(errors.contains(QStringLiteral("lvw_WriteData_Error"))) << errors.toStdString();
}
