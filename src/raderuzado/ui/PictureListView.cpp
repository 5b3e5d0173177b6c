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
    for (const PictureEntry &e : entries) {
        ListRow r;
        r.texts.reserve(PictureEntry::ColumnCount);
        for (int c = 0; c < PictureEntry::ColumnCount; ++c)
            r.texts.append(c == XColumn - 1 ? xText(e.checked) : e.field(c));
        r.key = e.key;
        r.checked = e.checked;
        rows.push_back(std::move(r));
    }
    items().clear();
    items().appendRows(std::move(rows));
}

PictureEntry PictureListView::entry(int row) const
{
    PictureEntry e;
    if (row < 1 || row > items().count())
        return e;
    const ListRow &r = items().row(row);
    e.key = r.key;
    for (int c = 0; c < PictureEntry::ColumnCount && c < r.texts.size(); ++c)
        if (c != XColumn - 1)
            e.setField(c, r.texts[c]);
    e.checked = r.checked;
    return e;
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
