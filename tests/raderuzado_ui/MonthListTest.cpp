// The month list in the window: filled when the list file is read, and its click.
#include <QDate>
#include <QTest>

#include "controls/TabStrip.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PictureListView.h"
#include "WindowFixture.h"

using TestSupport::writeBytes;

namespace {

// name, Jahr, Monat, Tag, Datum (columns 28, 29, 30 and 8).
QByteArray listOf(const QList<QStringList> &entries)
{
    QByteArray f = QByteArray::number(entries.size()) + "\r\nBildgruppe\r\n1\r\n";
    for (const QStringList &e : entries) {
        QStringList fields(31);
        fields[0] = e[0];
        fields[3] = QStringLiteral("1");
        fields[27] = e[1];
        fields[28] = e[2];
        fields[29] = e[3];
        fields[7] = e[4];
        f += "\t" + fields.join(u'\t').toLatin1() + "\r\n";
    }
    return f;
}

QStringList rowOf(const ListView &list, int row)
{
    QStringList texts;
    for (int c = 1; c <= list.items().columns(); ++c)
        texts.append(list.items().text(row, c));
    return texts;
}

}  // namespace

class MonthListWindow : public WindowFixture
{
};

TEST_F(MonthListWindow, HoldsThePicturesOfThisMonthInAnyYearAndAClickFindsThem)
{
    const QDate today = QDate::currentDate();
    const QString month = QStringLiteral("%1").arg(today.month(), 2, 10, QLatin1Char('0'));
    const QString other = QStringLiteral("%1").arg(today.month() % 12 + 1, 2, 10, QLatin1Char('0'));
    const QString single = QString::number(today.month() % 9 + 1);  // one digit never matches
    // In the list's own order; aabend.jpg holds the name abend.jpg.
    const QList<QStringList> entries = {
        {"aabend.jpg", "2020", other, "01", "2020.xx"},
        {"abend.jpg", "2019", month, "14", "2019.a"},
        {"berg.jpg", "2023", month, "02", "2023.b"},
        {"kurz.jpg", "2021", single, "3", ""},
        {"ohne.jpg", "", "", "", ""},
    };
    for (const QStringList &e : entries)
        writeBytes(pictures + e[0], "x");
    writeBytes(listFile(), listOf(entries));
    ASSERT_TRUE(start());
    const ListView &months = *lvwMonat();
    ASSERT_EQ(months.items().count(), 2);
    EXPECT_EQ(rowOf(months, 1), (QStringList{"abend.jpg", "2019", month, "14", "2019.a"}));
    EXPECT_EQ(rowOf(months, 2), (QStringList{"berg.jpg", "2023", month, "02", "2023.b"}));

    // A click: the first picture-list entry holding the name in any column, here the
    // earlier aabend.jpg; the month tab stays.
    const auto click = [&](int row) {
        QTest::mouseClick(months.viewport(), Qt::LeftButton, {},
                          months.visualRect(months.items().indexOf(row)).center());
    };
    tabBilder()->setSelectedTab(5);
    lvwBilder()->setSelectedItem(4);
    click(1);
    EXPECT_EQ(lvwBilder()->selectedRows(), QList<int>{1});
    EXPECT_EQ(tabBilder()->selectedTab(), 5);
    EXPECT_EQ(window->parts().WeitersuchenText, QStringLiteral("abend.jpg"));
    EXPECT_EQ(window->parts().WeitersuchenStart, 2);
    click(2);
    EXPECT_EQ(lvwBilder()->selectedRows(), QList<int>{3});

    // Removing the entry leaves the month row; its click then finds nothing.
    lvwBilder()->items().removeRow(3);
    click(2);
    EXPECT_TRUE(lvwBilder()->selectedRows().isEmpty());
    EXPECT_EQ(seam->requests().last().title, QStringLiteral("Weitersuchen"));
}

TEST_F(MonthListWindow, APictureListWithoutMonthsGivesAnEmptyMonthList)
{
    writeBytes(pictures + QStringLiteral("a.jpg"), "x");
    writeBytes(listFile(), listOf({{"a.jpg", "", "", "", ""}}));
    ASSERT_TRUE(start());
    EXPECT_EQ(lvwMonat()->items().count(), 0);
}
