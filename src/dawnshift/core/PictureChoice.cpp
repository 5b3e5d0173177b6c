/*
 * Steps through candidate numbers until one has a ticked entry whose code fits the moment. Both
 * choose() overloads run the same template, which reaches the rows through the small overloaded
 * helpers. The counters outlast a call, so rounds of earlier passes count towards giving up or
 * waiving the code.
 */
#include "dawnshift/core/PictureChoice.h"

#include "dawnshift/core/RandomSource.h"

namespace {

bool ticked(const QList<PictureEntry> &rows, int i)
{
    return rows[i].checked;
}

const QString &code(const QList<PictureEntry> &rows, int i)
{
    return rows[i].Parameter;
}

bool ticked(const ChoiceRows &rows, int i)
{
    return rows.checked(i);
}

const QString &code(const ChoiceRows &rows, int i)
{
    return rows.parameter(i);
}

}  // namespace

bool PictureChoice::choose(const QList<PictureEntry> &rows, int BildAnzahl, int &BildChangeNr, bool random,
                           const PassMoment::Moment &now, RandomSource &randomSource,
                           const std::function<void(int)> &saveNumber)
{
    return chooseFrom(rows, BildAnzahl, BildChangeNr, random, now, randomSource, saveNumber);
}

bool PictureChoice::choose(const ChoiceRows &rows, int BildAnzahl, int &BildChangeNr, bool random,
                           const PassMoment::Moment &now, RandomSource &randomSource,
                           const std::function<void(int)> &saveNumber)
{
    return chooseFrom(rows, BildAnzahl, BildChangeNr, random, now, randomSource, saveNumber);
}

template<typename Rows>
bool PictureChoice::chooseFrom(const Rows &rows, int BildAnzahl, int &BildChangeNr, bool random,
                               const PassMoment::Moment &now, RandomSource &randomSource,
                               const std::function<void(int)> &saveNumber)
{
    Counters &c = m_counters;
    // Every round raises a counter that ends the loop once it passes BildAnzahl.
    for (;;) {
        if (random) {
            // The number before the draw is kept so that drawing the same picture again is noticed
            // below. In sequence mode it stays at what the last draw left, or 0.
            c.remembered = BildChangeNr;
            BildChangeNr = BildAnzahl <= 1 ? 1 : randomSource.between(1, BildAnzahl);
        } else {
            ++BildChangeNr;
            if (BildChangeNr > BildAnzahl)
                BildChangeNr = 1;
        }
        // Called before the candidate is tested, so a rejected number is saved as well. An empty
        // function is skipped, as calling it would throw.
        if (saveNumber)
            saveNumber(BildChangeNr);

        if (BildChangeNr == c.remembered) {
            if (++c.repeat > BildAnzahl) {
                c.repeat = 0;
                return false;
            }
            continue;
        }
        // BildAnzahl comes from the caller and may differ from the number of rows, so the bounds
        // are tested before a row is read. With no entries and fresh counters in sequence mode,
        // number 1 has no row, unticked becomes 1, and the pass gives up at once.
        const bool exists = BildChangeNr >= 1 && BildChangeNr <= rows.size();
        if (!exists || !ticked(rows, BildChangeNr - 1)) {
            if (++c.unticked > BildAnzahl) {
                c.unticked = 0;
                return false;
            }
            continue;
        }
        CodeParts parts = CodeParts::split(code(rows, BildChangeNr - 1));
        // Every code test counts, even one that fits. With BildAnzahl 3 and fresh counters, tests
        // 1 to 3 use the entry's own code; in the fourth all parts are replaced by those of the
        // moment, so that ticked entry is taken whatever its code.
        if (++c.dayPeriodWaiver > BildAnzahl) {
            c.dayPeriodWaiver = 0;
            parts.dayPeriod = now.dayPeriod;
        }
        if (++c.monthWaiver > BildAnzahl) {
            c.monthWaiver = 0;
            parts.month = now.month;
        }
        if (++c.seasonWaiver > BildAnzahl) {
            c.seasonWaiver = 0;
            parts.season = now.season;
        }
        if (parts.fits(now))
            return true;
    }
}
