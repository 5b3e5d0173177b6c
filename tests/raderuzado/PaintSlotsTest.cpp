// The paint-program slots: free slot, the remove command's number, the stored path.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "raderuzado/core/PaintSlots.h"
#include "TestSupport.h"

using namespace PaintSlots;

TEST(PaintSlots, FirstFreeSlotAndNumbers)
{
    // Slots count from 1 and a caption equal to Leer marks a free one. With two taken the answer
    // is 3; 0 means no slot is free.
    QStringList captions(7, Leer);
    EXPECT_EQ(firstFreeSlot(captions), 1);
    captions[0] = QStringLiteral("/usr/bin/gimp ");
    captions[1] = QStringLiteral("/usr/bin/krita ");
    EXPECT_EQ(firstFreeSlot(captions), 3);
    EXPECT_EQ(firstFreeSlot(QStringList(7, QStringLiteral("x"))), 0);

    // Leading blanks and trailing letters are ignored and fractions rounded, so "2.6" gives 3. A 9
    // passes through unchanged: the result is not limited to existing slots.
    const struct
    {
        const char *answer;
        int n;
    } cases[] = {{"3", 3}, {"3abc", 3}, {" 5 ", 5}, {"2.6", 3}, {"x3", 0}, {"", 0}, {"9", 9}};
    for (const auto &c : cases)
        EXPECT_EQ(slotNumber(QString::fromUtf8(c.answer)), c.n) << c.answer;
}

TEST(PaintSlots, TrailingBlanksAreNoPartOfTheProgramName)
{
    QTemporaryDir dir;
    const QString program = dir.path() + QStringLiteral("/Mein Maler");
    TestSupport::writeBytes(program, "#!/bin/sh\n");
    // Storing adds one blank; reading strips it again but keeps the blank inside "Mein Maler".
    EXPECT_EQ(storedPath(program), program + u' ');
    EXPECT_EQ(programPath(storedPath(program)), program);
    EXPECT_TRUE(programExists(storedPath(program)));
    EXPECT_TRUE(programExists(program + QStringLiteral("   ")));
    EXPECT_FALSE(programExists(dir.path() + QStringLiteral("/fehlt ")));
    EXPECT_FALSE(programExists(dir.path()));  // a folder is no program
}
