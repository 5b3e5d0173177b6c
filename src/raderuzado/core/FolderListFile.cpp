/*
 * Reads and writes a folder list as a text file of line pairs, the name and then the path, in
 * Cp1252 with CR LF. read() marks a list it could not take in whole and remembers where it came
 * from; write() refuses to put such a list back over that same file, so that a partial read cannot
 * erase the entries it missed. encode() leaves out entries whose path storable() rejects.
 */
#include "FolderListFile.h"

#include <QFile>
#include <QFileInfo>

#include "AtomicSave.h"
#include "Cp1252.h"
#include "ListFile.h"
#include "modDesktop3.h"

namespace FolderListFile {

namespace {

ErrorReport accessError(const QString &title, const QString &detail)
{
    return {75, QStringLiteral("Fehler beim Zugriff auf Pfad/Datei (") + detail + u')', title};
}

// A line break inside a name would shift all lines after it, and names and paths would change
// places on the next read, so breaks become spaces.
void appendLine(QByteArray &out, QString text)
{
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    out += Cp1252::encode(text);
    out += "\r\n";
}

}  // namespace

QString fileName(const QString &computerName)
{
    return computerName + Suffix;
}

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
    // A file that does not exist is no error: only fileMissing is set, and the list stays empty.
    if (!QFileInfo(path).isFile()) {
        r.fileMissing = QFileInfo(path).exists() == false;
        if (!r.fileMissing) {  // a folder of that name: nothing readable, nothing to overwrite
            r.list.loadedCompletely = false;
            r.error = accessError(ReadErrorTitle, QStringLiteral("kein Dateiname: ") + path);
        }
        return r;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        r.list.loadedCompletely = false;
        r.error = accessError(ReadErrorTitle, file.errorString());
        return r;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        r.list.loadedCompletely = false;
        r.error = accessError(ReadErrorTitle, file.errorString());
        return r;
    }
    const QList<QByteArrayView> lines = ListFile::splitLines(bytes);
    // Five lines give the pairs 0-1 and 2-3; the fifth has no partner and is not taken.
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        r.list.entries.append({Cp1252::decode(lines[i]), Cp1252::decode(lines[i + 1])});
    if (lines.size() % 2 != 0) {
        // A name whose path line is missing: the pairs before it stand, the file is not whole.
        r.list.loadedCompletely = false;
        r.error = {62, QStringLiteral("Einlesen hinter Dateiende"), ReadErrorTitle};
    }
    return r;
}

QByteArray encode(const QList<Entry> &entries)
{
    QByteArray out;
    for (const Entry &e : entries) {
        // The pair is skipped as a whole, so that the lines stay in twos.
        if (!storable(e.path))
            continue;
        appendLine(out, e.name);
        appendLine(out, e.path);
    }
    return out;
}

WriteResult write(const FolderList &list, const QString &path)
{
    WriteResult r;
    // Absolute paths are compared, so a relative and a full spelling of one file match. A partial
    // list may still be written to a different file.
    if (!list.loadedCompletely && QFileInfo(path).absoluteFilePath() == QFileInfo(list.readFrom).absoluteFilePath()) {
        r.refused = true;
        return r;
    }
    const AtomicSave::Result saved = AtomicSave::write(path, encode(list.entries));
    if (!saved) {
        r.error = accessError(WriteErrorTitle, saved.error);
        return r;
    }
    r.ok = true;
    return r;
}

// A path has to come back from the file unchanged to find its folder again, so one that Cp1252
// cannot hold is rejected rather than altered: "ä" passes, "Ω" does not. Names are not checked
// this way.
bool storable(const QString &path)
{
    for (QChar c : path) {
        if (c == u'\r' || c == u'\n')
            return false;
        if (c.unicode() >= 0x80 && Cp1252::fromUnicode(c.unicode()) < 0)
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
