#include "raderuzado/ui/PictureListEdits.h"

#include "raderuzado/ui/PictureListView.h"

namespace PictureListEdits {

int store(PictureListView &list, const QList<PictureEntry> &entries)
{
    ListViewModel &items = list.items();
    const int rows = qMin(items.count(), int(entries.size()));
    // A changed row gets all its texts at once, and the views hear of all rows once: cell by
    // cell a long list would take far longer than the work that changed it.
    std::vector<std::pair<int, RowTexts>> changed;
    for (int row = 1; row <= rows; ++row) {
        const PictureEntry &e = entries[row - 1];
        const RowTexts &shown = items.row(row).texts;  // compared in place: no text is copied
        bool rowChanged = false;
        for (int c = 0; c < PictureEntry::ColumnCount && !rowChanged; ++c)
            rowChanged = shown.view(c) != e.fieldView(c);
        if (items.isChecked(row) != e.checked) {
            items.setChecked(row, e.checked);
            rowChanged = true;
        }
        if (rowChanged)
            changed.emplace_back(row, e.toRow().texts);
    }
    const int count = int(changed.size());
    items.replaceTexts(std::move(changed));
    return count;
}

}  // namespace PictureListEdits
