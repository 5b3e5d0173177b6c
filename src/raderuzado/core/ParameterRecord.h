#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "collection/PictureEntry.h"

// The parameter editor's working copy of one picture-list entry, and the rules that move
// an entry into the boxes (load) and the boxes back into the entry (OK).
namespace ParameterRecord {

inline const QString NoDate = QStringLiteral("0000:00:00 00:00:00");
inline const QString EmptyDateMask = QStringLiteral("----:  :   --:  :  ");
inline const QString OnlineCaption = QStringLiteral("Online:");
inline const QString OkErrorTitle = QStringLiteral("frmParameter_cmdOK_Click");

// The editor's text boxes, named after them; WWW0 is the photo link, WWW1 the site label.
struct Boxes
{
    QString Bildname, Parameter, Info, GeoLang, GeoBreit, Ort, Datum, Objektiv, Belichtung, ISO, Blende,
        Verschlusszeit, Brennweite, Messmodus, Programm, Hersteller, Kamera, WWW0, WWW1, Fotograf, GUID, Bhf, KBS,
        Focusmodus, Focusfeld, BeliMod;

    bool operator==(const Boxes &) const = default;
};

struct Loaded
{
    Boxes boxes;
    bool close = false;  // no entry selected: the editor closes at once
    QString online;      // the caption of lblBez(0)
};

// BilddatenEinlesen. An empty code becomes "OO00", or during an import run the code last
// confirmed (LetzterParameter, itself "OO00" when empty).
Loaded load(const PictureEntry &entry, bool importRun, QString &LetzterParameter);

// The file name up to its last "."; empty when it has none.
QString infoFromName(const QString &fileName);
// The camera text without the maker's text, trimmed.
QString cameraWithoutMaker(const QString &camera, const QString &maker);
// The stored date, or NoDate for an empty, blank or empty-mask date.
QString dateOrNone(const QString &date);
// The date a box shows (its mask's blanks included), as OK stores it: NoDate when the box
// holds no more than the mask's separators and blanks, else the text as shown, so that
// every part keeps its place.
QString dateFromBox(const QString &shown);
// "Online: " and the site label, "Online: Foto" for an empty label; the design caption
// without a link.
QString onlineCaption(const QString &link, const QString &label);

struct DateParts
{
    QString Jahr, Monat, Tag, Uhrzeit;
    bool operator==(const DateParts &) const = default;
};
// "yyyy:mm:dd hh:mm:ss" by position; a shorter text gives what the positions hold.
DateParts splitDate(const QString &date);
// "Automatische" and then "Automatisch" become "Auto." (exact case).
QString shortenAutomatic(const QString &text);
// "Andere" becomes "Highlight" (exact case).
QString highlightForOther(const QString &text);

// OK: the boxes into the entry. The file name, column "X" and the key stay.
void save(const Boxes &boxes, PictureEntry &entry);

// What OK shows in the main window's panels.
struct Panels
{
    QString datum;      // staBar 3
    QString parameter;  // staBar 4
    QString bhf, kbs, breite, laenge;  // staExif 3 to 6
    QString bildname;   // staExif4 1
    QString info;       // staInfo 1
    QString web;        // lblWeb
};
Panels panels(const Boxes &boxes);

// The nine values "Daten vom letzten Foto" brings back.
struct LastPhoto
{
    QString Focusfeld, Focusmodus, KBS, Ort, GeoBreit, GeoLang, Bhf, Fotograf, Messmodus;
    bool operator==(const LastPhoto &) const = default;
};
LastPhoto lastPhotoOf(const Boxes &boxes);

// Whether OK adds the place to the place list: a place was typed (the box got the focus),
// it is not empty, and no row has exactly its text.
bool addsPlace(const QString &place, bool OrtGeaendert, const QStringList &knownPlaces);

// The editor's own values, which outlive each opening; one set per program run.
struct Memory
{
    int SuchPosition = 0;
    int BhfSuchPosition = 0;
    bool OrtGeaendert = false;
    QString ExifTextFile;
    std::optional<LastPhoto> LetztesFoto;
};

}  // namespace ParameterRecord
