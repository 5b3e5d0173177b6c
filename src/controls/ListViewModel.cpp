/*
 * Keeps the rows of a report list in one vector and answers the view from it, counting rows and
 * columns from 1 in its own methods and from 0 in Qt's. Changes are wrapped in the matching reset,
 * insert, remove or layout signals so that an attached view can follow them. A set of the
 * non-empty row keys goes along with the vector and keeps duplicates out, so whatever removes a
 * row must release its key. While sorting is on, a single new row is placed by binary search, and
 * batches and changed sort settings go through sortRows, which compares texts with a German
 * collation.
 */
#include "controls/ListViewModel.h"

#include <QCollator>
#include <algorithm>
#include <atomic>
#include <numeric>
#include <optional>

#include "platform/Parallel.h"

namespace {

// The lists hold German texts, sorted as German readers expect, ignoring letter case;
// one fixed collation keeps the order the same on every machine.
QCollator makeCollator()
{
    QCollator col(QLocale(QLocale::German, QLocale::Germany));
    col.setCaseSensitivity(Qt::CaseInsensitive);
    return col;
}

const QCollator &collator()
{
    static const QCollator c = makeCollator();
    return c;
}

}  // namespace

ListViewModel::ListViewModel(QObject *parent) : QAbstractTableModel(parent) {}

ListViewModel::~ListViewModel() = default;

void ListViewModel::setColumns(const QStringList &headers)
{
    beginResetModel();
    m_headers = headers;
    // Alignments and icons start over with the headers, because headerData reads all three lists
    // with the same section number. The rows stay and show their texts under the new headers.
    m_alignments = QList<Qt::Alignment>(headers.size(), Qt::AlignLeft | Qt::AlignVCenter);
    m_icons = QList<QIcon>(headers.size());
    endResetModel();
}

QString ListViewModel::headerText(int column) const
{
    return m_headers.value(column - 1);
}

void ListViewModel::setHeaderText(int column, const QString &text)
{
    if (column < 1 || column > columns())
        return;
    m_headers[column - 1] = text;
    Q_EMIT headerDataChanged(Qt::Horizontal, column - 1, column - 1);
}

void ListViewModel::setColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 1 || column > columns())
        return;
    m_alignments[column - 1] = alignment | Qt::AlignVCenter;
    Q_EMIT headerDataChanged(Qt::Horizontal, column - 1, column - 1);
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0, column - 1), index(count() - 1, column - 1), {Qt::TextAlignmentRole});
}

void ListViewModel::setHeaderIcon(int column, const QIcon &icon)
{
    if (column < 1 || column > columns())
        return;
    m_icons[column - 1] = icon;
    Q_EMIT headerDataChanged(Qt::Horizontal, column - 1, column - 1);
}

void ListViewModel::clearHeaderIcons()
{
    for (QIcon &i : m_icons)
        i = QIcon();
    if (columns() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columns() - 1);
}

bool ListViewModel::hasHeaderIcon(int column) const
{
    return !m_icons.value(column - 1).isNull();
}

void ListViewModel::setCheckBoxes(bool on)
{
    if (m_checkBoxes == on)
        return;
    beginResetModel();
    m_checkBoxes = on;
    endResetModel();
}

void ListViewModel::clear()
{
    beginResetModel();
    m_rows.clear();
    // Keys left behind would make addRow refuse the same entries later.
    m_keys.clear();
    endResetModel();
}

int ListViewModel::insertPosition(const QString &text) const
{
    // After every equal text, so that rows added one by one keep their order among equals.
    const QCollator &c = collator();
    const int key = m_sortKey;
    const bool asc = m_order == Qt::AscendingOrder;
    // The binary search relies on m_rows already being in the present order. Ascending A, B, B, C
    // with text B gives index 3, just before C; descending only turns the comparison round.
    auto it = std::upper_bound(m_rows.begin(), m_rows.end(), text, [&](const QString &t, const ListRow &r) {
        const int cmp = c.compare(t, r.texts.view(key));
        return asc ? cmp < 0 : cmp > 0;
    });
    return int(it - m_rows.begin());
}

int ListViewModel::addRow(const QStringList &texts, const QString &key, bool checked)
{
    // An empty key is not registered and may occur in many rows. A key already in use gives 0,
    // which is no row number.
    if (!key.isEmpty() && m_keys.contains(key))
        return 0;
    const int pos = m_sorted ? insertPosition(texts.value(m_sortKey)) : count();
    beginInsertRows(QModelIndex(), pos, pos);
    m_rows.insert(m_rows.begin() + pos, ListRow{RowTexts(texts), key, checked, false});
    if (!key.isEmpty())
        m_keys.insert(key);
    endInsertRows();
    return pos + 1;
}

int ListViewModel::appendRows(std::vector<ListRow> rows)
{
    size_t taken = 0;
    for (; taken < rows.size(); ++taken) {
        // Keys are registered while checking, so a repeat within the batch counts too. The batch
        // ends at the first repeat: keys a, b, a, c take two rows, and c is not added although it
        // is new.
        const QString &k = rows[taken].key;
        if (k.isEmpty())
            continue;
        if (m_keys.contains(k))
            break;
        m_keys.insert(k);
    }
    rows.resize(taken);
    if (rows.empty())
        return 0;
    if (m_rows.empty()) {
        // One reset instead of a hundred thousand insertions.
        beginResetModel();
        m_rows = std::move(rows);
        // A reset is already open, so the sort must not send layout signals of its own.
        if (m_sorted)
            sortRows(false);
        endResetModel();
        return int(taken);
    }
    const int first = count();
    beginInsertRows(QModelIndex(), first, first + int(rows.size()) - 1);
    m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    endInsertRows();
    if (m_sorted)
        sortRows();
    return int(taken);
}

void ListViewModel::removeRow(int row)
{
    if (!validRow(row))
        return;
    beginRemoveRows(QModelIndex(), row - 1, row - 1);
    if (!m_rows[size_t(row - 1)].key.isEmpty())
        m_keys.remove(m_rows[size_t(row - 1)].key);
    m_rows.erase(m_rows.begin() + (row - 1));
    endRemoveRows();
}

void ListViewModel::removeRows(QList<int> rows)
{
    // From the last to the first, one removal per run of neighbouring rows.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    // A number given twice would also remove the row that had moved up into its place.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    qsizetype i = 0;
    while (i < rows.size()) {
        if (!validRow(rows[i])) {
            ++i;
            continue;
        }
        // With 6 rows, the list 2, 5, 3, 9 becomes 9, 5, 3, 2: 9 is skipped, 5 goes alone, then 2
        // to 3 in one removal. Working downwards keeps the numbers still to come valid.
        const int last = rows[i];
        int first = last;
        while (i + 1 < rows.size() && rows[i + 1] == first - 1)
            first = rows[++i];
        ++i;
        beginRemoveRows(QModelIndex(), first - 1, last - 1);
        for (int r = first; r <= last; ++r)
            if (!m_rows[size_t(r - 1)].key.isEmpty())
                m_keys.remove(m_rows[size_t(r - 1)].key);
        m_rows.erase(m_rows.begin() + (first - 1), m_rows.begin() + last);
        endRemoveRows();
    }
}

QModelIndex ListViewModel::indexOf(int row, int column) const
{
    return index(row - 1, column - 1);
}

QString ListViewModel::text(int row, int column) const
{
    if (!validRow(row))
        return QString();
    return m_rows[size_t(row - 1)].texts.value(column - 1);
}

void ListViewModel::setText(int row, int column, const QString &text)
{
    if (!validRow(row) || column < 1)
        return;
    // A column beyond the headers is passed on without a signal, as no cell shows it. The row
    // keeps its place even when its sort text changes.
    m_rows[size_t(row - 1)].texts.set(column - 1, text);
    if (column <= columns()) {
        const QModelIndex i = indexOf(row, column);
        Q_EMIT dataChanged(i, i, {Qt::DisplayRole});
    }
}

void ListViewModel::replaceTexts(std::vector<std::pair<int, RowTexts>> rows)
{
    // A view works out the area of a changed range cell by cell, which for thousands of rows
    // costs far more than laying out again: many rows are announced as a new layout (no row
    // moves, so selection and scroll position stay), a few row by row.
    constexpr size_t kFewRows = 64;
    // 64 rows are still announced one by one, 65 as a new layout. Neither way sorts the rows
    // again.
    const bool many = rows.size() > kFewRows;
    if (many)
        Q_EMIT layoutAboutToBeChanged();
    for (auto &[row, texts] : rows) {
        if (!validRow(row))
            continue;
        m_rows[size_t(row - 1)].texts = std::move(texts);
        if (!many && columns() > 0)
            Q_EMIT dataChanged(indexOf(row, 1), indexOf(row, columns()), {Qt::DisplayRole});
    }
    if (many)
        Q_EMIT layoutChanged();
}

QString ListViewModel::key(int row) const
{
    return validRow(row) ? m_rows[size_t(row - 1)].key : QString();
}

bool ListViewModel::isChecked(int row) const
{
    return validRow(row) && m_rows[size_t(row - 1)].checked;
}

void ListViewModel::setChecked(int row, bool checked)
{
    // A repeated value sends nothing. itemCheck is not sent here at all: setData does that, so a
    // form that sets boxes itself does not get its own change back.
    if (!validRow(row) || m_rows[size_t(row - 1)].checked == checked)
        return;
    m_rows[size_t(row - 1)].checked = checked;
    const QModelIndex i = indexOf(row);
    Q_EMIT dataChanged(i, i, {Qt::CheckStateRole});
}

bool ListViewModel::isBold(int row) const
{
    return validRow(row) && m_rows[size_t(row - 1)].bold;
}

void ListViewModel::setBold(int row, bool bold)
{
    if (!validRow(row) || m_rows[size_t(row - 1)].bold == bold)
        return;
    m_rows[size_t(row - 1)].bold = bold;
    const QModelIndex i = indexOf(row);
    Q_EMIT dataChanged(i, i, {BoldRole});
}

void ListViewModel::setSorted(bool on)
{
    // Switching off leaves the rows as they lie; addRow then adds at the end.
    m_sorted = on;
    if (on)
        sortRows();
}

void ListViewModel::setSortKey(int key)
{
    // Counts from 0, unlike the columns: key 2 sorts by the text of column 3. Negative values
    // become 0.
    m_sortKey = std::max(0, key);
    if (m_sorted)
        sortRows();
}

void ListViewModel::setSortOrder(Qt::SortOrder order)
{
    m_order = order;
    if (m_sorted)
        sortRows();
}

// Checks whether the rows are in order, makes collation keys, sorts row numbers and only then
// moves the rows, once. With notify false it sends no signals and leaves persistent indexes alone,
// which fits only inside a model reset.
void ListViewModel::sortRows(bool notify)
{
    const size_t n = m_rows.size();
    if (n < 2)
        return;
    // A list read back from its file is mostly in order already: one pass says so. A long
    // list is looked at in slices on a few threads, each with a collator of its own.
    const bool asc = m_order == Qt::AscendingOrder;
    std::atomic<bool> inOrder = true;
    // n - 1 is the number of neighbouring pairs, and i <= to covers the pair across a slice
    // border: with 5 rows, slices 0 to 2 and 2 to 4 compare rows 0-1, 1-2 and 2-3, 3-4.
    Parallel::forSlices(n - 1, [&](size_t from, size_t to) {
        const QCollator c = makeCollator();
        for (size_t i = from + 1; i <= to && inOrder.load(std::memory_order_relaxed); ++i) {
            const int cmp = c.compare(m_rows[i - 1].texts.view(m_sortKey), m_rows[i].texts.view(m_sortKey));
            if (asc ? cmp > 0 : cmp < 0)
                inOrder = false;
        }
    });
    if (inOrder)
        return;
    // Collation keys once per row; comparing them is a byte compare.
    std::vector<std::optional<QCollatorSortKey>> keys(n);
    // Each slice writes only its own elements, so the threads need no lock. The elements are
    // optional because QCollatorSortKey has no public default constructor.
    Parallel::forSlices(n, [&](size_t from, size_t to) {
        const QCollator c = makeCollator();
        for (size_t i = from; i < to; ++i)
            keys[i] = c.sortKey(m_rows[i].texts.value(m_sortKey));
    });
    // order[i] is the old row that goes to place i. Descending order reverses the comparison, not
    // the finished result, so equal rows keep their order both ways.
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    if (m_order == Qt::AscendingOrder)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[size_t(a)]->compare(*keys[size_t(b)]) < 0; });
    else
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[size_t(a)]->compare(*keys[size_t(b)]) > 0; });
    bool unchanged = true;
    for (size_t i = 0; i < n && unchanged; ++i)
        unchanged = order[i] == int(i);
    if (unchanged)
        return;

    if (notify)
        Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<ListRow> sorted;
    sorted.reserve(n);
    // The inverse of order: texts C, A, B ascending give order 1, 2, 0 and newRowOf 2, 0, 1, so
    // old row 0 lands at row 2.
    std::vector<int> newRowOf(n);
    for (size_t i = 0; i < n; ++i) {
        sorted.push_back(std::move(m_rows[size_t(order[i])]));
        newRowOf[size_t(order[i])] = int(i);
    }
    m_rows = std::move(sorted);
    if (!notify)
        return;
    // Views hold selection and current row as persistent indexes; without the new row numbers
    // these would stay on the old places and mark other entries. The list is read after
    // layoutAboutToBeChanged, because selection models may register more indexes on that signal.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &i : from)
        to.append(index(newRowOf[size_t(i.row())], i.column()));
    changePersistentIndexList(from, to);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int ListViewModel::rowCount(const QModelIndex &parent) const
{
    // A row has no children: a valid parent gives 0, which keeps the tree view flat.
    return parent.isValid() ? 0 : count();
}

int ListViewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns();
}

QVariant ListViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || size_t(index.row()) >= m_rows.size())
        return QVariant();
    const ListRow &r = m_rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return r.texts.value(index.column());
    case Qt::CheckStateRole:
        if (m_checkBoxes && index.column() == 0)
            return r.checked ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_alignments.value(index.column(), Qt::AlignLeft | Qt::AlignVCenter));
    case BoldRole:
        return index.column() == 0 && r.bold;
    default:
        return QVariant();
    }
}

bool ListViewModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only the view calls this, when the user clicks a check box.
    if (role != Qt::CheckStateRole || !m_checkBoxes || !index.isValid() || index.column() != 0)
        return false;
    const bool checked = value.toInt() == Qt::Checked;
    const int row = rowOf(index);
    if (isChecked(row) == checked)
        return true;
    // The state is stored before the signal, so a slot that asks isChecked(row) gets the new one.
    setChecked(row, checked);
    Q_EMIT itemCheck(row, checked);
    return true;
}

Qt::ItemFlags ListViewModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (m_checkBoxes && index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columns())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return m_headers[section];
    case Qt::DecorationRole:
        return m_icons[section].isNull() ? QVariant() : QVariant(m_icons[section]);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_alignments[section]);
    default:
        return QVariant();
    }
}
