/*
 * Checks that a picture entry maps column numbers to its fields, and that a line of the list file
 * splits into, and is built from, tab-separated fields.
 */
#include <gtest/gtest.h>

#include "collection/ListFile.h"
#include "collection/PictureEntry.h"

TEST(PictureEntry, FieldsFollowTheColumnOrder)
{
    PictureEntry e;
    for (int c = 0; c < PictureEntry::ColumnCount; ++c)
        e.setField(c, QStringLiteral("v%1").arg(c));
    EXPECT_EQ(e.Wallpaper, QStringLiteral("v0"));
    EXPECT_EQ(e.Info, QStringLiteral("v2"));
    EXPECT_EQ(e.GUID, QStringLiteral("v20"));
    EXPECT_EQ(e.Uhrzeit, QStringLiteral("v30"));
    EXPECT_FALSE(e.checked);  // "v3" is no "1"
    EXPECT_EQ(e.field(PictureEntry::Column::X), QStringLiteral("0"));
    e.setField(PictureEntry::Column::X, QStringLiteral("1"));
    EXPECT_TRUE(e.checked);
    EXPECT_EQ(PictureColumns::header(PictureEntry::Column::Uhrzeit), QStringLiteral("Uhrzeit"));
    EXPECT_EQ(PictureColumns::at(3).header, QStringLiteral("X"));
    EXPECT_EQ(PictureColumns::at(0).width, 5000);
}

TEST(ListFile, EntryLinesHaveExactlyTheFieldCount)
{
    struct Case { QByteArray line; int count; QStringList fields; };
    // Missing fields are filled with empty text and surplus ones dropped: "a" split for 3 gives
    // "a" and two empty fields, while "a" to "e" split for 3 loses "d" and "e".
    const Case cases[] = {
        {"a\tb\tc", 3, {"a", "b", "c"}},
        {"a", 3, {"a", "", ""}},
        {"a\tb\tc\td\te", 3, {"a", "b", "c"}},
        {"\t\t", 3, {"", "", ""}},
        {"", 2, {"", ""}},
        {"\x80\tx", 2, {QStringLiteral("€"), "x"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ListFile::splitEntryLine(c.line, c.count), c.fields) << c.line.constData();
    // A tab inside a field would be read back as a separator, so it is written as a blank.
    EXPECT_EQ(ListFile::entryLine({QStringLiteral("a\tb"), QStringLiteral("Köln")}), QByteArray("a b\tK\xF6ln\r\n"));
}
