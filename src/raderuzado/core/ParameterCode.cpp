/*
 * Translates a display code into button indexes and back, reads coordinates and builds the
 * day-period captions. A letter's position in SeasonLetters or DayLetters is its button index, so
 * both directions depend on the order of those tables. Season and month exclude each other:
 * choosing one by a button other than 0 resets the other, while the day-period letter stays.
 */
#include "raderuzado/core/ParameterCode.h"

#include <QDateTime>

#include "common/core/modDesktop3.h"

namespace ParameterCode {

namespace {

int letterIndex(QStringView ch, const char *letters)
{
    // A code that is too short hands in an empty piece, which selects no button.
    if (ch.size() != 1)
        return -1;
    for (int i = 0; i < 5; ++i)
        if (ch[0] == QLatin1Char(letters[i]))
            return i;
    return -1;
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

Evaluation evaluate(const QString &code)
{
    Evaluation e;
    e.code = code;
    if (const int s = letterIndex(QStringView(code).left(1), SeasonLetters); s >= 0)
        e.season = s;
    if (const int d = letterIndex(QStringView(code).mid(1, 1), DayLetters); d >= 0)
        e.dayPeriod = d;
    const QString month = code.right(2);
    for (int m = 0; m <= 12; ++m) {
        // Only "00" to "12" match; with "13" or a lone "7" the month stays unset and the code
        // unchanged.
        if (month == twoDigits(m)) {
            e.month = m;
            // "WT07" first gives season 4 and day period 2; month 7 then turns the code into
            // "OT07" and the season into 0, so the buttons agree with the code.
            e.code = afterMonth(code, m);
            if (m > 0)
                e.season = 0;
            break;
        }
    }
    return e;
}

QString afterSeason(const QString &code, int index)
{
    // Button 0 keeps the month: "WT00" becomes "OT00". Another season clears it: "ON07" with index
    // 2 becomes "SN00". The index must be 0 to 4, as it goes into the letter table unchecked.
    if (index == 0)
        return QStringLiteral("O") + code.right(3);
    return QLatin1Char(SeasonLetters[index]) + code.mid(1, 1) + QStringLiteral("00");
}

QString afterDayPeriod(const QString &code, int index)
{
    return code.left(1) + QLatin1Char(DayLetters[index]) + code.right(2);
}

QString afterMonth(const QString &code, int index)
{
    if (index == 0)
        return code.left(2) + QStringLiteral("00");
    return QStringLiteral("O") + code.mid(1, 1) + twoDigits(index);
}

double coordinateValue(const QString &text)
{
    QString t = text.trimmed();
    t.replace(u',', u'.');
    QString number;
    bool dot = false;
    bool digits = false;
    // "- 7,5 O" collects "-7.5" and stops at the letter. A sign counts only as the first
    // character, and a second point ends the number: "1.234,5" gives 1.234.
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u' ' || c == u'\t')
            continue;
        if ((c == u'-' || c == u'+') && number.isEmpty()) {
            number += c;
        } else if (c.isDigit() && c.unicode() < 128) {
            number += c;
            digits = true;
        } else if (c == u'.' && !dot) {
            number += c;
            dot = true;
        } else {
            break;
        }
    }
    // A sign or point alone is no number.
    if (!digits)
        return 0;
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0;
}

QString dayPeriodCaption(const QString &name, const QDate &day, const QTime &start)
{
    // Marking the time as UTC keeps the system's own time-zone rules out of it before
    // SummerTimeAdjust is applied.
    const QDateTime adjusted = modDesktop3::SummerTimeAdjust(QDateTime(day, start, Qt::UTC));
    return name + QStringLiteral("  ") + adjusted.time().toString(QStringLiteral("hh:mm"));
}

QStringList dayPeriodCaptions(const QString &longitudeText, const QString &latitudeText, const QDate &day)
{
    const double lon = coordinateValue(longitudeText);
    const double lat = coordinateValue(latitudeText);
    return {
        dayPeriodCaption(QStringLiteral("Morgen"), day, modDesktop3::MorningTime(lon, lat, day)),
        dayPeriodCaption(QStringLiteral("Tag"), day, modDesktop3::SunriseTime(lon, lat, day)),
        dayPeriodCaption(QStringLiteral("Abend"), day, modDesktop3::SunsetTime(lon, lat, day)),
        dayPeriodCaption(QStringLiteral("Nacht"), day, modDesktop3::NightTime(lon, lat, day)),
    };
}

}  // namespace ParameterCode
