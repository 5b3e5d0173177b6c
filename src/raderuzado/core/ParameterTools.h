#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The editor's small rules: coordinates typed, cleaned, pasted and copied; rows of the
// lookup lists taken over into the boxes and edited; the tab search; the column widths.
namespace ParameterTools {

// --- Coordinates

// The key filter of the four coordinate boxes on a Windows-1252 code: 0 drops the key,
// 46 (the point) stands for "," and "°", every other code passes.
int coordinateKey(int code);
// The clean-up when a coordinate box is left.
QString cleanCoordinate(const QString &text);
// Two numbers with "." or "," decimals, apart by ", ", "," or blanks ("45,1234, 7,6543");
// the decimals come back with a point. Nothing for any other text.
struct Pair
{
    QString latitude;
    QString longitude;
};
std::optional<Pair> pastedCoordinates(const QString &clipboard);
// The copy: latitude, a blank, longitude.
QString copiedCoordinates(const QString &latitude, const QString &longitude);
// What the paste's error box says.
QString pasteErrorText();

// --- Lookup lists: a double-click takes the selected row over

struct PlaceTakeOver
{
    QString ort, geoBreit, geoLang, kbs, bhf;
};
// From a row of "GeoDaten.ini": place and coordinates as they stand, line and station trimmed.
PlaceTakeOver fromPlaceRow(const QStringList &texts);
// From a row of "Bahnhof.ini": the station box's text and the line box's text.
struct StationTakeOver
{
    QString bhf, kbs;
};
StationTakeOver fromStationRow(const QStringList &texts);
// From a row of "KBS.ini": "<number> <route>[, <designation>]".
QString fromLineRow(const QStringList &texts);
// From a row of "IBNR.ini": the clipboard's "<station>, <number>".
QString fromNumberRow(const QStringList &texts);

// The right-click edit of a row: the prompts and the columns (from 1) they change.
struct EditStep
{
    QString prompt;
    int column = 0;
    // An emptied answer clears the column (a place's later columns); otherwise it ends
    // the edit as Exit does.
    bool takesEmpty = false;
};
// list: 0 places, 1 stations, 2 lines, 3 station numbers.
QList<EditStep> editSteps(int list);

// --- Search

// The first row from `from` (1-based) whose first-column text contains `typed` in any
// letter case; 0 when none.
int firstRowContaining(const QStringList &firstColumn, const QString &typed, int from = 1);
// The station search: the first row from `start` whose place or station contains the text
// (letter case ignored); 0 when none.
int findStation(const QList<QStringList> &rows, const QString &text, int start);
// The start row of a search: the position, or 1 for 0.
inline int searchStart(int position) { return position <= 0 ? 1 : position; }

// --- Column widths

struct WidthList
{
    QString prefix;
    QString defaultTwips;
    int columns = 0;
};
// The five lists in their order: the ExifTool list, places, stations, lines, numbers.
const QList<WidthList> &widthLists();
// The setting key of column i (from 1).
QString widthKey(const WidthList &list, int column);

}  // namespace ParameterTools
