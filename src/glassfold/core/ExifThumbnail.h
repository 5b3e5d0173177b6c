#pragma once
#include <QByteArray>

// The small JPEG picture that cameras embed in a JPEG's EXIF block (its second
// directory), or empty bytes when the file has none. Reads only the file's head.
namespace ExifThumbnail {

QByteArray fromJpegBytes(const QByteArray &head);
QByteArray fromFile(const QString &path);

}  // namespace ExifThumbnail
