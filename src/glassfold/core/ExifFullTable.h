#pragma once
#include <QList>
#include <QString>

#include "glassfold/core/ExifTableRow.h"

// The 124 rows of the full EXIF table: folder and file name, then 112 tags in five
// groups, each value as the reader renders it, untranslated.
namespace ExifFullTable {

QList<ExifTableRow> rows(const QString &folder, const QString &fileName);

}  // namespace ExifFullTable
