/*
 * Cuts a parameter code into parts by position and tests them against a moment, where a wildcard
 * part matches anything.
 */
#include "dawnshift/core/CodeParts.h"

CodeParts CodeParts::split(const QString &code)
{
    CodeParts p;
    p.season = code.left(1);
    p.dayPeriod = code.mid(1, 1);
    // Short codes overlap: "WT" gives the month "WT", which equals none of "01" to "12".
    p.month = code.right(2);
    if (p.season.isEmpty())
        p.season = QStringLiteral("O");
    if (p.dayPeriod.isEmpty())
        p.dayPeriod = QStringLiteral("O");
    if (p.month.isEmpty())
        p.month = QStringLiteral("00");
    return p;
}

bool CodeParts::fits(const PassMoment::Moment &now) const
{
    return (season == u"O" || season == now.season) && (dayPeriod == u"O" || dayPeriod == now.dayPeriod) &&
           (month == u"00" || month == now.month);
}
