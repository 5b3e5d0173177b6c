/*
 * Works out the season, month and day period of a point in time. momentAt() takes the date,
 * computes that day's four period starts for the place, and sorts the clock reading in between
 * them. Starts and reading are "HH:mm" texts of fixed width, so comparing them as text gives the
 * order of time.
 */
#include "dawnshift/core/PassMoment.h"

#include "common/core/modDesktop3.h"

namespace PassMoment {

QString seasonOf(const QDate &day)
{
    // Month and day become one number that sorts like the calendar: 20 March is 320, 20 June 620.
    // Winter spans the turn of the year and is therefore what the three ranges below leave over.
    const int md = day.month() * 100 + day.day();
    if (md >= 320 && md <= 620)
        return QStringLiteral("F");
    if (md >= 621 && md <= 921)
        return QStringLiteral("S");
    if (md >= 922 && md <= 1030)
        return QStringLiteral("H");
    return QStringLiteral("W");
}

DayPeriodStarts dayPeriodStarts(double longitude, double latitude, const QDate &day)
{
    using Boundary = QTime (*)(double, double, const QDate &);
    static constexpr Boundary boundaries[4] = {modDesktop3::MorningTime, modDesktop3::SunriseTime,
                                               modDesktop3::SunsetTime, modDesktop3::NightTime};
    DayPeriodStarts starts;
    for (int i = 0; i < 4; ++i) {
        const QTime t = boundaries[i](longitude, latitude, day);
        // A clock reading, not an instant: UTC keeps it clear of the local zone's gaps.
        const QDateTime adjusted = modDesktop3::SummerTimeAdjust(QDateTime(day, t, Qt::UTC));
        // Seconds are dropped, so a start at 06:12:40 counts from 06:12 on.
        starts[i] = adjusted.time().toString(QStringLiteral("HH:mm"));
    }
    return starts;
}

QString dayPeriodOf(const QString &hhmm, const DayPeriodStarts &s, const QString &previous)
{
    const QString &morgen = s[0], &tag = s[1], &abend = s[2], &nacht = s[3];
    if (hhmm >= morgen && hhmm < tag)
        return QStringLiteral("M");
    if (hhmm >= tag && hhmm < abend)
        return QStringLiteral("T");
    if (hhmm >= abend && hhmm < nacht)
        return QStringLiteral("A");
    if (hhmm >= nacht)
        return QStringLiteral("N");
    // The hours after midnight still belong to the night that began the evening before: with a
    // morning start of "05:10", "02:30" is "N".
    if (hhmm < morgen)
        return QStringLiteral("N");
    return previous;
}

QString clockText(const QDateTime &when)
{
    return when.time().toString(QStringLiteral("HH:mm"));
}

Moment momentAt(const QDateTime &now, double longitude, double latitude, const QString &previousDayPeriod)
{
    Moment m;
    const QDate today = now.date();
    m.season = seasonOf(today);
    // Padded to two digits, as it is compared with the last two characters of a code: March is
    // "03".
    m.month = QStringLiteral("%1").arg(today.month(), 2, 10, QLatin1Char('0'));
    m.starts = dayPeriodStarts(longitude, latitude, today);
    m.dayPeriod = dayPeriodOf(clockText(now), m.starts, previousDayPeriod);
    return m;
}

}  // namespace PassMoment
