/*
 * Loads a table of keyed rows from a list file and saves it again. read() keeps in the List what a
 * later save depends on: the source path, the encoding, a stamp of the file and whether loading
 * succeeded. write() uses these to choose between refusing, a plain atomic save and a save guarded
 * by the stamp. It cannot change the list it is given, so the caller has to carry the stamps of
 * the WriteResult over to the list before the next save.
 */
#include "collection/LookupList.h"

#include <QFileInfo>

#include "collection/ListFile.h"
#include "platform/AtomicSave.h"
#include "platform/TextFile.h"

namespace LookupList {

int columnsOf(const QString &fileName)
{
    return fileName == GeoDaten ? 5 : 3;
}

ReadResult read(const QString &path, int columns)
{
    ReadResult r;
    r.list.columns = columns;
    r.list.readFrom = path;
    // The stamp is taken before the bytes are read, so a change made between the two steps can
    // still be noticed at the next save.
    r.list.onDisk = FileStamp::of(path);
    if (!r.list.onDisk.exists) {
        r.fileMissing = true;
        return r;
    }
    QByteArray bytes;
    QString problem;
    if (!TextFile::readBytes(path, bytes, problem)) {
        r.list.loadedCompletely = false;
        r.error = problem;
        return r;
    }
    const ListFileCodec::Body body = ListFileCodec::body(bytes);
    r.list.encoding = body.encoding;
    const QList<QByteArrayView> lines = ListFileCodec::splitLines(body.bytes);
    // One overlong line rejects the whole file before any row is built. The index counts from 0
    // and the message from 1, hence i + 1.
    if (const qsizetype i = ListFileCodec::firstOverlongLine(lines); i >= 0) {
        r.list.loadedCompletely = false;
        r.error = ListFileCodec::overlongLineProblem(i + 1, path);
        return r;
    }
    r.list.rows.reserve(lines.size());
    for (QByteArrayView line : lines) {
        // The extra field is the key. With 3 columns, a line of "7", TAB, "A" gives the key "7"
        // and the texts "A", "" and "".
        QStringList fields = ListFile::splitEntryLine(line, columns + 1, body.encoding);
        Row row;
        row.key = fields.takeFirst();
        row.texts = fields;
        r.list.rows.append(row);
    }
    return r;
}

QByteArray encode(const List &list)
{
    using ListFileCodec::Encoding;
    // Starting from the encoding as read keeps a UTF-8 list in UTF-8 even when its texts would all
    // fit by now; a Windows-1252 list changes over at the first text that does not fit.
    Encoding encoding = list.encoding;
    for (qsizetype i = 0; encoding == Encoding::Cp1252 && i < list.rows.size(); ++i) {
        const Row &row = list.rows[i];
        if (!ListFileCodec::fits(row.key))
            encoding = Encoding::Utf8;
        for (const QString &text : row.texts)
            if (!ListFileCodec::fits(text))
                encoding = Encoding::Utf8;
    }
    QByteArray out;
    if (encoding == Encoding::Utf8)
        out += ListFileCodec::Utf8Mark.toByteArray();
    for (const Row &row : list.rows) {
        QStringList fields{row.key};
        // Each line gets exactly columns texts after its key: missing ones are written empty and
        // surplus ones are dropped.
        for (int c = 0; c < list.columns; ++c)
            fields.append(c < row.texts.size() ? row.texts[c] : QString());
        out += ListFile::entryLine(fields, encoding);
    }
    return out;
}

WriteResult write(const List &list, const QString &path)
{
    WriteResult r;
    r.onDisk = list.onDisk;
    r.beside = list.beside;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Absolute paths are compared, so that a relative spelling of the source file is recognised
    // too. An incomplete list may still be written to a different path.
    if (!list.loadedCompletely && absolute == QFileInfo(list.readFrom).absoluteFilePath()) {
        r.refused = true;
        return r;
    }
    const QByteArray bytes = encode(list);
    // Without a stamp of this very target there is no earlier state to compare it with, so the
    // file is simply replaced. The old beside stamp goes with another file and is reset.
    if (!list.onDisk.taken() || list.onDisk.path != absolute) {
        const AtomicSave::Result saved = AtomicSave::write(path, bytes);
        if (!saved) {
            r.error = saved.error;
            return r;
        }
        r.onDisk = FileStamp::of(path);
        r.beside = FileStamp();
        r.ok = true;
        return r;
    }
    const GuardedSave::Result saved = GuardedSave::write(bytes, list.onDisk, list.beside);
    if (!GuardedSave::takeOutcome(saved, path, r))
        r.error = saved.error;
    return r;
}

Row placeRow(const QString &place, const QString &latitude, const QString &longitude)
{
    // The key stays empty, and the five texts match the column count of GeoDaten.
    return {QString(), {place, latitude, longitude, QString(), QString()}};
}

int findText(const List &list, const QString &text)
{
    for (qsizetype i = 0; i < list.rows.size(); ++i)
        if (!list.rows[i].texts.isEmpty() && list.rows[i].texts.first() == text)
            return int(i);
    return -1;
}

}  // namespace LookupList
