#pragma once
#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <span>

// The text file that ExifTool writes beside a picture ("-a -u -g1 -w! txt"), and the
// rules every program of the suite reads it by: the file's name, the split of a line at
// its first colon, the group header lines and the repair of misread characters.
namespace ExifToolText {

// One line of the file. A tag line gives the label before its first ":" and the value
// after it, both as they stand (the label keeps ExifTool's padding blanks, the value its
// leading blank). A group header line ("---- IFD0 ----") has no colon: empty label, the
// whole line as value.
struct Row {
    QString label;
    QString value;
    bool header = false;
};

struct ReadResult {
    bool ok = false;
    QString error;  // empty when ok
    QList<Row> rows;
};

// The picture's path with its extension (from the last "." of the file name) replaced by
// ".txt"; a name without "." gets ".txt" appended. The name ExifTool itself writes.
QString textFileName(const QString &picturePath);
// The same file name in another folder (where a report is written that must not land
// beside the picture).
QString textFileNameIn(const QString &folder, const QString &picturePath);

// ExifTool writes UTF-8; a file that is not valid UTF-8 is taken as Windows-1252, one
// character per byte. A byte-order mark is dropped.
QString decode(QByteArrayView bytes);

// The reading rule for one line.
Row splitLine(const QString &line);

// Reads the whole file (at most kMaxReportBytes), splits every line and repairs labels and
// values (SONDERZEICHEN).
ReadResult read(const QString &path);
// The same for text already in memory.
QList<Row> parse(const QString &text);

// One replacement of the repair table, applied in the table's order.
struct Replacement {
    QString sequence;
    QString replacement;
};
// The 57 replacements (SonderzeichenTabelle): UTF-8 sequences read as Windows-1252, and
// HTML entities, back to the characters meant.
std::span<const Replacement> sonderzeichenTabelle();
// Applies the table to one text (a single label or value).
QString repair(const QString &text);
// Applies the table to every row: first all labels, then all values.
void SONDERZEICHEN(QList<Row> &rows);

// "---- " name " ----", the header line of a group.
QString groupHeader(QStringView groupName);
// The group name of a header line ("---- IFD0 ----" gives "IFD0"); empty for any other line.
QString groupName(QStringView headerLine);
// The group of each row: the name of the nearest group header line above it, empty above
// the first one.
QStringList groupsOf(const QList<Row> &rows);
// The groups whose values stand for the picture: the main image directory (IFD0), the Exif
// directory (ExifIFD) and ExifTool's computed values (Composite); rows of a report without
// group headings count as theirs. Maker notes and the other groups repeat many labels with
// values of their own (a Nikon's "ISO" 0 beside the Exif ISO 100): they only fill what
// these groups lack.
bool isStandardGroup(QStringView group);
// Leading and trailing blanks removed (blanks only, as labels are compared).
QString trimBlanks(QStringView text);

// The labels of the key rows that the programs show bold, German and English, in the
// order of a report: Raderuzado's EXIF tab adds "Software" after "Make", its parameter
// import the GPS position and height.
const QStringList &keyLabels();
// `labels` with `extra` inserted after `after` (at the end when it is not there).
QStringList keyLabelsWith(const QStringList &extra, QStringView after = {});
// The label with blanks trimmed is one of `labels` (exact, case-sensitive).
bool isKeyLabel(QStringView label, const QSet<QString> &labels);

// ExifTool's language codes as the programs offer them.
QStringList languageCodes();
// Two letters, optionally followed by "-" or "_" and two more letters or digits
// ("de", "en", "zh_CN"). Anything else never reaches ExifTool's command line.
bool isLanguageCode(QStringView code);

// The argument list of a report run: -lang <code> -a -u -g1 [-k] -w! <target> <picture>.
// The picture path is made absolute (a path beginning with "-" cannot pass as an option).
// target is ExifTool's output name: "txt" (beside the picture, its text file) or a name
// format (partFile). The language must have passed isLanguageCode().
QStringList arguments(const QString &language, const QString &picturePath, bool keepOpen = false,
                      const QString &target = QStringLiteral("txt"));

// The file ExifTool writes for the picture with this -w target: an extension replaces the
// picture's, "%d" (folder with its "/"), "%f" (name without extension) and "%e"
// (extension) stand for the parts of the picture's path.
QString outputFile(const QString &target, const QString &picturePath);

// Reports larger than this are not an ExifTool report of one picture and are not read.
inline constexpr qint64 kMaxReportBytes = 16LL * 1024 * 1024;

// A run writes to a hidden part file in a folder, and only a complete report takes the
// text file's name: a run that fails (a full disk, a time-out) leaves no text file behind
// that would stand for the picture's data from then on.
struct PartFile {
    QString target;  // the -w argument
    QString path;    // the file that run writes
};
// A part file beside the picture's text file (folder empty), or in folder, which must not
// hold a "%" (ExifTool would read it as a name code); empty target then.
PartFile partFile(const QString &picturePath, const QString &folder = QString());
// After the run: when it succeeded and wrote a non-empty part file, the part file replaces
// finalPath (true); otherwise the part file is removed and finalPath left as it was.
bool finishReport(const QString &partPath, const QString &finalPath, bool succeeded);
// A text file that may serve as the picture's cache: a regular file that is not empty.
bool isUsableReport(const QString &path);
// A regular file that begins with a group header line, as ExifTool's grouped report does.
bool looksLikeReport(const QString &path);
// A report ExifTool wrote with its groups: its first line is "---- ExifTool ----". Only such
// a file may be replaced by a new run; any other text file is the user's own.
bool isExifToolReport(const QString &path);

}  // namespace ExifToolText
