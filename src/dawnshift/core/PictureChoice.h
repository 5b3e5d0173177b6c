#pragma once
#include <QList>
#include <QString>
#include <functional>

#include "collection/PictureEntry.h"
#include "dawnshift/core/ChoiceRows.h"
#include "dawnshift/core/CodeParts.h"
#include "dawnshift/core/PassMoment.h"

class RandomSource;

// The choice of the next picture. Its counters live as long as the object (the whole run
// of the program), so a resident run may give up or waive the code earlier in a pass than
// a fresh start would.
class PictureChoice
{
public:
    struct Counters
    {
        int repeat = 0;            // candidates equal to the remembered number
        int unticked = 0;          // candidates not ticked or without an entry
        int dayPeriodWaiver = 0;   // code tests; the three waivers move together
        int monthWaiver = 0;
        int seasonWaiver = 0;
        int remembered = 0;        // BildChangeNr before the last random draw
    };

    // Moves BildChangeNr candidate by candidate (in order, or drawn at random) until a
    // ticked entry whose code fits is found: true. False when the pass gives up.
    // saveNumber is called with every candidate, taken or not.
    bool choose(const QList<PictureEntry> &rows, int BildAnzahl, int &BildChangeNr, bool random,
                const PassMoment::Moment &now, RandomSource &randomSource,
                const std::function<void(int)> &saveNumber);
    bool choose(const ChoiceRows &rows, int BildAnzahl, int &BildChangeNr, bool random,
                const PassMoment::Moment &now, RandomSource &randomSource,
                const std::function<void(int)> &saveNumber);

    const Counters &counters() const { return m_counters; }

private:
    template<typename Rows>
    bool chooseFrom(const Rows &rows, int BildAnzahl, int &BildChangeNr, bool random, const PassMoment::Moment &now,
                    RandomSource &randomSource, const std::function<void(int)> &saveNumber);

    Counters m_counters;
};
