// What the window adds to the searches: the keys reach them, they ask and report through
// the message boxes, select, switch tabs and fill the search list and the history.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "common/ui/DialogColors.h"
#include "controls/TabStrip.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "WindowFixture.h"

using TestSupport::writeBytes;

namespace {

// name, Parameter, Info, X, then Ort in column 7.
struct Entry
{
    // The pointers go to string literals read as UTF-8, so an umlaut typed in this source arrives
    // as one character before listOf writes it in one byte.
    const char *name;
    const char *parameter;
    const char *info;
    const char *x;
    const char *ort;
};

// Builds a complete list file in memory: a count line, the group name, the current number, then
// one tab-separated row per entry. The number of entries follows from the argument, so the count
// line cannot drift from the rows.
QByteArray listOf(std::initializer_list<Entry> entries)
{
    // Five entries give "5\r\nBildgruppe\r\n1\r\n"; the third line makes row 1 the current picture
    // when no BildChangeNr setting overrides it.
    QByteArray f = QByteArray::number(int(entries.size())) + "\r\nBildgruppe\r\n1\r\n";
    for (const Entry &e : entries) {
        // Joining 31 fields makes 30 tabs, and the leading tab below makes 31, the same row shape
        // that threeEntryFile in the start tests writes as 4 + 27 tabs.
        QStringList fields(31);
        fields[0] = QString::fromUtf8(e.name);
        fields[1] = QString::fromUtf8(e.parameter);
        fields[2] = QString::fromUtf8(e.info);
        fields[3] = QString::fromUtf8(e.x);
        // Fields count from 0 and columns from 1, so column 7 is index 6; indexes 4 and 5 stay
        // empty.
        fields[6] = QString::fromUtf8(e.ort);
        // The file holds one byte per character: the ü of "Güterzug" is written as 0xFC, the same
        // in Latin-1 and Windows-1252. A character outside Latin-1, such as €, would be lost here.
        f += "\t" + fields.join(u'\t').toLatin1() + "\r\n";
    }
    return f;
}

}  // namespace

// Starts the window on five known rows and drives it by key presses. The expected row numbers in
// the tests below rest on the order and the texts of startFixture.
class SearchWindow : public WindowFixture
{
protected:
    // In the list's own order: 1 abendrot.jpg, 2 bergsee.jpg, 3 wald.jpg (Info
    // "Abendstimmung"), 4 winter.jpg, 5 zug.jpg (Ort "Abendberg").
    void startFixture(const QStringList &arguments = {})
    {
        // The pictures have to exist, since a start reports entries without a file and drops them
        // from the list, which would shift the row numbers. Their content does not matter to the
        // searches.
        for (const char *name : {"abendrot.jpg", "bergsee.jpg", "wald.jpg", "winter.jpg", "zug.jpg"})
            writeBytes(pictures + QString::fromLatin1(name), "x");
        // The text "abend" stands once in a name (row 1), once in an Info (row 3) and once in an
        // Ort (row 5), so the rows found show which columns a search looked at.
        writeBytes(listFile(), listOf({{"abendrot.jpg", "SA08", "", "0", ""},
                                       {"bergsee.jpg", "ST07", "Bergsee", "1", ""},
                                       {"wald.jpg", "HM10", "Abendstimmung", "1", ""},
                                       {"winter.jpg", "WT12", "Schnee", "0", ""},
                                       {"zug.jpg", "WT01", "Güterzug", "1", "Abendberg"}}));
        ASSERT_TRUE(start(arguments));
        window->activateWindow();
        // Without an active window there is no focus widget, and the keys would not go to the
        // picture list. The wait is long because a window system may take its time.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 30000));
        lvwBilder()->setFocus();
    }
    QStringList history() const
    {
        // Rows and columns of the list count from 1; column 1 holds the picture name.
        QStringList h;
        for (int row = 1; row <= lvwVerlauf()->items().count(); ++row)
            h.append(lvwVerlauf()->items().text(row, 1));
        return h;
    }
    // A key pressed wherever the focus is. Only the press: its release on the picture
    // list shows the selected entry again, which adds to the history on its own.
    void key(Qt::Key k)
    {
        // When nothing has the focus the window itself gets the key.
        QWidget *focus = QApplication::focusWidget();
        QTest::keyPress(focus ? focus : window.get(), k);
    }
};

// Follows one search from the first hit to its end. The rows 1, 3 and 5 come one after the other,
// and WeitersuchenStart carries the place to go on from between the key presses.
TEST_F(SearchWindow, F2FindsTheFirstHitFromTheKeyboardAndF3GoesOn)
{
    startFixture();
    // Tab 5 in front and tab 6 off are the opposite of what a hit leaves behind, so the checks
    // below can tell that F2 changed both.
    tabBilder()->setSelectedTab(5);
    tabBilder()->setTabOn(6, false);
    // The answer has to wait before the key is pressed, because the input box opens and is
    // answered inside the key press.
    seam->answer(QStringLiteral("ABEND"));
    key(Qt::Key_F2);
    ASSERT_EQ(seam->requests().size(), 1);
    const DialogSeam::Request asked = seam->requests().first();
    EXPECT_EQ(asked.kind, DialogSeam::Request::Input);
    EXPECT_EQ(asked.prompt, QStringLiteral("Suchtext eingeben!"));
    EXPECT_EQ(asked.title, QStringLiteral("Suchen"));
    EXPECT_EQ(asked.back, DialogColors::Back);
    EXPECT_EQ(asked.fore, DialogColors::Text);
    EXPECT_EQ(tabBilder()->selectedTab(), 1);
    EXPECT_TRUE(tabBilder()->isBold(1));
    EXPECT_TRUE(tabBilder()->isTabOn(6));
    // "ABEND" finds "abendrot.jpg": upper and lower case count as the same.
    EXPECT_EQ(lvwBilder()->selectedRows(), QList<int>{1});
    // The start is the row after the hit: found in row 1, so F3 looks from row 2.
    EXPECT_EQ(window->parts().WeitersuchenStart, 2);
    EXPECT_EQ(history(), QStringList{QStringLiteral("abendrot.jpg")});

    // F3: the next hit joins the selection; the Ort column counts.
    key(Qt::Key_F3);
    EXPECT_EQ(lvwBilder()->selectedRows(), (QList<int>{1, 3}));
    key(Qt::Key_F3);
    EXPECT_EQ(lvwBilder()->selectedRows(), (QList<int>{1, 3, 5}));
    // The last hit is row 5 of 5, so the start is 6, past the end, and the next F3 has no row left
    // to look at.
    EXPECT_EQ(window->parts().WeitersuchenStart, 6);
    // Exhausted: the message, and the start stays.
    key(Qt::Key_F3);
    // The input box of F2 and the closing message make two; the F3 presses that found something
    // showed no box.
    ASSERT_EQ(seam->requests().size(), 2);
    const DialogSeam::Request done = seam->requests().last();
    EXPECT_EQ(done.prompt, QStringLiteral("Suche nach: ABEND\r\n\r\nAlles durchsucht, Suche beendet!"));
    EXPECT_EQ(done.title, QStringLiteral("Weitersuchen"));
    EXPECT_EQ(done.style, 1);
    EXPECT_EQ(done.back, DialogColors::Back);
    EXPECT_EQ(window->parts().WeitersuchenStart, 6);
    // Three hits made three history entries; the F3 that found nothing added none.
    EXPECT_EQ(history().size(), 3);
}

// A cancel and a failed search must differ: the cancel keeps the selection and the search text,
// the failed search clears the selection and keeps its text for the next proposal.
TEST_F(SearchWindow, F2ReportsWhatItDidNotFindAndACancelChangesNothing)
{
    startFixture();
    // The start already selects the current row, so it is cleared first and row 5 stands alone.
    lvwBilder()->clearSelection();
    lvwBilder()->setSelectedItem(5);
    key(Qt::Key_F2);  // the box is closed
    EXPECT_EQ(seam->requests().size(), 1);
    EXPECT_EQ(lvwBilder()->selectedRows(), QList<int>{5});
    EXPECT_TRUE(window->parts().WeitersuchenText.isEmpty());

    seam->answer(QStringLiteral("Sommer"));
    key(Qt::Key_F2);
    // The cancelled box, the second input box and the message make three.
    ASSERT_EQ(seam->requests().size(), 3);
    const DialogSeam::Request missing = seam->requests().last();
    EXPECT_EQ(missing.prompt, QStringLiteral("Sommer nicht gefunden!"));
    EXPECT_EQ(missing.title, QStringLiteral("Suchen"));
    EXPECT_EQ(missing.style, 1);
    EXPECT_TRUE(lvwBilder()->selectedRows().isEmpty());
    // The next search proposes the last text.
    key(Qt::Key_F2);
    // No answer is waiting, so this box closes without a search and is itself the last request.
    EXPECT_EQ(seam->requests().last().defaultText, QStringLiteral("Sommer"));
}

TEST_F(SearchWindow, F4SelectsEveryHitInNameParameterAndInfoAndCountsThem)
{
    startFixture();
    // Any value other than a fresh start would do. The hits in rows 1 and 3 lie before 4, so F4
    // searches from the top, and the 4 must still be there afterwards: F4 does not disturb a
    // running F3 search.
    window->parts().WeitersuchenStart = 4;
    seam->answer(QStringLiteral("abend"));
    key(Qt::Key_F4);
    ASSERT_EQ(seam->requests().size(), 2);
    EXPECT_EQ(seam->requests().first().title, QStringLiteral("Alle suchen und markieren"));
    const DialogSeam::Request count = seam->requests().last();
    EXPECT_EQ(count.prompt, QStringLiteral("Alles durchsucht, 2 Bilder markiert."));
    EXPECT_EQ(count.title, QStringLiteral("alles suchen und markieren"));
    EXPECT_EQ(count.style, 1);
    // zug.jpg holds the text only in its Ort column.
    EXPECT_EQ(lvwBilder()->selectedRows(), (QList<int>{1, 3}));
    EXPECT_EQ(window->parts().WeitersuchenStart, 4);
    // Unlike F2 and F3, marking all hits writes nothing to the history.
    EXPECT_TRUE(history().isEmpty());
}

// The search text comes from the command line, so no input box appears: a hit shows no box at all,
// a miss shows just the message.
TEST_F(SearchWindow, TheCommandLineSearchShowsTheFirstHitOrSaysItFoundNothing)
{
    // The quotation marks are part of the argument here and have to be taken off, or "abend" would
    // match nothing.
    startFixture({QStringLiteral("\"abend\"")});
    EXPECT_EQ(lvwBilder()->selectedRows(), QList<int>{1});
    EXPECT_EQ(window->parts().WeitersuchenStart, 2);
    EXPECT_EQ(tabBilder()->selectedTab(), 1);
    EXPECT_TRUE(seam->requests().isEmpty());
    window.reset();

    startFixture({QStringLiteral("Sommer")});
    // The requests add up over both starts, so a count of one also says that the successful search
    // stayed silent.
    ASSERT_EQ(seam->requests().size(), 1);
    EXPECT_EQ(seam->requests().first().prompt, QStringLiteral("Sommer nicht gefunden!"));
    EXPECT_EQ(seam->requests().first().title, QStringLiteral("Suchen"));
}

// The search list takes the rows 1, 3 and 5, so unlike F4 it also looks in the Ort column. The
// picture list must keep its selection and its ticks.
TEST_F(SearchWindow, ASearchListHoldsEachMatchOnceTickedAndLeavesThePictureListAlone)
{
    startFixture();
    lvwBilder()->clearSelection();
    lvwBilder()->setSelectedItem(2);
    // The sort direction is set before the search, to show that the new list is filled in the
    // order the view asks for.
    lvwSuchliste()->items().setSortOrder(Qt::DescendingOrder);
    seam->answer(QStringLiteral("ABEND"));
    action("mnuSuchliste")->trigger();
    EXPECT_EQ(seam->requests().first().title, QStringLiteral("Suchliste erstellen"));
    EXPECT_EQ(tabBilder()->selectedTab(), 2);
    EXPECT_TRUE(tabBilder()->isBold(2));
    EXPECT_FALSE(tabBilder()->isBold(1));
    // The reference serves for both searches below, as the same list widget is emptied and filled
    // again.
    const PictureListView &found = *lvwSuchliste();
    ASSERT_EQ(found.items().count(), 3);
    QStringList names;
    for (int row = 1; row <= 3; ++row) {
        names.append(found.items().text(row, 1));
        EXPECT_TRUE(found.items().isChecked(row));
        // Column X says "1" even for abendrot.jpg, whose row in the picture list has "0" and stays
        // unticked.
        EXPECT_EQ(found.items().text(row, PictureListView::XColumn), QStringLiteral("1"));
    }
    // Sorted by its column and direction, not in picture-list order.
    EXPECT_EQ(names, (QStringList{"zug.jpg", "wald.jpg", "abendrot.jpg"}));
    EXPECT_TRUE(found.selectedRows().isEmpty());
    EXPECT_EQ(lvwBilder()->selectedRows(), QList<int>{2});
    EXPECT_FALSE(lvwBilder()->items().isChecked(1));
    // The text is also kept as the search text that F3 would go on with.
    EXPECT_EQ(window->parts().WeitersuchenText, QStringLiteral("ABEND"));

    // Cancelled: the earlier list is gone, tab 2 shows an empty one.
    tabBilder()->setSelectedTab(1);
    // No answer is waiting, so the input box counts as cancelled.
    window->search().mnuSuchlisteNeu1_Click();
    EXPECT_EQ(tabBilder()->selectedTab(), 2);
    EXPECT_EQ(found.items().count(), 0);
}

TEST_F(SearchWindow, AHistoryEntryFindsItsPictureAgainWithoutAddingToTheHistory)
{
    startFixture();
    lvwVerlauf()->items().addRow({QStringLiteral("wald.jpg")});
    // Written in capitals to show that the way back to the picture ignores case too.
    lvwVerlauf()->items().addRow({QStringLiteral("ABENDROT.jpg")});
    tabBilder()->setSelectedTab(3);
    // F2 switches tab 6 on at a hit; a search from the history has to leave it off.
    tabBilder()->setTabOn(6, false);
    lvwVerlauf()->setSelectedItem(2);
    lvwVerlauf()->setFocus();
    // From the keyboard: Enter on the entry.
    QTest::keyClick(lvwVerlauf(), Qt::Key_Return);
    EXPECT_EQ(lvwBilder()->selectedRows(), QList<int>{1});
    EXPECT_EQ(tabBilder()->selectedTab(), 1);
    EXPECT_TRUE(tabBilder()->isBold(1));
    EXPECT_FALSE(tabBilder()->isTabOn(6));
    EXPECT_EQ(window->parts().WeitersuchenText, QStringLiteral("ABENDROT.jpg"));
    // The flag must be down again after the search, or it would still mark the next one as coming
    // from the history.
    EXPECT_FALSE(window->search().SucheAusVerlauf);
    // These are the two rows added by hand above; the search added no third.
    EXPECT_EQ(history().size(), 2);
    // F3 goes on with the clicked text.
    key(Qt::Key_F3);
    // The name fits no row after the first, so F3 ends at once with its closing message.
    EXPECT_EQ(seam->requests().last().title, QStringLiteral("Weitersuchen"));
}

TEST_F(SearchWindow, TheHistoryIsCopiedClearedAndItsOptionStoredAtOnce)
{
    startFixture();
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Copying an empty history leaves an empty text on the clipboard.
    action("mnuVerlaufCopy")->trigger();
    EXPECT_EQ(clipboard->text(), QString());
    lvwVerlauf()->items().addRow({QStringLiteral("a.jpg")});
    lvwVerlauf()->items().addRow({QStringLiteral("b.jpg")});
    action("mnuVerlaufCopy")->trigger();
    EXPECT_EQ(clipboard->text(), QStringLiteral("a.jpg\r\nb.jpg\r\n"));
    action("mnuVerlaufLeeren")->trigger();
    EXPECT_EQ(lvwVerlauf()->items().count(), 0);

    // Unticked: the searches leave the history alone.
    QAction *option = action("mnuVerlaufSuche");
    ASSERT_TRUE(option->isChecked());
    option->trigger();
    EXPECT_FALSE(option->isChecked());
    // Read back without ending the program, so the option was written on the click and not at the
    // exit.
    EXPECT_EQ(storedSetting(QStringLiteral("VerlaufSuche")), QStringLiteral("0"));
    seam->answer(QStringLiteral("wald"));
    key(Qt::Key_F2);
    EXPECT_EQ(lvwBilder()->selectedRows(), QList<int>{3});
    EXPECT_TRUE(history().isEmpty());
    option->trigger();
    EXPECT_TRUE(option->isChecked());
    EXPECT_EQ(storedSetting(QStringLiteral("VerlaufSuche")), QStringLiteral("1"));
}

// Runs five searches on a list without entries, called directly instead of by key. Each one that
// asks needs its own answer, put in just before the call.
TEST_F(SearchWindow, AnEmptyPictureListReportsAndNeverCrashes)
{
    ASSERT_TRUE(start());
    seam->answer(QStringLiteral("x"));
    window->search().mnuSuchen_Click();
    // Goes on with the "x" of the search before it and therefore asks nothing.
    window->search().mnuWeiterSuchen_Click();
    seam->answer(QStringLiteral("x"));
    window->search().mnuSuchenAlle_Click();
    seam->answer(QStringLiteral("x"));
    window->search().mnuSuchliste_Click();
    state->Suchtext = QStringLiteral("x");
    window->search().Suchen();
    QStringList prompts;
    // The input boxes are recorded too; only the messages are compared.
    for (const DialogSeam::Request &r : seam->requests())
        if (r.kind == DialogSeam::Request::Message)
            prompts.append(r.prompt);
    // Five calls give four messages: the search list shows none when it finds nothing, it just
    // stays empty.
    EXPECT_EQ(prompts, (QStringList{"x nicht gefunden!", "Suche nach: x\r\n\r\nAlles durchsucht, Suche beendet!",
                                    "Alles durchsucht, 0 Bilder markiert.", "x nicht gefunden!"}));
    EXPECT_EQ(lvwSuchliste()->items().count(), 0);
}
