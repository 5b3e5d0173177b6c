// The parameter-code rules and the choice of the next picture with its counters.
#include <gtest/gtest.h>

#include "dawnshift/core/PictureChoice.h"
#include "dawnshift/core/RandomSource.h"
#include "TestSupport.h"
#include "DawnshiftFakes.h"

namespace {

// Sets the three parts directly, so the choice is tested without any date or place.
PassMoment::Moment moment(const char *season, const char *dayPeriod, const char *month)
{
    PassMoment::Moment m;
    m.season = QString::fromLatin1(season);
    m.dayPeriod = QString::fromLatin1(dayPeriod);
    m.month = QString::fromLatin1(month);
    return m;
}

PictureEntry entry(const QString &code, bool ticked = true)
{
    // Counts on through all tests of the program run, so names differ between rows but depend on
    // which tests ran before. Check numbers, not names.
    static int n = 0;
    PictureEntry e;
    e.Wallpaper = QStringLiteral("bild%1.jpg").arg(++n);
    e.Parameter = code;
    e.checked = ticked;
    return e;
}

QList<PictureEntry> entries(int count, const QString &code = QStringLiteral("OO00"), bool ticked = true)
{
    QList<PictureEntry> list;
    for (int i = 0; i < count; ++i)
        list << entry(code, ticked);
    return list;
}

// One pass of the choice; the saved numbers are collected.
struct Pass
{
    bool accepted = false;
    // Goes in as the number to start from and comes out as the last candidate, accepted or not.
    int number = 0;
    // Every number handed to the save callback, in order; this shows the candidates that were
    // passed over too.
    QList<int> saved;
};

// The caller owns the PictureChoice, because its counters live on between passes: one object for a
// run of passes, a new one for a fresh start. A negative bildAnzahl stands for the number of rows.
Pass choose(PictureChoice &choice, const QList<PictureEntry> &rows, int start, bool random, RandomSource &rnd,
            const PassMoment::Moment &now = moment("S", "T", "07"), int bildAnzahl = -1)
{
    Pass p;
    p.number = start;
    p.accepted = choice.choose(rows, bildAnzahl < 0 ? int(rows.size()) : bildAnzahl, p.number, random, now, rnd,
                               [&](int nr) { p.saved << nr; });
    return p;
}

}  // namespace

TEST(ParameterCode, SplitAndFit)
{
    const PassMoment::Moment summerEveningJuly = moment("S", "A", "07");
    const PassMoment::Moment summerDayJuly = moment("S", "T", "07");
    const PassMoment::Moment springDayApril = moment("F", "T", "04");
    const PassMoment::Moment winterNightDecember = moment("W", "N", "12");
    const PassMoment::Moment winterMorningDecember = moment("W", "M", "12");
    const PassMoment::Moment winterDayJanuary = moment("W", "T", "01");
    const struct
    {
        const char *code;
        // A reference, yet the moments built inside the list stay valid: brace initialisation
        // keeps such temporaries alive as long as the array.
        const PassMoment::Moment &now;
        bool fits;
    } cases[] = {
        {"OO00", summerEveningJuly, true},     {"OO00", winterNightDecember, true},
        {"", springDayApril, true},            {"", winterMorningDecember, true},
        {"SA07", summerEveningJuly, true},     {"SA07", summerDayJuly, false},
        {"SA07", moment("S", "A", "08"), false}, {"SA07", moment("H", "A", "07"), false},
        {"OT00", summerDayJuly, true},         {"OT00", springDayApril, true},
        {"OT00", winterDayJanuary, true},      {"OT00", summerEveningJuly, false},
        {"WO12", winterNightDecember, true},   {"WO12", winterMorningDecember, true},
        {"WO12", winterDayJanuary, false},
        {"0000", summerDayJuly, false},        {"0000", winterNightDecember, false},  // "0" is no season
        {"W", winterDayJanuary, false},        // month part "W": never a month
        {"WT", winterDayJanuary, false},
    };
    // "SA07" needs all three parts to match. An "O" fits any season or day period and "00" any
    // month, so "OT00" asks for the day period alone.
    for (const auto &c : cases)
        EXPECT_EQ(CodeParts::split(QString::fromLatin1(c.code)).fits(c.now), c.fits) << c.code;

    // The missing day period becomes "O", but the single letter turns up again as the month. That
    // is why "W" does not fit even on a winter day.
    const CodeParts w = CodeParts::split(QStringLiteral("W"));
    EXPECT_EQ(w.season, QStringLiteral("W"));
    EXPECT_EQ(w.dayPeriod, QStringLiteral("O"));
    EXPECT_EQ(w.month, QStringLiteral("W"));
    const CodeParts empty = CodeParts::split(QString());
    // Joining the parts checks all three defaults at once: an empty code acts like "OO00".
    EXPECT_EQ(empty.season + empty.dayPeriod + empty.month, QStringLiteral("OO00"));
}

TEST(PictureChoice, InOrderWrapsToTheFirstEntry)
{
    PictureChoice choice;
    FakeRandom rnd;
    // Starts from the last of five entries, so the next number would be 6 and goes back to 1.
    const Pass p = choose(choice, entries(5), 5, false, rnd);
    EXPECT_TRUE(p.accepted);
    EXPECT_EQ(p.number, 1);
    EXPECT_EQ(p.saved, (QList<int>{1}));
    // In order, the random source must not be touched at all.
    EXPECT_EQ(rnd.draws, 0);
}

TEST(PictureChoice, InOrderSkipsUntickedAndNonFittingEntries)
{
    PictureChoice choice;
    FakeRandom rnd;
    QList<PictureEntry> rows = entries(5);
    // Rows are indexed from 0, picture numbers count from 1: rows[1] is number 2.
    rows[1].checked = false;                       // 2
    rows[2].Parameter = QStringLiteral("WO12");    // 3: not in July
    const Pass p = choose(choice, rows, 1, false, rnd, moment("S", "T", "07"));
    EXPECT_EQ(p.number, 4);
    EXPECT_EQ(p.saved, (QList<int>{2, 3, 4}));  // every candidate is saved
}

TEST(PictureChoice, RandomDrawsFromTheSource)
{
    PictureChoice choice;
    // The pass starts at 3, so the first two queued numbers bring no new picture.
    FakeRandom rnd({3, 3, 5});
    const Pass p = choose(choice, entries(6), 3, true, rnd);
    // Both 3s repeat the number held before the draw; then 5.
    EXPECT_EQ(p.number, 5);
    EXPECT_EQ(p.saved, (QList<int>{3, 3, 5}));
    EXPECT_EQ(choice.counters().repeat, 2);
    EXPECT_EQ(rnd.draws, 3);
}

TEST(PictureChoice, RandomWithOneEntryGivesUpAfterTwoDraws)
{
    PictureChoice choice;
    FakeRandom rnd;
    const Pass p = choose(choice, entries(1), 1, true, rnd);
    EXPECT_FALSE(p.accepted);
    // Both candidates can only be 1, the number already held, and the second one ends the pass.
    EXPECT_EQ(p.saved, (QList<int>{1, 1}));
    EXPECT_EQ(rnd.draws, 0);  // one entry: no draw is needed
    // Giving up clears the counter, so the next pass starts counting from 0.
    EXPECT_EQ(choice.counters().repeat, 0);
}

TEST(PictureChoice, AllUntickedGivesUpAfterCountPlusOneCandidates)
{
    PictureChoice choice;
    FakeRandom rnd;
    const Pass p = choose(choice, entries(4, QStringLiteral("OO00"), false), 2, false, rnd);
    EXPECT_FALSE(p.accepted);
    // From 2 of 4 the candidates are 3, 4, 1, 2 and 3 again: five, one more than the count. The
    // number stays on the last one tried.
    EXPECT_EQ(p.saved, (QList<int>{3, 4, 1, 2, 3}));
    EXPECT_EQ(p.number, 3);
    // Cleared on giving up, unlike after an accepted picture, where the count is kept.
    EXPECT_EQ(choice.counters().unticked, 0);
}

TEST(PictureChoice, AnEmptyListGivesUpAtOnce)
{
    PictureChoice choice;
    FakeRandom rnd;
    const Pass p = choose(choice, {}, 0, false, rnd);
    EXPECT_FALSE(p.accepted);
    // With a count of 0, count plus one allows a single candidate; its number is saved even though
    // no row belongs to it.
    EXPECT_EQ(p.saved, (QList<int>{1}));
}

TEST(PictureChoice, ACountBeyondTheRowsCountsMissingEntriesAsUnticked)
{
    PictureChoice choice;
    FakeRandom rnd;
    // The header said 4, only 2 rows are there: candidates 3 and 4 have no entry.
    const Pass p = choose(choice, entries(2), 2, false, rnd, moment("S", "T", "07"), 4);
    EXPECT_TRUE(p.accepted);
    EXPECT_EQ(p.saved, (QList<int>{3, 4, 1}));
    // The two gaps stay counted although the pass ended with a picture.
    EXPECT_EQ(choice.counters().unticked, 2);
}

TEST(PictureChoice, NeverFittingEntriesAreTakenThroughTheWaiver)
{
    PictureChoice choice;
    FakeRandom rnd;
    // "0000" fits no moment, so without a waiver no entry could be taken.
    const QList<PictureEntry> rows = entries(3, QStringLiteral("0000"));
    const Pass p = choose(choice, rows, 0, false, rnd);
    // The fourth code test of the run (BildAnzahl + 1) waives all three parts.
    EXPECT_TRUE(p.accepted);
    // 1, 2 and 3 fail their code tests; the fourth test falls on 1 again, which is accepted
    // although its code still does not fit.
    EXPECT_EQ(p.saved, (QList<int>{1, 2, 3, 1}));
    // A waiver that was used sets the counters back to 0.
    EXPECT_EQ(choice.counters().dayPeriodWaiver, 0);
    EXPECT_EQ(choice.counters().monthWaiver, 0);
    EXPECT_EQ(choice.counters().seasonWaiver, 0);
}

TEST(PictureChoice, CountersCarryAcrossPasses)
{
    PictureChoice choice;
    FakeRandom rnd;
    QList<PictureEntry> rows = entries(4, QStringLiteral("WO12"));  // never in July
    rows[0].Parameter = QStringLiteral("OO00");
    // Pass 1 from 1: 2, 3, 4 fail, 1 fits; three code tests are left on the waiver.
    Pass p = choose(choice, rows, 1, false, rnd);
    EXPECT_EQ(p.saved, (QList<int>{2, 3, 4, 1}));
    // The tests of 2, 3, 4 and 1 all count, and 1 fitting by its own code does not clear them.
    EXPECT_EQ(choice.counters().dayPeriodWaiver, 4);
    // Pass 2: its first code test is the fifth of the run, which a fresh start would not waive.
    p = choose(choice, rows, 1, false, rnd);
    // Number 2 has the code "WO12" and the moment is July, so only the waiver can have let it
    // through: with 4 entries it comes at the fifth test.
    EXPECT_EQ(p.number, 2);
    EXPECT_EQ(p.saved, (QList<int>{2}));

    // Unticked candidates add up across passes too.
    PictureChoice carried;
    // The limit for three entries is four unticked candidates.
    QList<PictureEntry> mixed = entries(3);
    mixed[1].checked = false;
    mixed[2].checked = false;
    // The result is dropped, as this pass only moves the counters: 1 is ticked and taken at once.
    choose(carried, mixed, 0, false, rnd);  // 1
    EXPECT_EQ(carried.counters().unticked, 0);
    choose(carried, mixed, 1, false, rnd);  // 2, 3 unticked, then 1
    EXPECT_EQ(carried.counters().unticked, 2);
    const Pass gaveUp = choose(carried, mixed, 1, false, rnd);  // 3 is the fourth unticked of the run
    EXPECT_FALSE(gaveUp.accepted);
    // The count goes from 2 to 3 at number 2 and to 4 at number 3, so the pass ends before
    // reaching the ticked entry 1.
    EXPECT_EQ(gaveUp.saved, (QList<int>{2, 3}));
}

TEST(PictureChoice, TheRememberedNumberStaysWhenTheOrderIsNoLongerRandom)
{
    PictureChoice choice;
    // One queued number is enough: 2 differs from the starting number 3 and is taken at the first
    // draw.
    FakeRandom rnd({2});
    QList<PictureEntry> rows = entries(3);
    choose(choice, rows, 3, true, rnd);  // remembers 3, draws 2
    // What is remembered is the number held before the draw, not the one drawn.
    EXPECT_EQ(choice.counters().remembered, 3);
    // In order from 2: candidate 3 equals the remembered number and counts as a repeat.
    const Pass p = choose(choice, rows, 2, false, rnd);
    // 3 is passed over although it is ticked and fits; the next number goes back to 1, which is
    // taken.
    EXPECT_EQ(p.saved, (QList<int>{3, 1}));
    // The repeat stays counted after the accepted picture.
    EXPECT_EQ(choice.counters().repeat, 1);
}
