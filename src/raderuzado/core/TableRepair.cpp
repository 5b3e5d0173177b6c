/*
 * Repairs a picture list in place: fills empty GUIDs, settles each entry's date, splits it into
 * its parts and labels known photo links. TabelleFixen drives the loop and gets Exif dates through
 * an ExifDateReader, which uses a picture's text file when it has content and otherwise has
 * ExifTool write one by way of a part file. A reader that knows the order keeps one picture ahead
 * in the same ExifTool session. Exif and path dates are both brought to dotted form, so that
 * splitDatum can take either. Pictures that cannot be read do not stop the repair; they are
 * collected in the Report.
 */
#include "raderuzado/core/TableRepair.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <optional>
#include <utility>

#include "collection/PictureListFile.h"
#include "common/core/ExifToolText.h"
#include "common/core/modDesktop3.h"
#include "platform/ProcessRunner.h"
#include "raderuzado/core/ExifToolSession.h"

namespace TableRepair {

namespace {

QString two(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// Blanks only: tabs and other white space are content here.
QString trimBlanks(const QString &s)
{
    return ExifToolText::trimBlanks(s);
}

// Not anchored, so a date inside a path is found. Group 1 is the date, group 2 the optional time
// after white space: "/2019.7.4 9.05/x.jpg" gives "2019.7.4" and "9.05".
const QRegularExpression &yearFirst()
{
    static const QRegularExpression re(
        QStringLiteral(R"((\d{4}\.\d{1,2}\.\d{1,2})(?:\s+(\d{1,2}\.\d{1,2}(?:\.\d{1,2})?))?)"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression &dayFirst()
{
    static const QRegularExpression re(
        QStringLiteral(R"((\d{1,2}\.\d{1,2}\.\d{4})(?:\s+(\d{1,2}\.\d{1,2}(?:\.\d{1,2})?))?)"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

// yyyy.mm.dd, then optionally the time; after the time sub-seconds and a zone may follow.
const QRegularExpression &datumForm()
{
    static const QRegularExpression re(QStringLiteral(
        R"(^\s*(\d{4})\.(\d{1,2})\.(\d{1,2}))"
        R"((?:(?:\s+|T)(\d{1,2})\.(\d{1,2})(?:\.(\d{1,2}))?(?!\d)(?:[.,]\d+)?(?:\s*(?:Z|[+-]\d{1,2}(?:\.?\d{2})?))?)?\s*$)"));
    return re;
}

// Names at most five pictures to keep the message short; the callers print the full count beside
// it.
QString nameList(const QStringList &names)
{
    constexpr int shown = 5;
    QString s = QStringList(names.mid(0, shown)).join(QStringLiteral(", "));
    if (names.size() > shown)
        s += QStringLiteral(", …");
    return s;
}

}  // namespace

// The year-first form is tried on the whole text before the day-first form, so it wins even when
// it stands further right. "4.7.2019 13.45" gives "2019.07.04" and "13.45.00". Both outputs are
// emptied first, so a false result leaves no old value in them.
bool DatumSplitten(const QString &text, QString &datePart, QString &timePart)
{
    datePart.clear();
    timePart.clear();
    QRegularExpressionMatch m = yearFirst().match(text);
    bool yearIsFirst = true;
    if (!m.hasMatch()) {
        m = dayFirst().match(text);
        yearIsFirst = false;
        if (!m.hasMatch())
            return false;
    }
    const QStringList d = m.captured(1).split(u'.');
    const int year = (yearIsFirst ? d[0] : d[2]).toInt();
    const int month = d[1].toInt();
    const int day = (yearIsFirst ? d[2] : d[0]).toInt();
    datePart = QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0')) + u'.' + two(month) + u'.' + two(day);

    const QString time = m.captured(2);
    if (!time.isEmpty()) {
        const QStringList t = time.split(u'.');
        const int s = t.size() > 2 ? t[2].toInt() : 0;
        timePart = two(t[0].toInt()) + u'.' + two(t[1].toInt()) + u'.' + two(s);
    } else {
        // Noon stands in for a missing time, so a path date comes with a full time.
        timePart = QStringLiteral("12.00.00");
    }
    return true;
}

// Cuts a zone that begins with a plus sign and turns colons into dots: "2021:07:04 18:05:09+02:00"
// becomes "2021.07.04 18.05.09". A zone with a minus sign stays in the text; datumForm() accepts
// it later.
QString datumFromExif(const QString &dateTaken)
{
    QString d = dateTaken;
    const qsizetype plus = d.indexOf(u'+');
    if (plus >= 0)
        d.truncate(plus);
    d = trimBlanks(d);
    d.replace(u':', u'.');
    return d;
}

QString DateParts::datum() const
{
    QString d = Jahr + u'.' + Monat + u'.' + Tag;
    if (!Uhrzeit.isEmpty())
        d += u' ' + Uhrzeit;
    return d;
}

// Writes parts only on a match, so a false result leaves them as they were. "2021.7.4 9.05" gives
// "2021", "07", "04" and "09.05.00". A date alone leaves Uhrzeit empty; no noon is filled in here.
bool splitDatum(const QString &datum, DateParts &parts)
{
    const QRegularExpressionMatch m = datumForm().match(datum);
    if (!m.hasMatch())
        return false;
    parts.Jahr = m.captured(1);
    parts.Monat = two(m.captured(2).toInt());
    parts.Tag = two(m.captured(3).toInt());
    parts.Uhrzeit.clear();
    if (m.hasCaptured(4) && !m.captured(4).isEmpty()) {
        const int s = m.captured(6).isEmpty() ? 0 : m.captured(6).toInt();
        parts.Uhrzeit = two(m.captured(4).toInt()) + u'.' + two(m.captured(5).toInt()) + u'.' + two(s);
    }
    return true;
}

// A plain, case-sensitive search anywhere in the link; the first host in the table that fits
// decides. The empty label tells the caller to leave its field alone.
QString siteLabel(const QString &link)
{
    static const std::pair<QString, QString> table[] = {
        {QStringLiteral("flic.kr"), QStringLiteral("Flickr")},
        {QStringLiteral("flickr.com"), QStringLiteral("Flickr")},
        {QStringLiteral("instagram.com"), QStringLiteral("Instagram")},
        {QStringLiteral("fotocommunity.de"), QStringLiteral("FC")},
    };
    for (const auto &[host, label] : table)
        if (link.contains(host, Qt::CaseSensitive))
            return label;
    return QString();
}

QString newGuid()
{
    QString g = modDesktop3::NewGuidText();
    if (g.startsWith(u'{'))
        g.remove(0, 1);
    if (g.endsWith(u'}'))
        g.chop(1);
    return g;
}

namespace {

// Runs ExifTool for one picture: writes its report to a part file and tells where.
using ReportRun = std::function<ProcessResult(const QString &picturePath, QString &partPath)>;

// The text file at this name is missing or empty: a run is wanted.
bool wantsRun(const QString &textFile)
{
    const QFileInfo existing(textFile);
    return !existing.exists() || (existing.isFile() && !existing.isSymLink() && existing.size() == 0);
}

bool isPicture(const QString &picturePath)
{
    const QFileInfo picture(picturePath);
    return picture.exists() && picture.isFile();
}

// The common body of both readers, which differ only in runReport. Each failure returns early with
// problem and reason and does not set status; only a text file that could be read leads to Found
// or NoDate. haveExifTool is asked only when a run is wanted, so pictures with a filled text file
// can be read without ExifTool.
ExifDate readExifDateVia(const QString &picturePath, bool haveExifTool, const ReportRun &runReport)
{
    ExifDate d;
    if (!isPicture(picturePath)) {
        d.problem = ExifDate::PictureMissing;
        d.reason = QStringLiteral("Foto nicht gefunden");
        return d;
    }
    const QString textFile = ExifToolText::textFileName(picturePath);
    // An empty text file (a run that once failed) is no cache; anything but a regular file
    // at that name is left alone and read as a failure below.
    if (wantsRun(textFile)) {
        if (!haveExifTool) {
            d.problem = ExifDate::ExifToolMissing;
            d.reason = QStringLiteral("ExifTool nicht gefunden");
            return d;
        }
        // Only a whole report of a run that ended well takes the text file's name.
        QString partPath;
        const ProcessResult run = runReport(picturePath, partPath);
        ExifToolText::finishReport(partPath, textFile, run.succeeded());
        // Judged by the file now in place, so a run that ended well but left nothing usable also
        // counts as failed.
        if (!ExifToolText::isUsableReport(textFile)) {
            d.problem = ExifDate::ExifToolFailed;
            d.reason = run.errorText.isEmpty() ? QStringLiteral("ExifTool ohne Ergebnis") : run.errorText;
            return d;
        }
    }
    const ExifToolText::ReadResult text = ExifToolText::read(textFile);
    if (!text.ok) {
        d.problem = ExifDate::ExifToolFailed;
        d.reason = text.error;
        return d;
    }
    // Every matching row writes, so the last non-empty one stands.
    for (const ExifToolText::Row &row : text.rows) {
        if (row.header)
            continue;
        const QString label = trimBlanks(row.label);
        // The runs here ask for German labels; the English one lets a text file with English
        // labels count too.
        if (label != QStringLiteral("Erstellungsdatum/-uhrzeit") && label != QStringLiteral("Date/Time Original"))
            continue;
        const QString value = trimBlanks(row.value);
        if (!value.isEmpty())
            d.value = value;
    }
    d.status = d.value.isEmpty() ? ExifDate::NoDate : ExifDate::Found;
    return d;
}

// A run of its own through the runner, or a command of the session when it can take it.
ProcessResult runOnce(const QString &picturePath, QString &partPath, const QString &exiftool, ProcessRunner &runner,
                      ExifToolSession *session)
{
    ProcessOptions options;
    options.timeoutMs = modDesktop3::WaitForProcessTimeoutMs;
    const ExifToolText::PartFile part = ExifToolText::partFile(picturePath);
    partPath = part.path;
    const QStringList arguments = ExifToolText::arguments(QStringLiteral("de"), picturePath, false, part.target);
    // Only FailedToStart from the session leads to a run of its own below; any other result of the
    // session is returned as it is and not repeated.
    ProcessResult run;
    if (session)
        run = session->run(arguments);
    // Without a session, or when it cannot take this picture, the picture runs on its own.
    if (!session || run.status == ProcessStatus::FailedToStart)
        run = runner.run(exiftool, arguments, options);
    return run;
}

// The reader of a repair over pictures in a known order: while ExifTool works on one
// picture, the next one that lacks its text file is handed to it too.
class AheadReader
{
public:
    AheadReader(ProcessRunner &runner, const QString &exiftool, const QStringList &order)
        : m_runner(runner), m_exiftool(exiftool), m_order(order),
          m_session(ExifToolSession::forRunner(runner, exiftool, modDesktop3::WaitForProcessTimeoutMs))
    {
    }
    // The body runs before the members are destroyed, so the session is still there to finish the
    // command sent ahead.
    ~AheadReader() { drop(); }
    AheadReader(const AheadReader &) = delete;
    AheadReader &operator=(const AheadReader &) = delete;

    // With the order A, B, C, all without text files and accepted by the session, read(A) sends A
    // and B and waits for A; read(B) takes over the B already sent, sends C and waits for B;
    // read(C) sends nothing more. A picture not found from m_next on is still read, but nothing is
    // sent ahead after it.
    ExifDate read(const QString &picturePath)
    {
        qsizetype pos = m_next < m_order.size() && m_order[m_next] == picturePath ? m_next
                                                                                  : m_order.indexOf(picturePath, m_next);
        if (pos >= 0)
            m_next = pos + 1;
        std::optional<Sent> mine;
        // Taken out of m_ahead before drop(), which would otherwise discard the report wanted now.
        if (m_ahead && m_ahead->picture == picturePath)
            mine.swap(m_ahead);
        drop();
        // This picture first, then the next, so that ExifTool works on them in this order.
        if (m_session && !mine)
            mine = sendFor(picturePath);
        if (m_session && pos >= 0 && pos + 1 < m_order.size())
            m_ahead = sendFor(m_order[pos + 1]);
        const ExifDate d = readExifDateVia(picturePath, !m_exiftool.isEmpty(), [&](const QString &p, QString &partPath) {
            if (mine) {
                // Emptying mine marks the command as waited for; the test after the read relies on
                // this to find a command nobody collected.
                const Sent sent = *std::exchange(mine, std::nullopt);
                const ProcessResult run = m_session->wait(sent.command);
                partPath = sent.part.path;
                if (run.status != ProcessStatus::FailedToStart)
                    return run;
                ExifToolText::finishReport(sent.part.path, ExifToolText::textFileName(p), false);
            }
            return runOnce(p, partPath, m_exiftool, m_runner, m_session.get());
        });
        // Handed over, but the text file was there by the time it was read (two pictures
        // that share one): the report is not kept.
        if (mine) {
            m_session->wait(mine->command);
            ExifToolText::finishReport(mine->part.path, ExifToolText::textFileName(picturePath), false);
        }
        return d;
    }

private:
    // One command under way: its picture, where its report goes and the number to wait for. The
    // number 0 means that the session did not take it.
    struct Sent
    {
        QString picture;
        ExifToolText::PartFile part;
        int command = 0;
    };

    // The picture handed to ExifTool, when it lacks its text file and the session takes it.
    std::optional<Sent> sendFor(const QString &picturePath)
    {
        // The same conditions as in readExifDateVia, so a command is sent only where a report
        // would be asked for. m_session is used without a test here; the caller checks it.
        if (m_exiftool.isEmpty() || !isPicture(picturePath) || !wantsRun(ExifToolText::textFileName(picturePath)))
            return std::nullopt;
        Sent s{picturePath, ExifToolText::partFile(picturePath), 0};
        s.command = m_session->send(ExifToolText::arguments(QStringLiteral("de"), picturePath, false, s.part.target));
        if (s.command == 0)
            return std::nullopt;
        return s;
    }

    // What was handed over and will not be read (the repair stopped, or asked out of order).
    void drop()
    {
        if (!m_ahead)
            return;
        // The wait comes first because ExifTool may still be writing the part file. m_ahead is
        // filled only through the session, so m_session is set whenever this is reached.
        m_session->wait(m_ahead->command);
        ExifToolText::finishReport(m_ahead->part.path, ExifToolText::textFileName(m_ahead->picture), false);
        m_ahead.reset();
    }

    ProcessRunner &m_runner;
    QString m_exiftool;
    QStringList m_order;
    // Index behind the last picture found in m_order. It only grows, so a path listed twice is
    // matched to its later place the second time.
    qsizetype m_next = 0;
    std::unique_ptr<ExifToolSession> m_session;
    std::optional<Sent> m_ahead;
};

}  // namespace

// Reads one picture without looking ahead; with a null session, a needed run is a process of its
// own. An empty exiftool means that the program was not found.
ExifDate readExifDate(const QString &picturePath, const QString &exiftool, ProcessRunner &runner,
                      ExifToolSession *session)
{
    return readExifDateVia(picturePath, !exiftool.isEmpty(), [&](const QString &p, QString &partPath) {
        return runOnce(p, partPath, exiftool, runner, session);
    });
}

// The runner is held by reference and must outlive every copy of the returned reader.
ExifDateReader exifToolReader(ProcessRunner &runner)
{
    const QString exiftool = ProcessRunner::findProgram(QStringLiteral("exiftool"));
    // One ExifTool kept open answers for every picture without its text file; it ends with
    // the last copy of the reader.
    const std::shared_ptr<ExifToolSession> session =
        ExifToolSession::forRunner(runner, exiftool, modDesktop3::WaitForProcessTimeoutMs);
    return [exiftool, &runner, session](const QString &picturePath) {
        return readExifDate(picturePath, exiftool, runner, session.get());
    };
}

// A std::function needs a target that can be copied, which AheadReader is not, hence the shared
// pointer; all copies share one position and one picture ahead. Paths are compared as text, so
// picturePaths must spell them as they will be asked for. The runner must outlive the reader here
// too.
ExifDateReader exifToolReader(ProcessRunner &runner, const QStringList &picturePaths)
{
    const auto reader = std::make_shared<AheadReader>(
        runner, ProcessRunner::findProgram(QStringLiteral("exiftool")), picturePaths);
    return [reader](const QString &picturePath) { return reader->read(picturePath); };
}

QString Report::countLine() const
{
    return QStringLiteral("| GUID: ") + u' ' + QString::number(guids) + QStringLiteral(" | Foto: ") + u' ' +
           QString::number(links) + QStringLiteral(" |") + QStringLiteral(" | Datum: ") + u' ' +
           QString::number(dates) + QStringLiteral(" |");
}

QString Report::message() const
{
    QStringList lines = {
        QStringLiteral("Tabelle bearbeitet!"),
        QStringLiteral("     - GUID in leere Textfelder eintragen."),
        QStringLiteral("     - Datum splitten in: Jahr, Monat, Tag, Uhrzeit."),
        QStringLiteral("     - Foto-Weblinks ggf. in Textfeld 'Web' eintragen."),
        QStringLiteral("        (Gilt für Links nach Flickr, Instagram und FC.)"),
        countLine(),
    };
    // Each group adds its line only when it has something to tell; with none, the message ends
    // after the counts.
    QStringList problems;
    if (cancelled)
        problems.append(QStringLiteral("     - Abgebrochen: ") + QString::number(worked) + QStringLiteral(" von ") +
                        QString::number(total) + QStringLiteral(" Einträgen bearbeitet."));
    if (!backupError.isEmpty())
        problems.append(QStringLiteral("     - \"Wallpaper - Kopie.ini\" nicht erstellt: ") + backupError);
    // Both branches list exifUnavailable, so only one of them may speak; a missing program takes
    // precedence.
    if (exiftoolMissing)
        problems.append(QStringLiteral("     - ExifTool nicht gefunden: Exif-Datum von ") + QString::number(exifUnavailable.size()) +
                        QStringLiteral(" Fotos nicht gelesen, vorhandenes Datum behalten: ") + nameList(exifUnavailable));
    else if (!exifUnavailable.isEmpty())
        problems.append(QStringLiteral("     - ExifTool ohne Ergebnis, vorhandenes Datum behalten bei ") + QString::number(exifUnavailable.size()) +
                        QStringLiteral(" Fotos: ") + nameList(exifUnavailable));
    if (!missingPictures.isEmpty())
        problems.append(QStringLiteral("     - Foto nicht gefunden, vorhandenes Datum behalten (") + QString::number(missingPictures.size()) +
                        QStringLiteral("): ") + nameList(missingPictures));
    if (!unrecognised.isEmpty())
        problems.append(QStringLiteral("     - Datum nicht erkannt, nicht gesplittet (") + QString::number(unrecognised.size()) +
                        QStringLiteral("): ") + nameList(unrecognised));
    if (!problems.isEmpty()) {
        lines.append(QString());
        lines.append(QStringLiteral("Nicht alles bearbeitet:"));
        lines.append(problems);
    }
    return lines.join(QStringLiteral("\r\n"));
}

// exifDate, onEntry and cancel may be empty functions. guid is called without a test as soon as an
// entry has no GUID, so it must be set. Folder and file name are joined as they are, so
// pictureFolder has to end with its slash.
Report TabelleFixen(QList<PictureEntry> &entries, const QString &pictureFolder, const ExifDateReader &exifDate,
                    const std::function<void(int)> &onEntry, bool backup, const std::function<QString()> &guid,
                    const std::function<bool()> &cancel)
{
    Report r;
    r.total = int(entries.size());
    // The backup runs before the first entry is changed; a failure is noted for the message and
    // the repair goes on.
    if (backup) {
        const PictureListFile::BackupResult b = PictureListFile::KopieWallpaperINI(pictureFolder);
        if (b.outcome == PictureListFile::BackupResult::Outcome::Failed)
            r.backupError = b.error;
    }
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // Asked only between entries, so on cancelling each entry is either finished or untouched,
        // and worked counts the finished ones.
        if (cancel && cancel()) {
            r.cancelled = true;
            break;
        }
        if (onEntry)
            onEntry(int(i) + 1);
        ++r.worked;
        PictureEntry &e = entries[i];
        const QString path = pictureFolder + e.Wallpaper;
        const ExifDate taken = exifDate ? exifDate(path) : ExifDate{};

        if (e.GUID.isEmpty()) {
            e.GUID = guid();
            ++r.guids;
        }

        QString datum;  // the date found for this entry; empty: none
        if (taken.status == ExifDate::Found)
            datum = datumFromExif(taken.value);
        if (datum.isEmpty()) {
            // Counts the entries without an Exif date, whether or not the path supplies one below.
            ++r.dates;
            switch (taken.problem) {
            case ExifDate::PictureMissing:
                r.missingPictures.append(e.Wallpaper);
                break;
            case ExifDate::ExifToolMissing:
                r.exiftoolMissing = true;
                r.exifUnavailable.append(e.Wallpaper);
                break;
            case ExifDate::ExifToolFailed:
                r.exifUnavailable.append(e.Wallpaper);
                break;
            case ExifDate::None:
                break;
            }
            // A path date stands in for a date the picture does not carry; it does not
            // replace a date while the picture's own data could not be read.
            const bool exifRead = taken.status != ExifDate::Unavailable;
            QString datePart, timePart;
            // Example: the entry has "2018.01.01", the path holds "2019.7.4" and the picture was
            // read but carries no date: Datum becomes "2019.07.04 12.00.00". Had the read failed,
            // "2018.01.01" would stay.
            if ((exifRead || trimBlanks(e.Datum).isEmpty()) && DatumSplitten(path, datePart, timePart))
                datum = datePart + u' ' + timePart;
        }
        if (!datum.isEmpty())
            e.Datum = datum;

        // Runs for a date the entry already had as well, which brings it to the same padded form.
        // When the text is not recognised, Datum, Jahr, Monat, Tag and Uhrzeit are left as they
        // stand at this point.
        if (!trimBlanks(e.Datum).isEmpty()) {
            DateParts parts;
            if (splitDatum(e.Datum, parts)) {
                e.Jahr = parts.Jahr;
                e.Monat = parts.Monat;
                e.Tag = parts.Tag;
                e.Uhrzeit = parts.Uhrzeit;
                e.Datum = parts.datum();
            } else {
                r.unrecognised.append(e.Wallpaper);
            }
        }

        // Only a blank field gets the label; other text is kept, and links counts the fields
        // filled.
        if (trimBlanks(e.Video).isEmpty()) {
            const QString label = siteLabel(e.Internet);
            if (!label.isEmpty()) {
                e.Video = label;
                ++r.links;
            }
        }
    }
    return r;
}

QString GuidReport::message() const
{
    return u' ' + QString::number(had) + QStringLiteral(" Wallpaper hatten eine GUID.\r\n") + u' ' +
           QString::number(given) + QStringLiteral(" Wallpaper erhielten eine GUID.");
}

// Fills missing GUIDs and changes nothing else. A GUID of blanks only counts as missing, and had
// and given add up to the number of entries. guid must be set when an entry lacks one.
GuidReport mnuGUIDanalle(QList<PictureEntry> &entries, const std::function<QString()> &guid)
{
    GuidReport r;
    for (PictureEntry &e : entries) {
        if (trimBlanks(e.GUID).isEmpty()) {
            e.GUID = guid();
            ++r.given;
        } else {
            ++r.had;
        }
    }
    return r;
}

}  // namespace TableRepair
