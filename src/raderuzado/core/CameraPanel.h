#pragma once
#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "collection/PictureEntry.h"
#include "common/core/ExifToolText.h"

// The camera panel fraKamera: the 14 value labels lblExif(0..13) and the camera and lens
// pictures, filled from a list entry (ExifKamera, ExifSuchliste), and the ExifTool values
// laid over them (ExiftoolDatenabgleich).
namespace CameraPanel {

inline constexpr int LabelCount = 14;
inline const QString CameraDefault = QStringLiteral("Kamera_default.jpg");
inline const QString LensDefault = QStringLiteral("Objektiv_default.jpg");

// The label that shows each value (index into lblExif).
enum Label {
    Blende = 0, Verschlusszeit = 1, Brennweite = 2, ISO = 3, Objektiv = 4, Kamera = 5,
    Focusmodus = 6, Focusfeld = 7, BelichtProg = 8, Hyperfokal = 9, EV = 10, BelichtMod = 11,
    Weissabgleich = 12, Messmodus = 13
};

// The labels that only ExifTool's rows fill; a picture whose rows lack them shows them
// empty, never the last picture's values.
inline constexpr std::array<Label, 2> ExifToolOnly = {Hyperfokal, Weissabgleich};

struct Texts
{
    // Labels ExifKamera writes; 9 and 12 stay empty (nothing: keep the text).
    std::array<std::optional<QString>, LabelCount> lblExif;
    QString cameraPicture;  // full path; the default picture when none fits
    QString lensPicture;    // full path; the default picture when none fits
};

// "<make> <model>.jpg", lower case; "" when the model is empty (the default then).
QString cameraPictureName(const QString &make, const QString &model);
// "<lens>.jpg", lower case.
QString lensPictureName(const QString &lens);
// The camera label: make, a blank, and the model with every occurrence of the make removed.
QString cameraText(const QString &make, const QString &model);

// ExifKamera / ExifSuchliste for an entry. The pictures are looked for in programFolder
// (ending in "/"): a picture that is not there as a file, or whose name holds a "/",
// gives the default. When the window cannot load the picture it finds, it loads the
// default instead.
Texts ExifKamera(const PictureEntry &entry, const QString &programFolder);

// --- ExifTool values into the panel

// The targets ExiftoolDatenabgleich writes, with the texts they show now ("while empty"
// rows write only into an empty label).
struct ExifTargets
{
    std::array<QString, LabelCount> lblExif;
    QString software;          // staExif panel 2
    QString fotoErstellDatum;  // txtFotoErstellDatum
};

// "Automatische" and then "Automatisch" become "Auto." (exact letters).
QString shortened(const QString &value);

// ExiftoolDatenabgleich over the EXIF tab's rows, first to last. Labels and values are
// compared with outer blanks removed; labels exactly (German and English labels); a row
// with an empty value changes nothing. A target that a row of the standard groups
// (ExifToolText::isStandardGroup) fills takes no value from maker notes or other groups.
// The rows are one picture's: the ExifToolOnly labels and the recording date start empty.
void ExiftoolDatenabgleich(const QList<ExifToolText::Row> &rows, ExifTargets &targets);

// The row the tab scrolls to the top: the last whose value is exactly "---- IFD0 ----";
// -1 when there is none.
int ifd0Row(const QList<ExifToolText::Row> &rows);

}  // namespace CameraPanel
