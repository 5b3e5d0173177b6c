// End to end: the generated camera picture, a photo on demand, and the real Skyferry
// uploading it to a local FTP server.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLockFile>
#include <QTest>
#include <gtest/gtest.h>

#include "fakes/NoPasswordVault.h"
#include "common/core/modDesktop3.h"
#include "FtpTestServer.h"
#include "lensdeck/core/FrameSource.h"
#include "lensdeck/ui/frmLensdeck.h"
#include "platform/ProcessRunner.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "platform/SingleInstance.h"
#include "ScopedEnv.h"
#include "ftp/PasswordVault.h"
#include "ftp/UploadFolders.h"
#include "TestSupport.h"
#include "fakes/FakeShell.h"
#include "fakes/FakeSingleInstance.h"

// The photo passes through two processes that meet in the queue folder: the window writes a copy
// there, Skyferry uploads it and takes it out. The runner and Skyferry's channel are the real
// ones; the vault, the shell and Lensdeck's own single instance are fakes.
TEST(LensdeckUpload, APhotoOfTheGeneratedPictureGoesUpThroughSkyferry)
{
    FtpTestServer server;
    if (!server.start())
        GTEST_SKIP() << "no FTP test server (python3-pyftpdlib)";
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", TestSupport::absentSessionBus().toLocal8Bit());
    ScopedEnv source("LENSDECK_SOURCE", "pattern");
    QTemporaryDir pictures;
    {
        // The block ends this store before the window's store of the same name is opened below.
        // sync() has written the values out by then, so the second store finds them.
        IniSettingsStore lensdeck(QStringLiteral("Lensdeck"));
        lensdeck.setValue(QStringLiteral("FTP-On"), QStringLiteral("1"));
        lensdeck.setValue(QStringLiteral("FTP-Server"), server.address());
        lensdeck.setValue(QStringLiteral("FTP-User"), FtpTestServer::User);
        // The key is taken from the same store the password goes into, since reading the password
        // back needs the key that scrambled it.
        lensdeck.setValue(QStringLiteral("FTP-Login"),
                          modDesktop3::ScrambleText(FtpTestServer::Password, modDesktop3::ScrambleKey(lensdeck), true));
        lensdeck.setValue(QStringLiteral("FTP-Ordner"), QStringLiteral("/"));
        lensdeck.setValue(QStringLiteral("FTP-TLS"), QStringLiteral("2"));
        lensdeck.setValue(QStringLiteral("Bildpfad"), pictures.path() + u'/');
        lensdeck.sync();
    }
    // The queue does not lie in this test's temporary folder, so a file left by an earlier run
    // would still be there and break the comparison with `photos` below.
    QDir(UploadFolders::queuePath()).removeRecursively();

    const auto settings = SettingsStore::open(QStringLiteral("Lensdeck"));
    NoPasswordVault vault;
    FakeSingleInstance instance;
    const auto runner = ProcessRunner::create();
    FakeShell shell;
    frmLensdeck::Setup setup;
    setup.settings = settings.get();
    setup.vault = &vault;
    setup.instance = &instance;
    setup.runner = runner.get();
    setup.shell = &shell;
    setup.programFolder = ProgramFolder::path();
    setup.queueFolder = UploadFolders::queuePath();
    setup.logPath = UploadFolders::logPath();
    setup.skyferryProgram = QStringLiteral(SKYFERRY_EXE);
    setup.skyferryArguments = {QStringLiteral("--interval"), QStringLiteral("200")};
    setup.host = QStringLiteral("cam");
    // Whatever happens below, the Skyferry this test starts does not outlive it.
    struct EndSkyferry {
        // Runs on a failed ASSERT too, since that returns from the test. Locals end in reverse
        // order: the window first, then this, and the settings and the server after it, so
        // Skyferry is told to quit while both still exist.
        ~EndSkyferry() { SingleInstance::create(QStringLiteral("Skyferry"))->sendToPrimary(SingleInstance::Quit); }
    } endSkyferry;
    auto window = std::make_unique<frmLensdeck>(setup);
    ASSERT_TRUE(window->Form_Load());
    // The first picture arrives through events. A photo taken before it would have no frame to
    // write.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->frameSource()->currentFrame().isNull(); }, 30000));

    window->mnuFoto_Click();
    // setup.now is left unset, so the name carries the real time and has to be read from the
    // folder.
    const QStringList photos = QDir(pictures.path()).entryList({QStringLiteral("*.jpg")}, QDir::Files);
    ASSERT_EQ(photos.size(), 1);
    EXPECT_EQ(QImage(pictures.path() + u'/' + photos.first()).size(), QSize(640, 480));
    ASSERT_EQ(QDir(UploadFolders::queuePath()).entryList(QDir::Files), photos);
    // The server makes the file when the upload starts and fills it as the data comes; the
    // copy leaves the queue once the server has confirmed the whole file.
    EXPECT_TRUE(QTest::qWaitFor([] { return QDir(UploadFolders::queuePath()).isEmpty(); }, 60000));
    EXPECT_EQ(TestSupport::readBytes(server.home() + u'/' + photos.first()),
              TestSupport::readBytes(pictures.path() + u'/' + photos.first()));

    // Ending Lensdeck ends Skyferry through its channel.
    window->mnuBeenden_Click();
    QLockFile lock(SingleInstance::lockPath(QStringLiteral("Skyferry")));
    // tryLock(0) does not wait by itself; qWaitFor repeats it and runs events in between. It
    // succeeds once Skyferry has let go of the lock, and `lock` gives it back at the end of the
    // test.
    EXPECT_TRUE(QTest::qWaitFor([&] { return lock.tryLock(0); }, 30000));
}
