#pragma once
#include <QList>
#include <QSet>
#include <QTreeView>

#include "controls/ListViewModel.h"

// A report list: a QTreeView over its own ListViewModel. Rows, columns and display
// positions count from 1, as in ListViewModel (which says why); Qt's 0-based indexes stay
// inside these two classes. Column widths are pixels; a form that stores twips converts them.
class ListView : public QTreeView
{
    Q_OBJECT
public:
    explicit ListView(QWidget *parent = nullptr);
    ~ListView() override;

    ListViewModel &items() { return *m_model; }
    const ListViewModel &items() const { return *m_model; }

    // Columns as the user sees them
    int colWidth(int column) const;
    void setColWidth(int column, int pixels);
    // The width the column's texts need to show whole (its rows, not its header).
    int colContentWidth(int column) const;
    // Widens the column to what its texts need, as far as atMost pixels; never narrows it.
    void widenToContents(int column, int atMost);
    int colPosition(int column) const;  // display position, from 1
    bool setColPosition(int column, int position);
    // The display position of every column, in column order (the stored column order).
    QList<int> colOrder() const;
    // Applies positions for columns 1..size(). The columns are placed by their target
    // positions, so a complete order read by colOrder() comes back exactly. False, and
    // nothing changed, when a position is out of range or taken twice.
    bool setColOrder(const QList<int> &positions);

    void setGridLines(bool on);
    bool gridLines() const { return m_gridLines; }
    void setMultiSelect(bool on);

    // Selection. The selected item is the focused row when it is selected, else the first
    // selected row; 0 when none.
    int selectedItem() const;
    void setSelectedItem(int row);  // selects it and gives it the focus mark
    bool isSelected(int row) const;
    void setSelected(int row, bool selected);
    QList<int> selectedRows() const;
    int selectedCount() const;
    void ensureVisible(int row);  // scrolls vertically only

    // The header icons the lists use for the sort direction (14 x 14 triangles).
    static QIcon arrowIcon(bool up);

Q_SIGNALS:
    void itemClick(int row);
    void doubleClick();
    void itemCheck(int row, bool checked);
    void columnClick(int column);
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void keyUp(int key);  // only for a key whose press the list had
    void mouseDown(Qt::MouseButton button);
    void mouseUp(Qt::MouseButton button);

protected:
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    ListViewModel *m_model;
    bool m_gridLines = false;
    QSet<int> m_keysDown;  // pressed while the list had the focus
};
