#pragma once
#include <QString>

class ListViewModel;

namespace modDesktop1 {

// The number of the first row at or after startIndex (from 1) whose text or any sub-item
// text contains searchText, ignoring letter case; 0 when none. A start below 1 counts as 1.
int FindInListView(const ListViewModel &list, const QString &searchText, int startIndex);

}  // namespace modDesktop1
