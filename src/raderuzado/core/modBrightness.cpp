#include "raderuzado/core/modBrightness.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace modBrightness {

namespace {

using Table = std::array<quint8, 256>;

// Halves to even, then clamped to a channel value. Adding and taking away 1.5 x 2^52 leaves
// the nearest whole number, halves to even, as the default rounding mode does, without a
// call into the maths library for every channel.
double roundEven(double value)
{
    constexpr double shifter = 6755399441055744.0;
    return (value + shifter) - shifter;
}

quint8 channel(double value)
{
    if (!(value > -0.5))  // also NaN
        return 0;
    if (value >= 255.5)
        return 255;
    return quint8(roundEven(value));
}

// The picture can be worked on: 32-bit pixels and a buffer that fits the 32-bit range.
bool usable(const QImage &picture)
{
    if (picture.isNull() || picture.format() != QImage::Format_RGB32)
        return false;
    const qint64 bytes = qint64(4) * picture.width() * picture.height();
    return bytes <= std::numeric_limits<qint32>::max();
}

quint32 blue(quint32 p) { return p & 0xFFu; }
quint32 green(quint32 p) { return (p >> 8) & 0xFFu; }
quint32 red(quint32 p) { return (p >> 16) & 0xFFu; }

// The fourth byte stays as it was.
quint32 withChannels(quint32 p, quint32 b, quint32 g, quint32 r)
{
    return (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
}

// Every pixel through f(pixel) -> pixel, row by row.
template <class F>
void eachPixel(QImage &picture, F f)
{
    const int w = picture.width();
    for (int y = 0, h = picture.height(); y < h; ++y) {
        auto *row = reinterpret_cast<quint32 *>(picture.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] = f(row[x]);
    }
}

void throughTable(QImage &picture, const Table &t)
{
    eachPixel(picture, [&t](quint32 p) { return withChannels(p, t[blue(p)], t[green(p)], t[red(p)]); });
}

// Each channel's share of the luminance, looked up instead of multiplied: the sum is taken
// in the same order, so the result is the same to the last bit.
struct LuminanceTables
{
    std::array<double, 256> g{}, b{}, r{};
    LuminanceTables()
    {
        for (int n = 0; n < 256; ++n) {
            g[size_t(n)] = double(n) * 0.587;
            b[size_t(n)] = double(n) * 0.114;
            r[size_t(n)] = double(n) * 0.299;
        }
    }
};

const LuminanceTables &luminanceTables()
{
    static const LuminanceTables t;
    return t;
}

double luminance(quint32 p)
{
    const LuminanceTables &t = luminanceTables();
    return t.g[green(p)] + t.b[blue(p)] + t.r[red(p)];
}

// (X - L) x f + L for each channel.
quint32 spread(quint32 p, double l, double f)
{
    const auto move = [l, f](quint32 x) { return quint32(channel((double(x) - l) * f + l)); };
    return withChannels(p, move(blue(p)), move(green(p)), move(red(p)));
}

}  // namespace

bool ContrastFast(QImage &picture, int contrast)
{
    if (!usable(picture) || contrast == 259)
        return false;
    const double c = contrast;
    const double f = (c + 255.0) * 259.0 / ((259.0 - c) * 255.0);
    Table t{};
    for (int n = 0; n < 256; ++n)
        t[size_t(n)] = channel((n - 128) * f + 128.0);
    throughTable(picture, t);
    return true;
}

bool BrightenFast(QImage &picture, int brightness)
{
    if (!usable(picture))
        return false;
    double g;
    if (brightness < 0) {
        g = std::abs(double(brightness)) / 100.0 + 1.0;
        if (g > 3.0)
            g = 3.0;
    } else {
        g = 1.0 - double(brightness) / 150.0;
        if (g < 0.3)
            g = 0.3;
    }
    Table t{};
    for (int n = 0; n < 256; ++n)
        t[size_t(n)] = channel(std::pow(n / 255.0, g) * 255.0);
    throughTable(picture, t);
    return true;
}

bool SaturationFast(QImage &picture, int saturation)
{
    if (!usable(picture))
        return false;
    const double f = (double(saturation) + 100.0) / 100.0;
    // The rounded luminance is a whole number, so every channel's new value is one of
    // 256 x 256: a table for channel value and luminance.
    std::vector<quint8> table(256 * 256);
    for (int x = 0; x < 256; ++x)
        for (int l = 0; l < 256; ++l)
            table[size_t(x * 256 + l)] = channel((double(x) - l) * f + l);
    eachPixel(picture, [&table](quint32 p) {
        const auto l = quint32(roundEven(luminance(p)));
        return withChannels(p, table[blue(p) * 256 + l], table[green(p) * 256 + l], table[red(p) * 256 + l]);
    });
    return true;
}

bool ColorTemperatureFast(QImage &picture, int temperature)
{
    // 8 x t must stay a 32-bit number.
    if (!usable(picture) || std::abs(qint64(temperature)) * 8 > std::numeric_limits<qint32>::max())
        return false;
    const int d = (8 * temperature) / 10;  // truncated towards zero
    eachPixel(picture, [d](quint32 p) {
        return withChannels(p, channel(double(blue(p)) - d), green(p), channel(double(red(p)) + d));
    });
    return true;
}

bool VibranceFast(QImage &picture, int vibrance)
{
    if (!usable(picture))
        return false;
    const double q = double(vibrance) / 100.0;
    // The factor depends only on the spread of the channels: 256 values.
    std::array<double, 256> factor{};
    for (int d = 0; d < 256; ++d)
        factor[size_t(d)] = q * (255.0 - double(d)) / 255.0 + 1.0;
    eachPixel(picture, [&factor](quint32 p) {
        const quint32 most = std::max({red(p), green(p), blue(p)});
        const quint32 least = std::min({red(p), green(p), blue(p)});
        return spread(p, luminance(p), factor[most - least]);
    });
    return true;
}

bool SharpenFast(QImage &picture, int sharpening)
{
    if (sharpening <= 0)
        return true;
    if (!usable(picture))
        return false;
    const int w = picture.width();
    const int h = picture.height();
    if (w < 3 || h < 3)
        return true;
    const double q = double(sharpening) / 100.0;
    // The new value for every channel value v and mean m: (v - m) x q + v, rounded and
    // clamped; one table instead of a rounding per channel.
    std::vector<quint8> table(256 * 256);
    for (int v = 0; v < 256; ++v)
        for (int m = 0; m < 256; ++m)
            table[size_t(v * 256 + m)] = channel(double(v - m) * q + v);

    uchar *bits = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
    const auto row = [bits, stride](int y) { return reinterpret_cast<quint32 *>(bits + y * stride); };
    for (int y = 1; y <= h - 2; ++y) {
        const quint32 *up = row(y - 1);  // already sharpened
        quint32 *here = row(y);
        const quint32 *down = row(y + 1);
        quint32 left = here[0];  // the sharpened left neighbour, kept at hand
        for (int x = 1; x <= w - 2; ++x) {
            const quint32 old = here[x];
            const quint32 right = here[x + 1], above = up[x], below = down[x];
            quint32 p = old & 0xFF000000u;
            for (const int shift : {0, 8, 16}) {
                const auto c = [shift](quint32 pixel) { return int((pixel >> shift) & 0xFFu); };
                const int v = c(old);
                const int m = (c(left) + v + c(right) + c(above) + c(below)) / 5;
                p |= quint32(table[size_t(v * 256 + m)]) << shift;
            }
            here[x] = p;
            left = p;
        }
    }
    return true;
}

bool apply(Operation operation, QImage &picture, int amount)
{
    switch (operation) {
    case Operation::Brighten:
        return BrightenFast(picture, amount);
    case Operation::Contrast:
        return ContrastFast(picture, amount);
    case Operation::Saturation:
        return SaturationFast(picture, amount);
    case Operation::ColorTemperature:
        return ColorTemperatureFast(picture, amount);
    case Operation::Vibrance:
        return VibranceFast(picture, amount);
    case Operation::Sharpen:
        return SharpenFast(picture, amount);
    }
    return false;
}

const char *errorTitle(Operation operation)
{
    switch (operation) {
    case Operation::Brighten:
        return "modBrightness_BrightenFast";
    case Operation::Contrast:
        return "modBrightness_ContrastFast";
    case Operation::Saturation:
        return "modBrightness_SaturationFast";
    case Operation::ColorTemperature:
        return "modBrightness_ColorTemperatureFast";
    case Operation::Vibrance:
        return "modBrightness_VibranceFast";
    case Operation::Sharpen:
        return "modBrightness_SharpenFast";
    }
    return "modBrightness";
}

}  // namespace modBrightness
