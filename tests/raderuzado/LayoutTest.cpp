/*
 * Checks layout arithmetic, column settings and sort state against worked values, with no window
 * open. The window and column functions are called without an object: each test hands them plain
 * numbers, texts or lists and compares what comes back. Many results are optional, and a missing
 * value means that size is not to be set. ColumnSort is different: it remembers the sort key and
 * direction between clicks, so the order of calls within its tests decides the results.
 */
#include <QLocale>
#include <gtest/gtest.h>

#include "raderuzado/core/ColumnLayout.h"
#include "raderuzado/core/ColumnSort.h"
#include "raderuzado/core/WindowLayout.h"
#include "GermanLocale.h"
#include "TestSupport.h"

TEST(WindowLayout, AspectRatioMenuTextsInAGermanLocale)
{
    // Has to stand before the first call: the expected texts use the decimal comma, and "1.6" goes
    // without a check mark only because the menu entry reads "1,6" under this locale.
    GermanLocale de;
    EXPECT_EQ(WindowLayout::ratioText(0), QStringLiteral("1,25"));
    EXPECT_EQ(WindowLayout::ratioText(2), QStringLiteral("1,6"));
    EXPECT_EQ(WindowLayout::ratioText(4), QString());
    EXPECT_EQ(WindowLayout::checkedRatio(QStringLiteral("1,6")), 2);
    EXPECT_EQ(WindowLayout::checkedRatio(QStringLiteral("1,33")), 1);
    // Written in another locale's form: no check mark, but still read as the number.
    EXPECT_EQ(WindowLayout::checkedRatio(QStringLiteral("1.6")), -1);
    EXPECT_EQ(WindowLayout::ratioFromText(QStringLiteral("1.6")), 1.6);
    // Text that is no number gives an empty optional, the same state the resize rules receive as a
    // missing ratio.
    EXPECT_FALSE(WindowLayout::ratioFromText(QStringLiteral("breit")).has_value());
}

TEST(WindowLayout, ResizeGivesThePreviewItsRatioAndTheWindowItsWidth)
{
    WindowLayout::ResizeInput in;
    in.innerWidth = 22905;
    in.innerHeight = 8955;
    in.tabWidth = 7380;
    in.previewWidth = 7920;
    in.previewHeight = 4005;
    in.ratio = 1.33;

    // The preview height comes first and the other sizes follow from it. Here it is 6120, the
    // width is 1.33 x 6120 = 8139.6, rounded to 8140, and the window becomes 7380 + 8140 + 400 =
    // 15920 wide. The old preview sizes in the input do not show up in these results.
    WindowLayout::Resize r = WindowLayout::sizesAfterResize(in);
    EXPECT_EQ(r.previewHeight, 6120);        // down to the EXIF status bar
    EXPECT_EQ(r.previewWidth, 8140);         // 1.33 x 6120, rounded
    EXPECT_EQ(r.tabHeight, 6120 - 3525);     // bottom level with the preview's
    EXPECT_EQ(r.listHeight, 6120 - 3525 - 370);
    EXPECT_EQ(r.splitterHeight, 6120);
    EXPECT_EQ(r.outerWidth, 7380 + 8140 + 400);
    EXPECT_EQ(r.staExifTop, 8955 - 390 - 390);
    EXPECT_EQ(r.infoWidth, 22905);

    // Taller window: the preview grows both ways and the window by as much as the preview.
    in.innerHeight += 1000;
    const WindowLayout::Resize taller = WindowLayout::sizesAfterResize(in);
    // Comparing differences cancels the tab width and the fixed 400, so the check holds whatever
    // the new preview width is. It reads both optionals directly and therefore needs both to be
    // set.
    EXPECT_EQ(*taller.outerWidth - *r.outerWidth, *taller.previewWidth - *r.previewWidth);

    // Maximised: heights follow, the width is the window manager's.
    in.maximized = true;
    EXPECT_FALSE(WindowLayout::sizesAfterResize(in).outerWidth.has_value());

    // Minimised: nothing at all.
    in.minimized = true;
    // The maximized flag is still set from the step above, so this also shows that minimised takes
    // precedence.
    EXPECT_FALSE(WindowLayout::sizesAfterResize(in).changed);
}

TEST(WindowLayout, ALowWindowOrABadRatioLeavesTheRefusedValues)
{
    WindowLayout::ResizeInput in;
    in.innerWidth = 9000;
    in.innerHeight = 2500;   // preview height would be negative
    in.tabWidth = 7380;
    in.previewWidth = 5000;
    in.previewHeight = 4005;
    in.ratio = std::nullopt;  // Bildverhaeltnis is no number
    const WindowLayout::Resize r = WindowLayout::sizesAfterResize(in);
    // A refused size is left unset, and the sizes that depend on it are worked out from the value
    // the preview already has: the tab height is 4005 - 3525 = 480, and the window width uses the
    // old 5000.
    EXPECT_FALSE(r.previewHeight.has_value());
    EXPECT_FALSE(r.previewWidth.has_value());
    EXPECT_EQ(r.tabHeight, 4005 - 3525);      // from the height the preview kept
    EXPECT_EQ(r.outerWidth, 7380 + 5000 + 400);
}

TEST(WindowLayout, SplitterMovesOnlyInsideItsStrictLimits)
{
    const int inner = 20000;
    // The new position is labelLeft + X, rounded half to even, and must lie strictly between 7380
    // and inner - 1000. So 7380 + 1.5 = 7381.5 becomes 7382 and moves. The field x counts only in
    // rows where moves is true.
    struct Case { int labelLeft; double X; bool moves; int x; };
    const Case cases[] = {
        {7380, 0, false, 0},            // exactly 7380: no move
        {7380, 1, true, 7381},
        {7380, 0.5, false, 0},          // 7380.5 rounds to even: 7380
        {7380, 1.5, true, 7382},
        {18000, 999, true, 18999},      // inner - 1001
        {18000, 1000, false, 0},        // exactly inner - 1000
    };
    for (const Case &c : cases) {
        const auto m = WindowLayout::splitterMove(c.labelLeft, c.X, inner);
        ASSERT_EQ(m.has_value(), c.moves) << c.labelLeft << " + " << c.X;
        if (m) {
            EXPECT_EQ(m->previewLeft, c.x);
            // Both widths follow from the rounded position: at 7381 the tab gets 7231 and the
            // preview 20000 - 7381 - 400 = 12219.
            EXPECT_EQ(m->tabWidth, c.x - 150);
            EXPECT_EQ(m->previewWidth, inner - c.x - 400);
        }
    }
    const WindowLayout::SplitterRange range = WindowLayout::splitterRange(inner);
    // The range names the first and last position that splitterMove accepts, so its ends lie one
    // inside the strict limits. With an inner width of 8000 the upper end would be 6999, below
    // 7381, and the range is empty.
    EXPECT_EQ(range.min, 7381);
    EXPECT_EQ(range.max, 18999);
    EXPECT_TRUE(WindowLayout::splitterRange(8000).empty());
}

TEST(WindowLayout, SplitterReleaseRestoresTheRatioAndTheWindowWidth)
{
    // 10600 and 8850 are the preview and tab widths splitterMove gives for position 9000 in an
    // inner width of 20000. On release the label goes to 8850 and the preview width is replaced by
    // 1.6 x 6120 = 9792, which makes the window 19042 wide.
    const WindowLayout::SplitterRelease r = WindowLayout::splitterRelease(9000, 6120, 10600, 8850, 1.6, false);
    EXPECT_EQ(r.labelLeft, 8850);
    EXPECT_EQ(r.previewWidth, 9792);
    EXPECT_EQ(r.outerWidth, 8850 + 9792 + 400);
    EXPECT_EQ(r.labelHeight, 6120);

    const WindowLayout::SplitterStart s = WindowLayout::splitterAtStart(7380, 5535);
    EXPECT_EQ(s.tabWidth, 7380);
    // The preview starts 70 to the right of the given label position. A negative position, as in
    // the next check, yields no tab width.
    EXPECT_EQ(s.previewLeft, 7450);
    EXPECT_FALSE(WindowLayout::splitterAtStart(-10, 5535).tabWidth.has_value());
}

TEST(ColumnLayout, WidthKeyFamilies)
{
    const QList<ColumnLayout::WidthKey> restore = ColumnLayout::restoreKeys();
    const QList<ColumnLayout::WidthKey> store = ColumnLayout::storeKeys();
    // Collects every key of one list and column as "key=default", in the order of the family. An
    // empty result therefore means no key at all, and two entries also pin which comes first.
    auto keysOf = [](const QList<ColumnLayout::WidthKey> &keys, ColumnLayout::List list, int column) {
        QStringList out;
        for (const auto &k : keys)
            if (k.list == list && k.column == column)
                out << k.key + u'=' + k.defaultText;
        return out;
    };
    using L = ColumnLayout::List;
    EXPECT_EQ(keysOf(restore, L::Bilder, 3), QStringList{QStringLiteral("Header3=2000")});
    // The search list starts from the picture list's widths and keeps its own from column 27.
    EXPECT_EQ(keysOf(restore, L::Suchliste, 3), QStringList{QStringLiteral("Header3=2000")});
    EXPECT_EQ(keysOf(restore, L::Suchliste, 28),
              (QStringList{QStringLiteral("Header28=2000"), QStringLiteral("HeaderSuchliste28=2000")}));
    // The shared key is read but not written for the search list; otherwise its widths would
    // overwrite those of the picture list. From its own range, such as column 28, only the
    // HeaderSuchliste key is stored.
    EXPECT_TRUE(keysOf(store, L::Suchliste, 3).isEmpty());
    EXPECT_EQ(keysOf(store, L::Suchliste, 28), QStringList{QStringLiteral("HeaderSuchliste28=2000")});
    EXPECT_EQ(keysOf(restore, L::Verlauf, 1), QStringList{QStringLiteral("HeaderVerlaufliste=8000")});
    EXPECT_EQ(keysOf(store, L::Monat, 5), QStringList{QStringLiteral("HeaderMonatliste5=2000")});
    EXPECT_EQ(keysOf(store, L::ExifTool, 2), QStringList{QStringLiteral("lvwExiftoolHeader2=2000")});
    EXPECT_EQ(keysOf(store, L::Ordner, 2), QStringList{QStringLiteral("HeaderOrdnerliste2=2000")});

    EXPECT_EQ(ColumnLayout::widthFromText(QStringLiteral("1234,5")), 1234.5);
    EXPECT_FALSE(ColumnLayout::widthFromText(QStringLiteral("breit")).has_value());
}

TEST(ColumnLayout, ColOrderRoundTrip)
{
    // Columns 1 and 3 swapped, column 31 shown first.
    QList<int> shown;
    // This list names the column at each place, while the stored text names the place of each
    // column. Column 1 stands fourth, column 2 third and column 3 second, hence "4,3,2"; column 30
    // is last at place 31 and column 31 first, hence ",31,1".
    shown << 31 << 3 << 2 << 1;
    for (int c = 4; c <= 30; ++c)
        shown << c;
    const QList<int> positions = ColumnLayout::positionsFromDisplayOrder(shown);
    const QString text = ColumnLayout::lvw_SpaltenfolgeLesen(positions);
    EXPECT_TRUE(text.startsWith(QStringLiteral("4,3,2,5,6,")));
    EXPECT_TRUE(text.endsWith(QStringLiteral(",31,1")));

    const ColumnLayout::ColumnOrder order = ColumnLayout::parseColOrder(text, 31);
    EXPECT_FALSE(order.malformed);
    EXPECT_EQ(ColumnLayout::columnsInDisplayOrder(order.positions), shown);
}

TEST(ColumnLayout, MalformedColOrderGivesTheDesignedOrder)
{
    QList<int> designed;
    QStringList parts;
    for (int c = 1; c <= 31; ++c) {
        designed << c;
        parts << QString::number(c);
    }
    // Works on a copy so that the valid list stays whole for the next row. Index 4 is the entry of
    // column 5.
    auto replaced = [&](int index, const QString &by) {
        QStringList p = parts;
        p[index] = by;
        return p.join(u',');
    };
    struct Case { QString text; bool malformed; };
    const Case cases[] = {
        {QString(), false},                                    // absent: designed order, nothing wrong
        {parts.join(u','), false},
        {replaced(4, QStringLiteral("x")), true},
        {replaced(4, QString()), true},
        {replaced(4, QStringLiteral("1")), true},              // a position twice
        {replaced(4, QStringLiteral("32")), true},             // beyond the columns
        {replaced(4, QStringLiteral("0")), true},
        {parts.mid(0, 30).join(u','), true},                   // short
        {parts.join(u',') + QStringLiteral(",32"), true},      // more parts than columns
        {QStringLiteral("1;2;3"), true},
    };
    for (const Case &c : cases) {
        const ColumnLayout::ColumnOrder order = ColumnLayout::parseColOrder(c.text, 31);
        EXPECT_EQ(order.malformed, c.malformed) << c.text.toStdString();
        // One bad entry discards the whole order instead of being repaired on its own, so the
        // result must be 1 to 31 again.
        if (c.malformed || c.text.isEmpty()) {
            EXPECT_EQ(order.positions, designed) << c.text.toStdString();
        }
    }
}

TEST(ColumnSort, ClickRules)
{
    using SL = ColumnSort::SortList;
    using I = ColumnSort::HeaderIcon;
    // The expected state after one click. The icons list is empty when the click reversed nothing.
    struct Step { SL list; int column; bool reversed; bool descending; QList<I> icons; };
    struct Case { const char *name; QList<Step> steps; };
    // The picture and month lists reverse only when the clicked column is already the key. A new
    // object has key 0, so column 1 reverses at once, while column 5 first becomes key 4 and
    // reverses on the second click. The folder and search lists reverse on each click shown here:
    // descending first, then ascending.
    const Case cases[] = {
        {"first click on picture column 1 reverses at once",
         {{SL::Bilder, 1, true, true, {{1, ColumnSort::Down}, {2, ColumnSort::Down}}}}},
        {"picture column 5 twice: first keeps the direction, second reverses and marks 1 and 2",
         {{SL::Bilder, 5, false, false, {}},
          {SL::Bilder, 5, true, true, {{1, ColumnSort::Down}, {2, ColumnSort::Down}}}}},
        {"month then picture list on column 3: shared fields, the picture list reverses",
         {{SL::Monat, 3, false, false, {}}, {SL::Bilder, 3, true, true, {{1, ColumnSort::Down}, {2, ColumnSort::Down}}}}},
        {"folder list reverses on every click, ascending shows the downward triangle",
         {{SL::Ordner, 2, true, true, {{2, ColumnSort::Up}}}, {SL::Ordner, 1, true, false, {{1, ColumnSort::Down}}}}},
        {"search list reverses on a new column too",
         {{SL::Suchliste, 4, true, true, {{4, ColumnSort::Up}}}, {SL::Suchliste, 7, true, false, {{7, ColumnSort::Down}}}}},
    };
    for (const Case &c : cases) {
        // A fresh object for each case, kept through its steps, since a later step depends on the
        // key and direction the earlier one left.
        ColumnSort sort;
        for (const Step &s : c.steps) {
            const ColumnSort::Click click = sort.columnClick(s.list, s.column);
            EXPECT_EQ(click.reversed, s.reversed) << c.name;
            EXPECT_EQ(sort.state(s.list).descending, s.descending) << c.name;
            EXPECT_EQ(sort.state(s.list).key, s.column - 1) << c.name;
            EXPECT_EQ(click.icons, s.icons) << c.name;
        }
    }
}

TEST(ColumnSort, FolderListSortsOnlyAfterItsFirstClickAndTheSwitchResetsKeys)
{
    ColumnSort sort;
    EXPECT_FALSE(sort.state(ColumnSort::SortList::Ordner).autoSort);
    EXPECT_FALSE(sort.columnClick(ColumnSort::SortList::Ordner, 1).showFirstEntry);
    EXPECT_TRUE(sort.state(ColumnSort::SortList::Ordner).autoSort);

    EXPECT_TRUE(sort.columnClick(ColumnSort::SortList::Bilder, 4).showFirstEntry);
    sort.columnClick(ColumnSort::SortList::Monat, 2);
    // The clicks left the shared key on column 2, that is 1. The reset brings it back to 0, which
    // both the picture and the month list then report.
    sort.resetKeysForFolderSwitch();
    EXPECT_EQ(sort.state(ColumnSort::SortList::Bilder).key, 0);
    EXPECT_EQ(sort.state(ColumnSort::SortList::Monat).key, 0);
    EXPECT_EQ(sort.state(ColumnSort::SortList::Ordner).key, 0);  // clicked column 1
}
