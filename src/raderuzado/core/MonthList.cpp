/*
 * Filters the picture list down to the rows of the current month and copies five of their columns
 * into plain string lists; the month is formatted once, before the loop, and tested against each
 * row.
 */
#include "raderuzado/core/MonthList.h"

namespace MonthList {

namespace {

// A row with fewer texts than columns gives an empty string here instead of an index past the end.
QString at(const RowTexts &texts, PictureEntry::Column column)
{
    const int c = int(column);
    return c < texts.size() ? texts[c] : QString();
}

}  // namespace

QString currentMonth(const QDate &today)
{
    return QStringLiteral("%1").arg(today.month(), 2, 10, QLatin1Char('0'));
}

QList<QStringList> MonatListeLaden(const SearchRows &pictureRows, const QDate &today)
{
    using C = PictureEntry::Column;
    const QString month = currentMonth(today);
    QList<QStringList> rows;
    const int n = pictureRows.count();
    // Rows of the picture list are numbered from 1, so the loop includes n.
    for (int row = 1; row <= n; ++row) {
        const RowTexts &t = pictureRows.texts(row);
        if (!t.view(int(C::Monat)).contains(month))
            continue;
        rows.append({at(t, C::Wallpaper), at(t, C::Jahr), at(t, C::Monat), at(t, C::Tag), at(t, C::Datum)});
    }
    return rows;
}

}  // namespace MonthList
