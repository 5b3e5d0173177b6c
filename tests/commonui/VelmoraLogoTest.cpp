// The maker's logo keeps its name whole at every size the dialogs use.
#include <QImage>
#include <gtest/gtest.h>

#include "common/ui/VelmoraLogo.h"

namespace {

// A pixel of the name's letters (nearly white on the dark band).
bool letterPixel(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 180;
}

}  // namespace

TEST(VelmoraLogo, TheNameStaysInsideTheLogo)
{
    // The dialog banners', the about box's and a wide and a tall one.
    for (const QSize size : {QSize(64, 52), QSize(158, 99), QSize(200, 60), QSize(40, 60)}) {
        const QImage logo = VelmoraLogo::pixmap(size).toImage();
        ASSERT_EQ(logo.size(), size);
        const int band = int(size.height() * 0.66);
        const int edge = std::max(2, int(size.width() * 0.06));
        int letters = 0;
        for (int y = band; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                if (!letterPixel(logo.pixel(x, y)))
                    continue;
                ++letters;
                EXPECT_TRUE(x >= edge && x < size.width() - edge)
                    << size.width() << "x" << size.height() << " at " << x << "," << y;
            }
        EXPECT_GT(letters, 0) << size.width() << "x" << size.height();
    }
}
