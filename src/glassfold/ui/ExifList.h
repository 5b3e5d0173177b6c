#pragma once
#include <QList>

#include "glassfold/core/ExifTableRow.h"

class QTreeWidget;

// The two-column list of the EXIF windows ("Bezeichnung", "Wert"): dark text on the
// system's tooltip background, read-only.
namespace ExifList {

void setUp(QTreeWidget *list);
void showRows(QTreeWidget *list, const QList<ExifTableRow> &rows);

}  // namespace ExifList
