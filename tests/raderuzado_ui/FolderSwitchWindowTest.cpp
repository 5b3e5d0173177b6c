// The folder list and the switch between picture folders, in the running window.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include "collection/FolderListFile.h"
#include "common/core/modDesktop3.h"
#include "common/ui/modOrdner.h"
#include "controls/ListView.h"
#include "controls/TabStrip.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureBox.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "WindowFixture.h"

using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

// One picture and a list that names it.
QByteArray oneEntryList(const char *name)
{
    // Fields are split by tabs: an empty one, the name, two texts, then the tick in field 4. The
    // 27 closing tabs bring the line to 32 fields. They matter because a test compares the file
    // byte for byte after the window has left the folder.
    return "1\r\nBildgruppe\r\n1\r\n\t" + QByteArray(name) + "\tWT01\tSchnee\t1" + QByteArray(27, '\t') + "\r\n";
}

// Column 1 holds the folders' names, column 2 their paths; rows count from 1.
QStringList folderTexts(const ListView &list, int column)
{
    QStringList texts;
    for (int row = 1; row <= list.items().count(); ++row)
        texts.append(list.items().text(row, column));
    return texts;
}

// Closes the next modal dialog as soon as it shows (the import's file-type dialog), as
// its Exit button would.
void closeNextDialog()
{
    // Call this before the command that opens the dialog: a modal dialog holds up its caller, and
    // the timer fires from the dialog's own event loop. One call closes one dialog.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            dialog->close();
            // Deleted later, because this code runs inside the timer's own signal.
            timer->deleteLater();
        }
    });
    timer->start(10);
}

}  // namespace

// Adds a second, empty picture folder to the window fixture. fillSecond() gives it a picture and a
// list for tests that need a loadable folder; without that, switching there opens the import
// dialog.
class FolderSwitchWindow : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // The blank in the name and the closing slash are deliberate parts of the path: the tests
        // compare it exactly, and the list entry is named after the last folder, "Zweiter Ordner".
        second = m_dir.path() + QStringLiteral("/Zweiter Ordner/");
        QDir().mkpath(second);
    }

    // A folder with one picture and its own list.
    void fillSecond()
    {
        const QString sample = QStringLiteral(RADERUZADO_SAMPLES) + QStringLiteral("/Winterfeld.jpg");
        ASSERT_TRUE(QFile::copy(sample, second + QStringLiteral("Winterfeld.jpg")));
        writeBytes(second + QStringLiteral("Wallpaper.ini"), oneEntryList("Winterfeld.jpg"));
    }

    // The file's name depends on the computer's name, so the path is built with the same functions
    // instead of being written out.
    QString folderListFile() const { return FolderListFile::filePath(program, modDesktop3::ComputerName()); }

    void switchTo(const QString &folder)
    {
        // The seam answers in place of the folder chooser for as long as it lives, so it has to
        // exist before the command is called.
        modOrdner::FolderChooserSeam chooser({folder});
        window->folders().mnuBildPfad_Click();
    }

    QString second;
};

// Goes there, back, and there again through the folder list, then exits and starts anew. Both
// picture lists must keep their bytes throughout, and the folder list must hold both folders in
// the order they were chosen.
TEST_F(FolderSwitchWindow, TwoSwitchesKeepBothListsAndRememberBothFolders)
{
    copySampleCollection();
    fillSecond();
    const QByteArray firstList = readBytes(listFile());
    const QByteArray secondList = readBytes(second + QStringLiteral("Wallpaper.ini"));
    ASSERT_TRUE(start());

    switchTo(second);
    EXPECT_EQ(state->PfadBildOrdner, second);
    ASSERT_EQ(lvwBilder()->items().count(), 1);
    EXPECT_EQ(lvwBilder()->items().text(1, 1), QStringLiteral("Winterfeld.jpg"));
    EXPECT_EQ(readBytes(listFile()), firstList);  // saved as it was: nothing was edited
    EXPECT_EQ(storedSetting(QStringLiteral("PfadBildOrdner")), second);

    switchTo(pictures);
    EXPECT_EQ(lvwBilder()->items().count(), 7);
    EXPECT_EQ(readBytes(second + QStringLiteral("Wallpaper.ini")), secondList);

    // Back through the folder list: the entry of the second folder.
    lvwOrdner()->setSelectedItem(1);
    window->folders().lvwOrdner_MouseUp(Qt::LeftButton);
    EXPECT_EQ(state->PfadBildOrdner, second);
    EXPECT_EQ(staBar()->panelText(9), QStringLiteral("Bildgruppe"));

    exitCommand();
    // Pairs of lines, the name and then the path, each ended with CR LF.
    const QByteArray expected = "Zweiter Ordner\r\n" + second.toUtf8() + "\r\npictures\r\n" + pictures.toUtf8() + "\r\n";
    EXPECT_EQ(readBytes(folderListFile()), expected);
    EXPECT_EQ(readBytes(listFile()), firstList);
    EXPECT_EQ(readBytes(second + QStringLiteral("Wallpaper.ini")), secondList);

    // The next start opens the second folder and knows both.
    ASSERT_TRUE(start());
    EXPECT_EQ(state->PfadBildOrdner, second);
    EXPECT_EQ(folderTexts(*lvwOrdner(), 1),
              (QStringList{QStringLiteral("Zweiter Ordner"), QStringLiteral("pictures")}));
    EXPECT_EQ(folderTexts(*lvwOrdner(), 2), (QStringList{second, pictures}));
}

// The lines are read in pairs, so "Neu" has no path: one entry loads and the fault is reported.
// Writing the shortened list at exit would lose that line, so the file must stay as it is.
TEST_F(FolderSwitchWindow, AFileWithAMissingPathLineLoadsOneEntryAndIsNotOverwritten)
{
    const QByteArray threeLines = "Alt\r\n/srv/alt/\r\nNeu\r\n";
    writeBytes(folderListFile(), threeLines);
    ASSERT_TRUE(start());
    EXPECT_EQ(folderTexts(*lvwOrdner(), 1), QStringList{QStringLiteral("Alt")});
    EXPECT_TRUE(titles().contains(QStringLiteral("frmWallpapers_OrdnerlisteLaden")));
    exitCommand();
    EXPECT_EQ(readBytes(folderListFile()), threeLines);
}

// An entry counts as present only if both name and path match, letter case included. Choosing the
// folder that is already open still goes through this check, which is why one folder is enough for
// all three cases.
TEST_F(FolderSwitchWindow, AFolderIsAddedOnceForExactlyTheSameNameAndPath)
{
    const QString upperPath = m_dir.path() + QStringLiteral("/PICTURES/");
    const struct
    {
        QString name;
        QString path;
        int entriesAfter;
    } cases[] = {
        {QStringLiteral("pictures"), pictures, 1},
        {QStringLiteral("Pictures"), pictures, 2},   // another name
        {QStringLiteral("pictures"), upperPath, 2},  // the path in other letters
    };
    for (const auto &c : cases) {
        FolderListFile::FolderList list;
        list.entries = {{c.name, c.path}};
        ASSERT_TRUE(FolderListFile::write(list, folderListFile()).ok);
        ASSERT_TRUE(start());
        switchTo(pictures);
        EXPECT_EQ(lvwOrdner()->items().count(), c.entriesAfter) << c.name.toStdString() << c.path.toStdString();
        // The exit writes the folder list, so the window has to be gone before the next round puts
        // its own list in place.
        exitCommand();
    }
}

TEST_F(FolderSwitchWindow, CancellingTheChooserSavesTheListAndChangesNothingElse)
{
    copySampleCollection();
    ASSERT_TRUE(start());
    // An unsaved edit, to show that the command saves the picture list even when the chooser is
    // cancelled.
    lvwBilder()->setEntryChecked(2, false);
    const int rows = lvwBilder()->items().count();
    modOrdner::FolderChooserSeam chooser;  // Cancel
    window->folders().mnuBildPfad_Click();
    EXPECT_EQ(chooser.titles(), QStringList{QStringLiteral("Ordnerpfad auswählen")});
    EXPECT_EQ(state->PfadBildOrdner, pictures);
    EXPECT_EQ(lvwBilder()->items().count(), rows);
    EXPECT_EQ(lvwOrdner()->items().count(), 0);
    EXPECT_EQ(storedSetting(QStringLiteral("PfadBildOrdner")), pictures);
    // The edit reached the file: the second entry is no longer ticked.
    const QList<QByteArray> lines = readBytes(listFile()).split('\n');
    ASSERT_GT(lines.size(), 5);
    EXPECT_EQ(lines[4].split('\t').value(4), QByteArray("0"));
}

TEST_F(FolderSwitchWindow, OnTheSearchHistoryAndMonthTabsTheCommandDoesNothing)
{
    copySampleCollection();
    ASSERT_TRUE(start());
    const QByteArray before = readBytes(listFile());
    // Makes the list in the window differ from the file, so an unwanted save on one of these tabs
    // would show.
    lvwBilder()->setEntryChecked(1, false);
    for (int tab : {2, 3, 5}) {
        tabBilder()->setSelectedTab(tab);
        modOrdner::FolderChooserSeam chooser({second});
        window->folders().mnuBildPfad_Click();
        // No title recorded means that the chooser was not even opened.
        EXPECT_TRUE(chooser.titles().isEmpty()) << tab;
        EXPECT_EQ(state->PfadBildOrdner, pictures) << tab;
        EXPECT_EQ(readBytes(listFile()), before) << tab;
    }
}

TEST_F(FolderSwitchWindow, AFolderWithoutAListStartsANewOne)
{
    copySampleCollection();
    ASSERT_TRUE(start());
    // A group name other than the default, so that its return to "Bildgruppe" can be seen.
    window->parts().Gruppenname = QStringLiteral("Urlaub");
    // A folder without a list opens the import's file-type dialog during the switch, which would
    // otherwise wait for a user.
    closeNextDialog();
    switchTo(second);
    EXPECT_EQ(state->PfadBildOrdner, second);
    EXPECT_EQ(lvwBilder()->items().count(), 0);
    EXPECT_EQ(window->parts().Gruppenname, QStringLiteral("Bildgruppe"));
    EXPECT_EQ(staBar()->panelText(9), QStringLiteral("Bildgruppe"));
    EXPECT_EQ(storedSetting(QStringLiteral("BildChangeNr")), QStringLiteral("1"));
    EXPECT_FALSE(imgBild()->hasPicture());
    EXPECT_EQ(lvwVerlauf()->items().count(), 0);
}

// Leaving a folder normally saves its list. After a failed load the window holds less than the
// file does, so saving would destroy the user's data; both ways into the folder are tried.
TEST_F(FolderSwitchWindow, AListThatDidNotLoadIsNeverWrittenBack)
{
    copySampleCollection();
    const QByteArray broken = "1\r\nBildgruppe\r\n";  // the entry lines are missing
    writeBytes(second + QStringLiteral("Wallpaper.ini"), broken);
    ASSERT_TRUE(start());
    switchTo(second);
    EXPECT_TRUE(titles().contains(QStringLiteral("lvw_ReadData_Error")));
    switchTo(pictures);
    EXPECT_EQ(state->PfadBildOrdner, pictures);
    EXPECT_EQ(readBytes(second + QStringLiteral("Wallpaper.ini")), broken);
    // Through the folder list as well.
    lvwOrdner()->setSelectedItem(1);
    window->folders().lvwOrdner_MouseUp(Qt::LeftButton);
    ASSERT_EQ(state->PfadBildOrdner, second);
    switchTo(pictures);
    EXPECT_EQ(readBytes(second + QStringLiteral("Wallpaper.ini")), broken);
}

// Linux allows tabs and line breaks in folder names, but the folder list keeps one text per line.
// Both folders appear in the window, and only the one that fits on its line is written.
TEST_F(FolderSwitchWindow, NamesWithLineBreaksCannotBreakThePairs)
{
    const QString withTab = m_dir.path() + QStringLiteral("/Mit\tTab/");
    const QString withBreak = m_dir.path() + QStringLiteral("/Mit\nUmbruch/");
    ASSERT_TRUE(QDir().mkpath(withTab));
    ASSERT_TRUE(QDir().mkpath(withBreak));
    ASSERT_TRUE(start());
    closeNextDialog();
    switchTo(withTab);
    // The first closer has done its work and is gone, so the second switch needs its own.
    closeNextDialog();
    switchTo(withBreak);
    EXPECT_EQ(lvwOrdner()->items().count(), 2);
    exitCommand();
    const FolderListFile::ReadResult read = FolderListFile::read(folderListFile());
    // The file still reads as whole pairs; a path broken over two lines would have shifted the
    // names and paths after it.
    EXPECT_TRUE(read.list.loadedCompletely);
    ASSERT_EQ(read.list.entries.size(), 1);  // a path with a line break cannot be stored
    EXPECT_EQ(read.list.entries[0].path, withTab);
}

// Removing an entry works on the rows in the window, and the file follows only at exit. The second
// start reads the shortened file back and empties the rest.
TEST_F(FolderSwitchWindow, TheContextMenuChangesTheListNotTheFile)
{
    FolderListFile::FolderList list;
    list.entries = {{QStringLiteral("A"), QStringLiteral("/a/")}, {QStringLiteral("B"), QStringLiteral("/b/")}};
    ASSERT_TRUE(FolderListFile::write(list, folderListFile()).ok);
    const QByteArray before = readBytes(folderListFile());
    ASSERT_TRUE(start());
    lvwOrdner()->setSelectedItem(1);
    action("mnuOrdnerPfadKill")->trigger();
    EXPECT_EQ(folderTexts(*lvwOrdner(), 1), QStringList{QStringLiteral("B")});
    EXPECT_EQ(readBytes(folderListFile()), before);
    exitCommand();
    EXPECT_EQ(readBytes(folderListFile()), QByteArray("B\r\n/b/\r\n"));

    ASSERT_TRUE(start());
    action("mnuOrdnerListeKill")->trigger();
    EXPECT_EQ(lvwOrdner()->items().count(), 0);
}

// The move writes the list under the same file name into the chosen folder and stores that folder
// as a setting. Without a "Ja" the chooser does not open and nothing is stored.
TEST_F(FolderSwitchWindow, MovingTheFolderListNeedsAYes)
{
    const QString target = m_dir.path() + QStringLiteral("/Listen/");
    QDir().mkpath(target);
    fillSecond();
    ASSERT_TRUE(start());
    // Gives the folder list its one entry, so the moved file has content to compare.
    switchTo(second);
    // The empty answer stands for a question closed without a choice.
    for (const QString &answer : {QString(), QStringLiteral("Nein")}) {
        seam->answer(answer);
        modOrdner::FolderChooserSeam chooser({target});
        window->folders().mnuOrdnerAuslagern_Click();
        EXPECT_TRUE(chooser.titles().isEmpty()) << answer.toStdString();
        // The tab with the folder list comes to the front even when the answer is no.
        EXPECT_EQ(tabBilder()->selectedTab(), 4);
        EXPECT_EQ(storedSetting(QStringLiteral("Ordnerliste")), QString());
    }
    seam->answer(QStringLiteral("Ja"));
    modOrdner::FolderChooserSeam chooser({target});
    window->folders().mnuOrdnerAuslagern_Click();
    const QString moved = FolderListFile::filePath(target, modDesktop3::ComputerName());
    EXPECT_EQ(readBytes(moved), "Zweiter Ordner\r\n" + second.toUtf8() + "\r\n");
    EXPECT_EQ(storedSetting(QStringLiteral("Ordnerliste")), target);
    EXPECT_EQ(titles().last(), QStringLiteral("Ordnerliste"));
    EXPECT_TRUE(seam->requests().last().prompt.endsWith(moved));
}

TEST_F(FolderSwitchWindow, TheListGoesIntoAnotherFolderOnlyFromThePicturesTab)
{
    copySampleCollection();
    // Not a valid list, just bytes that can be recognised again in the backup copy.
    writeBytes(second + QStringLiteral("Wallpaper.ini"), "alt");
    ASSERT_TRUE(start());
    tabBilder()->setSelectedTab(2);
    {
        // The inner block ends this seam before the next one is made.
        modOrdner::FolderChooserSeam chooser({second});
        window->folders().mnuListToOtherFolder_Click();
    }
    EXPECT_EQ(readBytes(second + QStringLiteral("Wallpaper.ini")), QByteArray("alt"));
    EXPECT_FALSE(titles().contains(QStringLiteral("Bilderliste")));

    tabBilder()->setSelectedTab(1);
    {
        modOrdner::FolderChooserSeam chooser({second});
        window->folders().mnuListToOtherFolder_Click();
    }
    // The list that was already there is kept under the copy's name, and only then does the
    // current list take its place.
    EXPECT_EQ(readBytes(second + QStringLiteral("Wallpaper - Kopie.ini")), QByteArray("alt"));
    EXPECT_EQ(readBytes(second + QStringLiteral("Wallpaper.ini")), readBytes(listFile()));
    EXPECT_EQ(titles().last(), QStringLiteral("Bilderliste"));
    // Only the list file was copied; the window stays in its own folder.
    EXPECT_EQ(state->PfadBildOrdner, pictures);
}
