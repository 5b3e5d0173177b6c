/*
 * Reads and writes picture groups, each a text file with one picture name per line whose file name
 * is also the group's name. Loading goes from read() to ticksFor(), which turns the names into
 * ticks for the search list's rows; saving goes from the ticked names through encode() to an
 * atomic write.
 */
#include "PictureGroup.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "TextFile.h"

namespace PictureGroup {

QString groupName(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // The last four characters are cut off whatever they are. A name of exactly four leaves an
    // empty text, which read() refuses as well.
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
    const TextFile::ReadResult t = TextFile::readLines(path);
    r.ok = t.ok;
    r.error = t.error;
    if (t.ok)
        r.names = t.lines;
    return r;
}

QList<bool> ticksFor(const SearchRows &rows, const QStringList &names)
{
    // Names match exactly, letter case included. Rows count from 1, so ticks[0] belongs to row 1,
    // and rows with the same text are ticked alike.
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
    return TextFile::encodeLines(tickedNames);
}

AtomicSave::Result write(const QString &path, const QStringList &tickedNames)
{
    return AtomicSave::write(path, encode(tickedNames));
}

QString fileFor(const QString &name, const QString &knownPath, const QString &programFolder)
{
    if (!knownPath.isEmpty() && groupName(knownPath) == name)
        return knownPath;
    // No separator is inserted, so the folder must end with one.
    return programFolder + name + Extension;
}

}  // namespace PictureGroup
