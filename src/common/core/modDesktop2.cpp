/*
 * Loads picture files along one of two paths and reports failures as German texts. load checks the
 * name and the file, lets loaderFor choose by the name's ending, and passes on to plainLoad or
 * bitmapLoad; both set up their reader through prepare. The bitmap path also flattens transparency
 * and turns the reader's error into a status code, whose text GdipStatusText supplies.
 * GdipLoadBitmap enters that path directly, without the checks in load.
 */
#include "common/core/modDesktop2.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <new>

namespace {

enum class Loader { Plain, Bitmap, Refused };

// Goes by the ending alone, although the reader later goes by content: a JPEG named "a.webp" is
// refused without being opened.
Loader loaderFor(const QString &fileName, bool bitmapsThroughGdip)
{
    const QString name = fileName.toLower();
    auto endsWithAny = [&](std::initializer_list<const char *> exts) {
        for (const char *ext : exts) {
            if (name.endsWith(QLatin1String(ext)))
                return true;
        }
        return false;
    };
    // Only these three endings depend on the flag.
    if (endsWithAny({".bmp", ".dib", ".rle"}))
        return bitmapsThroughGdip ? Loader::Bitmap : Loader::Plain;
    if (endsWithAny({".ico", ".cur", ".emf", ".wmf"}))
        return Loader::Plain;
    if (endsWithAny({".gif", ".png", ".tif", ".tiff", ".jpe", ".jpg", ".jpeg", ".jfif"}))
        return Loader::Bitmap;
    return Loader::Refused;
}

// The decoder decides by content, as the Windows loaders do, so a PNG named ".jpg" loads.
// Pictures come as stored: no rotation by their EXIF orientation, which keeps them the
// size the header reports. A valid `scaled` size has the decoder deliver that size, so a
// picture shown reduced never exists at full size.
void prepare(QImageReader &reader, QSize scaled)
{
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    // An invalid size leaves the picture at its own size; LoadPictureEx and GdipLoadBitmap pass
    // QSize() for that.
    if (scaled.isValid() && !scaled.isEmpty())
        reader.setScaledSize(scaled);
}

int statusFor(const QImageReader &reader, const QString &fileName)
{
    // Qt reports a file it may not open as not found.
    const QFileInfo info(fileName);
    // This has to come before the switch, which would otherwise answer "not found" for a file that
    // exists but is locked to this user.
    if (info.exists() && !info.isReadable())
        return modDesktop2::GdipAccessDenied;
    switch (reader.error()) {
    case QImageReader::FileNotFoundError:
        return modDesktop2::GdipFileNotFound;
    case QImageReader::DeviceError:
        return modDesktop2::GdipWin32Error;
    case QImageReader::InvalidDataError: {
        // Qt refuses pictures above its allocation limit with this error. The reader that
        // failed forgets the size, so ask the header again.
        QImageReader header(fileName);
        header.setDecideFormatFromContent(true);
        const QSize size = header.size();
        // Four bytes per pixel: with a limit of 256 MB, a picture of 10000 x 8000 needs
        // 320,000,000 bytes against 268,435,456 allowed and is reported as out of memory. A limit
        // of 0 means none in Qt, so the test is then skipped.
        const qint64 bytes = qint64(size.width()) * size.height() * 4;
        const int limitMb = QImageReader::allocationLimit();
        if (size.isValid() && limitMb > 0 && bytes > qint64(limitMb) * 1024 * 1024)
            return modDesktop2::GdipOutOfMemory;
        return modDesktop2::GdipUnknownImageFormat;
    }
    case QImageReader::UnsupportedFormatError:
    case QImageReader::UnknownError:
        break;
    }
    return modDesktop2::GdipUnknownImageFormat;
}

// Transparent pixels become black: the wallpaper and the preview have no background to
// show through.
QImage opaque(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage out(image.size(), QImage::Format_RGB32);
    // A new QImage does not take over the source's resolution, so it is copied by hand.
    out.setDotsPerMeterX(image.dotsPerMeterX());
    out.setDotsPerMeterY(image.dotsPerMeterY());
    out.fill(Qt::black);
    QPainter painter(&out);
    // Drawing blends over the black, so a half-transparent white pixel becomes a medium grey.
    painter.drawImage(0, 0, image);
    painter.end();
    return out;
}

// Unlike bitmapLoad, this keeps the pixel format and any transparency as decoded, and gives one
// fixed text for every decoding failure.
QImage plainLoad(const QString &fileName, QString &errText, QSize scaled)
{
    QImageReader reader(fileName);
    prepare(reader, scaled);
    QImage image = reader.read();
    if (image.isNull())
        errText = QStringLiteral("Laden des Bildes scheitert (Loadpicture)");
    return image;
}

}  // namespace

namespace modDesktop2 {

// Within 1 to 20, the codes 6 and 14 to 16 have no text and give an empty string too.
QString GdipStatusText(int status)
{
    switch (status) {
    case 1: return QStringLiteral("fehlerhafte Initialisierung");
    case 2: return QStringLiteral("Ungeeigneter Parameter");
    case 3: return QStringLiteral("Speichermangel");
    case 4: return QStringLiteral("GDIPlus ist noch beschäftigt");
    case 5: return QStringLiteral("Buffer zu klein");
    case 7: return QStringLiteral("Windows32-Fehler");
    case 8: return QStringLiteral("Falscher interner Zustand");
    case 9: return QStringLiteral("Abbruch der Operation");
    case 10: return QStringLiteral("Datei nicht gefunden");
    case 11: return QStringLiteral("Wert-Überlauf");
    case 12: return QStringLiteral("Zugriff verweigert");
    case 13: return QStringLiteral("unbekanntes Bildformat");
    case 17: return QStringLiteral("GDIPlus-Version wird nicht unterstützt");
    case 18: return QStringLiteral("Keine GDIPlus-Verbindung");
    case 19: return QStringLiteral("Eigenschaft nicht gefunden");
    case 20: return QStringLiteral("Eigenschaft wird nicht unterstützt");
    default: return QString();
    }
}

namespace {

QImage bitmapLoad(const QString &FileName, QString &ErrText, QSize scaled)
{
    ErrText.clear();
    QImageReader reader(FileName);
    prepare(reader, scaled);
    const QImage image = reader.read();
    if (image.isNull()) {
        // The same reader must be passed on, since it holds the error of the failed read. A
        // missing file gives this line followed by "Datei nicht gefunden".
        ErrText = QStringLiteral("Bitmap kann nicht aus Bild-Datei erstellt werden") + QStringLiteral("\r\n")
                  + GdipStatusText(statusFor(reader, FileName));
        return QImage();
    }
    return opaque(image);
}

QImage load(const QString &FileName, QString &ErrText, bool BitmapsThroughGdip, QSize scaled)
{
    ErrText.clear();
    try {
        const QString name = FileName.trimmed();
        if (name.isEmpty())
            return QImage();
        // The whole path is counted: "a.bmp" just passes with 5 characters.
        if (name.size() < 5) {
            ErrText = QStringLiteral("Ungeeigneter Dateiname");
            return QImage();
        }
        const QFileInfo info(name);
        // False for folders as well as for missing files.
        if (!info.isFile()) {
            ErrText = QStringLiteral("Datei nicht vorhanden/verfügbar");
            return QImage();
        }
        // A file under 10 bytes counts as empty and never reaches a decoder.
        if (info.size() < 10) {
            ErrText = QStringLiteral("Leere Datei");
            return QImage();
        }
        switch (loaderFor(name, BitmapsThroughGdip)) {
        case Loader::Refused:
            ErrText = QStringLiteral("Bildformat wird nicht unterstützt");
            return QImage();
        case Loader::Plain:
            return plainLoad(name, ErrText, scaled);
        case Loader::Bitmap:
            return bitmapLoad(name, ErrText, scaled);
        }
    } catch (const std::bad_alloc &) {
        // Running out of memory in either loader ends here with "Speichermangel" and a null image.
        ErrText = GdipStatusText(GdipOutOfMemory);
    }
    return QImage();
}

}  // namespace

QImage GdipLoadBitmap(const QString &FileName, QString &ErrText)
{
    return bitmapLoad(FileName, ErrText, QSize());
}

QImage LoadPictureEx(const QString &FileName, QString &ErrText, bool FallBackOnGdipFailure,
                     bool BitmapsThroughGdip)
{
    Q_UNUSED(FallBackOnGdipFailure);
    return load(FileName, ErrText, BitmapsThroughGdip, QSize());
}

QImage LoadPictureScaled(const QString &FileName, QString &ErrText, QSize StoredSize)
{
    // With the flag false, ".bmp" files take the plain path here; the size is applied on both
    // paths.
    return load(FileName, ErrText, false, StoredSize);
}

}  // namespace modDesktop2
