/*
 * Checks how an ExifTool report becomes rows of tag and value, which tags are marked bold, and how
 * a group button finds its header row. Most checks read a German or an English report fixture
 * through TagList::read(); the helpers then look up a row by tag or reduce the rows to their
 * values, the form groupRow() searches. Edge cases use small lists made in the test.
 */
#include <gtest/gtest.h>

#include "tagscope/core/TagList.h"
#include "TestSupport.h"

namespace {

// Gives the first match, or nullptr. The pointer leads into the caller's list and holds only while
// that list lives unchanged. Tests that use it without a check rely on the fixture having the tag.
const TagRow *findRow(const QList<TagRow> &rows, const QString &trimmedTag)
{
    for (const TagRow &r : rows) {
        if (r.tag.trimmed() == trimmedTag)
            return &r;
    }
    return nullptr;
}

// Keeps one entry for each row in the same order, so an index found in this list is also the row's
// index.
QStringList values(const QList<TagRow> &rows)
{
    QStringList v;
    for (const TagRow &r : rows)
        v << r.value;
    return v;
}

}  // namespace

TEST(TagList, GermanReportSplitsRepairsAndMarksKeyTags)
{
    const auto r = TagList::read(TestSupport::fixture(QStringLiteral("tagscope/IMG_0815_de.txt")));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    ASSERT_EQ(r.rows.size(), 73);

    // A group line has no tag: the whole line is the value, which is where groupRow() looks for
    // it.
    EXPECT_TRUE(r.rows[0].header);
    EXPECT_EQ(r.rows[0].tag, QString());
    EXPECT_EQ(r.rows[0].value, QStringLiteral("---- ExifTool ----"));
    EXPECT_FALSE(r.rows[0].bold);

    const TagRow *make = findRow(r.rows, QStringLiteral("Gerätehersteller"));
    ASSERT_NE(make, nullptr);
    EXPECT_EQ(make->tag, QStringLiteral("Gerätehersteller                "));
    EXPECT_EQ(make->value, QStringLiteral(" Canon"));
    EXPECT_TRUE(make->bold);

    const TagRow *date = findRow(r.rows, QStringLiteral("Erstellungsdatum/-uhrzeit"));
    ASSERT_NE(date, nullptr);
    // The value's own colons survive, so a line must not be split at each colon it has.
    EXPECT_EQ(date->value, QStringLiteral(" 2021:07:14 18:30:05"));
    EXPECT_TRUE(date->bold);

    EXPECT_EQ(findRow(r.rows, QStringLiteral("Stadt/Ort"))->value, QStringLiteral(" Köln"));
    EXPECT_FALSE(findRow(r.rows, QStringLiteral("Software"))->bold);  // a key tag of the manager only
    EXPECT_FALSE(findRow(r.rows, QStringLiteral("Dateigröße"))->bold);
}

TEST(TagList, EnglishReport)
{
    const auto r = TagList::read(TestSupport::fixture(QStringLiteral("tagscope/IMG_0815_en.txt")));
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.rows.size(), 73);
    const TagRow *make = findRow(r.rows, QStringLiteral("Make"));
    ASSERT_NE(make, nullptr);
    EXPECT_TRUE(make->bold);
    // ExifTool pads names to 32 columns, and the padding stays in the tag: "Make" carries 28
    // blanks.
    EXPECT_EQ(make->tag.size(), 32);
    // This name is exactly 32 characters long and so fills the column without any padding.
    EXPECT_TRUE(findRow(r.rows, QStringLiteral("Scale Factor To 35 mm Equivalent"))->bold);
    EXPECT_EQ(findRow(r.rows, QStringLiteral("Creator"))->value, QStringLiteral(" Jürgen Müß"));
}

// Only blanks are trimmed, so a trailing tab spoils the match. Case counts, and "ss" does not
// stand for "ß".
TEST(TagList, KeyTagsAreExactAfterTrimmingBlanks)
{
    struct Case { QString tag; bool bold; };
    const Case cases[] = {
        {QStringLiteral("Make                            "), true},
        {QStringLiteral("  Make"), true},
        {QStringLiteral("make"), false},
        {QStringLiteral("MAKE"), false},
        {QStringLiteral("Make\t"), false},
        {QStringLiteral("Weißabgleich"), true},
        {QStringLiteral("Weissabgleich"), false},
        {QStringLiteral("Brennweite in 35 mm-Kleinbildformat"), true},
        {QStringLiteral("Software"), false},
        {QString(), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TagList::isKeyTag(c.tag), c.bold) << c.tag.toStdString();
    // Pins the size of the list, so adding or dropping a key tag means changing this number too.
    EXPECT_EQ(TagList::keyTags().size(), 54);
}

TEST(TagList, GroupJumpsFindTheHeaderRows)
{
    const auto r = TagList::read(TestSupport::fixture(QStringLiteral("tagscope/IMG_0815_en.txt")));
    const QStringList v = values(r.rows);
    EXPECT_EQ(TagList::groupRow(v, 0), 0);
    // Button 0 leads to the very first row; the others are compared with the header text their
    // table entry names.
    for (int button = 1; button <= 5; ++button) {
        const int row = TagList::groupRow(v, button);
        ASSERT_GE(row, 0) << button;
        EXPECT_EQ(v[row], QString::fromLatin1(TagList::groupButtons()[size_t(button)].header));
    }
    EXPECT_EQ(v[TagList::groupRow(v, 2)], QStringLiteral("---- ExifIFD ----"));
}

TEST(TagList, AbsentGroupGivesNoRow)
{
    // Button 2 looks for "---- ExifIFD ----"; the last entry differs by its leading blank alone
    // and must not match.
    const QStringList v = {QStringLiteral("---- File ----"), QStringLiteral(" JPEG"),
                           QStringLiteral("---- Composite ----"), QStringLiteral(" 320x240"),
                           QStringLiteral(" ---- ExifIFD ----")};  // a value, not the header line
    EXPECT_EQ(TagList::groupRow(v, 2), -1);
    EXPECT_EQ(TagList::groupRow(v, 1), -1);
    // Button 5 is the Composite group, which stands at index 2 here.
    EXPECT_EQ(TagList::groupRow(v, 5), 2);
    // Numbers outside the button table, above or below, give -1 like an absent group.
    EXPECT_EQ(TagList::groupRow(v, 6), -1);
    EXPECT_EQ(TagList::groupRow(v, -1), -1);
    // Even button 0 needs a row to point to: an empty list gives -1, not 0.
    EXPECT_EQ(TagList::groupRow({}, 0), -1);
}

TEST(TagList, MissingReportIsAnError)
{
    const auto r = TagList::read(QStringLiteral("/nonexistent/IMG.txt"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.rows.isEmpty());
}
