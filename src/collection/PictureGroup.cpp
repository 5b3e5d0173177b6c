/*
 * Turns group files into check marks and check marks back into group files. Loading goes from a
 * path through the list-file codec to names, which are then matched against the rows; saving
 * encodes the ticked names and writes them either plainly or guarded by the file stamp of the last
 * load or save. The stamp travels through the results, so the caller has to keep it for the next
 * rewrite.
 */
#include "collection/PictureGroup.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "collection/ListFileCodec.h"
#include "platform/PlainFileName.h"

namespace PictureGroup {

// The cut is by count, whatever the ending: "Meer.grp" gives "Meer", "x.jpeg" gives "x.", and
// ".grp" gives an empty name.
QString groupName(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    if (name.size() < 4)
        return QString();
    return name.left(name.size() - 4);
}

QString savePath(const QString &chosen)
{
    return chosen.endsWith(Extension, Qt::CaseSensitive) ? chosen : chosen + Extension;
}

QString proposedFileName(const QString &groupPanel)
{
    return groupPanel + Extension;
}

bool mayOverwrite(const QString &answer)
{
    return answer == QStringLiteral("Ja");
}

ReadResult read(const QString &path)
{
    ReadResult r;
    if (groupName(path).isEmpty()) {
        r.error = QStringLiteral("Kein Gruppenname: ") + QFileInfo(path).fileName();
        return r;
    }
    // Stamped before reading, so a change made during the read leaves an older stamp and counts as
    // a change later.
    r.onDisk = FileStamp::of(path);
    const ListFileCodec::ReadResult t = ListFileCodec::readLines(path);
    r.ok = t.ok;
    r.error = t.error;
    if (t.ok)
        r.names = t.lines;
    return r;
}

QList<bool> ticksFor(const SearchRows &rows, const QStringList &names)
{
    // Repeated lines collapse in the set, and names without a row are ignored. Rows count from 1,
    // flags from 0: row 1 has its flag at index 0.
    const QSet<QString> members(names.begin(), names.end());
    QList<bool> ticks;
    const int n = rows.count();
    ticks.reserve(n);
    for (int row = 1; row <= n; ++row)
        ticks.append(members.contains(rows.entryText(row)));
    return ticks;
}

QByteArray encode(const QStringList &tickedNames)
{
    return ListFileCodec::encodeLines(tickedNames);
}

AtomicSave::Result write(const QString &path, const QStringList &tickedNames)
{
    return AtomicSave::write(path, encode(tickedNames));
}

QString fileFor(const QString &name, const QString &knownPath, const QString &programFolder)
{
    if (!knownPath.isEmpty() && groupName(knownPath) == name)
        return knownPath;
    if (!isPlainFileName(name))
        return QString();
    // Plain concatenation, so programFolder must already end in a separator.
    return programFolder + name + Extension;
}

QString notPlainNameMessage(const QString &name)
{
    return QStringLiteral("Der Gruppenname \"%1\" ist kein gültiger Dateiname; die Bildgruppe wird nicht gespeichert.")
        .arg(name);
}

RewriteResult rewrite(const QString &path, const QStringList &tickedNames, const FileStamp &known)
{
    RewriteResult r;
    // Without a stamp for this very path there is nothing to compare with, so the file is replaced
    // unconditionally and stamped afresh, even after a failure.
    if (!known.taken() || known.path != QFileInfo(path).absoluteFilePath()) {
        const AtomicSave::Result saved = write(path, tickedNames);
        r.ok = saved.ok;
        r.error = saved.error;
        r.onDisk = FileStamp::of(path);
        return r;
    }
    const GuardedSave::Result saved = GuardedSave::write(encode(tickedNames), known);
    // Only a write to the file itself replaces this stamp; in the other outcomes the caller keeps
    // the old one to compare with next time.
    r.onDisk = known;
    switch (saved.outcome) {
    case GuardedSave::Result::Outcome::Written:
        r.ok = true;
        r.onDisk = saved.stamp;
        break;
    case GuardedSave::Result::Outcome::WrittenBeside:
        r.ok = true;
        r.notice = GuardedSave::besideNotice(path, saved.writtenTo);
        break;
    case GuardedSave::Result::Outcome::FolderWasMissing:
        r.error = GuardedSave::folderMissingNotice(path);
        break;
    case GuardedSave::Result::Outcome::Failed:
        r.error = saved.error;
        break;
    }
    return r;
}

}  // namespace PictureGroup
