/*
 * Turns a QTreeWidget into a flat, read-only table of captions and values. setUp fixes columns,
 * behaviour and colours once; showRows can then be called repeatedly, each call replacing the rows
 * before it.
 */
#include "glassfold/ui/ExifList.h"

#include <QApplication>
#include <QHeaderView>
#include <QTreeWidget>

#include "common/ui/DialogColors.h"
#include "common/ui/modFormUtils.h"

namespace ExifList {

void setUp(QTreeWidget *list)
{
    list->setColumnCount(2);
    list->setHeaderLabels({QStringLiteral("Bezeichnung"), QStringLiteral("Wert")});
    list->setColumnWidth(0, modFormUtils::twipsToPixelsX(3200, list));
    list->setColumnWidth(1, modFormUtils::twipsToPixelsX(2800, list));
    // Otherwise Qt would widen the last column to fill the list and override the width set above.
    list->header()->setStretchLastSection(false);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    // Lets Qt measure one row and use its height for all, which holds only while the rows are
    // equally high.
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
    pal.setColor(QPalette::Text, DialogColors::Text);
    list->setPalette(pal);
}

void showRows(QTreeWidget *list, const QList<ExifTableRow> &rows)
{
    list->clear();
    QFont bold = list->font();
    bold.setBold(true);
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    // A value without a zero character gives indexOf -1, and left(-1) returns the whole string.
    for (const ExifTableRow &row : rows) {
        // The cell ends at its first zero character, where a C string would end; the
        // value itself keeps the zero.
        auto *item = new QTreeWidgetItem({row.caption, row.value.left(row.value.indexOf(QChar(0)))});
        if (row.bold) {
            item->setFont(0, bold);
            item->setFont(1, bold);
        }
        items.append(item);
    }
    // Added in one go, which spares an insertion per row; the list owns the items from here.
    list->addTopLevelItems(items);
}

}  // namespace ExifList
