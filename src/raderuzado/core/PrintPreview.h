#pragma once
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

#include "raderuzado/core/modBrightness.h"

class QImage;

// The print preview's logic without its window: the six adjustments in their fixed order,
// their stored values, the picture fitted into the preview and the printed picture placed
// on the page.
namespace PrintPreview {

// The preview box: 19200 x 10800 twips, 1280 x 720 pixels at 15 twips a pixel.
inline constexpr QSize BoxPixels{1280, 720};
inline constexpr int MarginTwips = 567;  // 1 cm on every side of the printed page

struct Adjustment
{
    const char *caption;  // the option button's caption
    const char *key;      // the setting
    int defaultValue;
    modBrightness::Operation operation;
};

// By index: brightness, contrast, saturation, colour temperature, vibrance, sharpening;
// this is also the order in which they are applied.
const std::array<Adjustment, 6> &adjustments();
QString settingKey(int index);

// A stored value as the preview takes it: a whole number (a decimal number is rounded,
// halves to even), held to -100..100; a text that is no number gives the default.
int storedValue(const QString &stored, int defaultValue);

// The picture fitted into the box in its proportions, enlarged or reduced, centred.
QRect fitIntoBox(QSize picture, QSize box);

// The unadjusted snapshot: the picture fitted and centred on the box's back colour.
QImage snapshot(const QImage &picture, QSize box, quint32 backBgr);

// Applies every non-zero value in the fixed order. Returns the operation that could not
// run (the rest are skipped), or nothing.
struct Failure
{
    bool failed = false;
    modBrightness::Operation operation = modBrightness::Operation::Brighten;
};
Failure applyAll(QImage &picture, const std::array<int, 6> &values);

// The printed picture on the page, all in twips. printable: the printable area; picture:
// the picture's size in hundredths of a millimetre. Scaled to fit inside 1 cm margins,
// never above scale 1, centred; the rectangle is relative to the printable area.
QRect printPlacement(QSize printableTwips, QSize pictureHimetric);
// A picture's size in hundredths of a millimetre at 96 pixels an inch.
QSize himetricSize(QSize pixels);

}  // namespace PrintPreview
