// The options dialog's values apart from its widgets: units, sliders, folder, answers.
#include <QLocale>
#include <gtest/gtest.h>

#include "lensdeck/core/OptionsRules.h"
#include "GermanLocale.h"
#include "TestSupport.h"

using namespace OptionsRules;

// Checks the conversions between the text in the settings, what the options dialog shows and what
// it saves. intervalShown() and intervalSeconds() form one such pair, detectorSlider() and
// detectorThreshold() another, transportIndex() and transportSetting() a third. The remaining
// functions judge or correct a single input, such as a key, a folder or an answer. Unusable text
// never raises an error here: it yields a default, an empty optional or a result of its own.
TEST(OptionsRules, IntervalIsShownInItsUnitWithTheRemainderDropped)
{
    GermanLocale german;
    struct Case
    {
        const char *stored;
        const char *unit;
        const char *shown;
    };
    // Whole units only: 119 / 60 shows 1 and 7199 / 3600 shows 1. An unknown unit or a stored text
    // that is no number shows 1, while seconds keep their text, so "2,5" stays as it is.
    const Case cases[] = {
        {"90", "Sek.", "90"},      {"1", "Sek.", "1"},        {"0", "Sek.", "0"},
        {"119", "Min.", "1"},      {"120", "Min.", "2"},      {"59", "Min.", "0"},
        {"7199", "Std.", "1"},     {"7200", "Std.", "2"},     {"3599", "Std.", "0"},
        {"600", "Tage", "1"},      {"600", "", "1"},          {"abc", "Sek.", "1"},
        {"", "Min.", "1"},         {"2,5", "Sek.", "2,5"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(intervalShown(QString::fromUtf8(c.stored), QString::fromUtf8(c.unit)), QString::fromUtf8(c.shown))
            << c.stored << " " << c.unit;
}

TEST(OptionsRules, IntervalIsSavedInSecondsRounded)
{
    struct Case
    {
        const char *box;
        const char *unit;
        int seconds;
    };
    // The unit is applied before rounding: 1,5 minutes are 90 seconds, where rounding first would
    // give 2 minutes, or 120. Halves go to the even number, so 2,5 gives 2 and 3.5 gives 4. Units
    // must match exactly, capitals included; others save 0.
    const Case cases[] = {
        {"5", "Sek.", 5},     {"5", "Min.", 300},    {"5", "Std.", 18000},
        {"0", "Min.", 0},     {"2,5", "Sek.", 2},    {"3.5", "Sek.", 4},
        {"1,5", "Min.", 90},  {"", "Sek.", 0},       {"12abc", "Sek.", 12},
        {"5", "Tage", 0},     {"5", "sek.", 0},      {"5", "", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(intervalSeconds(QString::fromUtf8(c.box), QString::fromUtf8(c.unit)), c.seconds)
            << c.box << " " << c.unit;
}

TEST(OptionsRules, ChangingOnlyTheUnitKeepsTheNumber)
{
    // The box still says "3" after the unit changes, so the interval grows sixty-fold.
    const QString shown = intervalShown(QStringLiteral("3"), Seconds);
    EXPECT_EQ(intervalSeconds(shown, Minutes), 180);
    // 180 / 60 is 3 again, so whole units survive saving and showing. Fractions do not: 1,5
    // minutes are saved as 90 and then shown as 1.
    EXPECT_EQ(intervalShown(QString::number(intervalSeconds(shown, Minutes)), Minutes), QStringLiteral("3"));
}

TEST(OptionsRules, IntervalBoxTakesDigitsAndBackspaceOnly)
{
    for (const QChar c : QStringView(u"0123456789\b"))
        EXPECT_TRUE(intervalKeyPasses(c)) << int(c.unicode());
    // Comma, point and minus are refused as keys, although intervalSeconds() can read a decimal
    // number that is already in the box.
    for (const QChar c : QStringView(u"\r\na-,. +"))
        EXPECT_FALSE(intervalKeyPasses(c)) << int(c.unicode());
    EXPECT_FALSE(intervalKeyPasses(QChar(0x0663)));  // an Arabic-Indic three is no digit here
}

TEST(OptionsRules, IntervalScrollBarRunsRound)
{
    // The usable numbers are 1 to 999. The values 0 and 1000 lie one step outside and lead to the
    // opposite end, so stepping down from 1 shows 999 and stepping up from 999 shows 1.
    const std::pair<int, int> cases[] = {{0, 999}, {1000, 1}, {1, 1}, {2, 2}, {999, 999}, {500, 500}};
    for (const auto &[value, shown] : cases)
        EXPECT_EQ(wrappedInterval(value), shown) << value;
}

TEST(OptionsRules, SlidersComeFromTheStoredValuesOrStayAsDesigned)
{
    // The stored value is divided by 1000 and halves go to the even number: 2500 gives 2, 3500
    // gives 4. The limit holds for the rounded result, so 100501 becomes 101 and is rejected. An
    // empty optional tells the caller to leave the slider alone; nothing is pulled to the nearest
    // end.
    const std::pair<const char *, std::optional<int>> detector[] = {
        {"20000", 20}, {"0", 0}, {"100000", 100}, {"2500", 2}, {"3500", 4},
        {"20499", 20}, {"20500", 20}, {"21500", 22}, {"100501", std::nullopt},
        {"-1000", std::nullopt}, {"viel", std::nullopt}, {"", std::nullopt},
    };
    for (const auto &[stored, slider] : detector)
        EXPECT_EQ(detectorSlider(QString::fromUtf8(stored)), slider) << stored;

    const std::pair<const char *, std::optional<int>> jpeg[] = {
        {"70", 70}, {"10", 10}, {"100", 100}, {"9", std::nullopt}, {"101", std::nullopt}, {"x", std::nullopt},
    };
    for (const auto &[stored, slider] : jpeg)
        EXPECT_EQ(jpegSlider(QString::fromUtf8(stored)), slider) << stored;

    // The way back multiplies by 1000, so a threshold between two steps is not restored: 20499
    // comes in as 20 and goes out as 20000.
    EXPECT_EQ(detectorThreshold(0), 0);
    EXPECT_EQ(detectorThreshold(20), 20000);
    EXPECT_EQ(detectorThreshold(100), 100000);
}

TEST(OptionsRules, RemoteFolderGetsItsSlash)
{
    // Only the end is completed. A folder without a leading slash stays relative, and an empty one
    // becomes "/".
    const std::pair<const char *, const char *> cases[] = {
        {"", "/"}, {"/", "/"}, {"webcam", "webcam/"}, {"/www/cam/", "/www/cam/"}, {"/www/cam", "/www/cam/"},
    };
    for (const auto &[typed, stored] : cases)
        EXPECT_EQ(remoteFolder(QString::fromUtf8(typed)), QString::fromUtf8(stored)) << typed;
}

TEST(OptionsRules, StaticNameAnswersAreChecked)
{
    // An empty answer counts as cancelled, not as a wrong number. Fractions are not cut off: 31,5
    // would otherwise pass as 31.
    const std::pair<const char *, StaticNamesAnswer> cases[] = {
        {"", StaticNamesAnswer::Cancelled},     {"1", StaticNamesAnswer::Accepted},
        {"31", StaticNamesAnswer::Accepted},    {"12", StaticNamesAnswer::Accepted},
        {"0", StaticNamesAnswer::OutOfRange},   {"32", StaticNamesAnswer::OutOfRange},
        {"-3", StaticNamesAnswer::OutOfRange},  {"zwei", StaticNamesAnswer::OutOfRange},
        {"31,5", StaticNamesAnswer::OutOfRange}, {"0.5", StaticNamesAnswer::OutOfRange},
    };
    for (const auto &[answer, result] : cases)
        EXPECT_EQ(checkStaticNames(QString::fromUtf8(answer)), result) << answer;
}

TEST(OptionsRules, TransportChoiceRoundTrips)
{
    const std::pair<const char *, int> cases[] = {
        {"0", 0}, {"1", 1}, {"2", 2}, {" 2 ", 2}, {"", 0}, {"3", 0}, {"tls", 0},
    };
    for (const auto &[stored, index] : cases)
        EXPECT_EQ(transportIndex(QString::fromUtf8(stored)), index) << stored;
    // Each index has to survive being stored and read. An index outside 0 to 2 is stored as "0",
    // the same choice that unknown text leads to.
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(transportIndex(transportSetting(index)), index);
    EXPECT_EQ(transportSetting(7), QStringLiteral("0"));
}
