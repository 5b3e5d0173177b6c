/*
 * Keeps a list of folders as a text file with two lines an entry, the name and then the path.
 * Reading stamps the file it finds, and writing goes by that stamp: a guarded save back to the
 * same file, a plain atomic save to any other place. A file that was read only in part marks its
 * list as incomplete, and such a list is refused when it would overwrite that very file.
 */
#include "collection/FolderListFile.h"

#include <QFile>
#include <QFileInfo>

#include "collection/ListFileCodec.h"
#include "common/core/modDesktop3.h"
#include "platform/AtomicSave.h"
#include "platform/TextFile.h"

namespace FolderListFile {

namespace {

ErrorReport accessError(const QString &title, const QString &detail)
{
    return {75, QStringLiteral("Fehler beim Zugriff auf Pfad/Datei (") + detail + u')', title};
}

}  // namespace

QString fileName(const QString &computerName)
{
    return computerName + Suffix;
}

// An empty folder gets no slash, so the result is then a bare relative name and not a path at the
// root.
QString filePath(const QString &folder, const QString &computerName)
{
    QString dir = folder;
    if (!dir.isEmpty() && !dir.endsWith(u'/'))
        dir += u'/';
    return dir + fileName(computerName);
}

ReadResult read(const QString &path)
{
    ReadResult r;
    r.list.readFrom = path;
    // Stamped before the bytes are read: if the file changes in between, the stamp is the older
    // one and does not vouch for content that was never read.
    r.list.onDisk = FileStamp::of(path);
    // A missing file is reported by its own flag, without an error; the list stays empty.
    if (!r.list.onDisk.exists) {
        r.fileMissing = true;
        return r;
    }
    QByteArray bytes;
    QString problem;
    if (!TextFile::readBytes(path, bytes, problem)) {
        // Nothing readable there, and nothing to overwrite.
        r.list.loadedCompletely = false;
        r.error = accessError(ReadErrorTitle, problem);
        return r;
    }
    const QStringList lines = ListFileCodec::decodeLines(bytes);
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        r.list.entries.append({lines[i], lines[i + 1]});
    if (lines.size() % 2 != 0) {
        // A name whose path line is missing: the pairs before it stand, the file is not whole.
        r.list.loadedCompletely = false;
        r.error = {62, QStringLiteral("Einlesen hinter Dateiende"), ReadErrorTitle};
    }
    return r;
}

QByteArray encode(const QList<Entry> &entries)
{
    QStringList lines;
    for (const Entry &e : entries) {
        // A line break inside a path would shift every later pair by a line, so such an entry is
        // left out whole.
        if (!storable(e.path))
            continue;
        lines.append(e.name);
        lines.append(e.path);
    }
    return ListFileCodec::encodeLines(lines);
}

WriteResult write(const FolderList &list, const QString &path)
{
    WriteResult r;
    // Compared as absolute paths, so a relative spelling of the same file is caught too; saving
    // elsewhere stays allowed.
    if (!list.loadedCompletely && QFileInfo(path).absoluteFilePath() == QFileInfo(list.readFrom).absoluteFilePath()) {
        r.refused = true;
        return r;
    }
    // The stamps the list came with are preset, so a failed save to a new place hands them back
    // unchanged.
    r.onDisk = list.onDisk;
    r.beside = list.beside;
    if (!list.onDisk.taken() || list.onDisk.path != QFileInfo(path).absoluteFilePath()) {
        // A new place for the list (the move command, a changed setting).
        const AtomicSave::Result saved = AtomicSave::write(path, encode(list.entries));
        if (!saved) {
            r.error = accessError(WriteErrorTitle, saved.error);
            return r;
        }
        // Taken after the save, so that it describes the new file.
        r.onDisk = FileStamp::of(path);
        r.beside = FileStamp();
        r.ok = true;
        return r;
    }
    const GuardedSave::Result saved = GuardedSave::write(encode(list.entries), list.onDisk, list.beside);
    if (!GuardedSave::takeOutcome(saved, path, r))
        r.error = accessError(WriteErrorTitle, saved.error);
    return r;
}

bool storable(const QString &path)
{
    for (QChar c : path) {
        if (c == u'\r' || c == u'\n')
            return false;
    }
    return true;
}

Entry entryFor(const QString &folder)
{
    return {modDesktop3::LastFolderName(folder), folder};
}

bool contains(const QList<Entry> &entries, const Entry &entry)
{
    return entries.contains(entry);
}

}  // namespace FolderListFile
