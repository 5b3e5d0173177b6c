/*
 * Checks the dialog colours against literal RGB values and the gradient by reading back the pixels
 * of a grabbed widget. The colours must match exactly, while the two ends of a gradient go through
 * near(), which allows for rounding. Neighbouring pixels on one line of the gradient must again be
 * identical. Empty and null widgets are passed in as well, and the number conversion is checked at
 * compile time.
 */
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QWidget>
#include <gtest/gtest.h>

#include "common/ui/DialogColors.h"
#include "common/ui/modFarbverlauf.h"

using modFarbverlauf::Farbverlauf;

namespace {

// Compares channel by channel and ignores alpha. With the default tolerance 0xE3 matches 0xE6 but
// not 0xE7.
bool near(QRgb a, const QColor &b, int tolerance = 3)
{
    return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance
        && std::abs(qBlue(a) - b.blue()) <= tolerance;
}

}  // namespace

TEST(DialogColors, VbNumbersAreBlueGreenRed)
{
    EXPECT_EQ(DialogColors::ErrorBack, QColor(0xFF, 0xC0, 0xC0));  // light red
    EXPECT_EQ(DialogColors::ErrorBackOrange, QColor(0xFF, 0xE0, 0xC0));
    EXPECT_EQ(DialogColors::Back, QColor(0xE3, 0xEA, 0xF4));
    EXPECT_EQ(DialogColors::Text, QColor(0x00, 0x23, 0x35));
    EXPECT_EQ(DialogColors::GradientEnd, QColor(0x9E, 0xBF, 0xD8));
    EXPECT_EQ(DialogColors::GradientEndLight, QColor(0xAD, 0xC9, 0xDE));
    // The lowest byte is red, so 0x0000FF is red and not blue. With the top bit set, as in the
    // next check, the number selects a palette colour instead.
    EXPECT_EQ(DialogColors::fromVb(0x0000FF), QColor(Qt::red));
    EXPECT_EQ(DialogColors::fromVb(0x8000000F), QApplication::palette().color(QPalette::Active, QPalette::Button));
}

TEST(Farbverlauf, TopToBottomAndLeftToRight)
{
    struct Case
    {
        QColor first, second;
        int mode;
    };
    const Case cases[] = {
        {DialogColors::Back, DialogColors::GradientEnd, 1},
        {DialogColors::Back, DialogColors::GradientEndLight, 1},
        {DialogColors::GradientEndLight, DialogColors::Back, 1},
        {DialogColors::Back, DialogColors::GradientEnd, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        QWidget w;
        w.resize(120, 90);
        Farbverlauf(&w, c.first, c.second, c.mode);
        const QImage img = w.grab().toImage();
        // The coordinates below count one image pixel per widget pixel; at a screen scale of 2 the
        // grab would be 240 x 180.
        ASSERT_EQ(img.size(), QSize(120, 90));
        const int along = c.mode == 1 ? img.height() : img.width();
        const int across = c.mode == 1 ? img.width() : img.height();
        // Swaps the axes so that one loop serves both directions. In mode 1 along is 90 and across
        // 120, so pixel(89, 0) reads img.pixel(0, 89), the bottom left corner.
        auto pixel = [&](int a, int b) { return c.mode == 1 ? img.pixel(b, a) : img.pixel(a, b); };
        EXPECT_TRUE(near(pixel(0, 0), c.first));
        EXPECT_TRUE(near(pixel(along - 1, 0), c.second));
        for (int a = 0; a < along; ++a)
            for (int b = 1; b < across; ++b)
                ASSERT_EQ(pixel(a, b), pixel(a, 0)) << "line " << a;  // every line one colour
        // A resize keeps the gradient across the whole window.
        w.resize(60, 200);
        const QImage bigger = w.grab().toImage();
        EXPECT_TRUE(near(bigger.pixel(0, 0), c.first));
        // Farbverlauf is not called again after the resize, so the end colour must reach the new
        // last row (199) or column (59) by itself.
        EXPECT_TRUE(near(c.mode == 1 ? bigger.pixel(0, 199) : bigger.pixel(59, 0), c.second));
    }
}

TEST(Farbverlauf, EmptyWindowAndVertexValues)
{
    QWidget w;
    w.resize(0, 0);
    Farbverlauf(&w, DialogColors::Back, DialogColors::GradientEnd, 1);
    Farbverlauf(nullptr, DialogColors::Back, DialogColors::GradientEnd, 1);
    EXPECT_TRUE(w.grab().isNull() || w.grab().size().isEmpty());
    // Values from 32768 up wrap into the signed 16-bit range: 65280 - 65536 = -256, while 32512 is
    // below the limit and stays.
    static_assert(modFarbverlauf::VertexWert(65280) == -256);
    static_assert(modFarbverlauf::VertexWert(32512) == 32512);
    static_assert(modFarbverlauf::VertexWert(32768) == -32768);
}
