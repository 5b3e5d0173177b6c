// The six picture adjustments of the print preview, pixel by pixel, and the preview's
// arithmetic: stored values, the fitted picture and the printed picture on the page.
#include <QImage>
#include <gtest/gtest.h>

#include "raderuzado/core/modBrightness.h"
#include "raderuzado/core/PrintPreview.h"

namespace {

// One raw 32-bit pixel: blue in the lowest byte, then green, red and the fourth byte.
quint32 raw(int b, int g, int r, int x = 0xFF)
{
    // Each value is cast before its shift, since 0xFF << 24 would not fit a signed int. Nothing is
    // masked: a value outside 0 to 255 would spill into the neighbouring bytes.
    return quint32(b) | (quint32(g) << 8) | (quint32(r) << 16) | (quint32(x) << 24);
}

// Takes the pixels row by row and needs w x h of them, as the index is not checked. They are
// written through the scan line so that the fourth byte arrives as given.
QImage picture(int w, int h, const std::vector<quint32> &pixels)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<quint32 *>(image.scanLine(y))[x] = pixels[size_t(y * w + x)];
    return image;
}

quint32 at(const QImage &image, int x, int y)
{
    // QImage::pixel() would report the fourth byte of an RGB32 picture as 0xFF; the raw read shows
    // what is really stored.
    return reinterpret_cast<const quint32 *>(image.constScanLine(y))[x];
}

// A grey value through one operation.
int grey(modBrightness::Operation op, int amount, int value)
{
    // All three channels start out equal and only the lowest byte, blue, is returned, so this
    // suits operations that treat the channels alike.
    QImage image = picture(1, 1, {raw(value, value, value)});
    EXPECT_TRUE(modBrightness::apply(op, image, amount));
    return int(at(image, 0, 0) & 0xFF);
}

struct ChannelCase
{
    modBrightness::Operation op;
    int amount;
    int in;
    int out;
};

using Op = modBrightness::Operation;

}  // namespace

TEST(PictureAdjustments, ChannelTables)
{
    // The contrast rows fit a stretch about 128 by f = 259 (a + 255) / (255 (259 - a)), held to 0
    // to 255. For a = -5, f is 0.962 and 0 becomes 128 - 123.1 = 4.9, so 5; for a = 100, f is 2.27
    // and 64 falls below 0. The brightness rows fit a power curve: 100 gives the cube root, 255 x
    // (64 / 255)^(1/3) = 160.8, so 161, and -100 the square, 255 x (128 / 255)^2 = 64.3, so 64.
    // Such a curve leaves 0 and 255 where they are.
    const ChannelCase cases[] = {
        {Op::Contrast, -5, 0, 5},     {Op::Contrast, -5, 64, 66},    {Op::Contrast, -5, 128, 128},
        {Op::Contrast, -5, 192, 190}, {Op::Contrast, -5, 255, 250},  {Op::Contrast, 100, 64, 0},
        {Op::Contrast, 100, 128, 128}, {Op::Contrast, 100, 192, 255}, {Op::Contrast, -100, 0, 72},
        {Op::Contrast, -100, 255, 184}, {Op::Contrast, 0, 77, 77},
        {Op::Brighten, -100, 128, 64}, {Op::Brighten, -100, 192, 145}, {Op::Brighten, 100, 1, 40},
        {Op::Brighten, 100, 64, 161},  {Op::Brighten, 100, 128, 203},
        {Op::Brighten, 100, 0, 0},     {Op::Brighten, 100, 255, 255}, {Op::Brighten, -100, 0, 0},
        {Op::Brighten, -100, 255, 255}, {Op::Brighten, 37, 0, 0},      {Op::Brighten, -63, 255, 255},
    };
    for (const ChannelCase &c : cases)
        EXPECT_EQ(grey(c.op, c.amount, c.in), c.out) << modBrightness::errorTitle(c.op) << " " << c.amount << " on " << c.in;
}

TEST(PictureAdjustments, SaturationRoundsTheLuminanceFirstAndHalvesToEven)
{
    // Blue 0, green 0, red 10: luminance 2.99 becomes 3; at -50 the channels land on 1.5
    // and 6.5, which go to 2 and 6.
    QImage image = picture(1, 1, {raw(0, 0, 10)});
    ASSERT_TRUE(modBrightness::SaturationFast(image, -50));
    // This pixel tells the roundings apart: with the luminance left at 2.99 blue would be 1.495
    // and end at 1, and with halves rounded up red would end at 7.
    EXPECT_EQ(at(image, 0, 0), raw(2, 2, 6));

    // -100 turns a pixel into its rounded luminance.
    image = picture(2, 1, {raw(200, 30, 90), raw(0, 255, 0)});
    ASSERT_TRUE(modBrightness::SaturationFast(image, -100));
    EXPECT_EQ(at(image, 0, 0), raw(67, 67, 67));  // 30 x .587 + 200 x .114 + 90 x .299 = 67.32
    // Pure green: 255 x .587 = 149.7.
    EXPECT_EQ(at(image, 1, 0), raw(150, 150, 150));
}

TEST(PictureAdjustments, ColourTemperatureShiftsRedAgainstBlue)
{
    struct Case
    {
        int t;
        quint32 in, out;
    };
    // A positive value raises red and lowers blue by the same step, a negative one does the
    // reverse, and green stays. The step is smaller than the value: 5 moves by 4, -2 by 1, and 1
    // or -1 by nothing. In the last row both channels stop at their limits.
    const Case cases[] = {
        {5, raw(100, 50, 100), raw(96, 50, 104)},  {-5, raw(100, 50, 100), raw(104, 50, 96)},
        {-2, raw(100, 50, 100), raw(101, 50, 99)}, {1, raw(100, 50, 100), raw(100, 50, 100)},
        {-1, raw(100, 50, 100), raw(100, 50, 100)}, {100, raw(3, 7, 250), raw(0, 7, 255)},
    };
    for (const Case &c : cases) {
        QImage image = picture(1, 1, {c.in});
        ASSERT_TRUE(modBrightness::ColorTemperatureFast(image, c.t));
        EXPECT_EQ(at(image, 0, 0), c.out) << c.t;
    }
}

TEST(PictureAdjustments, VibranceSparesFullColoursAndKeepsGreyGrey)
{
    // Each channel moves away from the luminance by a factor that shrinks as the gap between the
    // largest and smallest channel grows. Full red has a gap of 255, so the factor is 1. In grey
    // every channel equals the luminance, so there is no distance to stretch.
    QImage image = picture(3, 1, {raw(0, 0, 255), raw(90, 90, 90), raw(100, 120, 140)});
    ASSERT_TRUE(modBrightness::VibranceFast(image, 100));
    EXPECT_EQ(at(image, 0, 0), raw(0, 0, 255));
    EXPECT_EQ(at(image, 1, 0), raw(90, 90, 90));
    // L = 120 x .587 + 100 x .114 + 140 x .299 = 123.7; f = 1 + (255 - 40) / 255.
    EXPECT_EQ(at(image, 2, 0), raw(80, 117, 154));
}

// Each inner pixel moves away from the mean of itself and its four direct neighbours by k percent
// of the difference. Results go straight back into the picture, so the rows must run from top to
// bottom; reading from an untouched copy would change the lower value.
TEST(PictureAdjustments, SharpenWorksInPlaceOnTheInnerPixels)
{
    // 3 x 4 grey values; the inner pixels are (1, 1) and (1, 2).
    const int values[] = {10, 20, 30, 40, 100, 60, 70, 80, 90, 15, 25, 35};
    std::vector<quint32> pixels;
    for (int v : values)
        pixels.push_back(raw(v, v, v));

    struct Case
    {
        int k;
        int upper, lower;  // the two inner pixels afterwards
    };
    // k 100: (1, 1): mean (40 + 100 + 60 + 20 + 80) / 5 = 60, 100 + 40 = 140. (1, 2) sees the
    // sharpened 140 above it: mean 405 / 5 = 81, 80 - 1 = 79 (87 with the old value).
    // k 50: 120 above; mean 385 / 5 = 77, 80 + 1.5 = 81.5, to 82 (84 with the old value).
    const Case cases[] = {{100, 140, 79}, {50, 120, 82}};
    for (const Case &c : cases) {
        // A fresh picture for each strength, as the call overwrites its input.
        QImage image = picture(3, 4, pixels);
        ASSERT_TRUE(modBrightness::SharpenFast(image, c.k));
        EXPECT_EQ(at(image, 1, 1), raw(c.upper, c.upper, c.upper)) << c.k;
        EXPECT_EQ(at(image, 1, 2), raw(c.lower, c.lower, c.lower)) << c.k;
        // The ten pixels of the edge lack at least one neighbour and must come out unchanged.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 3; ++x)
                if (x != 1 || y == 0 || y == 3) {
                    EXPECT_EQ(at(image, x, y), pixels[size_t(y * 3 + x)]) << "border " << x << "," << y;
                }
    }
}

TEST(PictureAdjustments, SharpenLeavesAloneWhatItCannotSharpen)
{
    const std::vector<quint32> bumpy = {raw(1, 2, 3), raw(200, 100, 50), raw(9, 8, 7), raw(40, 40, 40),
                                        raw(250, 0, 128), raw(3, 3, 3), raw(0, 0, 0), raw(90, 80, 70), raw(5, 6, 7)};
    // Zero and negative strengths do nothing yet count as success. The values differ strongly, so
    // any sharpening of the middle pixel would show.
    for (const int k : {0, -20}) {
        QImage image = picture(3, 3, bumpy);
        EXPECT_TRUE(modBrightness::SharpenFast(image, k));
        EXPECT_EQ(image, picture(3, 3, bumpy));
    }
    // With a width of two no pixel has neighbours on both sides; this too is a success, not an
    // error.
    QImage narrow = picture(2, 3, {raw(1, 1, 1), raw(200, 200, 200), raw(9, 9, 9), raw(40, 40, 40), raw(0, 0, 0), raw(7, 7, 7)});
    // copy() gets pixels of its own, so no write into the picture can reach the reference.
    const QImage before = narrow.copy();
    EXPECT_TRUE(modBrightness::SharpenFast(narrow, 100));
    EXPECT_EQ(narrow, before);

    // In an even area each pixel equals its mean, so the difference to be amplified is zero,
    // rounding included.
    QImage uniform(5, 5, QImage::Format_RGB32);
    uniform.fill(qRgb(120, 60, 30));
    const QImage flat = uniform.copy();
    EXPECT_TRUE(modBrightness::SharpenFast(uniform, 100));
    EXPECT_EQ(uniform, flat);
}

TEST(PictureAdjustments, TheFourthByteIsNeverTouched)
{
    const std::vector<quint32> pixels = {raw(10, 200, 30, 0x12), raw(250, 5, 128, 0x00), raw(64, 64, 64, 0xAB),
                                         raw(1, 2, 3, 0x7F),     raw(99, 0, 255, 0x01), raw(128, 128, 0, 0xFE),
                                         raw(0, 0, 0, 0x33),     raw(255, 255, 255, 0x44), raw(17, 34, 51, 0x55)};
    // Three by three with a positive amount, so that sharpening really has an inner pixel to work
    // on.
    for (const Op op : {Op::Brighten, Op::Contrast, Op::Saturation, Op::ColorTemperature, Op::Vibrance, Op::Sharpen}) {
        QImage image = picture(3, 3, pixels);
        ASSERT_TRUE(modBrightness::apply(op, image, 73));
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(at(image, i % 3, i / 3) >> 24, pixels[size_t(i)] >> 24) << modBrightness::errorTitle(op);
    }
}

TEST(PictureAdjustments, AnOperationThatCannotRunLeavesThePicture)
{
    QImage image = picture(2, 1, {raw(10, 20, 30), raw(40, 50, 60)});
    const QImage before = image.copy();
    // The divisor 259 - amount becomes zero here. The check comes before any pixel is written, as
    // the comparison below shows.
    EXPECT_FALSE(modBrightness::ContrastFast(image, 259));  // divides by zero
    EXPECT_EQ(image, before);
    QImage argb(2, 2, QImage::Format_ARGB32);
    argb.fill(Qt::red);
    // A 32-bit picture with an alpha channel is refused, even though its pixels have the same
    // size.
    EXPECT_FALSE(modBrightness::BrightenFast(argb, 10));
    QImage none;
    EXPECT_FALSE(modBrightness::VibranceFast(none, 10));
    EXPECT_STREQ(modBrightness::errorTitle(Op::ColorTemperature), "modBrightness_ColorTemperatureFast");
}

TEST(PrintPreviewLogic, AppliesTheNonZeroValuesInTheFixedOrder)
{
    // Brightness before contrast: the two in the other order give another pixel.
    QImage once = picture(1, 1, {raw(60, 120, 180)});
    ASSERT_FALSE(PrintPreview::applyAll(once, {40, 60, 0, 0, 0, 0}).failed);
    QImage byHand = picture(1, 1, {raw(60, 120, 180)});
    modBrightness::BrightenFast(byHand, 40);
    modBrightness::ContrastFast(byHand, 60);
    // The control: only if the swapped order gives another pixel does the match with byHand prove
    // anything about the order.
    QImage otherOrder = picture(1, 1, {raw(60, 120, 180)});
    modBrightness::ContrastFast(otherOrder, 60);
    modBrightness::BrightenFast(otherOrder, 40);
    EXPECT_EQ(at(once, 0, 0), at(byHand, 0, 0));
    EXPECT_NE(at(once, 0, 0), at(otherOrder, 0, 0));

    QImage untouched = picture(1, 1, {raw(60, 120, 180)});
    EXPECT_FALSE(PrintPreview::applyAll(untouched, {0, 0, 0, 0, 0, 0}).failed);
    EXPECT_EQ(at(untouched, 0, 0), raw(60, 120, 180));
}

TEST(PrintPreviewLogic, StoredValuesAreHeldOrReplaced)
{
    struct Case
    {
        const char *stored;
        int value;
    };
    // Numbers beyond the range are held at -100 or 100, while text that is no number gives the
    // default, here 3. "nan" needs that path too: it can be read as a floating-point value, and
    // comparing it with the limits would not catch it.
    const Case cases[] = {{"10", 10}, {"-5", -5}, {" 7 ", 7}, {"500", 100}, {"-101", -100},
                          {"abc", 3},  {"", 3},    {"2,5", 2}, {"3.5", 4},   {"1e9", 100}, {"nan", 3}};
    for (const Case &c : cases)
        EXPECT_EQ(PrintPreview::storedValue(QString::fromUtf8(c.stored), 3), c.value) << c.stored;
    EXPECT_EQ(PrintPreview::settingKey(2), QStringLiteral("SättigungAlle"));
}

TEST(PrintPreviewLogic, PictureFittedIntoTheBox)
{
    // The smaller of the two scales decides and the rest is split evenly. For 1600 x 1200 the
    // scales are 0.8 and 0.6, so 960 x 720 with (1280 - 960) / 2 = 160 on the left.
    const QSize box = PrintPreview::BoxPixels;
    EXPECT_EQ(PrintPreview::fitIntoBox({1920, 1080}, box), QRect(0, 0, 1280, 720));
    EXPECT_EQ(PrintPreview::fitIntoBox({1600, 1200}, box), QRect(160, 0, 960, 720));  // bands left and right
    EXPECT_EQ(PrintPreview::fitIntoBox({400, 100}, box), QRect(0, 200, 1280, 320));   // enlarged
    EXPECT_EQ(PrintPreview::fitIntoBox({333, 1000}, box), QRect(520, 0, 240, 720));   // 239.76 -> 240

    QImage tall(100, 200, QImage::Format_RGB32);
    tall.fill(Qt::black);
    // The back colour holds blue in its high byte and red in its low one, the reverse of qRgb. The
    // picture becomes 360 x 720 from x = 460, so (0, 0) lies in a band and (640, 360) in the
    // picture.
    const QImage shot = PrintPreview::snapshot(tall, box, 0xE8D8C4);
    EXPECT_EQ(shot.size(), box);
    EXPECT_EQ(shot.pixel(0, 0), qRgb(0xC4, 0xD8, 0xE8));  // the back colour in the bands
    EXPECT_EQ(shot.pixel(640, 360), qRgb(0, 0, 0));
}

TEST(PrintPreviewLogic, PrintedPictureInsideOneCentimetreMargins)
{
    // A4 landscape printable area, a 1280 x 720 snapshot at 96 pixels an inch.
    EXPECT_EQ(PrintPreview::himetricSize({1280, 720}), QSize(33867, 19050));
    // A margin of 567 twips on each side leaves 16838 - 1134 = 15704. That gives the scale 15704 /
    // 33867 = 0.4637 and the height 8833, centred at about (11906 - 8833) / 2 = 1536.
    EXPECT_EQ(PrintPreview::printPlacement({16838, 11906}, {33867, 19050}), QRect(567, 1536, 15704, 8833));
    // Portrait: the width decides again, the picture sits lower.
    EXPECT_EQ(PrintPreview::printPlacement({11906, 16838}, {33867, 19050}), QRect(567, 5389, 10772, 6059));
    // Never above scale 1 (hundredths of a millimetre taken as twips).
    EXPECT_EQ(PrintPreview::printPlacement({16838, 11906}, {2000, 1000}), QRect(7419, 5453, 2000, 1000));
}
