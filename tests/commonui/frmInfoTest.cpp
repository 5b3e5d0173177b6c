/*
 * Drives the info box through its public members: the credit text, the scrolling picture, and the
 * ways to close it. Timer ticks are called directly and mouse and key events are sent straight to
 * the widgets, so the scrolling tests need not wait for the timer. The last test goes through
 * ShowAbout with an in-memory settings store.
 */
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "common/ui/frmInfo.h"
#include "DialogTestSupport.h"
#include "platform/SettingsStore.h"
#include "fakes/MemorySettingsStore.h"

namespace {

// Sends one half of a click to the middle of `w`, handled before the call returns. On a release
// the set of held buttons is empty, since the left button is already up.
void mouse(QWidget *w, QEvent::Type type)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

}  // namespace

TEST(frmInfo, CreditLines)
{
    const QStringList lines = frmInfo::creditLines(QStringLiteral("R a d e r u z a d o"), QStringLiteral("1.2.3"));
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[0], QStringLiteral("V e l m o r a"));
    EXPECT_EQ(lines[2], QStringLiteral("presents..."));
    EXPECT_EQ(lines[5], QStringLiteral("R a d e r u z a d o"));
    EXPECT_EQ(lines[7], QStringLiteral("Versionsnummer: 1.2.3"));
    EXPECT_EQ(lines[9], QStringLiteral("*"));
    EXPECT_EQ(lines[18], QStringLiteral("- - -"));
    for (int empty : {1, 3, 4, 6, 8, 10, 16, 17, 19})
        EXPECT_TRUE(lines[empty].isEmpty()) << empty;
}

TEST(frmInfo, CreditsScrollUpByTheTagStepAndStartAgain)
{
    frmInfo box(QStringLiteral("R a d e r u z a d o"), QStringLiteral("1.0.0"));
    // The credits start just below the visible part, with their top at the height of Picture1.
    EXPECT_EQ(box.Picture2->y(), box.Picture1->height());
    EXPECT_TRUE(box.Picture2->isVisibleTo(&box));
    EXPECT_TRUE(box.Timer1.isActive());
    EXPECT_EQ(box.Timer1.interval(), 50);
    const int start = box.Picture2->y();
    // No event loop runs in this test, so only these direct calls move the picture. The first step
    // is 1 and the tag "2" makes the next one 2, together start - 3.
    box.Timer1_Timer();
    EXPECT_EQ(box.Picture2->y(), start - 1);
    box.Timer1Tag = QStringLiteral("2");
    box.Timer1_Timer();
    EXPECT_EQ(box.Picture2->y(), start - 3);

    // Out at the top: the credits start again from below.
    box.Picture2->move(0, -box.Picture2->height());
    box.Timer1_Timer();
    EXPECT_EQ(box.Picture2->y(), box.Picture1->height());
    EXPECT_TRUE(box.Timer1.isActive());
}

TEST(frmInfo, ClickOnTheCreditsStopsAndResumes)
{
    frmInfo box(QStringLiteral("X"), QStringLiteral("1.0.0"));
    box.show();
    mouse(box.Picture2, QEvent::MouseButtonPress);
    mouse(box.Picture2, QEvent::MouseButtonRelease);
    EXPECT_FALSE(box.Timer1.isActive());
    const int y = box.Picture2->y();
    mouse(box.Picture2, QEvent::MouseButtonPress);
    mouse(box.Picture2, QEvent::MouseButtonRelease);
    EXPECT_TRUE(box.Timer1.isActive());
    // Resuming goes on from the place where the click stopped the credits; it does not start them
    // again.
    EXPECT_EQ(box.Picture2->y(), y);
    EXPECT_TRUE(box.isVisible());
}

TEST(frmInfo, KeyOrLogoCloses)
{
    {
        frmInfo box(QStringLiteral("X"), QStringLiteral("1.0.0"));
        box.show();
        // The release of a key pressed before the box opened leaves it open.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &release);
        EXPECT_TRUE(box.isVisible());
        DialogTest::typeKey(&box, Qt::Key_A);
        EXPECT_FALSE(box.isVisible());
        EXPECT_FALSE(box.Timer1.isActive());
    }
    {
        frmInfo box(QStringLiteral("X"), QStringLiteral("1.0.0"));
        box.show();
        mouse(box.BildKesp, QEvent::MouseButtonPress);
        // A press alone does nothing yet; the release closes the box.
        EXPECT_TRUE(box.isVisible());
        mouse(box.BildKesp, QEvent::MouseButtonRelease);
        EXPECT_FALSE(box.isVisible());
    }
}

TEST(frmInfo, AboutCommandShowsTheProgramsNameModally)
{
    MemorySettingsStore settings(QStringLiteral("Raderuzado"));
    settings.setValue(QStringLiteral("ProgrammName"), QStringLiteral("R a d e r u z a d o"));
    bool seen = false;
    // The handler must be registered before ShowAbout, because `seen` is read as soon as that
    // returns: the box has to be shown, checked and closed by Escape within the call.
    DialogTest::whenShown<frmInfo>([&seen](frmInfo *box) {
        seen = box->isModal();
        DialogTest::typeKey(box, Qt::Key_Escape);
    });
    QWidget owner;
    owner.setGeometry(50, 50, 700, 500);
    frmInfo::ShowAbout(&owner, settings);
    EXPECT_TRUE(seen);
    MemorySettingsStore::clearAll();
}
