#pragma once
#include <QList>
#include <QRect>
#include <QString>
#include <array>
#include <optional>

// The main window's layout arithmetic in twips: the preview with its fixed aspect ratio,
// the window width that follows from it, the splitter between the lists and the preview,
// and the aspect-ratio menu. The window converts twips to pixels with the screen's DPI and
// applies the values; a value given as nothing is one the window must not set (a height
// that would be negative), so the control keeps what it has.
namespace WindowLayout {

// Designed places (twips).
inline constexpr int PreviewTop = 2055;         // imgBild top; the left column starts there too
inline constexpr int FrameHeight = 3525;        // fraKamera height
inline constexpr int ListHeightInset = 370;     // list height = tab strip height - 370
inline constexpr int RightMargin = 400;         // window width = left column + preview + 400
inline constexpr int SplitterGap = 150;         // tab strip width = splitter x - 150
inline constexpr int SplitterMinX = 7380;       // the splitter moves only right of this ...
inline constexpr int SplitterRightKeep = 1000;  // ... and left of inner width - 1000
inline constexpr int PreviewOffsetAtStart = 70; // preview left = ScrollLeft + 70 at start
inline constexpr int StatusBarHeight = 390;     // staBar and staExif

// The aspect-ratio menu "Bildver&hältnis": preview width divided by its height.
struct Ratio
{
    double value;
    QString caption;
};
const std::array<Ratio, 4> &ratios();
// The setting text of menu entry index (the locale's decimal separator, no trailing
// zeros: index 2 gives "1,6" in German); "" outside 0..3, which writes nothing.
QString ratioText(int index);
// The menu entry that carries the check mark for the setting's text: the first whose
// locale text equals it exactly; -1 for none.
int checkedRatio(const QString &settingText);
// The ratio a setting text denotes ("," or "." as separator); nothing for no number.
std::optional<double> ratioFromText(const QString &settingText);

struct ResizeInput
{
    int innerWidth = 0;
    int innerHeight = 0;
    bool minimized = false;
    bool maximized = false;
    int staBarHeight = StatusBarHeight;
    int staExifHeight = StatusBarHeight;
    int tabWidth = 0;                    // the left column's width now
    int previewHeight = 0;               // imgBild's height now
    int previewWidth = 0;                // imgBild's width now
    std::optional<double> ratio;         // from Bildverhaeltnis; nothing when no number
};

struct Resize
{
    bool changed = false;  // false: minimised, nothing to do
    std::optional<int> previewHeight;
    std::optional<int> previewWidth;
    std::optional<int> tabHeight;
    std::optional<int> listHeight;       // all six lists
    std::optional<int> splitterHeight;
    std::optional<int> outerWidth;       // the window's outer width; nothing when maximised
    int infoWidth = 0;                   // staExif4, staInfo and lblWeb
    int staExifWidth = 0;
    int staExifTop = 0;
};
// The sizes the window's Form_Resize applies.
Resize sizesAfterResize(const ResizeInput &in);

// The splitter's allowed x (left edge of the preview, from the inner area's left edge),
// both ends included: SplitterMinX + 1 .. innerWidth - SplitterRightKeep - 1. Empty
// (min > max) when the window is too narrow to move it at all.
struct SplitterRange
{
    int min = 0;
    int max = 0;
    bool empty() const { return min > max; }
};
SplitterRange splitterRange(int innerWidth);

// lblScrollHorizontal_MouseMove: x = label left + X, rounded (halves to even). Nothing
// when x lies outside the range.
struct SplitterMove
{
    int previewLeft = 0;
    int previewWidth = 0;   // stretched to the window's right part until release
    int tabWidth = 0;       // also fraKamera and the six lists
};
std::optional<SplitterMove> splitterMove(int labelLeft, double X, int innerWidth);

// lblScrollHorizontal_MouseUp: the preview gets its ratio back and the window its width.
struct SplitterRelease
{
    int labelLeft = 0;
    std::optional<int> previewWidth;
    std::optional<int> tabHeight;
    std::optional<int> listHeight;
    std::optional<int> outerWidth;  // nothing when maximised
    int labelHeight = 0;
};
SplitterRelease splitterRelease(int previewLeft, int previewHeight, int previewWidth, int tabWidth,
                                std::optional<double> ratio, bool maximized);

// Start-up (ScrollLeft, ScrollHeight): the splitter's left edge and height, the left
// column's width (nothing when negative: the widths keep their values) and the preview's
// left edge.
struct SplitterStart
{
    int labelLeft = 0;
    int labelHeight = 0;
    std::optional<int> tabWidth;
    int previewLeft = 0;
};
SplitterStart splitterAtStart(double scrollLeft, double scrollHeight);

}  // namespace WindowLayout
