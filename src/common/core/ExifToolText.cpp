/*
 * Turns ExifTool's text output into label and value rows, and names, checks and replaces the files
 * that hold it. Reading goes from raw bytes through decode() to parse(), which splits the lines
 * and repairs their characters; groupsOf() can then tell which group each row falls under. For a
 * new report, partFile() picks a temporary name, arguments() puts it on the command line, and
 * finishReport() moves the result into place or deletes it. outputFile() follows the same naming
 * rules as the tool, so the path checked after a run is the one written.
 */
#include "common/core/ExifToolText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <array>
#include <cstdio>

#include "platform/Cp1252.h"
#include "platform/TextFile.h"

namespace ExifToolText {

namespace {

// Code points as in the table of misread sequences; u"" literals keep them exact
// whatever the editor does to the characters.
const std::array<Replacement, 57> &table()
{
    // The first entry shows the pattern: "Ü" is C3 9C in UTF-8, and Windows-1252 reads these bytes
    // as U+00C3 and U+0153. The order matters, because a later entry works on what earlier ones
    // left: U+00C2 U+00E2 U+201A U+00AC first becomes U+00C2 U+20AC, and the next entry then drops
    // the U+00C2.
    static const std::array<Replacement, 57> t = {{
        {QString::fromUtf16(u"\u00C3\u0153"), QString::fromUtf16(u"\u00DC")},
        {QString::fromUtf16(u"\u00C3&#339;"), QString::fromUtf16(u"\u00DC")},
        {QString::fromUtf16(u"\u00C3\u00BC"), QString::fromUtf16(u"\u00FC")},
        {QString::fromUtf16(u"\u00C3\u201E"), QString::fromUtf16(u"\u00C4")},
        {QString::fromUtf16(u"\u00C3&#8222;"), QString::fromUtf16(u"\u00C4")},
        {QString::fromUtf16(u"\u00C3\u00A4"), QString::fromUtf16(u"\u00E4")},
        {QString::fromUtf16(u"\u00C3\u2013"), QString::fromUtf16(u"\u00D6")},
        {QString::fromUtf16(u"\u00C3&#8211;"), QString::fromUtf16(u"\u00D6")},
        {QString::fromUtf16(u"\u00C3\u00B6"), QString::fromUtf16(u"\u00F6")},
        {QString::fromUtf16(u"\u00C3\u0178"), QString::fromUtf16(u"\u00DF")},
        {QString::fromUtf16(u"\u00C3&#376;"), QString::fromUtf16(u"\u00DF")},
        {QString::fromUtf16(u"\u00E2\u201A\u00AC"), QString::fromUtf16(u"\u20AC")},
        {QString::fromUtf16(u"\u00C2\u20AC"), QString::fromUtf16(u"\u20AC")},
        {QString::fromUtf16(u"&#8364;"), QString::fromUtf16(u"\u20AC")},
        {QString::fromUtf16(u"\u00C2\u00B0"), QString::fromUtf16(u"\u00B0")},
        {QString::fromUtf16(u"\u00C2\u00A7"), QString::fromUtf16(u"\u00A7")},
        {QString::fromUtf16(u"\u00C2\u00B2"), QString::fromUtf16(u"\u00B2")},
        {QString::fromUtf16(u"\u00C2\u00B3"), QString::fromUtf16(u"\u00B3")},
        {QString::fromUtf16(u"\u00C2\u00B5"), QString::fromUtf16(u"\u00B5")},
        {QString::fromUtf16(u"\u00C2\u00BB"), QString::fromUtf16(u"\u00BB")},
        {QString::fromUtf16(u"\u00C2\u00AB"), QString::fromUtf16(u"\u00AB")},
        {QString::fromUtf16(u"\u00C2\u00B4"), QString::fromUtf16(u"\u00B4")},
        {QString::fromUtf16(u"\u00C2\u00B9"), QString::fromUtf16(u"\u00B9")},
        // Again: a doubled "Â" before "²" or "³" leaves one behind after the first pass.
        {QString::fromUtf16(u"\u00C2\u00B2"), QString::fromUtf16(u"\u00B2")},
        {QString::fromUtf16(u"\u00C2\u00B3"), QString::fromUtf16(u"\u00B3")},
        {QStringLiteral("&lt;"), QStringLiteral("<")},
        {QStringLiteral("&gt;"), QStringLiteral(">")},
        {QString::fromUtf16(u"\u00C2\u2022"), QString::fromUtf16(u"\u2022")},
        {QString::fromUtf16(u"\u00C2\u00B7"), QString::fromUtf16(u"\u00B7")},
        {QString::fromUtf16(u"\u00C2\u00A9"), QString::fromUtf16(u"\u00A9")},
        {QString::fromUtf16(u"\u00C2\u00AE"), QString::fromUtf16(u"\u00AE")},
        {QString::fromUtf16(u"\u00C2\u00BC"), QString::fromUtf16(u"\u00BC")},
        {QString::fromUtf16(u"\u00C2\u00BD"), QString::fromUtf16(u"\u00BD")},
        {QString::fromUtf16(u"\u00C2\u00BE"), QString::fromUtf16(u"\u00BE")},
        {QString::fromUtf16(u"\u00C2\u203A"), QString::fromUtf16(u"\u203A")},
        {QString::fromUtf16(u"\u00C2\u2039"), QString::fromUtf16(u"\u2039")},
        {QString::fromUtf16(u"\u00C2\u02C6"), QString::fromUtf16(u"\u02C6")},
        {QString::fromUtf16(u"\u00C2\u0152"), QString::fromUtf16(u"\u0152")},
        {QString::fromUtf16(u"\u00C2\u2030"), QString::fromUtf16(u"\u2030")},
        {QString::fromUtf16(u"\u00C2\u00A6"), QString::fromUtf16(u"\u00A6")},
        {QString::fromUtf16(u"\u00C3\u00A8"), QString::fromUtf16(u"\u00E8")},
        {QString::fromUtf16(u"\u00C2\u00E0"), QString::fromUtf16(u"\u00E0")},
        {QString::fromUtf16(u"\u00C3\u00A2\u20AC\u00C2\u201C"), QString::fromUtf16(u"\u2013")},
        {QString::fromUtf16(u"\u00E2\u20AC\u201C"), QString::fromUtf16(u"\u2013")},
        {QString::fromUtf16(u"\u00C2\u2013"), QString::fromUtf16(u"\u2013")},
        {QString::fromUtf16(u"\u00C2\u2014"), QString::fromUtf16(u"\u2014")},
        {QString::fromUtf16(u"\u00C2\u2026"), QString::fromUtf16(u"\u2026")},
        {QString::fromUtf16(u"\u00C2\u0192"), QString::fromUtf16(u"\u0192")},
        {QString::fromUtf16(u"\u00C2\u00AF"), QString::fromUtf16(u"\u00AF")},
        {QString::fromUtf16(u"\u00C2\u00B1"), QString::fromUtf16(u"\u00B1")},
        {QString::fromUtf16(u"\u00C2\u00A3"), QString::fromUtf16(u"\u00A3")},
        {QString::fromUtf16(u"\u00E2\u20AC\u017E"), QString::fromUtf16(u"\u201E")},
        {QString::fromUtf16(u"\u00E2\u20AC\u0153"), QString::fromUtf16(u"\u201C")},
        {QString::fromUtf16(u"\u00E2\u20AC\u02DC"), QString::fromUtf16(u"\u2018")},
        {QString::fromUtf16(u"\u00E2\u20AC\u00A6"), QString::fromUtf16(u"\u2026")},
        {QString::fromUtf16(u"\u00E2\u20AC\u0161"), QString::fromUtf16(u"\u201A")},
        {QString::fromUtf16(u"\u00E2\u20AC\u2122"), QString::fromUtf16(u"\u2019")},
    }};
    return t;
}

bool isAsciiLetter(QChar c)
{
    // Compared by range, since QChar::isLetter() would also accept letters such as "é".
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Position of the file name's extension dot, or -1.
qsizetype extensionDot(const QString &path)
{
    // A dot counts only after the last slash: in "/a.b/c" the slash is at 4 and the dot at 2, so
    // there is no extension. Without either character both are -1, and so is the result.
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot > slash ? dot : -1;
}

}  // namespace

QString textFileName(const QString &picturePath)
{
    // Only the last extension goes: "/a/b.tar.gz" gives "/a/b.tar.txt". Pictures that differ only
    // in their extension, such as b.jpg and b.png, therefore share one text file name.
    const qsizetype dot = extensionDot(picturePath);
    return (dot < 0 ? picturePath : picturePath.left(dot)) + QStringLiteral(".txt");
}

QString textFileNameIn(const QString &folder, const QString &picturePath)
{
    const QString name = textFileName(picturePath);
    // Without a slash lastIndexOf() gives -1, so the cut starts at 0 and keeps the whole name.
    const QString fileName = name.mid(name.lastIndexOf(u'/') + 1);
    QString dir = folder;
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir + fileName;
}

QString decode(QByteArrayView bytes)
{
    // Dropped before either decoder runs: read as Windows-1252, the mark would put three stray
    // characters before the first label.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    // Stateless makes a sequence cut off at the end an error too, instead of holding it back for a
    // further call.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The conversion runs when the result becomes a QString, so hasError() means something only
    // after this line.
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    // A single invalid byte, such as a lone E9, sends the whole text here. Valid UTF-8 sequences
    // elsewhere in it then come out misread, and repair() turns back those that its table lists.
    return Cp1252::decode(bytes);
}

Row splitLine(const QString &line)
{
    // Only the first colon splits, so values keep theirs: "Create Date : 2020:05:01" gives "Create
    // Date " and " 2020:05:01".
    const qsizetype colon = line.indexOf(u':');
    // Every line without a colon is marked as a header, even a blank one; groupName() decides
    // whether it really names a group.
    if (colon < 0)
        return Row{QString(), line, true};
    return Row{line.left(colon), line.mid(colon + 1), false};
}

QList<Row> parse(const QString &text)
{
    QList<Row> rows;
    const QStringList lines = TextFile::splitLines(text);
    rows.reserve(lines.size());
    for (const QString &line : lines)
        rows.append(splitLine(line));
    // The repair changes texts only; the number of rows and their header marks stay as the split
    // made them.
    SONDERZEICHEN(rows);
    return rows;
}

ReadResult read(const QString &path)
{
    ReadResult r;
    QByteArray bytes;
    // The message goes straight into r.error; on failure ok stays false and the rows stay empty.
    if (!TextFile::readBytes(path, bytes, r.error, kMaxReportBytes))
        return r;
    r.rows = parse(decode(bytes));
    r.ok = true;
    return r;
}

std::span<const Replacement> sonderzeichenTabelle()
{
    // The span points into a static array, so it stays valid after the call.
    return table();
}

QString repair(const QString &text)
{
    QString s = text;
    // One pass per entry over the whole text; a single combined pass would miss sequences that an
    // earlier replacement creates.
    for (const Replacement &r : table())
        s.replace(r.sequence, r.replacement);
    return s;
}

void SONDERZEICHEN(QList<Row> &rows)
{
    for (Row &row : rows)
        row.label = repair(row.label);
    for (Row &row : rows)
        row.value = repair(row.value);
}

QString groupHeader(QStringView groupName)
{
    return QStringLiteral("---- ") + groupName + QStringLiteral(" ----");
}

QString groupName(QStringView headerLine)
{
    const QStringView line = headerLine.endsWith(u'\r') ? headerLine.chopped(1) : headerLine;
    // The marks take 5 characters each. Asking for more than 10 refuses an empty name, and also
    // "---- ----", whose 9 characters pass both other tests by sharing a blank and would give a
    // negative length below. "---- IFD0 ----" has 14, which leaves 4 for the name.
    if (line.size() <= 10 || !line.startsWith(u"---- ") || !line.endsWith(u" ----"))
        return QString();
    return line.sliced(5, line.size() - 10).toString();
}

QStringList groupsOf(const QList<Row> &rows)
{
    QStringList groups;
    groups.reserve(rows.size());
    QString current;
    for (const Row &row : rows) {
        // A line without a label that names no group leaves the current group in force. A header
        // row is already given its own name, and the result has one entry per row, so both lists
        // share their indexes.
        if (row.label.isEmpty()) {
            if (const QString name = groupName(row.value); !name.isEmpty())
                current = name;
        }
        groups.append(current);
    }
    return groups;
}

bool isStandardGroup(QStringView group)
{
    return group.isEmpty() || group == u"IFD0" || group == u"ExifIFD" || group == u"Composite";
}

QString trimBlanks(QStringView text)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    // Both loops stop when b meets e, so a text of blanks gives an empty result. Tabs and no-break
    // spaces stay.
    while (b < e && text[b] == u' ')
        ++b;
    while (e > b && text[e - 1] == u' ')
        --e;
    return text.sliced(b, e - b).toString();
}

QStringList languageCodes()
{
    return {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("fi"),
            QStringLiteral("fr"), QStringLiteral("it"), QStringLiteral("ja"), QStringLiteral("ko"),
            QStringLiteral("nl"), QStringLiteral("pl"), QStringLiteral("ru"), QStringLiteral("sk"),
            QStringLiteral("sv"), QStringLiteral("tr"), QStringLiteral("zh")};
}

bool isLanguageCode(QStringView code)
{
    // The length is tested first, so the indexes used below exist.
    if (code.size() != 2 && code.size() != 5)
        return false;
    if (!isAsciiLetter(code[0]) || !isAsciiLetter(code[1]))
        return false;
    if (code.size() == 2)
        return true;
    return (code[2] == u'-' || code[2] == u'_') && isAsciiLetter(code[3]) && isAsciiLetter(code[4]);
}

QStringList arguments(const QString &language, const QString &picturePath, bool keepOpen, const QString &target)
{
    QStringList args{QStringLiteral("-lang"), language, QStringLiteral("-a"), QStringLiteral("-u"),
                     QStringLiteral("-g1")};
    if (keepOpen)
        args << QStringLiteral("-k");
    // "-w!" takes the next entry as its value, so target must follow it directly.
    args << QStringLiteral("-w!") << target << QFileInfo(picturePath).absoluteFilePath();
    return args;
}

QString outputFile(const QString &target, const QString &picturePath)
{
    const QString picture = QFileInfo(picturePath).absoluteFilePath();
    // For "/a/b.jpg" the slash is at 2 and the dot at 4: folder "/a/", name "b" (4 - 2 - 1 = 1
    // character), extension "jpg".
    const qsizetype slash = picture.lastIndexOf(u'/');
    const qsizetype dot = extensionDot(picture);
    const QString folder = picture.left(slash + 1);
    const QString name = picture.mid(slash + 1, (dot < 0 ? picture.size() : dot) - slash - 1);
    const QString extension = dot < 0 ? QString() : picture.mid(dot + 1);
    // "txt" gives "/a/b.txt" for that picture; a target with its own dot gets no second one, so
    // "_x.txt" gives "/a/b_x.txt".
    if (!target.contains(u'%'))
        return folder + name + (target.contains(u'.') ? QString() : QStringLiteral(".")) + target;
    QString out;
    // A single pass over the target: a "%d" that happens to be part of the inserted folder or name
    // is not expanded again, as it would be by successive replace() calls.
    for (qsizetype i = 0; i < target.size(); ++i) {
        const QChar c = target[i];
        const QChar code = i + 1 < target.size() ? target[i + 1] : QChar();
        if (c == u'%' && (code == u'd' || code == u'f' || code == u'e')) {
            out += code == u'd' ? folder : code == u'f' ? name : extension;
            ++i;
        } else {
            // A "%" before another character, or at the very end, is copied as it stands.
            out += c;
        }
    }
    return out;
}

PartFile partFile(const QString &picturePath, const QString &folder)
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    QString token;
    // The random part keeps two runs for the same picture from writing to one file, barring an
    // unlikely equal draw.
    for (int i = 0; i < 10; ++i)
        token += letters[int(QRandomGenerator::global()->bounded(qsizetype(letters.size())))];
    PartFile part;
    if (folder.isEmpty()) {
        // "/a/b.jpg" leads to "/a/.b.txt.<token>.part", in the same folder as the final text file.
        part.target = QStringLiteral("%d.%f.txt.") + token + QStringLiteral(".part");
    } else {
        QString dir = QFileInfo(folder).absoluteFilePath();
        // Both members stay empty here, so a caller has to test target before starting a run.
        if (dir.contains(u'%'))
            return part;
        if (!dir.endsWith(u'/'))
            dir += u'/';
        part.target = dir + QStringLiteral(".%f.txt.") + token + QStringLiteral(".part");
    }
    // Derived from the target itself, so the two members cannot name different files.
    part.path = outputFile(part.target, picturePath);
    return part;
}

bool finishReport(const QString &partPath, const QString &finalPath, bool succeeded)
{
    const QFileInfo part(partPath);
    // isFile() follows links and would accept a link to a regular file, hence the separate link
    // test.
    if (!succeeded || !part.isFile() || part.isSymLink() || part.size() == 0) {
        // exists() is false for a link whose target is gone, so links are asked for separately;
        // remove() deletes the link and not what it points to.
        if (part.exists() || part.isSymLink())
            QFile::remove(partPath);
        return false;
    }
    // rename() replaces the target in one step: a reader sees the old report or the new one.
    if (std::rename(QFile::encodeName(partPath).constData(), QFile::encodeName(finalPath).constData()) != 0) {
        // A rename fails, for instance, when the two paths lie on different file systems.
        // QFile::rename() is no substitute above, because it refuses an existing target.
        QFile::remove(partPath);
        return false;
    }
    return true;
}

bool isUsableReport(const QString &path)
{
    const QFileInfo info(path);
    // An empty problem text means that the path is a regular file.
    return TextFile::regularFileProblem(path).isEmpty() && info.size() > 0;
}

namespace {

// The file's first line without its line end; "" for anything that is no regular file.
QByteArray firstLine(const QString &path)
{
    // Tested before the file is opened, since opening a named pipe could block.
    if (!TextFile::regularFileProblem(path).isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A first line that does not end within these 256 bytes counts as none, and so does a file
    // with one line and no line feed.
    QByteArray head = file.read(256);
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    const qsizetype end = head.indexOf('\n');
    if (end < 0)
        return {};
    QByteArray first = head.left(end);
    if (first.endsWith('\r'))
        first.chop(1);
    return first;
}

}  // namespace

bool looksLikeReport(const QString &path)
{
    const QByteArray first = firstLine(path);
    // The same limit as in groupName(), here counted in bytes: a header with an empty name has
    // exactly 10.
    return first.size() > 10 && first.startsWith("---- ") && first.endsWith(" ----");
}

bool isExifToolReport(const QString &path)
{
    return firstLine(path) == "---- ExifTool ----";
}

const QStringList &keyLabels()
{
    // The spelling must match the report exactly, as isKeyLabel() and the search in
    // keyLabelsWith() compare whole texts.
    static const QStringList labels = {
        QStringLiteral("Erstellertool"), QStringLiteral("Creator Tool"), QStringLiteral("Änderungsdatum"),
        QStringLiteral("Modify Date"), QStringLiteral("Gerätehersteller"), QStringLiteral("Make"),
        QStringLiteral("Kameramodell"), QStringLiteral("Camera Model Name"), QStringLiteral("Belichtungsprogramm"),
        QStringLiteral("Exposure Program"), QStringLiteral("ISO-Empfindlichkeit"), QStringLiteral("ISO"),
        QStringLiteral("Belichtungszeit"), QStringLiteral("Belichtungsdauer"), QStringLiteral("Exposure Time"),
        QStringLiteral("Blende"), QStringLiteral("F-Wert"), QStringLiteral("Aperture Value"),
        QStringLiteral("F Number"), QStringLiteral("Aperture"), QStringLiteral("Belichtungskorrektur"),
        QStringLiteral("Exposure Compensation"), QStringLiteral("Brennweite"), QStringLiteral("Focal Length"),
        QStringLiteral("Belichtungsmodus"), QStringLiteral("Exposure Mode"), QStringLiteral("Szenenaufnahmetyp"),
        QStringLiteral("Scene Capture Type"), QStringLiteral("Objektiv-Typ"), QStringLiteral("Objektiv"),
        QStringLiteral("Lens Model"), QStringLiteral("Lens"), QStringLiteral("Shutter Speed Value"),
        QStringLiteral("Shutter Speed"), QStringLiteral("Erstellungsdatum/-uhrzeit"),
        QStringLiteral("Date/Time Original"), QStringLiteral("Belichtungsmessmethode"),
        QStringLiteral("Metering Mode"), QStringLiteral("Weißabgleich"), QStringLiteral("White Balance"),
        QStringLiteral("Geräte-Modell"), QStringLiteral("Device Manufacturer"), QStringLiteral("Geräte-Hersteller"),
        QStringLiteral("Device Model"), QStringLiteral("Messmethode"), QStringLiteral("Formatfaktor zu 35 mm"),
        QStringLiteral("Scale Factor To 35 mm"), QStringLiteral("Scale Factor To 35 mm Equivalent"),
        QStringLiteral("Objektiv-ID"), QStringLiteral("Lens ID"), QStringLiteral("Hyperfokale Entfernung"),
        QStringLiteral("Hyperfocal Distance"), QStringLiteral("Brennweite in 35 mm-Kleinbildformat"),
        QStringLiteral("Focal Length In 35mm Format"),
    };
    return labels;
}

QStringList keyLabelsWith(const QStringList &extra, QStringView after)
{
    // A copy, so the insertions leave the shared list as it is.
    QStringList labels = keyLabels();
    const qsizetype at = after.isEmpty() ? -1 : labels.indexOf(after);
    // Adding i keeps the order of extra: X and Y after A in "A, B" go to 1 and 2, giving "A, X, Y,
    // B". Without a match each one goes to the current end.
    for (qsizetype i = 0; i < extra.size(); ++i)
        labels.insert(at < 0 ? labels.size() : at + 1 + i, extra[i]);
    return labels;
}

bool isKeyLabel(QStringView label, const QSet<QString> &labels)
{
    // Labels from splitLine() still carry their padding, so "Make    " matches "Make" only after
    // trimming.
    return labels.contains(trimBlanks(label));
}

}  // namespace ExifToolText
