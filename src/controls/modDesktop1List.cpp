#include "controls/modDesktop1List.h"

#include "controls/ListViewModel.h"

namespace modDesktop1 {

int FindInListView(const ListViewModel &list, const QString &searchText, int startIndex)
{
    // Only the list's columns count: texts beyond the last header are not shown.
    const qsizetype columns = std::max(1, list.columns());
    for (int r = std::max(1, startIndex); r <= list.count(); ++r) {
        const RowTexts &texts = list.row(r).texts;
        const qsizetype n = std::min(columns, texts.size());
        for (qsizetype c = 0; c < n; ++c) {
            // An empty text contains nothing, not even the empty search text.
            const QStringView text = texts.view(c);
            if (!text.isEmpty() && text.contains(searchText, Qt::CaseInsensitive))
                return r;
        }
    }
    return 0;
}

}  // namespace modDesktop1
