#pragma once

// Geometry of the single-picture view in twips: the viewport box, its two scroll bars and
// the picture inside it. Plain numbers, so the window only places what this computes.
namespace ZoomView {

inline constexpr double Step = 1.15;

struct Size
{
    double width = 0;
    double height = 0;
};

struct Layout
{
    Size box;                  // Picture2
    double vBarLeft = 0;       // VScroll1
    double vBarHeight = 0;
    double hBarTop = 0;        // HScroll1
    double hBarWidth = 0;
    int hMax = 0;              // both ranges start at 0; a negative end means no scrolling
    int vMax = 0;
};

// The box around a picture of `picture` size in a window of the given outer size beside a
// file list `listWidth` wide. `natural`: 100 twips more height when the picture is lower.
// A picture as high or as wide as the free area counts as too big.
Layout layout(double windowWidth, double windowHeight, double listWidth, Size picture, bool natural);

// The enlarged view: `start` (the fitted picture) grows by the smaller free gap of the
// window; the box takes that size and the picture keeps its proportions inside it.
struct Enlarged
{
    Size box;
    Size picture;
    Layout layout;
};
Enlarged enlarged(double windowWidth, double windowHeight, Size start);

// The free part of the window's inner area that the view may take, twips from its top
// left: left of `right` (where the file list's splitter begins) and above `bottom` (where
// the lower status bar begins). The box starts at `boxTop`, the vertical bar at `vBarTop`.
struct FreeArea
{
    double right = 0;
    double bottom = 0;
    double boxTop = 0;
    double vBarTop = 0;
    double barThickness = 0;
};

// `l` shrunk where it reaches past the free area: the box, and the bars with it, end
// before the list and the status bar; the ranges grow by what the box lost.
Layout confined(Layout l, Size picture, const FreeArea &free);

// One zoom step; both sides by the same factor, so proportions stay.
Size zoomed(Size picture, bool larger);

// A scroll key: value + change, or the end of the range in that direction when that lies
// outside [min, max].
int scrolled(int value, int change, int min, int max);

// A range end from a twips difference: nearest whole number, halves to even.
int rangeEnd(double difference);

}  // namespace ZoomView
