/*
 * Carries a picture entry into the editor's boxes and back, and derives the panel texts and the
 * last-photo values from the boxes. The two directions are not mirror images: load fills in
 * defaults and takes the maker out of the camera name, while save shortens some wordings and
 * splits the date into its parts. The picture's name is read but not written back.
 */
#include "raderuzado/core/ParameterRecord.h"

#include "raderuzado/core/ParameterCode.h"

namespace ParameterRecord {

Loaded load(const PictureEntry &e, bool importRun, QString &LetzterParameter)
{
    Loaded l;
    Boxes &b = l.boxes;
    b.Bildname = e.Wallpaper;
    if (b.Bildname.isEmpty()) {
        // Without a picture name the other boxes stay unfilled, and the flag tells the caller to
        // close.
        l.close = true;
        return l;
    }
    b.Parameter = e.Parameter;
    if (b.Parameter.isEmpty()) {
        if (importRun) {
            // The caller's text carries over between calls: an import run sets it to the unbound
            // code if it is empty and gives it to pictures without a code. A picture that has its
            // own code does not change it here.
            if (LetzterParameter.isEmpty())
                LetzterParameter = ParameterCode::Unbound;
            b.Parameter = LetzterParameter;
        } else {
            b.Parameter = ParameterCode::Unbound;
        }
    }
    b.Info = e.Info.isEmpty() ? infoFromName(b.Bildname) : e.Info;
    b.GeoLang = e.geoLang;
    b.GeoBreit = e.geoBreite;
    b.Ort = e.Ort;
    b.Focusmodus = e.Focusmodus;
    b.Focusfeld = e.Focusfeld;
    b.Datum = e.Datum;
    b.Objektiv = e.Objektiv;
    b.Hersteller = e.Hersteller;
    // Needs the maker box filled first; with an empty maker nothing would be removed.
    b.Kamera = cameraWithoutMaker(e.Kamera, b.Hersteller);
    b.Belichtung = e.EV;
    b.ISO = e.ISO;
    b.Blende = e.Blende;
    b.Verschlusszeit = e.Verschlusszeit;
    b.Brennweite = e.Brennweite;
    b.Messmodus = e.Messmodus;
    b.Programm = e.BelichtProg;
    b.BeliMod = e.BelichtMod;
    b.Bhf = e.Bhf;
    b.KBS = e.KBS;
    // Comes after the date was copied and before anything reads it, so an empty mask leaves load
    // as NoDate.
    b.Datum = dateOrNone(b.Datum);
    b.WWW0 = e.Internet;
    b.WWW1 = e.Video;
    l.online = onlineCaption(b.WWW0, b.WWW1);
    b.Fotograf = e.Fotograf;
    b.GUID = e.GUID;
    return l;
}

QString infoFromName(const QString &fileName)
{
    // "a.b.jpg" gives "a.b"; a name without a dot gives an empty text.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QString() : fileName.left(dot);
}

QString cameraWithoutMaker(const QString &camera, const QString &maker)
{
    QString c = camera;
    // Removes the maker wherever it occurs, in exact case: with maker "ABC", "ABC 500" becomes
    // "500", but "Abc 500" stays.
    if (!maker.isEmpty())
        c.remove(maker, Qt::CaseSensitive);
    return c.trimmed();
}

QString dateOrNone(const QString &date)
{
    return date == EmptyDateMask || date.trimmed().isEmpty() ? NoDate : date;
}

QString dateFromBox(const QString &shown)
{
    // One character other than blank, colon or hyphen is enough to return the text unchanged, even
    // a half-filled date; an empty text gives NoDate.
    for (QChar c : shown)
        if (c != u' ' && c != u':' && c != u'-')
            return shown;
    return NoDate;
}

QString onlineCaption(const QString &link, const QString &label)
{
    // The link decides: a label without a link still shows the plain caption.
    if (link.trimmed().isEmpty())
        return OnlineCaption;
    return label.isEmpty() ? QStringLiteral("Online: Foto") : QStringLiteral("Online: ") + label;
}

DateParts splitDate(const QString &date)
{
    // "2024:05:17 13:45:10" gives "2024", "05", "17" and "13:45:10". The time is counted from the
    // end, so the text has to end with it.
    return {date.left(4), date.mid(5, 2), date.mid(8, 2), date.right(8)};
}

QString shortenAutomatic(const QString &text)
{
    QString t = text;
    // The longer word must go first; otherwise "Automatische" would turn into "Auto.e".
    t.replace(QStringLiteral("Automatische"), QStringLiteral("Auto."));
    t.replace(QStringLiteral("Automatisch"), QStringLiteral("Auto."));
    return t;
}

QString highlightForOther(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("Andere"), QStringLiteral("Highlight"));
    return t;
}

void save(const Boxes &b, PictureEntry &e)
{
    e.Ort = b.Ort;
    e.Parameter = b.Parameter;
    e.Info = b.Info;
    e.Internet = b.WWW0;
    e.Video = b.WWW1;
    e.Fotograf = b.Fotograf;
    e.GUID = b.GUID;
    // The parts come from the same box as Datum, which keeps the five date fields of the entry in
    // step.
    const DateParts parts = splitDate(b.Datum);
    e.Jahr = parts.Jahr;
    e.Monat = parts.Monat;
    e.Tag = parts.Tag;
    e.Uhrzeit = parts.Uhrzeit;
    e.Datum = b.Datum;
    e.Hersteller = b.Hersteller;
    e.Kamera = b.Kamera;
    e.Objektiv = b.Objektiv;
    e.ISO = shortenAutomatic(b.ISO);
    e.EV = shortenAutomatic(b.Belichtung);
    e.Blende = b.Blende;
    e.Verschlusszeit = b.Verschlusszeit;
    e.Brennweite = b.Brennweite;
    // The boxes keep "Andere" and only the entry changes. After the next load the box reads
    // "Highlight", which the "Andere" test in ParameterLastPhoto::apply no longer matches.
    e.Messmodus = highlightForOther(b.Messmodus);
    e.Focusmodus = highlightForOther(b.Focusmodus);
    e.Focusfeld = b.Focusfeld;
    e.BelichtProg = shortenAutomatic(b.Programm);
    e.BelichtMod = shortenAutomatic(b.BeliMod);
    e.Bhf = b.Bhf;
    e.KBS = b.KBS;
    e.geoBreite = b.GeoBreit;
    e.geoLang = b.GeoLang;
}

Panels panels(const Boxes &b)
{
    Panels p;
    p.datum = b.Datum;
    p.parameter = b.Parameter;
    // The prefixes stay even when the value is empty.
    p.bhf = QStringLiteral("Bhf: ") + b.Bhf;
    p.kbs = QStringLiteral("KBS: ") + b.KBS;
    p.breite = QStringLiteral("B ") + b.GeoBreit;
    p.laenge = QStringLiteral("L ") + b.GeoLang;
    p.bildname = b.Bildname;
    p.info = b.Info;
    p.web = b.WWW0;
    return p;
}

LastPhoto lastPhotoOf(const Boxes &b)
{
    // The values are assigned by position, so their order must match the member order of
    // LastPhoto; two swapped texts would still compile.
    return {b.Focusfeld, b.Focusmodus, b.KBS, b.Ort, b.GeoBreit, b.GeoLang, b.Bhf, b.Fotograf, b.Messmodus};
}

bool addsPlace(const QString &place, bool OrtGeaendert, const QStringList &knownPlaces)
{
    // The comparison is exact, so a place that differs only in case or blanks counts as new.
    return !place.isEmpty() && OrtGeaendert && !knownPlaces.contains(place, Qt::CaseSensitive);
}

}  // namespace ParameterRecord
