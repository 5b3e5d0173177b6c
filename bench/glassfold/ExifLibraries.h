#pragma once
#include <QString>

// The same 37 values read through the EXIF libraries other programs use, in this process:
// libexiv2 and libexif. Each returns how many of the values the file held.
namespace ExifLibraries {

int exiv2Values(const QString &path);
int libexifValues(const QString &path);

}  // namespace ExifLibraries
