#pragma once
#include <QImage>
#include <QSize>
#include <QString>
#include <array>
#include <optional>

#include "collection/PictureEntry.h"
#include "common/core/BoxMessage.h"

// What the main window shows of a picture around its preview: the texts of the four
// status bars and the link line, the file-size text, the history entry, the question for a
// missing picture, and the preview picture itself, decoded at the size it is shown.
namespace PictureDisplay {

// Texts for the status panels; a panel without a value keeps what it shows. Panels are
// numbered from 1 (index 0 is unused).
struct StatusPanels
{
    std::array<std::optional<QString>, 10> staBar;   // 1..9
    std::array<std::optional<QString>, 8> staExif;   // 1..7
    std::optional<QString> staInfo;
    std::optional<QString> staExif4;
    std::optional<QString> lblWeb;
    std::optional<bool> imgOnline;                   // the web-site icon's visibility

    // Lays `later` over this: every value `later` has wins.
    void apply(const StatusPanels &later);
};

// The four show procedures; they differ in what they write (see showPanels()).
enum class ShowProcedure { BildWahl, WallpaperAnzeigen, WallpaperAnzeigenSuchliste, WallpaperAktuell };

// DATEIGROSS: below 1000 "<n> Byte"; from 1000000 "<n / 1024 / 1024> MB"; otherwise
// "<n / 1024> KB"; two decimals in the user's locale, no thousands separators
// (de: 1000 gives "0,98 KB").
QString DATEIGROSS(qint64 size);

// StatusleistenLeeren: every panel's bare caption; staBar 9 (the group) is left alone.
StatusPanels StatusleistenLeeren();

// "Foto: <width> x <height>".
QString fotoText(QSize pixels);

// The picture file is there: a regular file (a link to one counts). Hidden (dot) files
// count as there, as the list reader counts them.
bool pictureFileExists(const QString &path);

// The panels after showing `entry` with the given procedure, in their final state: the
// reset (all but WallpaperAktuell), the file panels, the name, info and link, and the
// EXIF summary, which writes the bare coordinates last. fileSize is the file's length
// (nothing when it cannot be read: staBar 2 keeps its text); pixels the loaded picture's
// size (0 x 0 when nothing loaded). For the search-list procedure,
// `pictureListEntry` is the picture list's selected entry, whose link lblWeb shows (no
// entry: lblWeb keeps its text); the other procedures ignore it.
StatusPanels showPanels(ShowProcedure procedure, const PictureEntry &entry, const QString &fullPath,
                        std::optional<qint64> fileSize, QSize pixels,
                        const PictureEntry *pictureListEntry = nullptr);

// The 1-based picture-list row WallpaperAktuell shows for AktuelleBildNr: nothing when the
// list has no such row (0 or less, beyond the count, an empty list).
std::optional<int> wallpaperAktuellRow(int AktuelleBildNr, int entryCount);

// staBarAktuell's panels 5 to 8 for the active list: "Bild <n>" (nothing without a
// current entry: panel 5 keeps its text), "<n> markiert", "<n> Bilder", "<n> mit Häkchen".
StatusPanels countPanels(std::optional<int> currentPosition, int selected, int entries, int checked);
// The list staBarAktuell counts for a tab: 1 pictures, 2 search list, 5 month list;
// nothing on tabs 3, 4 and 6 (then it changes no panel and moves no focus).
enum class CountedList { Bilder, Suchliste, Monat };
std::optional<CountedList> countedList(int tab);

// The history entry a show adds: only BildWahl, only for a picture that is there, the
// entry's file name; nothing for a list without a current entry.
std::optional<QString> historyEntry(ShowProcedure procedure, bool fileExists, const QString &entryText);

// BildWahl's question for a missing picture (title "lvwBilder_Click").
BoxMessage missingPictureQuestion(const QString &fullPath);
// Only "Ja" removes, and only the missing picture's entry; a box closed without an answer
// removes nothing.
bool removeMissingEntry(const QString &answer);

// --- the preview

struct Preview
{
    // In the picture's proportions, about the size that fits the box (see loadPreview; a
    // small picture comes at its own size); null when nothing loaded.
    QImage image;
    QSize pixels;    // the picture's own size in pixels; 0 x 0 when nothing loaded
    QString error;   // why nothing loaded, in German
};

// The largest size of the picture's proportions that fits inside box (larger than the
// picture when the box is).
QSize fitInside(QSize picture, QSize box);

// Loads a picture for a box of `box` device pixels. Every picture type goes through the
// same loader, which decides by content, so ".PNG" loads like ".png". A picture larger
// than the box is decoded reduced, never at full size: a JPEG directly at the smallest
// eighth of its size that still covers the box (so the image may be up to about a third
// larger than the box; the window fits it when it paints), others at the box's size. An
// empty box decodes the whole picture.
Preview loadPreview(const QString &path, QSize box);

}  // namespace PictureDisplay
