/*
 * Builds the clipboard text in list order; a row without a selected flag counts as not selected,
 * unless all rows are wanted.
 */
#include "tagscope/core/TagCopy.h"

namespace TagCopy {

QString copyText(const QList<TagRow> &rowsInViewOrder, const QList<bool> &selected, bool all)
{
    QString text;
    for (qsizetype i = 0; i < rowsInViewOrder.size(); ++i) {
        if (!all && !selected.value(i, false))
            continue;
        const TagRow &row = rowsInViewOrder[i];
        text += row.tag + u'\t' + row.value + QStringLiteral("\r\n");
    }
    return text;
}

}  // namespace TagCopy
