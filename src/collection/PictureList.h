#pragma once
#include <QList>
#include <QString>
#include <vector>

#include "common/core/ListRow.h"
#include "collection/PictureEntry.h"
#include "platform/FileStamp.h"

// The picture list as "Wallpaper.ini" holds it: the rows in display order and the header
// values. The window's list model is filled from it in one go and hands it back to be
// written.
struct PictureList
{
    QList<PictureEntry> entries;
    // Or the same rows as the window's list holds them (PictureEntry::toRow): a large list is
    // read into these and written from them without a second copy. A list uses one of the two.
    std::vector<ListRow> rows;
    QString Gruppenname = QStringLiteral("Bildgruppe");  // line 2; "Bildgruppe" when no group is loaded
    int AktuelleBildNr = 0;                              // line 3, 1-based

    // True only when the list stands for its whole file: read to the end, or known to be
    // new (no file there). A list that failed to load, or was never loaded, is not the
    // whole collection; writing it would lose the rest, so the writer refuses it.
    bool loadedCompletely = false;

    // Entries whose file name is no plain name in the picture folder ("../x.jpg"): never
    // shown or opened as a picture, but written back after the rows so that nothing is lost.
    QList<PictureEntry> kept;

    // The list file as it was when the list was last read from it or written to it; a save
    // over that file goes ahead only while it is still so. `beside`: the file the list was
    // last written to instead, when the list file had changed on disk.
    FileStamp onDisk;
    FileStamp beside;

    int BildAnzahl() const { return static_cast<int>(entries.size() + qsizetype(rows.size())); }
};
