/*
 * Checks how the list file of a picture folder is read, normalised, backed up and written, using
 * real files in temporary directories. The file has three header lines (entry count, group name,
 * current number) and then one tab-separated line per picture. Reading keeps the entries whose
 * picture is in the folder and names the others in the result's missing list. A read that breaks
 * off leaves loadedCompletely false, and the writer then refuses the list, so a partial list
 * cannot replace the file. Reading as entries and reading as rows must give the same content.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "collection/ListFile.h"
#include "collection/PictureListFile.h"
#include "platform/PlainFileName.h"
#include "TestSupport.h"

using namespace PictureListFile;
using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

// A picture folder in a temporary directory, with "Wallpaper.ini" and the pictures it names.
struct PictureFolder
{
    // The directory is deleted together with this object, so a test must keep the object alive as
    // long as it uses the paths.
    QTemporaryDir dir;
    // Ends in a slash because file names are appended to it directly, here and in the tests.
    QString folder() const { return dir.path() + u'/'; }
    QString ini() const { return folder() + FileName; }
    QString backup() const { return folder() + BackupName; }

    void addPictures(const QStringList &names) const
    {
        for (const QString &n : names)
            writeBytes(folder() + n, "jpeg");
    }
    // Puts the bytes in place and a picture for every entry line's file name.
    void setIni(const QByteArray &bytes) const
    {
        // Lines are split here without looking for a byte-order mark, so this helper suits
        // Windows-1252 lists; the tests with UTF-8 lists write the file and the pictures
        // themselves.
        writeBytes(ini(), bytes);
        const QList<QByteArrayView> lines = ListFile::splitLines(bytes);
        // Entries start after the three header lines. Field 0 is the key and field 1 the file
        // name; a line without a name gets no picture, since its path would be the folder itself.
        for (qsizetype i = 3; i < lines.size(); ++i) {
            const QStringList fields = ListFile::splitEntryLine(lines[i], 2);
            if (!fields[1].isEmpty())
                addPictures({fields[1]});
        }
    }
};

// The count need not match the lines that follow: some tests pass 0 and still expect the entries
// to be read.
QByteArray header(int count, int current)
{
    return QByteArray::number(count) + "\r\nBildgruppe\r\n" + QByteArray::number(current) + "\r\n";
}

// Builds a line in the shape the writer produces, so that round trips can be compared byte for
// byte. The key before the first tab is empty; empty keys may repeat without counting as
// duplicates.
QByteArray line(const QByteArray &name, const QByteArray &x = "0")
{
    QByteArray l = "\t" + name + "\tSM06\tInfo\t" + x;
    // Four tabs are there already and the loop adds 27, which makes 31 tabs: the key and 31
    // columns.
    for (int i = 5; i <= 31; ++i)
        l += '\t';
    return l + "\r\n";
}

QByteArray rows(int n)
{
    QByteArray out;
    for (int i = 1; i <= n; ++i)
        out += line("bild" + QByteArray::number(i) + ".jpg");
    return out;
}

}  // namespace

TEST(PictureListFile, FixtureRoundTripsByteForByte)
{
    PictureFolder p;
    const QByteArray original = readBytes(TestSupport::fixture(QStringLiteral("raderuzado/Wallpaper.ini")));
    ASSERT_FALSE(original.isEmpty());
    // Creates the pictures the list names. A missing one would drop its line, and the bytes
    // written below could not match the original.
    p.setIni(original);

    const ReadResult r = readListFile(p.ini(), p.folder());
    ASSERT_EQ(r.status, ReadResult::Status::Ok) << r.error.message().toStdString();
    ASSERT_EQ(r.list.entries.size(), 4);
    EXPECT_TRUE(r.list.loadedCompletely);
    const PictureEntry &first = r.list.entries[0];
    EXPECT_EQ(first.Wallpaper, QStringLiteral("Brücke über die Döllnitz.jpg"));
    // The dash and the quotation marks lie between 0x80 and 0x9F, where Windows-1252 differs from
    // Latin-1. Decoding as Latin-1 would get the umlauts right and still fail here.
    EXPECT_EQ(first.Info, QStringLiteral("Morgens an der Brücke – „Döllnitz“"));
    EXPECT_TRUE(first.checked);
    EXPECT_EQ(first.Fotograf, QStringLiteral("Jörg Weiß"));
    EXPECT_EQ(first.Uhrzeit, QStringLiteral("06:12:40"));
    EXPECT_EQ(r.list.entries[1].Info, QStringLiteral("Eintritt 5 € … ‰ ™"));
    EXPECT_EQ(r.list.entries[1].field(PictureEntry::Column::geoBreite), QStringLiteral("51.1634"));

    ASSERT_TRUE(lvw_WriteData(r.list, p.ini()).ok);
    EXPECT_EQ(readBytes(p.ini()), original);
}

// The window reads its rows straight from the file; they must say what the entries say.
TEST(PictureListFile, RowsReadAsTheEntriesAndWriteTheSameBytes)
{
    // More rows than are read or written in one go, the last one's name outside Windows-1252.
    QByteArray many = header(20000, 1);
    // Rows 0, 3, 6 and so on carry "x", which is not a tick and must come out as "0" in both
    // shapes.
    for (int i = 0; i < 20000; ++i)
        many += line("viele " + QByteArray::number(i) + ".jpg", i % 3 ? "1" : "x");
    // The name is split into two literals because the "d" would otherwise be taken as a further
    // hex digit of \xB3.
    const QByteArray manyUtf8 = "\xEF\xBB\xBF" + many + line("\xC5\x81\xC3\xB3" "dz.jpg");
    const QByteArray files[] = {
        readBytes(TestSupport::fixture(QStringLiteral("raderuzado/Wallpaper.ini"))),
        readBytes(TestSupport::fixture(QStringLiteral("raderuzado/Wallpaper-Normalisieren.ini"))),
        "\xEF\xBB\xBF" + header(2, 1) + line("\xC5\x81\xC3\xB3" "d\xC5\xBA.jpg", "1") + line("b.jpg"),  // UTF-8
        "2\nG\n1\n\ta.jpg\tSM\tI\t1\n\tb.jpg\tSM\tI\r\tx\n",                                      // LF only, then a CR
        header(4, 1) + line("a.jpg") + line("../aussen.jpg", "1") + line("fehlt.jpg") + "k\tk.jpg\r\n",
        header(3, 1) + "k\ta.jpg\r\n" + line("b.jpg") + "k\tc.jpg\r\n",                              // a key twice
        many,
        manyUtf8,
    };
    for (const QByteArray &file : files) {
        PictureFolder p;
        // Pictures for the plain names but "fehlt.jpg".
        writeBytes(p.ini(), file);
        // The body is the file without its byte-order mark, together with the encoding found.
        // Names must be decoded with that encoding, or the pictures created here would not be the
        // ones the list names.
        for (QByteArrayView l : ListFile::splitLines(ListFileCodec::body(file).bytes).mid(3)) {
            const QString name = ListFile::splitEntryLine(l, 2, ListFileCodec::body(file).encoding)[1];
            // A name such as "../aussen.jpg" leads out of the temporary folder, so no picture is
            // made for it. Leaving out "fehlt.jpg" gives both shapes something to report as
            // missing.
            if (isPlainFileName(name) && name != u"fehlt.jpg")
                p.addPictures({name});
        }
        // The entry shape is the reference; the row shape must agree in status, error number,
        // missing names and content.
        const ReadResult entries = readListFile(p.ini(), p.folder());
        const ReadResult rows = readListFile(p.ini(), p.folder(), Shape::Rows);
        EXPECT_EQ(rows.status, entries.status);
        EXPECT_EQ(rows.error.number, entries.error.number);
        EXPECT_EQ(rows.missing, entries.missing);
        EXPECT_EQ(rows.list.kept, entries.list.kept);
        EXPECT_TRUE(rows.list.entries.isEmpty());
        ASSERT_EQ(qsizetype(rows.list.rows.size()), entries.list.entries.size());
        for (size_t i = 0; i < rows.list.rows.size(); ++i) {
            const ListRow &row = rows.list.rows[i];
            EXPECT_EQ(PictureEntry::fromRow(row), entries.list.entries[qsizetype(i)]) << i;
            // The tick is held both as a flag and as the text of column 3, and the two must agree
            // even where the file says "x".
            EXPECT_EQ(row.texts.value(3), row.checked ? QStringLiteral("1") : QStringLiteral("0"));
        }
        // The file that repeats the key "k" fails to load, so the two shapes are compared there
        // only up to the point where reading stopped.
        if (entries.ok()) {
            EXPECT_EQ(encode(rows.list), encode(entries.list));
        }
    }
}

// A large file is read a few megabytes at a time; its lines are the lines of the whole file.
TEST(PictureListFile, ALargeFileReadsTheSameLinesAsAWholeOne)
{
    // 4 << 20 is 4194304 bytes. The cases below reach the seam between two pieces only while this
    // equals the amount the reader takes at a time.
    constexpr qsizetype kPiece = 4 << 20;
    // Appends whole lines until the size is reached, so the result can overshoot by less than one
    // line. Numbering restarts at 0 on each call; the repeated names do no harm because the keys
    // are empty.
    const auto filled = [](QByteArray file, qsizetype size, const QByteArray &end) {
        for (int i = 0; file.size() < size; ++i)
            file += "\tgross " + QByteArray::number(i) + ".jpg\tSM06\tInfo" + end;
        return file;
    };
    // CR LF with its CR the last byte of the first piece.
    QByteArray straddling = filled(header(0, 1), kPiece - 200, "\r\n");
    // "\tlang.jpg\t" is 10 bytes, so filling with kPiece - 11 - size letters ends the text at
    // kPiece - 1 bytes. The CR then has index kPiece - 1, and its LF opens the next piece.
    straddling += "\tlang.jpg\t" + QByteArray(kPiece - 11 - straddling.size(), 'x') + "\r\n";
    EXPECT_EQ(straddling.indexOf('\r', kPiece - 2), kPiece - 1);
    straddling = filled(straddling, kPiece + 5000, "\r\n");
    // Lines ended by LF, and a lone CR far into the file: then CR alone ends lines.
    QByteArray lateCr = filled(header(0, 1).replace("\r\n", "\n"), kPiece + 3000, "\n");
    // With CR alone ending lines, everything up to "spaet.jpg" is the first header line, and
    // "zwei.jpg" and "drei.jpg" are the other two. The entries therefore begin at "vier.jpg",
    // which a reader that settled on LF after the first piece would get wrong.
    lateCr += "\tspaet.jpg\r\tzwei.jpg\r\tdrei.jpg\r\tvier.jpg\n\tfuenf.jpg\r";
    lateCr = filled(lateCr, kPiece + 6000, "\n");
    // One line longer than a piece, after the byte-order mark.
    const QByteArray longLine = filled("\xEF\xBB\xBF" + header(0, 1) + "\tlang.jpg\t" + QByteArray(kPiece + 10, 'y') + "\r\n",
                                       kPiece + 20000, "\r\n");

    for (const QByteArray &file : {straddling, lateCr, longLine}) {
        const ListFileCodec::Body body = ListFileCodec::body(file);
        // The expected fields come from splitting the whole file at once, which knows no pieces.
        QStringList expected;
        for (QByteArrayView l : ListFile::splitLines(body.bytes).mid(3))
            if (!l.isEmpty())
                expected.append(ListFile::splitEntryLine(l, 4, body.encoding).join(u'|'));
        PictureFolder p;
        writeBytes(p.ini(), file);
        for (const Shape shape : {Shape::Entries, Shape::Rows}) {
            // No folder is given, so pictures are not looked up: none exist here, and still all
            // lines must come back.
            const ReadResult r = readListFile(p.ini(), {}, shape);
            ASSERT_EQ(r.status, ReadResult::Status::Ok) << r.error.message().toStdString() << " " << file.size();
            QStringList names;
            // One of the two loops finds nothing to do, depending on the shape. Row texts 0, 1 and
            // 2 stand for Wallpaper, Parameter and Info.
            for (const PictureEntry &e : r.list.entries)
                names.append(QStringList{e.key, e.Wallpaper, e.Parameter, e.Info}.join(u'|'));
            for (const ListRow &row : r.list.rows)
                names.append(QStringList{row.key, row.texts.value(0), row.texts.value(1), row.texts.value(2)}.join(u'|'));
            EXPECT_EQ(names, expected);
            // Two empty lists would also be equal; this makes sure that entries were really
            // compared.
            EXPECT_GT(names.size(), 1);
        }
    }
}

TEST(PictureListFile, ShortLongAndOddLinesAreNormalised)
{
    PictureFolder p;
    p.setIni(readBytes(TestSupport::fixture(QStringLiteral("raderuzado/Wallpaper-Normalisieren.ini"))));
    // The setting "0" selects no row, so the current number comes from the file itself.
    const ReadResult r = lvw_ReadData(p.ini(), p.folder(), QStringLiteral("0"));
    ASSERT_EQ(r.status, ReadResult::Status::Ok) << r.error.message().toStdString();
    EXPECT_EQ(r.headerCount, 12);
    EXPECT_EQ(r.list.Gruppenname, QStringLiteral("Meine Gruppe"));
    ASSERT_TRUE(lvw_WriteData(r.list, p.ini()).ok);
    // The result is held against a second fixture, so a change to the input fixture or to the
    // normalising rules needs a matching change there.
    EXPECT_EQ(readBytes(p.ini()), readBytes(TestSupport::fixture(QStringLiteral("raderuzado/Wallpaper-Normalisieren.erwartet.ini"))));
}

TEST(PictureListFile, OnlyExactlyOneTicksTheRow)
{
    struct Case { QByteArray x; bool ticked; };
    // The text is compared as it stands, without trimming or conversion to a number, so " 1" and
    // "1 " do not tick.
    const Case cases[] = {{"1", true}, {"0", false}, {"2", false}, {" 1", false}, {"", false}, {"1 ", false}};
    for (const Case &c : cases) {
        PictureFolder p;
        p.setIni(header(1, 1) + line("a.jpg", c.x));
        const ReadResult r = readListFile(p.ini(), p.folder());
        ASSERT_EQ(r.list.entries.size(), 1);
        EXPECT_EQ(r.list.entries[0].checked, c.ticked) << c.x.constData();
        EXPECT_EQ(r.list.entries[0].X(), c.ticked ? QStringLiteral("1") : QStringLiteral("0"));
        ASSERT_TRUE(lvw_WriteData(r.list, p.ini()).ok);
        // The original text is not kept: a "2" in the file is written back as "0".
        EXPECT_EQ(readBytes(p.ini()), header(1, 1) + line("a.jpg", c.ticked ? "1" : "0")) << c.x.constData();
    }
}

TEST(PictureListFile, CurrentNumberAfterRead)
{
    // line 3, BildChangeNr, rows -> the selected row
    struct Case { int line3; const char *setting; int rows; int expected; };
    const Case cases[] = {
        {7, "12", 12, 12},  // the setting in range wins
        {7, "13", 12, 7},   // beyond the list: line 3 stays
        {7, "0", 12, 7},
        {0, "13", 12, 1},   // 0 selects the first row
        {15, "13", 12, 12}, // line 3 beyond the list is held at the last row
        {-4, "0", 12, 1},
        {12, "x", 12, 12},
        {5, "3", 0, 5},     // an empty list keeps the number
    };
    for (const Case &c : cases)
        EXPECT_EQ(currentNumberAfterRead(c.line3, QString::fromLatin1(c.setting), c.rows), c.expected)
            << c.line3 << " " << c.setting << " " << c.rows;

    PictureFolder p;
    p.setIni(header(12, 15) + rows(12));
    const ReadResult r = lvw_ReadData(p.ini(), p.folder(), QStringLiteral("13"));
    ASSERT_EQ(r.status, ReadResult::Status::Ok);
    EXPECT_EQ(r.list.AktuelleBildNr, 12);
}

TEST(PictureListFile, FewerThanThreeLinesFailAndAreNeverWrittenOver)
{
    // The last two cases differ only in the final CR LF, which ends the second line and does not
    // begin a third.
    const QByteArray cases[] = {"", "3\r\n", "3\r\nBildgruppe\r\n", "3\r\nBildgruppe"};
    for (const QByteArray &bytes : cases) {
        PictureFolder p;
        writeBytes(p.ini(), bytes);
        const ReadResult r = lvw_ReadData(p.ini(), p.folder(), QStringLiteral("1"));
        EXPECT_EQ(r.status, ReadResult::Status::Failed);
        EXPECT_FALSE(r.list.loadedCompletely);
        EXPECT_EQ(r.error.message(),
                  QStringLiteral("62 Einlesen hinter Dateiende\r\n\r\nLaden Sie den Ordner neu, und klicken Sie danach auf das 2. Icon."));
        const WriteResult w = lvw_WriteData(r.list, p.ini());
        EXPECT_FALSE(w.ok);
        // The refused flag sets this apart from a write that was tried and failed on disk.
        EXPECT_TRUE(w.refused);
        EXPECT_EQ(readBytes(p.ini()), bytes);
    }
}

TEST(PictureListFile, DuplicateKeyKeepsTheRowsBeforeAndTheFileUntouched)
{
    PictureFolder p;
    // mid(1) cuts the empty key's tab from the built line, so that "k1" and its own tab can take
    // its place.
    const QByteArray bytes = header(3, 1) + "k1\t" + line("a.jpg").mid(1) + "k2\t" + line("b.jpg").mid(1) + "k1\t" + line("c.jpg").mid(1);
    p.setIni(bytes);
    const ReadResult r = readListFile(p.ini(), p.folder());
    EXPECT_EQ(r.status, ReadResult::Status::Failed);
    EXPECT_EQ(r.error.number, 35602);
    // The entries before the repeated key stay readable, but writing just these two would lose the
    // third line, hence the refusal below.
    EXPECT_EQ(r.list.entries.size(), 2);
    EXPECT_TRUE(lvw_WriteData(r.list, p.ini()).refused);
    EXPECT_EQ(readBytes(p.ini()), bytes);
}

TEST(PictureListFile, MissingFileGivesAnEmptyListThatMayBeWritten)
{
    PictureFolder p;
    const ReadResult r = lvw_ReadData(p.ini(), p.folder(), QStringLiteral("1"));
    EXPECT_EQ(r.status, ReadResult::Status::FileMissing);
    EXPECT_TRUE(r.list.entries.isEmpty());
    // Unlike a failed read, a missing file leaves nothing to lose, so the list counts as complete
    // and a later save may create the file.
    EXPECT_TRUE(r.list.loadedCompletely);
}

TEST(PictureListFile, FieldBreaksAreWrittenAsBlanks)
{
    PictureFolder p;
    PictureList list;
    // A list built by hand must set this itself; otherwise the writer refuses it.
    list.loadedCompletely = true;
    PictureEntry e;
    e.Wallpaper = QStringLiteral("a.jpg");
    // Each tab, CR or LF becomes one blank, so CR LF leaves two: "eins zwei  drei vier fünf".
    // Written unchanged, the tab would shift the later columns and the breaks would split the
    // entry.
    e.Info = QStringLiteral("eins\tzwei\r\ndrei\rvier\nfünf");
    e.Ort = QStringLiteral("日本");  // outside the code page
    e.Uhrzeit = QStringLiteral("12:00");
    list.entries.append(e);
    list.Gruppenname = QStringLiteral("Grup\r\npe");
    list.AktuelleBildNr = 1;
    ASSERT_TRUE(lvw_WriteData(list, p.ini()).ok);

    // A text outside Windows-1252 makes the whole file UTF-8 after its mark.
    const QByteArray bytes = readBytes(p.ini());
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF" "1\r\nGrup  pe\r\n1\r\n"));
    const QList<QByteArrayView> lines = ListFile::splitLines(bytes);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[3].count('\t'), 31);
    EXPECT_TRUE(lines[3].toByteArray().contains("eins zwei  drei vier f\xC3\xBCnf"));
    EXPECT_TRUE(lines[3].toByteArray().contains(QByteArray(QByteArray("\t") + QStringLiteral("日本").toUtf8() + "\t")));

    // Without the picture the reader would leave the entry out.
    p.addPictures({QStringLiteral("a.jpg")});
    const ReadResult r = readListFile(p.ini(), p.folder());
    ASSERT_EQ(r.list.entries.size(), 1);
    // Uhrzeit is the last column, so finding it in place shows that no field before it was
    // shifted.
    EXPECT_EQ(r.list.entries[0].Uhrzeit, QStringLiteral("12:00"));
    EXPECT_EQ(r.list.entries[0].Ort, QStringLiteral("日本"));
}

TEST(PictureListFile, UndefinedCodePageBytesSurvive)
{
    PictureFolder p;
    // Windows-1252 assigns no character to the first five bytes; 0x80 is the euro sign. Decoding
    // must keep the five apart, or writing could not restore them.
    const QByteArray bytes = header(1, 1) + line("a.jpg").replace("Info", "\x81\x8D\x8F\x90\x9D\x80");
    p.setIni(bytes);
    const ReadResult r = readListFile(p.ini(), p.folder());
    ASSERT_EQ(r.list.entries.size(), 1);
    ASSERT_TRUE(lvw_WriteData(r.list, p.ini()).ok);
    EXPECT_EQ(readBytes(p.ini()), bytes);
}

TEST(PictureListFile, MissingPicturesAreLeftOutAndNamed)
{
    PictureFolder p;
    // Written directly and not through setIni, which would create the very pictures that have to
    // be missing.
    writeBytes(p.ini(), header(5, 1) + line("da.jpg") + line("weg.jpg") + line(".versteckt.jpg") + line("ordner.jpg") + line("auch weg.jpg"));
    p.addPictures({QStringLiteral("da.jpg"), QStringLiteral(".versteckt.jpg")});
    // A folder with the right name is no picture, so its entry counts as missing.
    QDir(p.folder()).mkdir(QStringLiteral("ordner.jpg"));

    const ReadResult r = readListFile(p.ini(), p.folder());
    ASSERT_EQ(r.status, ReadResult::Status::Ok);
    ASSERT_EQ(r.list.entries.size(), 2);
    EXPECT_EQ(r.list.entries[1].Wallpaper, QStringLiteral(".versteckt.jpg"));  // hidden files count
    // The names keep the order of the lines in the file.
    EXPECT_EQ(r.missing, (QStringList{QStringLiteral("weg.jpg"), QStringLiteral("ordner.jpg"), QStringLiteral("auch weg.jpg")}));
    EXPECT_EQ(missingPicturesMessage(r.missing, QStringLiteral("/bilder/")),
              QStringLiteral("3 Wallpaper im Ordnerpfad nicht gefunden:\r\n\r\n/bilder/\r\n\r\nweg.jpg\r\nordner.jpg\r\nauch weg.jpg\r\n"));
}

TEST(PictureListFile, MissingReportOncePerRunAndRewriteOnlyOnPicturesTab)
{
    ReadResult r;
    r.status = ReadResult::Status::Ok;
    r.missing = {QStringLiteral("weg.jpg")};
    // The caller owns this flag and passes it to each call; once it is set, no further report is
    // shown.
    bool reported = false;
    MissingReport m = missingReport(r, reported, false);
    EXPECT_TRUE(m.show);
    EXPECT_FALSE(m.rewrite);
    EXPECT_TRUE(reported);
    // The report was already used up while the tab was not open, so opening the tab later triggers
    // neither message nor rewrite.
    m = missingReport(r, reported, true);
    EXPECT_FALSE(m.show);
    EXPECT_FALSE(m.rewrite);

    reported = false;
    m = missingReport(r, reported, true);
    EXPECT_TRUE(m.show && m.rewrite);

    r.status = ReadResult::Status::Failed;
    reported = false;
    EXPECT_FALSE(missingReport(r, reported, true).show);
    // A failed read leaves the flag alone, so the next good read can still report.
    EXPECT_FALSE(reported);
}

TEST(PictureListFile, RewriteWithoutMissingKeepsTheOldFileAsBackup)
{
    PictureFolder p;
    const QByteArray old = header(2, 1) + line("da.jpg") + line("weg.jpg");
    writeBytes(p.ini(), old);
    p.addPictures({QStringLiteral("da.jpg")});
    const ReadResult r = lvw_ReadData(p.ini(), p.folder(), QStringLiteral("1"));
    ASSERT_EQ(r.missing.size(), 1);

    // The list no longer holds the missing entry, so writing it drops the line and lowers the
    // count from 2 to 1. The backup has to be taken first, while the file still has the old bytes.
    ASSERT_TRUE(rewriteWithoutMissing(r.list, p.folder()).ok);
    EXPECT_EQ(readBytes(p.backup()), old);
    EXPECT_EQ(readBytes(p.ini()), header(1, 1) + line("da.jpg"));
}

TEST(PictureListFile, RewriteWritesNothingWhenTheBackupFails)
{
    PictureFolder p;
    const QByteArray old = header(2, 1) + line("da.jpg") + line("weg.jpg");
    writeBytes(p.ini(), old);
    p.addPictures({QStringLiteral("da.jpg")});
    const ReadResult r = readListFile(p.ini(), p.folder());
    QDir(p.folder()).mkdir(BackupName);  // a folder where the backup should go

    // The backup is a condition for the write: if the write went ahead without it, the dropped
    // line would be left in neither file.
    const WriteResult w = rewriteWithoutMissing(r.list, p.folder());
    EXPECT_FALSE(w.ok);
    EXPECT_EQ(readBytes(p.ini()), old);
}

TEST(PictureListFile, BackupSaysWhatHappened)
{
    PictureFolder p;
    writeBytes(p.backup(), "alte Kopie");
    BackupResult b = KopieWallpaperINI(p.folder());
    EXPECT_EQ(b.outcome, BackupResult::Outcome::NoSource);
    EXPECT_EQ(readBytes(p.backup()), QByteArray("alte Kopie"));  // nothing to copy: the old backup stays
    EXPECT_FALSE(b.notice(p.folder()).contains(QStringLiteral("kopiert nach")));

    writeBytes(p.ini(), header(0, 1));
    b = KopieWallpaperINI(p.folder());
    EXPECT_EQ(b.outcome, BackupResult::Outcome::Copied);
    // An existing backup is replaced, so "alte Kopie" is gone.
    EXPECT_EQ(readBytes(p.backup()), header(0, 1));
    EXPECT_EQ(b.notice(QStringLiteral("/bilder/")), QStringLiteral("/bilder/\r\nWallpaper.ini kopiert nach Wallpaper - Kopie.ini"));

    // The backup file has to go first, because a folder cannot be created under a name that is
    // taken.
    QFile::remove(p.backup());
    QDir(p.folder()).mkdir(BackupName);
    b = KopieWallpaperINI(p.folder());
    EXPECT_EQ(b.outcome, BackupResult::Outcome::Failed);
    EXPECT_FALSE(b.error.isEmpty());
}

TEST(PictureListFile, WriteFailureIsReported)
{
    PictureFolder p;
    PictureList list;
    list.loadedCompletely = true;
    list.entries.append(PictureEntry{});
    // The list counts as loaded, so the write gets past the refusal and fails at the folder that
    // does not exist.
    const WriteResult w = lvw_WriteData(list, p.folder() + QStringLiteral("fehlt/") + FileName);
    EXPECT_FALSE(w.ok);
    EXPECT_FALSE(w.refused);
    EXPECT_TRUE(w.error.message().startsWith(QStringLiteral("75 ")));
}

TEST(PictureListFile, MissingPicturesInALongList)
{
    // A long list asks the folder for all its names at once; the answer must be the same.
    PictureFolder p;
    QByteArray bytes = header(0, 1);
    QStringList present;
    // Of the numbers 0 to 299, the 100 divisible by 3 get no picture and the other 200 do.
    for (int i = 0; i < 300; ++i) {
        const QByteArray name = "bild" + QByteArray::number(i) + ".jpg";
        bytes += line(name);
        if (i % 3 != 0)
            present.append(QString::fromLatin1(name));
    }
    bytes += line(".versteckt.jpg") + line("ordner.jpg") + line("verweis.jpg") + line("toter verweis.jpg") + line("B\xFCro.jpg");
    writeBytes(p.ini(), bytes);
    p.addPictures(present);
    p.addPictures({QStringLiteral(".versteckt.jpg"), QStringLiteral("Büro.jpg")});
    QDir(p.folder()).mkdir(QStringLiteral("ordner.jpg"));
    // A link counts as a picture when its target exists. "bild1.jpg" was created, since 1 is not
    // divisible by 3, while "fehlt.jpg" never was, so the second link is dead.
    QFile::link(p.folder() + QStringLiteral("bild1.jpg"), p.folder() + QStringLiteral("verweis.jpg"));
    QFile::link(p.folder() + QStringLiteral("fehlt.jpg"), p.folder() + QStringLiteral("toter verweis.jpg"));

    const ReadResult r = readListFile(p.ini(), p.folder());
    ASSERT_EQ(r.status, ReadResult::Status::Ok);
    // The three extra entries are the hidden file, the working link and "Büro.jpg"; the two extra
    // missing names are the folder and the dead link.
    EXPECT_EQ(r.list.entries.size(), 200 + 3);
    EXPECT_EQ(r.missing.size(), 100 + 2);
    EXPECT_TRUE(r.missing.contains(QStringLiteral("ordner.jpg")));
    EXPECT_TRUE(r.missing.contains(QStringLiteral("toter verweis.jpg")));
    EXPECT_EQ(r.list.entries.last().Wallpaper, QStringLiteral("Büro.jpg"));
}

TEST(PictureListFile, AListThatWasNeverLoadedIsNotWritten)
{
    // A start that fails before the list is read must not leave an empty file behind.
    PictureFolder p;
    const QByteArray old = header(1, 1) + line("da.jpg");
    writeBytes(p.ini(), old);
    // A default-built list counts as not loaded, so it is refused although it holds no error.
    const WriteResult w = lvw_WriteData(PictureList{}, p.ini());
    EXPECT_TRUE(w.refused);
    EXPECT_EQ(readBytes(p.ini()), old);
}
