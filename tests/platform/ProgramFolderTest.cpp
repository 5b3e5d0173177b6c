#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/ProgramFolder.h"
#include "TestSupport.h"

// The start fills the program folder on a thread of its own, before the application
// exists: the executable's folder is then all it has to find the shipped files by. Whoever
// waits for the fill finds every file in place; the user's own files stay.
TEST(ProgramFolder, ABackgroundFillHasCopiedEveryShippedFileOnceWaitedFor)
{
    QTemporaryDir install;
    ASSERT_TRUE(install.isValid());
    const QString bin = install.path() + QStringLiteral("/bin");
    ASSERT_TRUE(QDir().mkpath(bin + QStringLiteral("/data/help")));
    ASSERT_TRUE(QDir().mkpath(bin + QStringLiteral("/data/blocked")));
    TestSupport::writeBytes(bin + QStringLiteral("/data/Ausrufezeichen.wav"), "shipped sound");
    TestSupport::writeBytes(bin + QStringLiteral("/data/help/index.html"), "shipped help");
    QDir(ProgramFolder::path()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(ProgramFolder::path()));
    TestSupport::writeBytes(ProgramFolder::path() + QStringLiteral("Ausrufezeichen.wav"), "the user's own");
    // A file where the shipped files want a folder: what cannot be copied is said once.
    TestSupport::writeBytes(bin + QStringLiteral("/data/blocked/Foto.wav"), "shipped");
    TestSupport::writeBytes(ProgramFolder::path() + QStringLiteral("blocked"), "in the way");

    const QByteArray shipped = qgetenv("SUITE_DATA");
    qunsetenv("SUITE_DATA");
    ProgramFolder::fillInBackground(bin);
    ProgramFolder::waitFilled();
    const QString found = ProgramFolder::shippedDataPath(bin);
    qputenv("SUITE_DATA", shipped);

    EXPECT_EQ(ProgramFolder::takeFillFailures(), QStringList{QStringLiteral("blocked/Foto.wav")});
    EXPECT_TRUE(ProgramFolder::takeFillFailures().isEmpty());
    EXPECT_EQ(TestSupport::readBytes(ProgramFolder::path() + QStringLiteral("help/index.html")), "shipped help");
    EXPECT_EQ(TestSupport::readBytes(ProgramFolder::path() + QStringLiteral("Ausrufezeichen.wav")), "the user's own");
    EXPECT_EQ(found, QDir(bin + QStringLiteral("/data")).absolutePath());
}
