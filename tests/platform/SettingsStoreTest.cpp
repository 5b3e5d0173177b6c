#include <QFile>
#include <gtest/gtest.h>

#include "SettingsStore.h"
#include "TestSupport.h"

TEST(SettingsStore, IniFilePerTitleUnderXdgConfig)
{
    {
        auto s = SettingsStore::open(QStringLiteral("Raderuzado"));
        s->setValue(QStringLiteral("Pfad"), QStringLiteral("/home/u/Bilder/Größe/"));
        s->setValue(QStringLiteral("Image Editor 1"), QStringLiteral("gimp"));
        EXPECT_TRUE(s->sync());
    }
    const QString path = SettingsStore::filePath(QStringLiteral("Raderuzado"));
    EXPECT_TRUE(path.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/raderuzado-suite/")));
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(TestSupport::readBytes(path).contains("[Options]"));
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());

    auto again = SettingsStore::open(QStringLiteral("Raderuzado"));
    EXPECT_EQ(again->value(QStringLiteral("Pfad")), QStringLiteral("/home/u/Bilder/Größe/"));
    EXPECT_EQ(again->value(QStringLiteral("Image Editor 1")), QStringLiteral("gimp"));
    EXPECT_EQ(again->value(QStringLiteral("Fehlt"), QStringLiteral("default")), QStringLiteral("default"));
    // Another title does not see them.
    EXPECT_FALSE(SettingsStore::open(QStringLiteral("Lensdeck"))->contains(QStringLiteral("Pfad")));
}

TEST(SettingsStore, MemoryStoreIsSharedPerTitle)
{
    MemorySettingsStore a(QStringLiteral("T1")), b(QStringLiteral("T1")), c(QStringLiteral("T2"));
    a.setValue(QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_EQ(b.value(QStringLiteral("k"), {}), QStringLiteral("v"));
    EXPECT_FALSE(c.contains(QStringLiteral("k")));
    MemorySettingsStore::clearAll();
    EXPECT_FALSE(b.contains(QStringLiteral("k")));
}
