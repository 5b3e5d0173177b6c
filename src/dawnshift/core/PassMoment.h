#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>

// Where in the year and the day a pass stands: the season, the day period and the month
// that a picture's parameter code is matched against.
namespace PassMoment {

// Starts of the day periods "Morgen", "Tag", "Abend" and "Nacht" as "HH:mm", in this order.
using DayPeriodStarts = std::array<QString, 4>;

struct Moment
{
    QString season;     // "F", "S", "H" or "W"
    QString dayPeriod;  // "M", "T", "A", "N"; empty while the starts were never in order
    QString month;      // "01" to "12"
    DayPeriodStarts starts;
};

// Winter runs from 31 October to 19 March, spring from 20 March, summer from 21 June,
// autumn from 22 September.
QString seasonOf(const QDate &day);

// The four starts at a place (degrees) on a day, each with summer time added as the clock
// shows it.
DayPeriodStarts dayPeriodStarts(double longitude, double latitude, const QDate &day);

// The day period of a clock reading "HH:mm" (compared as text); `previous` when the starts
// are out of order so that no period applies.
QString dayPeriodOf(const QString &hhmm, const DayPeriodStarts &starts, const QString &previous);

// "HH:mm" of a time.
QString clockText(const QDateTime &when);

// Everything a pass needs, worked out once per pass.
Moment momentAt(const QDateTime &now, double longitude, double latitude, const QString &previousDayPeriod);

}  // namespace PassMoment
