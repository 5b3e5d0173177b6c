/*
 * Converts between paint-program captions, typed answers and slot numbers, which start at 1 while
 * the list index starts at 0.
 */
#include "glassfold/core/PaintPrograms.h"

#include <QRegularExpression>
#include <cmath>

namespace PaintPrograms {

std::optional<int> firstFree(const QStringList &captions)
{
    for (int i = 0; i < captions.size() && i < 20; ++i)
        if (captions[i] == Free)
            return i + 1;
    return std::nullopt;
}

std::optional<int> slotFromAnswer(const QString &answer)
{
    // Only the start has to be a number: "3,5 bitte" is read as 3.5 and names slot 4, while "2.5"
    // names slot 2.
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+([.,]\\d*)?|[.,]\\d+)"));
    const QRegularExpressionMatch m = number.match(answer);
    if (!m.hasMatch())
        return std::nullopt;
    QString text = m.captured(0).trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const double n = std::nearbyint(text.toDouble());
    // Checked after rounding, so 0.6 still names slot 1 and 20.4 slot 20.
    if (n < 1 || n > 20)
        return std::nullopt;
    return int(n);
}

QString programPath(const QString &caption)
{
    QString p = caption;
    while (p.endsWith(QLatin1Char(' ')))
        p.chop(1);
    return p;
}

}  // namespace PaintPrograms
