#pragma once
#include <QList>
#include <QString>

#include "glassfold/core/ExifTableRow.h"

// The 37 rows of the short EXIF table for one picture, read through one new ExifReader.
namespace ExifShortTable {

QList<ExifTableRow> rows(const QString &picturePath);

}  // namespace ExifShortTable
