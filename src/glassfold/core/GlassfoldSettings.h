#pragma once
#include <QLatin1String>
#include <QString>

// Glassfold's settings keys (section "Options") and their defaults, in one table. Every
// value is text; numbers in the user's locale, truth values as "True" and "False".
namespace GlassfoldSettings {

struct Key
{
    QLatin1String name;
    QLatin1String defaultValue;
};

inline constexpr QLatin1String Title{"Glassfold"};

// The main window, in the order the start-up reads them.
inline constexpr Key WindowState{QLatin1String("WindowState"), QLatin1String("0")};  // 0 normal, 2 maximized
inline constexpr Key Pfad{QLatin1String("Pfad"), QLatin1String("")};        // default: the program folder
inline constexpr Key BMPpfad{QLatin1String("BMPpfad"), QLatin1String("")};  // default: Pfad as read
inline constexpr Key Bildbearbeitung{QLatin1String("Bildbearbeitung "), QLatin1String("leer")};  // 1 to 20
inline constexpr Key Bilderanzahl{QLatin1String("Bilderanzahl"), QLatin1String("12")};
inline constexpr Key Bilderrahmen{QLatin1String("Bilderrahmen"), QLatin1String("1")};
inline constexpr Key Bilderrahmen3D{QLatin1String("Bilderrahmen3D"), QLatin1String("1")};
inline constexpr Key Verzeichnispfad{QLatin1String("Verzeichnispfad "), QLatin1String("")};  // 0 to 9
inline constexpr Key FormStartFix{QLatin1String("FormStartFix"), QLatin1String("false")};
inline constexpr Key GlassfoldFormHeight{QLatin1String("GlassfoldFormHeight"), QLatin1String("8250")};
inline constexpr Key GlassfoldFormWidth{QLatin1String("GlassfoldFormWidth"), QLatin1String("11000")};
inline constexpr Key GlassfoldFormTop{QLatin1String("GlassfoldFormTop"), QLatin1String("100")};
inline constexpr Key GlassfoldFormLeft{QLatin1String("GlassfoldFormLeft"), QLatin1String("100")};
inline constexpr Key FormFixHeight{QLatin1String("FormFixHeight"), QLatin1String("8250")};
inline constexpr Key FormFixWidth{QLatin1String("FormFixWidth"), QLatin1String("11000")};
inline constexpr Key FormFixTop{QLatin1String("FormFixTop"), QLatin1String("100")};
inline constexpr Key FormFixLeft{QLatin1String("FormFixLeft"), QLatin1String("100")};
inline constexpr Key FensterZentriert{QLatin1String("FensterZentriert"), QLatin1String("1")};
inline constexpr Key FontName{QLatin1String("FontName"), QLatin1String("Segoe UI")};
inline constexpr Key FontSize{QLatin1String("FontSize"), QLatin1String("10")};
inline constexpr Key FontBold{QLatin1String("FontBold"), QLatin1String("False")};
inline constexpr Key FontItalic{QLatin1String("FontItalic"), QLatin1String("False")};
inline constexpr Key FontStrikethru{QLatin1String("FontStrikethru"), QLatin1String("False")};
inline constexpr Key FontUnderline{QLatin1String("FontUnderline"), QLatin1String("False")};
inline constexpr Key ForeColor{QLatin1String("ForeColor"), QLatin1String("11447982")};          // &HAEAEAE
inline constexpr Key Hintergrundfarbe{QLatin1String("Hintergrundfarbe"), QLatin1String("1644825")};  // &H191919
inline constexpr Key FilBilderWidth{QLatin1String("filBilderWidth"), QLatin1String("3525")};
// Written at every start, read by nobody.
inline constexpr Key ProgrammName{QLatin1String("ProgrammName"), QLatin1String("G l a s s f o l d")};
inline constexpr Key ErscheinungsJahr{QLatin1String("ErscheinungsJahr"), QLatin1String("2001")};

// The short EXIF table's window, in twips.
inline constexpr Key ExifTop{QLatin1String("ExifTop"), QLatin1String("100")};
inline constexpr Key ExifLeft{QLatin1String("ExifLeft"), QLatin1String("100")};
inline constexpr Key ExifHeight{QLatin1String("ExifHeight"), QLatin1String("5865")};
inline constexpr Key ExifWidth{QLatin1String("ExifWidth"), QLatin1String("6150")};

// The full EXIF table's window, in twips.
inline constexpr Key ExifExTop{QLatin1String("ExifExTop"), QLatin1String("100")};
inline constexpr Key ExifExLeft{QLatin1String("ExifExLeft"), QLatin1String("100")};
inline constexpr Key ExifExHeight{QLatin1String("ExifExHeight"), QLatin1String("5865")};
inline constexpr Key ExifExWidth{QLatin1String("ExifExWidth"), QLatin1String("6150")};

inline constexpr int PaintProgramCount = 20;   // "Bildbearbeitung 1" to "Bildbearbeitung 20"
inline constexpr int RememberedFolderCount = 10;  // "Verzeichnispfad 0" to "Verzeichnispfad 9"

// A numbered key: the prefix, then the number ("Bildbearbeitung 3", "Verzeichnispfad 0").
inline QString numbered(const Key &prefix, int n)
{
    return QString(prefix.name) + QString::number(n);
}

}  // namespace GlassfoldSettings
