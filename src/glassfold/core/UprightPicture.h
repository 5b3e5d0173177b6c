#pragma once
#include <QImage>
#include <QImageIOHandler>
#include <QSize>
#include <QString>

// Pictures as they are meant to be seen. Phones and many cameras store a picture as the
// sensor took it and record in its EXIF data (or TIFF header) how to turn it; every view
// of the viewer shows it turned.
namespace UprightPicture {

// How the file's header says to turn the stored pixels; none when it says nothing or the
// file is no picture. Reads the header only.
QImageIOHandler::Transformations orientation(const QString &path);

// The picture's size as seen, from its header only: the stored size with its sides swapped
// when it is turned a quarter. Invalid when the header gives no size.
QSize size(const QString &path);

// The stored pixels turned and mirrored by `orientation`.
QImage turned(const QImage &stored, QImageIOHandler::Transformations orientation);

// The picture as the suite's loader gives it (modDesktop2::LoadPictureEx, same error
// texts), turned upright.
QImage load(const QString &path, QString &errText);

}  // namespace UprightPicture
