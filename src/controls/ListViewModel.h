#pragma once
#include <QAbstractTableModel>
#include <QIcon>
#include <QSet>
#include <QStringList>
#include <utility>
#include <vector>

#include "common/core/ListRow.h"

// The rows of a report list, flat and in display order. Usable without a view (the
// start-up changer keeps its picture list hidden).
//
// How the lists count: rows (entry numbers) and columns count from 1, as the windows do;
// 0 means none. Qt's model indexes count from 0. The two meet only in this class and in
// ListView: indexOf() and rowOf() convert, so window code never adds or subtracts 1 to
// reach Qt. The one 0-based number is the sort key (column 1 is key 0), because the
// window's LetzterSortKey counts that way; sortColumn() gives the same as a column number.
//
// While automatic sorting is on, rows are kept ordered by the key column's text: a
// case-insensitive German collation, so numbers sort as text ("100" before "50"); equal
// texts keep their previous order. Changing a cell does not re-sort; switching sorting
// (or the key or order) on again does.
class ListViewModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Role { BoldRole = Qt::UserRole + 1 };

    explicit ListViewModel(QObject *parent = nullptr);
    ~ListViewModel() override;

    // Columns
    void setColumns(const QStringList &headers);
    int columns() const { return int(m_headers.size()); }
    QString headerText(int column) const;
    void setHeaderText(int column, const QString &text);
    void setColumnAlignment(int column, Qt::Alignment alignment);
    void setHeaderIcon(int column, const QIcon &icon);  // a null icon clears it
    void clearHeaderIcons();
    bool hasHeaderIcon(int column) const;

    void setCheckBoxes(bool on);
    bool checkBoxes() const { return m_checkBoxes; }

    // Rows
    int count() const { return int(m_rows.size()); }
    void clear();
    // Adds one row where the sorting puts it; returns its number, or 0 when a non-empty key
    // is already taken (the row is then not added).
    int addRow(const QStringList &texts, const QString &key = QString(), bool checked = false);
    // Appends many rows at once (then sorts once when sorting is on). Stops at the first row
    // whose non-empty key is already taken; returns how many rows were taken.
    int appendRows(std::vector<ListRow> rows);
    void removeRow(int row);
    void removeRows(QList<int> rows);

    QString text(int row, int column) const;
    void setText(int row, int column, const QString &text);
    // Replaces the texts of many rows (row numbers from 1) and tells the views once.
    void replaceTexts(std::vector<std::pair<int, RowTexts>> rows);
    const ListRow &row(int row) const { return m_rows[size_t(row - 1)]; }
    const std::vector<ListRow> &rows() const { return m_rows; }
    // The Qt index of a row and column (both from 1); invalid when out of range.
    QModelIndex indexOf(int row, int column = 1) const;
    // The row number (from 1) of a Qt index; 0 for an invalid one.
    static int rowOf(const QModelIndex &index) { return index.isValid() ? index.row() + 1 : 0; }
    QString key(int row) const;
    bool isChecked(int row) const;
    void setChecked(int row, bool checked);  // no itemCheck: that is the user's tick only
    bool isBold(int row) const;
    void setBold(int row, bool bold);

    // Sorting
    bool isSorted() const { return m_sorted; }
    void setSorted(bool on);
    int sortKey() const { return m_sortKey; }  // 0-based
    void setSortKey(int key);
    int sortColumn() const { return m_sortKey + 1; }  // the key as a column number, from 1
    void setSortColumn(int column) { setSortKey(column - 1); }
    Qt::SortOrder sortOrder() const { return m_order; }
    void setSortOrder(Qt::SortOrder order);

    // QAbstractItemModel
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

Q_SIGNALS:
    // The user ticked or cleared the check box of a row.
    void itemCheck(int row, bool checked);

private:
    bool validRow(int row) const { return row >= 1 && row <= count(); }
    int insertPosition(const QString &text) const;
    void sortRows(bool notify = true);  // notify false: inside a model reset

    QStringList m_headers;
    QList<Qt::Alignment> m_alignments;
    QList<QIcon> m_icons;
    std::vector<ListRow> m_rows;
    QSet<QString> m_keys;
    bool m_checkBoxes = false;
    bool m_sorted = false;
    int m_sortKey = 0;
    Qt::SortOrder m_order = Qt::AscendingOrder;
};
