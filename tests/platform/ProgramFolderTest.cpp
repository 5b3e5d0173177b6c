#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>

#include "platform/ProgramFolder.h"
#include "TestSupport.h"

// The start fills the program folder on a thread of its own, before the application
// exists: the executable's folder is then all it has to find the shipped files by.
TEST(ProgramFolder, FillsFromTheDataBesideAGivenExecutableOnAnotherThread)
{
    QTemporaryDir install;
    ASSERT_TRUE(install.isValid());
    const QString bin = install.path() + QStringLiteral("/bin");
    ASSERT_TRUE(QDir().mkpath(bin + QStringLiteral("/data/help")));
    TestSupport::writeBytes(bin + QStringLiteral("/data/Ausrufezeichen.wav"), "shipped sound");
    TestSupport::writeBytes(bin + QStringLiteral("/data/help/index.html"), "shipped help");
    QDir(ProgramFolder::path()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(ProgramFolder::path()));
    TestSupport::writeBytes(ProgramFolder::path() + QStringLiteral("Ausrufezeichen.wav"), "the user's own");

    const QByteArray shipped = qgetenv("SUITE_DATA");
    qunsetenv("SUITE_DATA");
    const QStringList failed = std::async(std::launch::async, [&bin] { return ProgramFolder::ensure(bin); }).get();
    const QString found = ProgramFolder::shippedDataPath(bin);
    qputenv("SUITE_DATA", shipped);

    EXPECT_TRUE(failed.isEmpty()) << failed.join(u' ').toStdString();
    EXPECT_EQ(TestSupport::readBytes(ProgramFolder::path() + QStringLiteral("help/index.html")), "shipped help");
    EXPECT_EQ(TestSupport::readBytes(ProgramFolder::path() + QStringLiteral("Ausrufezeichen.wav")), "the user's own");
    EXPECT_EQ(found, QDir(bin + QStringLiteral("/data")).absolutePath());
}
