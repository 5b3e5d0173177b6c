// The paint-program slots: add, remove, start with the picture, the missing program.
#include "CollectionCommandsFixture.h"
#include "collection/SettingsTable.h"
#include "platform/ProcessRunner.h"
#include "fakes/FakeProcessRunner.h"

// Slots are checked in three places that must agree: the stored setting, the menu entry and the
// recorded program call. As the runner only records, the paint programs can be dummy files.
class PaintSlotsWindow : public CollectionCommandsFixture
{
protected:
    // Reads the stored text of slot n, counted from 1. An empty slot holds the word "leer", not an
    // empty string.
    QString slot(int n) const { return state->settings->text(SettingsTable::bildbearbeitungKey(n)); }
    FakeProcessRunner runner;
};

TEST_F(PaintSlotsWindow, AddStartAndRemove)
{
    sampleCollection();
    const QString maler = program + QStringLiteral("Mein Maler");
    TestSupport::writeBytes(maler, "#!/bin/sh\n");
    ASSERT_TRUE(start());
    window->exif().setProcessRunner(&runner);
    // This callback replaces the file dialog. It captures `maler` by reference, so the string must
    // live as long as the window may call it.
    window->programs().ProgrammDateiWahl = [&] { return maler; };

    window->programs().mnuBildProgNeu_Click();
    // The slot keeps the path with one blank appended, and the menu shows the same text. Button 8
    // shows only the file name, again with the blank.
    EXPECT_EQ(slot(1), maler + u' ');
    EXPECT_EQ(mnuPaintprog(1)->text(), maler + u' ');
    EXPECT_TRUE(mnuPaintprog(1)->isVisible());
    EXPECT_EQ(cmdButton(8)->text(), QStringLiteral("Mein Maler "));

    // The trailing blank is no part of the name: the program starts, nothing is asked,
    // and a picture with blanks arrives as one argument.
    tabBilder()->setSelectedTab(1);
    lvwBilder()->setSelectedItem(1);
    const QString picture = pictures + lvwBilder()->items().text(1, 1);
    // Guards the check below: with a name free of blanks, passing it as one argument would prove
    // nothing.
    ASSERT_TRUE(picture.contains(u' '));
    window->programs().mnuPaintprog_Click(1);
    EXPECT_TRUE(seam->requests().isEmpty());
    ASSERT_EQ(runner.calls.size(), 1);
    EXPECT_EQ(runner.calls[0].program, maler);
    EXPECT_EQ(runner.calls[0].arguments, QStringList{picture});
    EXPECT_TRUE(runner.calls[0].detached);
    EXPECT_TRUE(mnuPaintprog(1)->isChecked());
    // Starting strips the blank only for the call; the stored text stays as it was.
    EXPECT_EQ(slot(1), maler + u' ');

    // On the folder tab the check mark moves but nothing starts.
    window->programs().mnuBildProgNeu_Click();
    tabBilder()->setSelectedTab(4);
    // The second add put the same program into slot 2, so a duplicate takes the next slot and is
    // not merged with the first.
    window->programs().mnuPaintprog_Click(2);
    EXPECT_EQ(runner.calls.size(), 1);
    EXPECT_TRUE(mnuPaintprog(2)->isChecked());
    EXPECT_FALSE(mnuPaintprog(1)->isChecked());

    // Remove: 9 is refused, 2 empties slot 2.
    seam->answer(QStringLiteral("9"));
    window->programs().mnuBildProgKill_Click();
    EXPECT_EQ(lastRequest().title, QStringLiteral("frmWallpapers_mnuBildProgKill_Click"));
    EXPECT_EQ(slot(2), maler + u' ');
    seam->answer(QStringLiteral("2"));
    window->programs().mnuBildProgKill_Click();
    // Emptying a slot writes "leer" and also hides and unticks its menu entry, so the check mark
    // set above does not linger.
    EXPECT_EQ(slot(2), QStringLiteral("leer"));
    EXPECT_FALSE(mnuPaintprog(2)->isVisible());
    EXPECT_FALSE(mnuPaintprog(2)->isChecked());
}

TEST_F(PaintSlotsWindow, WithoutAChosenPictureNothingStartsAndTheUserIsTold)
{
    sampleCollection();
    const QString maler = program + QStringLiteral("Maler");
    TestSupport::writeBytes(maler, "#!/bin/sh\n");
    ASSERT_TRUE(start());
    window->exif().setProcessRunner(&runner);
    window->programs().ProgrammDateiWahl = [&] { return maler; };
    window->programs().mnuBildProgNeu_Click();
    tabBilder()->setSelectedTab(1);
    // The start may leave a row selected, so the selection is cleared and then verified. Rows
    // count from 1, and 0 means none.
    lvwBilder()->clearSelection();
    ASSERT_EQ(lvwBilder()->selectedItem(), 0);
    window->programs().mnuPaintprog_Click(1);
    EXPECT_TRUE(runner.calls.isEmpty());
    // Must come before `lastRequest()`, which needs at least one recorded request.
    ASSERT_FALSE(seam->requests().isEmpty());
    EXPECT_TRUE(lastRequest().prompt.contains(QStringLiteral("kein Bild ausgewählt"))) << lastRequest().prompt.toStdString();
}

TEST_F(PaintSlotsWindow, AMissingProgramAsksBeforeItsSlotIsEmptied)
{
    sampleCollection();
    ASSERT_TRUE(start());
    window->exif().setProcessRunner(&runner);
    // The file "weg" is never created, yet adding it fills the slot: existence matters only at the
    // start of the program. The explicit return type makes the concatenation a finished QString
    // even where Qt's string builder is enabled.
    window->programs().ProgrammDateiWahl = [&]() -> QString { return program + QStringLiteral("weg"); };
    window->programs().mnuBildProgNeu_Click();
    seam->answer(QStringLiteral("Ja"));
    window->programs().mnuPaintprog_Click(1);
    EXPECT_EQ(lastRequest().title, QStringLiteral("mnuPaintprog_Click"));
    EXPECT_EQ(lastRequest().style, 21);
    // Only the ending is compared; the text in front of the question is left open.
    EXPECT_TRUE(lastRequest().prompt.endsWith(
        QStringLiteral("\r\n\r\nBildbearbeitungsprogramm nicht gefunden, soll der Menüeintrag gelöscht werden ?")));
    // "Ja" empties the slot and the menu text together, and no program is started.
    EXPECT_EQ(slot(1), QStringLiteral("leer"));
    EXPECT_EQ(mnuPaintprog(1)->text(), QStringLiteral("leer"));
    EXPECT_TRUE(runner.calls.isEmpty());
}
