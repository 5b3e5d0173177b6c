/*
 * Provides a list widget whose columns follow the fields of a picture entry, and turns entries
 * into rows and back. Filling goes from setEntries through toRow to setRows, which replaces the
 * whole content; reading back goes through fromRow. The tick and the text of column "X" hold the
 * same fact twice, so the itemCheck handler and setEntryChecked keep the text in step.
 */
#include "raderuzado/ui/PictureListView.h"

#include <vector>

#include "common/ui/modFormUtils.h"
#include "platform/Parallel.h"

namespace {

QString xText(bool checked)
{
    return checked ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

PictureListView::PictureListView(const QString &firstHeader, QWidget *parent) : ListView(parent)
{
    QStringList headers;
    for (int c = 0; c < PictureEntry::ColumnCount; ++c)
        headers.append(c == 0 ? firstHeader : PictureColumns::at(c).header);
    items().setColumns(headers);
    // Fields count from 0 but list columns from 1, so field 0 sits in column 1.
    for (int c = 0; c < PictureEntry::ColumnCount; ++c)
        items().setColumnAlignment(c + 1, PictureColumns::at(c).alignment);
    items().setCheckBoxes(true);
    setMultiSelect(true);
    applyDesignWidths();
    // The tick and its column "X" never disagree.
    connect(this, &ListView::itemCheck, this, [this](int row, bool checked) {
        items().setText(row, XColumn, xText(checked));
    });
}

void PictureListView::setEntries(const QList<PictureEntry> &entries)
{
    std::vector<ListRow> rows;
    rows.reserve(size_t(entries.size()));
    for (const PictureEntry &e : entries)
        rows.push_back(e.toRow());
    setRows(std::move(rows));
}

void PictureListView::setRows(std::vector<ListRow> rows)
{
    items().clear();
    items().appendRows(std::move(rows));
}

PictureEntry PictureListView::entry(int row) const
{
    // Row 0 and row count() + 1 both give a default entry instead of reading outside the list.
    if (row < 1 || row > items().count())
        return PictureEntry();
    return PictureEntry::fromRow(items().row(row));
}

QList<PictureEntry> PictureListView::entries() const
{
    // Every text becomes a string of its own: a long list does that on a few threads.
    const ListViewModel &rows = items();
    // The list gets its full size before the threads start, and index i takes row i + 1, so
    // display order holds whichever slice finishes first.
    QList<PictureEntry> list(rows.count());
    PictureEntry *entries = list.data();
    Parallel::forSlices(size_t(list.size()), [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i)
            entries[i] = PictureEntry::fromRow(rows.row(int(i) + 1));
    });
    return list;
}

void PictureListView::setEntryChecked(int row, bool checked)
{
    items().setChecked(row, checked);
    items().setText(row, XColumn, xText(checked));
}

void PictureListView::applyDesignWidths()
{
    for (int c = 0; c < PictureEntry::ColumnCount; ++c)
        setColWidth(c + 1, modFormUtils::twipsToPixelsX(PictureColumns::at(c).width, this));
}
