/*
 * Checks a tab strip that numbers its tabs from one, shows the page of the selected tab and hides
 * the one left. A change made in code must not emit tabClick, a mouse press must; the press comes
 * last because it needs another tab than the first to be selected.
 */
#include <QMouseEvent>
#include <QApplication>
#include <gtest/gtest.h>

#include "controls/TabStrip.h"

TEST(TabStrip, TabsCountFromOneWithMarksAndPages)
{
    QWidget window;
    TabStrip tabs(&window);
    QWidget pages[3];
    const char *captions[] = {"Bilder", "Suchliste", "Exif"};
    for (int i = 0; i < 3; ++i) {
        // The pages are declared after the window and so destroyed before it; its destructor no
        // longer finds them as children to delete.
        pages[i].setParent(&window);
        EXPECT_EQ(tabs.addTab(QString::fromLatin1(captions[i]), &pages[i]), i + 1);
    }
    window.show();
    EXPECT_EQ(tabs.selectedTab(), 1);
    EXPECT_FALSE(pages[0].isHidden());
    EXPECT_TRUE(pages[1].isHidden());

    int clicks = 0;
    QObject::connect(&tabs, &TabStrip::tabClick, [&] { ++clicks; });
    tabs.setSelectedTab(2);
    EXPECT_EQ(tabs.selectedTab(), 2);
    EXPECT_TRUE(pages[0].isHidden());
    EXPECT_FALSE(pages[1].isHidden());
    EXPECT_EQ(clicks, 0);  // only the user's choice counts as a click

    // tabRect counts from zero and setBold from one, so both mean "Bilder" here.
    const int before = tabs.tabRect(0).width();
    tabs.setBold(1, true);
    EXPECT_TRUE(tabs.isBold(1));
    EXPECT_FALSE(tabs.isBold(2));
    EXPECT_GE(tabs.tabRect(0).width(), before);

    tabs.setTabOn(3, false);
    EXPECT_FALSE(tabs.isTabOn(3));
    EXPECT_TRUE(tabs.isTabOn(2));
    EXPECT_FALSE(tabs.isBold(0));  // no tab 0

    const QPoint at = tabs.tabRect(0).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, tabs.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&tabs, &press);
    EXPECT_EQ(tabs.selectedTab(), 1);
    EXPECT_EQ(clicks, 1);
}
