#pragma once
#include <QString>

#include "dawnshift/core/PassMoment.h"

// A parameter code split for matching: season letter, day-period letter, month.
struct CodeParts
{
    QString season;     // "O" any
    QString dayPeriod;  // "O" any
    QString month;      // "00" any

    // First character, second character, last two characters; an empty season or
    // day-period part is "O", an empty month part "00". "W" therefore has the month "W".
    static CodeParts split(const QString &code);
    bool fits(const PassMoment::Moment &now) const;
};
