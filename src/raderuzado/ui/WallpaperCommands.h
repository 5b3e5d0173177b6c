#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "raderuzado/core/StartupChanger.h"

class ProcessRunner;
class QAction;
class QDialog;
class QWidget;
class WallpaperSetter;
struct BoxMessage;
struct RaderuzadoState;

// The main window's wallpaper commands, whole: the wallpaper itself (Hintergrundbild), the
// start-up changer's settings, save as, the maximum-size dialog and the full-screen view.
// The window hands in what its lists show and keeps its own fields; each of its handlers
// is one call here. Messages are placed on `window`.
class WallpaperCommands
{
public:
    // The selected entry of the list of the selected tab.
    struct ListSelection
    {
        int tab = 1;            // 1 to 6
        QString entryText;      // empty: no entry selected
        int entryNumber = 0;    // 1-based; 0: none
    };

    WallpaperCommands(RaderuzadoState &state, QWidget *window);
    ~WallpaperCommands();

    // Services; without them the commands make their own (the desktop's wallpaper setter,
    // the Linux process runner). Not owned.
    void setWallpaperSetter(WallpaperSetter *setter) { m_setter = setter; }
    void setProcessRunner(ProcessRunner *runner) { m_runner = runner; }
    // Where reduced copies go; default the cache folder.
    void setCacheFolder(const QString &folder) { m_cacheFolder = folder; }

    // Test seams. The save dialog: title, start folder, offered name, filters and the
    // filter index (1-based, in and out); returns the chosen path, "" on cancel. Showing a
    // modal dialog (the JPEG dialog, the maximum-size dialog, the full-screen view).
    std::function<QString(QWidget *parent, const QString &title, const QString &folder, const QString &name,
                          const QStringList &filters, int &filterIndex)>
        saveFileDialog;
    std::function<void(QDialog &dialog)> showDialog;

    // --- the wallpaper
    // mnuAnzeigen_Click: sets the selection's picture; on tab 1 AktuelleBildNr follows.
    void Hintergrundbild(const ListSelection &selection, int &AktuelleBildNr);
    // Tool button 2 ("Wallpaper"): minimises the window first when the option is checked.
    void cmdWallpaper_Click(bool minimiseFirst, const ListSelection &selection, int &AktuelleBildNr);

    // --- the start-up changer
    // "&Intervall...": asks, stores Intervall, writes the picture list on tab 1
    // (writePictureList), starts Dawnshift or says the interval is off.
    void mnuAnzeigeIntervall_Click(int tab, const std::function<void()> &writePictureList);
    // The three options: the entry's check mark and its setting change together. Called
    // from the entry's triggered signal (a checkable entry has toggled already).
    void mnuBildZufaellig_Click(QAction *entry);
    void mnuMinimierenVorWallpaper_Click(QAction *entry);
    void mnuRegisterMonatParameter_Click(QAction *entry);
    // "Mit Autostartordner &verknüpfen": asks, then writes Dawnshift's autostart entry.
    void mnuVerknuepfung_Click();
    // F5: the entry to select from the stored BildChangeNr. The window switches to tab 1,
    // takes AktuelleBildNr (and BildAnzahl when set), clears the selection, selects and
    // scrolls to the entry and calls WallpaperAktuell.
    StartupChanger::PictureNumber mnuDawnshiftBildNr_Click(int AktuelleBildNr, int pictureListCount) const;

    // --- save as and the maximum size
    // "speichern unter...": always the picture list's selected entry (its text; "" when
    // none is selected), whatever tab is active.
    void mnuBildSpeichernUnter_Click(const QString &pictureListEntry);
    // "Bildausgabegröße...".
    void mnuBildSkalierung_Click();
    // "Drucken...": the print preview of the picture list's selected entry ("" when none).
    void mnuDrucken_Click(const QString &pictureListEntry);

    // --- full screen
    // A click on the preview: shows the selected entry of the tab's list (tabs 1, 2, 5)
    // full screen. Returns the number of the entry to select and show afterwards (the one
    // the view ended on); nothing on other tabs or when no entry was shown.
    std::optional<int> imgBild_Click(int tab, const QStringList &entries, int selectedNumber);
    // "Vollbildanzeige" (F11): the key hint, then imgBild_Click.
    std::optional<int> mnuVollbildanzeige_Click(int tab, const QStringList &entries, int selectedNumber);

private:
    WallpaperSetter &setter();
    ProcessRunner &runner();
    QString show(const BoxMessage &message);
    void toggleOption(QAction *entry, const QString &key);
    void runDialog(QDialog &dialog);

    RaderuzadoState &m_state;
    QWidget *m_window;
    WallpaperSetter *m_setter = nullptr;
    ProcessRunner *m_runner = nullptr;
    std::unique_ptr<WallpaperSetter> m_ownSetter;
    std::unique_ptr<ProcessRunner> m_ownRunner;
    QString m_cacheFolder;
    int m_interval = 0;  // the input box's default between two runs
};
