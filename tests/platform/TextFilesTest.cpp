/*
 * Tests how text and settings files are read and written: conversion between Cp1252 bytes and
 * QString, line reading with a size cap, and saves that replace a file completely or not at all.
 * Each file test works in its own temporary folder or on a path that does not exist. Disk-full
 * cases run the save under a file size limit and turn its outcome into a number: 0 for success, 1
 * for a failure with a reason, 2 for a failure without one. The folder is then inspected from
 * outside the limit.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/AtomicSave.h"
#include "platform/Cp1252.h"
#include "platform/TextFile.h"
#include "TestSupport.h"

// Cp1252 leaves five bytes undefined, 0x81 for one. They too must decode to one distinct character
// each, or a file would change just by being loaded and saved.
TEST(Cp1252, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = Cp1252::decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(Cp1252::encode(text), all);
}

TEST(Cp1252, KnownCharacters)
{
    struct Case { QString text; QByteArray bytes; };
    // The literal with \xDF is split because a hex escape swallows each hex digit that follows,
    // and "e" is one.
    const Case cases[] = {
        {QStringLiteral("€"), QByteArray("\x80")},
        {QStringLiteral("ä"), QByteArray("\xE4")},
        {QStringLiteral("’"), QByteArray("\x92")},
        {QStringLiteral("Straße Ö"), QByteArray("Stra\xDF" "e \xD6")},
        {QStringLiteral("日"), QByteArray("?")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Cp1252::encode(c.text), c.bytes) << c.text.toStdString();
        // "?" replaces a character that Cp1252 lacks. That loses information, so this case cannot
        // be checked backwards.
        if (c.bytes != "?") {
            EXPECT_EQ(Cp1252::decode(c.bytes), c.text);
        }
    }
}

TEST(TextFile, ReadsEveryLineEndAndWritesCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    // Mixes CR LF, a lone CR and a lone LF. The line end after the last line must not produce an
    // empty fifth line.
    TestSupport::writeBytes(path, QByteArray("a\r\nb\rc\nd\xE4\r\n"));
    const auto r = TextFile::readLines(path);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.lines, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("dä")}));
    ASSERT_TRUE(TextFile::writeLines(path, r.lines).ok);
    EXPECT_EQ(TestSupport::readBytes(path), QByteArray("a\r\nb\r\nc\r\nd\xE4\r\n"));
}

TEST(TextFile, MissingFileIsAnError)
{
    const auto r = TextFile::readLines(QStringLiteral("/nonexistent/x.txt"));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
}

TEST(TextFile, OnlyRegularFilesAreRead)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString loop = dir.filePath(QStringLiteral("loop"));
    ASSERT_TRUE(QFile::link(loop, loop));
    const QString big = dir.filePath(QStringLiteral("big"));
    // These 100 bytes test both sides of the cap: 99 refuses the file, while 100 reads it, so the
    // cap itself is still allowed.
    TestSupport::writeBytes(big, QByteArray(100, 'x'));
    struct Case { QString path; qint64 cap; };
    const Case refused[] = {
        {fifo, TextFile::kMaxTextFileBytes},             // would block for ever
        {QStringLiteral("/dev/zero"), TextFile::kMaxTextFileBytes},  // would never end
        {dir.path(), TextFile::kMaxTextFileBytes},
        {loop, TextFile::kMaxTextFileBytes},
        {big, 99},
    };
    for (const Case &c : refused) {
        QByteArray bytes;
        QString error;
        EXPECT_FALSE(TextFile::readBytes(c.path, bytes, error, c.cap)) << c.path.toStdString();
        EXPECT_FALSE(error.isEmpty());
        // A refused file must not leave a partial read in the output.
        EXPECT_TRUE(bytes.isEmpty());
    }
    QByteArray bytes;
    QString error;
    EXPECT_TRUE(TextFile::readBytes(big, bytes, error, 100));
    EXPECT_EQ(bytes.size(), 100);
}

TEST(AtomicSave, FailedWriteLeavesOldFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Wallpaper.ini"));
    TestSupport::writeBytes(path, "old contents\r\n");
    // The callback has already written something when it returns false, so the save must discard
    // data it has accepted, not merely skip the write.
    const auto r = AtomicSave::write(path, [](QIODevice &dev) {
        dev.write("half of the new ");
        return false;  // the disk filled up, say
    });
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_EQ(TestSupport::readBytes(path), QByteArray("old contents\r\n"));
    // Hidden files are counted as well, since a leftover temporary file could have a name that
    // starts with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(AtomicSave, UnwritableFolderFailsWithoutTouchingAnything)
{
    const auto r = AtomicSave::write(QStringLiteral("/nonexistent-folder/x.ini"), QByteArray("x"));
    EXPECT_FALSE(r.ok);
}

// A disk that fills during the save: the old file stays byte for byte, the save says it
// failed, and no temporary file is left beside it. Small sizes matter most: they sit in
// the write buffer until the very end.
TEST(AtomicSave, AFullDiskLeavesTheOldFileAndReportsTheError)
{
    enum class Kind { Write, Copy };
    struct Case { Kind kind; int size; };
    const Case cases[] = {
        {Kind::Write, 10}, {Kind::Write, 195}, {Kind::Write, 10'000}, {Kind::Write, 100'000},
        {Kind::Copy, 195}, {Kind::Copy, 100'000},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Wallpaper.ini"));
        const QByteArray old("Bild1.jpg\tAbend\r\nBild2.jpg\tMorgen\r\n");
        TestSupport::writeBytes(path, old);
        const QByteArray data(c.size, 'n');
        const QString source = dir.filePath(QStringLiteral("source.bin"));
        // Written before the limit applies, and for both kinds, so the file count below is the
        // same for Write and Copy.
        TestSupport::writeBytes(source, data);
        // One byte too few: 195 bytes have to fit into 194. Even the smallest data thus fails,
        // though only at its last byte.
        const int code = TestSupport::runWithFileSizeLimit(c.size - 1, [&] {
            const AtomicSave::Result r = c.kind == Kind::Write ? AtomicSave::write(path, data)
                                                               : AtomicSave::copy(source, path);
            if (r.ok)
                return 0;
            return r.error.isEmpty() ? 2 : 1;
        });
        SCOPED_TRACE(c.size);
        EXPECT_EQ(code, 1) << "0: reported success, 2: failed without a reason";
        EXPECT_EQ(TestSupport::readBytes(path), old);
        // Wallpaper.ini and source.bin; a third entry would be a leftover temporary file.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
}

TEST(AtomicSave, AFileThatJustFitsIsSaved)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Wallpaper.ini"));
    TestSupport::writeBytes(path, "old\r\n");
    const QByteArray data(195, 'n');
    // The counterpart to the cases above: 195 bytes under a limit of 195 must succeed, so the save
    // may not need even one byte more than the data.
    EXPECT_EQ(TestSupport::runWithFileSizeLimit(data.size(), [&] { return AtomicSave::write(path, data).ok ? 0 : 1; }), 0);
    EXPECT_EQ(TestSupport::readBytes(path), data);
}

TEST(TextFile, AnAppendThatDoesNotReachTheFileSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lensdeck.log"));
    TestSupport::writeBytes(path, "18.12.2026 08:00:00 Foto\r\n");
    const QByteArray before = TestSupport::readBytes(path);
    // Leaves room for 5 more bytes, while the new line's text alone has 41. An append works on the
    // file in place, so the test judges only the report and not what the file holds afterwards.
    const int code = TestSupport::runWithFileSizeLimit(before.size() + 5, [&] {
        QString error;
        const bool ok = TextFile::appendLine(path, QStringLiteral("18.12.2026 08:00:01 Speichern gescheitert"), &error);
        return ok ? 0 : (error.isEmpty() ? 2 : 1);
    });
    EXPECT_EQ(code, 1) << "0: reported success, 2: failed without a reason";
}
