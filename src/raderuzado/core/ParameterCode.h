#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

// A picture's display code: season letter, day-period letter, two-digit month ("WT00",
// "ON07"). The editor shows it in three groups of option buttons; these rules say which
// buttons a code selects and what each button makes of the code. No rule checks the code's
// length: the direct input stores whatever is typed, and pieces of a shorter text are
// simply shorter.
namespace ParameterCode {

inline const QString Unbound = QStringLiteral("OO00");
inline constexpr char SeasonLetters[] = "OFSHW";
inline constexpr char DayLetters[] = "OMTAN";

// The buttons a code selects (nothing for a character that names none) and the code after
// the month button has been selected, which may turn a season back to "O".
struct Evaluation
{
    std::optional<int> season;     // 0 to 4
    std::optional<int> dayPeriod;  // 0 to 4
    std::optional<int> month;      // 0 to 12
    QString code;
};
Evaluation evaluate(const QString &code);

// The code after a mouse button went up over season button `index` (0 "Ohne" to 4
// "Winter"); a season also selects month button 0, which leaves the code as it is.
QString afterSeason(const QString &code, int index);
// The code after a mouse button went up over day-period button `index`.
QString afterDayPeriod(const QString &code, int index);
// The code after month button `index` (0 "ohne Monate", 1 to 12) became selected; a month
// also selects season button 0 without rebuilding the code again.
QString afterMonth(const QString &code, int index);

// A coordinate box's text as a number: trimmed, "," read as ".", the decimal number at the
// text's start (blanks inside skipped); 0 when the text does not start with a number.
double coordinateValue(const QString &text);

// The captions of day-period buttons 1 to 4 on `day` at the home place: the name, two
// blanks and the start time with summer time as "hh:mm" (seconds dropped).
QStringList dayPeriodCaptions(const QString &longitudeText, const QString &latitudeText, const QDate &day);
// One caption: `name`, two blanks, `start` on `day` after the summer-time rule.
QString dayPeriodCaption(const QString &name, const QDate &day, const QTime &start);

}  // namespace ParameterCode
