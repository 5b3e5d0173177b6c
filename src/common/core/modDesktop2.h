#pragma once
#include <QImage>
#include <QString>

// Picture loading for every file type the suite shows. Failures come back as a German
// text, never as an exception.
namespace modDesktop2 {

// Loads FileName (blanks around it are ignored). Returns a null image on failure, with
// ErrText set to the reason; an empty name gives a null image and no error text.
// Bitmaps, icons, cursors and metafiles take the plain loader path, GIF/PNG/TIFF/JPEG the
// bitmap path, whose pictures come back opaque (transparent pixels black).
// BitmapsThroughGdip sends ".bmp", ".dib" and ".rle" through the bitmap path as well.
// FallBackOnGdipFailure only matters where the decoder itself cannot start, which Qt's
// cannot fail to do; it is kept so that callers read as before.
QImage LoadPictureEx(const QString &FileName, QString &ErrText, bool FallBackOnGdipFailure = false,
                     bool BitmapsThroughGdip = false);

// LoadPictureEx with the decoder asked for StoredSize (in the stored orientation, before
// any EXIF turn); decoders that can scale while they read (JPEG) never hold the full size.
QImage LoadPictureScaled(const QString &FileName, QString &ErrText, QSize StoredSize);

// The bitmap path alone: decodes FileName into an opaque picture. ErrText gets
// "Bitmap kann nicht aus Bild-Datei erstellt werden", CR LF and the status text on failure.
QImage GdipLoadBitmap(const QString &FileName, QString &ErrText);

// The German text of a decoder status code (1..20); empty for every other code.
QString GdipStatusText(int status);

// Status codes the bitmap path reports (the numbers GdipStatusText knows).
enum GdipStatus {
    GdipOk = 0,
    GdipGenericError = 1,
    GdipInvalidParameter = 2,
    GdipOutOfMemory = 3,
    GdipWin32Error = 7,
    GdipFileNotFound = 10,
    GdipAccessDenied = 12,
    GdipUnknownImageFormat = 13,
};

}  // namespace modDesktop2
