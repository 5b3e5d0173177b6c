/*
 * Reads numbers out of text and writes them back, with two degrees of strictness. leadingNumber
 * takes whatever number a text begins with and falls back to 0, while parseLenient accepts the
 * whole text or nothing. Both turn non-finite results away. Only formatLocale follows the user's
 * locale.
 */
#include "common/core/NumberText.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace NumberText {

double leadingNumber(QStringView text)
{
    // Compact the text first: blanks, tabs and line feeds do not end the number.
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            s.append(c);

    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    const qsizetype digitsStart = i;
    while (i < n && s[i].isDigit() && s[i].unicode() < 0x80)
        ++i;
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && s[i].isDigit() && s[i].unicode() < 0x80)
            ++i;
    }
    // No digit was read: "", "-", "." and "+." end here.
    if (i == digitsStart || (i == digitsStart + 1 && s[digitsStart] == u'.'))
        return 0.0;
    qsizetype end = i;
    // An exponent only counts when digits follow it.
    if (i < n && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        qsizetype j = i + 1;
        if (j < n && (s[j] == u'+' || s[j] == u'-'))
            ++j;
        const qsizetype expDigits = j;
        while (j < n && s[j].isDigit() && s[j].unicode() < 0x80)
            ++j;
        if (j > expDigits) {
            s[i] = u'e';
            end = j;
        }
    }
    bool ok = false;
    const double v = s.left(end).toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

int whole(double value)
{
    if (std::isnan(value))
        return 0;
    const double r = std::nearbyint(value);  // the default rounding mode: halves to even
    // Both limits are tested before the cast, because casting a double outside the int range is
    // undefined.
    if (r >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

std::optional<double> parseLenient(QStringView text)
{
    QString s = text.trimmed().toString();
    if (s.isEmpty())
        return std::nullopt;
    // "1.234,5" is refused for its two separators, but "1,234" passes and means 1.234.
    if (s.count(u',') + s.count(u'.') > 1)
        return std::nullopt;
    s.replace(u',', u'.');
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString formatLocale(double value)
{
    QLocale locale;
    // A grouped "1.234,5" would be refused by parseLenient; "1234,5" reads back.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', QLocale::FloatingPointShortest);
}

}  // namespace NumberText
