// The copy texts: the EXIF summary, the photo-post text, and which list each copy reads.
#include <gtest/gtest.h>

#include "raderuzado/core/ClipboardTexts.h"

using namespace ClipboardTexts;

namespace {

// Index is meaning here: exifSummary and photoPost read each caption by its slot. The assignments
// stand in the order the summary prints them, camera (5) first and slot 7 last; slots 6, 9 and 12
// stay empty and leave no gap or stray comma in the result.
QStringList sampleCaptions()
{
    QStringList c(14);
    c[5] = QStringLiteral("SONY ILCE-7M3");
    c[4] = QStringLiteral("Sony E 55-210 F4,5-6,3 OSS (SEL55210)");
    c[3] = QStringLiteral("100");
    c[10] = QStringLiteral("0 EV");
    c[0] = QStringLiteral("f/5,6");
    c[1] = QStringLiteral("1/250 sec");
    c[2] = QStringLiteral("210 mm");
    c[8] = QStringLiteral("Manuell");
    c[11] = QStringLiteral("Normal");
    c[13] = QStringLiteral("Multi-Segment");
    c[7] = QStringLiteral("Breit");
    return c;
}

}  // namespace

TEST(ClipboardTexts, ExifSummaryOfTheSampleCaptions)
{
    EXPECT_EQ(exifSummary(sampleCaptions()),
              QStringLiteral("Sony a7M3, SEL55-210, ISO 100, 0 EV, F/5.6, 1/250 s, 210 mm, Man., Normal, Multi, Breit"));
    QStringList c = sampleCaptions();
    // This lens text has no code in brackets, so its name and focal length are kept instead. The
    // commas in the check below prove that "mm F2.8 DN Art" is gone.
    c[4] = QStringLiteral("Sigma 30mm F2.8 DN Art");
    c[11] = QStringLiteral("Automatische Belichtung");
    const QString summary = exifSummary(c);
    EXPECT_TRUE(summary.contains(QStringLiteral(", Sigma 30, "))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Auto. Belichtung"))) << summary.toStdString();
}

TEST(ClipboardTexts, PhotoPostOfTheSampleCaptions)
{
    // The post differs from the summary on purpose: "A7M3" with a capital, the lens in full, and
    // nothing after the focal length. The blank before "Abend" is dropped.
    EXPECT_EQ(photoPost(QStringLiteral(" Abend am See"), sampleCaptions(), QStringLiteral("{1234}")),
              QStringLiteral("Abend am See\r\n\r\n"
                             "Sony A7M3, Sony E 55-210 F4,5-6,3 OSS (SEL55210), ISO 100, 0 EV, F/5.6, 1/250 s, 210 mm\r\n"
                             "GUID: {1234}\r\n\r\n"));
    // A line break at the start stays; without a head the EXIF line leads.
    EXPECT_TRUE(photoPost(QStringLiteral("\r\nx"), sampleCaptions(), {}).startsWith(QStringLiteral("\r\nx")));
    EXPECT_TRUE(photoPost({}, sampleCaptions(), {}).startsWith(QStringLiteral("Sony A7M3")));
}

TEST(ClipboardTexts, RoutingByTab)
{
    // Each row gives the copy, the tab it is called from and the expected route. {true, 0} still
    // copies but names no list, as FileName does on tabs 4 and 6; {false, 0} copies nothing. On
    // tab 5 Info and Coordinates read list 1, while Picture and FileName read list 5.
    const struct
    {
        Copy copy;
        int tab;
        Route route;
    } cases[] = {
        {Copy::Picture, 1, {true, 1}},     {Copy::Picture, 3, {true, 3}},     {Copy::Picture, 5, {true, 5}},
        {Copy::Picture, 4, {false, 0}},    {Copy::Picture, 6, {false, 0}},    {Copy::FileName, 2, {true, 2}},
        {Copy::FileName, 3, {true, 3}},    {Copy::FileName, 5, {true, 5}},    {Copy::FileName, 4, {true, 0}},
        {Copy::FileName, 6, {true, 0}},    {Copy::Info, 1, {true, 1}},        {Copy::Info, 2, {true, 2}},
        {Copy::Info, 3, {false, 0}},       {Copy::Info, 5, {true, 1}},        {Copy::Info, 6, {false, 0}},
        {Copy::Coordinates, 2, {true, 2}}, {Copy::Coordinates, 3, {false, 0}}, {Copy::Coordinates, 5, {true, 1}},
        {Copy::Coordinates, 4, {false, 0}},
    };
    for (const auto &c : cases) {
        const Route r = route(c.copy, c.tab);
        EXPECT_EQ(r.put, c.route.put) << int(c.copy) << " tab " << c.tab;
        EXPECT_EQ(r.listTab, c.route.listTab) << int(c.copy) << " tab " << c.tab;
    }
    EXPECT_EQ(coordinates(QStringLiteral("51.5"), QStringLiteral("7.25")), QStringLiteral("51.5 7.25"));
}
