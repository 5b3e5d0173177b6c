#pragma once
#include <QList>
#include <QString>

#include "PictureEntry.h"

// The picture list as "Wallpaper.ini" holds it: the rows in display order and the header
// values. The window's list model is filled from it in one go and hands it back to be
// written.
struct PictureList
{
    QList<PictureEntry> entries;
    QString Gruppenname = QStringLiteral("Bildgruppe");  // line 2; "Bildgruppe" when no group is loaded
    int AktuelleBildNr = 0;                              // line 3, 1-based

    // True only when the list stands for its whole file: read to the end, or known to be
    // new (no file there). A list that failed to load, or was never loaded, is not the
    // whole collection; writing it would lose the rest, so the writer refuses it.
    bool loadedCompletely = false;

    int BildAnzahl() const { return static_cast<int>(entries.size()); }
};
