#pragma once
#include <QString>
#include <QStringList>
#include <array>

class RaderuzadoSettings;

// The file types of the import (frmExtension, "Autoimport neuer Wallpaper"): eight check
// boxes whose captions are the patterns, remembered in "Extensions0" to "Extensions7"
// ("1" checked, "0" not; default "0").
namespace ImportExtensions {

inline constexpr int Count = 8;
using Checks = std::array<bool, Count>;

inline const QString Caption = QStringLiteral("Autoimport neuer Wallpaper");
inline const QString LogoText = QStringLiteral("Extension verknüpfen");
inline const QString DesignFrameCaption = QStringLiteral("Extension auswählen");

// The captions of chkExtension(0..7): "*.jpg", "*.jpeg", "*.png", "*.bmp", "*.gif",
// "*.heif", "*.dng", "*.raw".
const std::array<QString, Count> &captions();
// "Extensions" followed by the index, no blank.
QString key(int index);

// A box's stored state.
enum State { Unchecked = 0, Checked = 1, Greyed = 2 };

// RegistryLesen: the whole number of each setting. 2 shows the box greyed (which the
// import does not count as checked); anything but 0, 1 and 2 leaves it unchecked.
std::array<State, Count> RegistryLesen(const RaderuzadoSettings &settings);
// Only Checked counts for the import.
Checks checkedOf(const std::array<State, Count> &states);

// The dialog's OK (cmdOK_Click): stores "1" or "0" for each box. Exit (and, here, the
// close box) stores nothing and leaves every box unchecked: the import then imports
// nothing.
void storeChecks(RaderuzadoSettings &settings, const Checks &checked);

// The frame caption: the picture folder, followed by the captions of the checked boxes
// joined by ";" (none at the end). Form_Load shows the folder alone.
QString frameCaption(const QString &pictureFolder, const Checks &checked);

// What the import reads from the boxes: each checked caption followed by ";" in index
// order ("*.jpg;*.png;"); "" when none is checked.
QString joinedPatterns(const Checks &checked);

}  // namespace ImportExtensions
