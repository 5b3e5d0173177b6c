/*
 * Plain substring search over a list of names, with find applying matches to one entry after
 * another.
 */
#include "glassfold/core/FileNameSearch.h"

#include <algorithm>

namespace FileNameSearch {

QString term(const QString &text, bool wholeWord)
{
    return wholeWord ? QLatin1Char(' ') + text + QLatin1Char(' ') : text;
}

bool matches(const QString &name, const QString &term, bool caseSensitive)
{
    return name.contains(term, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

// A negative start counts as 0, and one past the end gives -1. Passing the last hit plus one
// continues the search.
int find(const QStringList &names, const QString &term, bool caseSensitive, int from)
{
    for (int i = std::max(0, from); i < names.size(); ++i) {
        if (matches(names[i], term, caseSensitive))
            return i;
    }
    return -1;
}

}  // namespace FileNameSearch
