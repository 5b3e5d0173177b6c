/*
 * Turns the command line's text into a threshold to wait for, no wait, or an overflow error.
 */
#include "dawnshift/core/IdleThreshold.h"

#include <cmath>

#include "common/core/NumberText.h"

IdleThreshold IdleThreshold::parse(const QString &commandLine)
{
    IdleThreshold t;
    QString text = commandLine;
    text.remove(u'"');
    if (text.trimmed().isEmpty())
        return t;
    const double value = NumberText::leadingNumber(text);
    const double rounded = std::nearbyint(value);
    // Checked while still a double, since casting a number too large for int is undefined. 32767.4
    // rounds to 32767 and passes; 32768 is an error.
    if (rounded > 32767.0 || rounded < -32768.0) {
        t.kind = Kind::Error;
        t.errorNumber = 6;
        t.errorText = QStringLiteral("Überlauf");
        return t;
    }
    if (rounded <= 0.0)
        return t;
    t.kind = Kind::Wait;
    t.percent = static_cast<int>(rounded);
    return t;
}
