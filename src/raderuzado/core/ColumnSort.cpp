/*
 * Keeps a sort column and direction per list and turns a header click into a new state plus the
 * icons to draw. columnClick stores the key first, then decides whether the direction flips. No
 * rows are sorted here; state() holds the outcome.
 */
#include "raderuzado/core/ColumnSort.h"

ColumnSort::ColumnSort()
{
    m_lists[size_t(SortList::Ordner)].autoSort = false;
}

ColumnSort::Click ColumnSort::columnClick(SortList list, int column)
{
    Click click;
    ListState &s = m_lists[size_t(list)];
    if (list == SortList::Ordner || list == SortList::Monat)
        s.autoSort = true;
    const int key = column - 1;
    s.key = key;

    bool reverse = true;
    if (list == SortList::Bilder || list == SortList::Monat) {
        // With LetzterSortKey at 0, a click on column 3 stores key 2 and keeps the direction; a
        // second click on column 3 flips it.
        if (key == LetzterSortKey) {
            SortUmkehren = true;
        } else {
            LetzterSortKey = key;
            SortUmkehren = false;
        }
        reverse = SortUmkehren;
    }
    if (reverse) {
        s.descending = !s.descending;
        click.reversed = true;
        if (list == SortList::Bilder) {
            // The picture list marks its first two columns, whichever was clicked.
            const Icon icon = s.descending ? Down : Up;
            click.icons = {{1, icon}, {2, icon}};
        } else {
            click.icons = {{column, s.descending ? Up : Down}};
        }
    }
    click.showFirstEntry = list == SortList::Bilder || list == SortList::Suchliste;
    return click;
}

void ColumnSort::resetKeysForFolderSwitch()
{
    m_lists[size_t(SortList::Bilder)].key = 0;
    m_lists[size_t(SortList::Suchliste)].key = 0;
    m_lists[size_t(SortList::Monat)].key = 0;
}
