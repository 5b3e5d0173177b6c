#pragma once
#include <QString>
#include <optional>

#include "collection/PictureEntry.h"
#include "raderuzado/core/PictureDisplay.h"

// The EXIF summary around the preview (IsoBlendeVerschluss): the status panels that come
// from the shown entry's fields, the online icon and the metering-mode label, never from
// the picture file.
namespace ExifSummary {

struct Summary
{
    PictureDisplay::StatusPanels panels;
    QString lblExif13;  // "Messmodus: " and the shortened metering mode
};

// "Multi-Segment" shortened to "Multi" (exact letters).
QString messmodus(const QString &value);

// IsoBlendeVerschluss for the picture list's selected entry.
Summary IsoBlendeVerschluss(const PictureEntry &entry);
// IsoBlendeVerschlussSuchliste: the same from the search list's entry, but lblWeb from the
// picture list's selected entry (none: lblWeb keeps its text).
Summary IsoBlendeVerschlussSuchliste(const PictureEntry &searchEntry, const PictureEntry *pictureListEntry);

// Which list refills the camera panel after the summary: tab 1 the picture list
// (ExifKamera), tab 2 the search list (ExifSuchliste), other tabs none; the search-list
// variant always the search list.
enum class CameraSource { None, PictureList, SearchList };
CameraSource cameraSourceAfterSummary(int tab, bool searchListVariant);

}  // namespace ExifSummary
