#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "collection/SearchRows.h"

// The month list (tab 5, lvwMonat): the pictures taken in the current calendar month of
// any year. Columns "Wallpaper", "Jahr", "Monat", "Tag", "Datum". Rebuilt only when a
// list file is read; its rows are copies and do not follow later edits.
namespace MonthList {

inline const QStringList Headers = {QStringLiteral("Wallpaper"), QStringLiteral("Jahr"), QStringLiteral("Monat"),
                                    QStringLiteral("Tag"), QStringLiteral("Datum")};
inline constexpr int Widths[5] = {1440, 500, 500, 500, 700};  // twips

// The month of `today` in two digits ("05").
QString currentMonth(const QDate &today);

// MonatListeLaden: for each picture-list row in list order whose "Monat" contains the
// two-digit current month (case-sensitive substring: "05" matches, "5" does not), a row
// of the entry text, "Jahr", "Monat", "Tag" and "Datum". The window empties lvwMonat,
// sets its order ascending, lets events run once and appends these rows.
QList<QStringList> MonatListeLaden(const SearchRows &pictureRows, const QDate &today);

// lvwMonat_ItemClick: Search::MonatBildAnzeigen with the clicked row's entry text, then
// ExifKamera.

}  // namespace MonthList
