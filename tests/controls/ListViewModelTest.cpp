/*
 * Checks the list model both through its own calls, which count rows and columns from 1, and
 * through Qt's model interface, which counts from 0. The tests fill a model with ListRow values
 * and read the result back by column. They cover ticks, number conversion, sorting, unique keys
 * and the removal of several rows.
 */
#include <gtest/gtest.h>
#include <ostream>

#include "controls/ListViewModel.h"

namespace {

// Reads one column from top to bottom in the current row order, which is how the tests see the
// effect of sorting and removing.
QStringList column(const ListViewModel &m, int c)
{
    QStringList out;
    for (int r = 1; r <= m.count(); ++r)
        out.append(m.text(r, c));
    return out;
}

// Makes rows with two texts and an empty key: "a" gives "a" and "s-a". In a list with one column
// the second text has no column to appear in.
std::vector<ListRow> rowsOf(const QStringList &firstColumn)
{
    std::vector<ListRow> rows;
    for (const QString &t : firstColumn)
        rows.push_back(ListRow{{t, QStringLiteral("s-") + t}, QString(), false, false});
    return rows;
}

}  // namespace

TEST(ListViewModel, UserTickReportsOnceProgramTickNever)
{
    ListViewModel m;
    m.setColumns({QStringLiteral("Wallpaper"), QStringLiteral("X")});
    m.setCheckBoxes(true);
    m.appendRows(rowsOf({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
    QList<std::pair<int, bool>> ticks;
    QObject::connect(&m, &ListViewModel::itemCheck, [&](int row, bool on) { ticks.append({row, on}); });

    // A tick set by the program changes the state without a signal, so code that fills a list does
    // not trigger its own handler.
    m.setChecked(2, true);
    EXPECT_TRUE(m.isChecked(2));
    EXPECT_TRUE(ticks.isEmpty());

    // This is the way a view passes on a user's click. Qt's row 0 is reported as row 1.
    EXPECT_TRUE(m.setData(m.index(0, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(m.isChecked(1));
    EXPECT_EQ(ticks, (QList<std::pair<int, bool>>{{1, true}}));
    EXPECT_EQ(m.data(m.index(0, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // Only the first column carries the box.
    EXPECT_FALSE(m.setData(m.index(0, 1), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(m.data(m.index(0, 1), Qt::CheckStateRole).isValid());
}

// Rows and columns from 1 meet Qt's indexes from 0 in indexOf/rowOf only.
TEST(ListViewModel, NumbersFromOneMeetQtIndexesInOnePlace)
{
    ListViewModel m;
    m.setColumns({QStringLiteral("Wallpaper"), QStringLiteral("ISO")});
    m.appendRows(rowsOf({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
    EXPECT_EQ(m.data(m.indexOf(2, 2), Qt::DisplayRole).toString(), m.text(2, 2));
    // Without a column, indexOf means the first one.
    EXPECT_EQ(m.data(m.indexOf(1), Qt::DisplayRole).toString(), QStringLiteral("a.jpg"));
    for (int row = 1; row <= m.count(); ++row)
        EXPECT_EQ(ListViewModel::rowOf(m.indexOf(row)), row);
    // With two rows, 0 and 3 lie just outside the range and give an invalid index. In the other
    // direction an invalid index gives row 0, which is no row.
    EXPECT_FALSE(m.indexOf(0).isValid());
    EXPECT_FALSE(m.indexOf(3).isValid());
    EXPECT_EQ(ListViewModel::rowOf(QModelIndex()), 0);

    // The sort key is the column's number less one.
    m.setSortColumn(2);
    EXPECT_EQ(m.sortKey(), 1);
    m.setSortKey(0);
    EXPECT_EQ(m.sortColumn(), 1);
}

struct SortCase {
    const char *name;
    Qt::SortOrder order;
    QStringList expected;
};

// GoogleTest finds this by its name and uses it to print the parameter in messages.
void PrintTo(const SortCase &c, std::ostream *os)
{
    *os << c.name;
}

class ListViewModelSort : public ::testing::TestWithParam<SortCase>
{
};

// Text order ignoring case, digits as text, equal texts in their order of arrival.
TEST_P(ListViewModelSort, SortsByTextOfKeyColumn)
{
    const SortCase &c = GetParam();
    ListViewModel m;
    m.setColumns({QStringLiteral("Wallpaper"), QStringLiteral("ISO")});
    std::vector<ListRow> rows;
    const QStringList iso = {QStringLiteral("50"), QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("100"),
                             QStringLiteral("ä"), QStringLiteral("a"), QString()};
    // The first column holds the order of arrival; the second is the one sorted.
    for (int i = 0; i < iso.size(); ++i)
        rows.push_back(ListRow{{QString::number(i), iso[i]}, QString(), false, false});
    m.appendRows(rows);
    m.setSortKey(1);
    m.setSortOrder(c.order);
    m.setSorted(true);
    // As text "100" comes before "50", because "1" sorts before "5". "ä" stands between "a" and
    // "b", where plain character codes would put it after "b". "A" arrived before "a" and stays
    // before it in descending order too, so a descending sort is not the ascending one reversed.
    EXPECT_EQ(column(m, 2), c.expected);
}

// The lambda turns each case's name into part of the test name, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Orders, ListViewModelSort,
    ::testing::Values(SortCase{"ascending", Qt::AscendingOrder,
                               {QString(), QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("A"),
                                QStringLiteral("a"), QStringLiteral("ä"), QStringLiteral("b")}},
                      SortCase{"descending", Qt::DescendingOrder,
                               {QStringLiteral("b"), QStringLiteral("ä"), QStringLiteral("A"), QStringLiteral("a"),
                                QStringLiteral("50"), QStringLiteral("100"), QString()}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ListViewModel, SortedListPlacesNewRowsAndResortsOnlyWhenSwitchedOn)
{
    ListViewModel m;
    m.setColumns({QStringLiteral("Wallpaper")});
    m.setSorted(true);
    m.appendRows(rowsOf({QStringLiteral("c"), QStringLiteral("a")}));
    EXPECT_EQ(column(m, 1), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    // The return value is the row's place after sorting: "b" goes between "a" and "c", so 2.
    EXPECT_EQ(m.addRow({QStringLiteral("b")}), 2);

    // A renamed entry keeps its place until sorting is switched on again.
    m.setText(1, 1, QStringLiteral("z"));
    EXPECT_EQ(column(m, 1), (QStringList{QStringLiteral("z"), QStringLiteral("b"), QStringLiteral("c")}));
    m.setSorted(false);
    m.setSorted(true);
    EXPECT_EQ(column(m, 1), (QStringList{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("z")}));

    // Unlike a changed text, a changed order sorts the list again at once.
    m.setSortOrder(Qt::DescendingOrder);
    EXPECT_EQ(column(m, 1), (QStringList{QStringLiteral("z"), QStringLiteral("c"), QStringLiteral("b")}));
}

TEST(ListViewModel, KeysStayUniqueAndBulkFillStopsAtDuplicate)
{
    ListViewModel m;
    m.setColumns({QStringLiteral("Ort"), QStringLiteral("Bhf")});
    std::vector<ListRow> rows = {
        {{QStringLiteral("Köln")}, QStringLiteral("k1"), false, false},
        {{QStringLiteral("Bonn")}, QString(), false, false},
        {{QStringLiteral("Bonn")}, QString(), false, false},  // empty keys may repeat
        {{QStringLiteral("Kalk")}, QStringLiteral("k1"), false, false},
        {{QStringLiteral("Deutz")}, QString(), false, false},
    };
    // The fourth row repeats "k1", so filling stops there. The three rows before it stay in the
    // list, and "Deutz" after it is not added although its own key would be allowed.
    EXPECT_EQ(m.appendRows(rows), 3);
    EXPECT_EQ(m.count(), 3);
    // Rows count from 1, so 0 can stand for a refused row.
    EXPECT_EQ(m.addRow({QStringLiteral("Porz")}, QStringLiteral("k1")), 0);
    EXPECT_EQ(m.key(1), QStringLiteral("k1"));

    m.removeRow(1);
    // Removing the row frees its key. Two rows are left, so the new one becomes row 3.
    EXPECT_EQ(m.addRow({QStringLiteral("Porz")}, QStringLiteral("k1")), 3);
}

TEST(ListViewModel, RemovesScatteredRows)
{
    ListViewModel m;
    m.setColumns({QStringLiteral("Wallpaper")});
    m.appendRows(rowsOf({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                         QStringLiteral("5"), QStringLiteral("6")}));
    // The numbers mean places before the call, in any order; the repeated 2 counts once and 9 is
    // past the end. Removing one after the other as listed would go wrong: after 5 and 2 are gone,
    // place 3 holds "4".
    m.removeRows({5, 2, 3, 9, 2});
    EXPECT_EQ(column(m, 1), (QStringList{QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("6")}));
}
