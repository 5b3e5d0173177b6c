/*
 * Checks that settings survive in one INI file per title and that a file which cannot be read or
 * written is left exactly as it was. Values go into a store, reach the disk on sync() or at the
 * latest when the store goes away, and are read back through a new store or as raw bytes. The
 * inner blocks matter for that: the file is looked at after the store's destructor has had its
 * chance to write. When saving is impossible, a store goes on with its values in memory.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/SettingsStore.h"
#include "TestSupport.h"
#include "fakes/MemorySettingsStore.h"

TEST(SettingsStore, IniFilePerTitleUnderXdgConfig)
{
    {
        auto s = SettingsStore::open(QStringLiteral("Raderuzado"));
        s->setValue(QStringLiteral("Pfad"), QStringLiteral("/home/u/Bilder/Größe/"));
        s->setValue(QStringLiteral("Image Editor 1"), QStringLiteral("gimp"));
        EXPECT_TRUE(s->sync());
    }
    // The first store is gone by now, so what follows sees only what reached the disk.
    const QString path = SettingsStore::filePath(QStringLiteral("Raderuzado"));
    EXPECT_TRUE(path.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/raderuzado-suite/")));
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(TestSupport::readBytes(path).contains("[Options]"));
    // The mask leaves just the two read bits; comparing with the empty set demands that neither
    // the group nor others may read the file.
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
    // Stores with the same title see each other's values at once, without sync(), because the
    // values are held outside the single object. That is also why clearAll() must be called
    // between cases that should not affect each other.
    MemorySettingsStore a(QStringLiteral("T1")), b(QStringLiteral("T1")), c(QStringLiteral("T2"));
    a.setValue(QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_EQ(b.value(QStringLiteral("k"), {}), QStringLiteral("v"));
    EXPECT_FALSE(c.contains(QStringLiteral("k")));
    MemorySettingsStore::clearAll();
    EXPECT_FALSE(b.contains(QStringLiteral("k")));
}

TEST(SettingsStore, ASettingsFileThatCannotBeReadIsNeverOverwritten)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.ini"));
    // Opening a FIFO for reading waits for a writer, and none ever comes here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString loop = dir.filePath(QStringLiteral("loop.ini"));
    // A link to itself: resolving it fails, though the link does exist.
    ASSERT_TRUE(QFile::link(loop, loop));
    const QString folder = dir.filePath(QStringLiteral("folder.ini"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString &path : {fifo, loop, folder}) {
        {
            IniSettingsStore store(QStringLiteral("Raderuzado"), path);  // must not block on the FIFO
            EXPECT_FALSE(store.loadProblem().isEmpty()) << path.toStdString();
            EXPECT_EQ(store.value(QStringLiteral("FormTop"), QStringLiteral("0")), QStringLiteral("0"));
            store.setValue(QStringLiteral("FormTop"), QStringLiteral("300"));
            EXPECT_EQ(store.value(QStringLiteral("FormTop"), QString()), QStringLiteral("300"));
            // Reports success although nothing is written: after a load problem the values live in
            // memory only. A readable but read-only file is different, there sync() returns false.
            EXPECT_TRUE(store.sync());
        }
        // Checked after the store is gone, since a save at that point could also have put a
        // regular file in the place.
        EXPECT_FALSE(QFileInfo(path).isFile()) << path.toStdString();
    }
    struct stat st {};
    // lstat() neither opens the FIFO nor follows links, so the check itself cannot block.
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFileInfo(loop).isSymLink());

    const QString normal = dir.filePath(QStringLiteral("normal.ini"));
    IniSettingsStore fine(QStringLiteral("Raderuzado"), normal);
    // A file that does not exist yet is no load problem; it is the normal first start.
    EXPECT_TRUE(fine.loadProblem().isEmpty());
}

TEST(SettingsStore, AnUnreadableSettingsFileKeepsItsContents)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Raderuzado.ini"));
    TestSupport::writeBytes(path, "[Options]\nFormTop=1200\n");
    // Writable but not readable: a store that took the failed load for an empty file could
    // overwrite everything here.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    {
        IniSettingsStore store(QStringLiteral("Raderuzado"), path);
        EXPECT_FALSE(store.loadProblem().isEmpty());
        store.setValue(QStringLiteral("FormTop"), QStringLiteral("0"));
    }
    // Readable again, or the test could not compare the contents.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(TestSupport::readBytes(path), "[Options]\nFormTop=1200\n");
}

TEST(SettingsStore, AReadOnlySettingsFileKeepsItsModeAndBytes)
{
    // Decided by the mode bits, so this holds when the tests run as root too.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Raderuzado.ini"));
    const QByteArray bytes = "[Options]\nFormTop=1200\nPfad=/home/u/Bilder/\n";
    TestSupport::writeBytes(path, bytes);
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path, readOnly));
    {
        IniSettingsStore store(QStringLiteral("Raderuzado"), path);
        // Reading works, so there is no load problem; only saving will fail.
        EXPECT_TRUE(store.loadProblem().isEmpty());
        EXPECT_EQ(store.value(QStringLiteral("FormTop"), QString()), QStringLiteral("1200"));
        store.setValue(QStringLiteral("FormTop"), QStringLiteral("1200"));  // unchanged: nothing to save
        EXPECT_TRUE(store.sync());

        // One value changed, one added and one removed, so that each kind of change is held in
        // memory and kept from the file.
        store.setValue(QStringLiteral("FormTop"), QStringLiteral("300"));
        store.setValue(QStringLiteral("FormLeft"), QStringLiteral("20"));
        store.remove(QStringLiteral("Pfad"));
        // The run goes on with its own values ...
        EXPECT_EQ(store.value(QStringLiteral("FormTop"), QString()), QStringLiteral("300"));
        EXPECT_TRUE(store.contains(QStringLiteral("FormLeft")));
        EXPECT_FALSE(store.contains(QStringLiteral("Pfad")));
        QStringList keys = store.keys();
        keys.sort();
        EXPECT_EQ(keys, QStringList({QStringLiteral("FormLeft"), QStringLiteral("FormTop")}));
        // ... but says they were not saved, twice over.
        EXPECT_FALSE(store.sync());
        // The first failure must not drop the pending changes, or this second call would find
        // nothing to save and report success.
        EXPECT_FALSE(store.sync());
        // Gives a save waiting in the event loop its chance to run while the store is still alive.
        QCoreApplication::processEvents();
    }
    // permissions() also reports the bits 0x0700 for the current user, which readOnly does not
    // contain, so an unmasked comparison would fail.
    const auto modeBits = QFileDevice::Permissions(0x7077);  // without the access-based "user" bits
    EXPECT_EQ(QFile::permissions(path) & modeBits, readOnly);
    EXPECT_EQ(TestSupport::readBytes(path), bytes);

    // Made writable again during a run, the file takes what was held.
    {
        IniSettingsStore store(QStringLiteral("Raderuzado"), path);
        store.setValue(QStringLiteral("FormTop"), QStringLiteral("300"));
        EXPECT_FALSE(store.sync());
        // The same store must notice the new mode: the value held since the failed sync() is
        // written by the next one, without being set again.
        ASSERT_TRUE(QFile::setPermissions(path, readOnly | QFileDevice::WriteOwner));
        EXPECT_TRUE(store.sync());
    }
    IniSettingsStore again(QStringLiteral("Raderuzado"), path);
    EXPECT_EQ(again.value(QStringLiteral("FormTop"), QString()), QStringLiteral("300"));
    // The removal in the earlier block was never saved, so the entry is still there.
    EXPECT_EQ(again.value(QStringLiteral("Pfad"), QString()), QStringLiteral("/home/u/Bilder/"));

    // Made read-only during a run, the file is not touched either.
    const QByteArray before = TestSupport::readBytes(path);
    {
        IniSettingsStore store(QStringLiteral("Raderuzado"), path);
        // The mode changes after loading, so it has to be checked when saving; what was seen at
        // the start is not enough.
        ASSERT_TRUE(QFile::setPermissions(path, readOnly));
        store.setValue(QStringLiteral("FormTop"), QStringLiteral("400"));
        EXPECT_FALSE(store.sync());
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(QFile::permissions(path) & modeBits, readOnly);
    EXPECT_EQ(TestSupport::readBytes(path), before);
}
