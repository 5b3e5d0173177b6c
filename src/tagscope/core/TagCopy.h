#pragma once
#include <QList>
#include <QString>

#include "tagscope/core/TagRow.h"

// The clipboard text of the "Copy" button: one line per row, "tag TAB value CR LF", each
// column exactly as the list holds it.
namespace TagCopy {

// All rows, or only those whose selected flag is on; rows and flags in the list's order.
QString copyText(const QList<TagRow> &rowsInViewOrder, const QList<bool> &selected, bool all);

}  // namespace TagCopy
