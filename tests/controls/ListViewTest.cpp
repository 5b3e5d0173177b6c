#include <QDir>
#include <QApplication>
#include <QCollator>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <numeric>

#include "controls/ListView.h"

namespace {

QStringList headers(int n)
{
    QStringList h;
    for (int i = 1; i <= n; ++i)
        h.append(QStringLiteral("C%1").arg(i));
    return h;
}

}  // namespace

class ColOrderRoundTrip : public ::testing::TestWithParam<QList<int>>
{
};

// The stored order (display position of each column) comes back exactly, also for orders
// that moving the columns one by one in column order would not rebuild.
TEST_P(ColOrderRoundTrip, SetThenReadGivesSameOrder)
{
    const QList<int> order = GetParam();
    ListView source;
    source.items().setColumns(headers(int(order.size())));
    ASSERT_TRUE(source.setColOrder(order));
    EXPECT_EQ(source.colOrder(), order);

    ListView restored;
    restored.items().setColumns(headers(int(order.size())));
    ASSERT_TRUE(restored.setColOrder(source.colOrder()));
    EXPECT_EQ(restored.colOrder(), order);
}

INSTANTIATE_TEST_SUITE_P(Orders, ColOrderRoundTrip,
                         ::testing::Values(QList<int>{1, 2, 3, 4}, QList<int>{3, 4, 2, 1}, QList<int>{4, 3, 2, 1},
                                           QList<int>{2, 3, 1, 4}));

TEST(ListView, ColOrderRefusesBadOrders)
{
    ListView v;
    v.items().setColumns(headers(3));
    EXPECT_FALSE(v.setColOrder({1, 1, 2}));
    EXPECT_FALSE(v.setColOrder({1, 4, 2}));
    EXPECT_FALSE(v.setColOrder({1, 2, 3, 4}));
    EXPECT_EQ(v.colOrder(), (QList<int>{1, 2, 3}));
    // A part of an order: the columns named go to their places.
    EXPECT_TRUE(v.setColOrder({3}));
    EXPECT_EQ(v.colOrder(), (QList<int>{3, 1, 2}));
}

TEST(ListView, SelectedItemIsFocusedOneAndFollowsSorting)
{
    ListView v;
    v.setMultiSelect(true);
    v.items().setColumns(headers(2));
    std::vector<ListRow> rows;
    for (const char *t : {"d", "a", "c", "b"})
        rows.push_back(ListRow{{QString::fromLatin1(t)}});
    v.items().appendRows(rows);
    EXPECT_EQ(v.selectedItem(), 0);

    v.setSelected(2, true);
    v.setSelected(4, true);
    EXPECT_EQ(v.selectedItem(), 4);
    EXPECT_EQ(v.selectedRows(), (QList<int>{2, 4}));
    v.setSelected(4, false);
    EXPECT_EQ(v.selectedItem(), 2);

    // "a" (row 2) and "b" (row 4) selected, "b" focused; sorting moves the marks along.
    v.setSelectedItem(4);
    v.items().setSorted(true);
    EXPECT_EQ(v.selectedRows(), (QList<int>{1, 2}));
    EXPECT_EQ(v.items().text(v.selectedItem(), 1), QStringLiteral("b"));
}

TEST(ListView, HeaderClickReportsColumnFromOne)
{
    ListView v;
    v.items().setColumns(headers(3));
    v.setColPosition(3, 1);
    QList<int> clicked;
    QObject::connect(&v, &ListView::columnClick, [&](int c) { clicked.append(c); });
    Q_EMIT v.header()->sectionClicked(2);
    EXPECT_EQ(clicked, QList<int>{3});
}

// A picture for a person to look at: set SUITE_SCREENSHOT_DIR to keep it.
TEST(ListView, RendersCheckBoxesGridLinesAndHeaderIcon)
{
    ListView v;
    v.items().setColumns({QStringLiteral("Wallpaper"), QStringLiteral("Parameter"), QStringLiteral("X"),
                          QStringLiteral("ISO")});
    v.items().setCheckBoxes(true);
    v.items().setColumnAlignment(2, Qt::AlignHCenter);
    v.items().setColumnAlignment(4, Qt::AlignRight);
    v.items().setHeaderIcon(1, ListView::arrowIcon(false));
    v.items().setHeaderIcon(2, ListView::arrowIcon(false));
    v.setGridLines(true);
    const char *names[] = {"Abendrot.jpg", "Brücke im Nebel.jpg", "Dünen.jpg", "Hafen.png"};
    const char *iso[] = {"100", "50", "800", "1600"};
    std::vector<ListRow> rows;
    for (int i = 0; i < 4; ++i)
        rows.push_back(ListRow{{QString::fromUtf8(names[i]), QStringLiteral("SA06"), QString::number(i % 2),
                                QString::fromLatin1(iso[i])},
                               QString(), i % 2 == 1, i == 2});
    v.items().appendRows(rows);
    v.setColWidth(1, 160);
    v.setColWidth(2, 80);
    v.setColWidth(3, 30);
    v.setColWidth(4, 60);
    v.setSelectedItem(2);
    v.resize(360, 140);
    const QPixmap pm = v.grab();
    ASSERT_FALSE(pm.isNull());
    const QString dir = qEnvironmentVariable("SUITE_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        EXPECT_TRUE(pm.save(dir + QStringLiteral("/listview.png")));
    }
}

// Start-up applies order and widths before the list file fills the list.
TEST(ListView, RefillKeepsColumnOrderAndWidths)
{
    ListView v;
    v.items().setColumns(headers(3));
    v.setColOrder({3, 1, 2});
    v.setColWidth(2, 77);
    v.items().appendRows({ListRow{{QStringLiteral("a")}}});
    v.items().clear();
    v.items().appendRows({ListRow{{QStringLiteral("b")}}, ListRow{{QStringLiteral("c")}}});
    v.items().setCheckBoxes(true);
    EXPECT_EQ(v.colOrder(), (QList<int>{3, 1, 2}));
    EXPECT_EQ(v.colWidth(2), 77);
}

// Enter that closes a message box goes up over the list: only a key whose press the list
// had is the list's key-up.
TEST(ListView, KeyUpOnlyForAKeyPressedOnTheList)
{
    ListView list;
    QLineEdit other;
    QList<int> ups;
    QObject::connect(&list, &ListView::keyUp, [&](int key) { ups.append(key); });
    auto send = [](QWidget *to, QEvent::Type type, int key, bool autoRepeat = false) {
        QKeyEvent e(type, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(to, &e);
    };

    send(&other, QEvent::KeyPress, Qt::Key_Return);
    send(&list, QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_TRUE(ups.isEmpty());

    send(&list, QEvent::KeyPress, Qt::Key_Down);
    send(&list, QEvent::KeyPress, Qt::Key_Down, true);
    send(&list, QEvent::KeyRelease, Qt::Key_Down, true);
    send(&list, QEvent::KeyRelease, Qt::Key_Down);
    send(&list, QEvent::KeyRelease, Qt::Key_Down);  // once per press
    EXPECT_EQ(ups, QList<int>{Qt::Key_Down});

    // Pressed on the list, then a box takes the focus: the release is the box's.
    ups.clear();
    send(&list, QEvent::KeyPress, Qt::Key_Return);
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(&list, &out);
    send(&list, QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_TRUE(ups.isEmpty());
}

// Texts replaced in bulk reach the view and leave the selection, the current row and the
// scroll position alone, for a few rows and for many.
TEST(ListView, ReplacedTextsKeepSelectionAndScroll)
{
    for (const int changed : {3, 500}) {
        ListView v;
        v.items().setColumns(headers(2));
        std::vector<ListRow> rows;
        for (int i = 1; i <= 1000; ++i)
            rows.push_back(ListRow{{QStringLiteral("r%1").arg(i), QStringLiteral("x")}});
        v.items().appendRows(std::move(rows));
        v.resize(300, 200);
        v.show();
        v.setSelectedItem(700);
        v.ensureVisible(700);
        QApplication::processEvents();
        const int scrolled = v.verticalScrollBar()->value();
        ASSERT_GT(scrolled, 0);

        std::vector<std::pair<int, RowTexts>> texts;
        for (int r = 1; r <= changed; ++r)
            texts.emplace_back(700 - changed / 2 + r, RowTexts{QStringLiteral("neu %1").arg(r), QStringLiteral("y")});
        v.items().replaceTexts(std::move(texts));
        QApplication::processEvents();

        EXPECT_EQ(v.items().text(700 - changed / 2 + 1, 1), QStringLiteral("neu 1"));
        EXPECT_EQ(v.items().text(700 - changed / 2 + 1, 2), QStringLiteral("y"));
        EXPECT_EQ(v.items().text(1, 1), QStringLiteral("r1"));
        EXPECT_EQ(v.selectedItem(), 700);
        EXPECT_EQ(v.currentIndex().row(), 699);
        EXPECT_EQ(v.verticalScrollBar()->value(), scrolled);
        EXPECT_EQ(v.model()->data(v.model()->index(699, 0)).toString(), v.items().text(700, 1));
    }
}

// A long list is checked and sorted in slices on several threads; the order is the one a
// single collator gives, equal texts keep their order, and one pair out of order anywhere
// (also where two slices meet) is found.
TEST(ListView, ALongListSortsAsOneCollatorWould)
{
    const QStringList words{QStringLiteral("Äpfel"), QStringLiteral("apfel"), QStringLiteral("Zug"), QStringLiteral("über"),
                            QStringLiteral("Ufer"), QStringLiteral("straße"), QStringLiteral("Strasse"), QStringLiteral("10"),
                            QStringLiteral("9")};
    constexpr int kRows = 20000;
    std::vector<ListRow> rows;
    for (int i = 0; i < kRows; ++i)
        rows.push_back(ListRow{{words[(i * 7) % words.size()] + QString::number(i % 13), QString::number(i)}});
    ListViewModel m;
    m.setColumns(headers(2));
    m.appendRows(rows);
    m.setSorted(true);

    QCollator c(QLocale(QLocale::German, QLocale::Germany));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<int> expected(kRows);
    std::iota(expected.begin(), expected.end(), 0);
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
        return c.compare(rows[size_t(a)].texts.view(0), rows[size_t(b)].texts.view(0)) < 0;
    });
    for (int r = 1; r <= kRows; ++r)
        ASSERT_EQ(m.text(r, 2), QString::number(expected[size_t(r - 1)])) << r;

    // In order now; one swapped pair at any place is put right again.
    for (const int at : {1, kRows / 8, kRows / 2, kRows - 1}) {
        std::vector<ListRow> sorted(m.rows());
        if (c.compare(sorted[size_t(at - 1)].texts.view(0), sorted[size_t(at)].texts.view(0)) == 0)
            continue;
        std::swap(sorted[size_t(at - 1)], sorted[size_t(at)]);
        ListViewModel again;
        again.setColumns(headers(2));
        again.appendRows(sorted);
        again.setSorted(true);
        EXPECT_EQ(again.text(at, 2), m.text(at, 2)) << at;
        EXPECT_EQ(again.text(at + 1, 2), m.text(at + 1, 2)) << at;
    }
}
