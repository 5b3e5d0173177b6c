#pragma once
#include <QString>

// Rules for the names that rename and save give to a picture in its folder.
namespace FileNameRules {

// The name a rename gives: the current name's extension (after its last ".", none
// without a dot) is appended, in lower case, unless the answer already ends with it in
// any case. "Foto.JPG" + "Urlaub" -> "Urlaub.jpg"; + "Urlaub.Jpg" stays.
QString renamed(const QString &current, const QString &answer);

// True when anything, hidden files and links too, already has that path.
bool taken(const QString &path);

}  // namespace FileNameRules

namespace FileNameRules {

// The four types of save as, by the 1-based position of the dialog's filter.
struct SaveType
{
    const char *extension;  // "bmp", "jpg", "gif", "png"
    const char *format;     // QImageWriter's name
    int quality;            // -1: the writer's default
};
SaveType saveType(int filterIndex);
// The dialog's file with its suffix after the last "." of the name replaced by the type's
// extension, or the extension appended when the name has none ("noname 12" -> "noname 12.bmp").
QString savedAs(const QString &dialogFile, int filterIndex);
// The name less its suffix after the last "." (all of it without a dot), plus ".bmp".
QString bitmapName(const QString &name);

}  // namespace FileNameRules
