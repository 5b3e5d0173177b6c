// The editor's lookup lists: read and written byte for byte, padded or cut to their
// columns, keys kept as data, and never written back over a file that did not load.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "collection/LookupList.h"
#include "TestSupport.h"

using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

// Gives a test a temporary folder of its own in which a lookup list can lie under its real file
// name. Most tests write raw bytes there, read them with the column count of that list and check
// the rows, the encoded bytes or what a save leaves on disk. The flag for a complete load links
// reading to writing: a list without it must be refused, whatever rows were added since.
struct Folder
{
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.path() + u'/' + name; }
};

}  // namespace

TEST(LookupList, ColumnsByFile)
{
    // The key before the first tab is not counted, so a GeoDaten line holds five tabs and a line
    // of the other lists three.
    EXPECT_EQ(LookupList::columnsOf(LookupList::GeoDaten), 5);
    EXPECT_EQ(LookupList::columnsOf(LookupList::Bahnhof), 3);
    EXPECT_EQ(LookupList::columnsOf(LookupList::KBS), 3);
    EXPECT_EQ(LookupList::columnsOf(LookupList::IBNR), 3);
}

TEST(LookupList, WellFormedFilesRoundTripByteForByte)
{
    const struct {
        QString name;
        QByteArray bytes;
    } cases[] = {
        {LookupList::GeoDaten, "\tKassel\t51.3127\t9.4797\t\t\r\n\tG\xF6ttingen\t51.5413\t9.9158\tKBS 1\tG\xF6ttingen\r\n"},
        {LookupList::Bahnhof, "\tErfurt\tErfurt Hbf\t\r\n"},
        // The second column "leer" is a column like any other.
        {LookupList::IBNR, "\tErfurt Hbf\tsomething\t8010101\r\n"},
        // A key read from the file stays with its row.
        {LookupList::KBS, "k1\tNord\t100\tHauptbahn\r\n"},
        // UTF-8 with its mark stays UTF-8.
        {LookupList::Bahnhof, "\xEF\xBB\xBF\t\xC5\x81\xC3\xB3" "d\xC5\xBA\tKaliska\t\r\n"},
    };
    for (const auto &c : cases) {
        Folder f;
        writeBytes(f.path(c.name), c.bytes);
        const LookupList::ReadResult read = LookupList::read(f.path(c.name), LookupList::columnsOf(c.name));
        ASSERT_TRUE(read.list.loadedCompletely) << c.name.toStdString();
        // The encoding is compared before the write, so a wrong byte can be told apart from a
        // fault in saving.
        EXPECT_EQ(LookupList::encode(read.list), c.bytes) << c.bytes.toStdString();
        ASSERT_TRUE(LookupList::write(read.list, f.path(c.name)).ok);
        EXPECT_EQ(readBytes(f.path(c.name)), c.bytes);
    }
}

TEST(LookupList, LinesArePaddedOrCutToTheColumns)
{
    // All cases use five columns. "Kassel, 51.3" gets three empty texts; of the seven texts a to g
    // the last two are dropped and are gone after a save. An empty line still counts as a row, and
    // a line without a tab is all key.
    const struct {
        QByteArray line;
        LookupList::Row row;
        QByteArray written;
    } cases[] = {
        {"\tKassel\t51.3", {QString(), {"Kassel", "51.3", "", "", ""}}, "\tKassel\t51.3\t\t\t\r\n"},
        {"\ta\tb\tc\td\te\tf\tg", {QString(), {"a", "b", "c", "d", "e"}}, "\ta\tb\tc\td\te\r\n"},
        {"", {QString(), {"", "", "", "", ""}}, "\t\t\t\t\t\r\n"},
        {"no tab", {"no tab", {"", "", "", "", ""}}, "no tab\t\t\t\t\t\r\n"},
    };
    for (const auto &c : cases) {
        Folder f;
        writeBytes(f.path(LookupList::GeoDaten), c.line + "\r\n");
        const LookupList::ReadResult read = LookupList::read(f.path(LookupList::GeoDaten), 5);
        ASSERT_EQ(read.list.rows.size(), 1) << c.line.toStdString();
        EXPECT_EQ(read.list.rows[0], c.row) << c.line.toStdString();
        EXPECT_EQ(LookupList::encode(read.list), c.written);
    }
}

TEST(LookupList, DuplicateKeysLoadWhole)
{
    Folder f;
    writeBytes(f.path(LookupList::KBS), "same\t\t\t\r\nsame\t\t\t\r\n\tlast\t\t\r\n");
    const LookupList::ReadResult read = LookupList::read(f.path(LookupList::KBS), 3);
    // The key is data and need not be unique. Rows held by key would merge the two "same" lines
    // and leave two rows instead of three.
    ASSERT_EQ(read.list.rows.size(), 3);
    EXPECT_TRUE(read.list.loadedCompletely);
    EXPECT_EQ(read.list.rows[2].texts.first(), QStringLiteral("last"));
}

TEST(LookupList, MissingFileIsAnEmptyListThatMayBeWritten)
{
    Folder f;
    const LookupList::ReadResult read = LookupList::read(f.path(LookupList::KBS), 3);
    // A missing file is kept apart from one that could not be read: here the list may be saved and
    // the write creates the file.
    EXPECT_TRUE(read.fileMissing);
    EXPECT_TRUE(read.list.rows.isEmpty());
    LookupList::List list = read.list;
    list.rows.append({QString(), {"a", "b", "c"}});
    ASSERT_TRUE(LookupList::write(list, f.path(LookupList::KBS)).ok);
    EXPECT_EQ(readBytes(f.path(LookupList::KBS)), QByteArray("\ta\tb\tc\r\n"));
}

TEST(LookupList, AListThatDidNotLoadIsNeverWrittenBack)
{
    Folder f;
    const QString path = f.path(LookupList::GeoDaten);
    writeBytes(path, "\tKassel\t1\t2\t\t\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
    // Root can open a file whatever its mode, so the read would succeed and there would be nothing
    // to test.
    if (QFile(path).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "runs as a user who reads every file";
    const LookupList::ReadResult read = LookupList::read(path, 5);
    EXPECT_FALSE(read.list.loadedCompletely);
    EXPECT_FALSE(read.error.isEmpty());
    LookupList::List list = read.list;
    // With a row added the list is no longer empty, so the refusal has to come from the failed
    // load and not from a lack of rows.
    list.rows.append(LookupList::placeRow("Neu", "1", "2"));
    const LookupList::WriteResult written = LookupList::write(list, path);
    EXPECT_TRUE(written.refused);
    ::chmod(QFile::encodeName(path).constData(), 0600);
    // The mode is restored just before this, as the test could not read the file back otherwise.
    EXPECT_EQ(readBytes(path), QByteArray("\tKassel\t1\t2\t\t\r\n"));
}

TEST(LookupList, ALineLongerThanAnyListNeedsLeavesTheFileUnloadedAndUnwritten)
{
    const QByteArray good = "\tKassel\t51.3127\t9.4797\t\t\r\n";
    // The size includes the leading tab but not the line end, so lineOf(MaxLineBytes) is the
    // longest line allowed and one more byte is too long. The tab leaves the key empty and puts
    // the filler into the first column.
    const auto lineOf = [](qsizetype size) -> QByteArray { return "\t" + QByteArray(size - 1, 'x'); };
    // The overlong line stands in the middle, at the end without a line break, among lines ending
    // in LF alone, and after a UTF-8 mark. The limit must hold on each of these ways through the
    // reader. In the last case the line is too long even without counting the mark's three bytes.
    const struct {
        QByteArray bytes;
        bool loads;
    } cases[] = {
        {good + lineOf(ListFileCodec::MaxLineBytes) + "\r\n", true},
        {good + lineOf(ListFileCodec::MaxLineBytes + 1) + "\r\n" + good, false},
        {good + lineOf(ListFileCodec::MaxLineBytes + 1), false},               // no line end after it
        {QByteArray(good).replace("\r\n", "\n") + lineOf(4 * ListFileCodec::MaxLineBytes) + "\n", false},  // Linux line ends
        {"\xEF\xBB\xBF" + lineOf(ListFileCodec::MaxLineBytes + 1), false},   // UTF-8
    };
    for (const auto &c : cases) {
        Folder f;
        const QString path = f.path(LookupList::GeoDaten);
        writeBytes(path, c.bytes);
        const LookupList::ReadResult read = LookupList::read(path, 5);
        EXPECT_EQ(read.list.loadedCompletely, c.loads) << c.bytes.size();
        EXPECT_EQ(read.error.isEmpty(), c.loads) << c.bytes.size();
        if (c.loads) {
            // The good line and the one of exactly the greatest length.
            EXPECT_EQ(read.list.rows.size(), 2);
            continue;
        }
        EXPECT_TRUE(read.error.contains(path)) << read.error.toStdString();
        // The good rows before the overlong line are not handed out either; a partial list could
        // be mistaken for the whole file.
        EXPECT_TRUE(read.list.rows.isEmpty());
        LookupList::List list = read.list;
        list.rows.append(LookupList::placeRow("Neu", "1", "2"));
        EXPECT_TRUE(LookupList::write(list, path).refused);
        EXPECT_EQ(readBytes(path), c.bytes);
    }
}

TEST(LookupList, AFifoIsRefusedAndLeftAlone)
{
    Folder f;
    const QString path = f.path(LookupList::IBNR);
    // A plain open for reading would wait here for a writer, so the file type has to be checked
    // before any content is read.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const LookupList::ReadResult read = LookupList::read(path, 3);
    EXPECT_FALSE(read.list.loadedCompletely);
    EXPECT_TRUE(LookupList::write(read.list, path).refused);
}

TEST(LookupList, AFileChangedOnDiskIsNotOverwritten)
{
    Folder f;
    const QString path = f.path(LookupList::GeoDaten);
    writeBytes(path, "\tKassel\t1\t2\t\t\r\n");
    // The list is taken before the other program's write, so what it knows of the file is out of
    // date by the time it is saved.
    LookupList::List list = LookupList::read(path, 5).list;
    writeBytes(path, "\tOther program\t3\t4\t\t\r\n\tand more\t\t\t\t\r\n");
    list.rows.append(LookupList::placeRow("Neu", "5", "6"));
    const LookupList::WriteResult written = LookupList::write(list, path);
    // The save succeeds although this path keeps the other program's bytes; the notice is what
    // tells the user that something unusual happened.
    EXPECT_TRUE(written.ok);
    EXPECT_FALSE(written.notice.isEmpty());
    EXPECT_EQ(readBytes(path), QByteArray("\tOther program\t3\t4\t\t\r\n\tand more\t\t\t\t\r\n"));
}

TEST(LookupList, TabsAndLineBreaksInTypedTextsBecomeBlanks)
{
    LookupList::List list;
    list.columns = 3;
    list.rows.append({QString(), {"a\tb", "c\r\nd", "e"}});
    // Each character becomes one blank, so CR LF gives two. Left in, the tab would push the later
    // texts one column to the right and the line break would start a new row at the next read.
    EXPECT_EQ(LookupList::encode(list), QByteArray("\ta b\tc  d\te\r\n"));
}

TEST(LookupList, FindTextIsExact)
{
    LookupList::List list;
    list.columns = 5;
    list.rows = {LookupList::placeRow("Kassel", "1", "2"), LookupList::placeRow("kassel", "3", "4")};
    // Row 0 differs only in its capital K and must be passed over. The result is an index from 0,
    // and -1 means not found.
    EXPECT_EQ(LookupList::findText(list, "kassel"), 1);
    EXPECT_EQ(LookupList::findText(list, "KASSEL"), -1);
}
