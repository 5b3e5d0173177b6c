/*
 * Follows an ExifTool report from the command line to the rows read back. The tests cover the
 * names of text and part files, the argument list, the swap of a finished part file for the old
 * report, and the recognition of reports. On the reading side they cover decoding, repair of
 * misread characters, splitting into label and value, and the key labels. One test runs the real
 * ExifTool when it is installed; the others work on strings and temporary files.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/core/ExifToolText.h"
#include "platform/Cp1252.h"
#include "TestSupport.h"

using ExifToolText::Row;

TEST(ExifToolText, TextFileNameReplacesTheExtensionFromTheLastDot)
{
    struct Case { const char *picture; const char *text; };
    // A dot counts only within the file name: "/Fo.tos/README" gains an extension and keeps its
    // folder. Of several dots the last one decides, so "a.b.jpg" becomes "a.b.txt".
    const Case cases[] = {
        {"/Fotos/Abend.jpg", "/Fotos/Abend.txt"},
        {"/Fotos/Abend.jpeg", "/Fotos/Abend.txt"},
        {"/Fotos/Abend.HEIF", "/Fotos/Abend.txt"},
        {"/Fotos/a.b.jpg", "/Fotos/a.b.txt"},
        {"/Fotos/README", "/Fotos/README.txt"},
        {"/Fo.tos/README", "/Fo.tos/README.txt"},
        {"/Fotos/Urlaub 2023/IMG_0815.jpg", "/Fotos/Urlaub 2023/IMG_0815.txt"},
        {"abc", "abc.txt"},
        {"/Fotos/notes.txt", "/Fotos/notes.txt"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ExifToolText::textFileName(QString::fromUtf8(c.picture)), QString::fromUtf8(c.text)) << c.picture;
    // The folder may come with or without a trailing slash; the result must hold exactly one.
    EXPECT_EQ(ExifToolText::textFileNameIn(QStringLiteral("/tmp/x"), QStringLiteral("/Fotos/a.b.jpeg")),
              QStringLiteral("/tmp/x/a.b.txt"));
    EXPECT_EQ(ExifToolText::textFileNameIn(QStringLiteral("/tmp/x/"), QStringLiteral("/Fotos/README")),
              QStringLiteral("/tmp/x/README.txt"));
}

TEST(ExifToolText, SplitsAtTheFirstColonAndKeepsBlanks)
{
    // The value contains colons of its own, so splitting at any colon but the first would cut the
    // date. The padding before the colon stays in the label, and callers trim it with trimBlanks
    // when they need the bare name.
    const Row date = ExifToolText::splitLine(QStringLiteral("Date/Time Original              : 2021:07:14 18:30:05"));
    EXPECT_EQ(date.label, QStringLiteral("Date/Time Original              "));
    EXPECT_EQ(date.value, QStringLiteral(" 2021:07:14 18:30:05"));
    EXPECT_FALSE(date.header);

    const Row tight = ExifToolText::splitLine(QStringLiteral("Datum/Uhrzeit des letzten Dateizugriffs: 2026:12:17"));
    EXPECT_EQ(tight.label, QStringLiteral("Datum/Uhrzeit des letzten Dateizugriffs"));
    EXPECT_EQ(tight.value, QStringLiteral(" 2026:12:17"));

    const Row header = ExifToolText::splitLine(QStringLiteral("---- Composite ----"));
    EXPECT_TRUE(header.header);
    // QString's == treats null and empty strings alike, so this asks for an empty label without
    // fixing which of the two it is.
    EXPECT_EQ(header.label, QString());
    EXPECT_EQ(header.value, QStringLiteral("---- Composite ----"));
    EXPECT_EQ(ExifToolText::groupHeader(u"Composite"), header.value);
}

TEST(ExifToolText, RepairTableHasItsFiftySevenRowsInOrder)
{
    const auto table = ExifToolText::sonderzeichenTabelle();
    ASSERT_EQ(table.size(), 57u);
    EXPECT_EQ(table[0].sequence, QString::fromUtf16(u"\u00C3\u0153"));
    // Rows 16 and 23 share a sequence, as do 17 and 24. Moving the table into a map keyed by the
    // sequence would lose these rows and break the count of 57.
    EXPECT_EQ(table[23].sequence, table[16].sequence);  // the repeated "Â²"
    EXPECT_EQ(table[24].sequence, table[17].sequence);
    EXPECT_EQ(table[42].sequence, QString::fromUtf16(u"\u00C3\u00A2\u20AC\u00C2\u201C"));
    EXPECT_EQ(table[56].replacement, QString::fromUtf16(u"\u2019"));
}

// The characters the table exists for: written as UTF-8 by ExifTool, misread one byte
// a character, repaired back.
TEST(ExifToolText, RepairRestoresUtf8ReadAsWindows1252)
{
    const QString chars = QStringLiteral("ÜüÄäÖöß€°§²³µ»«´¹·©®¼½¾¦è¯±£–„“‘…‚’");
    for (QChar c : chars) {
        // Each character becomes two or three UTF-8 bytes, and each byte is then read as one
        // character. "Ü" is C3 9C and turns into "Ã" and "œ", the pair in row 0 of the table.
        const QString misread = Cp1252::decode(QString(c).toUtf8());
        // Without this check a character that survives the misreading unchanged would pass the
        // test and prove nothing about repair.
        ASSERT_NE(misread, QString(c));
        EXPECT_EQ(ExifToolText::repair(misread), QString(c)) << QString(c).toStdString();
    }
    // A hex escape swallows every hex digit after it. The "t" ends \xA4 here; a following letter
    // from a to f would need the literal to be split.
    EXPECT_EQ(ExifToolText::repair(Cp1252::decode(QByteArray("Ger\xC3\xA4tehersteller"))),
              QStringLiteral("Gerätehersteller"));
}

TEST(ExifToolText, RepairEdgeCases)
{
    struct Case { QString in; QString out; };
    // In the first row "&#339;" stands for "œ", which only together with the "Ã" before it forms
    // the misread "Ü". Entities therefore have to be resolved before the table is applied. The
    // last three rows must come back unchanged.
    const Case cases[] = {
        {QStringLiteral("&lt;a&gt; &#8364; Ã&#339;"), QStringLiteral("<a> € Ü")},
        {QString::fromUtf16(u"\u00C2\u00C2\u00B2"), QStringLiteral("²")},      // doubled Â
        {QString::fromUtf16(u"\u00C3\u00A2\u20AC\u00C2\u201C"), QStringLiteral("–")},
        {QStringLiteral("Ã§"), QStringLiteral("Ã§")},                            // not in the table
        {QStringLiteral("ã¤"), QStringLiteral("ã¤")},                            // case-sensitive
        {QStringLiteral("Straße 1:2"), QStringLiteral("Straße 1:2")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ExifToolText::repair(c.in), c.out) << c.in.toStdString();
}

TEST(ExifToolText, DecodesUtf8AndFallsBackToWindows1252)
{
    EXPECT_EQ(ExifToolText::decode(QByteArray("Stadt/Ort : K\xC3\xB6ln \xC3\xA7")), QStringLiteral("Stadt/Ort : Köln ç"));
    // The three bytes in front are the UTF-8 byte order mark, which must not become part of the
    // first label.
    EXPECT_EQ(ExifToolText::decode(QByteArray("\xEF\xBB\xBFMake: x")), QStringLiteral("Make: x"));
    // F6 followed by "l" is not valid UTF-8, so the whole text is read as Windows-1252. Byte 80
    // tells that code page from Latin-1, where it would be a control character and not the euro
    // sign.
    EXPECT_EQ(ExifToolText::decode(QByteArray("K\xF6ln \x80")), QStringLiteral("Köln €"));
}

TEST(ExifToolText, ReadsAFileRowByRow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("IMG.txt"));
    // The text mixes both kinds of line end and holds an empty line. That makes six rows: the
    // empty line counts, and the final line feed does not start a seventh.
    TestSupport::writeBytes(path, QByteArray("---- IFD0 ----\r\n"
                                             "Ger\xC3\xA4tehersteller                : Canon\r\n"
                                             "Modify Date : 2021:07:14 18:30:05\n"
                                             "\n"
                                             "---- XMP-dc ----\n"
                                             "Title                           : a &lt;b&gt;\n"));
    const auto r = ExifToolText::read(path);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    ASSERT_EQ(r.rows.size(), 6);
    EXPECT_TRUE(r.rows[0].header);
    EXPECT_EQ(r.rows[0].value, QStringLiteral("---- IFD0 ----"));
    EXPECT_EQ(r.rows[1].label, QStringLiteral("Gerätehersteller                "));
    // The row keeps the padding that lines up the report; trimming is left to the reader of the
    // row.
    EXPECT_EQ(ExifToolText::trimBlanks(r.rows[1].label), QStringLiteral("Gerätehersteller"));
    EXPECT_EQ(r.rows[1].value, QStringLiteral(" Canon"));
    EXPECT_EQ(r.rows[2].value, QStringLiteral(" 2021:07:14 18:30:05"));
    // The empty line keeps its place, so row numbers agree with the lines of the file.
    EXPECT_EQ(r.rows[3].value, QString());
    // Entities are already resolved in the rows returned by read, so callers need no repair of
    // their own.
    EXPECT_EQ(r.rows[5].value, QStringLiteral(" a <b>"));

    const auto missing = ExifToolText::read(dir.filePath(QStringLiteral("none.txt")));
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.error.isEmpty());
}

TEST(ExifToolText, TrimBlanksRemovesBlanksOnly)
{
    EXPECT_EQ(ExifToolText::trimBlanks(u"  Make   "), QStringLiteral("Make"));
    // QString::trimmed would also remove the tab, so it is no substitute for this function.
    EXPECT_EQ(ExifToolText::trimBlanks(u"\tMake"), QStringLiteral("\tMake"));
    EXPECT_EQ(ExifToolText::trimBlanks(u"   "), QString());
}

TEST(ExifToolText, LanguageCodes)
{
    struct Case { const char *code; bool ok; };
    // Accepted are two ASCII letters, alone or followed by "_" or "-" and two more. "-k" has to be
    // refused because it reads as an option on a command line, and "ü1" shows that letters beyond
    // ASCII do not count.
    const Case cases[] = {
        {"de", true}, {"en", true}, {"zh_CN", true}, {"en-GB", true}, {"cs", true},
        {"", false}, {"d", false}, {"deu", false}, {"de-", false}, {"de_C", false},
        {"-k", false}, {"d1", false}, {"de;rm", false}, {"de CH", false}, {"ü1", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ExifToolText::isLanguageCode(QString::fromUtf8(c.code)), c.ok) << c.code;
    const QStringList codes = ExifToolText::languageCodes();
    ASSERT_EQ(codes.size(), 15);
    EXPECT_EQ(codes.first(), QStringLiteral("de"));
    EXPECT_EQ(codes.last(), QStringLiteral("zh"));
    // The offered codes must pass the same check as a code from elsewhere, or a listed language
    // would be rejected.
    for (const QString &c : codes)
        EXPECT_TRUE(ExifToolText::isLanguageCode(c));
}

TEST(ExifToolText, ArgumentListOfAReportRun)
{
    // The arguments form a list, so the blanks inside the path and at its end need no quoting and
    // must not be trimmed.
    EXPECT_EQ(ExifToolText::arguments(QStringLiteral("de"), QStringLiteral("/Fotos/Urlaub 2023/a b.jpg ")),
              (QStringList{"-lang", "de", "-a", "-u", "-g1", "-w!", "txt", "/Fotos/Urlaub 2023/a b.jpg "}));
    EXPECT_EQ(ExifToolText::arguments(QStringLiteral("en"), QStringLiteral("/F/-x.jpg"), true,
                                      QStringLiteral("%d.%f.txt.abc.part")),
              (QStringList{"-lang", "en", "-a", "-u", "-g1", "-k", "-w!", "%d.%f.txt.abc.part", "/F/-x.jpg"}));
    // A relative name starting with a hyphen would be taken for an option. It is made absolute
    // against the current folder, which puts a slash or drive in front.
    const QStringList relative = ExifToolText::arguments(QStringLiteral("de"), QStringLiteral("-x.jpg"));
    EXPECT_EQ(relative.last(), QDir::current().absoluteFilePath(QStringLiteral("-x.jpg")));
}

// The name ExifTool gives its output, for an extension and for a name format; "%" in a
// picture's own name is no code.
TEST(ExifToolText, OutputFileIsTheNameExifToolWrites)
{
    struct Case {
        const char *target;
        const char *picture;
        const char *file;
    };
    // A target without "%" is an extension that replaces the picture's own. With codes it is a
    // name format, where %d gives the folder with its slash and %f the name without extension. For
    // "/F/%f.jpg" the result is "/F/.%f.txt.x1.part": text that was put in is not expanded again.
    const Case cases[] = {
        {"txt", "/F/Abend.jpeg", "/F/Abend.txt"},
        {"txt", "/F/README", "/F/README.txt"},
        {"txt", "/F/a.b.c", "/F/a.b.txt"},
        {"%d.%f.txt.x1.part", "/F/100%d Urlaub/a.b.jpg", "/F/100%d Urlaub/.a.b.txt.x1.part"},
        {"%d.%f.txt.x1.part", "/F/%f.jpg", "/F/.%f.txt.x1.part"},
        {"/tmp/t/.%f.txt.x1.part", "/F/README", "/tmp/t/.README.txt.x1.part"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ExifToolText::outputFile(QString::fromUtf8(c.target), QString::fromUtf8(c.picture)),
                  QString::fromUtf8(c.file))
            << c.target << " " << c.picture;
    for (const char *picture : {"/F/Abend.jpeg", "/F/README", "/F/a.b.c", "/F/.hidden"}) {
        const ExifToolText::PartFile part = ExifToolText::partFile(QString::fromUtf8(picture));
        // Without a second argument the part file lies in the picture's folder, so swapping it in
        // for the text file stays on one file system.
        EXPECT_EQ(QFileInfo(part.path).absolutePath(), QStringLiteral("/F"));
        EXPECT_EQ(QFileInfo(part.path).fileName().left(1), QStringLiteral("."));
        // The part name is a dot, the name of the final text file and a further ending. This ties
        // a leftover part file to its report.
        EXPECT_TRUE(part.path.startsWith(QFileInfo(ExifToolText::textFileName(QString::fromUtf8(picture)))
                                             .absolutePath() + QStringLiteral("/.")
                                         + QFileInfo(ExifToolText::textFileName(QString::fromUtf8(picture))).fileName()))
            << picture;
    }
    // ExifTool would read the "%d" in the given folder as a code, so no usable format exists; the
    // empty target tells the caller so.
    EXPECT_TRUE(ExifToolText::partFile(QStringLiteral("/F/a.jpg"), QStringLiteral("/tmp/100%d")).target.isEmpty());
    // Two calls for the same picture must differ, or two runs at the same time would write into
    // one part file.
    EXPECT_NE(ExifToolText::partFile(QStringLiteral("/F/a.jpg")).target,
              ExifToolText::partFile(QStringLiteral("/F/a.jpg")).target);
}

// The real ExifTool writes the part file where outputFile says, also in a folder whose
// name holds what ExifTool would read as a code.
TEST(ExifToolText, RealExifToolWritesThePartFile)
{
    const QString exiftool = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
    if (exiftool.isEmpty())
        GTEST_SKIP() << "exiftool is not installed";
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("100%d %f"));
    // Both the folder and the picture test the naming: the folder holds two codes, and the second
    // dot in "Abend.1.jpeg" must not shorten the name to "Abend".
    const QString picture = dir.filePath(QStringLiteral("100%d %f/Abend.1.jpeg"));
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture, "JPG"));
    const ExifToolText::PartFile part = ExifToolText::partFile(picture);
    QProcess run;
    run.start(exiftool, ExifToolText::arguments(QStringLiteral("en"), picture, false, part.target));
    // Also false when the process could not be started, so the exit code is read only after a run
    // that ended within 30 seconds.
    ASSERT_TRUE(run.waitForFinished(30000));
    ASSERT_EQ(run.exitCode(), 0);
    ASSERT_TRUE(QFile::exists(part.path));
    const QString text = ExifToolText::textFileName(picture);
    EXPECT_TRUE(ExifToolText::finishReport(part.path, text, true));
    EXPECT_TRUE(ExifToolText::looksLikeReport(text));
    // Part files begin with a dot, so a leftover one would show up only because hidden files are
    // listed too.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("100%d %f"))).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"Abend.1.jpeg", "Abend.1.txt"}));
}

TEST(ExifToolText, OnlyAWholeReportReplacesTheTextFile)
{
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("a.txt"));
    const QString part = dir.filePath(QStringLiteral(".a.txt.x.part"));
    TestSupport::writeBytes(text, "old");
    TestSupport::writeBytes(part, "new");
    // The flag tells whether the run succeeded. With false even a part file that has content must
    // not replace the old report.
    EXPECT_FALSE(ExifToolText::finishReport(part, text, false));
    TestSupport::writeBytes(part, "");
    // The run counts as successful this time, but an empty part file is no report. It is removed
    // and the text file still holds "old".
    EXPECT_FALSE(ExifToolText::finishReport(part, text, true));
    EXPECT_FALSE(QFile::exists(part));
    EXPECT_EQ(TestSupport::readBytes(text), QByteArray("old"));
    TestSupport::writeBytes(part, "new");
    EXPECT_TRUE(ExifToolText::finishReport(part, text, true));
    EXPECT_FALSE(QFile::exists(part));
    EXPECT_EQ(TestSupport::readBytes(text), QByteArray("new"));

    EXPECT_TRUE(ExifToolText::isUsableReport(text));
    TestSupport::writeBytes(text, "");
    EXPECT_FALSE(ExifToolText::isUsableReport(text));
    // A folder exists too, so a test for existence alone would not be enough; neither a folder nor
    // an empty name counts as a report.
    EXPECT_FALSE(ExifToolText::isUsableReport(dir.path()));
    EXPECT_FALSE(ExifToolText::isUsableReport(QString()));
}

TEST(ExifToolText, ReportsAreRecognisedByTheirFirstGroupHeader)
{
    struct Case {
        QByteArray text;
        bool report;
    };
    // The header has to be the first line, with only a byte order mark allowed before it, so a
    // user's own text that mentions a header further down is not taken for a report. A header
    // without a line end is refused as well.
    const Case cases[] = {
        {"---- ExifTool ----\r\nExifTool Version Number : 12.57\r\n", true},
        {"\xEF\xBB\xBF---- IFD0 ----\nMake : Canon\n", true},
        {"Einkaufen: Brot\r\n---- IFD0 ----\r\n", false},
        {"---- IFD0 ----", false},
        {"", false},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        const QString path = dir.filePath(QStringLiteral("r.txt"));
        TestSupport::writeBytes(path, c.text);
        EXPECT_EQ(ExifToolText::looksLikeReport(path), c.report) << c.text.constData();
    }
    EXPECT_FALSE(ExifToolText::looksLikeReport(dir.path()));
}

// A report far beyond any picture's (one line of 20 MB) is refused before it is decoded.
TEST(ExifToolText, AHugeReportIsNotRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.txt"));
    {
        // The inner block closes the file at its end, which flushes the buffered data before read
        // opens it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Twenty blocks of 1 MiB follow "Make : " without any line end, so a limit on the number
        // of rows would not catch this file.
        const QByteArray block(1024 * 1024, 'x');
        f.write("Make : ");
        for (int i = 0; i < 20; ++i)
            f.write(block);
    }
    const ExifToolText::ReadResult r = ExifToolText::read(path);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.rows.isEmpty());
    EXPECT_FALSE(r.error.isEmpty());
}

// The key labels are one table; a program's additions go where its report shows them.
TEST(ExifToolText, KeyLabelsAndTheirAdditions)
{
    const QStringList &base = ExifToolText::keyLabels();
    EXPECT_EQ(base.size(), 54);
    // A set drops duplicates, so equal sizes prove that no label occurs twice.
    EXPECT_EQ(QSet<QString>(base.cbegin(), base.cend()).size(), base.size());

    // With an anchor label the additions go directly behind it; without one they are appended,
    // starting at index 54.
    const QStringList withSoftware = ExifToolText::keyLabelsWith({QStringLiteral("Software")}, u"Make");
    EXPECT_EQ(withSoftware.size(), 55);
    EXPECT_EQ(withSoftware.indexOf(QStringLiteral("Software")), base.indexOf(QStringLiteral("Make")) + 1);
    const QStringList atEnd = ExifToolText::keyLabelsWith({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(atEnd.mid(54), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

    const QSet<QString> set(base.cbegin(), base.cend());
    const struct
    {
        const char16_t *label;
        bool key;
    } cases[] = {
        {u"  Make   ", true}, {u"Gerätehersteller", true}, {u"make", false}, {u"", false}, {u"Software", false},
    };
    // The label is looked up without its surrounding blanks, so the padded form from a report row
    // matches. Case still matters: "make" is not found.
    for (const auto &c : cases)
        EXPECT_EQ(ExifToolText::isKeyLabel(QStringView(c.label), set), c.key) << QString::fromUtf16(c.label).toStdString();
}
