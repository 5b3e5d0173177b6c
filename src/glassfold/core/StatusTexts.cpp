/*
 * Builds the German texts for the viewer's two status bars from a file's size, its name and its
 * EXIF values. For the EXIF line, exifLineOfFile loads a reader and gives exifLine a lookup by tag
 * number; exifLine cleans the value texts and sends them through quotient, exposure or the word
 * tables before joining them to their captions. Missing tags, and codes the word tables lack,
 * leave just the caption. No state is kept between calls.
 */
#include "glassfold/core/StatusTexts.h"

#include <QRegularExpression>
#include <cmath>

#include "common/core/NumberText.h"
#include "glassfold/core/ExifReader.h"

namespace StatusTexts {

namespace {

// Halves away from zero, as the number format "0" rounds.
QString wholeAwayFromZero(double v)
{
    // std::round has already taken a half away from zero (2.5 becomes 3), so the formatting has no
    // fraction left to round.
    return QString::number(std::round(v), 'f', 0);
}

struct Rational
{
    bool hasSlash = false;
    int numerator = 0;
    int denominator = 0;
};

// Splits at the first slash. Without one both numbers stay 0, so callers must rule out a zero
// denominator before they divide.
Rational rational(const QString &text)
{
    Rational r;
    const qsizetype slash = text.indexOf(u'/');
    if (slash < 0)
        return r;
    r.hasSlash = true;
    r.numerator = NumberText::whole(NumberText::leadingNumber(QStringView(text).left(slash)));
    r.denominator = NumberText::whole(NumberText::leadingNumber(QStringView(text).mid(slash + 1)));
    return r;
}

QString numberText(double v, const QLocale &locale)
{
    QLocale l = locale;
    // Set on a copy, as the caller's locale is const. With grouping left on, an exposure of 1/8000
    // would read "1/8.000" in German.
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'g', 15);
}

// Compares as text, not as a number: "2" finds its entry, "02" does not and gives an empty string.
QString word(const QString &value, std::initializer_list<std::pair<const char *, const char *>> table)
{
    for (const auto &[number, text] : table) {
        if (value == QLatin1String(number))
            return QString::fromUtf8(text);
    }
    return QString();
}

}  // namespace

QStringList fileBarDesign()
{
    return {QStringLiteral("Name"), QStringLiteral("Datum"), QStringLiteral("Dateigröße"),
            QStringLiteral("letzte Änderung:"), QStringLiteral("Pfad")};
}

QStringList exifBarDesign()
{
    return {QStringLiteral("Kamera: "), QStringLiteral("Modell: "), QStringLiteral("Datum: "),
            QStringLiteral("ISO: "), QStringLiteral("Blende: "), QStringLiteral("Verschluss: "),
            QStringLiteral("Brennweite: "), QStringLiteral("Messmodus: "), QStringLiteral("Programm: ")};
}

// Unlike fileBarDesign, "Name" and "Dateigröße" carry trailing blanks here.
QStringList fileBarCleared()
{
    return {QStringLiteral("Name  "), QStringLiteral("Datum"), QStringLiteral("Dateigröße "),
            QStringLiteral("letzte Änderung:"), QStringLiteral("Pfad")};
}

QStringList exifBarCleared()
{
    QStringList texts = exifBarDesign();
    for (QString &t : texts)
        t = t.trimmed();
    return texts;
}

// The limits are decimal but the divisors are 1024, so 1000 bytes (0.98 KB) round up to "1 KB" and
// 1000000 bytes (0.95 MB) to "1 MB"; no size from 1000 on shows as 0.
QString KBMB(double size)
{
    if (size < 1000)
        return wholeAwayFromZero(size) + QStringLiteral(" Byte  ");
    if (size < 1000000)
        return wholeAwayFromZero(size / 1024) + QStringLiteral(" KB  ");
    return wholeAwayFromZero(size / 1024 / 1024) + QStringLiteral(" MB  ");
}

QString DateiDatum(const QString &name)
{
    // Cuts four characters without looking for a dot. With ".jpeg" the dot stays behind as the
    // last character, the digit test fails and the result is empty.
    const QString n = name.size() < 4 ? name : name.left(name.size() - 4);
    const QString d = n.right(14);
    static const QRegularExpression digits(QStringLiteral("^[0-9]{14}$"));
    if (!digits.match(d).hasMatch())
        return QString();
    return d.mid(6, 2) + u'.' + d.mid(4, 2) + u'.' + d.left(4) + u' ' + d.mid(8, 2) + u':' + d.mid(10, 2) + u':'
           + d.mid(12, 2);
}

QString quotient(const QString &value, const QLocale &locale)
{
    const QString text = value.trimmed();
    const Rational r = rational(text);
    if (!r.hasSlash || r.denominator == 0)
        return text;
    // Divided as doubles, since 28/10 in integers would lose the fraction and give 2 instead of
    // 2.8.
    return numberText(double(r.numerator) / double(r.denominator), locale);
}

// For 3/10 the seconds are 0.3 and 1/0.3 is 3.33, which rounds to "1/3". Zero and negative
// quotients skip that form and are printed as decimals.
QString exposure(const QString &value, const QLocale &locale)
{
    const QString text = value.trimmed();
    const Rational r = rational(text);
    if (!r.hasSlash || r.denominator == 0)
        return text.left(5);
    const double seconds = double(r.numerator) / double(r.denominator);
    // A cut decimal would read "0,000" for anything shorter than 1/2000 s.
    if (seconds > 0 && seconds < 1)
        return QStringLiteral("1/") + numberText(std::round(1 / seconds), locale);
    // Cut, not rounded: 5/3 gives "1,666" in German.
    return numberText(seconds, locale).left(5);
}

QString meteringWord(const QString &value)
{
    return word(value, {{"0", "Unbekannt"}, {"1", "Durchschnitt"}, {"2", "Mitte"}, {"3", "Spot"},
                        {"4", "Multispot"}, {"5", "All"}, {"6", "Teilweise"}, {"255", "andere"}});
}

QString programWord(const QString &value)
{
    return word(value, {{"0", "unbekannt"}, {"1", "Manuell"}, {"2", "Standard"}, {"3", "Blende"}, {"4", "Zeit"},
                        {"5", "Kreativ"}, {"6", "Sport"}, {"7", "Portrait"}, {"8", "Landschaft"}});
}

// The order of the entries is the order of the panels, and their number must stay equal to
// ExifPanels.
QStringList exifLine(const std::function<QVariant(int tag)> &tag, const QLocale &locale)
{
    const auto text = [&tag](int number) {
        const QVariant v = tag(number);
        if (!v.isValid())
            return QString();
        // Big-endian files keep a text's closing zero byte in the value: the line ends there.
        const QString t = v.toString();
        // Without a zero character indexOf gives -1, and left(-1) keeps the whole text, so no
        // separate test is needed.
        return t.left(t.indexOf(QChar(0))).trimmed();
    };
    const QString blende = quotient(text(33437), locale);
    return {QStringLiteral("Kamera: ") + text(271),
            QStringLiteral(" Modell: ") + text(272),
            QStringLiteral(" Datum: ") + text(36867),
            QStringLiteral("ISO: ") + text(34855),
            QStringLiteral("Blende: ") + blende,
            QStringLiteral("Verschlusszeit: ") + exposure(text(33434), locale),
            QStringLiteral("Brennweite: ") + quotient(text(37386), locale),
            QStringLiteral("Messmodus: ") + meteringWord(text(37383)),
            QStringLiteral("Programm: ") + programWord(text(34850))};
}

QStringList exifLineOfFile(const QString &path, const QLocale &locale)
{
    // The lambda borrows this local reader; that holds because exifLine calls it before returning
    // and does not keep it.
    ExifReader reader;
    reader.Load(path);
    return exifLine([&reader](int tag) { return reader.Tag(tag); }, locale);
}

}  // namespace StatusTexts
