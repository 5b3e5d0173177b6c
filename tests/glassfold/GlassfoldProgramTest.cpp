// The glassfold program itself: a second start ends the first, whose settings are saved.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"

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
    env.remove(QStringLiteral("SUITE_SINGLE_INSTANCE"));

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(GLASSFOLD_EXE), {picture});
    ASSERT_TRUE(first.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([] { return QFile::exists(SingleInstance::lockPath(QStringLiteral("Glassfold"))); }, 10000));
    QTest::qWait(300);  // listening once its lock is held
    EXPECT_FALSE(QFile(ini).exists() && QFile(ini).readAll().contains("WindowState"));

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(GLASSFOLD_EXE), {});
    ASSERT_TRUE(second.waitForStarted());
    ASSERT_TRUE(first.waitForFinished(10000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    QFile saved(ini);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    EXPECT_TRUE(text.contains("WindowState=0")) << text.toStdString();
    EXPECT_TRUE(text.contains("GlassfoldFormWidth=")) << text.toStdString();

    // The second one shows its notice; the end of the session ends it as Exit does.
    QTest::qWait(300);
    second.terminate();
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
}
