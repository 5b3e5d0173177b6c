#include <gtest/gtest.h>

#include "raderuzado/core/ColumnContentsEditor.h"

TEST(ColumnContentsEditor, RuleTable)
{
    // search S, replacement R, cell before, cell after, counted
    struct Case { const char *S, *R, *before, *after; bool counted; };
    const Case cases[] = {
        {"ab", "abc", "xab", "xabc", true},        // every occurrence, every run
        {"ab", "abc", "xabc", "xabcc", true},
        {"AB", "x", "ab-Ab", "x-x", true},         // case ignored
        {"ab", "x", "cd", "cd", false},
        {"ab", "", "xab", "", true},               // empty replacement: the cell is emptied
        {"ab", "  ", "xab", "", true},             // blanks only: the same
        {"", "-", "", "-", true},                  // fill empty cells
        {"", "-", "voll", "voll", false},
        {"", "", "voll", "", true},                // both empty: every filled cell emptied
        {"", "", "", "", false},
        {"", "  ", "voll", "", true},              // the two-blank case: filled cells emptied...
        {"", "  ", "", "  ", true},                //  ...and empty ones filled with the blanks
        {"ab", "x", "", "", false},
    };
    for (const Case &c : cases) {
        QString cell = QString::fromUtf8(c.before);
        EXPECT_EQ(ColumnContentsEditor::applyRule(cell, QString::fromUtf8(c.S), QString::fromUtf8(c.R)), c.counted)
            << c.S << "|" << c.R << "|" << c.before;
        EXPECT_EQ(cell, QString::fromUtf8(c.after)) << c.S << "|" << c.R << "|" << c.before;
    }
}

TEST(ColumnContentsEditor, OnlyCheckedColumnsAndTheCheckMarkFollowsX)
{
    const QStringList headers = ColumnContentsEditor::columnHeaders();
    ASSERT_EQ(headers.size(), 30);
    EXPECT_EQ(headers.first(), QStringLiteral("Parameter"));
    EXPECT_EQ(headers.last(), QStringLiteral("Uhrzeit"));

    PictureEntry a, b;
    a.Wallpaper = QStringLiteral("a.jpg");
    a.checked = true;
    a.Internet = QStringLiteral("http://alt.example/1");
    a.Info = QStringLiteral("http://alt.example/info");
    b.Wallpaper = QStringLiteral("b.jpg");
    QList<PictureEntry> entries{a, b};

    const QList<int> cols = ColumnContentsEditor::columnsFor({QStringLiteral("Internet"), QStringLiteral("X")});
    EXPECT_EQ(cols, (QList<int>{int(PictureEntry::Column::X), int(PictureEntry::Column::Internet)}));
    QList<int> seen;
    ColumnContentsEditor::Counts n = ColumnContentsEditor::applyToEntries(
        entries, cols, QStringLiteral("ALT.example"), QStringLiteral("neu.example"),
        [&](const ColumnContentsEditor::Counts &c) { seen.append(c.searched); });
    EXPECT_EQ(seen, (QList<int>{1, 2}));
    EXPECT_EQ(entries[0].Internet, QStringLiteral("http://neu.example/1"));
    EXPECT_EQ(entries[0].Info, QStringLiteral("http://alt.example/info"));  // not checked
    EXPECT_EQ(n.message(), QStringLiteral("2 Listeneinträge durchsucht.\r\n1 Spalteninhalte bearbeitet."));

    // "X": replacing "1" by "0" unticks, filling empty cells never happens ("X" is never empty).
    n = ColumnContentsEditor::applyToEntries(entries, cols, QStringLiteral("1"), QStringLiteral("0"));
    EXPECT_FALSE(entries[0].checked);
    EXPECT_EQ(n.changed, 2);  // entry a's "X" and its Internet ".../1"
    n = ColumnContentsEditor::applyToEntries(entries, {int(PictureEntry::Column::X)}, QStringLiteral("0"),
                                             QStringLiteral("1"));
    EXPECT_TRUE(entries[0].checked);
    EXPECT_TRUE(entries[1].checked);

    // No checked column: every entry searched, nothing changed.
    const QList<PictureEntry> before = entries;
    n = ColumnContentsEditor::applyToEntries(entries, {}, QString(), QString());
    EXPECT_EQ(n.message(), QStringLiteral("2 Listeneinträge durchsucht.\r\n0 Spalteninhalte bearbeitet."));
    EXPECT_EQ(entries, before);
}
