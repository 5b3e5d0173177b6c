// The window: start-up, single instance, the timer that keeps passing, a pass off the
// window's thread, and ending on "quit".
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "fakes/NoPasswordVault.h"
#include "common/core/modDesktop3.h"
#include "FtpTestServer.h"
#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"
#include "ftp/PasswordVault.h"
#include "skyferry/ui/frmSkyferry1.h"
#include "SkyferryTestUtil.h"
#include "fakes/FakeSingleInstance.h"
#include "fakes/MemorySettingsStore.h"

using namespace SkyferryTest;

namespace {

// Drives the real window object through its start, its timer and its end, with fakes only for
// settings, password vault and instance channel. A test puts the access data and queued files in
// place, builds the form from setup() and calls Form_Load. From then on QTest::qWaitFor has to run
// the event loop, because the form's timer gets its turn only there. What a pass did is read back
// from the log, the queue folder, the server's home and the form's own widgets.
class SkyferryWindowTest : public ::testing::Test
{
protected:
    // clearAll is static and not tied to m_lensdeck, so it comes before the setValue calls; run
    // after them it would take the access data away again.
    void SetUp() override
    {
        MemorySettingsStore::clearAll();
        m_queue = m_dir.path() + QStringLiteral("/PhotoTemp/");
        m_log = m_dir.path() + QStringLiteral("/FTP-Upload.log");
        QDir().mkpath(m_queue);
        m_lensdeck.setValue(QStringLiteral("FTP-User"), FtpTestServer::User);
        // The password is stored scrambled, with a key taken from the same store. The form has to
        // undo this before it can log in, which the start-up test checks against the plain
        // password.
        m_lensdeck.setValue(QStringLiteral("FTP-Login"),
                            modDesktop3::ScrambleText(FtpTestServer::Password, modDesktop3::ScrambleKey(m_lensdeck), true));
        m_lensdeck.setValue(QStringLiteral("FTP-Ordner"), QStringLiteral("/"));
    }

    // The setup carries pointers to fixture members. They stay valid because each form is a local
    // of its test body and is gone before the fixture is destroyed.
    frmSkyferry1::Setup setup(int intervalMs = 100)
    {
        frmSkyferry1::Setup s;
        s.instance = &m_instance;
        s.lensdeck = &m_lensdeck;
        s.vault = &m_vault;
        s.queueFolder = m_queue;
        s.logPath = m_log;
        s.intervalMs = intervalMs;
        return s;
    }

    // Reads the log file anew on each call, so it can be polled inside qWaitFor while a pass is
    // still writing.
    QStringList texts() const { return logTexts(m_log); }

    QTemporaryDir m_dir;
    QString m_queue;
    QString m_log;
    MemorySettingsStore m_lensdeck{QStringLiteral("Lensdeck")};
    NoPasswordVault m_vault;
    // Stands in for the channel between two starts: primaryAnswer decides who is first, sent
    // records outgoing messages, and receive() plays an incoming one.
    FakeSingleInstance m_instance;
};

}  // namespace

TEST_F(SkyferryWindowTest, StartDeletesTheLastRunsLogAndReadsTheAccess)
{
    TestSupport::writeBytes(m_log, "01.01.2020 10:00:00 - Online-Verbindung getrennt\r\n");
    queue(m_queue, QStringLiteral("a.jpg"), "a");
    // Nothing here runs the event loop and the interval is a minute, so the checks see what
    // Form_Load did itself, not a pass started by the timer.
    frmSkyferry1 form(setup(60000));
    ASSERT_TRUE(form.Form_Load());
    EXPECT_FALSE(QFile::exists(m_log));
    EXPECT_EQ(form.access().password, FtpTestServer::Password);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Skyferry"));
    const auto *list = form.findChild<QListWidget *>(QStringLiteral("filBilder"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("a.jpg"));
    EXPECT_TRUE(form.findChild<QLabel *>(QStringLiteral("lblBez"))->text().isEmpty());
}

TEST_F(SkyferryWindowTest, SecondStartWakesTheFirstAndLeavesItsLog)
{
    TestSupport::writeBytes(m_log, "01.01.2020 10:00:00 - Online-Verbindung getrennt\r\n");
    // Another instance is already the first. Form_Load must then return false and send exactly one
    // Activate, and the log has to stay because it belongs to the running instance.
    m_instance.primaryAnswer = false;
    frmSkyferry1 form(setup());
    EXPECT_FALSE(form.Form_Load());
    EXPECT_EQ(m_instance.sent, QStringList{SingleInstance::Activate});
    EXPECT_TRUE(QFile::exists(m_log));
}

TEST_F(SkyferryWindowTest, PassesGoOnAfterTheServerWentAwayAndCameBack)
{
    // In place of the server, something that hangs up at once and counts the attempts.
    // The port stays held for the real server that comes later.
    const PortHold hold;
    ASSERT_NE(hold.port(), 0);
    QTcpServer broken;
    ASSERT_TRUE(broken.listen(QHostAddress::LocalHost, hold.port())) << broken.errorString().toStdString();
    int attempts = 0;
    QObject::connect(&broken, &QTcpServer::newConnection, [&] {
        // One signal may stand for several waiting connections, so the loop takes them until
        // nextPendingConnection returns null; otherwise attempts could fall behind.
        while (QTcpSocket *s = broken.nextPendingConnection()) {
            ++attempts;
            s->abort();
            s->deleteLater();
        }
    });
    const quint16 port = broken.serverPort();
    m_lensdeck.setValue(QStringLiteral("FTP-Server"), QStringLiteral("127.0.0.1:") + QString::number(port));
    queue(m_queue, QStringLiteral("a.jpg"), sample(4000, 1));

    frmSkyferry1 form(setup(100));
    ASSERT_TRUE(form.Form_Load());
    // Three failed connections: the timer kept going, but the log tells of the outage once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return attempts >= 3 && !form.passRunning(); }, 30000));
    const QStringList down = texts();
    // One line for the attempt and one for its failure. Three attempts logged separately would
    // have given six.
    ASSERT_EQ(down.size(), 2) << qPrintable(down.join(u'|'));
    EXPECT_EQ(down[0], QStringLiteral("Online-Verbindung herstellen..."));
    EXPECT_TRUE(down[1].startsWith(QStringLiteral("Online-Verbindung fehlgeschlagen ("))) << qPrintable(down[1]);
    EXPECT_TRUE(QFile::exists(m_queue + QStringLiteral("a.jpg")));
    EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("lblBez"))->text(), QStringLiteral("Online-Verbindung fehlgeschlagen!"));

    broken.close();
    FtpTestServer server;
    ASSERT_TRUE(server.start(port));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(m_queue + QStringLiteral("a.jpg")); }, 30000));
    EXPECT_EQ(TestSupport::readBytes(server.home() + QStringLiteral("/a.jpg")), sample(4000, 1));
    // The file can leave the queue before the pass has written its closing line, so the log needs
    // a wait of its own.
    EXPECT_TRUE(QTest::qWaitFor([&] { return texts().endsWith(QStringLiteral("Online-Verbindung getrennt")); }, 30000));
    // mid(2) skips the two lines of the outage. The return is announced in place of the usual two
    // connection lines.
    EXPECT_EQ(texts().mid(2), (QStringList{QStringLiteral("Verbindung wiederhergestellt"), QStringLiteral("a.jpg - Upload erfolgreich"),
                                           QStringLiteral("Online-Verbindung getrennt")}));
    EXPECT_FALSE(QString::fromLatin1(TestSupport::readBytes(m_log)).contains(FtpTestServer::Password));
}

TEST_F(SkyferryWindowTest, RefusedLoginEndsThePassesWithOneLineThatSaysWhy)
{
    FtpTestServer server;
    ASSERT_TRUE(server.start());
    m_lensdeck.setValue(QStringLiteral("FTP-Server"), server.address());
    m_lensdeck.setValue(QStringLiteral("FTP-Login"),
                        modDesktop3::ScrambleText(QStringLiteral("falsch"), modDesktop3::ScrambleKey(m_lensdeck), true));
    queue(m_queue, QStringLiteral("a.jpg"), sample(100, 3));

    frmSkyferry1 form(setup(20));
    ASSERT_TRUE(form.Form_Load());
    const auto *timer = form.findChild<QTimer *>(QStringLiteral("Timer1"));
    ASSERT_TRUE(timer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().size() == 2 && !form.passRunning(); }, 30000));
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Online-Verbindung herstellen..."),
                                    QStringLiteral("Online-Verbindung fehlgeschlagen (Anmeldung abgelehnt; kein neuer Versuch bis zum nächsten Start)")}));
    EXPECT_FALSE(timer->isActive());
    // Ten intervals go by.
    int ticks = 0;
    // A separate timer measures the time, since Timer1 should have stopped. It borrows Timer1's
    // interval, so ten ticks cover ten chances for a further pass.
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(timer->interval());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 10; }, 30000));
    EXPECT_FALSE(form.passRunning());
    // A single PASS in the server's log shows that the refused password was not sent again.
    EXPECT_EQ(server.logCount(QStringLiteral("<- PASS")), 1);
    EXPECT_EQ(texts().size(), 2);
    EXPECT_TRUE(QFile::exists(m_queue + QStringLiteral("a.jpg")));
}

TEST_F(SkyferryWindowTest, WindowStaysResponsiveDuringAnUploadAndQuitKeepsTheFile)
{
    // 400000 bytes at 20000 a second need about 20 seconds, while the 20 ticks awaited below need
    // only about 0.2.
    FtpTestServer server({false, false, 20000});  // 20 kB/s: the upload takes seconds
    ASSERT_TRUE(server.start());
    m_lensdeck.setValue(QStringLiteral("FTP-Server"), server.address());
    queue(m_queue, QStringLiteral("big.jpg"), sample(400000, 2));

    frmSkyferry1 form(setup(50));
    ASSERT_TRUE(form.Form_Load());
    QSignalSpy unloaded(&form, &frmSkyferry1::unloaded);
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains(QStringLiteral("Verbindung hergestellt")); }, 30000));

    // The window's thread keeps handling events while the file travels: many timer ticks
    // come while the pass still runs (the upload itself takes many seconds).
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(10);
    // The wait also ends when the pass does, so an upload that finishes too early fails at the
    // passRunning check instead of using up the 30 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 20 || !form.passRunning(); }, 30000));
    tick.stop();
    EXPECT_TRUE(form.passRunning());
    EXPECT_FALSE(QFile::exists(server.home() + QStringLiteral("/big.jpg")) &&
                 QFileInfo(server.home() + QStringLiteral("/big.jpg")).size() == 400000);

    // Quit does not wait for the upload: the file is still on its way when the window has gone.
    m_instance.receive(SingleInstance::Quit);
    // No wait comes between receive() and this check, so the window must have unloaded by the time
    // the call returns.
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_TRUE(QFile::exists(m_queue + QStringLiteral("big.jpg")));
    EXPECT_FALSE(QFile::exists(server.home() + QStringLiteral("/big.jpg")));
    EXPECT_FALSE(texts().contains(QStringLiteral("big.jpg - Upload erfolgreich")));
}
