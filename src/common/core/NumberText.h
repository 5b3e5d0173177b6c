#pragma once
#include <QString>
#include <QStringView>
#include <optional>

// Numbers as the suite keeps them in text: header lines of list files and settings.
namespace NumberText {

// The number at the start of a text, blanks, tabs and line feeds ignored; 0 when there
// is none ("12 Bilder" gives 12, "abc" gives 0). Only "." is a decimal point here.
double leadingNumber(QStringView text);

// Rounded to a whole number, halves to even, held inside the int range.
int whole(double value);

// A settings number written in any user's locale: "," or "." as the decimal separator,
// blanks around it ignored. Nothing when the text is no number.
std::optional<double> parseLenient(QStringView text);

// Written in the user's locale (decimal comma on a German system), no group separators.
QString formatLocale(double value);

}  // namespace NumberText
