// The lists' columns in the window: sorting by a header click with the shared sort state,
// the header icons, the column order and widths across a restart, grid lines.
#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "common/ui/modFormUtils.h"
#include "controls/ListView.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "WindowFixture.h"

namespace {

enum class L { Bilder, Suchliste, Ordner, Monat };

// The header columns that carry an icon.
QString iconsOf(const ListView &list)
{
    QString s;
    for (int c = 1; c <= list.items().columns(); ++c)
        if (list.items().hasHeaderIcon(c))
            s += QString::number(c) + u' ';
    return s.trimmed();
}

// The icon on a column is the upward triangle.
bool arrowUp(const ListView &list, int column)
{
    const QIcon icon = qvariant_cast<QIcon>(list.items().headerData(column - 1, Qt::Horizontal, Qt::DecorationRole));
    return icon.pixmap(14, 14).toImage() == ListView::arrowIcon(true).pixmap(14, 14).toImage();
}

}  // namespace

class ColumnSortWindow : public WindowFixture
{
protected:
    ListView *list(L l)
    {
        switch (l) {
        case L::Bilder:
            return lvwBilder();
        case L::Suchliste:
            return lvwSuchliste();
        case L::Ordner:
            return lvwOrdner();
        case L::Monat:
            return lvwMonat();
        }
        return nullptr;
    }
    void click(L l, int column)
    {
        switch (l) {
        case L::Bilder:
            return window->layoutCommands().lvwBilder_ColumnClick(column);
        case L::Suchliste:
            return window->layoutCommands().lvwSuchliste_ColumnClick(column);
        case L::Ordner:
            return window->layoutCommands().lvwOrdner_ColumnClick(column);
        case L::Monat:
            return window->layoutCommands().lvwMonat_ColumnClick(column);
        }
    }
    // A few rows in every sortable list.
    void fill()
    {
        for (ListView *l : {list(L::Suchliste), list(L::Ordner), list(L::Monat)}) {
            for (const char *t : {"b", "a", "c"}) {
                QStringList texts;
                for (int c = 1; c <= l->items().columns(); ++c)
                    texts.append(QString::fromLatin1(t) + QString::number(c));
                l->items().addRow(texts);
            }
        }
    }
};

TEST_F(ColumnSortWindow, ClicksFollowTheSharedSortRule)
{
    copySampleCollection();
    ASSERT_TRUE(start());
    fill();
    // Each step: the list, the column clicked, then the list's direction, which columns
    // carry an icon and whether it points up.
    const struct
    {
        L list;
        int column;
        bool descending;
        const char *icons;
        bool up;
    } steps[] = {
        {L::Bilder, 1, true, "1 2", false},  // the first click on column 1 counts as a repeat
        {L::Bilder, 5, true, "", false},     // a new column: its direction as it was, no icon
        {L::Bilder, 5, false, "1 2", true},  // a repeat reverses; the icon sits on columns 1 and 2
        {L::Monat, 3, false, "", false},     // the month list shares the fields: key 2 is new
        {L::Bilder, 3, true, "1 2", false},  // ... and the picture list's click on 3 repeats it
        {L::Ordner, 1, true, "1", true},     // the folder list reverses on every click
        {L::Ordner, 2, false, "2", false},
        {L::Suchliste, 4, true, "4", true},  // so does the search list
        {L::Suchliste, 6, false, "6", false},
    };
    int n = 0;
    for (const auto &s : steps) {
        ++n;
        click(s.list, s.column);
        const ListView &l = *list(s.list);
        EXPECT_EQ(l.items().sortOrder() == Qt::DescendingOrder, s.descending) << n;
        EXPECT_EQ(l.items().sortColumn(), s.column) << n;
        EXPECT_EQ(iconsOf(l), QString::fromLatin1(s.icons)) << n;
        if (*s.icons) {
            EXPECT_EQ(arrowUp(l, QString::fromLatin1(s.icons).left(1).toInt()), s.up) << n;
        }
        EXPECT_TRUE(l.items().isSorted()) << n;
        // The first entry of the new order is the only selected one.
        EXPECT_EQ(l.selectedRows(), QList<int>{1}) << n;
    }
}

TEST_F(ColumnSortWindow, APictureListClickShowsTheFirstEntryOfTheNewOrder)
{
    copySampleCollection();
    ASSERT_TRUE(start());
    lvwBilder()->setSelected(3, true);
    window->layoutCommands().lvwBilder_ColumnClick(1);
    ASSERT_EQ(lvwBilder()->selectedRows(), QList<int>{1});
    const QString first = lvwBilder()->items().text(1, 1);
    EXPECT_EQ(first, QStringLiteral("Winterfeld.jpg"));  // descending now
    EXPECT_EQ(staBar()->panelText(1), pictures + first);
}

TEST_F(ColumnSortWindow, AnEmptySearchListOnlyChangesItsSortState)
{
    ASSERT_TRUE(start());
    window->layoutCommands().lvwSuchliste_ColumnClick(2);
    EXPECT_EQ(lvwSuchliste()->items().sortKey(), 1);
    EXPECT_EQ(iconsOf(*lvwSuchliste()), QStringLiteral("2"));
    EXPECT_EQ(lvwSuchliste()->selectedCount(), 0);
}

TEST_F(ColumnSortWindow, OrderAndWidthsSurviveARestart)
{
    copySampleCollection();
    ASSERT_TRUE(start());
    const auto px = [this](int twips) { return modFormUtils::twipsToPixelsX(twips, window.get()); };
    // Without any width setting every column has 2000 twips, the history 8000.
    EXPECT_EQ(lvwBilder()->colWidth(7), px(2000));
    EXPECT_EQ(lvwVerlauf()->colWidth(1), px(8000));
    EXPECT_EQ(lvwExifTool()->colWidth(2), px(2000));

    ASSERT_TRUE(lvwBilder()->setColPosition(3, 1));  // "Info" first
    lvwSuchliste()->setColPosition(5, 1);            // lost: only the picture list's order is kept
    lvwBilder()->setColWidth(4, px(3000));
    lvwSuchliste()->setColWidth(3, px(4500));   // the picture list's key: lost
    lvwSuchliste()->setColWidth(28, px(3600));  // its own key: kept
    lvwOrdner()->setColWidth(2, px(5100));
    window->layoutCommands().lvwBilder_ColumnClick(1);
    exitCommand();
    const QString order = storedSetting(QStringLiteral("ColOrder"));
    EXPECT_TRUE(order.startsWith(QStringLiteral("2,3,1,4,"))) << order.toStdString();

    ASSERT_TRUE(start());
    EXPECT_EQ(lvwBilder()->colPosition(3), 1);
    EXPECT_EQ(lvwSuchliste()->colPosition(3), 1);
    EXPECT_EQ(lvwSuchliste()->colOrder(), lvwBilder()->colOrder());
    EXPECT_EQ(lvwBilder()->colWidth(4), px(3000));
    EXPECT_EQ(lvwSuchliste()->colWidth(3), lvwBilder()->colWidth(3));
    EXPECT_EQ(lvwSuchliste()->colWidth(28), px(3600));
    EXPECT_EQ(lvwOrdner()->colWidth(2), px(5100));
    // Sort state is not stored: ascending by column 1 again, no icon.
    EXPECT_EQ(lvwBilder()->items().sortOrder(), Qt::AscendingOrder);
    EXPECT_EQ(iconsOf(*lvwBilder()), QString());
}

TEST_F(ColumnSortWindow, AStoredWidthComesBackAsStoredRunAfterRun)
{
    // Widths that no whole number of pixels gives back (2000 twips are 133 pixels).
    setting(QStringLiteral("Header2"), QStringLiteral("2710"));
    setting(QStringLiteral("HeaderMonatliste3"), QStringLiteral("1234"));
    copySampleCollection();
    for (int run = 0; run < 3; ++run) {
        ASSERT_TRUE(start());
        if (run == 2)
            lvwOrdner()->setColWidth(1, lvwOrdner()->colWidth(1) + 20);  // the user's change
        exitCommand();
    }
    const struct
    {
        const char *key;
        const char *stored;
    } cases[] = {
        {"Header1", "2000"},           {"Header2", "2710"},         {"Header31", "2000"},
        {"HeaderSuchliste27", "2000"}, {"HeaderVerlaufliste", "8000"}, {"HeaderMonatliste3", "1234"},
        {"lvwExiftoolHeader2", "2000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(storedSetting(QString::fromLatin1(c.key)), QString::fromLatin1(c.stored)) << c.key;
    // A width the user changed is stored from what it shows.
    const int twipsPerPixel = modFormUtils::pixelsToTwipsX(1, window.get());
    EXPECT_EQ(storedSetting(QStringLiteral("HeaderOrdnerliste1")),
              QString::number((modFormUtils::twipsToPixelsX(2000, window.get()) + 20) * twipsPerPixel));
}

TEST_F(ColumnSortWindow, AMalformedColumnOrderLeavesTheDesignedOrder)
{
    copySampleCollection();
    for (const char *text : {"3,1,2", "2,1,x,4", "1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30",
                             "40,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31"}) {
        setting(QStringLiteral("ColOrder"), QString::fromLatin1(text));
        ASSERT_TRUE(start()) << text;
        for (int c = 1; c <= 31; ++c)
            ASSERT_EQ(lvwBilder()->colPosition(c), c) << text;
        EXPECT_EQ(lvwBilder()->items().count(), 7) << text;  // the start went on
        window.reset();
    }
}

TEST_F(ColumnSortWindow, GridLinesFollowTheMenuAndSurviveARestart)
{
    ASSERT_TRUE(start());
    EXPECT_FALSE(lvwBilder()->gridLines());
    action("mnuGitterlinien")->trigger();
    for (ListView *l : {static_cast<ListView *>(lvwBilder()), static_cast<ListView *>(lvwSuchliste()),
                        lvwVerlauf(), lvwOrdner(), lvwMonat()})
        EXPECT_TRUE(l->gridLines());
    EXPECT_FALSE(lvwExifTool()->gridLines());
    EXPECT_EQ(storedSetting(QStringLiteral("Gitterlinien")), QStringLiteral("ein"));
    exitCommand();

    ASSERT_TRUE(start());
    EXPECT_TRUE(lvwMonat()->gridLines());
    EXPECT_TRUE(action("mnuGitterlinien")->isChecked());
    action("mnuGitterlinien")->trigger();
    EXPECT_FALSE(lvwBilder()->gridLines());
    EXPECT_EQ(storedSetting(QStringLiteral("Gitterlinien")), QStringLiteral("aus"));
}
