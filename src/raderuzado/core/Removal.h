#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "collection/SearchRows.h"

// The commands on the selected rows: removing picture-list entries, copying the
// selected pictures into a folder, and copying selected rows or names to the clipboard.
namespace Removal {

inline const QString Question = QStringLiteral("Alle markierten Wallpaper aus der Liste entfernen?");
inline const QString QuestionTitle = QStringLiteral("Sicherheitsabfrage");
inline const QString CopyFolderTitle = QStringLiteral("Ordnerpfad auswählen");
inline const QString CopyTitle = QStringLiteral("markierte Bilder kopieren");
inline const QString CopyErrorTitle = QStringLiteral("frmWallpapers_mnuCopyMarkBilder_Click");
inline const QString CopyRowsErrorTitle = QStringLiteral("frmWallpapers_mnuCopyMarkListenEintraege_Click");
inline const QString CopyNamesErrorTitle = QStringLiteral("frmWallpapers_mnuCopyMarkNamen_Click");

// mnuEntfernen_Click: with EntfernenOhneFrage nothing is asked; otherwise the window asks
// Question (style 22, default button 2 "Nein", QuestionTitle) and only "Ja" removes.
// Whatever happens, the window then sets EntfernenOhneFrage false and runs staBarAktuell.
bool mayRemove(bool EntfernenOhneFrage, const QString &answer);
// The selected picture-list rows to remove, last first, each once. Removal always works
// on the picture list (also from the search-list tab) and saves nothing; afterwards the
// preview is cleared and StatusleistenLeeren runs, even when nothing was selected.
QList<int> removalOrder(QList<int> selectedRows);

struct CopyReport
{
    int copied = 0;
    QStringList skipped;  // a file of that name was already in the folder: left alone
    QStringList failed;   // "name: reason"
    QString targetFolder;

    // "N markierte Bilder kopiert nach:", a line break, the folder; then what was skipped
    // and what failed, when anything was.
    QString message() const;
};
// mnuCopyMarkBilder_Click after the folder chooser (BrowseForFolder with CopyFolderTitle;
// cancel: nothing). Each name, in list order, is copied from the picture folder into the
// target folder under the same name. An existing file there is never replaced; a failed
// copy is reported and the others go on.
CopyReport mnuCopyMarkBilder(const QString &pictureFolder, const QStringList &selectedNames,
                             const QString &targetFolder);

// mnuCopyMarkListenEintraege_Click: for each selected row of the active tab's list, in
// list order, a TAB before each of the row's texts, then CR LF (every line begins with a
// TAB). Tabs 1, 2 and 5 only; any other tab gives "" (the clipboard is still cleared).
QString mnuCopyMarkListenEintraege(const SearchRows &rows, const QList<int> &selectedRows, int tab);
// mnuCopyMarkNamen_Click: each selected row's text followed by CR LF; "" on tabs 3, 4, 6.
QString mnuCopyMarkNamen(const SearchRows &rows, const QList<int> &selectedRows, int tab);

// mnuSpalteninhaltKill_Click: PictureListFile::KopieWallpaperINI, then frmSpalteLeer
// modal over the picture list (ColumnContentsEditor); nothing is saved afterwards.

}  // namespace Removal
