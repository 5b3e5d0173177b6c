// The main window's page, offscreen: opening folders, filling and paging, the remembered
// folders and the file-name search.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>

#include "common/ui/DialogSeam.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/core/ThumbnailCache.h"
#include "glassfold/ui/DisplayOptions.h"
#include "glassfold/ui/frmGlassfold1.h"
#include "glassfold/ui/GlassfoldFolderCommands.h"
#include "glassfold/ui/PictureFileCommands.h"
#include "glassfold/ui/PicturePages.h"
#include "glassfold/ui/Suchform.h"
#include "GlassfoldWindowFixture.h"
#include "platform/SettingsStore.h"

namespace {

// Drives the main window's page offscreen through its own handlers and checks the visible cells,
// the shared state, the stored settings and the questions asked. A test writes its picture files
// first, then calls start() and open(). The file dialog returns whatever `choice` holds at that
// moment, and `seam` supplies the answers to message boxes and records each request. Page fills
// run on after the command that started them, so a test waits with filled() before it looks at the
// cells. List positions count from 0, so a page starting at 20 shows the 21st file first.
class GlassfoldPage : public GlassfoldWindowFixture
{
protected:
    // Hides the fixture's picture() to give a default of 64 x 48; the sizes expected in the tests
    // below rest on that.
    void picture(const QString &name, QSize size = {64, 48}) { GlassfoldWindowFixture::picture(name, size); }
    // The numbers are padded to two digits, so name order is number order: list index 3 is "Bild
    // 04.png" and index 29 is "Bild 30.png".
    void pictures30()
    {
        for (int i = 1; i <= 30; ++i)
            picture(QStringLiteral("Bild %1.png").arg(i, 2, 10, QLatin1Char('0')));
    }
    std::unique_ptr<frmGlassfold1> start()
    {
        auto w = newWindow();
        // The handler reads `choice` when the dialog is asked for, not now, so a test can change
        // it between two calls of mnuLaden_Click.
        w->folders().openDialog = [this](const QString &) { return choice; };
        return w;
    }
    // Opens `file` of the pictures folder through the dialog and waits for the page.
    void open(frmGlassfold1 &w, const QString &file, int filter = 1)
    {
        choice = GlassfoldFolderCommands::OpenChoice{pictures + file, filter};
        w.folders().mnuLaden_Click();
        // A failed ASSERT returns only from this helper; the calling test carries on with its next
        // line.
        ASSERT_TRUE(filled(w));
    }
    // The labels are found by object name. Cells 0 to 215 make up the thumbnail page, and 217 is
    // the label that shows a single picture.
    QLabel *image(frmGlassfold1 &w, int i)
    {
        return w.findChild<QLabel *>(QStringLiteral("Image1_%1").arg(i));
    }
    // Counts the thumbnail cells only; the single picture's label 217 is outside the loop.
    // isVisibleTo() asks about the cell relative to the window, so the result does not depend on
    // the window itself being on screen.
    int visibleCells(frmGlassfold1 &w)
    {
        int n = 0;
        for (int i = 0; i < 216; ++i)
            n += image(w, i)->isVisibleTo(&w) ? 1 : 0;
        return n;
    }
    // A key that was never stored gives a null string, which compares equal to an empty one. Tests
    // can therefore check for "not stored" with QString().
    QString value(const QString &key) { return settings.value(key, QString()); }

    DialogSeam seam;
    // Empty stands for a cancelled dialog.
    std::optional<GlassfoldFolderCommands::OpenChoice> choice;
};

}  // namespace

TEST_F(GlassfoldPage, OpenWithTheJpegFilterListsOnlyJpegsAndRemembersTheFolder)
{
    // Opening for writing is enough to create the files. They stay empty, so this test is about
    // listing and not about decoding.
    for (const char *name : {"a.jpg", "B.JPEG", "c.png", "d.txt"}) {
        QFile f(pictures + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto w = start();
    open(*w, QStringLiteral("B.JPEG"), 4);
    // "a.jpg" comes before "B.JPEG", so the order ignores case; by character code the capital B
    // would come first.
    EXPECT_EQ(w->folders().File1(), (QStringList{QStringLiteral("a.jpg"), QStringLiteral("B.JPEG")}));
    EXPECT_EQ(w->findChild<QListWidget *>(QStringLiteral("filBilder"))->count(), 2);
    // The chosen file is index 1 of two, which leaves 2 - 1 = 1 cell to show.
    EXPECT_EQ(w->pages().SeitenStart(), 1);
    EXPECT_EQ(value(QStringLiteral("Pfad")), pictures);
    EXPECT_EQ(value(QStringLiteral("Verzeichnispfad 0")), pictures);
    EXPECT_EQ(w->findChild<QAction *>(QStringLiteral("mnuVerzPfadeMerken0"))->text(), pictures);
    EXPECT_EQ(visibleCells(*w), 1);  // the page starts with the chosen picture
    EXPECT_EQ(image(*w, 0)->toolTip(), QStringLiteral("B.JPEG"));

    // Cancelling the dialog leaves an empty page and asks nothing.
    choice.reset();
    w->folders().mnuLaden_Click();
    EXPECT_EQ(visibleCells(*w), 0);
    EXPECT_TRUE(seam.requests().isEmpty());
}

// The cache entries of a page are written beside the fill: by the time the window is gone,
// every picture the page decoded has its entry, also those of a page left at once.
TEST_F(GlassfoldPage, EveryDecodedPictureOfAPageIsStoredInTheCache)
{
    // Twelve pictures fit on one page, so a single fill covers them all.
    for (int i = 1; i <= 12; ++i)
        picture(QStringLiteral("p%1.png").arg(i, 2, 10, QLatin1Char('0')), {1100, 800});
    // Has to be the same folder that newWindow() sets as the window's thumbnailCacheRoot.
    const QString root = dir.path() + QStringLiteral("/cache/thumbnails");
    // Collects the source address stored in every cached image, across all subfolders of the root.
    // Duplicates are kept, so a picture stored in two subfolders would show up twice and fail the
    // comparison.
    const auto entries = [&] {
        QStringList uris;
        for (const QString &flavour : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            for (const QFileInfo &entry : QDir(root + u'/' + flavour).entryInfoList(QDir::Files))
                uris << QImage(entry.filePath()).text(QStringLiteral("Thumb::URI"));
        uris.sort();
        return uris;
    };
    {
        // The window lives only inside this block. Its destruction has to see pending entries
        // written, because the cache is read straight afterwards.
        auto w = start();
        open(*w, QStringLiteral("p01.png"));
        ASSERT_EQ(visibleCells(*w), 12);
        w->pages().mnuBilder_Click(20);  // the page is left while its entries may be pending
    }
    // Built in number order, which matches the sorted list because the addresses differ only in
    // their two padded digits.
    QStringList expected;
    for (int i = 1; i <= 12; ++i)
        expected << QString::fromUtf8(ThumbnailCache::uriOf(pictures + QStringLiteral("p%1.png").arg(i, 2, 10, QLatin1Char('0'))));
    EXPECT_EQ(entries(), expected);
}

TEST_F(GlassfoldPage, PagesOfTwentyWithBothWrapQuestions)
{
    pictures30();
    auto w = start();
    open(*w, QStringLiteral("Bild 01.png"));
    // The setting and the real page differ: 12 is the number asked for, while the window has room
    // for 20, that is 5 rows of 4 columns.
    ASSERT_EQ(w->pages().BilderProSeite(), 12);
    EXPECT_EQ(w->pages().Spalten(), 4);
    EXPECT_NEAR(w->pages().ZellenGroesse(), 1294, 2);  // 11000 x 8250 twips in whole pixels
    ASSERT_EQ(w->pages().BilderAufSeite(), 20);
    EXPECT_EQ(visibleCells(*w), 20);
    EXPECT_EQ(image(*w, 19)->toolTip(), QStringLiteral("Bild 20.png"));
    EXPECT_FALSE(image(*w, 0)->pixmap().isNull());

    w->pages().mnuPfeilVor_Click();
    ASSERT_TRUE(filled(*w));
    // The start moves on by a full page, from 0 to 20, and 30 - 20 = 10 pictures are left to show.
    EXPECT_EQ(w->pages().SeitenStart(), 20);
    EXPECT_EQ(visibleCells(*w), 10);
    EXPECT_EQ(image(*w, 0)->toolTip(), QStringLiteral("Bild 21.png"));

    // One paging step. A null prompt means that no question may be asked, and `start` is the page
    // start expected afterwards.
    struct Case
    {
        bool forward;
        const char *answer;
        int start;
        const char *prompt;
        int style;
    };
    // The order matters, since each case begins where the one before it ended. From 20, forward
    // would reach 40, past the last index 29: "Nein" stays at 29. Forward again with "Ja" wraps to
    // 0. Back from 0 with "Ok" wraps to 29, back from there gives 9 without a question, and back
    // from 9 would be -11, where "Exit" settles on 0.
    const Case cases[] = {
        {true, "Nein", 29, "Dies ist das letzte Bild in diesem Ordner.", 22},
        {true, "Ja", 0, "Dies ist das letzte Bild in diesem Ordner.", 22},
        {false, "Ok", 29, "Dies ist das erste Bild in diesem Ordner!", 13},
        {false, "", 9, nullptr, 0},  // 29 - 20: no question
        {false, "Exit", 0, "Dies ist das erste Bild in diesem Ordner!", 13},
    };
    for (const Case &c : cases) {
        // The seam keeps the requests of the whole test, so only the growth of the list tells
        // whether this step asked something.
        const qsizetype asked = seam.requests().size();
        // The answer has to be ready before the click, because the question is asked during it.
        if (c.prompt)
            seam.answer(QString::fromUtf8(c.answer));
        c.forward ? w->pages().mnuPfeilVor_Click() : w->pages().mnuPfeilBack_Click();
        ASSERT_TRUE(filled(*w));
        EXPECT_EQ(w->pages().SeitenStart(), c.start) << c.answer;
        if (!c.prompt) {
            EXPECT_EQ(seam.requests().size(), asked);
            continue;
        }
        ASSERT_EQ(seam.requests().size(), asked + 1);
        const auto &r = seam.requests().last();
        EXPECT_TRUE(r.prompt.startsWith(QString::fromUtf8(c.prompt))) << r.prompt.toStdString();
        EXPECT_EQ(r.title, QStringLiteral("Bilder im Ordner"));
        EXPECT_EQ(r.style, c.style);
    }
    EXPECT_EQ(w->findChild<QListWidget *>(QStringLiteral("filBilder"))->currentRow(), 0);
}

// Covers two rules: a paging command given during a fill is ignored, and an Escape request lasts
// until a fill uses it or a paging command drops it.
TEST_F(GlassfoldPage, PagingWaitsForTheFillAndEscapeStopsIt)
{
    pictures30();
    auto w = start();
    open(*w, QStringLiteral("Bild 01.png"));
    // Starts a new fill and returns while it is still running. No events are processed before the
    // paging command below, so that command surely meets a loading page.
    w->pages().BilderAnzeigen();
    ASSERT_TRUE(w->pages().SeiteLaedt());
    w->pages().mnuPfeilVor_Click();
    // Still 0 and not 20: the command was dropped, not put off until the fill ended.
    EXPECT_EQ(w->pages().SeitenStart(), 0);
    ASSERT_TRUE(filled(*w));

    // Escape while no fill runs stops the next fill right after its first picture.
    w->pages().filBilder_KeyUp(Qt::Key_Escape);
    w->pages().mnuAktualisieren_Click();
    ASSERT_TRUE(filled(*w));
    // A full page would show 20; the stopped fill leaves just its first cell.
    EXPECT_EQ(visibleCells(*w), 1);
    EXPECT_TRUE(w->cursor().shape() == Qt::ArrowCursor);
    // A paging command clears the request.
    w->pages().filBilder_KeyUp(Qt::Key_Escape);
    w->pages().mnuPfeilVor_Click();
    ASSERT_TRUE(filled(*w));
    // All ten pictures from index 20 on, where a request still pending would have left one.
    EXPECT_EQ(visibleCells(*w), 10);
}

// With no pictures there is no last index to wrap to; size - 1 would be -1. Paging must leave the
// start at 0 and ask nothing.
TEST_F(GlassfoldPage, EmptyFolderPagesNowhere)
{
    QFile f(pictures + QStringLiteral("notes.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    auto w = start();
    // The default filter does not list a text file, so the folder opens with an empty list.
    open(*w, QStringLiteral("notes.txt"));
    for (int i = 0; i < 3; ++i) {
        w->pages().mnuPfeilBack_Click();
        w->pages().mnuPfeilVor_Click();
    }
    EXPECT_EQ(w->pages().SeitenStart(), 0);
    EXPECT_EQ(visibleCells(*w), 0);
    EXPECT_TRUE(seam.requests().isEmpty());
}

TEST_F(GlassfoldPage, SinglePictureFromAThumbnailAndARefreshKeepsIt)
{
    pictures30();
    auto w = start();
    open(*w, QStringLiteral("Bild 01.png"));
    // Cell 3 of a page starting at 0 is list index 3, "Bild 04.png". The click sets the current
    // file, the search text and the list row together.
    w->pages().Image1_MouseUp(3, Qt::LeftButton, {});
    EXPECT_EQ(state.AktuellerDateiname, QStringLiteral("Bild 04.png"));
    EXPECT_EQ(state.SuchBegriff, QStringLiteral("Bild 04.png"));
    EXPECT_EQ(w->findChild<QListWidget *>(QStringLiteral("filBilder"))->currentRow(), 3);
    // One picture per page starts at the current picture, not at the start of the page that was
    // shown before.
    w->pages().mnuBilder_Click(1);
    ASSERT_TRUE(filled(*w));
    EXPECT_EQ(w->pages().SeitenStart(), 3);
    EXPECT_EQ(state.AktuellerDateiname, QStringLiteral("Bild 04.png"));
    EXPECT_TRUE(image(*w, 217)->isVisibleTo(w.get()));
    EXPECT_EQ(value(QStringLiteral("Bilderanzahl")), QStringLiteral("1"));
    w->pages().mnuAktualisieren_Click();
    ASSERT_TRUE(filled(*w));
    EXPECT_EQ(w->pages().SeitenStart(), 3);
    // The single picture keeps its own 64 x 48 pixels and is not enlarged.
    EXPECT_EQ(image(*w, 217)->size(), QSize(64, 48));
    // Right in the list shows the next picture.
    w->pages().filBilder_KeyUp(Qt::Key_Right);
    EXPECT_EQ(state.AktuellerDateiname, QStringLiteral("Bild 05.png"));
    // There is deliberately no wait before this line. The decode still running must not bring the
    // single picture's label back once the thumbnail page has taken over.
    w->pages().mnuBilder_Click(40);  // while the single picture still decodes
    ASSERT_TRUE(filled(*w));
    EXPECT_FALSE(image(*w, 217)->isVisibleTo(w.get()));
    EXPECT_EQ(value(QStringLiteral("Bilderanzahl")), QStringLiteral("40"));
}

// Follows the remembered folders through their slots: a new one goes into slot 0 and pushes the
// others down, while a removed one leaves its slot empty.
TEST_F(GlassfoldPage, RememberedFolderThatIsGoneAsksToRemoveIt)
{
    picture(QStringLiteral("a.png"));
    auto w = start();
    open(*w, QStringLiteral("a.png"));
    const QString gone = dir.path() + QStringLiteral("/gone/");
    QDir().mkpath(dir.path() + QStringLiteral("/other"));
    // Remembers a folder that was never created. It takes slot 0, and the pictures folder moves to
    // slot 1.
    w->folders().VerzPfadMerken(gone);
    EXPECT_EQ(value(QStringLiteral("Verzeichnispfad 1")), pictures);

    seam.answer(QStringLiteral("Nein"));
    // With "Nein" the entry stays, and the current path must not change to the folder that could
    // not be opened.
    w->folders().mnuVerzPfadeMerken_Click(0);
    ASSERT_EQ(seam.requests().size(), 1);
    EXPECT_EQ(seam.requests()[0].title, QStringLiteral("Kein Zugriff auf Ordner möglich"));
    EXPECT_EQ(seam.requests()[0].style, 22);
    EXPECT_EQ(seam.requests()[0].defaultButton, 2);
    EXPECT_EQ(state.AktuellerPfad, pictures);  // the folder still listed
    EXPECT_EQ(value(QStringLiteral("Verzeichnispfad 0")), gone);

    seam.answer(QStringLiteral("Ja"));
    w->folders().mnuVerzPfadeMerken_Click(0);
    // Slot 0 is emptied but slot 1 does not move up, which is why the next click still uses index
    // 1.
    EXPECT_EQ(value(QStringLiteral("Verzeichnispfad 0")), QString());
    EXPECT_FALSE(w->findChild<QAction *>(QStringLiteral("mnuVerzPfadeMerken0"))->isVisible());

    // A folder that is there opens without the dialog and moves to the front.
    choice.reset();
    w->folders().mnuVerzPfadeMerken_Click(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->pages().SeiteLaedt(); }, 30000));
    EXPECT_EQ(w->folders().File1(), QStringList{QStringLiteral("a.png")});
    // Opening the folder from slot 1 puts it back into slot 0.
    EXPECT_EQ(value(QStringLiteral("Verzeichnispfad 0")), pictures);
    EXPECT_EQ(state.AktuellerDateiname, QStringLiteral("a.png"));  // the dialog's last file
}

// The current path must keep naming the folder on show after a remembered one fails to open. A
// delete that used the failed folder's path would hit a file of the same name elsewhere.
TEST_F(GlassfoldPage, FileCommandsActOnTheListedFolderAfterARememberedOneWasGone)
{
    // Camera folders share names: the same name in the folder shown and in another one.
    picture(QStringLiteral("p005.png"));
    picture(QStringLiteral("p006.png"));
    auto w = start();
    open(*w, QStringLiteral("p006.png"));
    const QString work3 = dir.path() + QStringLiteral("/work3/");
    // Remove, keep and close the question. The folder is remembered anew in each round, because
    // "Ja" takes it out of the list.
    for (const QString &answer : {QStringLiteral("Ja"), QStringLiteral("Nein"), QString()}) {
        w->folders().VerzPfadMerken(work3);
        seam.answer(answer);
        w->folders().mnuVerzPfadeMerken_Click(0);
        EXPECT_EQ(state.AktuellerPfad, pictures) << answer.toStdString();
    }
    // Only now is the folder created, with a p005.png of its own, so that a delete in the wrong
    // folder would find a file to remove.
    ASSERT_TRUE(QDir().mkpath(work3));
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(work3 + QStringLiteral("p005.png")));

    auto *list = w->findChild<QListWidget *>(QStringLiteral("filBilder"));
    list->setCurrentRow(0);
    // Setting the row in code sends no mouse event, so the handler is called directly to take over
    // the selection.
    w->pages().filBilder_MouseUp();
    ASSERT_TRUE(filled(*w));
    ASSERT_EQ(state.AktuellerDateiname, QStringLiteral("p005.png"));
    seam.answer(QStringLiteral("Ja"));
    w->files().mnuBildLoeschen_Click();
    EXPECT_FALSE(QFile::exists(pictures + QStringLiteral("p005.png")));
    EXPECT_TRUE(QFile::exists(work3 + QStringLiteral("p005.png")));
}

TEST_F(GlassfoldPage, TheCommandLineOpensThePictureNamedOrSaysItIsNotThere)
{
    // One name begins with a space and holds a quotation mark, so an argument that was trimmed or
    // unquoted on the way would not match its file.
    for (const char *name : {"a.png", " a\".png", "b.png"})
        picture(QString::fromUtf8(name));
    struct Case
    {
        QString argument;
        bool undecodable;
        QString shown;  // the selected picture; empty: nothing opened, one message
        QString message;
    };
    // The third case names a file that does not exist in a folder that does. The fourth carries
    // the flag for a name that could not be decoded and gets a message of its own instead of "not
    // found". The last drops the closing slash from the folder path; the name with the leading
    // space sorts first and becomes the current one.
    const Case cases[] = {
        {pictures + QStringLiteral(" a\".png"), false, QStringLiteral(" a\".png"), {}},
        {pictures + QStringLiteral("b.png"), false, QStringLiteral("b.png"), {}},
        {pictures + QStringLiteral("fehlt.png"), false, {}, QStringLiteral("53 Datei nicht gefunden: ") + pictures},
        {pictures + QStringLiteral("a\uFFFD.png"), true, {}, QStringLiteral("53 Der Dateiname")},
        {pictures.chopped(1), false, QStringLiteral(" a\".png"), {}},  // a folder alone: its first picture
    };
    for (const Case &c : cases) {
        const qsizetype before = seam.requests().size();
        // Built by hand, because newWindow() always loads without an argument.
        auto w = std::make_unique<frmGlassfold1>(state, settings);
        // Set before Form_Load, which here already opens a folder and starts to fill the page.
        w->pages().thumbnailCacheRoot = dir.path() + QStringLiteral("/cache/thumbnails");
        w->Form_Load({c.argument}, c.undecodable);
        w->show();
        ASSERT_TRUE(filled(*w));
        auto *list = w->findChild<QListWidget *>(QStringLiteral("filBilder"));
        const std::string what = c.argument.toStdString();
        if (c.shown.isEmpty()) {
            ASSERT_EQ(seam.requests().size(), before + 1) << what;
            EXPECT_EQ(seam.requests().back().title, QStringLiteral("frmGlassfold1_CommandAbfrage"));
            EXPECT_TRUE(seam.requests().back().prompt.startsWith(c.message)) << seam.requests().back().prompt.toStdString();
            EXPECT_TRUE(w->folders().File1().isEmpty()) << what;
            EXPECT_TRUE(state.AktuellerDateiname.isEmpty()) << what;
            EXPECT_FALSE(list->isVisibleTo(w.get())) << what;
        } else {
            EXPECT_EQ(seam.requests().size(), before) << what;
            EXPECT_EQ(w->folders().File1().size(), 3) << what;
            EXPECT_EQ(state.AktuellerDateiname, c.shown) << what;
            // A folder alone selects no entry.
            ASSERT_EQ(list->selectedItems().size(), c.argument.endsWith(u".png") ? 1 : 0) << what;
            // The folder case has no selected entry to compare, so the index below is used only
            // when there is one.
            if (!list->selectedItems().isEmpty()) {
                EXPECT_EQ(list->selectedItems()[0]->text(), c.shown) << what;
            }
        }
        // All windows of this loop share one state. Without the reset, "b.png" from the second
        // case would still be current when the third expects no file.
        state.AktuellerPfad.clear();
        state.AktuellerDateiname.clear();
    }
}

// No text names a file whose name is in bytes outside the system's encoding: opening its
// folder says so instead of passing over it in silence.
TEST_F(GlassfoldPage, OpeningAFolderNamesThePicturesItCannotShow)
{
    picture(QStringLiteral("a.png"));
    // The folder in its byte form, so that rename() can be given names that have no exact text.
    const QByteArray folder = QFile::encodeName(pictures);
    // A picture, a file of another type and a hidden picture; renamed by bytes, as QFile
    // would encode a text name.
    for (const QByteArray &name : {QByteArray("Gr\xfc\xdf.png"), QByteArray("\xe4.txt"), QByteArray(".\xe4.png")}) {
        // QFile::copy does not overwrite, so each round relies on the rename below to free the
        // name "x" again.
        ASSERT_TRUE(QFile::copy(pictures + QStringLiteral("a.png"), pictures + QStringLiteral("x")));
        ASSERT_EQ(::rename(QByteArray(folder + "x").constData(), QByteArray(folder + name).constData()), 0);
    }
    auto w = start();
    open(*w, QStringLiteral("a.png"));
    EXPECT_EQ(w->folders().File1(), QStringList{QStringLiteral("a.png")});
    // One message for the whole folder, although three names cannot be decoded.
    ASSERT_EQ(seam.requests().size(), 1);
    EXPECT_EQ(seam.requests()[0].title, QStringLiteral("Glassfold_mnuLaden_Click"));
    const QString prompt = seam.requests()[0].prompt;
    // The expected name is decoded from the same bytes and has to close the message on a line of
    // its own.
    EXPECT_TRUE(prompt.endsWith(QStringLiteral("\r\n") + QFile::decodeName("Gr\xfc\xdf.png"))) << prompt.toStdString();
}

TEST_F(GlassfoldPage, TheCurrentPictureIsTheSelectedOneAndOnlyThat)
{
    for (const char *name : {"p001.png", "p002.png", "p003.png"})
        picture(QLatin1String(name));
    // Loaded with a picture as its argument, which newWindow() does not offer.
    auto w = std::make_unique<frmGlassfold1>(state, settings);
    w->pages().thumbnailCacheRoot = dir.path() + QStringLiteral("/cache/thumbnails");
    w->Form_Load({pictures + QStringLiteral("p002.png")});
    w->show();
    ASSERT_TRUE(filled(*w));
    auto *list = w->findChild<QListWidget *>(QStringLiteral("filBilder"));
    ASSERT_EQ(list->selectedItems().size(), 1);  // opened on a picture: that one is selected
    EXPECT_EQ(list->selectedItems()[0]->text(), QStringLiteral("p002.png"));

    // Twelve a page with the list focused; the list makes a row current on focus, but the
    // key released there keeps the picture shown.
    w->pages().mnuBilder_Click(12);
    ASSERT_TRUE(filled(*w));
    w->activateWindow();
    // The list can hold the keyboard focus only while its window is active, so this wait comes
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    list->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->hasFocus(); }, 5000));
    // Sent as a real event so that it passes through the list to the window's handler, which
    // matches the current file to the selection.
    QTest::keyRelease(list, Qt::Key_F4, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(state.AktuellerDateiname, QStringLiteral("p002.png"));
    // "Nein" keeps the file; the question is wanted only for the name it shows.
    seam.answer(QStringLiteral("Nein"));
    w->files().mnuBildLoeschen_Click();
    ASSERT_EQ(seam.requests().size(), 1);
    EXPECT_TRUE(seam.requests()[0].prompt.startsWith(QStringLiteral("p002.png"))) << seam.requests()[0].prompt.toStdString();

    // Nothing selected: no current picture, nothing to delete.
    list->clearSelection();
    QTest::keyRelease(list, Qt::Key_F4, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(state.AktuellerDateiname.isEmpty());
    w->files().mnuBildLoeschen_Click();
    // One more request, and it is the notice below; no delete question came with it.
    ASSERT_EQ(seam.requests().size(), 2);
    EXPECT_EQ(seam.requests()[1].prompt, QStringLiteral("Kein Bild zum löschen markiert!"));
}

// After the list changes, cells and list must still agree by position, or a click on a thumbnail
// would act on a different file.
TEST_F(GlassfoldPage, AfterADeleteAndARenameThePageFollowsTheList)
{
    for (int i = 1; i <= 40; ++i)
        picture(QStringLiteral("x%1.png").arg(i, 2, 10, QLatin1Char('0')));
    auto w = start();
    open(*w, QStringLiteral("x01.png"));
    const int step = w->pages().BilderAufSeite();
    // x06 and x07 sit in cells 5 and 6, so the first page must reach at least that far.
    ASSERT_GE(step, 8);
    auto *list = w->findChild<QListWidget *>(QStringLiteral("filBilder"));
    // Gives the cell that shows `name`, or -1. Hidden cells are passed over, so a tooltip left on
    // one of them cannot match.
    const auto cellOf = [&](const QString &name) {
        for (int j = 0; j < 216; ++j)
            if (image(*w, j)->isVisibleTo(w.get()) && image(*w, j)->toolTip() == name)
                return j;
        return -1;
    };
    // Every shown cell holds the list entry at its page position.
    const auto pageFollows = [&] {
        for (int j = 0; j < 216; ++j) {
            const int i = w->pages().SeitenStart() + j;
            // The bounds check stands before the list access, since a shown cell past the end of
            // the list already means a mismatch.
            if (image(*w, j)->isVisibleTo(w.get()) && (i >= w->folders().File1().size() || image(*w, j)->toolTip() != w->folders().File1()[i]))
                return false;
        }
        return true;
    };

    w->pages().Image1_MouseUp(cellOf(QStringLiteral("x06.png")), Qt::LeftButton, {});
    seam.answer(QStringLiteral("Ja"));
    w->files().mnuBildLoeschen_Click();
    ASSERT_TRUE(filled(*w));
    EXPECT_TRUE(pageFollows());
    w->pages().Image1_MouseUp(cellOf(QStringLiteral("x07.png")), Qt::LeftButton, {});
    // The answer is the new name without its extension; the file becomes X07.png. Only the case of
    // the name changes.
    seam.answer(QStringLiteral("X07"));
    w->files().mnuBilDUmbenennen_Click();
    ASSERT_TRUE(filled(*w));
    EXPECT_TRUE(pageFollows());
    // Looked up again, because the page was filled anew and the cell may have changed.
    const int renamed = cellOf(QStringLiteral("X07.png"));
    ASSERT_GE(renamed, 0);
    w->pages().Image1_MouseUp(renamed, Qt::LeftButton, {});
    ASSERT_TRUE(list->currentItem());
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("X07.png"));

    // Paging on shows every picture once.
    QStringList seen;
    // Relies on the page still starting at 0. With 39 pictures left and a step of 20 there are two
    // rounds: 20 < 39 pages on once, 40 < 39 is false. The wrap question therefore never comes up.
    for (int page = 0; page * step < w->folders().File1().size(); ++page) {
        for (int j = 0; j < step; ++j)
            if (image(*w, j)->isVisibleTo(w.get()))
                seen << image(*w, j)->toolTip();
        if ((page + 1) * step < w->folders().File1().size()) {
            w->pages().mnuPfeilVor_Click();
            ASSERT_TRUE(filled(*w));
        }
    }
    // Equality with the list proves the order too, and that no picture is skipped or shown twice.
    EXPECT_EQ(seen, w->folders().File1());
}

TEST_F(GlassfoldPage, FileNameSearchWithAndWithoutCaseAndContinued)
{
    for (const char *name : {"Haus.png", "Urlaub 01.png", "urlaub 02.png"})
        picture(QString::fromUtf8(name));
    auto w = start();
    open(*w, QStringLiteral("Haus.png"));
    bool caseOption = false, wholeWord = false;
    QString text;
    // Takes the text and options by reference, so each search uses the values set just before it,
    // and ends the dialog through its real OK button.
    w->folders().searchDialog = [&](Suchform &d) {
        d.textSuchen()->setText(text);
        d.grossKlein()->setChecked(caseOption);
        d.ganzesWort()->setChecked(wholeWord);
        d.findChild<QPushButton *>(QStringLiteral("Button_OK"))->click();
    };
    text = QStringLiteral("urlaub");
    w->folders().mnuSuchen_Click();
    ASSERT_TRUE(filled(*w));
    // Case is ignored here: "urlaub" finds "Urlaub 01.png" at index 1, and continuing finds
    // "urlaub 02.png" at index 2.
    EXPECT_EQ(w->pages().SeitenStart(), 1);
    w->folders().mnuWeiterSuchen_Click();
    ASSERT_TRUE(filled(*w));
    EXPECT_EQ(w->pages().SeitenStart(), 2);
    w->folders().mnuWeiterSuchen_Click();
    ASSERT_EQ(seam.requests().size(), 1);
    EXPECT_EQ(seam.requests()[0].prompt, QStringLiteral("Alles dursucht, Suche beendet."));
    EXPECT_EQ(seam.requests()[0].title, QStringLiteral("velmora"));
    EXPECT_EQ(w->pages().SeitenStart(), 2);  // no wrap-around

    caseOption = true;
    w->folders().mnuSuchen_Click();
    ASSERT_TRUE(filled(*w));
    // With case respected, index 1 no longer matches and the search goes on to index 2.
    EXPECT_EQ(w->pages().SeitenStart(), 2);

    caseOption = false;
    wholeWord = true;
    text = QStringLiteral("Haus");
    w->folders().mnuSuchen_Click();
    ASSERT_EQ(seam.requests().size(), 2);
    // The whole-word search puts a space on each side of the text, as the message shows.
    // "Haus.png" has no such spaces and is not found.
    EXPECT_EQ(seam.requests()[1].prompt, QStringLiteral(" Haus  ist nicht vorhanden."));

    // Exit searches nothing and asks nothing.
    w->folders().searchDialog = [](Suchform &d) { d.findChild<QPushButton *>(QStringLiteral("Button_Exit"))->click(); };
    w->folders().mnuSuchen_Click();
    EXPECT_EQ(seam.requests().size(), 2);
    EXPECT_TRUE(state.SuchBegriff.isEmpty());
}

TEST_F(GlassfoldPage, ThumbnailClicksAndTheFileList)
{
    pictures30();
    auto w = start();
    open(*w, QStringLiteral("Bild 01.png"));
    auto *list = w->findChild<QListWidget *>(QStringLiteral("filBilder"));
    auto *bearbeiten = w->findChild<QMenu *>(QStringLiteral("mnuBearbeiten"));
    auto *vergroessern = w->findChild<QAction *>(QStringLiteral("mnuBildVergroessern"));
    ASSERT_TRUE(w->findChild<QAction *>(QStringLiteral("mnuBildRahmen"))->isChecked());

    // With frames on, a pressed thumbnail loses its frame until the button comes up.
    QLabel *cell = image(*w, 5);
    w->pages().Image1_MouseDown(5, Qt::LeftButton);
    EXPECT_EQ(cell->frameShape(), QFrame::NoFrame);
    w->pages().Image1_MouseUp(5, Qt::LeftButton, {});
    EXPECT_NE(cell->frameShape(), QFrame::NoFrame);
    // The page starts at 0, so cell number and list index are the same here.
    EXPECT_EQ(w->pages().AktuellerBildIndex(), 5);
    EXPECT_EQ(list->currentRow(), 5);
    EXPECT_EQ(w->pages().SeitenStart(), 0);  // a click neither moves nor refills the page

    // The right button makes it current and opens the edit menu with its default item.
    w->pages().Image1_MouseUp(7, Qt::RightButton, w->mapToGlobal(QPoint(10, 10)));
    EXPECT_EQ(state.AktuellerDateiname, QStringLiteral("Bild 08.png"));
    EXPECT_EQ(bearbeiten->defaultAction(), vergroessern);
    // The menu is open while the test runs on, so opening it does not block; it is closed before
    // the next step.
    EXPECT_TRUE(bearbeiten->isVisible());
    bearbeiten->close();

    // A click in the list makes that picture the first of the page.
    list->setCurrentRow(12);
    w->pages().filBilder_MouseUp();
    ASSERT_TRUE(filled(*w));
    EXPECT_EQ(w->pages().SeitenStart(), 12);
    EXPECT_EQ(image(*w, 0)->toolTip(), QStringLiteral("Bild 13.png"));
    EXPECT_EQ(state.AktuellerDateiname, QStringLiteral("Bild 13.png"));

    // Down pages forward; the new page start becomes the current file.
    w->pages().filBilder_KeyUp(Qt::Key_Down);
    ASSERT_TRUE(filled(*w));
    EXPECT_EQ(w->pages().SeitenStart(), 29);  // 12 + 20 ran past the end; closing the question keeps the last
    EXPECT_EQ(state.AktuellerDateiname, QStringLiteral("Bild 30.png"));
}

TEST_F(GlassfoldPage, FittingAndTheDisplayOptionsOnThePage)
{
    picture(QStringLiteral("small.png"), {64, 48});
    picture(QStringLiteral("wide.png"), {300, 100});
    auto w = start();
    open(*w, QStringLiteral("small.png"));
    // A twip is 1/1440 inch, so a pixel is 1440 / 96 = 15 twips; a cell of 1294 twips gives 86
    // pixels.
    const int cell = w->pages().ZellenGroesse() / 15;  // pixels at 96 dots per inch
    EXPECT_EQ(image(*w, 0)->size(), QSize(64, 48));          // a small picture keeps its size
    EXPECT_EQ(image(*w, 1)->width(), cell);                  // a wide one fills the cell's width
    // 300 x 100 keeps its shape: at 86 pixels wide it is about 29 high, and the tolerance of 1
    // allows for rounding.
    EXPECT_NEAR(image(*w, 1)->height(), cell / 3, 1);

    w->options().mnuAlleBilderGleichGross_Click();
    ASSERT_TRUE(filled(*w));
    EXPECT_EQ(image(*w, 0)->width(), cell);  // grown to the cell, in its own shape
    // 64 x 48 is 4 to 3, so 86 pixels of width give about 64 of height.
    EXPECT_NEAR(image(*w, 0)->height(), cell * 3 / 4, 1);

    // The border option reaches every thumbnail at once, without a new page.
    w->options().mnuBildRahmen_Click();
    EXPECT_EQ(image(*w, 0)->frameShape(), QFrame::NoFrame);
    // Cell 200 holds no picture in this folder of two, yet its frame changes as well.
    EXPECT_EQ(image(*w, 200)->frameShape(), QFrame::NoFrame);
    w->options().mnuBildRahmen_Click();
    EXPECT_NE(image(*w, 0)->frameShape(), QFrame::NoFrame);
}

TEST_F(GlassfoldPage, SearchDialogOffersTheCurrentNameAndClosingIsExit)
{
    state.SuchBegriff = QStringLiteral("Bild 04.png");
    state.SuchGrossKlein = true;
    // The constructor takes the name from the state for its text field, then clears the search
    // text and the case option there. Both have to be set before this line.
    Suchform d(state);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Suchen"));
    EXPECT_EQ(d.textSuchen()->text(), QStringLiteral("Bild 04.png"));
    // The offered name is fully selected, so typing replaces it.
    EXPECT_EQ(d.textSuchen()->selectedText(), QStringLiteral("Bild 04.png"));
    EXPECT_TRUE(state.SuchBegriff.isEmpty());
    EXPECT_FALSE(state.SuchGrossKlein);
    EXPECT_FALSE(d.findChild<QLineEdit *>(QStringLiteral("Text_Ersetzen"))->isEnabled());
    EXPECT_FALSE(d.findChild<QCheckBox *>(QStringLiteral("Check_AllesErsetzen"))->isEnabled());
    EXPECT_FALSE(d.ganzesWort()->isChecked());
    auto *ok = d.findChild<QPushButton *>(QStringLiteral("Button_OK"));
    EXPECT_EQ(ok->text(), QStringLiteral("&Suchen"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(d.findChild<QPushButton *>(QStringLiteral("Button_Exit"))->text(), QStringLiteral("E&xit "));

    d.textSuchen()->setText(QStringLiteral(" x "));
    d.reject();  // Escape or the close box
    // Closing drops the typed text; the state keeps the empty search text from the constructor.
    EXPECT_TRUE(state.SuchBegriff.isEmpty());
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

// Icon mode depends on the exact spelling of the extension: ".ico" switches it on, ".ICO" does
// not.
TEST_F(GlassfoldPage, IconFileSwitchesToIconModeButNotAnUpperCaseOne)
{
    picture(QStringLiteral("a.png"));
    {
        QImage icon(32, 32, QImage::Format_ARGB32);
        icon.fill(Qt::red);
        // The format is named explicitly, since QImage would otherwise choose one from the file's
        // suffix. The content is PNG under an icon's name.
        ASSERT_TRUE(icon.save(pictures + QStringLiteral("x.ico"), "PNG"));
        ASSERT_TRUE(icon.save(pictures + QStringLiteral("Y.ICO"), "PNG"));
    }
    auto w = start();
    open(*w, QStringLiteral("Y.ICO"));
    EXPECT_EQ(w->pages().BilderProSeite(), 12);
    EXPECT_TRUE(w->findChild<QAction *>(QStringLiteral("mnuBildRahmen"))->isChecked());

    open(*w, QStringLiteral("x.ico"));
    EXPECT_EQ(w->pages().BilderProSeite(), 216);
    EXPECT_EQ(w->options().RahmenStil(), 0);
    EXPECT_FALSE(w->findChild<QAction *>(QStringLiteral("mnuBildRahmen"))->isChecked());
    EXPECT_FALSE(w->findChild<QAction *>(QStringLiteral("mnuBildRahmen3d"))->isEnabled());
    EXPECT_EQ(image(*w, 0)->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(value(QStringLiteral("Bilderanzahl")), QStringLiteral("216"));
    EXPECT_EQ(value(QStringLiteral("Bilderrahmen")), QString());  // icon mode stores nothing itself
}

TEST_F(GlassfoldPage, ALowerWindowLaysThePageOutAgain)
{
    pictures30();
    auto w = start();
    open(*w, QStringLiteral("Bild 01.png"));
    ASSERT_EQ(w->pages().BilderAufSeite(), 20);
    w->resize(w->width(), 80);  // lower than one row: still one row
    // The new layout arrives through events after the resize. Waiting only for filled() could
    // return before it has begun, with the old 20 cells still in place.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->pages().BilderAufSeite() == 4; }, 30000));
    ASSERT_TRUE(filled(*w));
    EXPECT_EQ(visibleCells(*w), 4);

    // Keys reach the list's handler through the real events: Space pages by one row.
    auto *list = w->findChild<QListWidget *>(QStringLiteral("filBilder"));
    QTest::keyRelease(list, Qt::Key_Space);
    ASSERT_TRUE(filled(*w));
    // One row of 4 columns is the whole page now, so Space moves the start from 0 to 4.
    EXPECT_EQ(w->pages().SeitenStart(), 4);
}
