#pragma once
#include <QPixmap>

// The camera panel's small pictures, drawn here as the tool bar's are: the twelve value
// symbols `imgIcon(0..11)` (what each value is, in the order they stand) and the web-site
// symbol `imgOnline`.
namespace CameraSymbols {

inline constexpr int Count = 12;
// Symbol `index` (0..11) `side` logical pixels square; an empty picture outside 0..11.
QPixmap symbol(int index, int side, qreal devicePixelRatio);
QPixmap online(int side, qreal devicePixelRatio);

}  // namespace CameraSymbols
