#include "raderuzado/ui/PictureListView.h"

#include <vector>

#include "common/modFormUtils.h"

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
    if (row < 1 || row > items().count())
        return PictureEntry();
    return PictureEntry::fromRow(items().row(row));
}

QList<PictureEntry> PictureListView::entries() const
{
    QList<PictureEntry> list;
    const int n = items().count();
    list.reserve(n);
    for (int row = 1; row <= n; ++row)
        list.append(entry(row));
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
