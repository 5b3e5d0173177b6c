#pragma once
#include <QSize>
#include <QtGlobal>

// How much memory one decoded picture may take, for every program of the suite. Qt's own
// default (128 MB) refuses the photos of today's cameras at full size (a 45-megapixel
// picture takes 180 MB decoded); 1024 MB lets a 108-megapixel picture (432 MB) decode whole
// where a view needs every pixel, and still refuses files whose header claims gigabytes.
namespace PictureAllocation {

constexpr int LimitMb = 1024;

// The most pixels of four bytes that fit the limit.
constexpr qint64 LargestPixels = qint64(LimitMb) * 1024 * 1024 / 4;

// Sets the limit for the whole process. Called once at start-up on the main thread,
// before any decoder runs, so the decoders on other threads only read it.
void apply();

// Whether a picture of this size, four bytes a pixel, decodes within the limit in force.
bool fits(QSize pixels);

}  // namespace PictureAllocation
