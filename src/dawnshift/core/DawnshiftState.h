#pragma once
#include <QList>
#include <QString>

#include "dawnshift/core/ChoiceRows.h"

// Dawnshift's program-wide values: read and written by the change loop and by the tray
// commands, which run between the loop's steps on the same thread.
struct DawnshiftState
{
    int Intervall = 0;               // seconds between changes; 0 or less: change once and end
    QString PfadBildOrdner;          // the picture folder, ending in "/"
    int BildAnzahl = 0;              // entries of the list as the choice counts them
    int BildChangeNr = 0;            // 1-based number of the current entry
    qint64 NaechsterWechsel = 0;     // seconds since midnight of the next change
    bool Neustart = false;           // clear the day-period flags at the next wait
    bool pubbPause = false;          // paused: the choice runs, nothing is set
    QString LastWallpaper;           // the entry that was current when the pass began
    ChoiceRows lvwBilder;            // the picture list as last read
};
