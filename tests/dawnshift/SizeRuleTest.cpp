// How the chosen picture is sized from the four maximum-size settings.
#include <gtest/gtest.h>

#include "dawnshift/core/SizeRule.h"
#include "TestSupport.h"

using SizeRule::Variant;

// Each row is one call of the rule: picture size, the two limits with their flags, and the variant
// go in; whether to convert and the target size come out. Rows that differ in the variant alone
// show where the three callers part.
TEST(SizeRule, Table)
{
    const Variant loop = Variant::ChangeLoop, last = Variant::LastWallpaper, reload = Variant::Reload;
    const struct
    {
        const char *name;
        QSizeF picture;
        // The limits are text because the settings can hold more than numbers. Empty or blank
        // means no limit, "0" in both means the 4K default, and "breit" counts as 0.
        const char *height;
        const char *width;
        bool heightFlag;
        bool widthFlag;
        Variant variant;
        bool convert;
        // Defaults use the smaller factor: 4000 x 3000 gives 3840 / 4000 = 0.96 and 2160 / 3000 =
        // 0.72, hence 2880 x 2160. A flag scales by its own side: 1920 x 800 at height 1080 is
        // factor 1.35, hence 2592 x 1080. With both flags, 1000 x 500 grows to 2000 x 1000 by
        // height, and the width limit 2000 has nothing left to enlarge.
        QSize size;
    } cases[] = {
        // Limits saved empty: the file itself; "letztes Wallpaper" converts all the same.
        {"empty limits", {4000, 3000}, "", "", false, false, loop, false, {4000, 3000}},
        {"empty limits, reload", {4000, 3000}, "", "", false, false, reload, false, {4000, 3000}},
        {"empty limits, last", {4000, 3000}, "", "", false, false, last, true, {4000, 3000}},
        {"blank limits", {4000, 3000}, "  ", " ", false, false, loop, false, {4000, 3000}},
        // Each plain limit cuts its own side; the proportions are not kept.
        {"height 1080 only", {4000, 3000}, "1080", "", false, false, loop, true, {4000, 1080}},
        {"1920 x 1080 on 3000 x 1000", {3000, 1000}, "1080", "1920", false, false, loop, true, {1920, 1000}},
        {"limits larger than the picture", {800, 600}, "1080", "1920", false, false, loop, true, {800, 600}},
        // A side that comes out 0 becomes 3840 or 2160 in the change loop only.
        {"width limit 0", {4000, 3000}, "1080", "0", false, false, loop, true, {3840, 1080}},
        {"width limit 0, last", {4000, 3000}, "1080", "0", false, false, last, true, {0, 1080}},
        {"width limit 0, reload", {4000, 3000}, "1080", "0", false, false, reload, true, {0, 1080}},
        {"width limit not a number", {4000, 3000}, "1080", "breit", false, false, loop, true, {3840, 1080}},
        // Proportional flags only enlarge.
        {"height flag enlarges", {1920, 800}, "1080", "", true, false, loop, true, {2592, 1080}},
        {"height flag keeps a higher picture", {4000, 3000}, "1080", "", true, false, loop, true, {4000, 3000}},
        {"width flag enlarges", {1000, 800}, "", "1920", false, true, loop, true, {1920, 1536}},
        {"width flag keeps a wider picture", {3000, 2000}, "", "1920", false, true, loop, true, {3000, 2000}},
        {"height flag before width flag", {1000, 500}, "1000", "2000", true, true, loop, true, {2000, 1000}},
        {"flag with an empty limit", {1000, 800}, "", "1920", true, false, loop, true, {1000, 800}},
        // No limit ever set ("0" each): at most 3840 x 2160, in the picture's own shape.
        {"defaults, large 4:3", {4000, 3000}, "0", "0", false, false, loop, true, {2880, 2160}},
        {"defaults, wide panorama", {12000, 2000}, "0", "0", false, false, loop, true, {3840, 640}},
        {"defaults, tall", {1000, 5000}, "0", "0", false, false, loop, true, {432, 2160}},
        {"defaults, exactly 4K", {3840, 2160}, "0", "0", false, false, loop, false, {3840, 2160}},
        {"defaults, small", {1920, 1080}, "0", "0", false, false, loop, false, {1920, 1080}},
        {"defaults, small, reload", {1920, 1080}, "0", "0", false, false, reload, false, {1920, 1080}},
        {"defaults, small, last", {1920, 1080}, "0", "0", false, false, last, true, {1920, 1080}},
        {"defaults, large, last", {8000, 4500}, "0", "0", false, false, last, true, {3840, 2160}},
        {"defaults, not measured", {0, 0}, "0", "0", false, false, loop, false, {0, 0}},
    };
    for (const auto &c : cases) {
        // Fresh limits for each row, so no flag or text carries over from the one before.
        SizeRule::Limits limits;
        limits.height = QString::fromUtf8(c.height);
        limits.width = QString::fromUtf8(c.width);
        limits.heightProportional = c.heightFlag;
        limits.widthProportional = c.widthFlag;
        const SizeRule::Decision d = SizeRule::decide(c.picture, limits, c.variant);
        EXPECT_EQ(d.convert, c.convert) << c.name;
        // The size counts only where a conversion is expected or reported. In rows without one,
        // such as "defaults, not measured", the size column is not compared.
        if (d.convert || c.convert) {
            EXPECT_EQ(d.size, c.size) << c.name << ": " << d.size.width() << " x " << d.size.height();
        }
    }
}
