#pragma once
#include <QLatin1String>

// Glassfold's settings keys (section "Options") and their defaults.
namespace GlassfoldSettings {

struct Key
{
    QLatin1String name;
    QLatin1String defaultValue;
};

inline constexpr QLatin1String Title{"Glassfold"};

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

}  // namespace GlassfoldSettings
