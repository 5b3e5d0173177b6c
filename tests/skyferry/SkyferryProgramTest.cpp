// The skyferry program itself, started offscreen as Lensdeck starts it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/modDesktop3.h"
#include "FtpTestServer.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "skyferry/core/modFTP.h"
#include "ftp/UploadFolders.h"
#include "SkyferryTestUtil.h"
#include "TestSupport.h"

using namespace SkyferryTest;

namespace {

// The child inherits the XDG folders, so test and program share settings, queue and log. With no
// session bus to reach, the program cannot ask the desktop's keychain and depends on the password
// in the settings file.
QProcessEnvironment programEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();  // the tests' own XDG folders
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), TestSupport::absentSessionBus());
    return env;
}

QStringList logTextsNow() { return logTexts(UploadFolders::logPath()); }

// Lensdeck's FTP settings name this server.
void useServer(const FtpTestServer &server)
{
    // The settings go to a real file because another process reads them. The server must be
    // started first, as address() holds its port. The folder "/" puts uploads directly into
    // server.home(), where the tests look for them.
    IniSettingsStore lensdeck(QStringLiteral("Lensdeck"));
    lensdeck.setValue(QStringLiteral("FTP-Server"), server.address());
    lensdeck.setValue(QStringLiteral("FTP-User"), FtpTestServer::User);
    lensdeck.setValue(QStringLiteral("FTP-Login"),
                      modDesktop3::ScrambleText(FtpTestServer::Password, modDesktop3::ScrambleKey(lensdeck), true));
    lensdeck.setValue(QStringLiteral("FTP-Ordner"), QStringLiteral("/"));
}

// A second start with "quit" ends the running program. A failed assertion here leaves this helper
// but not the test that called it.
void quitSkyferry(QProcess &skyferry)
{
    QProcess quit;
    quit.setProcessEnvironment(programEnvironment());
    quit.start(QStringLiteral(SKYFERRY_EXE), {QStringLiteral("quit")});
    ASSERT_TRUE(quit.waitForFinished(10000));
    ASSERT_TRUE(skyferry.waitForFinished(10000));
}

}  // namespace

TEST(SkyferryProgram, UploadsKeepsFailuresSurvivesTheServerAndEndsOnQuit)
{
    FtpTestServer server;
    ASSERT_TRUE(server.start());
    useServer(server);
    const QString q = UploadFolders::queuePath();
    // Program tests share one queue folder, so files left by an earlier test would be uploaded
    // here too.
    QDir(q).removeRecursively();
    QDir().mkpath(q);
    TestSupport::writeBytes(UploadFolders::logPath(), "01.01.2020 10:00:00 - from the last run\r\n");

    QProcess skyferry;
    skyferry.setProcessEnvironment(programEnvironment());
    skyferry.start(QStringLiteral(SKYFERRY_EXE), {QStringLiteral("--interval"), QStringLiteral("200")});
    ASSERT_TRUE(skyferry.waitForStarted());
    // The program removes the last run's log when it starts. Waiting for that also shows that it
    // is up before the queue is filled.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QFile::exists(UploadFolders::logPath()); }, 30000));

    // What lands in the queue goes up; a file the server refuses stays and is tried again.
    queue(q, QStringLiteral("a.jpg"), sample(30000, 1));
    // The server refuses by name, and this name sorts after a.jpg.
    queue(q, QStringLiteral("zz-refuse.jpg"), sample(10, 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(server.home() + QStringLiteral("/a.jpg")); }, 30000));
    // It is logged once, however often it is tried again.
    const QString refusedStore = QStringLiteral("<- STOR ") + modFTP::temporaryName(QStringLiteral("zz-refuse.jpg"));
    // Uploads travel under a temporary name, so that is the one to count in the server's log.
    // Three attempts must have been made before a single failure line in Skyferry's log proves
    // anything.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.logCount(refusedStore) >= 3; }, 30000));
    EXPECT_EQ(logTextsNow().filter(QStringLiteral("zz-refuse.jpg - Fehler beim Upload der Datei")).size(), 1);
    EXPECT_FALSE(QFile::exists(q + QStringLiteral("a.jpg")));
    EXPECT_TRUE(QFile::exists(q + QStringLiteral("zz-refuse.jpg")));
    // Otherwise its retries would go on and mix with the next part.
    QFile::remove(q + QStringLiteral("zz-refuse.jpg"));

    // The server goes away: the failure is logged, and once it is back the queue empties.
    const int port = server.port();
    server.stop();
    // Skyferry's settings name this port, so no other process may take it while the server is
    // down.
    const PortHold hold{quint16(port)};  // for the server's return
    EXPECT_EQ(hold.port(), port);
    queue(q, QStringLiteral("b.jpg"), sample(20000, 3));
    // The last entry has to be the failure, so an older one does not count. The check for an empty
    // list comes first because last() must not be called on one.
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            const QStringList texts = logTextsNow();
            return !texts.isEmpty() && texts.last().startsWith(QStringLiteral("Online-Verbindung fehlgeschlagen"));
        },
        30000));
    ASSERT_TRUE(server.start(port));
    // A file leaves the queue after its upload, so the copy on the server is complete once this
    // holds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(q + QStringLiteral("b.jpg")); }, 30000));
    EXPECT_EQ(TestSupport::readBytes(server.home() + QStringLiteral("/b.jpg")), sample(20000, 3));

    // A second start with "quit" ends the first.
    QProcess quit;
    quit.setProcessEnvironment(programEnvironment());
    quit.start(QStringLiteral(SKYFERRY_EXE), {QStringLiteral("quit")});
    ASSERT_TRUE(quit.waitForFinished(30000));
    EXPECT_EQ(quit.exitCode(), 0);
    ASSERT_TRUE(skyferry.waitForFinished(30000));
    // A crash also ends the process, so the way it ended is checked apart from its code.
    EXPECT_EQ(skyferry.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(skyferry.exitCode(), 0);

    // Latin-1 gives each byte a character, so reading cannot fail, and the texts searched for are
    // plain ASCII.
    const QString log = QString::fromLatin1(TestSupport::readBytes(UploadFolders::logPath()));
    EXPECT_FALSE(log.contains(QStringLiteral("from the last run")));
    EXPECT_FALSE(log.contains(FtpTestServer::Password));
    EXPECT_TRUE(log.contains(QStringLiteral("b.jpg - Upload erfolgreich")));
}

TEST(SkyferryProgram, EndsOnSigtermAsOnQuit)
{
    // With an empty queue no upload can delay the end, and no server is needed.
    QDir(UploadFolders::queuePath()).removeRecursively();
    QProcess skyferry;
    skyferry.setProcessEnvironment(programEnvironment());
    skyferry.start(QStringLiteral(SKYFERRY_EXE), {QStringLiteral("--interval"), QStringLiteral("200")});
    ASSERT_TRUE(skyferry.waitForStarted());
    // Running and answering: "activate" reaches it.
    QProcess activate;
    activate.setProcessEnvironment(programEnvironment());
    // A started process may not be listening yet, so "activate" is repeated until it ends with
    // code 0. Without this wait the signal could arrive before the program has set up its
    // handling.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            activate.start(QStringLiteral(SKYFERRY_EXE), {QStringLiteral("activate")});
            return activate.waitForFinished(30000) && activate.exitCode() == 0;
        },
        30000));

    skyferry.terminate();  // SIGTERM
    ASSERT_TRUE(skyferry.waitForFinished(30000));
    // Qt reports a process that a signal ended as crashed, so a normal exit shows that the program
    // caught SIGTERM and closed by itself.
    EXPECT_EQ(skyferry.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(skyferry.exitCode(), 0);
}

TEST(SkyferryProgram, KilledDuringAnUploadLeavesNoCutOffPhotoUnderItsName)
{
    // The values are tls, refuseRenameOntoFile and bytesPerSecond. At 40000 bytes a second the
    // 300000 byte photo takes about 7.5 seconds, long enough to be killed midway.
    FtpTestServer server({false, false, 40000});  // 40 kB/s: the upload takes seconds
    ASSERT_TRUE(server.start());
    useServer(server);
    const QString q = UploadFolders::queuePath();
    QDir(q).removeRecursively();
    const QByteArray photo = sample(300000, 7);
    queue(q, QStringLiteral("big.jpg"), photo);
    const QString onServer = server.home() + QStringLiteral("/big.jpg");
    const QString travelling = server.home() + u'/' + modFTP::temporaryName(QStringLiteral("big.jpg"));

    QProcess skyferry;
    skyferry.setProcessEnvironment(programEnvironment());
    skyferry.start(QStringLiteral(SKYFERRY_EXE), {QStringLiteral("--interval"), QStringLiteral("200")});
    ASSERT_TRUE(skyferry.waitForStarted());
    // A file that does not exist yet has size 0 here, so this waits for the first bytes to arrive
    // under the temporary name.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(travelling).size() > 0; }, 20000));
    skyferry.kill();  // SIGKILL: no chance to clean up
    ASSERT_TRUE(skyferry.waitForFinished(10000));

    // The final name appears with the rename after a full upload, so a kill before that leaves
    // just the shorter temporary file. The queued photo must be untouched, as it is the only whole
    // copy.
    EXPECT_FALSE(QFile::exists(onServer));
    EXPECT_LT(QFileInfo(travelling).size(), photo.size());
    EXPECT_EQ(TestSupport::readBytes(q + QStringLiteral("big.jpg")), photo);

    // The next run sends it whole and leaves nothing half-done behind.
    skyferry.start(QStringLiteral(SKYFERRY_EXE), {QStringLiteral("--interval"), QStringLiteral("200")});
    ASSERT_TRUE(skyferry.waitForStarted());
    // The whole photo is sent again at the same slow rate, hence the longer limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(q + QStringLiteral("big.jpg")); }, 60000));
    EXPECT_EQ(TestSupport::readBytes(onServer), photo);
    // The temporary name is gone because the second run used it again and then renamed it.
    EXPECT_FALSE(QFile::exists(travelling));
    quitSkyferry(skyferry);
}
