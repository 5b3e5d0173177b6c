#pragma once
#include <QString>

// One row of an EXIF table window: caption, value and whether it is bold.
struct ExifTableRow
{
    QString caption;
    QString value;
    bool bold = false;

    bool operator==(const ExifTableRow &) const = default;
};
