/*
 * Converts between the texts in the settings, the values the dialog's boxes and sliders show, and
 * the numbers to store. The functions come largely in pairs, one for showing and one for saving,
 * and none keeps state. Text that cannot be read ends in a fixed fallback or in nothing, so the
 * caller has to handle an empty result from the slider functions.
 */
#include "lensdeck/core/OptionsRules.h"

#include <cmath>

#include "common/core/NumberText.h"

namespace OptionsRules {

namespace {

// A box's numeric value: a whole number in any locale, else the number it starts with.
double boxNumber(const QString &text)
{
    if (const auto v = NumberText::parseLenient(text))
        return *v;
    return NumberText::leadingNumber(text);
}

std::optional<int> sliderValue(const QString &stored, double divisor, int low, int high)
{
    const auto v = NumberText::parseLenient(stored);
    if (!v)
        return std::nullopt;
    // The range is tested after dividing and rounding, so a stored 100400 with divisor 1000 gives
    // 100 and still fits a slider that ends at 100. A value outside is refused, not clamped.
    const int value = NumberText::whole(*v / divisor);
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

}  // namespace

QString intervalShown(const QString &storedSeconds, const QString &unit)
{
    const auto seconds = NumberText::parseLenient(storedSeconds);
    if (!seconds)
        return QStringLiteral("1");
    if (unit == Seconds)
        return NumberText::formatLocale(*seconds);
    // 90 seconds show as "1" minute, and intervalSeconds turns that text into 60, so the dropped
    // remainder does not come back.
    if (unit == Minutes)
        return QString::number(static_cast<long long>(std::trunc(*seconds / 60)));
    if (unit == Hours)
        return QString::number(static_cast<long long>(std::trunc(*seconds / 3600)));
    return QStringLiteral("1");
}

int intervalSeconds(const QString &boxText, const QString &unit)
{
    // Multiplying comes before rounding, so a fraction that boxNumber reads counts: 1.5 minutes
    // become 90 seconds, not 120.
    const double value = boxNumber(boxText);
    if (unit == Seconds)
        return NumberText::whole(value);
    if (unit == Minutes)
        return NumberText::whole(value * 60);
    if (unit == Hours)
        return NumberText::whole(value * 3600);
    return 0;
}

bool intervalKeyPasses(QChar typed)
{
    if (typed == u'\b')
        return true;
    return typed >= u'0' && typed <= u'9';
}

int wrappedInterval(int value)
{
    // Just the two values one step outside 1 to 999 wrap; any other number passes through
    // unchanged.
    if (value == 0)
        return 999;
    if (value == 1000)
        return 1;
    return value;
}

std::optional<int> detectorSlider(const QString &storedThreshold)
{
    return sliderValue(storedThreshold, 1000, 0, 100);
}

int detectorThreshold(int sliderValue)
{
    return sliderValue * 1000;
}

std::optional<int> jpegSlider(const QString &storedQuality)
{
    return sliderValue(storedQuality, 1, 10, 100);
}

QString remoteFolder(const QString &typed)
{
    // An empty text also gets its slash and becomes "/".
    return typed.endsWith(u'/') ? typed : typed + u'/';
}

StaticNamesAnswer checkStaticNames(const QString &answer)
{
    if (answer.isEmpty())
        return StaticNamesAnswer::Cancelled;
    const double value = boxNumber(answer);
    // The unrounded number is tested, so 31.5 is out of range and so is 0.5.
    if (value < 1 || value > 31)
        return StaticNamesAnswer::OutOfRange;
    return StaticNamesAnswer::Accepted;
}

int transportIndex(const QString &stored)
{
    const QString t = stored.trimmed();
    if (t == QLatin1String("1"))
        return 1;
    if (t == QLatin1String("2"))
        return 2;
    return 0;
}

QString transportSetting(int index)
{
    // An index outside the list, such as the -1 of a combo box with no selection, is stored as
    // "0", which transportIndex reads back as 0.
    return QString::number(index >= 1 && index <= 2 ? index : 0);
}

}  // namespace OptionsRules
