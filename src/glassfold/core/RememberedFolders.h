#pragma once
#include <QString>
#include <array>

// The ten remembered folders at the foot of the file menu; entry 0 is the folder opened
// last, an empty caption is a hidden entry.
namespace RememberedFolders {

inline constexpr int Count = 10;
using Captions = std::array<QString, Count>;

// Puts folder first: an equal entry (exact comparison, so letter case counts) leaves its
// place, one pass closes a gap, the others move down one and the tenth falls out.
void remember(Captions &c, const QString &folder);

}  // namespace RememberedFolders
