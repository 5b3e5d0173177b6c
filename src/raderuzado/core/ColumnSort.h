#pragma once
#include <QList>
#include <array>

// The sort state of the four lists that sort by a column-header click, and the rule of
// those clicks. The picture list and the month list share one memory of the last click
// (`LetzterSortKey`, `SortUmkehren`): a click reverses their direction only when it hits
// the key of the click before; the search list and the folder list reverse on every click.
class ColumnSort
{
public:
    enum class SortList { Bilder, Suchliste, Ordner, Monat };

    // Header icons of the image list imlKopf.
    enum Icon { NoIcon = 0, Up = 1, Down = 2 };

    struct ListState
    {
        bool autoSort = true;     // the folder list sorts only after its first click
        int key = 0;              // 0-based column
        bool descending = false;
    };

    struct HeaderIcon
    {
        int column;  // 1-based
        Icon icon;
        bool operator==(const HeaderIcon &) const = default;
    };

    struct Click
    {
        bool reversed = false;
        QList<HeaderIcon> icons;  // after clearing every header's icon
        // Then: select only the first entry of the new order and scroll to it; the picture
        // list shows it with WallpaperAnzeigen(1), the search list with
        // WallpaperAnzeigenSuchliste(1). The folder list lets pending events run around
        // the deselecting.
        bool showFirstEntry = false;
    };

    ColumnSort();

    // lvwBilder_ColumnClick, lvwSuchliste_ColumnClick, lvwOrdner_ColumnClick,
    // lvwMonat_ColumnClick with the clicked column's 1-based index.
    Click columnClick(SortList list, int column);

    const ListState &state(SortList list) const { return m_lists[size_t(list)]; }
    // Loading a list file (picture list) or building the month list sorts ascending.
    void setAscending(SortList list) { m_lists[size_t(list)].descending = false; }
    // The import switches the picture list's sorting off and on again.
    void setAutoSort(SortList list, bool on) { m_lists[size_t(list)].autoSort = on; }
    // Opening another picture folder: the picture, search and month lists sort by column 1
    // again (direction unchanged); the search and month lists lose their icons on columns
    // 2 onwards.
    void resetKeysForFolderSwitch();

    int LetzterSortKey = 0;
    bool SortUmkehren = false;

private:
    std::array<ListState, 4> m_lists;
};
