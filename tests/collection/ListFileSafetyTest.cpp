// The picture list, folder list and group files keep every entry: names outside
// Windows-1252, line feeds inside fields, files that arrive or change after they were read,
// non-regular files at a list's path and names that would point outside their folder.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "collection/FolderListFile.h"
#include "collection/ListFileCodec.h"
#include "collection/PictureGroup.h"
#include "collection/PictureListFile.h"
#include "TestSupport.h"

using namespace PictureListFile;
using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

struct Folder
{
    QTemporaryDir dir;
    QString folder() const { return dir.path() + u'/'; }
    QString ini() const { return folder() + FileName; }
    void addPicture(const QString &name) const { writeBytes(folder() + name, "jpeg"); }
};

// An entry line: key, name, then the given fields from column 2 on; the GUID last.
QByteArray entryLine(const QByteArray &name, const QByteArray &info, const QByteArray &guid)
{
    // The leading tab leaves the key, column 0, empty. Name, SM06, info and 1 fill columns 1 to 4,
    // and the loop adds columns 5 to 31, all empty but the GUID in 21. A line thus has 32 columns
    // and 31 tabs.
    QByteArray l = "\t" + name + "\tSM06\t" + info + "\t1";
    for (int column = 5; column <= 31; ++column)
        l += '\t' + (column == 21 ? guid : QByteArray());
    return l + "\r\n";
}

PictureEntry entry(const QString &name, const QString &info, const QString &guid)
{
    PictureEntry e;
    e.Wallpaper = name;
    e.Info = info;
    e.GUID = guid;
    e.checked = true;
    return e;
}

}  // namespace

TEST(ListFileSafety, ALoneLineFeedStaysInsideItsField)
{
    Folder f;
    f.addPicture(QStringLiteral("a.jpg"));
    f.addPicture(QStringLiteral("b.jpg"));
    // If the line feed ended the line, the first entry would break after "erste" and lose its
    // GUID, which stands further right in column 21. It has to come back as a blank within the
    // same field.
    writeBytes(f.ini(), "2\r\nBildgruppe\r\n1\r\n" + entryLine("a.jpg", "erste\nzweite Zeile", "GUID-A") +
                            entryLine("b.jpg", "normal", "GUID-B"));
    const ReadResult r = readListFile(f.ini(), f.folder());
    ASSERT_EQ(r.status, ReadResult::Status::Ok);
    EXPECT_TRUE(r.missing.isEmpty());
    ASSERT_EQ(r.list.entries.size(), 2);
    EXPECT_EQ(r.list.entries[0].Info, QStringLiteral("erste zweite Zeile"));
    EXPECT_EQ(r.list.entries[0].GUID, QStringLiteral("GUID-A"));
    EXPECT_TRUE(r.list.entries[0].checked);

    ASSERT_TRUE(lvw_WriteData(r.list, f.ini()).ok);
    // The save differs from the bytes first written only in that one blank; the head, the empty
    // columns and the second entry come out unchanged.
    EXPECT_EQ(readBytes(f.ini()), "2\r\nBildgruppe\r\n1\r\n" + entryLine("a.jpg", "erste zweite Zeile", "GUID-A") +
                                      entryLine("b.jpg", "normal", "GUID-B"));
}

TEST(ListFileSafety, ALineLongerThanAnyEntryNeedsLeavesThePictureListUnloadedAndUnwritten)
{
    // The 3 in the first line stays the same in every case, although the first case must load
    // 30002 entries, so the reader may not use that number as a limit.
    const QByteArray head = "3\r\nBildgruppe\r\n1\r\n";
    // A long but legal list: more than one read block of ordinary entries.
    QByteArray many;
    for (int i = 0; i < 30000; ++i)
        many += entryLine("p" + QByteArray::number(i) + ".jpg", QByteArray(200, 'i'), "GUID");
    constexpr qsizetype kMax = ListFileCodec::MaxPictureLineBytes;
    // Length of the line with an empty info and without its CR LF: 31 tabs, 5 bytes of name, 4 of
    // SM06, the 1 and 4 of GUID make 45. An info of kMax - 45 bytes therefore gives a line of
    // exactly kMax, and one byte more goes over the limit.
    const qsizetype bare = entryLine("x.jpg", QByteArray(), "GUID").size() - 2;
    const QByteArray longest = entryLine("x.jpg", QByteArray(kMax - bare, 'i'), "GUID");
    const QByteArray tooLong = entryLine("x.jpg", QByteArray(kMax - bare + 1, 'i'), "GUID");
    const QByteArray huge = entryLine("x.jpg", QByteArray(20 << 20, 'i'), "GUID");  // never read whole
    const QByteArray a = entryLine("a.jpg", "a", "GUID-A");
    const struct {
        QByteArray bytes;
        int entries;      // when it loads
        int overlongLine; // 0: it loads
    } cases[] = {
        {head + many + longest + a, 30002, 0},
        {head + a + tooLong + a, 0, 5},
        {head + a + huge + a, 0, 5},
        {head + many + tooLong, 0, 30004},
        {head + many + huge, 0, 30004},
    };
    for (const auto &c : cases) {
        Folder f;
        writeBytes(f.ini(), c.bytes);
        const ReadResult r = readListFile(f.ini(), QString());  // no picture folder: every name counts
        if (c.overlongLine == 0) {
            ASSERT_EQ(r.status, ReadResult::Status::Ok);
            EXPECT_EQ(r.list.entries.size(), c.entries);
            continue;
        }
        EXPECT_EQ(r.status, ReadResult::Status::Failed) << c.overlongLine;
        EXPECT_TRUE(r.list.entries.isEmpty());
        EXPECT_TRUE(r.error.description.contains(QStringLiteral("Zeile %1 ").arg(c.overlongLine)))
            << r.error.description.toStdString();
        // The failed read returned an empty list. Saving that would wipe out every entry, so the
        // write has to refuse and leave the bytes as they were.
        EXPECT_TRUE(lvw_WriteData(r.list, f.ini()).refused);
        EXPECT_EQ(readBytes(f.ini()), c.bytes);
    }
}

TEST(ListFileSafety, NamesOutsideWindows1252SurviveASaveAndARead)
{
    Folder f;
    // Ł and ź do not exist in Windows-1252, while ó, ß and the ö of the second name do. Both names
    // must survive in the same file.
    const QString name = QStringLiteral("Łódź Straße.jpg");
    f.addPicture(name);
    f.addPicture(QStringLiteral("Köln.jpg"));
    PictureList list;
    // No read filled this list, so the test itself marks it as complete before saving.
    list.loadedCompletely = true;
    list.AktuelleBildNr = 1;
    list.entries = {entry(name, QStringLiteral("Info"), QStringLiteral("GUID-L")),
                    entry(QStringLiteral("Köln.jpg"), QStringLiteral("Dom"), QStringLiteral("GUID-K"))};
    ASSERT_TRUE(lvw_WriteData(list, f.ini()).ok);
    // Encoders commonly put a question mark in place of a character they cannot write. None of the
    // texts here contains one, so finding one would mean a lost character.
    EXPECT_FALSE(readBytes(f.ini()).contains('?'));

    const ReadResult r = readListFile(f.ini(), f.folder());
    ASSERT_EQ(r.status, ReadResult::Status::Ok);
    EXPECT_TRUE(r.missing.isEmpty());
    ASSERT_EQ(r.list.entries.size(), 2);
    EXPECT_EQ(r.list.entries[0].Wallpaper, name);
    EXPECT_EQ(r.list.entries[0].GUID, QStringLiteral("GUID-L"));
    EXPECT_EQ(r.list.entries[1].Wallpaper, QStringLiteral("Köln.jpg"));
}

TEST(ListFileSafety, AListFileThatArrivesAfterTheReadIsNotOverwritten)
{
    Folder f;
    ReadResult r = readListFile(f.ini(), f.folder());  // nothing there yet
    ASSERT_EQ(r.status, ReadResult::Status::FileMissing);
    const QByteArray arrived = "1\r\nBildgruppe\r\n1\r\n" + entryLine("a.jpg", "Info", "GUID-A");
    writeBytes(f.ini(), arrived);  // a share mounted late, a sync

    // The list carries the knowledge that no file was there when it was read. The save still
    // counts as ok, but goes to a numbered name beside the new file, and the notice tells the user
    // which one.
    const WriteResult w = lvw_WriteData(r.list, f.ini());
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(readBytes(f.ini()), arrived);
    EXPECT_FALSE(w.notice.isEmpty());
    EXPECT_TRUE(w.notice.contains(f.folder() + QStringLiteral("Wallpaper (1).ini")));
    EXPECT_TRUE(QFile::exists(f.folder() + QStringLiteral("Wallpaper (1).ini")));
}

TEST(ListFileSafety, SomethingElseThanARegularFileIsRefusedAndLeftAlone)
{
    Folder f;
    // Opening a FIFO for reading normally blocks until a writer appears, so a reader that did not
    // check the file type first would hang here instead of failing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(f.ini()).constData(), 0600), 0);
    const ReadResult r = readListFile(f.ini(), f.folder());
    EXPECT_EQ(r.status, ReadResult::Status::Failed);
    EXPECT_FALSE(r.error.description.isEmpty());
    EXPECT_FALSE(lvw_WriteData(r.list, f.ini()).ok);
    // lstat looks at the path itself without following links. The FIFO must still be there, not a
    // regular file put in its place by the save.
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(f.ini()).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    // A link that points at itself.
    Folder loop;
    // Following this link never reaches a file, and an existence check that follows links finds
    // nothing. The read must still report Failed and not FileMissing, since a missing file may be
    // written.
    ASSERT_TRUE(QFile::link(loop.ini(), loop.ini()));
    const ReadResult looped = readListFile(loop.ini(), loop.folder());
    EXPECT_EQ(looped.status, ReadResult::Status::Failed);
    EXPECT_FALSE(lvw_WriteData(looped.list, loop.ini()).ok);
    EXPECT_TRUE(QFileInfo(loop.ini()).isSymLink());
}

TEST(ListFileSafety, AnEntryNameThatLeavesTheFolderIsNeverAPictureButIsKept)
{
    Folder f;
    f.addPicture(QStringLiteral("a.jpg"));
    // The file outside really exists, so only the rule about names can keep it out of the entries,
    // not a failed search for the picture.
    writeBytes(f.dir.path() + QStringLiteral("/../outside.jpg"), "jpeg");
    // The literal is split after \xDF because the following "e" is a hex digit and would otherwise
    // be taken into the escape.
    const QByteArray bytes = "3\r\nBildgruppe\r\n1\r\n" + entryLine("a.jpg", "gut", "GUID-A") +
                             entryLine("../outside.jpg", "Info drau\xDF" "en", "GUID-O") +
                             entryLine("sub/b.jpg", "Unterordner", "GUID-S");
    writeBytes(f.ini(), bytes);
    const ReadResult r = readListFile(f.ini(), f.folder());
    // Removed before the first assertion that could end the test, since the temporary folder
    // cleans up only what lies inside it.
    QFile::remove(f.dir.path() + QStringLiteral("/../outside.jpg"));
    ASSERT_EQ(r.status, ReadResult::Status::Ok);
    ASSERT_EQ(r.list.entries.size(), 1);
    EXPECT_EQ(r.list.entries[0].Wallpaper, QStringLiteral("a.jpg"));
    EXPECT_EQ(r.missing, (QStringList{QStringLiteral("../outside.jpg"), QStringLiteral("sub/b.jpg")}));

    // Nothing of those lines is lost with the next save.
    ASSERT_TRUE(lvw_WriteData(r.list, f.ini()).ok);
    const QByteArray written = readBytes(f.ini());
    EXPECT_TRUE(written.contains(entryLine("../outside.jpg", "Info drau\xDF" "en", "GUID-O")));
    EXPECT_TRUE(written.contains(entryLine("sub/b.jpg", "Unterordner", "GUID-S")));
}

TEST(ListFileSafety, TheFolderListIsNeverWrittenOverAChangedOrForeignFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PC_Ordnerliste.ini"));
    FolderListFile::ReadResult read = FolderListFile::read(path);
    ASSERT_TRUE(read.fileMissing);
    writeBytes(path, "Urlaub\r\n/bilder/urlaub/\r\n");  // arrives by sync
    // The added entry makes the list differ from the file that arrived, so an overwrite could not
    // go unnoticed in the byte comparison below.
    read.list.entries.append({QStringLiteral("neu"), QStringLiteral("/neu/")});
    const FolderListFile::WriteResult w = FolderListFile::write(read.list, path);
    EXPECT_TRUE(w.ok);
    EXPECT_FALSE(w.notice.isEmpty());
    EXPECT_EQ(readBytes(path), "Urlaub\r\n/bilder/urlaub/\r\n");

    const QString fifo = dir.filePath(QStringLiteral("FIFO_Ordnerliste.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const FolderListFile::ReadResult refused = FolderListFile::read(fifo);
    EXPECT_TRUE(refused.error.isSet());
    EXPECT_FALSE(FolderListFile::write(refused.list, fifo).ok);
    // isFile is true only for regular files, so this would fail if the write had replaced the
    // FIFO.
    EXPECT_FALSE(QFileInfo(fifo).isFile());
}

TEST(ListFileSafety, AGroupNameFromAFileIsAPlainFileName)
{
    const QString program = QStringLiteral("/home/u/.local/share/raderuzado-suite/");
    EXPECT_EQ(PictureGroup::fileFor(QStringLiteral("Sommer"), QString(), program), program + QStringLiteral("Sommer.grp"));
    // An empty path is the refusal. Joined as it stands, "../../home/notes" would name a file
    // outside the program folder.
    for (const char *name : {"../../home/notes", "a/b", ".."})
        EXPECT_TRUE(PictureGroup::fileFor(QString::fromUtf8(name), QString(), program).isEmpty()) << name;
}

TEST(ListFileSafety, TheImportDoesNotOverwriteAGroupFileThatChangedSinceItWasLoaded)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Łódź.grp"));
    writeBytes(path, "a.jpg\r\n");
    const PictureGroup::ReadResult loaded = PictureGroup::read(path);
    ASSERT_TRUE(loaded.ok);
    writeBytes(path, "a.jpg\r\nfrom another computer.jpg\r\n");
    // loaded.onDisk describes the file as it was at the read, before the second writeBytes. The
    // rewrite finds a different file now, leaves it alone and puts the new names into "Łódź
    // (1).grp".
    const PictureGroup::RewriteResult r =
        PictureGroup::rewrite(path, {QStringLiteral("a.jpg"), QStringLiteral("Łódź.jpg")}, loaded.onDisk);
    EXPECT_TRUE(r.ok);
    EXPECT_FALSE(r.notice.isEmpty());
    EXPECT_EQ(readBytes(path), "a.jpg\r\nfrom another computer.jpg\r\n");
    const PictureGroup::ReadResult beside = PictureGroup::read(dir.filePath(QStringLiteral("Łódź (1).grp")));
    EXPECT_EQ(beside.names, (QStringList{QStringLiteral("a.jpg"), QStringLiteral("Łódź.jpg")}));
}
