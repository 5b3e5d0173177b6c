/*
 * Builds the status texts around the preview from the fields of a list entry. The search list's
 * variant runs the picture list's version first and then replaces the link, so a new panel added
 * there reaches both. cameraSourceAfterSummary only names the list to read next.
 */
#include "raderuzado/core/ExifSummary.h"

#include "common/core/ExifToolText.h"

namespace ExifSummary {

QString messmodus(const QString &value)
{
    QString s = value;
    return s.replace(QStringLiteral("Multi-Segment"), QStringLiteral("Multi"));
}

Summary IsoBlendeVerschluss(const PictureEntry &entry)
{
    Summary s;
    PictureDisplay::StatusPanels &p = s.panels;
    s.lblExif13 = QStringLiteral("Messmodus: ") + messmodus(entry.Messmodus);
    // Trimming makes a field of blanks count as empty: the text stays at its caption and the icon
    // is off.
    p.staExif[1] = QStringLiteral("Online: ") + ExifToolText::trimBlanks(entry.Video);
    // The icon shows exactly when the panel holds more than its bare caption.
    p.imgOnline = *p.staExif[1] != u"Online: ";
    p.staExif[3] = QStringLiteral("Bhf: ") + entry.Bhf;
    p.staExif[4] = QStringLiteral("KBS: ") + entry.KBS;
    p.staExif[5] = entry.geoBreite;
    p.staExif[6] = entry.geoLang;
    p.staExif4 = entry.Wallpaper;
    p.staInfo = entry.Info;
    p.lblWeb = entry.Internet;
    p.staBar[3] = entry.Datum;
    return s;
}

Summary IsoBlendeVerschlussSuchliste(const PictureEntry &searchEntry, const PictureEntry *pictureListEntry)
{
    Summary s = IsoBlendeVerschluss(searchEntry);
    if (pictureListEntry)
        s.panels.lblWeb = pictureListEntry->Internet;
    else
        s.panels.lblWeb.reset();
    // The first call has already filled in the search entry's link; the reset takes it out again.
    return s;
}

CameraSource cameraSourceAfterSummary(int tab, bool searchListVariant)
{
    if (searchListVariant)
        return CameraSource::SearchList;
    if (tab == 1)
        return CameraSource::PictureList;
    if (tab == 2)
        return CameraSource::SearchList;
    return CameraSource::None;
}

}  // namespace ExifSummary
