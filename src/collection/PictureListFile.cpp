#include "collection/PictureListFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "collection/ListFile.h"
#include "collection/ListFileCodec.h"
#include "common/core/NumberText.h"
#include "platform/AtomicSave.h"
#include "platform/FileStamp.h"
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
        if (!folder.isEmpty() && expectedLookups > 256)
            m_lister = std::thread([this] { m_listed = list(); });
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

    // After wait().
    bool contains(QStringView name)
    {
        if (name.isEmpty())
            return false;
        if (!m_listed || name.contains(u'/'))
            return isRegularFile(QFile::encodeName(m_folder + name));
        // File names are UTF-8 on Linux; a plain ASCII name needs no encoder.
        m_key.resize(name.size());
        bool ascii = true;
        for (qsizetype i = 0; i < name.size() && ascii; ++i) {
            const char16_t c = name[i].unicode();
            ascii = c < 0x80;
            m_key[i] = char(c);
        }
        if (!ascii)
            m_key = QFile::encodeName(name.toString());
        return find(m_key);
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
    QByteArray m_key;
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
    QHash<QByteArrayView, QString> m_seen;  // views into the file's bytes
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

// One entry line as a picture entry; equal texts of a column share one string.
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

// work(from, to) over [0, count) in a few slices at once; a short list in one.
template<typename Work>
void inParallel(size_t count, const Work &work)
{
    const size_t threads = count < 4096 ? 1 : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
    const size_t slice = (count + threads - 1) / threads;
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < threads; ++t)
        helpers.emplace_back([&, t] { work(std::min(count, t * slice), std::min(count, (t + 1) * slice)); });
    work(0, std::min(count, slice));
    for (std::thread &h : helpers)
        h.join();
}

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
    QByteArray bytes;
    QString problem;
    if (!TextFile::readBytes(path, bytes, problem)) {
        r.error = accessError(problem);
        return r;
    }

    const ListFileCodec::Body body = ListFileCodec::body(bytes);
    const ListFileCodec::Encoding encoding = body.encoding;
    const QList<QByteArrayView> lines = ListFileCodec::splitLines(body.bytes);
    if (lines.size() < 3) {
        r.error = {62, QStringLiteral("Einlesen hinter Dateiende")};
        return r;
    }
    r.headerCount = NumberText::whole(NumberText::leadingNumber(ListFileCodec::decode(lines[0], encoding)));
    r.list.Gruppenname = ListFileCodec::decode(lines[1], encoding);
    r.list.AktuelleBildNr = NumberText::whole(NumberText::leadingNumber(ListFileCodec::decode(lines[2], encoding)));

    // The folder is listed meanwhile.
    PictureFolderIndex pictures(pictureFolder, lines.size() - 3);
    // An empty line holds no entry (an editor may leave one at the end).
    std::vector<QByteArrayView> entryLines;
    entryLines.reserve(size_t(lines.size() - 3));
    for (qsizetype i = 3; i < lines.size(); ++i)
        if (!lines[i].isEmpty())
            entryLines.push_back(lines[i]);

    // Split at every TAB; fields beyond the last column are dropped, missing ones stay empty.
    // Names and keys are looked at afterwards, in the order of the file.
    std::vector<ListRow> &rows = r.list.rows;
    QList<PictureEntry> &entries = r.list.entries;
    if (shape == Shape::Rows) {
        rows.resize(entryLines.size());
        inParallel(entryLines.size(), [&](size_t from, size_t to) {
            for (size_t i = from; i < to; ++i)
                rows[i] = rowOf(entryLines[i], encoding);
        });
    } else {
        entries.reserve(qsizetype(entryLines.size()));
        EntryReader reader(encoding);
        for (const QByteArrayView line : entryLines)
            entries.append(reader.entryOf(line));
    }
    const auto nameOf = [&](size_t i) { return shape == Shape::Rows ? rows[i].texts.view(0) : QStringView(entries[qsizetype(i)].Wallpaper); };
    const auto keyOf = [&](size_t i) { return shape == Shape::Rows ? QStringView(rows[i].key) : QStringView(entries[qsizetype(i)].key); };
    const auto moveTo = [&](size_t from, size_t to) {
        if (from == to)
            return;
        if (shape == Shape::Rows)
            rows[to] = std::move(rows[from]);
        else
            entries[qsizetype(to)] = std::move(entries[qsizetype(from)]);
    };
    const auto keepOnly = [&](size_t count) {
        if (shape == Shape::Rows)
            rows.resize(count);
        else
            entries.resize(qsizetype(count));
    };

    pictures.wait();
    QSet<QString> keys;
    size_t taken = 0;
    for (size_t i = 0; i < entryLines.size(); ++i) {
        const QStringView name = nameOf(i);
        // A name that could point outside the folder is never used as a path; its line is
        // kept for the next save.
        if (!isPlainFileName(name) && !name.isEmpty()) {
            r.missing.append(name.toString());
            r.list.kept.append(shape == Shape::Rows ? PictureEntry::fromRow(rows[i]) : entries[qsizetype(i)]);
            continue;
        }
        if (!pictureFolder.isEmpty() && !pictures.contains(name)) {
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
        if (!ListFileCodec::fits(row.key))
            return false;
        for (qsizetype c = 0; c < row.texts.size(); ++c)
            if (!ListFileCodec::fits(row.texts.view(c)))
                return false;
        return true;
    };
    return ListFileCodec::fits(list.Gruppenname) && std::all_of(list.entries.cbegin(), list.entries.cend(), entryFits) &&
           std::all_of(list.rows.cbegin(), list.rows.cend(), rowFits) &&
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

void appendRow(QByteArray &out, const ListRow &row, ListFileCodec::Encoding encoding)
{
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

QByteArray encode(const PictureList &list)
{
    QByteArray out;
    qsizetype estimate = 64;
    for (const PictureEntry &e : list.entries)
        estimate += 64 + e.Wallpaper.size() + e.Info.size() + e.Datum.size() + e.Internet.size() + e.GUID.size() + e.Ort.size() +
                    e.Objektiv.size();
    for (const ListRow &row : list.rows)
        estimate += 64 + row.texts.textSize();
    out.reserve(estimate * 2);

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

    for (const PictureEntry &e : list.entries)
        appendEntry(out, e, encoding);
    for (const ListRow &row : list.rows)
        appendRow(out, row, encoding);
    for (const PictureEntry &e : list.kept)
        appendEntry(out, e, encoding);
    return out;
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
        const AtomicSave::Result saved = AtomicSave::write(path, encode(list));
        if (!saved.ok) {
            r.error = accessError(saved.error);
            return r;
        }
        r.ok = true;
        return r;
    }
    const GuardedSave::Result saved = GuardedSave::write(encode(list), list.onDisk, list.beside);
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
