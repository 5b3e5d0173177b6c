// The main window's file commands, offscreen: delete to the trash, delete the list,
// rename, the clipboard, and the mouse pointer.
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "common/ui/DialogSeam.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/ui/frmGlassfold1.h"
#include "glassfold/ui/GlassfoldFolderCommands.h"
#include "glassfold/ui/modGlassfold0.h"
#include "glassfold/ui/PictureFileCommands.h"
#include "glassfold/ui/PicturePages.h"
#include "GlassfoldWindowFixture.h"
#include "platform/SettingsStore.h"

namespace {

// Every test starts with three pictures, so that b.png, the one opened by start(), has a neighbour
// on both sides.
class FileCommands : public GlassfoldWindowFixture
{
protected:
    void SetUp() override
    {
        GlassfoldWindowFixture::SetUp();
        for (const char *name : {"a.png", "b.png", "c.png"})
            picture(QLatin1String(name));
    }
    std::unique_ptr<frmGlassfold1> start()
    {
        auto w = newWindow();
        openPicture(*w, QStringLiteral("b.png"));
        return w;
    }
    // No separator is inserted, so pictures has to end with a slash.
    bool exists(const char *name) { return QFile::exists(pictures + QLatin1String(name)); }
    // The home trash of the desktop standard lies under XDG_DATA_HOME. The variable is read at
    // each call, so it must still hold the value under which the file was deleted.
    static QString trashed(const char *name)
    {
        return QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Trash/files/") + QLatin1String(name);
    }

};

}  // namespace

TEST_F(FileCommands, DeleteAsksFirstAndMovesToTheTrash)
{
    auto w = start();
    ASSERT_EQ(state.AktuellerDateiname, QStringLiteral("b.png"));
    {
        // The answers are used up in order and the requests are recorded. The inner block ends
        // this seam before the next one is set up.
        DialogSeam seam({QStringLiteral("Nein")});
        w->files().mnuBildLoeschen_Click();
        ASSERT_EQ(seam.requests().size(), 1);
        EXPECT_EQ(seam.requests()[0].title, QStringLiteral("Bild löschen"));
    }
    EXPECT_TRUE(exists("b.png"));
    DialogSeam seam({QStringLiteral("Ja")});
    w->files().mnuBildLoeschen_Click();
    EXPECT_FALSE(exists("b.png"));
    EXPECT_TRUE(QFile::exists(trashed("b.png")));
    // The list loses the name at once, without the folder being opened again.
    EXPECT_EQ(w->folders().File1(), (QStringList{QStringLiteral("a.png"), QStringLiteral("c.png")}));

    // Without a current picture the command only shows a notice, which is the newest request of
    // the same seam.
    state.AktuellerDateiname.clear();
    w->files().mnuBildLoeschen_Click();
    EXPECT_EQ(seam.requests().last().prompt, QStringLiteral("Kein Bild zum löschen markiert!"));
}

TEST_F(FileCommands, DeleteListDefaultsToExitAndAsksAgainBeforeDeletingAtOnce)
{
    auto w = start();
    {
        DialogSeam seam({QStringLiteral("Exit")});
        w->files().mnuBilderlisteLoeschen_Click();
        // Buttons count from 1 here, so Exit is the third one.
        EXPECT_EQ(seam.requests()[0].defaultButton, 3);  // Exit
    }
    {
        // The first Nein leads on to a second question, and the second Nein leaves the files
        // alone. Nein followed by Ja, as further down, deletes them.
        DialogSeam seam({QStringLiteral("Nein"), QStringLiteral("Nein")});
        w->files().mnuBilderlisteLoeschen_Click();
        EXPECT_EQ(seam.requests().size(), 2);
    }
    EXPECT_TRUE(exists("a.png") && exists("b.png") && exists("c.png"));

    // A listed file that is already gone is skipped and reported; the others go.
    ASSERT_TRUE(QFile::remove(pictures + QStringLiteral("a.png")));
    // The third answer closes the report about a.png, which is still listed though its file is
    // gone.
    DialogSeam seam({QStringLiteral("Nein"), QStringLiteral("Ja"), QStringLiteral("Ok")});
    w->files().mnuBilderlisteLoeschen_Click();
    EXPECT_FALSE(exists("b.png") || exists("c.png"));
    ASSERT_EQ(seam.requests().size(), 3);
    EXPECT_TRUE(seam.requests()[2].prompt.contains(QStringLiteral("a.png")));
    EXPECT_TRUE(w->folders().File1().isEmpty());
}

TEST_F(FileCommands, RenameRefusesTakenAndUnsafeNames)
{
    // The answer .x gets the extension of b.png and so becomes .x.png, the name of this hidden
    // file.
    QFile hidden(pictures + QStringLiteral(".x.png"));
    ASSERT_TRUE(hidden.open(QIODevice::WriteOnly));
    hidden.close();
    auto w = start();
    // A hidden file with that name, then a name leaving the folder, then names with a TAB
    // and a line break (no list could hold them), then Exit.
    {
        // Names and notices alternate: even requests ask for a name, odd ones report the refusal
        // and get an empty answer. Four refused names make eight requests, and the ninth ends the
        // command with an empty name.
        DialogSeam seam({QStringLiteral(".x"), QString(), QStringLiteral("../y"), QString(), QStringLiteral("Abend\tTAB"),
                         QString(), QStringLiteral("a\nb"), QString(), QString()});
        w->files().mnuBilDUmbenennen_Click();
        ASSERT_EQ(seam.requests().size(), 9);
        EXPECT_TRUE(seam.requests()[1].prompt.contains(QStringLiteral("bereits vorhanden")));
        // After a refusal the question starts again from the current name, not from the refused
        // one.
        EXPECT_EQ(seam.requests()[2].defaultText, QStringLiteral("b.png"));
        for (int i : {5, 7})
            EXPECT_TRUE(seam.requests()[i].prompt.contains(QStringLiteral("Steuerzeichen"))) << i;
    }
    EXPECT_TRUE(exists("b.png"));
    // The picture folder lies directly in dir, so ../y would have ended up here.
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/y.png")));
    EXPECT_FALSE(exists("Abend\tTAB.png"));
    EXPECT_FALSE(exists("a\nb.png"));

    DialogSeam seam({QStringLiteral("Urlaub")});
    w->files().mnuBilDUmbenennen_Click();
    EXPECT_TRUE(exists("Urlaub.png"));
    EXPECT_FALSE(exists("b.png"));
    // The current name and the list both have to follow the rename, or later commands would look
    // for b.png.
    EXPECT_EQ(state.AktuellerDateiname, QStringLiteral("Urlaub.png"));
    EXPECT_TRUE(w->folders().File1().contains(QStringLiteral("Urlaub.png")));
}

TEST_F(FileCommands, AClickQueuedDuringARenameRunsAfterIt)
{
    auto w = start();  // the page starts at b.png: then c.png
    w->pages().Image1_MouseUp(0, Qt::LeftButton, {});
    ASSERT_EQ(state.AktuellerDateiname, QStringLiteral("b.png"));
    QLabel *next = cell(*w, 1);
    ASSERT_EQ(next->toolTip(), QStringLiteral("c.png"));
    const QPointF at(2, 2);
    // The event queue takes ownership of the event, so it is not deleted here. The click waits
    // until events are processed, which must not happen in the middle of the rename.
    QCoreApplication::postEvent(next, new QMouseEvent(QEvent::MouseButtonRelease, at, next->mapToGlobal(at),
                                                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    DialogSeam seam({QStringLiteral("b2")});
    w->files().mnuBilDUmbenennen_Click();
    EXPECT_TRUE(exists("b2.png"));
    // Still the renamed picture: the waiting click has not run yet.
    EXPECT_EQ(state.AktuellerDateiname, QStringLiteral("b2.png"));
    // The click comes after the rename: the picture clicked is the current one.
    EXPECT_TRUE(QTest::qWaitFor([&] { return state.AktuellerDateiname == QStringLiteral("c.png"); }, 5000))
        << state.AktuellerDateiname.toStdString();
    ASSERT_TRUE(filled(*w));
    // The page keeps its start: the first cell shows the new name and the second one is unchanged.
    EXPECT_EQ(cell(*w, 0)->toolTip(), QStringLiteral("b2.png"));
    EXPECT_EQ(cell(*w, 1)->toolTip(), QStringLiteral("c.png"));
}

TEST_F(FileCommands, ClipboardCommands)
{
    auto w = start();
    QClipboard *clipboard = QGuiApplication::clipboard();
    w->files().mnuBildNameCopy_Click();
    EXPECT_EQ(clipboard->text(), QStringLiteral("b.png"));
    w->files().mnuBildKopieren_Click();
    // The size of the test picture, so the image was copied unscaled.
    EXPECT_EQ(clipboard->image().size(), QSize(40, 30));
    w->files().mnuClipboardClear_Click();
    EXPECT_TRUE(clipboard->image().isNull());
    EXPECT_TRUE(clipboard->text().isEmpty());
}

// A counting solution, such as Qt's stack of override cursors, would need two calls to undo two.
// Here the window's own cursor is set, so repeated calls change nothing more.
TEST(MousePointer, HideAndShowNeedNoCounting)
{
    QWidget window;
    modGlassfold0::HideMouse(&window);
    modGlassfold0::HideMouse(&window);
    EXPECT_EQ(window.cursor().shape(), Qt::BlankCursor);
    modGlassfold0::ShowMouse(&window);  // one call shows it again
    EXPECT_NE(window.cursor().shape(), Qt::BlankCursor);
    modGlassfold0::ShowMouse(&window);
    EXPECT_NE(window.cursor().shape(), Qt::BlankCursor);
}
