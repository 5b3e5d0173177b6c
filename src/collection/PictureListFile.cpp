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
// names instead of asking for each file.
class PictureFolderIndex
{
public:
    PictureFolderIndex(const QString &folder, qsizetype expectedLookups) : m_folder(folder)
    {
        if (!folder.isEmpty() && expectedLookups > 256)
            m_listed = list();
    }

    bool contains(const QString &name) const
    {
        if (name.isEmpty())
            return false;
        if (m_listed && !name.contains(u'/'))
            return m_names.contains(name);
        return isRegularFile(QFile::encodeName(m_folder + name));
    }

private:
    static bool isRegularFile(const QByteArray &path)
    {
        struct stat st;
        return ::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode);
    }

    bool list()
    {
        const QByteArray folder = QFile::encodeName(m_folder);
        DIR *dir = ::opendir(folder.constData());
        if (!dir)
            return false;
        while (const dirent *d = ::readdir(dir)) {
            const bool regular = d->d_type == DT_REG ||
                                 ((d->d_type == DT_LNK || d->d_type == DT_UNKNOWN) && isRegularFile(folder + d->d_name));
            if (regular)
                m_names.insert(QFile::decodeName(d->d_name));
        }
        ::closedir(dir);
        return true;
    }

    QString m_folder;
    bool m_listed = false;
    QSet<QString> m_names;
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

ReadResult readListFile(const QString &path, const QString &pictureFolder)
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

    const auto decode = [encoding](QByteArrayView v) { return ListFileCodec::decode(v, encoding); };
    std::array<QString PictureEntry::*, kFieldCount> members{};
    members[0] = &PictureEntry::key;
    for (int c = 0; c < PictureEntry::ColumnCount; ++c)
        members[c + 1] = PictureEntry::textMember(c);
    constexpr int kXField = static_cast<int>(PictureEntry::Column::X) + 1;

    std::array<ColumnTexts, kFieldCount> texts;
    const PictureFolderIndex pictures(pictureFolder, lines.size() - 3);
    QSet<QString> keys;
    r.list.entries.reserve(lines.size() - 3);
    for (qsizetype i = 3; i < lines.size(); ++i) {
        const QByteArrayView line = lines[i];
        // An empty line holds no entry (an editor may leave one at the end).
        if (line.isEmpty())
            continue;
        PictureEntry &e = r.list.entries.emplace_back();
        // Split at every TAB; fields beyond the last column are dropped, missing ones stay empty.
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
                e.*members[field] = texts[field].get(QByteArrayView(d + start, len), decode);
            start = end + 1;
        }
        // A name that could point outside the folder is never used as a path; its line is
        // kept for the next save.
        if (!isPlainFileName(e.Wallpaper) && !e.Wallpaper.isEmpty()) {
            r.missing.append(e.Wallpaper);
            r.list.kept.append(std::move(e));
            r.list.entries.removeLast();
            continue;
        }
        if (!pictureFolder.isEmpty() && !pictures.contains(e.Wallpaper)) {
            r.missing.append(e.Wallpaper);
            r.list.entries.removeLast();
            continue;
        }
        if (!e.key.isEmpty()) {
            if (keys.contains(e.key)) {
                r.list.entries.removeLast();
                r.error = {35602, QStringLiteral("Schlüssel ist nicht eindeutig in Auflistung")};
                return r;
            }
            keys.insert(e.key);
        }
    }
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

ReadResult lvw_ReadData(const QString &path, const QString &pictureFolder, const QString &bildChangeNr)
{
    ReadResult r = readListFile(path, pictureFolder);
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
    return ListFileCodec::fits(list.Gruppenname) && std::all_of(list.entries.cbegin(), list.entries.cend(), entryFits) &&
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

}  // namespace

QByteArray encode(const PictureList &list)
{
    QByteArray out;
    qsizetype estimate = 64;
    for (const PictureEntry &e : list.entries)
        estimate += 64 + e.Wallpaper.size() + e.Info.size() + e.Datum.size() + e.Internet.size() + e.GUID.size() + e.Ort.size() +
                    e.Objektiv.size();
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
