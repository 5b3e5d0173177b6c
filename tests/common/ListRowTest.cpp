/*
 * Exercises a row of texts that can be split from a line, changed by index, extended and compared
 * with a QStringList. Changing one text must leave its neighbours intact, whatever the lengths,
 * and reading outside the row gives an empty text.
 */
#include <QStringList>
#include <gtest/gtest.h>

#include "common/core/ListRow.h"

TEST(RowTexts, SplitGivesExactlyTheCountAsked)
{
    struct Case { const char16_t *line; qsizetype count; QStringList texts; };
    const Case cases[] = {
        {u"a\tb\tc", 3, {"a", "b", "c"}},
        {u"a\tb", 4, {"a", "b", "", ""}},            // missing texts are empty
        {u"a\tb\tc\td", 2, {"a", "b"}},              // surplus ones are dropped
        {u"\t\t", 3, {"", "", ""}},
        {u"", 2, {"", ""}},
        {u"ä\t€ x\t", 3, {"ä", "€ x", ""}},
    };
    for (const Case &c : cases) {
        const RowTexts t = RowTexts::split(QStringView(c.line), u'\t', c.count);
        EXPECT_EQ(t.size(), c.count);
        EXPECT_EQ(t.toList(), c.texts) << QString::fromUtf16(c.line).toStdString();
    }
}

TEST(RowTexts, SetKeepsTheOtherTextsAndGrowsTheRow)
{
    RowTexts t{QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")};
    t.set(1, u"ZWEI und mehr");
    EXPECT_EQ(t, (QStringList{"eins", "ZWEI und mehr", "drei"}));
    t.set(0, u"");
    // The row has three texts at this point, so setting index 5 also creates empty ones at 3 and
    // 4.
    t.set(5, u"sechs");
    EXPECT_EQ(t, (QStringList{"", "ZWEI und mehr", "drei", "", "", "sechs"}));
    // A text of the row set from a view into the row itself.
    t.set(3, t.view(1));
    EXPECT_EQ(t.value(3), QStringLiteral("ZWEI und mehr"));
    t[4] = QStringLiteral("vier");
    EXPECT_EQ(QString(t[4]), QStringLiteral("vier"));
    // Index 6 is just behind the last text.
    EXPECT_TRUE(t.view(6).isEmpty());
    EXPECT_TRUE(t.view(-1).isEmpty());
}

TEST(RowTexts, TextsLongerThanOneUnitCanCountStayWhole)
{
    // 70000 is more than the 65535 a 16-bit unit can hold.
    const QString longText(70000, u'x');
    RowTexts t{QStringLiteral("a"), longText, QStringLiteral("b")};
    EXPECT_EQ(t.value(1), longText);
    EXPECT_EQ(t.value(2), QStringLiteral("b"));
    t.set(1, u"kurz");
    EXPECT_EQ(t, (QStringList{"a", "kurz", "b"}));
    // Growing the first text moves the ones behind it, so their positions have to follow.
    t.set(0, longText);
    t.set(2, longText);
    EXPECT_EQ(t.value(2), longText);
    // The sum covers the characters alone, with no separators: 70000 for each long text and 4 for
    // "kurz".
    EXPECT_EQ(t.textSize(), 2 * 70000 + 4);
}

TEST(RowTexts, AnEmptyRowHasNoTexts)
{
    RowTexts t;
    EXPECT_TRUE(t.isEmpty());
    EXPECT_EQ(t.first(), QString());
    t.append(u"x");
    EXPECT_EQ(t, QStringList{"x"});
}
