/*
 * Checks the folder list, a text file holding a name line and a path line for each folder, and the
 * decisions taken when the picture folder changes. The list tests put raw bytes into a temporary
 * directory, read them through FolderListFile and compare what a write leaves on disk. The
 * FolderSwitch tests pass in folders, tabs, save results and answers and look at the outcome that
 * comes back; those that copy or move a list also look at the files and the stored setting. Both
 * halves share the flag loadedCompletely: a list that was read only in part must not replace the
 * file it came from.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "collection/FolderListFile.h"
#include "collection/PictureListFile.h"
#include "platform/Cp1252.h"
#include "platform/SettingsStore.h"
#include "raderuzado/core/FolderSwitch.h"
#include "raderuzado/core/RaderuzadoSettings.h"
#include "TestSupport.h"
#include "fakes/MemorySettingsStore.h"

using FolderListFile::Entry;
using FolderListFile::FolderList;
using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

// The closing slash matters: folder paths are compared as exact text, and file names are appended
// to them directly.
QString folderIn(const QTemporaryDir &dir, const QString &name)
{
    QDir(dir.path()).mkpath(name);
    return dir.path() + u'/' + name + u'/';
}

// The flag is set by hand because a fresh PictureList counts as not completely loaded, and such a
// list is refused when it is to be copied.
PictureList oneEntryList()
{
    PictureList list;
    list.loadedCompletely = true;
    PictureEntry e;
    e.Wallpaper = QStringLiteral("Bild.jpg");
    e.Parameter = QStringLiteral("SM06");
    list.entries.append(e);
    return list;
}

}  // namespace

TEST(FolderListFile, TwoSwitchesWriteTheListByteForByte)
{
    QTemporaryDir dir;
    const QString summer = folderIn(dir, QStringLiteral("Sommer"));
    const QString coast = folderIn(dir, QStringLiteral("Küste"));
    const QString file = FolderListFile::filePath(dir.path(), QStringLiteral("PC1"));
    EXPECT_TRUE(file.endsWith(QStringLiteral("/PC1_Ordnerliste.ini")));
    // Only Sommer is listed at the start, so of the two switches below just the one to Küste may
    // add an entry.
    writeBytes(file, "Sommer\r\n" + summer.toUtf8() + "\r\n");

    FolderListFile::ReadResult read = FolderListFile::read(file);
    ASSERT_FALSE(read.error.isSet());
    FolderList list = read.list;

    // Küste comes first and is appended; Sommer is then found in the list and the plan carries no
    // entry. The order on disk is therefore Sommer, Küste, with each name taken from the last part
    // of its path.
    for (const QString &target : {coast, summer}) {
        const FolderSwitch::Plan plan = FolderSwitch::plan(target, list.entries);
        // Neither folder holds a picture list, hence NewList both times, whether or not the folder
        // is already an entry.
        EXPECT_EQ(plan.outcome, FolderSwitch::Plan::Outcome::NewList);
        if (plan.addEntry)
            list.entries.append(*plan.addEntry);
    }
    ASSERT_TRUE(FolderListFile::write(list, file).ok);
    // The ü is the single byte FC here. Text that fits Windows-1252 is written in that code page,
    // with no UTF-8 mark in front.
    EXPECT_EQ(readBytes(file), "Sommer\r\n" + Cp1252::encode(summer) + "\r\nK\xFCste\r\n" + Cp1252::encode(coast) + "\r\n");
}

TEST(FolderListFile, ThreeLinesGiveOneEntryAndTheErrorBoxAndAreNotOverwritten)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("PC1_Ordnerliste.ini"));
    // One whole pair and then a name whose path line is missing. The pair is kept, the lone name
    // is dropped and the error is reported beside the entries, not instead of them.
    const QByteArray bytes = "Sommer\r\n/a/Sommer/\r\nHerbst\r\n";
    writeBytes(file, bytes);

    const FolderListFile::ReadResult read = FolderListFile::read(file);
    // Must be an ASSERT, since the next line reads element 0 and would run past the end of an
    // empty list.
    ASSERT_EQ(read.list.entries.size(), 1);
    EXPECT_EQ(read.list.entries[0], (Entry{QStringLiteral("Sommer"), QStringLiteral("/a/Sommer/")}));
    EXPECT_EQ(read.error.number, 62);
    EXPECT_EQ(read.error.title, QStringLiteral("frmWallpapers_OrdnerlisteLaden"));
    EXPECT_FALSE(read.list.loadedCompletely);

    // Shutdown does not write the short list over the file it could not read whole ...
    const FolderListFile::WriteResult back = FolderListFile::write(read.list, file);
    // A refusal has its own flag, apart from an error, so that callers can treat the two
    // differently. It depends on the target too: the same list is accepted for other.ini below.
    EXPECT_TRUE(back.refused);
    EXPECT_EQ(readBytes(file), bytes);
    // ... but moving it to another folder writes what there is.
    EXPECT_TRUE(FolderListFile::write(read.list, dir.filePath(QStringLiteral("other.ini"))).ok);
}

TEST(FolderListFile, MissingFileIsAnEmptyCompleteList)
{
    QTemporaryDir dir;
    const FolderListFile::ReadResult read = FolderListFile::read(dir.filePath(QStringLiteral("none.ini")));
    // A missing file is no error. The list counts as complete, so the flag that guards partly read
    // lists does not hold back the first save.
    EXPECT_TRUE(read.fileMissing);
    EXPECT_FALSE(read.error.isSet());
    EXPECT_TRUE(read.list.loadedCompletely);
    EXPECT_TRUE(read.list.entries.isEmpty());
}

TEST(FolderListFile, LineBreaksInANameCannotBreakThePairs)
{
    const QList<Entry> entries = {
        {QStringLiteral("Zeile\r\neins\tmit Tab"), QStringLiteral("/a/b/")},
        {QStringLiteral("kaputt"), QStringLiteral("/a/zwei\nZeilen/")},   // would come back as another folder
        {QStringLiteral("Größe"), QStringLiteral("/a/Größe/")},
    };
    // Reading relies on two lines per entry. In a name, CR and LF each become a blank, so
    // "Zeile\r\neins" gets two blanks while the tab stays. A path cannot be changed that way
    // without meaning another folder, so the second entry is left out together with its name:
    // three entries give four lines.
    const QByteArray bytes = FolderListFile::encode(entries);
    // The literals are split before the "e" because a hex escape takes in every hex digit that
    // follows, and e is one.
    EXPECT_EQ(bytes, "Zeile  eins\tmit Tab\r\n/a/b/\r\nGr\xF6\xDF" "e\r\n/a/Gr\xF6\xDF" "e/\r\n");
}

TEST(FolderListFile, FolderNamesOutsideWindows1252SurviveASaveAndARead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PC_Ordnerliste.ini"));
    FolderListFile::FolderList list;
    // Größe alone would fit Windows-1252; the other two names do not, and they turn the whole file
    // into UTF-8.
    list.entries = {{QStringLiteral("Größe"), QStringLiteral("/a/Größe/")},
                    {QStringLiteral("Фото"), QStringLiteral("/home/u/Фото/")},
                    {QStringLiteral("日本"), QStringLiteral("/a/日本/")}};
    ASSERT_TRUE(FolderListFile::write(list, path).ok);
    // The three bytes are the UTF-8 mark. The read below is told nothing about the encoding, so it
    // has to find it out from the file.
    EXPECT_TRUE(TestSupport::readBytes(path).startsWith("\xEF\xBB\xBF"));
    const FolderListFile::ReadResult read = FolderListFile::read(path);
    EXPECT_TRUE(read.list.loadedCompletely);
    EXPECT_EQ(read.list.entries, list.entries);
}

TEST(FolderSwitch, DuplicatesNeedTheExactNameAndPath)
{
    const QList<Entry> list = {{QStringLiteral("Sommer"), QStringLiteral("/a/Sommer/")}};
    struct Case { QString folder; bool added; };
    const Case cases[] = {
        {QStringLiteral("/a/Sommer/"), false},
        {QStringLiteral("/a/sommer/"), true},   // letter case differs: another entry
        {QStringLiteral("/b/Sommer/"), true},
        {QStringLiteral("/a/Sommer"), true},    // path without its "/"
    };
    for (const Case &c : cases) {
        // These folders are not created. With the two flags passed as true the plan still offers
        // an entry, whereas a missing folder planned without them gives none.
        const FolderSwitch::Plan plan = FolderSwitch::plan(c.folder, list, true, true);
        EXPECT_EQ(plan.addEntry.has_value(), c.added) << c.folder.toStdString();
        // The path is taken over as given: "/a/Sommer" stays without its slash and so stands
        // beside "/a/Sommer/" as a second entry.
        if (plan.addEntry) {
            EXPECT_EQ(plan.addEntry->path, c.folder);
        }
    }
}

TEST(FolderSwitch, StartStepsByTabAndSource)
{
    PictureList complete;
    complete.loadedCompletely = true;
    // Left at its default, which is the state of a list that was not read to the end.
    PictureList partial;
    // The last three fields are the expected answers: whether the switch runs at all, whether the
    // picture list is saved first, and whether the folder chooser opens.
    struct Case { int tab; bool fromList; const PictureList *list; bool run, save, ask; };
    const Case cases[] = {
        {1, false, &complete, true, true, true},
        {4, false, &complete, true, true, true},
        {6, false, &complete, true, true, true},
        {2, false, &complete, false, false, false},  // Suchliste, Verlauf, Monat: nothing at all
        {3, false, &complete, false, false, false},
        {5, false, &complete, false, false, false},
        {1, true, &complete, true, false, false},     // the folder list has saved and chosen
        {1, false, &partial, true, false, true},      // a list that did not load is never written
    };
    for (const Case &c : cases) {
        const FolderSwitch::Start s = FolderSwitch::start(c.tab, c.fromList, *c.list);
        EXPECT_EQ(s.run, c.run) << c.tab;
        EXPECT_EQ(s.saveList, c.save) << c.tab;
        EXPECT_EQ(s.askFolder, c.ask) << c.tab;
    }
    // A click in the folder list does its own saving, and the same rule holds there for a partly
    // read list.
    EXPECT_FALSE(FolderSwitch::folderListClickSaves(partial));
}

TEST(FolderSwitch, AFailedSaveStopsTheSwitch)
{
    PictureListFile::WriteResult ok;
    ok.ok = true;
    PictureListFile::WriteResult refused;
    refused.refused = true;
    PictureListFile::WriteResult failed;
    failed.error = {75, QStringLiteral("Datenträger voll")};
    EXPECT_TRUE(FolderSwitch::goOnAfterSave(ok));
    // A refusal leaves the file on disk as it was, so there is nothing to wait for. Only a real
    // write error stops the switch, because the entries have then not been stored.
    EXPECT_TRUE(FolderSwitch::goOnAfterSave(refused));
    EXPECT_FALSE(FolderSwitch::goOnAfterSave(failed));
}

TEST(FolderSwitch, CancelledChooserKeepsTheFolder)
{
    // The third argument of targetFolder tells whether a chooser was shown. Only then does an
    // empty choice count as cancelled.
    bool cancelled = false;
    EXPECT_EQ(FolderSwitch::targetFolder(QString(), QStringLiteral("/a/"), true, &cancelled), QStringLiteral("/a/"));
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(FolderSwitch::targetFolder(QStringLiteral("/b/"), QStringLiteral("/a/"), true, &cancelled),
              QStringLiteral("/b/"));
    // The first call left the variable true, so this also proves that it is written on each call
    // and not merely set on a cancel.
    EXPECT_FALSE(cancelled);
    // A folder-list entry without a path: the previous folder again.
    EXPECT_EQ(FolderSwitch::targetFolder(QString(), QStringLiteral("/a/"), false, &cancelled), QStringLiteral("/a/"));
    EXPECT_FALSE(cancelled);
}

TEST(FolderSwitch, PlanReadsOrStartsAListAndRefusesAMissingFolder)
{
    QTemporaryDir dir;
    const QString withList = folderIn(dir, QStringLiteral("mit"));
    // No picture follows these lines; that the file is there is enough for ReadList.
    writeBytes(withList + PictureListFile::FileName, "0\r\nBildgruppe\r\n1\r\n");
    const QString without = folderIn(dir, QStringLiteral("ohne"));

    EXPECT_EQ(FolderSwitch::plan(withList, {}).outcome, FolderSwitch::Plan::Outcome::ReadList);
    EXPECT_EQ(FolderSwitch::plan(without, {}).outcome, FolderSwitch::Plan::Outcome::NewList);
    const FolderSwitch::Plan gone = FolderSwitch::plan(dir.path() + QStringLiteral("/weg/"), {});
    EXPECT_EQ(gone.outcome, FolderSwitch::Plan::Outcome::FolderMissing);
    // A folder that is not there must not get into the folder list either.
    EXPECT_FALSE(gone.addEntry.has_value());
    EXPECT_TRUE(gone.message.prompt.startsWith(QStringLiteral("Ordner nicht gefunden:")));
}

TEST(FolderSwitch, ListToOtherFolderBacksUpFirstAndOnlyOnThePicturesTab)
{
    QTemporaryDir dir;
    const QString target = folderIn(dir, QStringLiteral("Ziel"));
    const QByteArray old = "1\r\nBildgruppe\r\n1\r\n\talt.jpg\r\n";
    writeBytes(target + PictureListFile::FileName, old);

    // The two cases that must not write come first, so the target still holds the old bytes when
    // the real copy runs.
    const FolderSwitch::ListCopy elsewhere = FolderSwitch::listToOtherFolder(2, oneEntryList(), target);
    EXPECT_EQ(elsewhere.outcome, FolderSwitch::ListCopy::Outcome::NotPicturesTab);
    EXPECT_FALSE(elsewhere.notice.has_value());  // nothing was copied, so nothing says so
    EXPECT_EQ(readBytes(target + PictureListFile::FileName), old);

    PictureList partial = oneEntryList();
    partial.loadedCompletely = false;
    EXPECT_EQ(FolderSwitch::listToOtherFolder(1, partial, target).outcome, FolderSwitch::ListCopy::Outcome::Refused);
    EXPECT_EQ(readBytes(target + PictureListFile::FileName), old);

    const FolderSwitch::ListCopy copied = FolderSwitch::listToOtherFolder(1, oneEntryList(), target);
    // An ASSERT because the notice is dereferenced next, and other outcomes may come without one.
    ASSERT_EQ(copied.outcome, FolderSwitch::ListCopy::Outcome::Copied);
    EXPECT_EQ(copied.notice->prompt, QStringLiteral("Bilderliste kopiert nach:\r\n") + target);
    // The former list has to turn up under the backup name with its bytes unchanged, else the copy
    // would have destroyed it.
    EXPECT_EQ(readBytes(target + PictureListFile::BackupName), old);
    EXPECT_EQ(readBytes(target + PictureListFile::FileName), PictureListFile::encode(oneEntryList()));
}

TEST(FolderSwitch, MovingTheFolderListWritesFirstAndNeedsAYes)
{
    for (const char *answer : {"", "Nein", "Exit"})
        EXPECT_FALSE(FolderSwitch::moveAgreed(QString::fromUtf8(answer))) << answer;
    EXPECT_TRUE(FolderSwitch::moveAgreed(QStringLiteral("Ja")));
    EXPECT_EQ(FolderSwitch::moveQuestion(QStringLiteral("/alt/")).prompt, QStringLiteral("Ordnerpfad ändern?\r\n\r\n/alt/"));

    QTemporaryDir dir;
    MemorySettingsStore store(QStringLiteral("Raderuzado"));
    RaderuzadoSettings settings(store, dir.path() + u'/');
    // Set after settings was built and still found by folderListFile below, so the value is read
    // from the store when it is asked for.
    store.setValue(QStringLiteral("Ordnerliste"), QStringLiteral("/alt/"));
    FolderList list;
    list.entries = {{QStringLiteral("Sommer"), QStringLiteral("/a/Sommer/")}};

    EXPECT_EQ(FolderSwitch::folderListFile(settings, QStringLiteral("PC1")), QStringLiteral("/alt/PC1_Ordnerliste.ini"));

    // A folder that cannot take the file: the setting keeps the old folder.
    const FolderSwitch::Move failed =
        FolderSwitch::moveFolderList(list, dir.path() + QStringLiteral("/fehlt/"), QStringLiteral("PC1"), settings);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.error.title, QStringLiteral("frmWallpapers_mnuOrdnerAuslagern_Click"));
    // The file is written before the setting changes. The other way round, a failed write would
    // leave the setting pointing to a folder without a list.
    EXPECT_EQ(store.value(QStringLiteral("Ordnerliste"), QString()), QStringLiteral("/alt/"));

    const QString target = folderIn(dir, QStringLiteral("neu"));
    const FolderSwitch::Move moved = FolderSwitch::moveFolderList(list, target, QStringLiteral("PC1"), settings);
    ASSERT_TRUE(moved.ok);
    EXPECT_EQ(store.value(QStringLiteral("Ordnerliste"), QString()), target);
    EXPECT_EQ(readBytes(target + QStringLiteral("PC1_Ordnerliste.ini")), "Sommer\r\n/a/Sommer/\r\n");
    EXPECT_EQ(moved.notice->prompt, QStringLiteral("Neuer Ordnerpfad:\r\n\r\n") + target + QStringLiteral("PC1_Ordnerliste.ini"));
}
