// The manager's size rule for the wallpaper: the file itself, a proportional copy or a
// copy cut side by side.
#include <gtest/gtest.h>

#include "platform/SettingsStore.h"
#include "raderuzado/core/WallpaperSize.h"
#include "TestSupport.h"
#include "fakes/MemorySettingsStore.h"

using WallpaperSize::Decision;
using WallpaperSize::Limits;

namespace {

Limits limits(const char *height, const char *width, const char *heightFlag = "0", const char *widthFlag = "0")
{
    Limits l;
    l.height = QString::fromUtf8(height);
    l.width = QString::fromUtf8(width);
    l.heightProportional = QString::fromUtf8(heightFlag);
    l.widthProportional = QString::fromUtf8(widthFlag);
    return l;
}

}  // namespace

TEST(WallpaperSize, RuleTable)
{
    struct Case
    {
        Limits limits;
        QSize picture;
        QSize copy;  // empty: the file itself
    };
    const Case cases[] = {
        // a height limit alone cuts the height only
        {limits("1080", ""), {4000, 3000}, {4000, 1080}},
        {limits("1080", ""), {1600, 900}, {1600, 900}},
        // with its flag the picture keeps its proportions, also when it grows
        {limits("1080", "", "1"), {4000, 3000}, {1440, 1080}},
        {limits("1080", "", "1"), {1600, 900}, {1920, 1080}},
        {limits("1080", "", "1"), {800, 600}, {1440, 1080}},
        // the width flag the same way
        {limits("", "1920", "0", "1"), {3000, 2000}, {1920, 1280}},
        {limits("", "1920", "0", "1"), {1000, 800}, {1920, 1536}},
        // both flags: the height rule
        {limits("1080", "1920", "1", "1"), {3000, 2000}, {1620, 1080}},
        // plain limits cut each side on its own
        {limits("1080", "1920"), {3000, 1000}, {1920, 1000}},
        {limits("1080", "1920"), {6000, 4000}, {1920, 1080}},
        // a flag is set only by the number 1; stored texts may carry blanks
        {limits(" 1080 ", "", "2"), {4000, 3000}, {4000, 1080}},
        {limits("1080", "", "1,0"), {4000, 3000}, {1440, 1080}},
        // both limits empty: the file itself, whatever the flags say
        {limits("", ""), {4000, 3000}, {}},
        {limits("", "", "1", "1"), {4000, 3000}, {}},
    };
    for (const Case &c : cases) {
        const Decision d = WallpaperSize::decide(c.picture, c.limits);
        const QString where = QStringLiteral("%1/%2 %3/%4 on %5x%6")
                                  .arg(c.limits.height, c.limits.width, c.limits.heightProportional,
                                       c.limits.widthProportional)
                                  .arg(c.picture.width())
                                  .arg(c.picture.height());
        if (c.copy.isEmpty()) {
            EXPECT_EQ(d.kind, Decision::FileItself) << where.toStdString();
        } else {
            ASSERT_EQ(d.kind, Decision::Copy) << where.toStdString();
            EXPECT_EQ(d.size, c.copy) << where.toStdString();
        }
    }
}

TEST(WallpaperSize, LimitsThatAreNoSizeEndInTheErrorBox)
{
    struct Case
    {
        Limits limits;
        int number;
    };
    const Case cases[] = {
        {limits("", "1920", "1"), 13},        // the height flag without its limit
        {limits("1080", "", "0", "1"), 13},   // the width flag without its limit
        {limits("0", "", "1"), 11},           // a ratio by 0
        {limits("abc", ""), 13},              // no number at all
        {limits("0", ""), 5},                 // would make the picture 0 pixels high
        {limits("1080", "-5"), 5},
    };
    for (const Case &c : cases) {
        const Decision d = WallpaperSize::decide({4000, 3000}, c.limits);
        ASSERT_EQ(d.kind, Decision::Error) << c.limits.height.toStdString() << "/" << c.limits.width.toStdString();
        EXPECT_EQ(d.error.number, c.number);
        EXPECT_EQ(d.error.title, QStringLiteral("frmWallpapers_Hintergrundbild"));
        EXPECT_FALSE(d.error.description.isEmpty());
    }
}

TEST(WallpaperSize, LimitsAreReadFromTheDialogsKeys)
{
    MemorySettingsStore::clearAll();
    MemorySettingsStore store(QStringLiteral("Raderuzado"));
    Limits l = Limits::read(store);
    EXPECT_TRUE(l.none());
    EXPECT_EQ(l.heightProportional, QStringLiteral("0"));
    store.setValue(QStringLiteral("maxBildhohe"), QStringLiteral("1080"));
    store.setValue(QStringLiteral("maxBildhochProportional"), QStringLiteral("1"));
    l = Limits::read(store);
    EXPECT_FALSE(l.none());
    EXPECT_EQ(WallpaperSize::decide({4000, 3000}, l).size, QSize(1440, 1080));
}
