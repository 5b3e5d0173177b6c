#pragma once
#include <QList>

#include "collection/PictureEntry.h"

class PictureListView;

// Bulk edits of the picture list work on a copy of its entries; this puts the copy back.
namespace PictureListEdits {

// Writes entries (read from the list, same count and order) back into its rows, replacing
// only the rows that differ, so that the selection, the scroll position and the order
// stay as they are. The check mark follows column "X". Returns how many rows changed.
int store(PictureListView &list, const QList<PictureEntry> &entries);

}  // namespace PictureListEdits
