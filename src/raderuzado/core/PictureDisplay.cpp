/*
 * Works out what the main window shows for a picture and leaves the showing to the caller. Panel
 * texts are built as layers of optional values: showPanels() starts from the bare captions, lays
 * the file's texts over them and then the EXIF summary, so the later layer wins wherever it has a
 * value. A panel without a value in the end result keeps its present text. loadPreview() is
 * separate from this: it reads the size from the header first, chooses a reduced decoding size
 * from it and only then decodes. No state is kept between calls.
 */
#include "raderuzado/core/PictureDisplay.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "raderuzado/core/ExifSummary.h"

namespace PictureDisplay {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString twoDecimals(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 2);
}

// JPEG decodes directly at M/8 of its size. Asking for exactly the M/8 size that covers the
// box skips a second, smoothing pass over the decoded picture; the window's painter fits
// the result into the box.
QSize jpegDecodeSize(QSize size, QSize target)
{
    // The side that needs the least reduction decides, so that the result covers the target both
    // ways. For 6000 x 4000 and a target of 1200 x 800, f is 5, 8 / 5 = 1.6 rounds up to m = 2,
    // and the picture decodes at 1500 x 1000. The target's sides serve as divisors, so
    // loadPreview() calls this only for a picture and box that are not empty.
    const double f = std::min(double(size.width()) / target.width(), double(size.height()) / target.height());
    const int m = std::clamp(int(std::ceil(8.0 / f)), 1, 8);
    return QSize(int(std::lround(size.width() * m / 8.0)), int(std::lround(size.height() * m / 8.0)));
}

}  // namespace

void StatusPanels::apply(const StatusPanels &later)
{
    // What counts is whether a value is present, not what it is: an empty text in the later layer
    // still replaces the earlier one, and so does a false for the icon.
    for (size_t i = 0; i < staBar.size(); ++i)
        if (later.staBar[i])
            staBar[i] = later.staBar[i];
    for (size_t i = 0; i < staExif.size(); ++i)
        if (later.staExif[i])
            staExif[i] = later.staExif[i];
    if (later.staInfo)
        staInfo = later.staInfo;
    if (later.staExif4)
        staExif4 = later.staExif4;
    if (later.lblWeb)
        lblWeb = later.lblWeb;
    if (later.imgOnline)
        imgOnline = later.imgOnline;
}

QString DATEIGROSS(qint64 size)
{
    if (size < 1000)
        return QString::number(size) + QStringLiteral(" Byte");
    // The limits are decimal but the divisions binary, so the number drops below one at each
    // change of unit: 999999 gives 976.56 KB and 1000000 gives 0.95 MB, with the locale's own
    // decimal sign.
    if (size >= 1000000)
        return twoDecimals(double(size) / 1024.0 / 1024.0) + QStringLiteral(" MB");
    return twoDecimals(double(size) / 1024.0) + QStringLiteral(" KB");
}

StatusPanels StatusleistenLeeren()
{
    StatusPanels p;
    p.staBar[1] = QStringLiteral("Dateipfad:");
    p.staBar[2] = QStringLiteral("Bildgröße:");
    p.staBar[3] = QStringLiteral("Datum:");
    p.staBar[4] = QStringLiteral("Para.:");
    p.staBar[5] = QStringLiteral("Bild:");
    p.staBar[6] = QStringLiteral("markiert");
    p.staBar[7] = QStringLiteral("Bilder:");
    p.staBar[8] = QStringLiteral("mit Häkchen:");
    p.staExif[1] = QStringLiteral("Online: ");
    p.imgOnline = false;
    p.staExif[2] = QStringLiteral("Software:");
    p.staExif[3] = QStringLiteral("Bhf:");
    p.staExif[4] = QStringLiteral("KBS:");
    p.staExif[5] = QStringLiteral("geo. Breite:");
    p.staExif[6] = QStringLiteral("geo. Länge:");
    p.staExif[7] = QStringLiteral("Foto: Breite x Höhe");
    p.staInfo = QStringLiteral("Info:");
    p.staExif4 = QStringLiteral("Dateiname:");
    p.lblWeb = QStringLiteral("Web:");
    return p;
}

QString fotoText(QSize pixels)
{
    return QStringLiteral("Foto: ") + QString::number(pixels.width()) + QStringLiteral(" x ")
           + QString::number(pixels.height());
}

bool pictureFileExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

StatusPanels showPanels(ShowProcedure procedure, const PictureEntry &entry, const QString &fullPath,
                        std::optional<qint64> fileSize, QSize pixels, const PictureEntry *pictureListEntry)
{
    // For WallpaperAktuell the base stays without values, so panels that no later layer fills keep
    // the window's text instead of falling back to a caption.
    StatusPanels p;
    if (procedure != ShowProcedure::WallpaperAktuell)
        p = StatusleistenLeeren();

    StatusPanels file;
    // Without a file size, panel 2 ends up with the caption from the reset, or with no value at
    // all under WallpaperAktuell.
    if (fileSize)
        file.staBar[2] = DATEIGROSS(*fileSize);
    file.staBar[1] = fullPath;
    file.staBar[4] = entry.Parameter;
    file.staExif[5] = QStringLiteral("B ") + entry.geoBreite;
    file.staExif[6] = QStringLiteral("L ") + entry.geoLang;
    file.staExif[7] = fotoText(pixels);
    // For BildWahl this layer leaves out name, info and link, so the captions from the reset stand
    // there unless the summary brings its own texts.
    if (procedure != ShowProcedure::BildWahl) {
        file.staExif4 = entry.Wallpaper;
        file.staInfo = entry.Info;
        file.lblWeb = entry.Internet;
    }
    p.apply(file);

    const ExifSummary::Summary summary = procedure == ShowProcedure::WallpaperAnzeigenSuchliste
                                             ? ExifSummary::IsoBlendeVerschlussSuchliste(entry, pictureListEntry)
                                             : ExifSummary::IsoBlendeVerschluss(entry);
    // The summary has to be laid on last: its coordinates replace the ones written above with "B "
    // and "L ".
    p.apply(summary.panels);
    return p;
}

std::optional<int> wallpaperAktuellRow(int AktuelleBildNr, int entryCount)
{
    if (AktuelleBildNr < 1 || AktuelleBildNr > entryCount)
        return std::nullopt;
    return AktuelleBildNr;
}

StatusPanels countPanels(std::optional<int> currentPosition, int selected, int entries, int checked)
{
    StatusPanels p;
    // A missing position leaves panel 5 without a value, while the three counts are written even
    // when they are 0.
    if (currentPosition)
        p.staBar[5] = QStringLiteral("Bild ") + QString::number(*currentPosition);
    p.staBar[6] = QString::number(selected) + QStringLiteral(" markiert");
    p.staBar[7] = QString::number(entries) + QStringLiteral(" Bilder");
    p.staBar[8] = QString::number(checked) + QStringLiteral(" mit Häkchen");
    return p;
}

std::optional<CountedList> countedList(int tab)
{
    switch (tab) {
    case 1:
        return CountedList::Bilder;
    case 2:
        return CountedList::Suchliste;
    case 5:
        return CountedList::Monat;
    default:
        return std::nullopt;
    }
}

std::optional<QString> historyEntry(ShowProcedure procedure, bool fileExists, const QString &entryText)
{
    if (procedure != ShowProcedure::BildWahl || !fileExists || entryText.isEmpty())
        return std::nullopt;
    return entryText;
}

BoxMessage missingPictureQuestion(const QString &fullPath)
{
    BoxMessage m;
    m.prompt = QStringLiteral("Bild nicht gefunden!") + kCrLf + kCrLf + fullPath + kCrLf + kCrLf
               + QStringLiteral("Bild aus der Liste entfernen?");
    m.style = MsgButtons::YesNo | MsgIcon::Question;
    m.defaultButton = MsgDefault::Yes;
    m.title = QStringLiteral("lvwBilder_Click");
    m.seconds = 1;
    return m;
}

bool removeMissingEntry(const QString &answer)
{
    // The comparison is exact, so an empty answer, "Nein" or "ja" keeps the entry.
    return answer == u"Ja";
}

QSize fitInside(QSize picture, QSize box)
{
    // With an empty box the picture's own size comes back, which means no reduction.
    if (picture.isEmpty() || box.isEmpty())
        return picture;
    // The result can also grow: 6000 x 4000 in a box of 900 x 900 gives 900 x 600, but 100 x 50 in
    // 400 x 400 gives 400 x 200. loadPreview() therefore compares before it uses the size.
    return picture.scaled(box, Qt::KeepAspectRatio);
}

Preview loadPreview(const QString &path, QSize box)
{
    Preview p;
    // A default QSize is -1 x -1, so the size for "nothing loaded" is set here, ahead of the early
    // returns.
    p.pixels = QSize(0, 0);
    if (!pictureFileExists(path)) {
        p.error = QStringLiteral("Datei nicht vorhanden/verfügbar");
        return p;
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);  // as stored, the size the header reports
    const QSize size = reader.size();
    if (size.isValid() && !size.isEmpty() && !box.isEmpty()) {
        const QSize target = fitInside(size, box);
        // Only a real reduction is requested, as a small picture would otherwise be decoded
        // enlarged. The scaled size must be set before read() to have an effect.
        if (target.width() < size.width() && target.height() < size.height())
            reader.setScaledSize(reader.format() == "jpeg" ? jpegDecodeSize(size, target) : target);
    }
    QImage image = reader.read();
    if (image.isNull()) {
        p.error = QStringLiteral("Bild kann nicht geladen werden: ") + reader.errorString();
        return p;
    }
    // The size from the header is reported, not that of the reduced image; PreviewLoader compares
    // the two to tell whether the picture was reduced. A format that gives no size in its header
    // was decoded whole, so there the image's size is the right one.
    p.pixels = size.isValid() && !size.isEmpty() ? size : image.size();
    p.image = std::move(image);
    return p;
}

}  // namespace PictureDisplay
