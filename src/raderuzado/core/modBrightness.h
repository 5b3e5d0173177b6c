#pragma once

class QImage;

// The print preview's six picture adjustments, our own pixel arithmetic on a 32-bit
// blue-green-red-X picture (QImage::Format_RGB32). Each takes an amount used from -100 to
// 100 and changes the picture in place in one pass; the fourth byte of every pixel is never
// read or written. Channel results are rounded halves to even and clamped to 0..255.
//
// Each returns false and leaves the picture as it was when it cannot run: a null picture
// or another format, a size whose 4 x width x height bytes pass the 32-bit range, or an
// amount that the arithmetic cannot take (contrast 259 divides by zero, a temperature
// whose shift overflows). The caller reports that under errorTitle().
namespace modBrightness {

enum class Operation { Brighten, Contrast, Saturation, ColorTemperature, Vibrance, Sharpen };

// Each channel through the contrast table; the pivot is 128.
bool ContrastFast(QImage &picture, int contrast);
// Each channel through a gamma table: positive amounts lighten, negative ones darken.
bool BrightenFast(QImage &picture, int brightness);
// Each channel moved away from or towards the pixel's rounded luminance.
bool SaturationFast(QImage &picture, int saturation);
// Red raised and blue lowered by 8 x amount / 10 (truncated); green kept.
bool ColorTemperatureFast(QImage &picture, int temperature);
// Like saturation, strongest for weakly coloured pixels.
bool VibranceFast(QImage &picture, int vibrance);
// Inner pixels moved away from the mean of themselves and their four neighbours, in place:
// the left and upper neighbours are already sharpened. Amounts of 0 and below, and
// pictures narrower or lower than 3 pixels, are left alone (and count as done).
bool SharpenFast(QImage &picture, int sharpening);

bool apply(Operation operation, QImage &picture, int amount);
// "modBrightness_ContrastFast" and so on.
const char *errorTitle(Operation operation);

}  // namespace modBrightness
