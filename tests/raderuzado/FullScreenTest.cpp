// The full-screen view's keys and stepping.
#include <gtest/gtest.h>

#include "raderuzado/core/FullScreen.h"

using FullScreen::Action;

TEST(FullScreen, SteppingWraps)
{
    EXPECT_EQ(FullScreen::next(10, 10), 1);
    EXPECT_EQ(FullScreen::next(5, 10), 6);
    EXPECT_EQ(FullScreen::previous(1, 10), 10);
    EXPECT_EQ(FullScreen::previous(7, 10), 6);
    // Before the first view nothing is on screen: the first step goes to an end.
    EXPECT_EQ(FullScreen::next(0, 10), 1);
    EXPECT_EQ(FullScreen::previous(0, 10), 10);
    // One entry; an empty list has none.
    EXPECT_EQ(FullScreen::next(1, 1), 1);
    EXPECT_EQ(FullScreen::previous(1, 1), 1);
    EXPECT_EQ(FullScreen::next(0, 0), 0);
    EXPECT_EQ(FullScreen::previous(3, 0), 0);
}

TEST(FullScreen, KeysByTab)
{
    struct Case
    {
        int key;
        int tab;
        Action action;
    };
    const Case cases[] = {
        {Qt::Key_Escape, 1, Action::Close},
        {Qt::Key_Escape, 2, Action::Close},
        {Qt::Key_Escape, 5, Action::Close},  // Esc closes whatever tab opened the view
        {Qt::Key_Space, 1, Action::Next},
        {Qt::Key_Right, 2, Action::Next},
        {Qt::Key_Down, 1, Action::Next},
        {Qt::Key_Left, 1, Action::Previous},
        {Qt::Key_Up, 2, Action::Previous},
        {Qt::Key_Right, 5, Action::None},  // the month list does not browse
        {Qt::Key_Return, 1, Action::None},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FullScreen::keyAction(c.key, c.tab), c.action) << c.key << " on tab " << c.tab;
    EXPECT_TRUE(FullScreen::hasView(1));
    EXPECT_TRUE(FullScreen::hasView(5));
    EXPECT_FALSE(FullScreen::hasView(3));
    EXPECT_FALSE(FullScreen::hasView(4));
    EXPECT_FALSE(FullScreen::hasView(6));
    EXPECT_EQ(FullScreen::keyHint(), QStringLiteral("Cursor-Tasten: vor/zurück blättern.\r\nESC-Taste: Exit"));
}
