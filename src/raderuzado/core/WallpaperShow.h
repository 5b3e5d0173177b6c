#pragma once
#include <QList>
#include <QString>

#include "common/core/BoxMessage.h"
#include "raderuzado/core/WallpaperSize.h"

class SettingsStore;
class WallpaperSetter;

// Hintergrundbild, without its window: the selected entry of the current tab's list
// becomes the desktop wallpaper, as the picture file itself or, when a maximum size is
// set, as a reduced copy in the cache folder. On the picture list (tab 1) the entry also
// becomes the current wallpaper entry AktuelleBildNr.
class WallpaperShow
{
public:
    struct Request
    {
        int tab = 1;            // the selected tab of tabBilder, 1 to 6
        QString pictureFolder;  // PfadBildOrdner, ending in "/"
        QString entryText;      // text of the list's selected entry; empty: none selected
        int entryNumber = 0;    // its 1-based number; 0: none selected
        int AktuelleBildNr = 0;
    };

    struct Outcome
    {
        bool ran = false;          // false on a tab without pictures: nothing happened
        ErrorReport error;         // the error box; nothing was set
        QList<BoxMessage> notes;   // boxes to show in this order (conversion, desktop)
        QString picture;           // the picture's path
        WallpaperSize::Decision decision;
        QString wallpaper;         // what the desktop was given; empty when nothing
        bool accepted = false;     // the desktop took it
        int AktuelleBildNr = 0;    // after the command
    };

    // cacheFolder ends in "/" (ProgramFolder::cachePath()).
    WallpaperShow(const SettingsStore &settings, WallpaperSetter &setter, const QString &cacheFolder);

    Outcome run(const Request &request);

    // The tabs whose list holds pictures: 1 pictures, 2 search list, 3 history, 5 month.
    static bool hasPictures(int tab);

private:
    const SettingsStore &m_settings;
    WallpaperSetter &m_setter;
    QString m_cacheFolder;
};
