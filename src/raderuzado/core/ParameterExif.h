#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

#include "common/core/ExifToolText.h"

// The editor's ExifTool import: which text file holds a picture's report, the editor's
// rows of it with their bold key labels, and what its EXIF boxes take from them.
namespace ParameterExif {

// The picture's report: the text file beside it, unless another picture of the folder
// with the same name and another extension sorts before it ("a.jpg" before "a.png"): that
// one owns the name, and this one's report lives in the cache folder (ending in "/"), so
// that no picture ever shows another one's date and position.
QString reportFile(const QString &picturePath, const QString &cacheFolder);

// One row of lvwExifTool. A line without ":" (a group line, an empty line) repeats the
// label of the row before it and takes the whole line as its value.
struct Row
{
    QString label;
    QString value;
    bool bold = false;
};
QList<Row> rows(const QList<ExifToolText::Row> &fileRows);

// The 60 labels whose rows are bold (outer blanks removed, exact letters).
const QStringList &keyLabels();
bool isKeyLabel(QStringView label);

// The boxes of the frame "Programminterne Exif-Korrektur" that the import writes.
enum class Box {
    Hersteller,
    Kamera,
    Objektiv,
    Programm,
    Brennweite,
    Verschlusszeit,
    Blende,
    ISO,
    Belichtung,
    Messmodus,
    BeliMod,
    Weissabgleich,
    HyperDistanz,
    Datum,
    GeoBreit,
    GeoLang,
    Hoch,
};
inline constexpr int BoxCount = 17;
using BoxTexts = std::array<QString, BoxCount>;
inline QString &at(BoxTexts &boxes, Box box) { return boxes[size_t(box)]; }

// ExiftoolDatenabgleich: empty boxes take the first row with a value; the date takes the
// last date row and the altitude the last altitude row. Group lines fill nothing.
void Datenabgleich(const QList<Row> &rows, BoxTexts &boxes);

// "12 deg 34' 56.00\" N" gives "12.345600N": degrees, a point and the rest run together.
QString coordinateText(const QString &value);
// "182.3 m Above Sea Level" gives "182.3 m"; a value without "m" gives "".
QString altitudeText(const QString &value);

}  // namespace ParameterExif
