/*
 * Chooses the picture rows for the search list through Search, copies a row's texts with its tick
 * column set, and orders selected rows for removal; it works on values alone.
 */
#include "raderuzado/core/SearchList.h"

#include <algorithm>

#include "raderuzado/core/Search.h"

namespace SearchList {

QList<int> mnuSuchliste(const SearchRows &pictureRows, const QString &text)
{
    return Search::findAll(pictureRows, text, Search::Columns::All);
}

QStringList searchListRow(const QStringList &pictureTexts)
{
    constexpr int x = int(PictureEntry::Column::X);
    QStringList t = pictureTexts;
    while (t.size() <= x)
        t.append(QString());
    t[x] = QStringLiteral("1");
    return t;
}

QList<int> SuchlisteEntfernen(QList<int> selectedRows)
{
    // Removing from the highest row down keeps the remaining row numbers valid, and std::unique
    // drops only neighbouring duplicates, so the sort must come first.
    std::sort(selectedRows.begin(), selectedRows.end(), std::greater<int>());
    selectedRows.erase(std::unique(selectedRows.begin(), selectedRows.end()), selectedRows.end());
    return selectedRows;
}

}  // namespace SearchList
