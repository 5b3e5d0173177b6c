// Shared main of every test executable: an offscreen QApplication and private XDG
// folders, so no test touches the user's settings or program folder.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/PictureAllocation.h"

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Shipped files and fixtures come from this source tree unless a run says otherwise.
    if (qEnvironmentVariableIsEmpty("SUITE_DATA"))
        qputenv("SUITE_DATA", SUITE_TEST_DATA);
    if (qEnvironmentVariableIsEmpty("SUITE_FIXTURES"))
        qputenv("SUITE_FIXTURES", SUITE_TEST_FIXTURES);
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (home.path() + QStringLiteral("/runtime")).toLocal8Bit());
    qputenv("SUITE_TEST_HOME", home.path().toLocal8Bit());
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    PictureAllocation::apply();  // as every program does at start
    return RUN_ALL_TESTS();
}
