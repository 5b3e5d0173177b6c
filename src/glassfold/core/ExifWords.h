#pragma once
#include <QString>
#include <QVariant>

// How Glassfold turns EXIF values into the texts its tables and its full-screen line
// show.
namespace ExifWords {

// A value as ExifReader gives it, as text: empty, plain decimal digits or the text.
QString valueText(const QVariant &value);

// The word for an exposure program or metering mode code; the value text is compared,
// without surrounding blanks, with the plain decimal codes ("2" matches, "02" does
// not). Empty for anything else.
QString exposureProgramWord(const QString &valueText);
QString meteringModeWord(const QString &valueText);

// "28/10" becomes "2.8": numerator by denominator, rounded to one decimal place (halves
// to even), with a point. Empty for an empty or blank text, for anything that is not
// two whole numbers joined by "/", and for a zero denominator.
QString fNumberText(const QString &valueText);

// The exposure time with its unit: "1/250" becomes "1/250 sec".
QString exposureTimeText(const QString &valueText);

}  // namespace ExifWords
