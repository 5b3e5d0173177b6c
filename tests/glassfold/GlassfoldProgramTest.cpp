// The glassfold program itself: a second start ends the first, whose settings are saved.
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"
#include "TestSupport.h"

namespace {

bool listens(const QString &name)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    return socket.waitForConnected(1000);
}

}  // namespace

TEST(GlassfoldProgram, SecondStartEndsTheFirstWithItsSettingsSaved)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("a.png"));
    QFile f(picture);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString ini = SettingsStore::filePath(QStringLiteral("Glassfold"));
    QFile::remove(ini);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();  // the tests' own XDG folders
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(GLASSFOLD_EXE), {picture});
    ASSERT_TRUE(first.waitForStarted());
    // Up and taking commands: it answers one from its event loop, after its start-up.
    LocalSocketSingleInstance probe(QStringLiteral("Glassfold"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe.sendToPrimary(SingleInstance::Activate); }, 30000));
    // Running, it has not saved its window yet.
    EXPECT_FALSE(TestSupport::readBytes(ini).contains("WindowState")) << TestSupport::readBytes(ini).toStdString();

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(GLASSFOLD_EXE), {});
    ASSERT_TRUE(second.waitForStarted());
    ASSERT_TRUE(first.waitForFinished(60000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    QFile saved(ini);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    EXPECT_TRUE(text.contains("WindowState=0")) << text.toStdString();
    EXPECT_TRUE(text.contains("GlassfoldFormWidth=")) << text.toStdString();

    // The second one shows its notice once it is the one that listens; the end of the
    // session ends it as Exit does.
    ASSERT_TRUE(QTest::qWaitFor([] { return listens(SingleInstance::serverName(QStringLiteral("Glassfold"))); }, 30000));
    second.terminate();
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
}
