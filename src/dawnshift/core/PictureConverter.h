#pragma once
#include <QString>

// Converts a picture file into a JPEG of a given size: the reader decodes straight to the
// smaller size where the picture is reduced, the writer uses the JPEG quality given. The
// target is written atomically, so a failure never leaves half a file.
namespace PictureConverter {

inline constexpr int DefaultQuality = 80;

// A width or height of 0 follows the other side's proportion; both 0 keep the picture's
// own size. Returns "" on success, else what went wrong (German, for the message box).
QString ConvertEx(const QString &source, const QString &target, int width, int height,
                  int quality = DefaultQuality);

}  // namespace PictureConverter
