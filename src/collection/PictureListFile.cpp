#include "collection/PictureListFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <vector>

#include "collection/ListFile.h"
#include "collection/ListFileCodec.h"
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

// Which pictures are in the folder. A picture is there when a regular file of that name
// is (a symbolic link to one counts). Hidden files count: a picture named ".x.jpg" is still
// a picture; a folder of that name does not. A long list asks the folder once for all its
// names instead of asking for each file, on a thread of its own while the list is read; the
// names stay bytes as the folder gives them, in one buffer.
class PictureFolderIndex
{
public:
    PictureFolderIndex(const QString &folder, qsizetype expectedLookups) : m_folder(folder)
    {
        if (folder.isEmpty() || expectedLookups <= 256)
            return;
        try {
            m_lister = std::thread([this] { m_listed = list(); });
        } catch (const std::system_error &) {
            m_listed = list();  // no thread to be had: listed here
        }
    }
    ~PictureFolderIndex() { wait(); }
    PictureFolderIndex(const PictureFolderIndex &) = delete;
    PictureFolderIndex &operator=(const PictureFolderIndex &) = delete;

    // Until the listing is done.
    void wait()
    {
        if (m_lister.joinable())
            m_lister.join();
    }

    // After wait(); `key` is scratch space of the caller's (one a thread).
    bool contains(QStringView name, QByteArray &key) const
    {
        if (name.isEmpty())
            return false;
        if (!m_listed || name.contains(u'/'))
            return isRegularFile(QFile::encodeName(m_folder + name));
        // File names are UTF-8 on Linux; a plain ASCII name needs no encoder.
        key.resize(name.size());
        char *k = key.data();
        bool ascii = true;
        for (qsizetype i = 0; i < name.size() && ascii; ++i) {
            const char16_t c = name[i].unicode();
            ascii = c < 0x80;
            k[i] = char(c);
        }
        if (!ascii)
            key = QFile::encodeName(name.toString());
        return find(key);
    }

private:
    static bool isRegularFile(const QByteArray &path)
    {
        struct stat st;
        return ::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode);
    }

    QByteArrayView nameAt(quint32 i) const
    {
        const quint32 start = m_starts[i];
        return QByteArrayView(m_names.constData() + start, m_starts[i + 1] - start);
    }

    bool find(QByteArrayView name) const
    {
        if (m_slots.empty())
            return false;
        const size_t mask = m_slots.size() - 1;
        for (size_t at = qHash(name) & mask;; at = (at + 1) & mask) {
            const quint32 slot = m_slots[at];
            if (slot == 0)
                return false;
            if (nameAt(slot - 1) == name)
                return true;
        }
    }

    bool list()
    {
        const QByteArray folder = QFile::encodeName(m_folder);
        DIR *dir = ::opendir(folder.constData());
        if (!dir)
            return false;
        m_starts.push_back(0);
        while (const dirent *d = ::readdir(dir)) {
            const bool regular = d->d_type == DT_REG ||
                                 ((d->d_type == DT_LNK || d->d_type == DT_UNKNOWN) && isRegularFile(folder + d->d_name));
            if (!regular)
                continue;
            m_names.append(d->d_name);
            m_starts.push_back(quint32(m_names.size()));
        }
        ::closedir(dir);
        // Open addressing at most half full; slot 0 means empty, so names count from 1.
        const size_t count = m_starts.size() - 1;
        size_t size = 16;
        while (size < count * 2)
            size *= 2;
        m_slots.assign(size, 0);
        const size_t mask = size - 1;
        for (quint32 i = 0; i < count; ++i) {
            size_t at = qHash(nameAt(i)) & mask;
            while (m_slots[at] != 0)
                at = (at + 1) & mask;
            m_slots[at] = i + 1;
        }
        return true;
    }

    QString m_folder;
    std::thread m_lister;
    bool m_listed = false;
    QByteArray m_names;            // every name, one after the other
    std::vector<quint32> m_starts; // where each name starts, and the end
    std::vector<quint32> m_slots;
};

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

// The list file a few megabytes of whole lines at a time, so that a large list never holds
// its whole file beside its rows. The lines are those ListFileCodec::splitLines gives.
class LineBlocks
{
public:
    ListFileCodec::Encoding encoding = ListFileCodec::Encoding::Cp1252;
    // next() stopped at a line longer than ListFileCodec::MaxPictureLineBytes, before
    // reading it whole.
    bool overlong = false;

    bool open(const QString &path, QString &error)
    {
        m_path = path;
        if (!TextFile::openRegular(m_file, path, error) || !fill(error))
            return false;
        if (QByteArrayView(m_buf).startsWith(ListFileCodec::Utf8Mark)) {
            encoding = ListFileCodec::Encoding::Utf8;
            m_start = ListFileCodec::Utf8Mark.size();
        }
        // A file without any CR was written on Linux: there LF ends the line.
        bool cr = QByteArrayView(m_buf).sliced(m_start).contains('\r');
        if (!cr && !m_atEnd && !restHasCr(cr, error))
            return false;
        m_end = cr ? '\r' : '\n';
        return true;
    }

    // The next lines, views valid until the next call; false when none are left or the file
    // could not be read (error set).
    bool next(QList<QByteArrayView> &lines, QString &error)
    {
        lines.clear();
        for (;;) {
            const QByteArrayView have = QByteArrayView(m_buf).sliced(m_start);
            const qsizetype cut = m_atEnd ? have.size() : wholeLines(have);
            if (cut > 0) {
                lines = ListFileCodec::splitLines(have.first(cut), m_end);
                m_start += cut;
                return true;
            }
            // No line end yet (a CR at the very end may still get its LF).
            if (!m_atEnd && have.size() > ListFileCodec::MaxPictureLineBytes + 1) {
                overlong = true;
                return false;
            }
            if (m_atEnd || !fill(error))
                return false;
        }
    }

private:
    static constexpr qint64 kPiece = 4 << 20;

    // Drops what was handed out and appends the next piece of the file.
    bool fill(QString &error)
    {
        m_buf.remove(0, m_start);
        m_start = 0;
        const qsizetype at = m_buf.size();
        m_buf.resize(at + kPiece);
        const qint64 got = m_file.read(m_buf.data() + at, kPiece);
        if (got < 0) {
            error = m_file.errorString();
            return false;
        }
        m_buf.resize(at + got);
        m_total += got;
        // A file that grows while it is read cannot exhaust memory.
        if (m_total > TextFile::kMaxTextFileBytes) {
            error = TextFile::grewTooLarge(m_path);
            return false;
        }
        m_atEnd = got == 0 || m_file.atEnd();
        return true;
    }

    // The length of the whole lines at the start of `have`. A CR at its very end may have
    // its LF in the next piece, so it waits for that.
    qsizetype wholeLines(QByteArrayView have) const
    {
        qsizetype p = have.lastIndexOf(m_end);
        if (m_end == '\r' && p == have.size() - 1)
            p = p > 0 ? have.first(p).lastIndexOf('\r') : -1;
        if (p < 0)
            return 0;
        return m_end == '\r' && p + 1 < have.size() && have[p + 1] == '\n' ? p + 2 : p + 1;
    }

    bool restHasCr(bool &cr, QString &error)
    {
        const qint64 pos = m_file.pos();
        QByteArray piece;
        while (!cr) {
            piece = m_file.read(kPiece);
            if (piece.isEmpty())
                break;
            cr = piece.contains('\r');
        }
        if (m_file.error() != QFileDevice::NoError || !m_file.seek(pos)) {
            error = m_file.errorString();
            return false;
        }
        return true;
    }

    QString m_path;
    QFile m_file;
    QByteArray m_buf;
    qsizetype m_start = 0;  // what is before has been handed out
    qint64 m_total = 0;
    bool m_atEnd = false;
    char m_end = '\n';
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
    LineBlocks blocks;
    if (!blocks.open(path, problem)) {
        r.error = accessError(problem);
        return r;
    }
    const ListFileCodec::Encoding encoding = blocks.encoding;

    // The folder is listed meanwhile; a long list asks it once (see PictureFolderIndex).
    PictureFolderIndex pictures(pictureFolder, QFileInfo(path).size() / 64);
    // Split at every TAB; fields beyond the last column are dropped, missing ones stay empty.
    // Names and keys are looked at afterwards, in the order of the file.
    std::vector<ListRow> &rows = r.list.rows;
    QList<PictureEntry> &entries = r.list.entries;
    QList<QByteArray> head;  // the three header lines
    std::vector<QByteArrayView> entryLines;
    QList<QByteArrayView> lines;
    qsizetype linesBefore = 0;  // of the file, before this block
    while (blocks.next(lines, problem)) {
        constexpr qsizetype kMax = ListFileCodec::MaxPictureLineBytes;
        if (const qsizetype i = ListFileCodec::firstOverlongLine(lines, kMax); i >= 0) {
            problem = ListFileCodec::overlongLineProblem(linesBefore + i + 1, path, kMax);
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
    if (blocks.overlong)
        problem = ListFileCodec::overlongLineProblem(linesBefore + 1, path, ListFileCodec::MaxPictureLineBytes);
    if (!problem.isEmpty()) {
        rows.clear();
        entries.clear();
        r.error = accessError(problem);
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
                found[i] = pictureFolder.isEmpty() || pictures.contains(name, key) ? Present : Missing;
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
