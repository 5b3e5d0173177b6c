#pragma once
#include <QString>
#include <QStringList>

// The pictures of one folder as both file lists show them: the regular files whose names
// match the pattern, listed once and sorted case-insensitively, found by binary search.
namespace FolderListing {

// The open dialog's filter string, stored whole.
QString filterString();
// The pattern of the dialog's 1-based filter index; the first one for an unknown index.
QString patternFor(int filterIndex);
// Icon mode goes with filter 6 ("Symbole").
inline constexpr int IconFilter = 6;

// Whether name matches one of the ";"-separated wildcards; letter case does not count,
// and "*.*" (or "*") means every file, with or without a dot.
bool matches(const QString &name, const QString &pattern);

// The list order: case-insensitive, names that differ only in case by their code points.
bool lessThan(const QString &a, const QString &b);
void sort(QStringList &names);
// The index of the entry equal to name (exact comparison) in a list in that order, or -1.
int indexOf(const QStringList &sorted, const QString &name);

// The names of the folder's regular, not hidden files that match, sorted. A name in bytes
// that are not in the system's encoding is not among them: no text names that file.
QStringList list(const QString &folder, const QString &pattern);
// Those left out for their bytes: regular, not hidden files that match (as far as their
// names can be read), as the folder holds them, sorted by bytes.
QList<QByteArray> undecodableNames(const QString &folder, const QString &pattern);

// Both of the above from one pass over the folder.
struct Listing
{
    QStringList names;
    QList<QByteArray> undecodable;
};
Listing read(const QString &folder, const QString &pattern);
// Whether the folder holds any regular file that is neither hidden nor a system file.
bool hasNormalFile(const QString &folder);

}  // namespace FolderListing
