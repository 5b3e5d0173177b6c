/*
 * Turns EXIF values into display text. valueText comes first and makes a plain string of the
 * reader's variant; the other functions take such a string and format it. Codes are looked up in
 * the word arrays by position, and fractions are computed with integers so that no floating-point
 * error affects the rounding.
 */
#include "glassfold/core/ExifWords.h"

#include <QStringList>
#include <iterator>

namespace {

// The array index is the EXIF code, so entries must not be reordered: code 2 gives "Standard". The
// same holds for the metering modes below.
const char *const kExposurePrograms[] = {"unbekannt", "Manuell", "Standard", "Blende", "Zeit",
                                         "Kreativ", "Sport", "Portrait", "Landschaft"};

const char *const kMeteringModes[] = {"Unbekannt", "Durchschnitt", "Mitte", "Spot",
                                      "Multispot", "All", "Teilweise"};

// The code as plain decimal digits without leading zeros, or -1.
int plainCode(const QString &valueText)
{
    const QString t = valueText.trimmed();
    // The limit of five digits keeps the sum below within int. "0" alone passes, but "02" does
    // not.
    if (t.isEmpty() || t.size() > 5 || (t.size() > 1 && t.startsWith(u'0')))
        return -1;
    int code = 0;
    for (QChar c : t) {
        if (c < u'0' || c > u'9')
            return -1;
        code = code * 10 + (c.unicode() - u'0');
    }
    return code;
}

// Accepts an optional minus sign and digits, leading zeros included. The limit of 12 characters
// leaves room for fNumberText to multiply by ten within 64 bits.
bool wholeNumber(const QString &text, qint64 *value)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 12)
        return false;
    qsizetype i = t.startsWith(u'-') ? 1 : 0;
    if (i == t.size())
        return false;
    for (qsizetype k = i; k < t.size(); ++k) {
        if (t[k] < u'0' || t[k] > u'9')
            return false;
    }
    bool ok = false;
    *value = t.toLongLong(&ok);
    return ok;
}

}  // namespace

namespace ExifWords {

QString valueText(const QVariant &value)
{
    if (!value.isValid())
        return {};
    if (value.typeId() == QMetaType::LongLong)
        return QString::number(value.toLongLong());
    return value.toString();
}

QString exposureProgramWord(const QString &valueText)
{
    const int code = plainCode(valueText);
    if (code >= 0 && code < int(std::size(kExposurePrograms)))
        return QString::fromLatin1(kExposurePrograms[code]);
    return {};
}

QString meteringModeWord(const QString &valueText)
{
    const int code = plainCode(valueText);
    if (code >= 0 && code < int(std::size(kMeteringModes)))
        return QString::fromLatin1(kMeteringModes[code]);
    // Code 255 lies far outside the array and so gets its word here.
    if (code == 255)
        return QStringLiteral("andere");
    return {};
}

// "28/10" gives a = 280 and b = 10, so tenths is 28 with no remainder: "2.8". At an exact half the
// even digit wins: 5/20 has tenths 2, remainder 10 and stays "0.2", while 7/20 has tenths 3,
// remainder 10 and becomes "0.4".
QString fNumberText(const QString &valueText)
{
    const QStringList parts = valueText.split(u'/');
    qint64 num = 0, den = 0;
    if (parts.size() != 2 || !wholeNumber(parts[0], &num) || !wholeNumber(parts[1], &den) || den == 0)
        return {};
    // Exact: tenths = num * 10 / den, the remainder decides the rounding.
    const bool negative = (num < 0) != (den < 0);
    // Works on absolute values, since / and % truncate toward zero and would round negative
    // numbers differently. The sign is put back at the end.
    const qint64 a = (num < 0 ? -num : num) * 10;
    const qint64 b = den < 0 ? -den : den;
    qint64 tenths = a / b;
    const qint64 twice = 2 * (a % b);
    if (twice > b || (twice == b && tenths % 2 == 1))
        ++tenths;
    const QString digits = QString::number(tenths / 10) + u'.' + QString::number(tenths % 10);
    // A value that rounds to zero loses its sign: -1/100 shows "0.0", not "-0.0".
    return negative && tenths != 0 ? u'-' + digits : digits;
}

// Adds the unit unconditionally, even to an empty text, so the caller decides whether there is a
// value to show.
QString exposureTimeText(const QString &valueText)
{
    return valueText + QStringLiteral(" sec");
}

}  // namespace ExifWords
