// Deleting selected pictures to the trash and renaming the selected picture.
#include <QFileInfo>

#include "CollectionCommandsFixture.h"
#include "platform/Shell.h"
#include "ScopedEnv.h"
#include "fakes/FakeShell.h"

using TestSupport::readBytes;
using TestSupport::writeBytes;

class DeleteRenameWindow : public CollectionCommandsFixture
{
protected:
    void select(const QList<int> &rows)
    {
        lvwBilder()->clearSelection();
        for (int row : rows)
            lvwBilder()->setSelected(row, true);
    }
    FakeShell *fakeShell() const { return dynamic_cast<FakeShell *>(state->shell.get()); }
    // The list file as it is on disk now, without a save of our own.
    QString listOnDisk() const { return QString::fromLatin1(readBytes(listFile())); }
};

TEST_F(DeleteRenameWindow, JaMovesPicturesAndTextFilesToTheTrashAndWritesTheList)
{
    QTemporaryDir data;
    ScopedEnv env("XDG_DATA_HOME", QFile::encodeName(data.path()));
    sampleCollection();
    ASSERT_TRUE(start());
    state->shell = std::make_unique<XdgShell>();
    const QStringList all = entryTexts();
    ASSERT_EQ(all.size(), 7);
    writeBytes(pictures + QFileInfo(all[2]).completeBaseName() + QStringLiteral(".txt"), "exif");
    window->parts().AktuelleBildNr = 7;
    select({3, 7});
    seam->answer(QStringLiteral("Ja"));
    window->pictures().mnuLoeschen_Click();
    EXPECT_EQ(seam->requests().first().prompt, QStringLiteral("Alle markierten Wallpaper in den Papierkorb löschen?"));
    EXPECT_EQ(seam->requests().first().style, 22);
    EXPECT_EQ(seam->requests().first().defaultButton, 2);
    EXPECT_EQ(entryTexts(), (QStringList{all[0], all[1], all[3], all[4], all[5]}));
    const QString trash = data.path() + QStringLiteral("/Trash/files/");
    for (const QString &gone : QStringList{all[2], all[6], QFileInfo(all[2]).completeBaseName() + QStringLiteral(".txt")}) {
        EXPECT_FALSE(QFileInfo::exists(pictures + gone)) << gone.toStdString();
        EXPECT_TRUE(QFileInfo::exists(trash + gone)) << gone.toStdString();
    }
    EXPECT_LE(window->parts().AktuelleBildNr, 5);
    // Written at once: a crash now leaves no entry without its picture.
    const QByteArray onDisk = readBytes(listFile());
    EXPECT_TRUE(onDisk.startsWith("5\r\n"));
    EXPECT_EQ(onDisk.count("\r\n"), 3 + 5);
    EXPECT_EQ(onDisk.split('\n').at(2).trimmed().toInt(), window->parts().AktuelleBildNr);
}

TEST_F(DeleteRenameWindow, RowsStayWhenTheTrashRefusesOrTheNameLeavesTheFolder)
{
    sampleCollection();
    ASSERT_TRUE(start());
    const QStringList all = entryTexts();
    const QByteArray before = readBytes(listFile());

    fakeShell()->answer = false;
    select({2, 5});
    seam->answer(QStringLiteral("Ja"));
    window->pictures().mnuLoeschen_Click();
    EXPECT_EQ(entryTexts(), all);
    EXPECT_EQ(lastRequest().title, QStringLiteral("frmWallpapers_mnuLoeschen_Click"));
    EXPECT_EQ(readBytes(listFile()), before);

    // A stored name with ".." stops the command before anything moves.
    fakeShell()->answer = true;
    fakeShell()->calls.clear();
    lvwBilder()->items().setText(5, 1, QStringLiteral("../fremd.jpg"));
    select({2, 5});
    seam->answer(QStringLiteral("Ja"));
    window->pictures().mnuLoeschen_Click();
    EXPECT_TRUE(fakeShell()->calls.isEmpty());
    EXPECT_EQ(entryTexts().size(), 7);

    // "Nein" moves nothing.
    select({2});
    seam->answer(QStringLiteral("Nein"));
    window->pictures().mnuLoeschen_Click();
    EXPECT_TRUE(fakeShell()->calls.isEmpty());
}

TEST_F(DeleteRenameWindow, RenameCases)
{
    sampleCollection();
    ASSERT_TRUE(start());
    const QStringList all = entryTexts();
    writeBytes(pictures + QStringLiteral(".versteckt.jpg"), "hidden");
    const struct
    {
        QString answer;
        QString message;  // the start of the box's prompt, or of its title
    } refused[] = {
        {all[1], QStringLiteral("Netter Versuch!")},
        {all[4], QStringLiteral("58 Eine Datei dieses Namens gibt es schon")},
        {QStringLiteral(".versteckt.jpg"), QStringLiteral("58 Eine Datei dieses Namens gibt es schon")},
        {QStringLiteral("/"), QStringLiteral("58 Kein gültiger Dateiname")},
        {QStringLiteral("a\\b.jpg"), QStringLiteral("58 Kein gültiger Dateiname")},
        {QStringLiteral("."), QStringLiteral("58 Kein gültiger Dateiname")},
        {QStringLiteral(".."), QStringLiteral("58 Kein gültiger Dateiname")},
        {QStringLiteral("../raus.jpg"), QStringLiteral("58 Kein gültiger Dateiname")},
        // The list ends a field at a TAB and a line at a line break: such a name would be
        // stored as another one and lost at the next start.
        {QStringLiteral("Abend\tTAB.jpg"), QStringLiteral("58 Kein gültiger Dateiname")},
        {QStringLiteral("Abend\nNeu.jpg"), QStringLiteral("58 Kein gültiger Dateiname")},
    };
    const QByteArray fifth = readBytes(pictures + all[4]);
    for (const auto &c : refused) {
        select({2});
        lvwBilder()->setSelectedItem(2);
        seam->answer(c.answer);
        window->pictures().mnuUmbenennen_Click();
        EXPECT_TRUE(lastRequest().prompt.startsWith(c.message)) << c.answer.toStdString();
        EXPECT_EQ(entryTexts(), all);
        EXPECT_TRUE(QFileInfo::exists(pictures + all[1]));
    }
    EXPECT_EQ(readBytes(pictures + all[4]), fifth);  // never overwritten
    EXPECT_FALSE(QFileInfo::exists(pictures + QStringLiteral("Abend\tTAB.jpg")));

    // A good name: file and entry renamed, the list sorted anew and written at once.
    select({2});
    lvwBilder()->setSelectedItem(2);
    seam->answer(QStringLiteral("Zuletzt.jpg"));
    window->pictures().mnuUmbenennen_Click();
    const auto &request = seam->requests().at(seam->requests().size() - 1);
    EXPECT_EQ(request.kind, DialogSeam::Request::Input);
    EXPECT_EQ(request.title, QStringLiteral("Bild umbenennen"));
    EXPECT_EQ(request.defaultText, all[1]);
    EXPECT_FALSE(QFileInfo::exists(pictures + all[1]));
    EXPECT_TRUE(QFileInfo::exists(pictures + QStringLiteral("Zuletzt.jpg")));
    EXPECT_EQ(entryTexts().constLast(), QStringLiteral("Zuletzt.jpg"));
    EXPECT_EQ(lvwBilder()->selectedItem(), 7);
    EXPECT_TRUE(readBytes(listFile()).contains("\tZuletzt.jpg\t"));
    EXPECT_FALSE(readBytes(listFile()).contains(all[1].toLatin1()));
}

// Dots inside a name are part of the name: an entry renamed so is renamed again and deleted
// like any other, also together with others.
TEST_F(DeleteRenameWindow, DotsInsideANameKeepTheEntryUsable)
{
    sampleCollection();
    ASSERT_TRUE(start());
    const QStringList all = entryTexts();
    lvwBilder()->setSelectedItem(2);
    for (const QString &name : {QStringLiteral("Sonne...png"), QStringLiteral("..Sonne..2.png")}) {
        const QString before = lvwBilder()->items().text(lvwBilder()->selectedItem(), 1);
        seam->answer(name);
        window->pictures().mnuUmbenennen_Click();
        EXPECT_EQ(lvwBilder()->items().text(lvwBilder()->selectedItem(), 1), name) << lastRequest().prompt.toStdString();
        EXPECT_TRUE(QFileInfo::exists(pictures + name)) << name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(pictures + before)) << before.toStdString();
    }
    const int renamed = lvwBilder()->selectedItem();
    const int other = renamed == 1 ? 2 : 1;
    const QString otherName = lvwBilder()->items().text(other, 1);
    fakeShell()->calls.clear();
    select({renamed, other});
    seam->answer(QStringLiteral("Ja"));
    window->pictures().mnuLoeschen_Click();
    EXPECT_TRUE(fakeShell()->calls.contains(QStringLiteral("moveToTrash ") + pictures + QStringLiteral("..Sonne..2.png")));
    EXPECT_TRUE(fakeShell()->calls.contains(QStringLiteral("moveToTrash ") + pictures + otherName));
    EXPECT_EQ(entryTexts().size(), all.size() - 2);
}

// Events run while the pictures go to the trash (the list is repainted); the list may be
// sorted meanwhile. Each row that goes is the one of the picture that went.
TEST_F(DeleteRenameWindow, AListSortedWhileDeletingLosesOnlyTheDeletedEntries)
{
    QTemporaryDir data;
    ScopedEnv env("XDG_DATA_HOME", QFile::encodeName(data.path()));
    sampleCollection();
    ASSERT_TRUE(start());
    state->shell = std::make_unique<XdgShell>();
    const QStringList all = entryTexts();
    ASSERT_EQ(all.size(), 7);
    select({2, 5});
    seam->answer(QStringLiteral("Ja"));
    // A click on the name column's header (the other way round) while the first file goes.
    QTimer::singleShot(0, window.get(), [this] { window->layoutCommands().lvwBilder_ColumnClick(1); });
    window->pictures().mnuLoeschen_Click();
    QStringList left = entryTexts();
    ASSERT_GT(left.first(), left.last());  // the sort came in between
    left.sort();
    EXPECT_EQ(left, (QStringList{all[0], all[2], all[3], all[5], all[6]}));
    for (const QString &name : left)
        EXPECT_TRUE(QFileInfo::exists(pictures + name)) << name.toStdString();
}
