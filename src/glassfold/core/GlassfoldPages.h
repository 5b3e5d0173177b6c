#pragma once
#include <QPoint>
#include <QSize>
#include <optional>

// The arithmetic of the thumbnail page in twips: the grid a pictures-per-page entry gives
// a window, the places of the cells, the fitting of a picture into its cell, the size of
// the window around a single picture, and the page start after a paging command.
namespace GlassfoldPages {

inline constexpr int Cells = 216;          // thumbnail controls, and the largest page
inline constexpr int Gap = 120;            // between cells; also the first column's left
inline constexpr int PageTop = 400;        // top of the first row of a filled page
inline constexpr int RowsReserve = 780;    // window height not available to rows
inline constexpr int ResetSide = 550;      // cell side of the reset layout
inline constexpr int ResetPerRow = 18;

struct Grid
{
    int spalten = 1;
    int zellenGroesse = 0;  // twips; 0 in single-picture mode
    int bilderAufSeite = 1;
};

// The margin subtracted from the free width for an entry, or nothing for a value that is
// not one of the ten entries. Entry 1 (single picture) has columns 1 and margin 0.
struct Entry
{
    int columns;
    int margin;
};
std::optional<Entry> entryOf(int index);

// The grid of entry `index` for a window of outer size width x height with a file list
// listWidth wide; nothing for a value that is not an entry. At least one row and a cell
// of at least one twip, so that a low window still pages forward.
std::optional<Grid> gridFor(int index, double width, double height, double listWidth);

// Where Grundstellung puts thumbnail i (0 to 215): 18 a row of 550-twip cells.
QPoint resetPlace(int i);
// Where a page fill puts cell j of a page with `columns` columns of side `cell`.
QPoint pagePlace(int j, int columns, int cell);

// The size a picture of natural size w x h takes in a cell of side `cell`; it stays at
// the cell's top left and keeps its shape. A picture that fits keeps its size unless
// allSameSize has it fill the cell along its longer side.
QSize fit(int w, int h, int cell, bool allSameSize);

// Single-picture mode: the picture's shown size and the window around it.
struct SingleView
{
    QSize picture;  // shrunk with its shape kept when large, else natural
    bool stretched = false;
    bool largePortrait = false;
    QSize window;
    QPoint windowPlace;
};
// `keep`: the window's outer size beyond the picture (frame, bars, file list), twips; the
// window keeps at least that much, and at least 1700 x 1060, so the picture is never
// hidden under the list or the status bar.
SingleView singleView(QSize natural, QSize screen, bool centred, QSize keep = QSize(0, 0));

// A paging command. Nothing when the folder is empty or a page is filling. Otherwise the
// new page start, and which question to ask first when it ran off an end.
enum class WrapQuestion { None, First, Last };
struct Step
{
    int start = 0;
    WrapQuestion question = WrapQuestion::None;
};
std::optional<Step> page(int start, int count, int step, bool forward);
// The page start after the question: `answer` is the pressed button's word.
int afterQuestion(WrapQuestion question, const QString &answer, int count);

}  // namespace GlassfoldPages
