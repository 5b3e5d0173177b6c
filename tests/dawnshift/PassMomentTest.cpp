// Seasons, day periods and the month a pass matches the pictures' codes against.
#include <gtest/gtest.h>

#include "common/core/modDesktop3.h"
#include "dawnshift/core/PassMoment.h"
#include "TestSupport.h"

using PassMoment::DayPeriodStarts;

TEST(PassMoment, SeasonBoundaries)
{
    // Each change of season is tested on both sides: 19 March is still "W", 20 March is "F".
    const struct
    {
        int day, month;
        const char *season;
    } cases[] = {
        {1, 1, "W"},  {19, 3, "W"},  {20, 3, "F"},  {20, 6, "F"},  {21, 6, "S"},   {21, 9, "S"},
        {22, 9, "H"}, {30, 10, "H"}, {31, 10, "W"}, {1, 12, "W"},  {31, 12, "W"},  {29, 2, "W"},
    };
    // 2024 is a leap year, which the case of 29 February needs to be a valid date.
    for (const auto &c : cases)
        EXPECT_EQ(PassMoment::seasonOf(QDate(2024, c.month, c.day)), QString::fromLatin1(c.season)) << c.day << "." << c.month;
}

TEST(PassMoment, DayPeriodFromTheFourStarts)
{
    // The starts of "M", "T", "A" and "N", in this order.
    const DayPeriodStarts starts{QStringLiteral("06:10"), QStringLiteral("07:05"), QStringLiteral("19:40"),
                                 QStringLiteral("20:35")};
    const struct
    {
        const char *now;
        const char *period;
    } cases[] = {
        {"00:00", "N"}, {"06:09", "N"}, {"06:10", "M"}, {"07:04", "M"}, {"07:05", "T"}, {"12:00", "T"},
        {"19:39", "T"}, {"19:40", "A"}, {"20:34", "A"}, {"20:35", "N"}, {"23:59", "N"},
    };
    // A start belongs to the period it opens: 06:09 is "N", 06:10 is "M". "N" runs over midnight,
    // so it covers both 23:59 and 00:00.
    for (const auto &c : cases)
        EXPECT_EQ(PassMoment::dayPeriodOf(QString::fromLatin1(c.now), starts, QStringLiteral("x")), QString::fromLatin1(c.period))
            << c.now;
}

TEST(PassMoment, StartsAreInOrderAndFollowSummerTime)
{
    // Longitude comes before latitude in all these calls.
    const double lon = 10.4477, lat = 51.1634;
    for (const QDate day : {QDate(2024, 1, 15), QDate(2024, 7, 1)}) {
        const DayPeriodStarts s = PassMoment::dayPeriodStarts(lon, lat, day);
        // The starts are compared as text, which gives the order of time because "HH:mm" has
        // leading zeros.
        EXPECT_LT(s[0], s[1]);
        EXPECT_LT(s[1], s[2]);
        EXPECT_LT(s[2], s[3]);
    }
    // In July the clock is an hour ahead of the zone time the boundaries come in.
    const QDate july(2024, 7, 1);
    const QTime sunrise = modDesktop3::SunriseTime(lon, lat, july);
    // Index 1, the start of "T", is the sunrise; in July it is moved on by 3600 seconds.
    EXPECT_EQ(PassMoment::dayPeriodStarts(lon, lat, july)[1], sunrise.addSecs(3600).toString(QStringLiteral("HH:mm")));
    // The counterpart in winter: the same sunrise without the added hour.
    const QDate january(2024, 1, 15);
    EXPECT_EQ(PassMoment::dayPeriodStarts(lon, lat, january)[1],
              modDesktop3::SunriseTime(lon, lat, january).toString(QStringLiteral("HH:mm")));
}

TEST(PassMoment, MomentOfAPass)
{
    const QDateTime noon(QDate(2024, 7, 14), QTime(12, 0, 30));
    const PassMoment::Moment m = PassMoment::momentAt(noon, 10.4477, 51.1634, QString());
    EXPECT_EQ(m.season, QStringLiteral("S"));
    // The month has two digits, as in the picture codes, so July is "07" and not "7".
    EXPECT_EQ(m.month, QStringLiteral("07"));
    EXPECT_EQ(m.dayPeriod, QStringLiteral("T"));
    EXPECT_EQ(PassMoment::momentAt(QDateTime(QDate(2024, 12, 24), QTime(23, 30)), 10.4477, 51.1634, QString()).month,
              QStringLiteral("12"));
}
