// The events of the picture list, the search list and the history list.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "controls/TabStrip.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "WindowFixture.h"

using TestSupport::writeBytes;

namespace {

// Writes the list file by hand: three head lines, the first with the number of entries, then one
// line per name. Each of these has 31 tabs and so 32 fields, with the name in the second and a "1"
// in the fifth. The names are stored as Latin-1, so a character outside it would be lost.
QByteArray listOf(const QStringList &names)
{
    QByteArray f = QByteArray::number(names.size()) + "\r\nBildgruppe\r\n1\r\n";
    for (const QString &name : names)
        f += "\t" + name.toLatin1() + "\t\t\t1" + QByteArray(27, '\t') + "\r\n";
    return f;
}

// The point is in the coordinates of the viewport, so the mouse events must go to `viewport()` and
// not to the list. `row` counts from 1 as elsewhere; `indexOf` turns it into the model's index.
QPoint rowCentre(const ListView &list, int row)
{
    return list.visualRect(list.items().indexOf(row)).center();
}

}  // namespace

// Sends key and mouse events to the lists and checks what the window's handlers make of them.
// `startWith` must come first in each test: it writes the files, starts the window and waits until
// it is active. The picture files hold a single "x" and cannot be decoded, which is enough here
// because the tests look at selections, menus and flags, not at the preview.
class EventLists : public WindowFixture
{
protected:
    void startWith(const QStringList &names)
    {
        for (const QString &name : names)
            writeBytes(pictures + name, "x");
        writeBytes(listFile(), listOf(names));
        ASSERT_TRUE(start());
        // A widget gets the keyboard focus only in the active window, so the `setFocus` calls in
        // the tests depend on this wait.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 30000));
    }
    void closePopups()
    {
        // Qt names only the topmost pop-up, so they are closed one by one until none is left; an
        // open one would catch the next click.
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }
};

TEST_F(EventLists, ShiftOnAListHoldsThePreviewsOffUntilItIsUpWhereverThatHappens)
{
    startWith({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")});
    PictureListView &list = *lvwBilder();
    list.setFocus();
    ASSERT_TRUE(window->parts().ListeBereit);
    QTest::keyPress(&list, Qt::Key_Shift);
    EXPECT_FALSE(window->parts().ListeBereit);
    // A click with Shift still held extends the selection and shows nothing.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ShiftModifier, rowCentre(list, 3));
    EXPECT_FALSE(window->parts().ListeBereit);
    // Shift goes up over another control: the previews are on again.
    QTest::keyRelease(lvwVerlauf(), Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(window->parts().ListeBereit);

    // The key-up never reached this program (released in another window): the next click
    // reads the key's state as it is now.
    QTest::keyPress(&list, Qt::Key_Shift);
    ASSERT_FALSE(window->parts().ListeBereit);
    // Sent without a modifier, which is how a click looks once Shift has been let go elsewhere.
    // The flag must follow the click's own state and not the remembered press.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowCentre(list, 2));
    EXPECT_TRUE(window->parts().ListeBereit);

    // The same on the search list.
    QTest::keyPress(lvwSuchliste(), Qt::Key_Shift);
    EXPECT_FALSE(window->parts().ListeBereit);
    QTest::keyRelease(lvwSuchliste(), Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(window->parts().ListeBereit);
}

TEST_F(EventLists, MovingOrClickingInThePictureListResetsTheWebLabel)
{
    startWith({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    PictureListView &list = *lvwBilder();
    list.setFocus();
    // Put in by hand so that there is something to reset. Both checks stand between press and
    // release: the label has to change on the way down.
    lblWeb()->setText(QStringLiteral("Web: https://example.org"));
    QTest::keyPress(&list, Qt::Key_Down);
    EXPECT_EQ(lblWeb()->text(), QStringLiteral("Web:"));
    QTest::keyRelease(&list, Qt::Key_Down);
    lblWeb()->setText(QStringLiteral("Web: https://example.org"));
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, rowCentre(list, 1));
    EXPECT_EQ(lblWeb()->text(), QStringLiteral("Web:"));
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, rowCentre(list, 1));
    EXPECT_EQ(list.selectedItem(), 1);
}

TEST_F(EventLists, DoubleClickAndDeleteRunTheirCommands)
{
    startWith({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    PictureListView &list = *lvwBilder();
    WallpaperMenus &m = *menus();
    // A disabled action does not emit `triggered`, so both are enabled here whatever state the
    // start left them in.
    m.mnuParameter->setEnabled(true);
    m.mnuEntfernen->setEnabled(true);
    QSignalSpy parameter(m.mnuParameter, &QAction::triggered);
    QSignalSpy remove(m.mnuEntfernen, &QAction::triggered);
    // The parameter editor opens; a user leaves it with Exit.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget *editor = QApplication::activeModalWidget())
            editor->close();
    });
    closer.start(5);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, rowCentre(list, 2));
    closer.stop();
    EXPECT_EQ(parameter.count(), 1);
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Delete);
    EXPECT_EQ(remove.count(), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(EventLists, RightClicksOpenTheContextMenusWithTheirDefaultEntry)
{
    startWith({QStringLiteral("a.jpg")});
    WallpaperMenus &m = *menus();
    struct Case
    {
        ListView *list;
        int tab;
        QMenu *menu;
        QAction *defaultEntry;
    };
    // The tab has to match the list, because a list on a hidden tab takes no clicks.
    const Case cases[] = {{lvwBilder(), 1, m.mnuBild, m.mnuParameter},
                          {lvwSuchliste(), 2, m.mnuSuchlisteNeu, m.mnuSuchlisteNeu1},
                          {lvwVerlauf(), 3, m.mnuVerlauf, m.mnuVerlaufLeeren}};
    for (const Case &c : cases) {
        tabBilder()->setSelectedTab(c.tab);
        // The menu must open without blocking, or the click would not return while it is up. The
        // search list is empty here, so its menu may not depend on a row being hit.
        QTest::mouseClick(c.list->viewport(), Qt::RightButton, {}, QPoint(20, 5));
        EXPECT_EQ(QApplication::activePopupWidget(), c.menu) << c.tab;
        EXPECT_EQ(c.menu->defaultAction(), c.defaultEntry) << c.tab;
        closePopups();
        // The default entry belongs to the pop-up only.
        EXPECT_EQ(c.menu->defaultAction(), nullptr) << c.tab;
        // The menu key opens the same menu.
        QContextMenuEvent fromKeyboard(QContextMenuEvent::Keyboard, QPoint(5, 5), c.list->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(c.list, &fromKeyboard);
        EXPECT_EQ(QApplication::activePopupWidget(), c.menu) << c.tab;
        closePopups();
    }
}

TEST_F(EventLists, ASearchListClickSelectsTheFirstPictureOfTheSameNameOnly)
{
    startWith({QStringLiteral("Abend.jpg"), QStringLiteral("abend.jpg"), QStringLiteral("zug.jpg"),
               QStringLiteral("abend.jpg")});
    PictureListView &pictures = *lvwBilder();
    PictureListView &found = *lvwSuchliste();
    // Exact and case-sensitive; of two equal names the first.
    QList<int> exact;
    // The rows are looked up and not assumed, since the list is sorted and the place of
    // "Abend.jpg" beside the two "abend.jpg" is not what this test is about.
    for (int row = 1; row <= pictures.items().count(); ++row)
        if (pictures.items().text(row, 1) == QLatin1String("abend.jpg"))
            exact.append(row);
    ASSERT_EQ(exact.size(), 2);
    // Both entries are copies of the later twin, and that twin is selected in the picture list. A
    // click that did nothing, or that went by origin and not by name, would leave the later row
    // selected and be noticed.
    found.setEntries({pictures.entry(exact.last()), pictures.entry(exact.last())});
    found.items().setText(2, 1, QStringLiteral("fehlt.jpg"));
    tabBilder()->setSelectedTab(2);
    pictures.setSelectedItem(exact.last());

    QTest::mouseClick(found.viewport(), Qt::LeftButton, {}, rowCentre(found, 1));
    EXPECT_EQ(pictures.selectedRows(), QList<int>{exact.first()});
    EXPECT_EQ(tabBilder()->selectedTab(), 2);
    EXPECT_TRUE(window->parts().ListeBereit);

    // A name the picture list no longer holds leaves it without a selection.
    QTest::mouseClick(found.viewport(), Qt::LeftButton, {}, rowCentre(found, 2));
    EXPECT_TRUE(pictures.selectedRows().isEmpty());
}

TEST_F(EventLists, DeleteOnTheSearchListRemovesItsSelectedEntriesWithoutAQuestion)
{
    startWith({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")});
    PictureListView &found = *lvwSuchliste();
    found.setEntries(lvwBilder()->entries());
    tabBilder()->setSelectedTab(2);
    // Rows 1 and 3, with a gap between them: taking out row 1 moves the third entry up to row 2,
    // so a removal that kept the old numbers would miss it. Only b.jpg may be left.
    found.setSelected(1, true);
    found.setSelected(3, true);
    found.setFocus();
    QTest::keyClick(&found, Qt::Key_Delete);
    ASSERT_EQ(found.items().count(), 1);
    EXPECT_EQ(found.items().text(1, 1), QStringLiteral("b.jpg"));
    EXPECT_EQ(lvwBilder()->items().count(), 3);
    EXPECT_TRUE(seam->requests().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(EventLists, ASearchListClickReadsItsEntryAfterThePendingEventsRan)
{
    startWith({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")});
    PictureListView &found = *lvwSuchliste();
    found.setEntries({lvwBilder()->entry(1), lvwBilder()->entry(3)});
    tabBilder()->setSelectedTab(2);
    found.setSelectedItem(1);
    // Something the click lets run changes the search list under it.
    QMetaObject::invokeMethod(
        &found,
        [&found] {
            found.items().removeRow(1);
            found.setSelectedItem(1);
        },
        Qt::QueuedConnection);
    window->surface().lvwSuchliste_ItemClick();
    EXPECT_EQ(lvwBilder()->selectedRows(), QList<int>{3});
}

// Enter that answers the box goes up over the list: that key-up is not the list's, so the
// box does not come straight back.
TEST_F(EventLists, TheKeyThatClosedTheMissingPictureBoxDoesNotShowTheEntryAgain)
{
    startWith({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    // Deleted after the start, while row 1 is made the current one below, so that the Down key is
    // what leads to the missing picture.
    QFile::remove(pictures + QStringLiteral("b.jpg"));
    PictureListView &list = *lvwBilder();
    list.setFocus();
    list.clearSelection();
    list.setSelectedItem(1);
    // Counts only the boxes about a missing picture, by the start of their prompt, so that other
    // messages do not disturb the numbers.
    auto missingBoxes = [&] {
        int n = 0;
        for (const DialogSeam::Request &r : seam->requests())
            n += r.prompt.startsWith(QStringLiteral("Bild nicht gefunden!"));
        return n;
    };
    // The answer must be ready before the key is sent, because the box opens and is answered
    // within `keyClick`.
    seam->answer(QStringLiteral("Nein"));
    QTest::keyClick(&list, Qt::Key_Down);
    ASSERT_EQ(missingBoxes(), 1);
    QTest::keyRelease(&list, Qt::Key_Return);  // its press went to the box
    EXPECT_EQ(missingBoxes(), 1);
}
