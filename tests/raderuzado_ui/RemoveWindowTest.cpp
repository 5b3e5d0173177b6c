// Removing entries, copying the selected pictures and rows, and opening the column editor.
#include <QClipboard>
#include <QFileInfo>

#include "collection/PictureListFile.h"
#include "CollectionCommandsFixture.h"
#include "common/ui/modOrdner.h"
#include "controls/CommandButton.h"
#include "controls/TabStrip.h"
#include "raderuzado/ui/frmSpalteLeer.h"

using TestSupport::readBytes;
using TestSupport::writeBytes;

// Runs the picture commands of the main window on the sample collection, with questions answered
// through the dialog seam and the target folder given by a chooser seam. The tests put the sample
// files in place before start(), since the window reads its list then, and select rows before the
// command that works on them. Results are read from the list, the clipboard and the disk. Rows
// count from 1 while the string lists count from 0, so row n is all[n - 1].
class RemoveWindow : public CollectionCommandsFixture
{
protected:
    // Clears the old selection first, so exactly the given rows are selected whatever the last
    // step left behind.
    void select(const QList<int> &rows)
    {
        lvwBilder()->clearSelection();
        for (int row : rows)
            lvwBilder()->setSelected(row, true);
    }
    QString clipboard() const { return QGuiApplication::clipboard()->text(); }
};

TEST_F(RemoveWindow, OnlyJaRemovesExactlyTheSelectedEntries)
{
    sampleCollection();
    ASSERT_TRUE(start());
    const QStringList all = entryTexts();
    ASSERT_EQ(all.size(), 7);
    const struct
    {
        const char *answer;
        bool removed;
    } cases[] = {{"Nein", false}, {"", false}, {"Ja", true}};
    // "Ja" comes last because it shortens the list; the refusals before it need all seven entries
    // to compare with.
    for (const auto &c : cases) {
        // Rows 2 and 3 touch: a removal that went from the top down by row number would take row
        // 2, see row 3 move up to its place and then remove the wrong entry.
        select({2, 3, 6});  // neighbours too
        window->parts().EntfernenOhneFrage = false;
        seam->answer(QString::fromLatin1(c.answer));
        window->pictures().mnuEntfernen_Click();
        EXPECT_EQ(lastRequest().prompt, QStringLiteral("Alle markierten Wallpaper aus der Liste entfernen?"));
        EXPECT_EQ(lastRequest().style, 22);
        EXPECT_EQ(lastRequest().defaultButton, 2);
        EXPECT_EQ(lastRequest().title, QStringLiteral("Sicherheitsabfrage"));
        EXPECT_FALSE(window->parts().EntfernenOhneFrage);
        // Rows 2, 3 and 6 are all[1], all[2] and all[5], so indexes 0, 3, 4 and 6 remain.
        const QStringList expected = c.removed ? QStringList{all[0], all[3], all[4], all[6]} : all;
        EXPECT_EQ(entryTexts(), expected) << c.answer;
    }
    // The pictures stay on disk, and the list file changes with the next save only.
    for (const QString &name : all)
        EXPECT_TRUE(QFileInfo::exists(pictures + name)) << name.toStdString();
    exitCommand();
    // Three head lines and one line for each of the four entries left give seven line ends.
    EXPECT_EQ(readBytes(listFile()).count("\r\n"), 3 + 4);
}

TEST_F(RemoveWindow, WithoutQuestionWhenTheDisplayAsksForIt)
{
    sampleCollection();
    ASSERT_TRUE(start());
    tabBilder()->setSelectedTab(2);  // the picture list's selection still counts
    select({1});
    // The flag holds for one removal: the command takes it back, as the last check of this test
    // shows, so the next removal asks again.
    window->parts().EntfernenOhneFrage = true;
    window->pictures().mnuEntfernen_Click();
    EXPECT_TRUE(seam->requests().isEmpty());
    EXPECT_EQ(lvwBilder()->items().count(), 6);
    EXPECT_FALSE(window->parts().EntfernenOhneFrage);
}

TEST_F(RemoveWindow, CopyingPicturesNeverOverwritesAndSaysWhatItSkipped)
{
    sampleCollection();
    ASSERT_TRUE(start());
    QTemporaryDir target;
    // A file of the same name but with other content stands in the target before the copy, so an
    // overwrite would show in its bytes.
    writeBytes(target.path() + QStringLiteral("/Winterfeld.jpg"), "eigenes Bild");
    const QStringList all = entryTexts();
    // The index of a name needs one added to become its row.
    select({1, int(all.indexOf(QStringLiteral("Winterfeld.jpg"))) + 1, 2});

    modOrdner::FolderChooserSeam chooser({target.path() + u'/'});
    window->pictures().mnuCopyMarkBilder_Click();
    EXPECT_EQ(chooser.titles(), QStringList{QStringLiteral("Ordnerpfad auswählen")});
    EXPECT_EQ(readBytes(target.path() + QStringLiteral("/Winterfeld.jpg")), QByteArray("eigenes Bild"));
    EXPECT_EQ(readBytes(target.path() + u'/' + all[0]), readBytes(pictures + all[0]));
    EXPECT_EQ(readBytes(target.path() + u'/' + all[1]), readBytes(pictures + all[1]));
    const DialogSeam::Request notice = lastRequest();
    // Three rows are selected and one name is taken in the target, so the notice counts 2 copies
    // and names the skipped file.
    EXPECT_TRUE(notice.prompt.startsWith(QStringLiteral("2 markierte Bilder kopiert nach:\r\n") + target.path() + u'/'))
        << notice.prompt.toStdString();
    EXPECT_TRUE(notice.prompt.contains(QStringLiteral("Winterfeld.jpg")));
    EXPECT_EQ(notice.title, QStringLiteral("markierte Bilder kopieren"));
    EXPECT_EQ(notice.back, DialogColors::vbColor(0xC0FFC0));

    // Cancel: nothing copied, nothing said.
    const qsizetype asked = seam->requests().size();
    // The chooser was given one folder and the first copy used it, so this click gets none.
    window->pictures().mnuCopyMarkBilder_Click();
    EXPECT_EQ(seam->requests().size(), asked);
}

TEST_F(RemoveWindow, RowsAndNamesToTheClipboardByTab)
{
    sampleCollection();
    ASSERT_TRUE(start());
    const QStringList all = entryTexts();
    select({3, 1});
    window->pictures().mnuCopyMarkNamen_Click();
    // Row 3 was selected before row 1, yet the names come in list order, each with its own line
    // end, the last one too.
    EXPECT_EQ(clipboard(), all[0] + QStringLiteral("\r\n") + all[2] + QStringLiteral("\r\n"));

    window->pictures().mnuCopyMarkListenEintraege_Click();
    const QStringList lines = clipboard().split(QStringLiteral("\r\n"));
    // Two rows that both end in a line break split into three parts, the last of them empty.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[2].isEmpty());
    EXPECT_EQ(lines[0].count(u'\t'), 31);  // every field after its own tab
    EXPECT_TRUE(lines[0].startsWith(u'\t' + all[0] + u'\t'));

    // The month list gives its five fields; the history, folders and Exif tabs nothing.
    lvwMonat()->items().clear();
    lvwMonat()->items().addRow({QStringLiteral("m.jpg"), QStringLiteral("2020"), QStringLiteral("05"),
                                      QStringLiteral("01"), QStringLiteral("2020.05.01 12.00.00")});
    lvwMonat()->setSelected(1, true);
    tabBilder()->setSelectedTab(5);
    window->pictures().mnuCopyMarkListenEintraege_Click();
    EXPECT_EQ(clipboard(), QStringLiteral("\tm.jpg\t2020\t05\t01\t2020.05.01 12.00.00\r\n"));
    for (int tab : {3, 4, 6}) {
        tabBilder()->setSelectedTab(tab);
        window->pictures().mnuCopyMarkListenEintraege_Click();
        EXPECT_TRUE(clipboard().isEmpty()) << tab;
        // The clipboard is empty after the check above, so it gets a text again; otherwise a
        // command that did nothing would pass too.
        QGuiApplication::clipboard()->setText(QStringLiteral("alt"));
        window->pictures().mnuCopyMarkNamen_Click();
        EXPECT_TRUE(clipboard().isEmpty()) << tab;
    }
}

TEST_F(RemoveWindow, TheColumnEditorOpensAfterTheBackup)
{
    sampleCollection();
    const QByteArray list = readBytes(listFile());
    ASSERT_TRUE(start());
    bool backupFirst = false;
    // The click returns only after the dialog has closed, so the handler that closes it must be
    // set before.
    whenModal<frmSpalteLeer>([&](frmSpalteLeer *d) {
        // Compared while the editor is open: a backup written only after it closed would come too
        // late. If no dialog opened, backupFirst would stay false and the test would fail.
        backupFirst = readBytes(pictures + PictureListFile::BackupName) == list;
        d->cmdExit->click();
    });
    window->pictures().mnuSpalteninhaltKill_Click();
    EXPECT_TRUE(backupFirst);
}
