// Procedures of the window whose work belongs to parts of the program that are not built
// yet. Each does the least that keeps the start and the end sound: nothing is shown that
// is not known, and nothing is stored that was not read.
#include "frmWallpapers.h"

#include "PictureListView.h"

// Column order of the picture list: not applied yet, so the stored order is kept as it is
// (ColOrder is not written while this returns nothing).
void frmWallpapers::lvw_SpaltenfolgeSetzen(const QString &) {}

std::optional<QString> frmWallpapers::lvw_SpaltenfolgeLesen() const
{
    return std::nullopt;
}

// Column widths: the lists keep their designed widths; no width key is written.
void frmWallpapers::lvw_SpaltenbreiteLaden() {}
void frmWallpapers::lvw_SpaltenbreiteSpeichern() {}

// The current entry is selected and shown in the list; the preview and the panels follow
// with the picture display.
void frmWallpapers::WallpaperAktuell()
{
    if (AktuelleBildNr >= 1 && AktuelleBildNr <= lvwBilder->items().count()) {
        lvwBilder->clearSelection();
        lvwBilder->setSelectedItem(AktuelleBildNr);
    }
}

void frmWallpapers::ExifToolLaden() {}
void frmWallpapers::IsoBlendeVerschluss(const QString &) {}

// The folder list is neither read nor written, so its file stays untouched.
void frmWallpapers::OrdnerlisteLaden() {}
void frmWallpapers::OrdnerlisteSpeichern() {}

// The search text is kept in Suchtext for the search.
void frmWallpapers::Suchen() {}

void frmWallpapers::MonatListeLaden() {}
void frmWallpapers::staBarAktuell() {}

// The window's layout follows Qt's layouts and the splitter for now.
void frmWallpapers::Form_Resize() {}
