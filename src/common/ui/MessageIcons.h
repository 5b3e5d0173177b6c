#pragma once
#include <QPixmap>

// The message box's four icons, drawn here: 1 information (blue speech bubble with "i"),
// 2 question (speech bubble with "?"), 3 exclamation (yellow triangle with "!"), 4 stop
// (red disc with a white cross). Any other number gives a null pixmap.
namespace MessageIcons {

QPixmap pixmap(int icon, int size, qreal devicePixelRatio = 1.0);

}  // namespace MessageIcons
