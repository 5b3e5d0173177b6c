#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

class RaderuzadoSettings;

// The column layout of the main window's six lists across runs: one family of width keys
// per list, and the picture list's column order `ColOrder`, which the search list takes
// over. Widths are twips, written as numbers in the user's locale.
namespace ColumnLayout {

enum class List { Bilder, Suchliste, Verlauf, Ordner, Monat, ExifTool };

// Columns fixed by the window's design.
int columnCount(List list);

// One width setting: which list and column (1-based), under which key, with which default.
struct WidthKey
{
    List list;
    int column;
    QString key;
    QString defaultText;
};

// lvw_SpaltenbreiteLaden's keys in its order: the picture list; the search list from the
// picture list's "Header" keys; the search list's columns 27 to 31 again from
// "HeaderSuchliste"; the history list; the folder, month and EXIF lists. A column that
// appears twice takes the later width.
QList<WidthKey> restoreKeys();
// lvw_SpaltenbreiteSpeichern's keys in its order (the search list only from column 27).
QList<WidthKey> storeKeys();

// The width a stored text gives ("," or "."); nothing for a text that is no number, which
// leaves the column's width as it is.
std::optional<double> widthFromText(const QString &text);
QString widthText(double twips);

// Reading with the keys' defaults; nothing where the column keeps its width.
std::optional<double> storedWidth(const RaderuzadoSettings &settings, const WidthKey &key);

// Widths as they were read. Twips to pixels and back lose a little (2000 twips are 133
// pixels are 1995 twips), so a column that still has the pixels its stored width gave
// stores that width again, and only a width the user changed is stored from its pixels.
class LoadedWidths
{
public:
    void remember(const QString &key, double twips, int pixels) { m_loaded.insert(key, {twips, pixels}); }
    // The twips to store for a column of `pixels` that would otherwise store `fromPixels`.
    double toStore(const QString &key, int pixels, double fromPixels) const;

private:
    QHash<QString, std::pair<double, int>> m_loaded;
};

// --- column order

// lvw_SpaltenfolgeLesen: positions[k] is the 1-based display position of column k + 1;
// the text is the numbers joined by "," ("1,2,...,31" in designed order).
QString lvw_SpaltenfolgeLesen(const QList<int> &positions);

struct ColumnOrder
{
    QList<int> positions;   // 1-based display position of each column, in column order
    bool malformed = false; // the text was not usable and the designed order stands
};
// What lvw_SpaltenfolgeSetzen applies. An empty text is the designed order. A text that is
// not exactly one whole number per column, each position once, is malformed and gives the
// designed order too: it never stops the start, and it never leaves half the columns moved.
ColumnOrder parseColOrder(const QString &text, int columnCount);

// The columns (1-based) in the order they are shown, for the list control's
// visual order: result[p - 1] is the column at display position p.
QList<int> columnsInDisplayOrder(const QList<int> &positions);
// The reverse: from the columns in shown order to each column's position.
QList<int> positionsFromDisplayOrder(const QList<int> &columnsShown);

}  // namespace ColumnLayout
