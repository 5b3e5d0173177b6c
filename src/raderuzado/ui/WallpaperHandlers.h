#pragma once
#include <QObject>
#include <memory>

#include "raderuzado/ui/WallpaperCommands.h"

struct WallpapersParts;
struct RaderuzadoState;

// The wallpaper commands at the window: each handler hands the lists' selection to
// WallpaperCommands and follows up on what it decided. Tool button 2 runs mnuAnzeigen.
class WallpaperHandlers : public QObject
{
public:
    explicit WallpaperHandlers(WallpapersParts &win);

    // Connects the feature's menu entries and controls to its procedures.
    void connectEntries();

    void mnuAnzeigen_Click();
    void mnuAnzeigeIntervall_Click();
    void mnuBildZufaellig_Click();
    void mnuMinimierenVorWallpaper_Click();
    void mnuRegisterMonatParameter_Click();
    void mnuVerknuepfung_Click();
    void mnuDawnshiftBildNr_Click();
    void mnuBildSpeichernUnter_Click();
    void mnuBildSkalierung_Click();
    void mnuDrucken_Click();
    void imgBild_Click();
    void mnuVollbildanzeige_Click();
    std::unique_ptr<WallpaperCommands> wallpaperCommands;

private:
    WallpapersParts &win;
    RaderuzadoState &m_state;
    WallpaperCommands::ListSelection wallpaperSelection() const;
    // After the full-screen view: entry `shown` of the tab's list selected and shown.
    void showAfterFullScreen(int tab, int startedFrom, int shown);
};
