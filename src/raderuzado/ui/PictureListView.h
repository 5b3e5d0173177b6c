#pragma once
#include <QList>

#include "collection/PictureEntry.h"
#include "controls/ListView.h"

// A list of picture entries: the picture list `lvwBilder` and the search list
// `lvwSuchliste`. 31 columns in the order of "Wallpaper.ini", a check box per row, and
// column "X" kept in step with it whenever the user ticks a row.
class PictureListView : public ListView
{
    Q_OBJECT
public:
    // firstHeader: "Wallpaper" for the picture list, "Suchliste" for the search list.
    explicit PictureListView(const QString &firstHeader, QWidget *parent = nullptr);

    // Replaces every row in one go.
    void setEntries(const QList<PictureEntry> &entries);
    // Takes rows as the list file's reader makes them (column "X" already "1" or "0").
    void setRows(std::vector<ListRow> rows);
    // The rows in display order.
    QList<PictureEntry> entries() const;
    PictureEntry entry(int row) const;  // row from 1

    // Ticks or clears a row and writes "1" or "0" into its column "X".
    void setEntryChecked(int row, bool checked);

    // Design widths of the columns, in pixels for this screen.
    void applyDesignWidths();

    static constexpr int XColumn = int(PictureEntry::Column::X) + 1;  // 1-based
};
