// The timed photo fires once when the clock passes the set time.
#include <gtest/gtest.h>

#include "lensdeck/core/TimedPhoto.h"
#include "TestSupport.h"

namespace {

QDateTime at(int h, int m, int s, int ms = 0, int day = 16)
{
    return QDateTime(QDate(2026, 12, day), QTime(h, m, s, ms));
}

}  // namespace

TEST(TimedPhoto, FiresOnceWhenItsTimeIsCrossedHoweverTheTicksFall)
{
    struct Case {
        const char *set;
        QList<QDateTime> ticks;
        int fired;
    };
    const Case cases[] = {
        // Ticks that skip the very second still fire, once.
        {"17:13:30", {at(17, 13, 29, 900), at(17, 13, 31, 100), at(17, 13, 32), at(17, 13, 33)}, 1},
        // Two ticks within the matching second fire once.
        {"17:13:30", {at(17, 13, 29, 500), at(17, 13, 30, 100), at(17, 13, 30, 900), at(17, 13, 31)}, 1},
        // Other spellings of the same time.
        {" 7:05:00 ", {at(7, 4, 59), at(7, 5, 0)}, 1},
        {"07:05", {at(7, 4, 59), at(7, 5, 0)}, 1},
        // Across midnight.
        {"00:00:00", {at(23, 59, 59, 500), at(0, 0, 0, 500, 17)}, 1},
        // An unfilled time box never fires.
        {"__:__:__", {at(0, 0, 0), at(0, 0, 1)}, 0},
        // A clock that jumped hours (waking from sleep) takes no photo for a time long gone.
        {"12:00:00", {at(11, 0, 0), at(15, 0, 0)}, 0},
        // A clock set back does not fire.
        {"12:00:00", {at(12, 0, 5), at(11, 59, 0)}, 0},
    };
    for (const Case &c : cases) {
        TimedPhoto t;
        t.start(QString::fromUtf8(c.set), c.ticks.first().addSecs(-1));
        int fired = 0;
        for (const QDateTime &tick : c.ticks)
            fired += t.tick(tick) ? 1 : 0;
        EXPECT_EQ(fired, c.fired) << c.set;
    }
}

TEST(TimedPhoto, StartedAfterItsTimeWaitsForTheNextDay)
{
    TimedPhoto t;
    t.start(QStringLiteral("08:00:00"), at(9, 0, 0));
    EXPECT_FALSE(t.tick(at(9, 0, 1)));
    t.stop();
    EXPECT_FALSE(t.running());
    EXPECT_FALSE(t.tick(at(9, 0, 2)));
}
