#pragma once
#include <QKeySequence>
#include <QObject>
#include <array>

class QAction;
class QMenu;
class QMenuBar;

// The main window's menus: eight main menus in the menu bar and three menus that serve as
// context menus of lists. Each entry is an action named as the window's menu entry
// (objectName "mnuBeenden", ...); the window connects the entries to its procedures.
class WallpaperMenus : public QObject
{
    Q_OBJECT
public:
    WallpaperMenus(QMenuBar *bar, QWidget *owner);

    // Every entry (not the menus themselves), in menu order.
    const QList<QAction *> &entries() const { return m_entries; }
    // The eight main menus in the bar, left to right.
    QList<QMenu *> mainMenus() const;

    // "&Datei"
    QMenu *mnuDatei = nullptr;
    QAction *mnuBildPfad = nullptr, *mnuBildgruppeLaden = nullptr, *mnuBildgruppeSpeichern = nullptr,
            *mnuDrucken = nullptr, *mnuBeenden = nullptr;
    // "&Bearbeiten"
    QMenu *mnuBearbeiten = nullptr;
    QAction *mnuKopieren = nullptr, *mnuKopierenBildInfo = nullptr, *mnuKopierenBildname = nullptr,
            *mnuKopierenKoordinaten = nullptr, *mnuKopierenGUID = nullptr, *mnuKopierenExif = nullptr,
            *mnuKopierenExifInstagram = nullptr, *mnuCopyMarkNamen = nullptr, *mnuCopyMarkBilder = nullptr,
            *mnuCopyMarkListenEintraege = nullptr;
    // "&Wallpaper" (also the picture list's context menu)
    QMenu *mnuBild = nullptr;
    QAction *mnuAutoImport = nullptr, *mnuUmbenennen = nullptr, *mnuBildSpeichernUnter = nullptr,
            *mnuEntfernen = nullptr, *mnuLoeschen = nullptr, *mnuBildSkalierung = nullptr, *mnuAnzeigen = nullptr,
            *mnuAnzeigeIntervall = nullptr, *mnuBildZufaellig = nullptr, *mnuParameter = nullptr,
            *mnuParameterDirekteingabe = nullptr, *mnuHaekchenAlle = nullptr, *mnuHaekchenMarkiertAlle = nullptr,
            *mnuHaekchenOhne = nullptr, *mnuHaekchenMarkiertOhne = nullptr, *mnuHaekchenUmkehren = nullptr,
            *mnuHaekchenMarkiertUmkehren = nullptr;
    // "&Bildbearbeit."
    QMenu *mnuBildbearbeitung = nullptr;
    QAction *mnuBildProgNeu = nullptr, *mnuBildProgKill = nullptr, *mnuGlassfold = nullptr, *mnuMSfotos = nullptr,
            *mnuAssoProgShow = nullptr;
    std::array<QAction *, 8> mnuPaintprog{};  // slots 1 to 7; index 0 unused
    // "&Suchen"
    QMenu *mnuSuch = nullptr;
    QAction *mnuSuchen = nullptr, *mnuWeiterSuchen = nullptr, *mnuSuchliste = nullptr, *mnuSuchenAlle = nullptr,
            *mnuGUIDanalle = nullptr, *mnuDawnshiftBildNr = nullptr;
    // "&Optionen"
    QMenu *mnuOptionen = nullptr;
    QMenu *mnuBildgroesse = nullptr;
    std::array<QAction *, 4> mnuBildverhaeltnis{};
    QAction *mnuVollbildanzeige = nullptr, *mnuBackup = nullptr, *mnuExifTool = nullptr, *mnuEinstellungen = nullptr,
            *mnuOrdnerAuslagern = nullptr, *mnuProgSchrift = nullptr, *mnuGitterlinien = nullptr,
            *mnuVerknuepfung = nullptr, *mnuRegisterMonatParameter = nullptr, *mnuMinimierenVorWallpaper = nullptr,
            *mnuUpdateIE = nullptr, *mnuUpdateCheck = nullptr, *mnuUpdateCheckAllwaysOff = nullptr;
    // "&Extras"
    QMenu *mnuExtras = nullptr;
    QAction *mnuListToOtherFolder = nullptr, *mnuSpalteninhaltKill = nullptr, *mnuFotoTXT = nullptr,
            *mnuWallpaperIniSave = nullptr, *mnuTabelleFixen = nullptr;
    // "&?"
    QMenu *mnuFragezeichen = nullptr;
    QAction *mnuInfo = nullptr, *mnuHilfe = nullptr, *mnuFAQ = nullptr, *mnuSpende = nullptr, *mnuReadMe = nullptr,
            *mnuSchnellstart = nullptr, *mnuTips = nullptr, *mnuNutzungslizenz = nullptr, *mnuUpdateSuchen = nullptr,
            *mnuWebsite = nullptr, *mnuProblembericht = nullptr;
    // Context menus (not in the bar)
    QMenu *mnuSuchlisteNeu = nullptr;
    QAction *mnuSuchlisteNeu1 = nullptr;
    QMenu *mnuVerlauf = nullptr;
    QAction *mnuVerlaufLeeren = nullptr, *mnuVerlaufCopy = nullptr, *mnuVerlaufSuche = nullptr;
    QMenu *mnuOrdnerliste = nullptr;
    QAction *mnuOrdnerListeKill = nullptr, *mnuOrdnerPfadKill = nullptr;

private:
    QAction *add(QMenu *menu, const QString &caption, const char *name, const QKeySequence &shortcut = {});
    QAction *addCheck(QMenu *menu, const QString &caption, const char *name);

    QWidget *m_owner;
    QList<QAction *> m_entries;
};
