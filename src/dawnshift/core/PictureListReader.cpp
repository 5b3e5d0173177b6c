#include "dawnshift/core/PictureListReader.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <array>
#include <cstring>

#include "collection/ListFileCodec.h"
#include "collection/ListLineStream.h"
#include "collection/PictureFolderNames.h"
#include "collection/PictureListFile.h"
#include "common/core/NumberText.h"
#include "platform/FileStamp.h"
#include "platform/PlainFileName.h"
#include "platform/TextFile.h"

namespace PictureListReader {

namespace {

// A folder that is not there may be a network drive that is still being mounted.
bool reachable(const QString &folder)
{
    const QFileInfo dir(folder);
    return dir.isDir() && dir.isReadable() && dir.isExecutable();
}

// Bytes that read as the same text in either encoding: no byte above 0x7F, no LF.
bool plainAscii(QByteArrayView bytes)
{
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80 || c == '\n')
            return false;
    }
    return true;
}

// The texts of the code column; rows share the few distinct codes.
class CodeTexts
{
public:
    explicit CodeTexts(ListFileCodec::Encoding encoding) : m_encoding(encoding) {}

    QString get(QByteArrayView bytes)
    {
        if (bytes.isEmpty())
            return {};
        const QByteArray key = QByteArray::fromRawData(bytes.data(), bytes.size());
        const auto it = m_seen.constFind(key);
        if (it != m_seen.cend())
            return it.value();
        QString text = ListFileCodec::decode(bytes, m_encoding);
        if (m_seen.size() < kMaxDistinct)
            m_seen.insert(bytes.toByteArray(), text);
        return text;
    }

private:
    static constexpr qsizetype kMaxDistinct = 4096;
    ListFileCodec::Encoding m_encoding;
    QHash<QByteArray, QString> m_seen;
};

constexpr int kUsedFields = 5;  // key, Wallpaper, Parameter, Info, X

// A list file of this size holds more entries than the folder is asked about one by one.
constexpr qint64 kListAheadBytes = 256 * 1024;

}  // namespace

Result read(const QString &folder)
{
    Result r;
    if (!reachable(folder)) {
        r.outcome = Result::Outcome::Unreachable;
        return r;
    }
    PictureListFile::ReadResult file = PictureListFile::readListFile(folder + PictureListFile::FileName, folder);
    r.rows = std::move(file.list.entries);
    r.missing = std::move(file.missing);
    r.headerCount = file.headerCount;
    switch (file.status) {
    case PictureListFile::ReadResult::Status::Ok:
        r.outcome = Result::Outcome::Ok;
        break;
    case PictureListFile::ReadResult::Status::FileMissing:
        r.outcome = Result::Outcome::FileMissing;
        break;
    case PictureListFile::ReadResult::Status::Failed:
        r.outcome = Result::Outcome::Failed;
        break;
    }
    return r;
}

ChoiceResult readForChoice(const QString &folder)
{
    ChoiceResult r;
    if (!reachable(folder)) {
        r.outcome = Result::Outcome::Unreachable;
        return r;
    }
    const QString path = folder + PictureListFile::FileName;
    if (!FileStamp::of(path).exists)
        return r;  // FileMissing: an empty list

    r.outcome = Result::Outcome::Failed;
    if (!TextFile::regularFileProblem(path).isEmpty())
        return r;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || file.size() > TextFile::kMaxTextFileBytes)
        return r;
    ListLineStream lines(file, TextFile::kMaxTextFileBytes);
    if (!lines.begin())
        return r;
    const ListFileCodec::Encoding encoding = lines.encoding();

    // Three header lines; only the count is used.
    QByteArrayView line;
    int header = 0;
    int count = 0;
    for (; header < 3 && lines.next(line); ++header) {
        if (header == 0)
            count = NumberText::whole(NumberText::leadingNumber(ListFileCodec::decode(line, encoding)));
    }
    if (header < 3)
        return r;  // broke off inside the header, or could not be read
    r.headerCount = count;

    // The entries first, while the folder is listed on its own thread; then which pictures
    // are there, entry by entry in file order.
    CodeTexts codes(encoding);
    PictureFolderNames pictures(folder, file.size() > kListAheadBytes);
    QList<qint32> order;         // per entry: its row, or -1 - its index in oddNames
    QStringList oddNames;        // names that are no plain file names
    QHash<qint32, QString> keys;  // the rows that have a key
    while (lines.next(line)) {
        // An empty line holds no entry (an editor may leave one at the end).
        if (line.isEmpty())
            continue;
        std::array<QByteArrayView, kUsedFields> field{};
        const char *d = line.data();
        const qsizetype n = line.size();
        qsizetype start = 0;
        for (int f = 0; f < kUsedFields && start <= n; ++f) {
            const void *tab = std::memchr(d + start, '\t', size_t(n - start));
            const qsizetype end = tab ? static_cast<const char *>(tab) - d : n;
            field[f] = QByteArrayView(d + start, end - start);
            start = end + 1;
        }
        const QByteArrayView nameBytes = field[1];
        const bool checked = field[4].size() == 1 && field[4].front() == '1';
        const auto row = qint32(r.rows.size());
        if (plainAscii(nameBytes)) {
            // An empty name stays a row here and is missing below.
            if (!isPlainFileName(QLatin1String(nameBytes.data(), nameBytes.size()))) {
                order.append(-1 - qint32(oddNames.size()));
                oddNames.append(QString::fromLatin1(nameBytes));
                continue;
            }
            r.rows.appendLatin1(nameBytes, codes.get(field[2]), checked);
        } else {
            const QString name = ListFileCodec::decode(nameBytes, encoding);
            // A name that could point outside the folder is never used as a path.
            if (!isPlainFileName(name)) {
                order.append(-1 - qint32(oddNames.size()));
                oddNames.append(name);
                continue;
            }
            r.rows.append(name, codes.get(field[2]), checked);
        }
        order.append(row);
        if (!field[0].isEmpty())
            keys.insert(row, ListFileCodec::decode(field[0], encoding));
    }
    if (lines.failed()) {
        // As when the file could not be read at all: nothing of it is used.
        r.rows.clear();
        r.headerCount = 0;
        return r;
    }

    QSet<QString> keysSeen;
    QByteArray encoded;
    qsizetype kept = 0;
    for (const qint32 row : std::as_const(order)) {
        if (row < 0) {
            r.missing.append(oddNames.at(-1 - row));
            continue;
        }
        const QString name = r.rows.wallpaper(row);
        if (!pictures.contains(PictureFolderNames::encoded(name, encoded))) {
            r.missing.append(name);
            continue;
        }
        if (const auto key = keys.constFind(row); key != keys.cend()) {
            if (keysSeen.contains(key.value())) {
                r.rows.resize(kept);
                return r;  // Failed: the rows before stay
            }
            keysSeen.insert(key.value());
        }
        r.rows.move(row, kept++);
    }
    r.rows.resize(kept);
    r.outcome = Result::Outcome::Ok;
    return r;
}

QString unreachableQuestion()
{
    return QStringLiteral("Wallpaper nicht gefunden!\r\n\r\nevtl. ist die HDD Ihres NAS-Server noch am Starten. "
                          "Warten Sie eine Weile, und klicken Sie dann auf <Wiederholen>.");
}

QString missingMessage(const QStringList &missing, const QString &folder)
{
    return PictureListFile::missingPicturesMessage(missing, folder);
}

}  // namespace PictureListReader
