#pragma once
#include <QString>
#include <QStringList>

// The file-name search: a part of a name, with or without letter case, from an entry on,
// without wrapping around at the end.
namespace FileNameSearch {

// The text sought for the dialog's box: a whole-word search puts a blank on each side.
QString term(const QString &text, bool wholeWord);
// An empty term matches every name.
bool matches(const QString &name, const QString &term, bool caseSensitive);
// The first index from `from` on whose name matches, or -1.
int find(const QStringList &names, const QString &term, bool caseSensitive, int from);

}  // namespace FileNameSearch
