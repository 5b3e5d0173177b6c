// The checks of delete and rename, and the move of a picture with its text file.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/Shell.h"
#include "raderuzado/core/DeleteRename.h"
#include "TestSupport.h"
#include "fakes/FakeShell.h"

using namespace DeleteRename;

// A stored name is joined to the folder to make the path that goes to the trash, so it must be a
// plain file name. Either kind of slash, an empty name, "." and ".." are refused.
TEST(DeleteRename, StoredNamesThatLeaveTheFolderAreNeverMoved)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    FakeShell shell;
    for (const char *bad : {"", "../a.jpg", "sub/a.jpg", "sub\\a.jpg", "..", "."}) {
        const TrashResult r = trashPicture(shell, folder, QString::fromUtf8(bad));
        EXPECT_FALSE(r.pictureGone) << bad;
        EXPECT_EQ(r.error, unsafeStoredName(QString::fromUtf8(bad))) << bad;
    }
    // The calls were not cleared inside the loop, so this one check covers all six names: each was
    // refused before the shell was asked.
    EXPECT_TRUE(shell.calls.isEmpty());
    // Dots alone do not make a name bad. "a..jpg" and "..Mond.jpg" would fail if the check merely
    // searched for "..".
    for (const char *good : {"a.jpg", ".versteckt.jpg", "Abend am See.jpg", "a..jpg", "Sonne...png", "..Mond.jpg"}) {
        shell.calls.clear();
        EXPECT_TRUE(trashPicture(shell, folder, QString::fromUtf8(good)).pictureGone) << good;
        // Exactly one call, because no text file of the same name lies in the folder.
        EXPECT_EQ(shell.calls, QStringList{QStringLiteral("moveToTrash ") + folder + QString::fromUtf8(good)}) << good;
    }
}

TEST(DeleteRename, NewNameCases)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    TestSupport::writeBytes(folder + QStringLiteral("a.jpg"), "a");
    TestSupport::writeBytes(folder + QStringLiteral("b.jpg"), "b");
    TestSupport::writeBytes(folder + QStringLiteral(".hidden.jpg"), "h");
    const struct
    {
        // The picture is called "a.jpg" now. That file exists too, yet the answer is Same, so the
        // comparison with the present name comes before the look at the disk. "A.jpg" is Ok
        // because letter case counts, which needs a file system that tells the two apart. Tab and
        // line breaks are Invalid like slashes.
        const char *name;
        NameCheck check;
    } cases[] = {{"a.jpg", NameCheck::Same},       {"b.jpg", NameCheck::Exists},   {".hidden.jpg", NameCheck::Exists},
                 {"/", NameCheck::Invalid},        {"x/y.jpg", NameCheck::Invalid}, {"x\\y.jpg", NameCheck::Invalid},
                 {".", NameCheck::Invalid},        {"..", NameCheck::Invalid},      {"../a2.jpg", NameCheck::Invalid},
                 {"A.jpg", NameCheck::Ok},         {"c", NameCheck::Ok},          {"Sonne...png", NameCheck::Ok},
                 {"..Mond.jpg", NameCheck::Ok},   {"Abend\tTAB.jpg", NameCheck::Invalid},
                 {"a\nb.jpg", NameCheck::Invalid}, {"a\rb.jpg", NameCheck::Invalid}};
    for (const auto &c : cases)
        EXPECT_EQ(checkNewName(folder, QStringLiteral("a.jpg"), QString::fromUtf8(c.name)), c.check) << c.name;
}

TEST(DeleteRename, TextFileFollowsOnlyAPictureThatWent)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    TestSupport::writeBytes(folder + QStringLiteral("a.jpg"), "a");
    TestSupport::writeBytes(folder + QStringLiteral("a.txt"), "t");
    EXPECT_EQ(exifToolTextOf(folder + QStringLiteral("a.jpg")), folder + QStringLiteral("a.txt"));

    FakeShell shell;
    // The shell refuses the move. The picture stays, an error is reported, and the single call
    // shows that "a.txt" was not touched.
    shell.answer = false;
    TrashResult failed = trashPicture(shell, folder, QStringLiteral("a.jpg"));
    EXPECT_FALSE(failed.pictureGone);
    EXPECT_FALSE(failed.error.isEmpty());
    EXPECT_EQ(shell.calls, QStringList{QStringLiteral("moveToTrash ") + folder + QStringLiteral("a.jpg")});

    shell.answer = true;
    shell.calls.clear();
    EXPECT_TRUE(trashPicture(shell, folder, QStringLiteral("a.jpg")).pictureGone);
    // The order matters: the text file may go only after the picture's move was answered with
    // success.
    EXPECT_EQ(shell.calls, (QStringList{QStringLiteral("moveToTrash ") + folder + QStringLiteral("a.jpg"),
                                        QStringLiteral("moveToTrash ") + folder + QStringLiteral("a.txt")}));

    // The shell would still say yes here, so only the name check can stop this move.
    shell.calls.clear();
    EXPECT_FALSE(trashPicture(shell, folder, QStringLiteral("../a.jpg")).pictureGone);
    EXPECT_TRUE(shell.calls.isEmpty());
}
