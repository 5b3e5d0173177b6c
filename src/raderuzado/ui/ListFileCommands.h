#pragma once
#include <QObject>
#include <QString>

#include "collection/PictureList.h"
#include "collection/PictureListFile.h"

class PictureListView;
struct WallpapersParts;
struct RaderuzadoState;

// Reading and writing the picture list file ("Wallpaper.ini") and its backup.
class ListFileCommands : public QObject
{
public:
    explicit ListFileCommands(WallpapersParts &win);

    // Connects the feature's menu entries and controls to its procedures.
    void connectEntries();

    void lvw_ReadData(PictureListView *lvw, const QString &sDataFile);
    void lvw_WriteData(PictureListView *lvw, const QString &sDataFile);
    void KopieWallpaperINI();
    void mnuWallpaperIniSave_Click();
    // Keeps the stamps of a save of the picture list and tells the user what needs telling.
    void listWritten(const PictureListFile::WriteResult &written);
    // The picture list as it would be written now (its rows as the list holds them).
    PictureList pictureList() const;
    bool FehlendeGemeldet = false;

private:
    WallpapersParts &win;
    RaderuzadoState &m_state;
    // The list as it would be written now, its rows as the list holds them.
    PictureList listOf(const PictureListView *lvw) const;
};
