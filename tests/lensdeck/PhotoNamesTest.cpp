// Photo names: the date form, characters a file name cannot hold, distinct names within
// one second, and the ring of static names.
#include <QSet>
#include <gtest/gtest.h>

#include "lensdeck/core/PhotoNames.h"
#include "TestSupport.h"

// Builds photo names in two ways: from the date and time, or from a number that StaticNameRing
// hands out. fileName() joins the camera's name and the photo's name with a blank and adds .jpg,
// and unused() then finds a variant that is not taken. The ring keeps the current number between
// calls, so the order of calls decides what comes next.
TEST(PhotoNames, DateNamesInTheGermanFormMidnightWithoutTime)
{
    struct Case {
        QDateTime when;
        const char *name;
    };
    // The time is left out only at exactly 00:00:00; one second later it is back. Its colons
    // become hyphens, while dateTimeText() below keeps them.
    const Case cases[] = {
        {QDateTime(QDate(2026, 12, 16), QTime(17, 13, 30)), "cam 16.12.2026 17-13-30.jpg"},
        {QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), "cam 02.01.2026 03-04-05.jpg"},
        {QDateTime(QDate(2026, 12, 16), QTime(0, 0, 0)), "cam 16.12.2026.jpg"},
        {QDateTime(QDate(2026, 12, 16), QTime(0, 0, 1)), "cam 16.12.2026 00-00-01.jpg"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PhotoNames::fileName(QStringLiteral("cam"), PhotoNames::dateName(c.when)), QString::fromUtf8(c.name));
    EXPECT_EQ(PhotoNames::dateTimeText(QDateTime(QDate(2026, 12, 16), QTime(17, 13, 30))),
              QStringLiteral("16.12.2026 17:13:30"));
}

TEST(PhotoNames, CharactersAFileNameCannotHoldAreReplaced)
{
    EXPECT_EQ(PhotoNames::fileName(QStringLiteral("a/b\\c:d*e?f\"g<h>i|j\tk"), QStringLiteral("lensdeck1")),
              QStringLiteral("a_b_c_d_e_f_g_h_i_j_k lensdeck1.jpg"));
    // The dots are replaced here because the whole name is "..", the parent folder. The single dot
    // before an extension stays, as do umlauts and blanks.
    EXPECT_EQ(PhotoNames::safeFileName(QStringLiteral("..")), QStringLiteral("__"));
    EXPECT_EQ(PhotoNames::safeFileName(QStringLiteral("Küche 1.jpg")), QStringLiteral("Küche 1.jpg"));
}

TEST(PhotoNames, ATakenNameGetsANumberOfItsOwn)
{
    QSet<QString> taken;
    const auto exists = [&](const QString &n) { return taken.contains(n); };
    // unused() only asks and reserves nothing. Without the insert after each call, the next one
    // would return the same name again.
    const QString first = PhotoNames::unused(QStringLiteral("cam 16.12.2026 17-13-30.jpg"), exists);
    taken.insert(first);
    const QString second = PhotoNames::unused(QStringLiteral("cam 16.12.2026 17-13-30.jpg"), exists);
    taken.insert(second);
    const QString third = PhotoNames::unused(QStringLiteral("cam 16.12.2026 17-13-30.jpg"), exists);
    EXPECT_EQ(first, QStringLiteral("cam 16.12.2026 17-13-30.jpg"));
    EXPECT_EQ(second, QStringLiteral("cam 16.12.2026 17-13-30 (2).jpg"));
    EXPECT_EQ(third, QStringLiteral("cam 16.12.2026 17-13-30 (3).jpg"));
}

TEST(StaticNameRing, RunsRoundTheCount)
{
    StaticNameRing ring;
    QList<int> got;
    for (int i = 0; i < 4; ++i)
        got.append(ring.next(3));
    EXPECT_EQ(got, (QList<int>{1, 2, 3, 1}));
    StaticNameRing one;
    // A count of 0 is treated like 1, so the ring still gives a valid number.
    EXPECT_EQ(one.next(0), 1);
    EXPECT_EQ(one.next(0), 1);
}

TEST(StaticNameRing, StartNumberQuestion)
{
    StaticNameRing ring;
    ring.next(3);                           // lensdeck1 taken
    EXPECT_EQ(ring.advanceForQuestion(), 2);  // offered; stays when the question is left empty
    // The question moved the ring itself from 1 to 2, so the next photo gets 3 and not 2.
    EXPECT_EQ(ring.next(3), 3);
    // next() adds one before it returns, so the number before the answer is stored. Here 6 + 1 = 7
    // exceeds the count of 3 and starts again at 1.
    ring.setCurrent(7 - 1);                 // answer 7, above the count of 3
    EXPECT_EQ(ring.next(3), 1);
    ring.setCurrent(31);
    EXPECT_EQ(ring.advanceForQuestion(), 1);  // 32 wraps to 1
}
