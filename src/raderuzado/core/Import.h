#pragma once
#include <QString>
#include <QStringList>

#include "collection/PictureEntry.h"

// The import of new pictures (mnuAutoImport_Click, "Neue", and the folder switch to a
// folder without "Wallpaper.ini").
//
// In the window, in this order:
//  1. Tab 2 or 5 selected: nothing at all.
//  2. frmExtension modal; joined = ImportExtensions::joinedPatterns of its boxes (the
//     close box counts as Exit). joined empty: countMessage(0), end; nothing else changes.
//  3. Hourglass; result = mnuAutoImport(PfadBildOrdner, joined, entry texts). On an error
//     show result.error (style 3, ErrorTitle, back &HC0E0FF) and end.
//  4. Unselect every entry. When result.added is not empty: sorting off; for each name
//     append newEntryTexts(name), selected, ticked, scrolled into view, and append the
//     name to lvwVerlauf; sorting on again.
//  5. Scroll to and show (WallpaperAnzeigen) the first selected entry; staBarAktuell.
//  6. MsgKesp(countMessage(...), style 1, CountTitle). Empty group panel: "Bildgruppe".
//  7. rewritesGroup(panel, count): PictureGroup::write(PictureGroup::fileFor(...), the
//     ticked entry texts in list order) with ListeBereit False meanwhile.
//  8. count > 0: ParameterQuestion (style 22, default button 1, ParameterTitle); on "Ja"
//     ImportAbbruch = false, then for each selected entry: select it, show it,
//     ImportParameterLauf = true, mnuParameter_Click; stop when ImportAbbruch is set.
//  9. ImportParameterLauf = false (on every way out), staBarAktuell.
// The import never writes "Wallpaper.ini" itself and never changes or removes an entry.
namespace Import {

inline const QString CountTitle = QStringLiteral("Autoimport Wallpaper");
inline const QString ParameterTitle = QStringLiteral("Anzeigeparameter");
inline const QString ErrorTitle = QStringLiteral("frmWallpapers_mnuAutoImport_Click");

// The patterns of a joined text ("*.jpg;*.png;" gives "*.jpg" and "*.png").
QStringList patterns(const QString &joined);
// A file name against the patterns, letter case ignored (as on Windows).
bool matches(const QString &fileName, const QStringList &patterns);

struct Listing
{
    bool ok = false;
    QString error;
    QStringList files;       // names only, in name order
    QStringList unlistable;  // matching files whose names no entry can hold, in name order
};
// The files (no folders, no hidden files) of the folder, not of its subfolders, that
// match one of the patterns; in name order, letter case ignored first. A name with a
// control character (isListableFileName) or in bytes that are not in the system's
// encoding would be lost from the list or never found again: it goes to `unlistable`.
Listing listFiles(const QString &folder, const QStringList &patterns);

struct RenameResult
{
    QStringList renamed;        // new names: "x.JPG" is now "x.jpg"
    QStringList keptUpperCase;  // "x.JPG" kept, because "x.jpg" is already there
    QString error;              // a rename that failed otherwise; the import ends there
};
// Every name that ends in exactly ".JPG" gets ".jpg" in its place on disk. A name that
// ends in a mixed-case form keeps it. An existing "x.jpg" is never replaced (file names
// are case-sensitive here): "x.JPG" then keeps its name.
RenameResult renameUpperJpg(const QString &folder, const QStringList &files);

// The listed names that no entry has exactly as its entry text (case-sensitive), in
// listing order.
QStringList newFiles(const QStringList &listing, const QStringList &entryTexts);

struct Result
{
    QString error;  // not empty: show it and end; what was done before stays done
    QStringList renamed;
    QStringList keptUpperCase;
    QStringList unlistable;  // not taken into the list, said in the count message
    QStringList listed;      // after the renaming
    QStringList added;   // the new entries' names, in listing order

    bool ok() const { return error.isEmpty(); }
    int count() const { return int(added.size()); }
};
// Steps 4, 5 and 7 of the import without the window: list, rename ".JPG" (the listing
// then holds the new names, in name order as a second listing would), find the new names.
// `joinedPatterns` as frmExtension gives it. Touches no window: the window runs it on a
// thread of its own.
Result mnuAutoImport(const QString &pictureFolder, const QString &joinedPatterns, const QStringList &entryTexts);

// A new entry: the file name, ticked ("X" = "1"), every other field empty.
PictureEntry newEntry(const QString &fileName);
// The same as the 31 texts of a list row.
QStringList newEntryTexts(const QString &fileName);

// The count directly followed by " Wallpaper hinzugefügt." ("1 Wallpaper hinzugefügt.").
// Names kept as ".JPG" beside an existing ".jpg" are added below it, and then the files
// that were not taken because of their names, control characters shown as their symbols.
QString countMessage(int count, const QStringList &keptUpperCase = {}, const QStringList &unlistable = {});
// "Wollen Sie die Anzeigeparameter für die neuen Wallpaper (<n>) jetzt eingeben?"
QString parameterQuestion(int count);

// The group file is rewritten only when a group is loaded (panel neither empty nor
// "Bildgruppe") and pictures were added.
bool rewritesGroup(const QString &groupPanel, int count);

}  // namespace Import
