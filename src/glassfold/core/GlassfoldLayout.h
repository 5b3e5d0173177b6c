#pragma once
#include <optional>

// The main window's layout arithmetic in twips: the file list at the right edge, the
// splitter beside it, and the splitter's drag limits.
namespace GlassfoldLayout {

inline constexpr int ListTop = 300;         // filBilder and the splitter
inline constexpr int SplitterWidth = 40;    // picScrollH
inline constexpr int DragBarWidth = 60;     // picScrollHB
inline constexpr int Overlap = 20;          // the splitter overlaps the list
inline constexpr int RightKeep = 500;       // the drag bar stays this far from the right edge
inline constexpr int DragBarStart = 6075;   // where the drag bar stands before the first drag

struct Resize
{
    int listLeft = 0;
    int splitterLeft = 0;
    std::optional<int> listHeight;  // nothing when the window is too low for it
};
// Form_Resize for an inner area of W x H twips.
Resize sizesAfterResize(int innerWidth, int innerHeight, int listWidth, int staBarHeight, int staExifHeight);

// A move of the pointer to x (splitter left + pointer x): the drag bar's new left, or
// nothing when x is not strictly between W / 3 and W - 500.
std::optional<int> dragBarLeft(int splitterLeft, double pointerX, int innerWidth);

struct Drop
{
    int splitterLeft = 0;
    int listLeft = 0;
    int listWidth = 0;  // W - x - 20
};
// The button comes up with the drag bar at x.
Drop drop(int dragBarLeft, int innerWidth);

}  // namespace GlassfoldLayout
