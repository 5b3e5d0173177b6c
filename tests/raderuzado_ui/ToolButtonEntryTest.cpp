// A tool button carries its menu entry: caption, tooltip and state are the entry's.
#include <QAction>
#include <QSignalSpy>

#include "controls/CommandButton.h"
#include "WindowFixture.h"

class ToolButtonEntry : public WindowFixture
{
protected:
    CommandButton *button(int index) const
    {
        return window->findChild<CommandButton *>(QStringLiteral("cmdButton%1").arg(index));
    }
    QAction *entry(const char *name) const { return window->findChild<QAction *>(QString::fromLatin1(name)); }
};

TEST_F(ToolButtonEntry, EachButtonShowsTheEntryItCarries)
{
    ASSERT_TRUE(start());
    const std::pair<int, const char *> pairs[] = {
        {0, "mnuBildPfad"}, {2, "mnuAnzeigen"},          {6, "mnuSuchen"},     {8, "mnuPaintprog1"},
        {10, "mnuPaintprog7"}, {12, "mnuKopierenBildname"}, {15, "mnuExifTool"}, {11, "mnuBeenden"},
    };
    for (const auto &[index, name] : pairs) {
        CommandButton *b = button(index);
        QAction *e = entry(name);
        ASSERT_TRUE(b && e) << name;
        EXPECT_EQ(b->defaultAction(), e) << name;
        EXPECT_EQ(b->text(), e->iconText()) << name;
        EXPECT_EQ(b->toolTip(), e->toolTip()) << name;
        // The menu keeps its own caption (an empty slot's is "leer" in both) and no picture.
        if (e->text() != QStringLiteral("leer")) {
            EXPECT_NE(e->text(), e->iconText()) << name;
        }
        EXPECT_FALSE(e->isIconVisibleInMenu()) << name;
    }
    // One place: what the entry says, the button shows.
    entry("mnuSuchen")->setIconText(QStringLiteral("Finden"));
    EXPECT_EQ(button(6)->text(), QStringLiteral("Finden"));
}

TEST_F(ToolButtonEntry, AClickRunsTheEntryOnceAndACheckedEntryLeavesTheButtonUp)
{
    ASSERT_TRUE(start());
    QAction *search = entry("mnuSuchen");
    QSignalSpy ran(search, &QAction::triggered);
    button(6)->click();
    EXPECT_EQ(ran.count(), 1);

    QAction *slot = entry("mnuPaintprog1");
    slot->setChecked(true);
    EXPECT_FALSE(button(8)->isCheckable());
    EXPECT_FALSE(button(8)->isChecked());
}
