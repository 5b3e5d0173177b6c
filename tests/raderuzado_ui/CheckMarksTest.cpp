// The six check-mark commands and the user's tick, with column "X" in step and in the file.
#include <QAction>
#include <QSignalSpy>

#include "controls/TabStrip.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "WindowFixture.h"

using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

// Five entries: 1 to 3 ticked, 4 and 5 not.
QByteArray fiveEntries()
{
    // The leading 5 matches the number of entry lines the loop adds. Each of those lines has 31
    // tabs (1 + 3 + 27), and the mark stands right after the fourth.
    QByteArray f = "5\r\nBildgruppe\r\n1\r\n";
    for (int n = 1; n <= 5; ++n)
        f += "\tp" + QByteArray::number(n) + ".jpg\t\t\t" + (n <= 3 ? "1" : "0") + QByteArray(27, '\t') + "\r\n";
    return f;
}

}  // namespace

class CheckMarks : public WindowFixture
{
protected:
    // Only files are written here. Each test calls start() itself, so the window finds the list
    // and its pictures in place.
    void SetUp() override
    {
        WindowFixture::SetUp();
        for (int n = 1; n <= 5; ++n)
            writeBytes(pictures + QStringLiteral("p%1.jpg").arg(n), "x");
        writeBytes(listFile(), fiveEntries());
    }

    // One digit for each row in list order, counted from 1: "11100" means that rows 1 to 3 are
    // ticked.
    QString ticks() const
    {
        QString t;
        const ListViewModel &rows = lvwBilder()->items();
        for (int row = 1; row <= rows.count(); ++row)
            t += rows.isChecked(row) ? u'1' : u'0';
        return t;
    }
    // Reads the cell text instead of the tick, so a change that reaches only one of the two makes
    // this string differ from ticks(). An empty cell adds nothing and shortens the string.
    QString xColumn() const
    {
        QString t;
        const ListViewModel &rows = lvwBilder()->items();
        for (int row = 1; row <= rows.count(); ++row)
            t += rows.text(row, PictureListView::XColumn);
        return t;
    }
};

TEST_F(CheckMarks, EachCommandTreatsItsEntriesAndKeepsXInStep)
{
    struct Case
    {
        const char *name;
        // A pointer to member, because every round has a new window; it is applied to the menus of
        // the window just started.
        QAction *WallpaperMenus::*entry;
        const char *after;  // entries 2 and 4 are selected
    };
    // Every row starts from "11100" with entries 2 and 4 selected. "markierte umkehren" clears 2
    // and sets 4, giving "10110"; "umkehren" flips all five, giving "00011".
    const Case cases[] = {
        {"Alle mit", &WallpaperMenus::mnuHaekchenAlle, "11111"},
        {"markierte mit", &WallpaperMenus::mnuHaekchenMarkiertAlle, "11110"},
        {"Alle ohne", &WallpaperMenus::mnuHaekchenOhne, "00000"},
        {"markierte ohne", &WallpaperMenus::mnuHaekchenMarkiertOhne, "10100"},
        {"umkehren", &WallpaperMenus::mnuHaekchenUmkehren, "00011"},
        {"markierte umkehren", &WallpaperMenus::mnuHaekchenMarkiertUmkehren, "10110"},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(start());
        ASSERT_EQ(ticks(), QStringLiteral("11100"));
        tabBilder()->setSelectedTab(2);  // whatever tab is shown
        lvwBilder()->clearSelection();
        lvwBilder()->setSelected(2, true);
        lvwBilder()->setSelected(4, true);
        QAction *entry = menus()->*c.entry;
        ASSERT_TRUE(entry->isEnabled()) << c.name;
        entry->trigger();
        EXPECT_EQ(ticks(), QString::fromLatin1(c.after)) << c.name;
        EXPECT_EQ(xColumn(), QString::fromLatin1(c.after)) << c.name;
        EXPECT_TRUE(window->parts().ListeBereit) << c.name;
        // The selection stays.
        EXPECT_EQ(lvwBilder()->selectedRows(), (QList<int>{2, 4})) << c.name;
        // The next save stores the new marks.
        exitCommand();
        const QByteArray file = readBytes(listFile());
        for (int n = 1; n <= 5; ++n) {
            // The closing tab makes sure that the mark is the whole field. For "markierte mit" and
            // entry 4 the text looked for is p4.jpg, three tabs, "1" and a tab.
            const QByteArray line = "\tp" + QByteArray::number(n) + ".jpg\t\t\t" + char(c.after[n - 1]) + "\t";
            EXPECT_TRUE(file.contains(line)) << c.name << " " << n;
        }
        // The exit above has saved the changed marks, so the file is put back; otherwise the next
        // round would not start from "11100".
        writeBytes(listFile(), fiveEntries());
        window.reset();
    }
}

TEST_F(CheckMarks, TheUsersTickWritesXInTheListItWasMadeIn)
{
    ASSERT_TRUE(start());
    PictureListView &list = *lvwBilder();
    // Setting the check state through the model stands in for the user's click on the box. No menu
    // command runs, so X has to follow from the change of the tick itself.
    list.items().setData(list.items().indexOf(4), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(xColumn(), QStringLiteral("11110"));
    list.items().setData(list.items().indexOf(1), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(xColumn(), QStringLiteral("01110"));

    // A search-list copy ticks on its own; the picture list keeps its mark.
    PictureListView &found = *lvwSuchliste();
    // Entry 1 has just been unticked, so the copy starts without a mark. Ticking the copy must
    // give "1" here and leave the first digit of the picture list at 0.
    found.setEntries({list.entry(1)});
    found.items().setData(found.items().indexOf(1), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(found.items().text(1, PictureListView::XColumn), QStringLiteral("1"));
    EXPECT_EQ(xColumn(), QStringLiteral("01110"));
}
