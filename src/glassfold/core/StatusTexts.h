#pragma once
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// The texts of the viewer's two status bars: the file bar (5 panels) and the EXIF line
// (9 panels).
namespace StatusTexts {

inline constexpr int FilePanels = 5;
inline constexpr int ExifPanels = 9;

// The captions the bars carry in the window's design, and the ones staBarClear puts back.
QStringList fileBarDesign();
QStringList exifBarDesign();
QStringList fileBarCleared();
QStringList exifBarCleared();

// The file size: under 1000 in bytes, under 1000000 in KB, else in MB (1024 each),
// rounded half away from zero: "999 Byte  ", "1 KB  ", "977 KB  ", "1 MB  ".
QString KBMB(double size);

// The date and time in a file name that ends in 14 digits yyyymmddhhmmss before a
// three-letter extension ("Bild_20230415183005.jpg" gives "15.04.2023 18:30:05"); "" for
// any other name. The values are not checked.
QString DateiDatum(const QString &name);

// A rational value text "numerator/denominator" as its quotient in the locale's form
// (up to 15 significant digits, "2,8" in German); the trimmed text itself when the
// denominator is 0 or when it holds no "/".
QString quotient(const QString &value, const QLocale &locale = QLocale());
// An exposure time: under one second as "1/n" (1/250 stays "1/250", 10/2500 gives
// "1/250"), otherwise the quotient's first five characters ("2", "1,5", "30").
QString exposure(const QString &value, const QLocale &locale = QLocale());
// The words of the metering mode and of the exposure program; "" for any other value.
QString meteringWord(const QString &value);
QString programWord(const QString &value);

// The nine panels of the EXIF line for the values of a picture's tags; `tag` gives the
// value of a tag number (an invalid QVariant when the picture has none). A text value is
// shown up to its first zero character.
QStringList exifLine(const std::function<QVariant(int tag)> &tag, const QLocale &locale = QLocale());
// The same for a picture file, read by a new ExifReader.
QStringList exifLineOfFile(const QString &path, const QLocale &locale = QLocale());

}  // namespace StatusTexts
