// The column editor "Spalteninhalte bearbeiten" over a picture list.
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/ui/DialogSeam.h"
#include "common/ui/modDesktop3Ui.h"
#include "controls/CaptionTextBox.h"
#include "controls/CommandButton.h"
#include "raderuzado/ui/frmSpalteLeer.h"
#include "raderuzado/ui/PictureListView.h"
#include "TestSupport.h"

namespace {

using C = PictureEntry::Column;

// Entries are ticked unless told otherwise; the test of column X relies on all three being so.
PictureEntry entry(const QString &name, const QString &info, const QString &ort, bool ticked = true)
{
    PictureEntry e;
    e.Wallpaper = name;
    e.Info = info;
    e.Ort = ort;
    e.checked = ticked;
    return e;
}

class ColumnEditorDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The cells cover what the rules tell apart: a match inside a word, two matches in
        // different case, an empty cell, a filled one without a match, and one of two blanks,
        // which counts as filled.
        list.setEntries({entry("a.jpg", "xab", ""), entry("b.jpg", "", "Ort"), entry("c.jpg", "AB und ab", "  ")});
    }
    // Sets every row, not just the named ones, so ticks from an earlier call are cleared. Columns
    // are found by their header text.
    void check(frmSpalteLeer &d, const QStringList &headers)
    {
        for (int row = 1; row <= d.lvwSpalten->items().count(); ++row)
            d.lvwSpalten->items().setChecked(row, headers.contains(d.lvwSpalten->items().text(row, 1)));
    }
    // The whole pass runs inside click(), so lists, counters and messages can be checked as soon
    // as this returns.
    void run(frmSpalteLeer &d, const QString &S, const QString &R)
    {
        d.txtSuchen->setText(S);
        d.txtErsetzen->setText(R);
        d.cmdOK->click();
    }
    // Reads the stored entries, not the displayed cells, in list order.
    QStringList column(C c) const
    {
        QStringList t;
        for (const PictureEntry &e : list.entries())
            t.append(e.field(c));
        return t;
    }
    // Ends in a slash because file names are appended to it directly.
    QString program() const { return dir.path() + u'/'; }

    QTemporaryDir dir;
    DialogSeam seam;
    // Each test keeps its dialog as a local variable, so the dialog is gone before the list it
    // works on.
    PictureListView list{QStringLiteral("Wallpaper")};
};

}  // namespace

TEST_F(ColumnEditorDialog, OffersEveryColumnButTheFileNameUnchecked)
{
    frmSpalteLeer d(list, program());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Spalteninhalte bearbeiten"));
    ASSERT_EQ(d.lvwSpalten->items().count(), 30);
    EXPECT_EQ(d.lvwSpalten->items().text(1, 1), QStringLiteral("Parameter"));
    EXPECT_EQ(d.lvwSpalten->items().text(30, 1), QStringLiteral("Uhrzeit"));
    for (int row = 1; row <= 30; ++row)
        EXPECT_FALSE(d.lvwSpalten->items().isChecked(row));

    // Nothing checked: every entry searched, nothing changed.
    const QList<PictureEntry> before = list.entries();
    // With both texts empty, a checked column would be emptied; here nothing is checked, so the
    // entries must stay equal.
    run(d, QString(), QString());
    EXPECT_EQ(list.entries(), before);
    EXPECT_EQ(seam.requests().constLast().prompt,
              QStringLiteral("3 Listeneinträge durchsucht.\r\n0 Spalteninhalte bearbeitet."));
    EXPECT_EQ(seam.requests().constLast().title, QStringLiteral("Info"));
}

TEST_F(ColumnEditorDialog, TheRulesOnTheCheckedColumns)
{
    // The rows build on each other: all run in this order on one list, and each starts from the
    // cells the row before has left. Moving or removing one changes what the following rows must
    // expect.
    const struct
    {
        const char *S, *R;
        QStringList info, ort;
        // Counts cells, not replacements: "AB und ab" has two matches but adds 1, and with "xab"
        // the first row gives 2. In the fourth row the empty cells are two in Info and one in Ort,
        // hence 3. When the last row starts, all six cells are empty, so each receives the blanks.
        int changed;
    } cases[] = {
        // replace every occurrence, case ignored; a second run replaces again
        {"ab", "abc", {"xabc", "", "abc und abc"}, {"", "Ort", "  "}, 2},
        {"ab", "abc", {"xabcc", "", "abcc und abcc"}, {"", "Ort", "  "}, 2},
        // search found, replacement empty: the cell is emptied
        {"UND", "", {"xabcc", "", ""}, {"", "Ort", "  "}, 1},
        // search empty, replacement set: empty cells are filled
        {"", "-", {"xabcc", "-", "-"}, {"-", "Ort", "  "}, 3},
        // search and replacement empty: every filled cell is emptied
        {"", "", {"", "", ""}, {"", "", ""}, 6},
        // two blanks, nothing searched: filled cells emptied, empty ones get the blanks
        {"", "  ", {"  ", "  ", "  "}, {"  ", "  ", "  "}, 6},
    };
    frmSpalteLeer d(list, program());
    d.show();
    check(d, {QStringLiteral("Info"), QStringLiteral("Ort")});
    for (const auto &c : cases) {
        run(d, QString::fromLatin1(c.S), QString::fromLatin1(c.R));
        EXPECT_EQ(column(C::Info), c.info) << c.S << "|" << c.R;
        EXPECT_EQ(column(C::Ort), c.ort) << c.S << "|" << c.R;
        EXPECT_EQ(seam.requests().constLast().prompt,
                  QStringLiteral("3 Listeneinträge durchsucht.\r\n%1 Spalteninhalte bearbeitet.").arg(c.changed));
        EXPECT_EQ(d.lblCounter[0]->text(), QStringLiteral("3"));
        // The counters belong to a single pass: after the third row this shows 1, not the running
        // total of 5.
        EXPECT_EQ(d.lblCounter[1]->text(), QString::number(c.changed));
    }
    EXPECT_TRUE(d.isVisible());  // OK leaves the dialog open
    // "abc" was the first replacement used and is still in the first line after the later ones.
    // Splitting at the line feed leaves the carriage return on the text.
    EXPECT_EQ(TestSupport::readBytes(program() + QStringLiteral("SpalteErsetzen.dat")).split('\n').first(), "abc\r");
}

TEST_F(ColumnEditorDialog, AnEditOfColumnXMovesTheTickAndTheSelectionStays)
{
    list.setSelectedItem(2);
    frmSpalteLeer d(list, program());
    check(d, {QStringLiteral("X")});
    // A ticked entry has "1" in X. Replacing it by "0" is an ordinary text edit, yet the tick has
    // to go with it.
    run(d, QStringLiteral("1"), QStringLiteral("0"));
    for (int row = 1; row <= 3; ++row) {
        EXPECT_FALSE(list.items().isChecked(row)) << row;
        EXPECT_EQ(list.items().text(row, PictureListView::XColumn), QStringLiteral("0"));
    }
    EXPECT_EQ(list.selectedRows(), QList<int>{2});
}

TEST_F(ColumnEditorDialog, HeaderClicksSortDescendingThenAscending)
{
    frmSpalteLeer d(list, program());
    // The first click sorts descending and brings "X", the last name, to the top; the second turns
    // the order round and brings up "BelichtMod".
    d.lvwSpalten_ColumnClick(1);
    EXPECT_EQ(d.lvwSpalten->items().text(1, 1), QStringLiteral("X"));
    EXPECT_TRUE(d.lvwSpalten->items().hasHeaderIcon(1));
    d.lvwSpalten_ColumnClick(1);
    EXPECT_EQ(d.lvwSpalten->items().text(1, 1), QStringLiteral("BelichtMod"));
}

TEST_F(ColumnEditorDialog, InfoAndScreenshot)
{
    frmSpalteLeer d(list, program());
    d.cmdInfo->click();
    EXPECT_EQ(seam.requests().constLast().title, QStringLiteral("Spalteninhalte bearbeiten"));
    EXPECT_TRUE(seam.requests().constLast().prompt.startsWith(QStringLiteral("Alle Spalten welche den Suchbegriff")));
    check(d, {QStringLiteral("Info")});
    d.show();
    // Lets pending layout and paint events run before the picture is taken.
    QApplication::processEvents();
    const QPixmap shot = d.grab();
    ASSERT_FALSE(shot.isNull());
    const QString folder = qEnvironmentVariable("RADERUZADO_SCREENSHOTS");
    // The picture is stored only if the environment variable names a folder; a normal run just
    // checks that the dialog can be drawn.
    if (!folder.isEmpty()) {
        EXPECT_TRUE(shot.save(folder + QStringLiteral("/frmSpalteLeer.png")));
    }
}

TEST_F(ColumnEditorDialog, WhenTheProgramEndsDuringAPassItClosesAfterItWithoutABoxToAnswer)
{
    frmSpalteLeer d(list, program());
    d.show();
    check(d, {QStringLiteral("Info")});
    // The pass lets events run: the end of the program (the session ends) comes then.
    QTimer::singleShot(0, [] { modDesktop3::UnloadAllForms(); });
    // The timer can fire only when events are handled, and that first happens inside this pass.
    // When run() returns, the dialog must already be closed and no result box may have been asked
    // for.
    run(d, QStringLiteral("ab"), QStringLiteral("cd"));
    EXPECT_TRUE(seam.requests().isEmpty());
    EXPECT_FALSE(d.isVisible());

    // The close box alone waits for the pass and closes nothing.
    d.show();
    QTimer::singleShot(0, [&] { d.close(); });
    run(d, QStringLiteral("cd"), QStringLiteral("ef"));
    EXPECT_TRUE(d.isVisible());
    // The first half left no request, so the single one here is the result box of this second
    // pass.
    ASSERT_EQ(seam.requests().size(), 1);
    EXPECT_EQ(seam.requests().first().title, QStringLiteral("Info"));
}
