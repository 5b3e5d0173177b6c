#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "collection/PictureEntry.h"

class ExifToolSession;
class ProcessRunner;

// The two bulk repairs of the picture list: the table repair (TabelleFixen: GUID, date
// taken and its parts, web-site label) and "GUID allen vergeben..." (mnuGUIDanalle).
// Both change the entries in memory only; the next save of the list writes them.
namespace TableRepair {

inline const QString Title = QStringLiteral("Tabelle fixen");
inline const QString GuidTitle = QStringLiteral("GUID allen vergeben");
inline const QString GuidQuestion = QStringLiteral("Soll allen Raderuzado ohne GUID eine vergeben werden?");

// DatumSplitten: the first date in a text, year first ("2019.5.12") tried before day
// first ("12.5.2019"), each optionally followed by blanks and a time "h.m" or "h.m.s".
// Date part "yyyy.mm.dd", time part "hh.mm.ss" ("12.00.00" without a time). False, both
// parts empty, when the text holds no date.
bool DatumSplitten(const QString &text, QString &datePart, QString &timePart);

// The date taken as "Datum" takes it: up to the first "+", trimmed, every ":" a ".".
QString datumFromExif(const QString &dateTaken);

// "Datum" split into "Jahr", "Monat", "Tag" and "Uhrzeit", read from the date's own
// fields: "yyyy.mm.dd", then optionally blanks (or "T") and "hh.mm" or "hh.mm.ss";
// sub-seconds and a zone after the time are dropped, and a date without a time gives an
// empty "Uhrzeit". Nothing when "Datum" has no such form.
struct DateParts
{
    QString Jahr, Monat, Tag, Uhrzeit;
    // "Datum" rebuilt: year.month.day, and a blank and the time when there is one.
    QString datum() const;
};
bool splitDatum(const QString &datum, DateParts &parts);

// The web-site label of a photo link: "Flickr", "Instagram", "FC" or "" (case-sensitive
// substring test of the hosts in this order: flic.kr, flickr.com, instagram.com,
// fotocommunity.de).
QString siteLabel(const QString &link);

// The GUID a repair stores: NewGuidText without its braces (36 characters).
QString newGuid();

// What ExifTool gave for one picture.
struct ExifDate
{
    enum Status {
        Found,        // the date taken, in `value`
        NoDate,       // the text file was read and holds no date taken
        Unavailable,  // no text file: picture missing, ExifTool missing or failed
    };
    enum Problem { None, PictureMissing, ExifToolMissing, ExifToolFailed };
    Status status = Unavailable;
    Problem problem = None;  // why it is Unavailable
    QString value;
    QString reason;  // a short text for Unavailable
};
using ExifDateReader = std::function<ExifDate(const QString &picturePath)>;

// The date taken of one picture from its ExifTool text file ("Erstellungsdatum/-uhrzeit"
// or "Date/Time Original", the last non-empty one), running `exiftool` first when the
// file is missing (an empty `exiftool` means ExifTool was not found). With a session the
// run goes to that kept-open ExifTool, and to `runner` when the session cannot take it.
ExifDate readExifDate(const QString &picturePath, const QString &exiftool, ProcessRunner &runner,
                      ExifToolSession *session = nullptr);
// The reader the window passes: ExifTool from beside the program, the program folder or
// PATH, run by `runner`; with the Linux runner one ExifTool is kept open for all pictures.
ExifDateReader exifToolReader(ProcessRunner &runner);
// The same for a repair that asks for these pictures in this order: while ExifTool works on
// one picture, the next that lacks its text file is handed to it too.
ExifDateReader exifToolReader(ProcessRunner &runner, const QStringList &picturePaths);

struct Report
{
    int guids = 0;  // GUIDs given
    int links = 0;  // web-site labels given
    int dates = 0;  // entries without a date taken in their EXIF data
    QStringList missingPictures;  // no picture file: date columns kept
    QStringList exifUnavailable;  // ExifTool missing or without result: date columns kept
    bool exiftoolMissing = false;
    QStringList unrecognised;     // a kept "Datum" of another form: date columns kept
    QString backupError;          // "Wallpaper - Kopie.ini" could not be made
    int worked = 0;               // entries worked on
    int total = 0;                // entries in the list
    bool cancelled = false;       // stopped by the user after `worked` entries

    // The six lines of the message ("Tabelle bearbeitet!" ... the count line), followed,
    // when something could not be done, by what and for which pictures.
    QString message() const;
    QString countLine() const;  // "| GUID:  3 | Foto:  2 | | Datum:  1 |"
};

// TabelleFixen over the entries, first to last. For each entry:
// - "GUID" exactly empty: a new GUID.
// - the date taken from `exifDate` (the picture's path is `pictureFolder` + entry text);
//   when there is none, the first date in that path. A date that was found replaces
//   "Datum"; when none is found, "Datum" stays as it was (never emptied).
// - "Datum" in the form yyyy.mm.dd [hh.mm.ss]: "Jahr", "Monat", "Tag", "Uhrzeit" from it
//   and "Datum" rebuilt from them.
// - "Video" blank: the label of "Internet", when it has one.
// `onEntry` hears each entry's 1-based number before it is worked on (the window selects
// it, scrolls to it and lets events run). `backup` makes "Wallpaper - Kopie.ini" first
// (KopieWallpaperINI); it is skipped when there is no "Wallpaper.ini". `cancel` is asked
// before each entry: true stops the repair there, and the entries worked on keep what
// they got.
Report TabelleFixen(QList<PictureEntry> &entries, const QString &pictureFolder, const ExifDateReader &exifDate,
                    const std::function<void(int)> &onEntry = {}, bool backup = true,
                    const std::function<QString()> &guid = newGuid, const std::function<bool()> &cancel = {});

struct GuidReport
{
    int had = 0;    // " N Wallpaper hatten eine GUID."
    int given = 0;  // " N Wallpaper erhielten eine GUID."
    QString message() const;
};
// mnuGUIDanalle_Click after "Ja" (the window switches to tab 1 first and asks
// GuidQuestion, style 22, default button 1): a "GUID" that is empty or blanks only gets
// a new one.
GuidReport mnuGUIDanalle(QList<PictureEntry> &entries, const std::function<QString()> &guid = newGuid);

}  // namespace TableRepair
