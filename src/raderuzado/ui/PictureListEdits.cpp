#include "raderuzado/ui/PictureListEdits.h"

#include "raderuzado/ui/PictureListView.h"

namespace PictureListEdits {

int store(PictureListView &list, const QList<PictureEntry> &entries)
{
    ListViewModel &items = list.items();
    const int rows = qMin(items.count(), int(entries.size()));
    int changed = 0;
    for (int row = 1; row <= rows; ++row) {
        const PictureEntry &e = entries[row - 1];
        bool rowChanged = false;
        for (int c = 0; c < PictureEntry::ColumnCount; ++c) {
            if (c + 1 == PictureListView::XColumn) {
                if (items.isChecked(row) != e.checked ||
                    items.text(row, PictureListView::XColumn) != e.X()) {
                    list.setEntryChecked(row, e.checked);
                    rowChanged = true;
                }
                continue;
            }
            const QString text = e.field(c);
            if (items.text(row, c + 1) != text) {
                items.setText(row, c + 1, text);
                rowChanged = true;
            }
        }
        if (rowChanged)
            ++changed;
    }
    return changed;
}

}  // namespace PictureListEdits
