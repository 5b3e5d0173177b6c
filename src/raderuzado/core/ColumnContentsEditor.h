#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "collection/PictureEntry.h"

// The rules of the column editor frmSpalteLeer ("Spalteninhalte bearbeiten"): replace a
// search text, empty cells or fill empty cells in the checked columns of every
// picture-list entry, in memory only. The opener (mnuSpalteninhaltKill_Click) makes
// "Wallpaper - Kopie.ini" first; that backup is the way back.
namespace ColumnContentsEditor {

inline const QString Caption = QStringLiteral("Spalteninhalte bearbeiten");
inline const QString LogoText = QStringLiteral("Spalteninhalte leeren/ersetzen/auffüllen");
inline const QString SuchenCaption = QStringLiteral("Suchen:");
inline const QString ErsetzenCaption = QStringLiteral("Ersetzen:");
inline const QString ErrorTitle = QStringLiteral("frmSpalteLeer_cmdOK_Click");
inline const QString InfoTitle = QStringLiteral("Info");

// Form_Load: the rows of lvwSpalten, the headers of columns 2 to 31 in column order
// (the file name is never offered). None is checked.
QStringList columnHeaders();
// The 0-based PictureEntry columns whose header equals one of the checked texts.
QList<int> columnsFor(const QStringList &checkedHeaders);

// One cell by the first rule that fits; true when the cell was changed (and counts).
// The cell contains S, case ignored (an empty S is in every non-empty cell):
//    R not blank: with S and R both non-empty every occurrence of S (case ignored)
//    becomes R; otherwise the cell stays. R blank or empty: the cell is emptied.
// Otherwise: S empty, R non-empty and the cell empty: the cell becomes R.
bool applyRule(QString &cell, const QString &S, const QString &R);

struct Counts
{
    int searched = 0;  // lblCounter(0)
    int changed = 0;   // lblCounter(1)
    // "<searched> Listeneinträge durchsucht." CR LF "<changed> Spalteninhalte bearbeitet."
    QString message() const;
};

// The dialog's OK (cmdOK_Click): applyRule to the checked columns of the entries, first
// to last. `progress` hears the counters at the
// start of each entry (the window shows them and lets events run). An edit of column "X"
// moves the check mark with it ("1" ticked, anything else unticked).
Counts applyToEntries(QList<PictureEntry> &entries, const QList<int> &columns, const QString &S, const QString &R,
                      const std::function<void(const Counts &)> &progress = {});

// cmdInfo_Click's text (MsgKesp style 1, title Caption).
QString infoText();

}  // namespace ColumnContentsEditor
