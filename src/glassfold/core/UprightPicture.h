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

// As `load`, decoded no larger than fits into `bound` in the picture's own shape, so a
// photo shown reduced never exists at full size. An invalid bound loads the full size.
QImage load(const QString &path, QString &errText, QSize bound);

// The largest size, a half, quarter or eighth of `natural`, that decodes within the
// suite's allocation limit; `natural` itself when it fits.
QSize largestWithinLimit(QSize natural);

// Whether a load failed because the picture is too large to decode.
bool tooLarge(const QString &errText);

// What a view shows in place of a picture too large to decode.
QString tooLargeText(QSize natural);

// What a view says over a picture too large to decode whole, shown from a reduced decode.
QString shownReducedText(QSize natural);

}  // namespace UprightPicture
