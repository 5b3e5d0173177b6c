// The dawnshift program itself, with a settings folder and a picture folder of its own and
// the command wallpaper back-end: one change and the end, or resident and steered by later
// starts.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "dawnshift/core/PassMoment.h"
#include "DawnshiftTestUtil.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"

namespace {

const QString kSetter = QStringLiteral("setwall");

struct ProgramFixture : ::testing::Test
{
    TestSupport::FakeCommands commands;
    QTemporaryDir dir;
    QString pictures = dir.path() + QStringLiteral("/Bilder/");

    ProgramFixture()
    {
        commands.add(kSetter);
        QFile::remove(SettingsStore::filePath(QStringLiteral("Raderuzado")));
        IniSettingsStore raderuzado(QStringLiteral("Raderuzado"));
        raderuzado.setValue(QStringLiteral("PfadBildOrdner"), pictures);
        raderuzado.setValue(QStringLiteral("WallpaperBefehl"), commands.dir() + u'/' + kSetter);
    }

    void setSetting(const QString &key, const QString &value)
    {
        IniSettingsStore raderuzado(QStringLiteral("Raderuzado"));
        raderuzado.setValue(key, value);
    }
    QString setting(const QString &key)
    {
        IniSettingsStore raderuzado(QStringLiteral("Raderuzado"));
        return raderuzado.value(key, QStringLiteral("(fehlt)"));
    }
    QStringList wallpapers() const { return commands.argsOf(kSetter); }

    // A place where no day period begins in the next half hour: at such a start the program
    // changes at once and then waits out the minute, whatever its interval.
    void placeWithoutADayPeriodStartSoon()
    {
        const QDateTime now = QDateTime::currentDateTime();
        const double latitude = 51.1634;
        for (int hours : {0, 1, -1, 2, -2, 3}) {
            const double longitude = 10.4477 + 15.0 * hours;
            bool soon = false;
            for (const QDate &day : {now.date(), now.date().addDays(1)}) {
                for (const QString &start : PassMoment::dayPeriodStarts(longitude, latitude, day)) {
                    const qint64 ahead = now.secsTo(QDateTime(day, QTime::fromString(start, QStringLiteral("HH:mm"))));
                    soon = soon || (ahead > -120 && ahead < 1800);
                }
            }
            if (!soon) {
                setSetting(QStringLiteral("Laengengrad"), QString::number(longitude));
                setSetting(QStringLiteral("Breitengrad"), QString::number(latitude));
                return;
            }
        }
        FAIL() << "no place without a day period start soon";
    }
    // Waits until the resident program has run `count` more passes: each pass moves the
    // stored number on, paused or not.
    bool waitForPasses(int count)
    {
        QString last = setting(QStringLiteral("BildChangeNr"));
        int seen = 0;
        return QTest::qWaitFor(
            [&] {
                const QString now = setting(QStringLiteral("BildChangeNr"));
                if (now != last) {
                    last = now;
                    ++seen;
                }
                return seen >= count;
            },
            60000);
    }

    static QProcessEnvironment environment()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();  // the tests' own XDG folders
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("SUITE_WALLPAPER_BACKEND"), QStringLiteral("command"));
        return env;
    }
    // Runs dawnshift with the arguments to its end; its exit code, or -1 when it did not end.
    static int runToEnd(const QStringList &arguments, int timeoutMs = 60000)
    {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(QStringLiteral(DAWNSHIFT_EXE), arguments);
        if (!p.waitForFinished(timeoutMs)) {
            p.kill();
            p.waitForFinished();
            return -1;
        }
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
};

}  // namespace

TEST_F(ProgramFixture, WithoutAnIntervalChangesOnceAndEnds)
{
    DawnshiftTest::makeFixtureFolder(pictures, true);
    // After entry 4 (unticked "Kurz.jpg") comes "Fehlt 2.jpg", whose empty code fits at any time.
    setSetting(QStringLiteral("BildChangeNr"), QStringLiteral("4"));
    EXPECT_EQ(runToEnd({}), 0);
    EXPECT_EQ(wallpapers(), QStringList{pictures + QStringLiteral("Fehlt 2.jpg")});
    EXPECT_EQ(setting(QStringLiteral("BildChangeNr")), QStringLiteral("5"));
    EXPECT_EQ(setting(QStringLiteral("Intervall")), QStringLiteral("(fehlt)"));  // only the tray commands write it

    // A threshold in quotes waits like the bare number; an idle-enough machine goes on.
    setSetting(QStringLiteral("BildChangeNr"), QStringLiteral("4"));
    EXPECT_EQ(runToEnd({QStringLiteral("\"101\"")}), 0);
    EXPECT_EQ(wallpapers().size(), 2);
    // A threshold no load can go below means no wait.
    EXPECT_EQ(runToEnd({QStringLiteral("0")}), 0);
    EXPECT_EQ(wallpapers().size(), 3);
    EXPECT_EQ(QDir(pictures).entryList({QStringLiteral("temp.bmp")}), QStringList());
}

TEST_F(ProgramFixture, ResidentChangesOnTimeAndEndsOnQuit)
{
    QDir().mkpath(pictures);
    QByteArray list = "3\r\nBildgruppe\r\n1\r\n";
    for (const char *name : {"a.jpg", "b.jpg", "c.jpg"})
        list += QByteArray("\t") + name + "\tOO00\t\t1\r\n";
    TestSupport::writeBytes(pictures + QStringLiteral("Wallpaper.ini"), list);
    DawnshiftTest::writePicture(pictures + QStringLiteral("a.jpg"), QSize(5000, 2500));  // larger than 4K
    DawnshiftTest::writePicture(pictures + QStringLiteral("b.jpg"), QSize(64, 48));
    DawnshiftTest::writePicture(pictures + QStringLiteral("c.jpg"), QSize(64, 48));
    setSetting(QStringLiteral("Intervall"), QStringLiteral("1"));
    setSetting(QStringLiteral("BildChangeNr"), QStringLiteral("0"));
    placeWithoutADayPeriodStartSoon();

    QProcess dawnshift;
    dawnshift.setProcessEnvironment(environment());
    dawnshift.start(QStringLiteral(DAWNSHIFT_EXE), {});
    ASSERT_TRUE(dawnshift.waitForStarted());

    // The large picture through a copy in the cache, kept while it is the wallpaper.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wallpapers().isEmpty(); }, 30000));
    const QString copy = wallpapers().first();
    EXPECT_TRUE(copy.startsWith(ProgramFolder::cachePath()));
    EXPECT_EQ(DawnshiftTest::pictureSize(copy), QSize(3840, 1920));
    // About every two seconds the next picture; the copy goes once it is replaced.
    EXPECT_TRUE(QTest::qWaitFor([&] { return wallpapers().size() >= 3; }, 60000));
    const QStringList first = wallpapers();
    ASSERT_GE(first.size(), 3);
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_EQ(first[1], pictures + QStringLiteral("b.jpg"));
    EXPECT_EQ(first[2], pictures + QStringLiteral("c.jpg"));

    // A second plain start finds it running and ends.
    EXPECT_EQ(runToEnd({}), 0);
    EXPECT_EQ(dawnshift.state(), QProcess::Running);

    // Paused, the passes go on but set nothing; resumed, it changes again. (A change already
    // under way when the command came is over by the next pass.)
    EXPECT_EQ(runToEnd({QStringLiteral("pause")}), 0);
    ASSERT_TRUE(waitForPasses(1));
    const qsizetype paused = wallpapers().size();
    ASSERT_TRUE(waitForPasses(2));
    EXPECT_EQ(wallpapers().size(), paused);
    EXPECT_EQ(runToEnd({QStringLiteral("pause")}), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return wallpapers().size() > paused; }, 60000));

    // "quit" from a later start ends it cleanly, saving the interval and the number.
    EXPECT_EQ(runToEnd({QStringLiteral("quit")}), 0);
    ASSERT_TRUE(dawnshift.waitForFinished(30000));
    EXPECT_EQ(dawnshift.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(dawnshift.exitCode(), 0);
    EXPECT_EQ(setting(QStringLiteral("Intervall")), QStringLiteral("1"));
    const QString last = QFileInfo(wallpapers().last()).fileName();
    const QString expected = last.startsWith(QStringLiteral("dawnshift-")) ? QStringLiteral("1")
                             : last == u"b.jpg"                           ? QStringLiteral("2")
                                                                          : QStringLiteral("3");
    EXPECT_EQ(setting(QStringLiteral("BildChangeNr")), expected);

    // Nothing runs any more to take a command.
    EXPECT_EQ(runToEnd({QStringLiteral("next")}), 1);
}
