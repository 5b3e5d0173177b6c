// The window's wallpaper commands reached as a user reaches them: menu entries, the tool
// button, the function keys and a click on the preview.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QThread>

#include "controls/CommandButton.h"
#include "controls/TabStrip.h"
#include "platform/WallpaperSetter.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PictureBox.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/WallpaperCommands.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "ScopedEnv.h"
#include "WindowFixture.h"

namespace {

// Lets events run until `done` holds or the time is up.
bool waitUntil(const std::function<bool()> &done, int ms = 30000)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is asked before the clock, so one that already holds returns at once without
    // running events. It is called many times and must bear that.
    while (!done() && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    // Asked once more, so that a condition which came true just as the time ran out still counts.
    return done();
}

// A key as the keyboard gives it: a press that is not spontaneous goes through the
// window's shortcuts first.
void keyClick(QWidget *widget, Qt::Key key)
{
    // Press and release both go out, as handlers may sit on either one; sendEvent returns after
    // the event has been handled, so the caller can check results straight away.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

void mouseClick(QWidget *widget)
{
    const QPointF at = QRectF(widget->rect()).center();
    // The last two button arguments are the button that changed and the buttons held afterwards:
    // the press still holds Left, the release below holds none.
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// The line of a CR LF text file, 1-based.
QString lineOf(const QString &path, int line)
{
    return QString::fromLatin1(TestSupport::readBytes(path)).split(QStringLiteral("\r\n")).value(line - 1);
}

}  // namespace

class WallpaperWiring : public WindowFixture
{
protected:
    void SetUp() override
    {
        // The base goes first: it makes the folders and the settings file name which setting() and
        // copySampleCollection() use.
        WindowFixture::SetUp();
        fake.add(QStringLiteral("setwall"));
        // Written to the file before start() makes the window, so that the program finds the fake
        // command in its settings.
        setting(WallpaperSetter::CommandKey, fake.dir() + QStringLiteral("/setwall"));
        copySampleCollection();
    }

    // The paths the wallpaper command was given so far.
    QStringList wallpapers() const { return fake.argsOf(QStringLiteral("setwall")); }

    // The window in front, so that its shortcuts work.
    void activate()
    {
        window->activateWindow();
        ASSERT_TRUE(waitUntil([this] { return window->isActiveWindow(); }));
    }

    // A member, so the variable is set before SetUp runs and stays so for the whole test.
    ScopedEnv backend{"SUITE_WALLPAPER_BACKEND", "command"};
    TestSupport::FakeCommands fake;
};

// Rows 3 and 4 are used one after the other, so the second command has to follow the new selection
// and cannot pass on the result of the first.
TEST_F(WallpaperWiring, MenuAndToolButtonSetTheSelectedPicture)
{
    ASSERT_TRUE(start());
    PictureListView &list = *lvwBilder();
    ASSERT_GE(list.items().count(), 4);
    list.clearSelection();
    list.setSelectedItem(3);
    action("mnuAnzeigen")->trigger();
    // Column 1 of a row holds the file name; with the picture folder in front, which ends in a
    // slash, it is the path the command must get.
    EXPECT_EQ(wallpapers(), QStringList{pictures + list.items().text(3, 1)});
    EXPECT_EQ(window->parts().AktuelleBildNr, 3);

    // The tool button "Wallpaper" runs the same command.
    list.clearSelection();
    list.setSelectedItem(4);
    cmdButton(2)->click();
    // The fake keeps the arguments of earlier runs, so the second picture makes two entries and is
    // the last of them.
    EXPECT_EQ(wallpapers().size(), 2);
    EXPECT_EQ(wallpapers().last(), pictures + list.items().text(4, 1));
    EXPECT_EQ(window->parts().AktuelleBildNr, 4);
    EXPECT_TRUE(seam->requests().isEmpty());
}

TEST_F(WallpaperWiring, IntervalWritesTheListAndStartsDawnshift)
{
    // The fake dawnshift appends a line to this file, so its existence shows that the program was
    // really started.
    const QString ran = fake.dir() + QStringLiteral("/dawnshift.ran");
    fake.add(QStringLiteral("dawnshift"), 0, QStringLiteral("echo started >> '%1'").arg(ran));
    ASSERT_TRUE(start());
    lvwBilder()->clearSelection();
    lvwBilder()->setSelectedItem(2);
    action("mnuAnzeigen")->trigger();
    ASSERT_EQ(window->parts().AktuelleBildNr, 2);

    // The answer has to be ready before the trigger, because the question is asked while the
    // command runs.
    seam->answer(QStringLiteral("30"));
    action("mnuAnzeigeIntervall")->trigger();
    EXPECT_EQ(storedSetting(QStringLiteral("Intervall")), QStringLiteral("30"));
    // Dawnshift reads the list file, which carries the current wallpaper's number.
    EXPECT_EQ(lineOf(listFile(), 3), QStringLiteral("2"));
    // The started program runs on its own, so its file may appear some time after the command has
    // returned.
    EXPECT_TRUE(waitUntil([&] { return QFileInfo::exists(ran); }));
    ASSERT_EQ(seam->requests().size(), 1);
    EXPECT_EQ(seam->requests()[0].title, QStringLiteral("Intervallzeit in Sekunden"));
}

TEST_F(WallpaperWiring, F5SelectsDawnshiftsPictureOnTheFirstTab)
{
    ASSERT_TRUE(start());
    activate();
    // Stands for dawnshift having moved on to picture 5. It goes through the window's own store,
    // since the window is already running.
    state->store->setValue(QStringLiteral("BildChangeNr"), QStringLiteral("5"));
    // Starting from tab 3 makes the change back to tab 1 visible, in the selection as well as in
    // the bold mark.
    tabBilder()->setSelectedTab(3);
    keyClick(window.get(), Qt::Key_F5);
    EXPECT_EQ(tabBilder()->selectedTab(), 1);
    EXPECT_TRUE(tabBilder()->isBold(1));
    EXPECT_FALSE(tabBilder()->isBold(3));
    EXPECT_EQ(window->parts().AktuelleBildNr, 5);
    EXPECT_EQ(lvwBilder()->selectedRows(), QList<int>{5});

    // Beyond the list: the first entry.
    state->store->setValue(QStringLiteral("BildChangeNr"), QString::number(lvwBilder()->items().count() + 1));
    // The stored number is now one more than the list has entries, the smallest value out of
    // range, and the selection falls back to 1.
    keyClick(window.get(), Qt::Key_F5);
    EXPECT_EQ(window->parts().AktuelleBildNr, 1);
    EXPECT_EQ(lvwBilder()->selectedRows(), QList<int>{1});
}

TEST_F(WallpaperWiring, F11AndThePreviewEndOnTheEntryTheViewShowedLast)
{
    ASSERT_TRUE(start());
    activate();
    QStringList views;
    // The function below captures this by reference, so changing it later changes the key sent at
    // the next opening.
    int key = Qt::Key_Right;
    // Takes the place of showing the view: it notes the view's name, sends it one arrow key and
    // then Escape, and returns without waiting for a user.
    window->wallpaper().wallpaperCommands->showDialog = [&](QDialog &view) {
        views << view.objectName();
        for (int k : {key, int(Qt::Key_Escape)}) {
            QKeyEvent e(QEvent::KeyRelease, k, Qt::NoModifier);
            QApplication::sendEvent(&view, &e);
        }
    };
    PictureListView &list = *lvwBilder();
    list.clearSelection();
    list.setSelectedItem(2);
    seam->answer(QStringLiteral("Ok"));
    keyClick(window.get(), Qt::Key_F11);
    ASSERT_EQ(seam->requests().size(), 1);
    EXPECT_EQ(seam->requests()[0].title, QStringLiteral("Vollbildanzeige"));
    EXPECT_EQ(views, QStringList{QStringLiteral("frmVollbild")});
    // The view opened on entry 2 and Right took it to 3; the list and the stored number must both
    // follow.
    EXPECT_EQ(list.selectedRows(), QList<int>{3});
    EXPECT_EQ(state->VollbildNr, 3);

    // A click on the preview opens the view without the hint; Left goes back to 2.
    key = Qt::Key_Left;
    mouseClick(imgBild());
    EXPECT_EQ(views.size(), 2);
    EXPECT_EQ(seam->requests().size(), 1);
    EXPECT_EQ(list.selectedRows(), QList<int>{2});

    // The history has no full-screen view.
    tabBilder()->setSelectedTab(3);
    mouseClick(imgBild());
    EXPECT_EQ(views.size(), 2);
}

TEST_F(WallpaperWiring, TheThreeOptionsKeepTheirMarksOverARestart)
{
    ASSERT_TRUE(start());
    struct Option
    {
        // A pointer to member and not to an action: the actions go with the first window, while
        // this table is used again on the menus of the second.
        QAction *WallpaperMenus::*entry;
        QString key;
    };
    const Option options[] = {{&WallpaperMenus::mnuBildZufaellig, QStringLiteral("BildZufaellig")},
                              {&WallpaperMenus::mnuMinimierenVorWallpaper, QStringLiteral("MinimierenVorWallpaper")},
                              {&WallpaperMenus::mnuRegisterMonatParameter, QStringLiteral("RegisterMonatParameter")}};
    QList<bool> after;
    for (const Option &o : options) {
        QAction *entry = menus()->*o.entry;
        // The test takes the mark as it finds it and expects the opposite: a checked entry must
        // become unchecked and be stored as "False".
        const bool before = entry->isChecked();
        entry->trigger();
        EXPECT_EQ(entry->isChecked(), !before) << o.key.toStdString();
        EXPECT_EQ(storedSetting(o.key), before ? QStringLiteral("False") : QStringLiteral("True")) << o.key.toStdString();
        after << !before;
    }
    // Exit saves first, then the window goes before the state it was built on. The settings file
    // stays, and start() makes both anew from it.
    exitCommand();
    window.reset();
    state.reset();
    ASSERT_TRUE(start());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ((menus()->*options[i].entry)->isChecked(), after[i]) << options[i].key.toStdString();
}
