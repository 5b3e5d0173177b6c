#include "collection/PictureListFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <vector>

#include "collection/ListFile.h"
#include "collection/ListFileCodec.h"
#include "collection/ListLineStream.h"
#include "collection/PictureFolderNames.h"
#include "common/core/NumberText.h"
#include "platform/AtomicSave.h"
#include "platform/Cp1252.h"
#include "platform/FileStamp.h"
#include "platform/Parallel.h"
#include "platform/PlainFileName.h"
#include "platform/TextFile.h"

namespace PictureListFile {

namespace {

constexpr int kFieldCount = PictureEntry::ColumnCount + 1;  // key first
const QString kCrLf = QStringLiteral("\r\n");
constexpr qsizetype kLinePiece = 4 << 20;

// Many columns hold few distinct values (parameter code, camera, lens, year, place): rows
// with the same value share one string, which saves most of the allocations of a large
// list and its memory. A column that turns out to be mostly unique stops looking.
class ColumnTexts
{
public:
    template<typename Decode>
    QString get(QByteArrayView bytes, const Decode &decode)
    {
        if (!m_active)
            return decode(bytes);
        ++m_lookups;
        const auto it = m_seen.constFind(bytes);
        if (it != m_seen.cend()) {
            ++m_hits;
            return it.value();
        }
        QString text = decode(bytes);
        if (m_seen.size() < kMaxDistinct)
            m_seen.insert(bytes, text);
        if (m_lookups == kTrial && m_hits * 2 < m_lookups) {
            m_active = false;
            m_seen.clear();
        }
        return text;
    }

private:
    static constexpr int kTrial = 256;
    static constexpr qsizetype kMaxDistinct = 4096;
    QHash<QByteArrayView, QString> m_seen;  // views into the lines in work
    int m_lookups = 0;
    int m_hits = 0;
    bool m_active = true;
};

// One entry line as a list row: the line decoded once into one buffer, the key apart.
ListRow rowOf(QByteArrayView line, ListFileCodec::Encoding encoding)
{
    ListRow row;
    const QString text = ListFileCodec::decode(line, encoding);
    const qsizetype tab = text.indexOf(u'\t');
    row.key = tab < 0 ? text : text.first(tab);
    row.texts = RowTexts::split(tab < 0 ? QStringView() : QStringView(text).sliced(tab + 1), u'\t', PictureEntry::ColumnCount);
    constexpr int kX = static_cast<int>(PictureEntry::Column::X);
    const QStringView x = row.texts.view(kX);
    row.checked = x == u"1";
    if (x != u"1" && x != u"0")
        row.texts.set(kX, row.checked ? u"1" : u"0");
    return row;
}

// Entry lines as picture entries; equal texts of a column share one string. The lines must
// outlive the reader: it remembers texts by views into them.
class EntryReader
{
public:
    explicit EntryReader(ListFileCodec::Encoding encoding) : m_encoding(encoding)
    {
        m_members[0] = &PictureEntry::key;
        for (int c = 0; c < PictureEntry::ColumnCount; ++c)
            m_members[c + 1] = PictureEntry::textMember(c);
    }

    PictureEntry entryOf(QByteArrayView line)
    {
        constexpr int kXField = static_cast<int>(PictureEntry::Column::X) + 1;
        const auto decode = [this](QByteArrayView v) { return ListFileCodec::decode(v, m_encoding); };
        PictureEntry e;
        const char *d = line.data();
        const qsizetype n = line.size();
        qsizetype start = 0;
        for (int field = 0; field < kFieldCount && start <= n; ++field) {
            const void *tab = std::memchr(d + start, '\t', n - start);
            const qsizetype end = tab ? static_cast<const char *>(tab) - d : n;
            const qsizetype len = end - start;
            if (field == kXField)
                e.checked = len == 1 && d[start] == '1';
            else if (len > 0)
                e.*m_members[field] = m_texts[field].get(QByteArrayView(d + start, len), decode);
            start = end + 1;
        }
        return e;
    }

private:
    ListFileCodec::Encoding m_encoding;
    std::array<QString PictureEntry::*, kFieldCount> m_members{};
    std::array<ColumnTexts, kFieldCount> m_texts;
};

Error accessError(const QString &detail)
{
    return {75, QStringLiteral("Fehler beim Zugriff auf Pfad/Datei (") + detail + u')'};
}

}  // namespace

QString Error::message() const
{
    const QString head = number != 0 ? QString::number(number) + u' ' + description : description;
    return head + kCrLf + kCrLf + ReloadHint;
}

ReadResult readListFile(const QString &path, const QString &pictureFolder, Shape shape)
{
    ReadResult r;
    // Stamped before the read, so that a change while it is read counts as a change.
    r.list.onDisk = FileStamp::of(path);
    if (!r.list.onDisk.exists) {
        r.list.loadedCompletely = true;  // a new list: nothing there to lose
        return r;
    }

    r.status = ReadResult::Status::Failed;
    r.list.loadedCompletely = false;
    QString problem;
    QFile file;
    if (!TextFile::openRegular(file, path, problem)) {
        r.error = accessError(problem);
        return r;
    }
    // A few megabytes of whole lines at a time, so that a large list never holds its whole
    // file beside its rows.
    ListLineStream blocks(file, TextFile::kMaxTextFileBytes, kLinePiece);
    const auto streamProblem = [&] { return blocks.tooLarge() ? TextFile::grewTooLarge(path) : file.errorString(); };
    if (!blocks.begin()) {
        r.error = accessError(streamProblem());
        return r;
    }
    const ListFileCodec::Encoding encoding = blocks.encoding();

    // The folder is listed meanwhile when the list is long enough to ask it for many names.
    PictureFolderNames pictures(pictureFolder, !pictureFolder.isEmpty() && QFileInfo(path).size() / 64 > PictureFolderNames::SingleLookups);
    // Split at every TAB; fields beyond the last column are dropped, missing ones stay empty.
    // Names and keys are looked at afterwards, in the order of the file.
    std::vector<ListRow> &rows = r.list.rows;
    QList<PictureEntry> &entries = r.list.entries;
    QList<QByteArray> head;  // the three header lines
    std::vector<QByteArrayView> entryLines;
    QList<QByteArrayView> lines;
    QString overlong;           // a line longer than any entry needs
    qsizetype linesBefore = 0;  // of the file, before this block
    while (blocks.nextLines(lines)) {
        constexpr qsizetype kMax = ListFileCodec::MaxPictureLineBytes;
        if (const qsizetype i = ListFileCodec::firstOverlongLine(lines, kMax); i >= 0) {
            overlong = ListFileCodec::overlongLineProblem(linesBefore + i + 1, path, kMax);
            break;
        }
        linesBefore += lines.size();
        qsizetype first = 0;
        for (; head.size() < 3 && first < lines.size(); ++first)
            head.append(lines[first].toByteArray());
        // An empty line holds no entry (an editor may leave one at the end).
        entryLines.clear();
        for (qsizetype i = first; i < lines.size(); ++i)
            if (!lines[i].isEmpty())
                entryLines.push_back(lines[i]);
        if (shape == Shape::Rows) {
            const size_t at = rows.size();
            rows.resize(at + entryLines.size());
            Parallel::forSlices(entryLines.size(), [&](size_t from, size_t to) {
                for (size_t i = from; i < to; ++i)
                    rows[at + i] = rowOf(entryLines[i], encoding);
            });
        } else {
            // Its shared texts are looked up by views into this block only.
            EntryReader reader(encoding);
            for (const QByteArrayView line : entryLines)
                entries.append(reader.entryOf(line));
        }
    }
    if (!overlong.isEmpty() || blocks.failed()) {
        rows.clear();
        entries.clear();
        r.error = accessError(!overlong.isEmpty() ? overlong : streamProblem());
        return r;
    }
    if (head.size() < 3) {
        r.error = {62, QStringLiteral("Einlesen hinter Dateiende")};
        return r;
    }
    r.headerCount = NumberText::whole(NumberText::leadingNumber(ListFileCodec::decode(head[0], encoding)));
    r.list.Gruppenname = ListFileCodec::decode(head[1], encoding);
    r.list.AktuelleBildNr = NumberText::whole(NumberText::leadingNumber(ListFileCodec::decode(head[2], encoding)));

    const size_t count = shape == Shape::Rows ? rows.size() : size_t(entries.size());
    // Read from several threads: nothing here may detach.
    const auto nameOf = [&](size_t i) {
        return shape == Shape::Rows ? std::as_const(rows)[i].texts.view(0) : QStringView(std::as_const(entries)[qsizetype(i)].Wallpaper);
    };
    const auto keyOf = [&](size_t i) { return shape == Shape::Rows ? QStringView(rows[i].key) : QStringView(entries[qsizetype(i)].key); };
    const auto moveTo = [&](size_t from, size_t to) {
        if (from == to)
            return;
        if (shape == Shape::Rows)
            rows[to] = std::move(rows[from]);
        else
            entries[qsizetype(to)] = std::move(entries[qsizetype(from)]);
    };
    const auto keepOnly = [&](size_t n) {
        if (shape == Shape::Rows)
            rows.resize(n);
        else
            entries.resize(qsizetype(n));
    };

    // Which names are plain and have their picture, looked up on a few threads at once.
    enum : char { Outside, Missing, Present };
    std::vector<char> found(count);
    pictures.wait();
    Parallel::forSlices(count, [&](size_t from, size_t to) {
        QByteArray key;
        for (size_t i = from; i < to; ++i) {
            const QStringView name = nameOf(i);
            if (!isPlainFileName(name) && !name.isEmpty())
                found[i] = Outside;
            else
                found[i] = pictureFolder.isEmpty() || pictures.has(PictureFolderNames::encoded(name, key)) ? Present : Missing;
        }
    });
    QSet<QString> keys;
    size_t taken = 0;
    for (size_t i = 0; i < count; ++i) {
        const QStringView name = nameOf(i);
        // A name that could point outside the folder is never used as a path; its line is
        // kept for the next save.
        if (found[i] == Outside) {
            r.missing.append(name.toString());
            r.list.kept.append(shape == Shape::Rows ? PictureEntry::fromRow(rows[i]) : entries[qsizetype(i)]);
            continue;
        }
        if (found[i] == Missing) {
            r.missing.append(name.toString());
            continue;
        }
        if (const QStringView key = keyOf(i); !key.isEmpty()) {
            if (keys.contains(key.toString())) {
                keepOnly(taken);
                r.error = {35602, QStringLiteral("Schlüssel ist nicht eindeutig in Auflistung")};
                return r;
            }
            keys.insert(key.toString());
        }
        moveTo(i, taken++);
    }
    keepOnly(taken);
    r.status = ReadResult::Status::Ok;
    r.list.loadedCompletely = true;
    return r;
}

int currentNumberAfterRead(int lineNumber, const QString &bildChangeNr, int rowCount)
{
    int number = lineNumber;
    const int fromSettings = NumberText::whole(NumberText::leadingNumber(bildChangeNr));
    if (fromSettings >= 1 && fromSettings <= rowCount)
        number = fromSettings;
    if (rowCount < 1)
        return number;
    return std::clamp(number, 1, rowCount);
}

ReadResult lvw_ReadData(const QString &path, const QString &pictureFolder, const QString &bildChangeNr, Shape shape)
{
    ReadResult r = readListFile(path, pictureFolder, shape);
    if (r.status == ReadResult::Status::Ok)
        r.list.AktuelleBildNr = currentNumberAfterRead(r.list.AktuelleBildNr, bildChangeNr, r.list.BildAnzahl());
    return r;
}

namespace {

bool everyTextFits(const PictureList &list)
{
    const auto entryFits = [](const PictureEntry &e) {
        if (!ListFileCodec::fits(e.key))
            return false;
        for (int c = 0; c < PictureEntry::ColumnCount; ++c)
            if (!ListFileCodec::fits(e.field(c)))
                return false;
        return true;
    };
    const auto rowFits = [](const ListRow &row) {
        return ListFileCodec::fits(row.key) && ListFileCodec::fits(row.texts.all());
    };
    std::atomic<bool> rowsFit = true;
    Parallel::forSlices(list.rows.size(), [&](size_t from, size_t to) {
        for (size_t i = from; i < to && rowsFit.load(std::memory_order_relaxed); ++i)
            if (!rowFits(list.rows[i]))
                rowsFit = false;
    });
    return rowsFit && ListFileCodec::fits(list.Gruppenname) &&
           std::all_of(list.entries.cbegin(), list.entries.cend(), entryFits) &&
           std::all_of(list.kept.cbegin(), list.kept.cend(), entryFits);
}

void appendEntry(QByteArray &out, const PictureEntry &e, ListFileCodec::Encoding encoding)
{
    ListFile::appendField(out, e.key, encoding);
    for (int c = 0; c < PictureEntry::ColumnCount; ++c) {
        out += '\t';
        if (c == static_cast<int>(PictureEntry::Column::X))
            out += e.checked ? '1' : '0';
        else
            ListFile::appendField(out, e.field(c), encoding);
    }
    out += "\r\n";
}

// A row's texts in Windows-1252 in one pass over its buffer.
void appendRowCp1252(QByteArray &out, const ListRow &row)
{
    constexpr int kX = static_cast<int>(PictureEntry::Column::X);
    const qsizetype at = out.size();
    // One byte a character, a TAB before each text, CR LF.
    out.resize(at + row.key.size() + row.texts.textSize() + PictureEntry::ColumnCount + 2);
    char *d = out.data() + at;
    const auto put = [&d](QStringView text) {
        for (const QChar ch : text) {
            const char16_t c = ch.unicode();
            if (c == u'\t' || c == u'\r' || c == u'\n')
                *d++ = ' ';
            else if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
                *d++ = char(c);
            else
                *d++ = char(Cp1252::fromUnicode(c));  // every text fits: checked before
        }
    };
    put(row.key);
    for (int c = 0; c < PictureEntry::ColumnCount; ++c) {
        *d++ = '\t';
        if (c == kX)
            *d++ = row.checked ? '1' : '0';
        else
            put(row.texts.view(c));
    }
    *d++ = '\r';
    *d++ = '\n';
    out.resize(d - out.constData());
}

void appendRow(QByteArray &out, const ListRow &row, ListFileCodec::Encoding encoding)
{
    if (encoding == ListFileCodec::Encoding::Cp1252) {
        appendRowCp1252(out, row);
        return;
    }
    ListFile::appendField(out, row.key, encoding);
    for (int c = 0; c < PictureEntry::ColumnCount; ++c) {
        out += '\t';
        if (c == static_cast<int>(PictureEntry::Column::X))
            out += row.checked ? '1' : '0';
        else
            ListFile::appendField(out, row.texts.view(c), encoding);
    }
    out += "\r\n";
}

}  // namespace

namespace {

// The file's bytes a piece at a time, so that a large list is never held twice.
bool encodeTo(const PictureList &list, const std::function<bool(QByteArrayView)> &put)
{
    constexpr qsizetype kPiece = 1 << 20;
    QByteArray out;
    out.reserve(kPiece + 64 * 1024);
    const auto flush = [&](bool last) {
        if (!last && out.size() < kPiece)
            return true;
        const bool ok = put(out);
        out.resize(0);  // keeps its capacity
        return ok;
    };

    const ListFileCodec::Encoding encoding =
        everyTextFits(list) ? ListFileCodec::Encoding::Cp1252 : ListFileCodec::Encoding::Utf8;
    if (encoding == ListFileCodec::Encoding::Utf8)
        out += ListFileCodec::Utf8Mark;
    out += QByteArray::number(list.BildAnzahl());
    out += "\r\n";
    // The group name is a whole line: a line break inside it would shift every entry.
    ListFileCodec::append(out, list.Gruppenname, encoding, false);
    out += "\r\n";
    out += QByteArray::number(list.AktuelleBildNr);
    out += "\r\n";

    for (const PictureEntry &e : list.entries) {
        appendEntry(out, e, encoding);
        if (!flush(false))
            return false;
    }
    // Rows a batch at a time, the batch's slices encoded on a few threads, handed on in order.
    constexpr size_t kBatch = 16384;
    std::vector<QByteArray> sliced(Parallel::slices(kBatch));
    for (size_t first = 0; first < list.rows.size(); first += kBatch) {
        const size_t count = std::min(kBatch, list.rows.size() - first);
        Parallel::forNumberedSlices(count, [&](size_t slice, size_t from, size_t to) {
            QByteArray &bytes = sliced[slice];
            bytes.resize(0);
            for (size_t i = first + from; i < first + to; ++i)
                appendRow(bytes, list.rows[i], encoding);
        });
        if (!flush(true))
            return false;
        for (size_t s = 0; s < Parallel::slices(count); ++s)
            if (!put(sliced[s]))
                return false;
    }
    for (const PictureEntry &e : list.kept) {
        appendEntry(out, e, encoding);
        if (!flush(false))
            return false;
    }
    return flush(true);
}

bool writeTo(QIODevice &dev, const PictureList &list)
{
    return encodeTo(list, [&dev](QByteArrayView piece) { return dev.write(piece.data(), piece.size()) == piece.size(); });
}

}  // namespace

QByteArray encode(const PictureList &list)
{
    QByteArray all;
    encodeTo(list, [&all](QByteArrayView piece) {
        all += piece;
        return true;
    });
    return all;
}

WriteResult lvw_WriteData(const PictureList &list, const QString &path)
{
    WriteResult r;
    if (!list.loadedCompletely) {
        r.refused = true;
        r.error = {0, QStringLiteral("Die Bildliste wurde nicht vollständig geladen und wird nicht gespeichert; \"") +
                          QFileInfo(path).fileName() + QStringLiteral("\" bleibt unverändert.")};
        return r;
    }
    r.onDisk = list.onDisk;
    r.beside = list.beside;
    if (!list.onDisk.taken() || list.onDisk.path != QFileInfo(path).absoluteFilePath()) {
        // Another folder's file, written on the user's command.
        const AtomicSave::Result saved = AtomicSave::write(path, [&list](QIODevice &dev) { return writeTo(dev, list); });
        if (!saved.ok) {
            r.error = accessError(saved.error);
            return r;
        }
        r.ok = true;
        return r;
    }
    const GuardedSave::Result saved =
        GuardedSave::write([&list](QIODevice &dev) { return writeTo(dev, list); }, list.onDisk, list.beside);
    if (!GuardedSave::takeOutcome(saved, path, r))
        r.error = accessError(saved.error);
    else if (r.refused)
        r.error = {0, r.notice};
    return r;
}

QString BackupResult::notice(const QString &pictureFolder) const
{
    switch (outcome) {
    case Outcome::Copied:
        return pictureFolder + kCrLf + QStringLiteral("Wallpaper.ini kopiert nach Wallpaper - Kopie.ini");
    case Outcome::NoSource:
        return pictureFolder + kCrLf + QStringLiteral("Keine Wallpaper.ini im Ordner, es wurde nichts kopiert.");
    case Outcome::Failed:
        break;
    }
    return pictureFolder + kCrLf + QStringLiteral("Wallpaper.ini konnte nicht nach Wallpaper - Kopie.ini kopiert werden:") + kCrLf +
           error;
}

BackupResult KopieWallpaperINI(const QString &pictureFolder)
{
    BackupResult r;
    const QString source = pictureFolder + FileName;
    if (!QFileInfo(source).isFile()) {
        r.outcome = BackupResult::Outcome::NoSource;
        return r;
    }
    const AtomicSave::Result copied = AtomicSave::copy(source, pictureFolder + BackupName);
    if (!copied.ok) {
        r.error = copied.error;
        return r;
    }
    r.outcome = BackupResult::Outcome::Copied;
    return r;
}

QString missingPicturesMessage(const QStringList &missing, const QString &pictureFolder)
{
    QString text = QString::number(missing.size()) + QStringLiteral(" Wallpaper im Ordnerpfad nicht gefunden:") + kCrLf + kCrLf +
                   pictureFolder + kCrLf + kCrLf;
    for (const QString &name : missing)
        text += name + kCrLf;
    return text;
}

MissingReport missingReport(const ReadResult &read, bool &alreadyReported, bool picturesTabShown)
{
    MissingReport m;
    if (read.status != ReadResult::Status::Ok || read.missing.isEmpty() || alreadyReported)
        return m;
    alreadyReported = true;
    m.show = true;
    m.rewrite = picturesTabShown;
    return m;
}

WriteResult rewriteWithoutMissing(const PictureList &list, const QString &pictureFolder)
{
    const BackupResult backup = KopieWallpaperINI(pictureFolder);
    if (backup.outcome == BackupResult::Outcome::Failed) {
        WriteResult r;
        r.error = {0, backup.notice(pictureFolder)};
        return r;
    }
    return lvw_WriteData(list, pictureFolder + FileName);
}

}  // namespace PictureListFile
