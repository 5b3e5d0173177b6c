#include <algorithm>
#include <cmath>

#include "common/core/modDesktop3.h"

namespace {

// The constants of the formula as they were always used, truncated pi included, so that
// the boundaries stay what the users know.
constexpr double Pi = 3.141592653;

double boundaryHours(double longitude, double latitude, const QDate &day, double k, int signOfT)
{
    const double h0 = (-50.0 / 60.0) * Pi / 180.0;
    const double n = day.dayOfYear();
    const double phi = latitude * Pi / 180.0;
    const double lambda = longitude * Pi / 180.0;
    const double delta = 0.40954 * std::sin(0.0172 * (n - 79.35));
    double x = (std::sin(h0) - std::sin(phi) * std::sin(delta)) / (std::cos(phi) * std::cos(delta));
    // Without sunrise or sunset |x| exceeds 1; the nearest defined boundary is that of
    // x = +-1 (no day at all, or a day of 24 hours).
    x = std::clamp(x, -1.0, 1.0);
    const double a = std::acos(x);
    const double t = k * a / Pi;
    const double e = -0.1752 * std::sin(0.03343 * n + 0.5474) - 0.134 * std::sin(0.018234 * n - 0.1939);
    const double l = (15.0 - lambda * 180.0 / Pi) * 4.0 / 60.0;
    return k + signOfT * t - e + l;
}

QTime timeOfDay(double hours)
{
    if (!std::isfinite(hours))
        return QTime(0, 0);
    const double seconds = std::clamp(std::round(hours * 3600.0), 0.0, 86399.0);
    return QTime(0, 0).addSecs(int(seconds));
}

QDateTime lastSundayAtOne(int year, int month)
{
    const QDate last(year, month, 31);
    return QDateTime(last.addDays(-(last.dayOfWeek() % 7)), QTime(1, 0), Qt::UTC);
}

}  // namespace

namespace modDesktop3 {

QTime MorningTime(double Longitude, double Latitude, const QDate &Day)
{
    return timeOfDay(boundaryHours(Longitude, Latitude, Day, 10.5, -1));
}

QTime SunriseTime(double Longitude, double Latitude, const QDate &Day)
{
    return timeOfDay(boundaryHours(Longitude, Latitude, Day, 12.0, -1));
}

QTime SunsetTime(double Longitude, double Latitude, const QDate &Day)
{
    return timeOfDay(boundaryHours(Longitude, Latitude, Day, 12.0, +1));
}

QTime NightTime(double Longitude, double Latitude, const QDate &Day)
{
    return timeOfDay(boundaryHours(Longitude, Latitude, Day, 12.5, +1));
}

QDateTime SummerTimeAdjust(const QDateTime &Value)
{
    if (!Value.isValid())
        return Value;
    // Compared as clock readings, whatever zone Value carries.
    const QDateTime clock(Value.date(), Value.time(), Qt::UTC);
    const int year = clock.date().year();
    if (clock <= lastSundayAtOne(year, 3) || clock >= lastSundayAtOne(year, 10))
        return Value;
    const QDateTime later = clock.addSecs(3600);
    QDateTime result = Value;
    result.setDate(later.date());
    result.setTime(later.time());
    return result;
}

}  // namespace modDesktop3
