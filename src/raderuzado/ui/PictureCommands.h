#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

#include "raderuzado/core/ClipboardTexts.h"

struct WallpapersParts;
struct RaderuzadoState;

// Commands on the listed pictures: check marks, removal, copies of marked entries,
// delete to the trash, rename and the copy commands of "&Bearbeiten".
class PictureCommands : public QObject
{
public:
    explicit PictureCommands(WallpapersParts &win);

    // Connects the feature's menu entries and controls to its procedures.
    void connectEntries();

    void mnuHaekchenAlle_Click();
    void mnuHaekchenMarkiertAlle_Click();
    void mnuHaekchenOhne_Click();
    void mnuHaekchenMarkiertOhne_Click();
    void mnuHaekchenUmkehren_Click();
    void mnuHaekchenMarkiertUmkehren_Click();
    void mnuEntfernen_Click();
    void mnuCopyMarkBilder_Click();
    void mnuCopyMarkListenEintraege_Click();
    void mnuCopyMarkNamen_Click();
    void mnuSpalteninhaltKill_Click();
    void mnuLoeschen_Click();
    void mnuUmbenennen_Click();
    void mnuKopieren_Click();
    void mnuKopierenBildInfo_Click();
    void mnuKopierenBildname_Click();
    void mnuKopierenKoordinaten_Click();
    void mnuKopierenGUID_Click();
    void mnuKopierenExif_Click();
    void mnuKopierenExifInstagram_Click();
    // The renamed entry takes its new name and place in the sorted list, selected and in
    // view; the list file is written at once. Returns the entry's new row.
    int showRenamedEntry(int row, const QString &newName);

private:
    WallpapersParts &win;
    RaderuzadoState &m_state;
    void connectDeleteCommands();
    void connectClipboardCommands();
    void applyCheckMarks(bool onlySelected, int treatment);
    // After a delete or rename: the list file written at once, the current number kept
    // within the list.
    void saveAfterFileChange();
    void copyError(const QString &command);
    void copyColumnText(ClipboardTexts::Copy copy, const QString &command);
    QStringList exifCaptions() const;
};
