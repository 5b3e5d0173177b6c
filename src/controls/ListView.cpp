/*
 * Shows a ListViewModel as a flat report list and translates between the 1-based rows, columns and
 * positions of its callers and Qt's 0-based indexes. Calls act on the header, the selection model
 * or the scroll bars, and user actions go out as signals. Column numbers are logical ones that
 * stay with a column when it is moved, while positions follow the display. Key releases are
 * reported only for keys whose press the list saw, tracked in a set that is emptied when the focus
 * leaves.
 */
#include "controls/ListView.h"

#include <algorithm>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// Draws a row's first column bold when the row carries the bold mark, in the list's own font.
class BoldDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() == 0 && index.data(ListViewModel::BoldRole).toBool())
            option->font.setBold(true);
    }
};

}  // namespace

ListView::ListView(QWidget *parent) : QTreeView(parent), m_model(new ListViewModel(this))
{
    setModel(m_model);
    setItemDelegate(new BoldDelegate(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);  // no size hint per row: 100,000 rows stay fast
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);  // the forms decide what a header click does

    QHeaderView *h = header();
    h->setSectionsMovable(true);
    h->setSectionsClickable(true);
    h->setStretchLastSection(false);
    h->setHighlightSections(false);
    h->setSortIndicatorShown(false);
    // Lets a column be only a few pixels wide; with the style's own minimum Qt would raise such
    // small widths.
    h->setMinimumSectionSize(0);
    h->setSectionResizeMode(QHeaderView::Interactive);
    h->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    connect(h, &QHeaderView::sectionClicked, this, [this](int logical) { Q_EMIT columnClick(logical + 1); });
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &i) { Q_EMIT itemClick(ListViewModel::rowOf(i)); });
    // Passes on the user's clicks on check boxes; setChecked() called by the program does not
    // raise this signal.
    connect(m_model, &ListViewModel::itemCheck, this, &ListView::itemCheck);
}

ListView::~ListView() = default;

int ListView::colContentWidth(int column) const
{
    return sizeHintForColumn(column - 1);
}

void ListView::widenToContents(int column, int atMost)
{
    const int now = colWidth(column);
    // With a width of 80 and texts that need 200, a limit of 150 gives 150, and a limit of 60
    // leaves the 80.
    const int wanted = std::min(colContentWidth(column), atMost);
    if (wanted > now)
        setColWidth(column, wanted);
}

int ListView::colWidth(int column) const
{
    return header()->sectionSize(column - 1);
}

void ListView::setColWidth(int column, int pixels)
{
    if (column >= 1 && column <= m_model->columns())
        header()->resizeSection(column - 1, std::max(0, pixels));
}

int ListView::colPosition(int column) const
{
    const int v = header()->visualIndex(column - 1);
    return v < 0 ? 0 : v + 1;
}

bool ListView::setColPosition(int column, int position)
{
    const int n = m_model->columns();
    if (column < 1 || column > n || position < 1 || position > n)
        return false;
    header()->moveSection(header()->visualIndex(column - 1), position - 1);
    return true;
}

QList<int> ListView::colOrder() const
{
    QList<int> order;
    for (int c = 1; c <= m_model->columns(); ++c)
        order.append(colPosition(c));
    return order;
}

bool ListView::setColOrder(const QList<int> &positions)
{
    const int n = m_model->columns();
    if (positions.size() > n)
        return false;
    // The inverse of positions, with 0 for a free place. It is filled and checked completely
    // before any column moves, so a false return leaves the header as it was. For {3, 1, 2},
    // places 1 to 3 get columns 2, 3 and 1, and a display of 1 2 3 becomes 2 1 3 and then 2 3 1.
    QList<int> columnAt(n + 1, 0);  // target position -> column
    for (int k = 0; k < positions.size(); ++k) {
        const int p = positions[k];
        if (p < 1 || p > n || columnAt[p] != 0)
            return false;
        columnAt[p] = k + 1;
    }
    // Moving the columns one by one in column order would push earlier ones off their
    // places again; filling the positions from the left cannot.
    for (int p = 1; p <= n; ++p)
        if (columnAt[p] != 0)
            setColPosition(columnAt[p], p);
    return true;
}

void ListView::setGridLines(bool on)
{
    m_gridLines = on;
    viewport()->update();
}

void ListView::setMultiSelect(bool on)
{
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

int ListView::selectedItem() const
{
    const QModelIndex cur = currentIndex();
    if (cur.isValid() && selectionModel()->isRowSelected(cur.row(), QModelIndex()))
        return ListViewModel::rowOf(cur);
    const QModelIndexList rows = selectionModel()->selectedRows();
    // The selected rows come in no promised order, so the lowest is searched for; 0 remains when
    // nothing is selected.
    int best = 0;
    for (const QModelIndex &i : rows)
        if (best == 0 || ListViewModel::rowOf(i) < best)
            best = ListViewModel::rowOf(i);
    return best;
}

void ListView::setSelectedItem(int row)
{
    if (row < 1 || row > m_model->count())
        return;
    // With multiple selection the row joins those already selected; clearing here would also make
    // setSelected(row, true) drop the others.
    if (selectionMode() == QAbstractItemView::SingleSelection)
        selectionModel()->setCurrentIndex(m_model->indexOf(row),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        selectionModel()->setCurrentIndex(m_model->indexOf(row),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

bool ListView::isSelected(int row) const
{
    return row >= 1 && row <= m_model->count() && selectionModel()->isRowSelected(row - 1, QModelIndex());
}

void ListView::setSelected(int row, bool selected)
{
    if (row < 1 || row > m_model->count())
        return;
    if (selected) {
        setSelectedItem(row);
        return;
    }
    // The focus mark is not moved, which is why selectedItem() checks that the current row is
    // really selected.
    selectionModel()->select(m_model->indexOf(row), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
}

QList<int> ListView::selectedRows() const
{
    QList<int> rows;
    // Ranges can come in the order they were selected and can repeat a row, hence the sort and
    // unique. Rows 5 to 6 picked before row 2 give 2, 5, 6.
    for (const QItemSelectionRange &r : selectionModel()->selection())
        for (int i = r.top(); i <= r.bottom(); ++i)
            rows.append(i + 1);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

int ListView::selectedCount() const
{
    return int(selectedRows().size());
}

void ListView::ensureVisible(int row)
{
    if (row < 1 || row > m_model->count())
        return;
    // scrollTo may also scroll sideways to bring the cell into view; putting the old value back
    // undoes that.
    const int x = horizontalScrollBar()->value();
    scrollTo(m_model->indexOf(row), QAbstractItemView::EnsureVisible);
    horizontalScrollBar()->setValue(x);
}

QIcon ListView::arrowIcon(bool up)
{
    QPixmap pm(14, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    if (up) {
        path.moveTo(7, 3);
        path.lineTo(12, 11);
        path.lineTo(2, 11);
    } else {
        path.moveTo(2, 3);
        path.lineTo(12, 3);
        path.lineTo(7, 11);
    }
    path.closeSubpath();
    p.fillPath(path, QColor(0x40, 0x40, 0x40));
    return QIcon(pm);
}

void ListView::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QTreeView::drawRow(painter, option, index);
    if (!m_gridLines)
        return;
    const QColor colour(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this));
    painter->save();
    painter->setPen(colour);
    const QRect r = option.rect;
    const QHeaderView *h = header();
    int right = r.left();
    for (int v = 0; v < h->count(); ++v) {
        const int logical = h->logicalIndex(v);
        if (h->isSectionHidden(logical))
            continue;
        // The line takes the section's last pixel: a section at 100 that is 50 wide gets it at
        // 149. Going by display order leaves right at the edge of the last visible column, where
        // the line below the row ends.
        right = h->sectionViewportPosition(logical) + h->sectionSize(logical) - 1;
        painter->drawLine(right, r.top(), right, r.bottom());
    }
    painter->drawLine(r.left(), r.bottom(), std::max(right, r.left()), r.bottom());
    painter->restore();
}

void ListView::keyPressEvent(QKeyEvent *event)
{
    // Noted before the signal: if a slot opens a dialog, the focus leaves, and focusOutEvent must
    // find this key in the set to drop it.
    if (!event->isAutoRepeat())
        m_keysDown.insert(event->key());
    // Sent before the base class handles the key, so a slot still finds the old selection.
    Q_EMIT keyDown(event->key(), event->modifiers());
    QTreeView::keyPressEvent(event);
}

void ListView::keyReleaseEvent(QKeyEvent *event)
{
    QTreeView::keyReleaseEvent(event);
    // The release of a key pressed elsewhere (Enter that closed a message box) is not the
    // list's: it would show the entry, and its box, again.
    if (!event->isAutoRepeat() && m_keysDown.remove(event->key()))
        Q_EMIT keyUp(event->key());
}

void ListView::focusOutEvent(QFocusEvent *event)
{
    m_keysDown.clear();  // what is released now happens in another control
    QTreeView::focusOutEvent(event);
}

void ListView::mousePressEvent(QMouseEvent *event)
{
    // The base class goes first, so a slot finds the selection the press has made.
    QTreeView::mousePressEvent(event);
    Q_EMIT mouseDown(event->button());
}

void ListView::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeView::mouseReleaseEvent(event);
    Q_EMIT mouseUp(event->button());
}

void ListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The signal carries no row, and it comes for the empty area below the rows too.
    QTreeView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClick();
}
