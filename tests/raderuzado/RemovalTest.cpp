/*
 * Checks when marked pictures may be removed, in which order their rows go, and how pictures are
 * copied to another folder. The copy runs on real temporary folders, where each name ends up as
 * copied, skipped or failed, and the report's message is built from those three results. An
 * existing target is left as it is, and one missing source does not stop the others.
 */
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "raderuzado/core/Removal.h"
#include "TestSupport.h"

TEST(Removal, OnlyJaOrNoQuestionRemoves)
{
    // The first argument says that no question is asked, and then the answer does not matter.
    // Otherwise only "Ja" counts; an empty answer means no.
    EXPECT_TRUE(Removal::mayRemove(false, QStringLiteral("Ja")));
    EXPECT_TRUE(Removal::mayRemove(true, QString()));
    for (const char *answer : {"Nein", "", "Exit"})
        EXPECT_FALSE(Removal::mayRemove(false, QString::fromLatin1(answer))) << answer;
    // Neighbours and repeats: each row once, the last first.
    EXPECT_EQ(Removal::removalOrder({2, 3, 7, 3}), (QList<int>{7, 3, 2}));
    EXPECT_TRUE(Removal::removalOrder({}).isEmpty());
}

TEST(Removal, CopyingPicturesNeverOverwritesAndReportsWhatItSkipped)
{
    QTemporaryDir source, target;
    const QString from = source.path() + u'/';
    TestSupport::writeBytes(from + QStringLiteral("a.jpg"), "new a");
    TestSupport::writeBytes(from + QStringLiteral("b.jpg"), "new b");
    TestSupport::writeBytes(target.filePath(QStringLiteral("b.jpg")), "old b");

    // One name for each outcome: a.jpg is new, b.jpg exists in the target, fehlt.jpg has no
    // source.
    const Removal::CopyReport r = Removal::mnuCopyMarkBilder(
        from, {QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("fehlt.jpg")}, target.path());
    EXPECT_EQ(r.copied, 1);
    EXPECT_EQ(r.skipped, QStringList{QStringLiteral("b.jpg")});
    // Must hold before failed[0] is read.
    ASSERT_EQ(r.failed.size(), 1);
    EXPECT_TRUE(r.failed[0].startsWith(QStringLiteral("fehlt.jpg: ")));
    EXPECT_EQ(TestSupport::readBytes(target.filePath(QStringLiteral("a.jpg"))), QByteArray("new a"));
    EXPECT_EQ(TestSupport::readBytes(target.filePath(QStringLiteral("b.jpg"))), QByteArray("old b"));
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // no partial file

    const QStringList lines = r.message().split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0], QStringLiteral("1 markierte Bilder kopiert nach:"));
    EXPECT_EQ(lines[1], target.path() + u'/');
    EXPECT_TRUE(r.message().contains(QStringLiteral("\r\nb.jpg")));
    EXPECT_TRUE(r.message().contains(QStringLiteral("\r\nfehlt.jpg: ")));

    // Into the picture folder itself: everything is there already.
    const Removal::CopyReport same = Removal::mnuCopyMarkBilder(from, {QStringLiteral("a.jpg")}, from);
    EXPECT_EQ(same.copied, 0);
    EXPECT_EQ(same.message(), QStringLiteral("0 markierte Bilder kopiert nach:\r\n") + from +
                                  QStringLiteral("\r\n\r\n1 übersprungen, im Ordner schon vorhanden:\r\na.jpg"));
}
