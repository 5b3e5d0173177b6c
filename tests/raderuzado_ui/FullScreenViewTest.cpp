// The full-screen view: keys on release, stepping with wrap on tabs 1 and 2, Escape and a
// click closing it on every tab.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include "raderuzado/ui/frmVollbild.h"
#include "WallpaperUiFixture.h"

namespace {

// Sends synthetic key and mouse events straight to the full-screen view and reads back its number,
// its picture and its dialog result. The fixture lists ten entries but writes only the first and
// the last as files, in different sizes, so the size of the shown picture tells which entry is on
// screen and a null picture tells that its file is absent. The third and fourth constructor
// arguments are the tab and the one-based number to start at.
void release(QWidget *w, int key, bool autoRepeat = false)
{
    QKeyEvent e(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(w, &e);
}

void press(QWidget *w, int key)
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

class FullScreenView : public WallpaperUiFixture
{
protected:
    void SetUp() override
    {
        WallpaperUiFixture::SetUp();
        for (int i = 1; i <= 10; ++i)
            entries << QStringLiteral("Bild%1.jpg").arg(i);
        picture(QStringLiteral("Bild1.jpg"), {40, 30});
        picture(QStringLiteral("Bild10.jpg"), {30, 40});
    }

    QStringList entries;
};

TEST_F(FullScreenView, SteppingWrapsAroundTheList)
{
    // Tab 1, starting at the last of ten entries, so the first step forward already has to wrap
    // from 10 to 1.
    frmVollbild view(entries, pictures, 1, 10, &window);
    EXPECT_EQ(view.picture().size(), QSize(30, 40));
    release(&view, Qt::Key_Space);
    EXPECT_EQ(view.VollbildNr(), 1);
    EXPECT_EQ(view.picture().size(), QSize(40, 30));
    // Left from 1 wraps back to 10, and Up then goes on to 9.
    release(&view, Qt::Key_Left);
    EXPECT_EQ(view.VollbildNr(), 10);
    release(&view, Qt::Key_Up);
    EXPECT_EQ(view.VollbildNr(), 9);
    // A picture that is not there leaves the screen black.
    EXPECT_TRUE(view.picture().isNull());
    // Down goes from 9 to 10 and Right wraps to 1, so both step forward as Space does.
    release(&view, Qt::Key_Down);
    release(&view, Qt::Key_Right);
    EXPECT_EQ(view.VollbildNr(), 1);
}

TEST_F(FullScreenView, KeysActOnReleaseOnly)
{
    frmVollbild view(entries, pictures, 2, 3, &window);
    press(&view, Qt::Key_Right);
    press(&view, Qt::Key_Escape);
    EXPECT_EQ(view.VollbildNr(), 3);
    // 0 is QDialog::Rejected, so pressing Escape has not accepted the dialog.
    EXPECT_EQ(view.result(), 0);
    // Holding the key sends repeated releases; only the real one steps.
    release(&view, Qt::Key_Right, true);
    release(&view, Qt::Key_Right, true);
    release(&view, Qt::Key_Right);
    // Three releases take 3 only to 4, because two of them carry the auto-repeat flag.
    EXPECT_EQ(view.VollbildNr(), 4);
    release(&view, Qt::Key_Escape);
    EXPECT_EQ(view.result(), QDialog::Accepted);
}

TEST_F(FullScreenView, TheMonthListDoesNotBrowseButEscapeCloses)
{
    // Starting at 1 leaves room to step forward: a Right that browsed would give 2.
    frmVollbild view(entries, pictures, 5, 1, &window);
    release(&view, Qt::Key_Right);
    EXPECT_EQ(view.VollbildNr(), 1);
    release(&view, Qt::Key_Escape);
    EXPECT_EQ(view.result(), QDialog::Accepted);
}

TEST_F(FullScreenView, AClickClosesAndUpperCasePngIsShown)
{
    picture(QStringLiteral("GROSS.PNG"), {64, 48}, "PNG");
    frmVollbild view({QStringLiteral("GROSS.PNG")}, pictures, 5, 1, &window);
    EXPECT_EQ(view.picture().size(), QSize(64, 48));
    const QPointF at(5, 5);
    // The release goes to the picture control, not to the dialog. The held buttons are NoButton
    // because the left one is already up when a release arrives.
    QMouseEvent click(QEvent::MouseButtonRelease, at, view.imgVollbild->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view.imgVollbild, &click);
    EXPECT_EQ(view.result(), QDialog::Accepted);
}

TEST_F(FullScreenView, ThePictureKeepsItsProportions)
{
    picture(QStringLiteral("Breit.png"), {400, 100}, "PNG");
    frmVollbild view({QStringLiteral("Breit.png")}, pictures, 1, 1, &window);
    // The window leaves full screen first, so that it can take the square size set next.
    view.setWindowState(Qt::WindowNoState);
    view.resize(400, 400);
    view.show();
    QApplication::processEvents();
    // 400 x 100 fitted into 400 x 400 fills the width and covers about rows 150 to 250. Rows near
    // the top and bottom edges are therefore black, and the middle row is picture even at x = 3.
    const QImage shot = view.grab().toImage();
    // Black above and below the picture, picture colour in the middle.
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, 5), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() - 5), QColor(Qt::black));
    EXPECT_NE(shot.pixelColor(3, shot.height() / 2), QColor(Qt::black));
    view.close();
}

TEST_F(FullScreenView, CoversTheWholeScreen)
{
    frmVollbild view(entries, pictures, 1, 1, &window);
    view.show();
    QApplication::processEvents();
    EXPECT_TRUE(view.isFullScreen());
    EXPECT_EQ(view.geometry(), view.screen()->geometry());
    // Fails only for a title bar hint without the frameless hint; & binds tighter than &&, so each
    // flag is tested before the two are combined.
    EXPECT_FALSE(view.windowFlags() & Qt::WindowTitleHint && !(view.windowFlags() & Qt::FramelessWindowHint));
    view.close();
}
