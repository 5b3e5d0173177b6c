/*
 * Works out the pixel size of the wallpaper copy from four settings kept as plain text. The texts
 * are parsed only when a decision is made, so a bad limit surfaces there as an error with the
 * user's own wording in it. The height flag is tested before the width flag, and without either
 * flag each side is cut on its own.
 */
#include "raderuzado/core/WallpaperSize.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/core/NumberText.h"
#include "platform/SettingsStore.h"

namespace WallpaperSize {

namespace {

// A limit as the user typed it: a number in any locale's form, or a text that begins with
// one ("1080 px"). Nothing when it has none.
std::optional<double> limitNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (const std::optional<double> v = NumberText::parseLenient(t))
        return v;
    // A text that is no number as a whole is searched for a leading one only when it starts with a
    // digit or a dot; "ca. 1080" would give nothing.
    if (t.isEmpty() || !(t.front().isDigit() || t.front() == u'.'))
        return std::nullopt;
    return NumberText::leadingNumber(t);
}

// The value is usable only when the error is not set; it stays 0 otherwise.
struct Checked
{
    int value = 0;
    ErrorReport error;
};

// side: "Höhe" or "Breite", for the message. divides: the flag rules divide by the limit.
Checked checkedLimit(const QString &text, const QString &side, bool divides)
{
    Checked c;
    const std::optional<double> v = limitNumber(text);
    if (!v) {
        c.error = {13, QStringLiteral("Typen unverträglich: die max. Bild%1 \"%2\" ist keine Zahl.").arg(side, text.trimmed()),
                   ErrorTitle};
        return c;
    }
    // Rounding comes before the test, so 0.4 becomes 0 and is refused, while 0.6 passes as 1.
    const int whole = NumberText::whole(*v);
    if (whole < 1) {
        c.error = divides ? ErrorReport{11, QStringLiteral("Division durch Null: die max. Bild%1 ist %2.").arg(side, text.trimmed()),
                                        ErrorTitle}
                          : ErrorReport{5, QStringLiteral("Ungültiges Argument: die max. Bild%1 %2 ist kleiner als 1 Pixel.")
                                               .arg(side, text.trimmed()),
                                        ErrorTitle};
        return c;
    }
    c.value = whole;
    return c;
}

Decision failed(const ErrorReport &e)
{
    Decision d;
    d.kind = Decision::Error;
    d.error = e;
    return d;
}

Decision copy(qint64 w, qint64 h)
{
    Decision d;
    d.kind = Decision::Copy;
    // Scaling can round a thin side to 0: a picture of 4000 x 1 at width 1000 gives a height of
    // 0.25, which is raised to 1 here. The upper bound of 1048576 keeps the values within int.
    d.size = QSize(int(std::clamp<qint64>(w, 1, 1 << 20)), int(std::clamp<qint64>(h, 1, 1 << 20)));
    return d;
}

// other * limit / own, rounded halves to even.
qint64 scaled(int other, int limit, int own)
{
    // A picture of 4000 x 3000 with a height limit of 1080 gets the width 4000 * 1080 / 3000 =
    // 1440. The product is formed in double, where it cannot overflow int.
    return NumberText::whole(double(other) * double(limit) / double(own));
}

}  // namespace

bool flagSet(const QString &flag)
{
    const std::optional<double> v = NumberText::parseLenient(flag.trimmed());
    return v && *v == 1.0;
}

Limits Limits::read(const SettingsStore &settings)
{
    Limits l;
    l.height = settings.value(HeightKey, QString());
    l.width = settings.value(WidthKey, QString());
    l.heightProportional = settings.value(HeightProportionalKey, QStringLiteral("0"));
    l.widthProportional = settings.value(WidthProportionalKey, QStringLiteral("0"));
    return l;
}

bool Limits::none() const
{
    return height.trimmed().isEmpty() && width.trimmed().isEmpty();
}

Decision decide(QSize picture, const Limits &limits)
{
    if (limits.none())
        return {};
    // Keeps a side of 0 from becoming the divisor in scaled.
    if (picture.isEmpty())
        return failed({481, QStringLiteral("Ungültiges Bild: seine Größe ist unbekannt."), ErrorTitle});
    const int w = picture.width();
    const int h = picture.height();
    const QString height = QStringLiteral("höhe");
    const QString width = QStringLiteral("breite");

    // When both flags are set the height rule wins, and the width limit is not even checked.
    if (flagSet(limits.heightProportional)) {
        const Checked limit = checkedLimit(limits.height, height, true);
        if (limit.error.isSet())
            return failed(limit.error);
        return copy(scaled(w, limit.value, h), limit.value);
    }
    if (flagSet(limits.widthProportional)) {
        const Checked limit = checkedLimit(limits.width, width, true);
        if (limit.error.isSet())
            return failed(limit.error);
        return copy(limit.value, scaled(h, limit.value, w));
    }
    // A picture of 4000 x 3000 with only a height limit of 1080 becomes 4000 x 1080. One that
    // already fits keeps its size but is still a copy, not the file itself.
    int newW = w;
    int newH = h;
    if (!limits.height.trimmed().isEmpty()) {
        const Checked limit = checkedLimit(limits.height, height, false);
        if (limit.error.isSet())
            return failed(limit.error);
        newH = std::min(newH, limit.value);
    }
    if (!limits.width.trimmed().isEmpty()) {
        const Checked limit = checkedLimit(limits.width, width, false);
        if (limit.error.isSet())
            return failed(limit.error);
        newW = std::min(newW, limit.value);
    }
    return copy(newW, newH);
}

}  // namespace WallpaperSize
