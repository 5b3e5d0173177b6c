#pragma once
#include <QSize>
#include <QString>

#include "common/core/BoxMessage.h"

class SettingsStore;

// The manager's size rule: how large the picture that becomes the wallpaper is, from the
// four settings of the maximum-size dialog. (Dawnshift applies the same keys its own way.)
namespace WallpaperSize {

inline const QString HeightKey = QStringLiteral("maxBildhohe");
inline const QString WidthKey = QStringLiteral("maxBildbreite");
inline const QString HeightProportionalKey = QStringLiteral("maxBildhochProportional");
inline const QString WidthProportionalKey = QStringLiteral("maxBildbreitProportional");

// The stored texts as they stand.
struct Limits
{
    QString height;  // empty: no height limit
    QString width;   // empty: no width limit
    QString heightProportional = QStringLiteral("0");  // counts as set when its number is 1
    QString widthProportional = QStringLiteral("0");

    static Limits read(const SettingsStore &settings);
    // Both limits empty: the picture file itself becomes the wallpaper.
    bool none() const;
};

// A stored flag counts as set when its number is 1 ("1", " 1", "1,0").
bool flagSet(const QString &flag);

struct Decision
{
    enum Kind { FileItself, Copy, Error };
    Kind kind = FileItself;
    QSize size;          // Copy: the copy's size in pixels
    ErrorReport error;   // Error: what the error box says
};

// In this order:
// Both limits empty: the file itself;
// The height flag: exactly the height limit, the width in the same ratio (also larger);
// The width flag: exactly the width limit, the height in the same ratio (also larger);
// Each side separately: a limit smaller than the side replaces it; nothing grows and
//    the proportions are not kept.
// A limit that the rule uses and that is no number of at least 1 ends in an error, so a
// picture is never made 0 pixels high. `picture` is the picture's own size.
Decision decide(QSize picture, const Limits &limits);

// Title of the wallpaper command's error box.
inline const QString ErrorTitle = QStringLiteral("frmWallpapers_Hintergrundbild");

}  // namespace WallpaperSize
