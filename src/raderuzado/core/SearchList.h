#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "collection/SearchRows.h"

// The search list (tab 2, lvwSuchliste): copies of the picture-list entries that hold a
// text in any column.
//
// mnuSuchliste_Click in the window: tab 2 selected and marked, Exif switch on; empty the
// search list and switch its sorting off; ask InputKesp(Search::SuchenPrompt,
// Search::SuchlisteTitle, WeitersuchenText) and store the trimmed answer in
// WeitersuchenText; an empty answer ends here (tab 2 shows the empty list). Otherwise
// append searchListRow() of every row mnuSuchliste() names, unselected and ticked; switch
// sorting on again (it sorts once); staBarAktuell. The picture list is not touched.
namespace SearchList {

// The picture-list rows that hold `text` in their entry text or any further field
// (case and umlauts folded, substring), in list order, each once. An empty text names
// every row with at least one non-empty text.
QList<int> mnuSuchliste(const SearchRows &pictureRows, const QString &text);

// A search-list row from a picture-list row: the same texts, column "X" = "1" (the row
// is ticked). A row too short to have an "X" gets the missing fields empty.
QStringList searchListRow(const QStringList &pictureTexts);

// SuchlisteEntfernen: the selected rows, from the last to the first, each once (remove
// them in this order). Afterwards the window empties the preview, runs
// StatusleistenLeeren and staBarAktuell; nothing is asked and no file is touched.
QList<int> SuchlisteEntfernen(QList<int> selectedRows);

}  // namespace SearchList
