#include "dawnshift/core/PictureListReader.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <array>
#include <cstring>

#include "collection/ListFileCodec.h"
#include "collection/PictureListFile.h"
#include "common/core/NumberText.h"
#include "dawnshift/core/ListLineStream.h"
#include "dawnshift/core/PictureFolderNames.h"
#include "platform/FileStamp.h"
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
        m_seen.insert(bytes.toByteArray(), text);
        return text;
    }

private:
    ListFileCodec::Encoding m_encoding;
    QHash<QByteArray, QString> m_seen;
};

constexpr int kUsedFields = 5;  // key, Wallpaper, Parameter, Info, X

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

    CodeTexts codes(encoding);
    PictureFolderNames pictures(folder);
    QSet<QString> keys;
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
        const bool ascii = plainAscii(nameBytes);
        QString name;
        bool plain = true;
        if (ascii) {
            plain = nameBytes != "." && nameBytes != ".." && !nameBytes.contains('/') && !nameBytes.contains('\0');
        } else {
            name = ListFileCodec::decode(nameBytes, encoding);
            plain = isPlainFileName(name);
        }
        // A name that could point outside the folder is never used as a path.
        const bool present = plain && (ascii ? pictures.contains(nameBytes) : pictures.contains(QFile::encodeName(name)));
        if (!present) {
            r.missing.append(ascii ? QString::fromLatin1(nameBytes) : name);
            continue;
        }
        if (!field[0].isEmpty()) {
            const QString key = ListFileCodec::decode(field[0], encoding);
            if (keys.contains(key))
                return r;  // Failed: the rows before stay
            keys.insert(key);
        }
        const bool checked = field[4].size() == 1 && field[4].front() == '1';
        if (ascii)
            r.rows.appendLatin1(nameBytes, codes.get(field[2]), checked);
        else
            r.rows.append(name, codes.get(field[2]), checked);
    }
    if (lines.failed()) {
        // As when the file could not be read at all: nothing of it is used.
        r.rows.clear();
        r.missing.clear();
        r.headerCount = 0;
        return r;
    }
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
