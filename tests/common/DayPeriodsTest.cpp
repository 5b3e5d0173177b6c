/*
 * Checks the four day boundaries computed from longitude, latitude and date, and the shift of a
 * clock reading to summer time. Most day-period tests gather the boundaries through at() and
 * compare them with fixed times, with a neighbouring longitude or with each other. The boundaries
 * are in standard time; SummerTimeAdjust is a separate step applied to a date with a time. Polar
 * latitudes, NaN and an invalid date must give defined results too.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "common/core/modDesktop3.h"

using namespace modDesktop3;

namespace {

// The order of the arguments does not matter, and the division drops seconds: a gap of 119 seconds
// counts as 1 minute. Nothing wraps at midnight, so 23:59 and 00:01 are 1438 minutes apart.
int minutesBetween(const QTime &a, const QTime &b)
{
    return std::abs(a.secsTo(b)) / 60;
}

struct Boundaries {
    QTime morning, sunrise, sunset, night;
};

Boundaries at(double lon, double lat, const QDate &day)
{
    return {MorningTime(lon, lat, day), SunriseTime(lon, lat, day), SunsetTime(lon, lat, day),
            NightTime(lon, lat, day)};
}

}  // namespace

TEST(DayPeriods, KnownPlacesWithinAMinute)
{
    struct Case {
        double lon, lat;
        QDate day;
        const char *morning, *sunrise, *sunset, *night;
    } cases[] = {
        // Day 79 of the year: the equinox on the zone meridian.
        {15, 0, QDate(2023, 3, 20), "05:19", "06:04", "18:10", "18:56"},
        // Day 172: midsummer in the middle of Germany, standard time.
        {10, 50, QDate(2023, 6, 21), "03:42", "04:11", "20:33", "21:23"},
    };
    for (const Case &c : cases) {
        // The middle between sunrise and sunset moves with the longitude: 12:07 for the case at 15
        // degrees, 12:22 for the one at 10 degrees. Swapped coordinates would therefore fail here.
        const Boundaries b = at(c.lon, c.lat, c.day);
        EXPECT_LE(minutesBetween(b.morning, QTime::fromString(QLatin1String(c.morning), u"HH:mm")), 1) << c.morning;
        EXPECT_LE(minutesBetween(b.sunrise, QTime::fromString(QLatin1String(c.sunrise), u"HH:mm")), 1) << c.sunrise;
        EXPECT_LE(minutesBetween(b.sunset, QTime::fromString(QLatin1String(c.sunset), u"HH:mm")), 1) << c.sunset;
        EXPECT_LE(minutesBetween(b.night, QTime::fromString(QLatin1String(c.night), u"HH:mm")), 1) << c.night;
    }
}

TEST(DayPeriods, SummerTimeOfTheJuneExample)
{
    const QDate day(2023, 6, 21);
    const struct {
        QTime standard;
        const char *summer;
    } cases[] = {
        {MorningTime(10, 50, day), "04:42"},
        {SunriseTime(10, 50, day), "05:11"},
        {SunsetTime(10, 50, day), "21:33"},
        {NightTime(10, 50, day), "22:23"},
    };
    for (const auto &c : cases) {
        // UTC serves as a neutral carrier for the clock reading, so the time zone of the machine
        // running the test has no influence.
        const QDateTime summer = SummerTimeAdjust(QDateTime(day, c.standard, Qt::UTC));
        EXPECT_EQ(summer.date(), day);
        EXPECT_LE(minutesBetween(summer.time(), QTime::fromString(QLatin1String(c.summer), u"HH:mm")), 1) << c.summer;
    }
}

TEST(DayPeriods, OneDegreeWestIsFourMinutesLater)
{
    const QDate day(2024, 9, 1);
    const Boundaries east = at(15, 51.1634, day), west = at(14, 51.1634, day);
    // secsTo is signed, so the western time has to be later and not merely different. One degree
    // is 1/360 of a day of 86400 seconds, which makes 240; the tolerance of 1 leaves room for
    // rounding.
    for (auto [e, w] : {std::pair{east.morning, west.morning}, {east.sunrise, west.sunrise},
                        {east.sunset, west.sunset}, {east.night, west.night}})
        EXPECT_NEAR(e.secsTo(w), 240, 1);
}

TEST(DayPeriods, SameArgumentsSameAnswer)
{
    // These are deliberately not const: a function taking them by reference and changing them
    // would be noticed by the last two checks.
    double lon = 10.4477, lat = 51.1634;
    const QDate day(2024, 2, 29);
    const QTime first = SunriseTime(lon, lat, day);
    EXPECT_EQ(SunriseTime(lon, lat, day), first);
    EXPECT_EQ(lon, 10.4477);
    EXPECT_EQ(lat, 51.1634);
}

// Where the sun does not rise or set the formula would take the root of a negative
// number; the answer is the nearest defined boundary instead.
TEST(DayPeriods, PolarDayAndNightGiveDefinedTimes)
{
    // The December date goes with the southern latitude, where the seasons are reversed. Latitude
    // 90 is the extreme case, the pole itself.
    const struct {
        double lat;
        QDate day;
    } polarDays[] = {{80, QDate(2024, 6, 21)}, {90, QDate(2024, 6, 21)}, {-80, QDate(2024, 12, 21)}};
    for (const auto &c : polarDays) {
        const Boundaries b = at(15, c.lat, c.day);
        for (const QTime &t : {b.morning, b.sunrise, b.sunset, b.night})
            EXPECT_TRUE(t.isValid()) << c.lat;
        // Day from midnight to midnight.
        EXPECT_LE(b.sunrise, QTime(0, 10)) << c.lat;
        // QTime cannot hold 24:00, so a day lasting until midnight has to end slightly before it.
        EXPECT_GE(b.sunset, QTime(23, 50)) << c.lat;
        EXPECT_LE(b.morning, b.sunrise);
        EXPECT_GE(b.night, b.sunset);
    }
    const struct {
        double lat;
        QDate day;
    } polarNights[] = {{80, QDate(2024, 12, 21)}, {-90, QDate(2024, 6, 21)}};
    for (const auto &c : polarNights) {
        const Boundaries b = at(15, c.lat, c.day);
        // No day at all: sunrise and sunset meet at noon.
        EXPECT_EQ(b.sunrise, b.sunset) << c.lat;
        // Even on the zone meridian the sun's noon strays from clock noon by up to about a quarter
        // of an hour over the year, hence the 20 minutes.
        EXPECT_LE(minutesBetween(b.sunrise, QTime(12, 0)), 20) << c.lat;
        EXPECT_LT(b.morning, b.sunrise);
        EXPECT_GT(b.night, b.sunset);
    }
    // NaN fails every ordered comparison, so limits written as comparisons may not catch it; a
    // valid time is required all the same.
    EXPECT_TRUE(SunriseTime(std::nan(""), std::nan(""), QDate(2024, 1, 1)).isValid());
}

TEST(SummerTimeAdjust, Boundaries)
{
    // Clock readings, as the day-period times are.
    auto clock = [](QDate d, QTime t) { return QDateTime(d, t, Qt::UTC); };
    // The rows fix both edges to the minute. On the March Sunday 01:00 stays and 01:01 becomes
    // 02:01; on the October Sunday 00:59 becomes 01:59 and 01:00 stays.
    const struct {
        QDateTime in;
        QDateTime out;
    } cases[] = {
        {clock(QDate(2024, 3, 31), QTime(1, 0)), clock(QDate(2024, 3, 31), QTime(1, 0))},
        {clock(QDate(2024, 3, 31), QTime(1, 1)), clock(QDate(2024, 3, 31), QTime(2, 1))},
        {clock(QDate(2024, 10, 27), QTime(0, 59)), clock(QDate(2024, 10, 27), QTime(1, 59))},
        {clock(QDate(2024, 10, 27), QTime(1, 0)), clock(QDate(2024, 10, 27), QTime(1, 0))},
        {clock(QDate(2024, 1, 15), QTime(12, 0)), clock(QDate(2024, 1, 15), QTime(12, 0))},
        {clock(QDate(2024, 12, 31), QTime(23, 0)), clock(QDate(2024, 12, 31), QTime(23, 0))},
        // 2023: the last Sundays are 26 March and 29 October.
        {clock(QDate(2023, 3, 26), QTime(0, 30)), clock(QDate(2023, 3, 26), QTime(0, 30))},
        {clock(QDate(2023, 3, 26), QTime(1, 30)), clock(QDate(2023, 3, 26), QTime(2, 30))},
        {clock(QDate(2023, 10, 29), QTime(0, 30)), clock(QDate(2023, 10, 29), QTime(1, 30))},
        {clock(QDate(2023, 10, 30), QTime(12, 0)), clock(QDate(2023, 10, 30), QTime(12, 0))},
        // An hour later can be the next day.
        {clock(QDate(2024, 6, 1), QTime(23, 30)), clock(QDate(2024, 6, 2), QTime(0, 30))},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SummerTimeAdjust(c.in), c.out) << c.in.toString(Qt::ISODate).toStdString();
}

TEST(SummerTimeAdjust, KeepsTheClockOfAnyZone)
{
    const QDateTime offset(QDate(2024, 7, 1), QTime(10, 0), Qt::OffsetFromUTC, 3600);
    // The hour is added to the displayed time while the offset stays at 3600 seconds: 10:00
    // becomes 11:00, still at +01:00.
    const QDateTime out = SummerTimeAdjust(offset);
    EXPECT_EQ(out.timeSpec(), Qt::OffsetFromUTC);
    EXPECT_EQ(out.offsetFromUtc(), 3600);
    EXPECT_EQ(out.time(), QTime(11, 0));
    EXPECT_FALSE(SummerTimeAdjust(QDateTime()).isValid());
}
