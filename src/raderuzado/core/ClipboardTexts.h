#pragma once
#include <QString>
#include <QStringList>

// The texts the main window's copy commands put on the clipboard, and which list each
// command reads on each tab of the list tabs.
namespace ClipboardTexts {

// Columns of a picture-list entry that the copies read.
constexpr int InfoColumn = 3;
constexpr int LongitudeColumn = 5;
constexpr int LatitudeColumn = 6;
constexpr int GuidColumn = 21;

enum class Copy { Picture, Info, FileName, Coordinates };
// put false: the clipboard is left empty. Otherwise listTab names the list read (1, 2, 3
// or 5); listTab 0 puts an empty text.
struct Route
{
    bool put = false;
    int listTab = 0;
};
Route route(Copy copy, int tab);

// captions: the camera panel's lblExif(0) to lblExif(13) as shown.
QString exifSummary(const QStringList &captions);
// head: the info text (tabs 1, 2, 5) or the history entry (tab 3), empty on tabs 4 and 6.
QString photoPost(const QString &head, const QStringList &captions, const QString &guid);
QString coordinates(const QString &latitude, const QString &longitude);
QString guidText(const QString &guid);
// Blanks (not line breaks) removed at both ends.
QString trimBlanks(const QString &text);

}  // namespace ClipboardTexts
