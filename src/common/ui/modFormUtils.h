#pragma once
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QScreen;
class QWidget;

// Form placement and the twips the dialogs are designed in.
namespace modFormUtils {

// Twips per pixel of a screen: 1440 / logical dpi, rounded (15 at 96 dpi), at least 1.
int twipsPerPixel(double logicalDpi);
// A twips value rounded to whole twips and divided, dropping the remainder, by the
// twips per pixel; the way back multiplies.
int twipsToPixels(double twips, double logicalDpi);
int pixelsToTwips(int pixels, double logicalDpi);

// The same through a widget's screen (the primary screen when it has none yet); X for
// left and width, Y for top and height.
int twipsToPixelsX(double twips, const QWidget *on = nullptr);
int twipsToPixelsY(double twips, const QWidget *on = nullptr);
int pixelsToTwipsX(int pixels, const QWidget *on = nullptr);
int pixelsToTwipsY(int pixels, const QWidget *on = nullptr);
// A rectangle given in twips (left, top, width, height) in pixels.
QRect twipsRect(double left, double top, double width, double height, const QWidget *on = nullptr);
QSize twipsSize(double width, double height, const QWidget *on = nullptr);

// Where a window of the given size goes beside the anchor rectangle: "right", "left",
// "below", "above" (any case); anything else centres it on the anchor. The result is
// clamped into the work area; a window larger than the work area starts at its top-left
// corner, so that its title bar stays on the screen.
QPoint placeBeside(const QRect &anchor, const QSize &size, const QString &position, int gap,
                   const QRect &workArea);

// The window manager's frame around a top-level window: as the window system reports it
// once the window is framed, before that a title bar and thin borders as a guess.
QMargins frameOf(const QWidget *window);
// Makes a top-level window, frame included, no larger than the available area of the
// screen it stands on and moves it inside that area. Its contents must be able to shrink
// (a scroll area, a layout without large fixed parts); a window that cannot keeps its
// minimum size and is moved to the area's top-left.
void FitToScreen(QWidget *window);

// Moves form beside anchor inside the work area of the anchor's screen; never shows or
// activates it. A form larger than the work area is made as small as it allows
// (FitToScreen). Gap in pixels. Without an anchor the primary screen's work area stands
// in for it.
void PositionForm(QWidget *form, const QWidget *anchor, const QString &position, int gap);

}  // namespace modFormUtils
