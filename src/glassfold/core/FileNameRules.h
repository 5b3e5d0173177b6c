#pragma once
#include <QString>

// Rules for the names that rename and save give to a picture in its folder.
namespace FileNameRules {

// A name that stays inside its folder: not empty, no "/" or "\", not "." or "..", no "..".
bool isPlainName(const QString &name);

// The name a rename gives: the current name's extension (after its last ".", none
// without a dot) is appended, in lower case, unless the answer already ends with it in
// any case. "Foto.JPG" + "Urlaub" -> "Urlaub.jpg"; + "Urlaub.Jpg" stays.
QString renamed(const QString &current, const QString &answer);

// True when anything, hidden files and links too, already has that path.
bool taken(const QString &path);

}  // namespace FileNameRules
